/*
 * Builds and runs the sign-in window: a picture beside a user name box, a password box and OK and
 * Exit buttons. showLogin creates it, centres it on the primary screen and focuses the first box.
 * Enter moves from the name to the password, and from the password into CmOk_Click. CmOk_Click
 * asks shell::checkSignIn, answers each outcome with a message and the focus back in the password
 * box, records the name and the sign-in when the result says to, and on admission goes through
 * admit. closeEvent refuses every close until admit sets m_unloading, so the window closes and is
 * deleted only after a sign-in.
 */
#include "frmLogin.h"

#include "pictures.h"
#include "programend.h"

#include "platform/settings.h"
#include "platform/ui/conventions.h"
#include "platform/ui/gridform.h"
#include "platform/ui/prompts.h"
#include "shell/choice.h"
#include "shell/session.h"
#include "shell/signin.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// The messages of CmOk_Click, passed to inform and refuse exactly as written, trailing spaces
// included.
const QString kInvalidUserName = QStringLiteral("Invalid User Name    ");
const QString kInvalidPassword = QStringLiteral("Invalid Password.   ");
const QString kLoginDenied =
    QStringLiteral("Login Denied!.... Please Contact System Administrator.   ");
} // namespace

using namespace platform;
using shell::SignInOutcome;

frmLogin::frmLogin(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmLogin"));
    // closeEvent accepts only after admit, so the window is deleted only after a sign-in. The
    // pointer that showLogin returns must not be used once admitted has been emitted.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(shell::organisationName());

    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setPixmap(shell::ui::emblem(96));
    m_userLabel = new QLabel(QStringLiteral("User Name"), this);
    m_userLabel->setObjectName(QStringLiteral("Label1"));
    m_userName = new QLineEdit(this);
    m_userName->setObjectName(QStringLiteral("TxtUserName"));
    m_passwordLabel = new QLabel(QStringLiteral("Password"), this);
    m_passwordLabel->setObjectName(QStringLiteral("Label2"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("TxtPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    // A star for every character typed, whatever the platform's own mask would be.
    m_password->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("CmOk"));
    m_exit = new QPushButton(QStringLiteral("E&xit"), this);
    m_exit->setObjectName(QStringLiteral("CmExit"));

    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(10);
    fields->addWidget(m_userLabel, 0, 0);
    fields->addWidget(m_userName, 0, 1);
    fields->addWidget(m_passwordLabel, 1, 0);
    fields->addWidget(m_password, 1, 1);
    m_userName->setMinimumWidth(200);
    auto *right = new QVBoxLayout;
    right->addStretch();
    right->addLayout(fields);
    right->addSpacing(14);
    right->addLayout(platform::buttonRow({m_ok, m_exit}));
    right->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(20);
    layout->addWidget(m_image, 0, Qt::AlignTop);
    layout->addLayout(right, 1);
    // Tab goes in a cycle: name, password, OK, Exit, and back to the name.
    setTabOrder(m_password, m_ok);
    setTabOrder(m_ok, m_exit);
    setTabOrder(m_exit, m_userName);

    connect(m_ok, &QPushButton::clicked, this, &frmLogin::CmOk_Click);
    connect(m_exit, &QPushButton::clicked, this, &frmLogin::CmExit_Click);
    m_userName->installEventFilter(this);
    m_password->installEventFilter(this);
    selectAllOnFocus(m_userName);
    selectAllOnFocus(m_password);

    // This is the name that CmOk_Click stored with Settings::setLastUser. When it is not empty,
    // firstBox picks the password box instead.
    m_userName->setText(Settings::lastUser());
    // The size is fixed to the layout's hint only after the name is filled in. The window then
    // cannot be resized.
    setFixedSize(sizeHint());
    firstBox()->setFocus();
}

frmLogin *frmLogin::showLogin()
{
    auto *login = new frmLogin();
    // Example: an available area of 1920x1040 has its centre at (960,520), and a 400x200 window
    // has its rect centre at (199,99). The window therefore moves to (761,421).
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    login->move(screen.center() - login->rect().center());
    login->show();
    login->activateWindow();
    // The focus is set again here, after the window is shown and activated.
    login->firstBox()->setFocus();
    return login;
}

QLineEdit *frmLogin::firstBox() const
{
    // A clerk whose name is filled in types his password first; with no name remembered he
    // types his name.
    return m_userName->text().isEmpty() ? m_userName : m_password;
}

void frmLogin::CmOk_Click()
{
    const QString typedName = m_userName->text();
    shell::SignInResult result;
    try {
        result = shell::checkSignIn(mdlTarvelo::Conn(), typedName, m_password->text());
    } catch (const DbError &e) {
        refuse(e.text());
        return;
    }

    switch (result.outcome) {
    case SignInOutcome::UnknownName:
        inform(kInvalidUserName);
        focusPassword();
        return;
    // Both branches leave the focus in the password box with its text selected. A clerk's wrong
    // password stays there, so the next typing replaces it.
    case SignInOutcome::WrongPassword:
        // The administrator types his password afresh; others correct theirs.
        if (result.isAdministrator()) {
            inform(kInvalidPassword);
            m_password->clear();
        } else {
            refuse(kInvalidPassword);
        }
        focusPassword();
        return;
    // A denied sign-in and an admitted one both go on to the recording below.
    case SignInOutcome::Denied:
    case SignInOutcome::Admitted:
        break;
    }

    // result.records alone decides whether the name is remembered and the sign-in recorded. A
    // denied user is therefore recorded before the refusal is shown.
    if (result.records) {
        Settings::setLastUser(typedName);
        shell::recordSignIn(mdlTarvelo::session(), typedName, result.user);
    }
    if (result.outcome == SignInOutcome::Denied) {
        refuse(kLoginDenied);
        return;
    }
    admit();
}

void frmLogin::admit()
{
    // admitted is emitted while the sign-in is still on screen. m_unloading is set before close(),
    // so that closeEvent accepts and WA_DeleteOnClose deletes the window.
    Q_EMIT admitted();
    m_unloading = true;
    close();
}

void frmLogin::CmExit_Click()
{
    shell::ui::End();
}

void frmLogin::focusPassword()
{
    m_password->setFocus();
    m_password->selectAll();
}

bool frmLogin::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Returning true swallows the Enter key so that the line edit never sees it. Enter in the
        // name box only moves on and checks nothing. In the password box it signs in.
        if (platform::isEnterKey(key)) {
            if (watched == m_userName) {
                m_password->setFocus();
            } else if (watched == m_password) {
                m_ok->setFocus();
                CmOk_Click();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmLogin::closeEvent(QCloseEvent *event)
{
    // Without a close button the sign-in is left only by signing in or by Exit.
    if (!m_unloading)
        event->ignore();
}
