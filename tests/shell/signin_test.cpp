/*
 * Drives the sign-in window through its widgets and checks what each attempt leaves behind. That
 * covers the message and icon shown, the password box and focus, the session's user fields, the
 * remembered last user in the settings file, and whether the company window opens. SetUp resets
 * the session to nobody signed in and clears any earlier request to end the program. It also seeds
 * one unit, one company and users that each hit one branch of the checks.
 */
#include "platform/settings.h"
#include "shell/session.h"
#include "shell/ui/frmLogin.h"
#include "shell/ui/startorder.h"
#include "shell/ui/programend.h"
#include "support/doubles.h"
#include "support/settingstext.h"
#include "support/shell_builders.h"
#include "support/testdb.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using platform::Icon;
using platform::Settings;
using namespace shellbuilders;

namespace {
// The trailing blanks are part of the messages and are compared exactly.
const QString kInvalidUser = QStringLiteral("Invalid User Name    ");
const QString kInvalidPassword = QStringLiteral("Invalid Password.   ");
const QString kDenied = QStringLiteral("Login Denied!.... Please Contact System Administrator.   ");
} // namespace

class SignInTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        closeAllWindows();
        // An exit requested by an earlier test would otherwise still read as requested.
        shell::ui::ClearEndRequest();
        // A session as the start-up leaves it: nobody signed in yet.
        auto &s = mdlTarvelo::session();
        s.UserId.clear();
        s.UserName.clear();
        s.CompCode.clear();
        s.CompName.clear();
        addUnit(QStringLiteral("TVM"), QStringLiteral("HEAD OFFICE"), 1);
        addCompany(QStringLiteral("QM"), QStringLiteral("QM PUBLICATIONS"), 1);
        // The cases rely on the fourth value being the sign-in flag, since BOSS with 0 and ODDFLAG
        // with 2 are denied, and the fifth being the type read into the session, since CLERK16
        // signs in with UserType true.
        addUser({1, QStringLiteral("ADMIN"), QStringLiteral("Admin"), 1, 0, QStringLiteral("A1"),
                 QStringLiteral("GRP_TVM0001")});
        addUser({2, QStringLiteral("BOSS"), QStringLiteral("boss"), 0, 1});
        addUser({16, QStringLiteral("CLERK16"), QStringLiteral("Clerk"), 1, 1,
                 QStringLiteral("C16"), QStringLiteral("GRP_TVM0002")});
        addUser({17, QStringLiteral("O'BRIEN"), QStringLiteral("irish"), 1, 0});
        addUser({18, QStringLiteral("NOPASS"), QString(), 1, 0});
        addUser({19, QStringLiteral("SPACED"), QStringLiteral(" pad "), 1, 0});
        addUser({20, QStringLiteral("ODDFLAG"), QStringLiteral("odd"), 2, 0});
    }
    void TearDown() override { closeAllWindows(); }

    frmLogin *openLogin()
    {
        frmLogin *login = shell::ui::ShowSignIn();
        // The focus checks need this window to be the active one.
        QApplication::setActiveWindow(login);
        return login;
    }
    static QLineEdit *box(QWidget *w, const char *name)
    {
        return w->findChild<QLineEdit *>(QString::fromLatin1(name));
    }

    testsupport::PromptsDouble prompts;
};

TEST_F(SignInTest, EachOutcomeShowsItsMessageAndSetsOnlyWhatItShould)
{
    struct Case
    {
        const char *title;
        QString name;
        QString password;
        QString message; // empty: admitted
        Icon icon;
        QString passwordAfter; // the password box once the message is gone
        QString userId;        // the session's user id afterwards ("" = not set)
        bool userType;
        bool admitted;
    };
    // The administrator and the others differ on a wrong password: the administrator gets an
    // information icon and an emptied box, others a critical icon with their text kept. Typed
    // blanks around a password are dropped, so ' Admin ' matches and '   ' matches an empty stored
    // password, while a stored ' pad ' matches nothing.
    const Case cases[] = {
        {"unknown name", QStringLiteral("NOBODY"), QStringLiteral("x"), kInvalidUser,
         Icon::Information, QStringLiteral("x"), QString(), false, false},
        {"a quote in an unknown name is just a wrong name", QStringLiteral("x' or '1'='1"),
         QStringLiteral("x"), kInvalidUser, Icon::Information, QStringLiteral("x"), QString(),
         false, false},
        {"administrator, password in another case", QStringLiteral("ADMIN"),
         QStringLiteral("admin"), kInvalidPassword, Icon::Information, QString(), QString(), false,
         false},
        {"other user, password in another case", QStringLiteral("CLERK16"),
         QStringLiteral("clerk"), kInvalidPassword, Icon::Critical, QStringLiteral("clerk"),
         QString(), false, false},
        {"stored password with blanks never matches", QStringLiteral("SPACED"),
         QStringLiteral(" pad "), kInvalidPassword, Icon::Critical, QStringLiteral(" pad "),
         QString(), false, false},
        {"other user without the personnel flag", QStringLiteral("BOSS"), QStringLiteral("boss"),
         kDenied, Icon::Critical, QStringLiteral("boss"), QString(), false, false},
        {"a flag other than 1 refuses", QStringLiteral("ODDFLAG"), QStringLiteral("odd"), kDenied,
         Icon::Critical, QStringLiteral("odd"), QString(), false, false},
        {"administrator", QStringLiteral("ADMIN"), QStringLiteral(" Admin "), QString(),
         Icon::None, QString(), QStringLiteral("1"), false, true},
        {"other user with type", QStringLiteral("CLERK16"), QStringLiteral("Clerk"), QString(),
         Icon::None, QString(), QStringLiteral("16"), true, true},
        {"a quote in a real name signs in", QStringLiteral("O'BRIEN"), QStringLiteral("irish"),
         QString(), Icon::None, QString(), QStringLiteral("17"), false, true},
        {"empty stored password, blank box", QStringLiteral("NOPASS"), QStringLiteral("   "),
         QString(), Icon::None, QString(), QStringLiteral("18"), false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        closeAllWindows();
        prompts.shown.clear();
        mdlTarvelo::session().UserId.clear();
        mdlTarvelo::session().UserType = false;
        // A name remembered before each attempt shows whether a failed sign-in wrote over it.
        Settings::setLastUser(QStringLiteral("EARLIER"));

        frmLogin *login = openLogin();
        // A successful sign-in disposes of the window, and the guarded pointer turns null once it
        // is gone.
        QPointer<frmLogin> alive(login);
        box(login, "TxtUserName")->setText(c.name);
        box(login, "TxtPassword")->setText(c.password);
        QTest::mouseClick(login->findChild<QPushButton *>(QStringLiteral("CmOk")), Qt::LeftButton);

        const auto &s = mdlTarvelo::session();
        if (!c.admitted) {
            ASSERT_EQ(prompts.shown.size(), 1u);
            EXPECT_EQ(prompts.lastText(), c.message);
            EXPECT_EQ(prompts.shown[0].icon, c.icon);
            ASSERT_TRUE(alive);
            EXPECT_TRUE(login->isVisible());
            EXPECT_EQ(box(login, "TxtPassword")->text(), c.passwordAfter);
            // After a denial the focus is not checked; only wrong names and passwords are expected
            // to return it to the password box.
            if (c.message != kDenied) {
                EXPECT_EQ(QApplication::focusWidget(), box(login, "TxtPassword"));
            }
            EXPECT_EQ(s.UserId, QString());
            EXPECT_EQ(Settings::lastUser(), QStringLiteral("EARLIER"));
            EXPECT_EQ(topLevel(QStringLiteral("frmChangeCompany")), nullptr);
            continue;
        }
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        EXPECT_EQ(s.UserId, c.userId);
        EXPECT_EQ(s.UserName, c.name);
        EXPECT_EQ(s.UserType, c.userType);
        EXPECT_EQ(Settings::lastUser(), c.name);
        // Flushing deferred deletes lets a window removed with deleteLater actually go before the
        // pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(alive);
        EXPECT_NE(topLevel(QStringLiteral("frmChangeCompany")), nullptr);
    }
}

TEST_F(SignInTest, AdministratorWithoutTheFlagIsRecordedBeforeTheRefusal)
{
    // With the flag cleared, the administrator passes the name and password checks and is only
    // then denied, so the session already holds the user's fields. The name keeps its leading
    // blank in both session and settings, and Enter in the password box submits like OK.
    db().exec(QStringLiteral("update tarvelo.userdetails set user_login_hr=0 where user_id=1"));
    mdlTarvelo::session().UserType = true;
    frmLogin *login = openLogin();
    box(login, "TxtUserName")->setText(QStringLiteral(" ADMIN"));
    box(login, "TxtPassword")->setText(QStringLiteral("Admin"));
    QTest::keyClick(box(login, "TxtPassword"), Qt::Key_Return);

    EXPECT_EQ(prompts.texts(), QStringList{kDenied});
    EXPECT_EQ(prompts.shown[0].icon, Icon::Critical);
    const auto &s = mdlTarvelo::session();
    EXPECT_EQ(s.UserId, QStringLiteral("1"));
    EXPECT_EQ(s.UserName, QStringLiteral(" ADMIN"));
    EXPECT_EQ(s.PassCode, QStringLiteral("A1"));
    EXPECT_EQ(s.UserGroupCode, QStringLiteral("GRP_TVM0001"));
    EXPECT_TRUE(s.UserType) << "the administrator's type is never read";
    EXPECT_EQ(Settings::lastUser(), QStringLiteral(" ADMIN"));
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(topLevel(QStringLiteral("frmChangeCompany")), nullptr);
}

TEST_F(SignInTest, OpensWithTheLastNameAndTheFocusInThePassword)
{
    // A remembered name with a trailing blank is shown as stored and becomes the session's name
    // unchanged.
    Settings::setLastUser(QStringLiteral("CLERK16 "));
    frmLogin *login = openLogin();
    EXPECT_EQ(box(login, "TxtUserName")->text(), QStringLiteral("CLERK16 "));
    EXPECT_EQ(QApplication::focusWidget(), box(login, "TxtPassword"));

    // Enter in the name moves to the password; Enter there signs in.
    box(login, "TxtUserName")->setFocus();
    QTest::keyClick(box(login, "TxtUserName"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), box(login, "TxtPassword"));
    QTest::keyClicks(box(login, "TxtPassword"), QStringLiteral("Clerk"));
    QTest::keyClick(box(login, "TxtPassword"), Qt::Key_Return);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(mdlTarvelo::session().UserName, QStringLiteral("CLERK16 "));
    EXPECT_NE(topLevel(QStringLiteral("frmChangeCompany")), nullptr);
}

TEST_F(SignInTest, WithNoNameRememberedTheClerkTypesHisNameFirst)
{
    struct Case
    {
        const char *what;
        const char *file; // the settings file; none when null
    };
    // Each file leaves the name box empty, whether it is missing, lacks the key, or holds a value
    // the settings reader cannot take.
    const Case cases[] = {
        {"no settings file", nullptr},
        {"no name in the file", "[Login]\n"},
        {"an empty name", "[Login]\nAUser=\n"},
        {"a name that cannot be read", "[Login]\nAUser=OFFICE\\\\clerk\n"},
        {"a name whose quote is never closed", "[Login]\nAUser=\"CLERK16\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        closeAllWindows();
        prompts.shown.clear();
        // Removed first so one case's file cannot carry into the next.
        QFile::remove(Settings::filePath());
        if (c.file)
            testsupport::writeSettingsFile(QString::fromUtf8(c.file));

        frmLogin *login = openLogin();
        EXPECT_EQ(box(login, "TxtUserName")->text(), QString());
        ASSERT_EQ(QApplication::focusWidget(), box(login, "TxtUserName"));

        // He types his name where he starts, Enter, his password, Enter.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("CLERK16"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), box(login, "TxtPassword"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Clerk"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        EXPECT_EQ(mdlTarvelo::session().UserId, QStringLiteral("16"));
        EXPECT_NE(topLevel(QStringLiteral("frmChangeCompany")), nullptr);

        // The name is written again, cleanly, and the next sign-in starts in the password.
        EXPECT_TRUE(testsupport::settingsFileText().contains(QStringLiteral("AUser=CLERK16\n")));
        // After sign-in the file holds a plain AUser line that the settings reader parses with no
        // problems.
        EXPECT_TRUE(platform::SettingsFile(testsupport::settingsFileText()).problems().isEmpty());
        closeAllWindows();
        login = openLogin();
        EXPECT_EQ(box(login, "TxtUserName")->text(), QStringLiteral("CLERK16"));
        EXPECT_EQ(QApplication::focusWidget(), box(login, "TxtPassword"));
    }
}

TEST_F(SignInTest, ThePasswordShowsAsStars)
{
    frmLogin *login = openLogin();
    QLineEdit *password = box(login, "TxtPassword");
    password->clear();
    QTest::keyClicks(password, QStringLiteral("Clerk"));
    EXPECT_EQ(password->text(), QStringLiteral("Clerk"));
    // displayText shows one star per typed character while text keeps the real password.
    EXPECT_EQ(password->displayText(), QStringLiteral("*****"));
}

TEST_F(SignInTest, ExitEndsTheProgramAndTheWindowHasNoOtherWayOut)
{
    frmLogin *login = openLogin();
    // There is no close button and close() leaves the window up; only Exit marks the program to
    // end.
    EXPECT_FALSE(login->windowFlags() & Qt::WindowCloseButtonHint);
    login->close();
    EXPECT_TRUE(login->isVisible());
    EXPECT_FALSE(shell::ui::EndRequested());
    QTest::mouseClick(login->findChild<QPushButton *>(QStringLiteral("CmExit")), Qt::LeftButton);
    EXPECT_TRUE(shell::ui::EndRequested());
}

TEST_F(SignInTest, ADatabaseErrorIsShownAndTheWindowStays)
{
    // Renaming the table makes the lookup fail; it is renamed back right after the click, before
    // any ASSERT can return early and leave it missing for later tests.
    db().exec(QStringLiteral("rename table tarvelo.userdetails to tarvelo.userdetails_gone"));
    frmLogin *login = openLogin();
    box(login, "TxtUserName")->setText(QStringLiteral("ADMIN"));
    box(login, "TxtPassword")->setText(QStringLiteral("Admin"));
    QTest::mouseClick(login->findChild<QPushButton *>(QStringLiteral("CmOk")), Qt::LeftButton);
    db().exec(QStringLiteral("rename table tarvelo.userdetails_gone to tarvelo.userdetails"));

    ASSERT_EQ(prompts.shown.size(), 1u);
    // The shown message carries the database error text, which names the table.
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("userdetails")));
    EXPECT_EQ(prompts.shown[0].icon, Icon::Critical);
    EXPECT_TRUE(login->isVisible());
    EXPECT_FALSE(shell::ui::EndRequested());
}
