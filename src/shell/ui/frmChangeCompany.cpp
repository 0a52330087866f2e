#include "frmChangeCompany.h"

#include "mainwindow.h"
#include "pictures.h"
#include "programend.h"

#include "platform/ui/conventions.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/gridform.h"
#include "platform/ui/prompts.h"
#include "platform/ui/units.h"
#include "shell/choice.h"
#include "shell/session.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace platform;

namespace {
const QString kConfirm = QStringLiteral("Do you want to Change the Company... ");
constexpr int kDesignRows = 7;
// Null after the window is deleted, which is what makes openChoice build a new one.
QPointer<frmChangeCompany> g_choice;
} // namespace

frmChangeCompany::frmChangeCompany(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmChangeCompany"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Change Company"));

    m_frame = new QGroupBox(this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_grid = new FlexGrid(m_frame);
    m_grid->setObjectName(QStringLiteral("GrCompany"));
    // With no fixed rows, row 0 holds the first company.
    m_grid->setFixedRows(0);
    m_grid->setCols(3);
    m_grid->setRows(kDesignRows);
    QFont gridFont(QStringLiteral("Serif"), 12, QFont::Bold);
    gridFont.setStyleHint(QFont::Serif);
    m_grid->setFont(gridFont);
    m_grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(gridFont).height() + 10);
    // Column 0 holds the company code and column 2 stays empty. Both have zero width, so only the
    // name shows.
    m_grid->setColWidthTwips(0, 0);
    m_grid->setColWidthTwips(1, 6000);
    m_grid->setColWidthTwips(2, 0);
    m_grid->setColAlignment(1, Qt::AlignCenter);
    // The name column fills the grid, so the chosen row is marked across its width.
    m_grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_grid->setShowGrid(false);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_switch = new QPushButton(QStringLiteral("Login"), this);
    m_switch->setObjectName(QStringLiteral("CmSwitch"));
    m_close = new QPushButton(QStringLiteral("Close"), this);
    m_close->setObjectName(QStringLiteral("CmClose"));

    auto *frameLayout = new QVBoxLayout(m_frame);
    frameLayout->addWidget(m_grid);
    // Exactly seven rows tall, so the design rows fill the frame without a vertical scroll bar.
    m_grid->setFixedSize(twipsToPixels(6000) + 2 * m_grid->frameWidth() + 18,
                         kDesignRows * m_grid->verticalHeader()->defaultSectionSize()
                             + 2 * m_grid->frameWidth());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->addWidget(m_frame);
    layout->addLayout(platform::buttonRow({m_switch, m_close}));

    connect(m_switch, &QPushButton::clicked, this, &frmChangeCompany::CmSwitch_Click);
    connect(m_close, &QPushButton::clicked, this, &frmChangeCompany::CmClose_Click);
    connect(m_grid, &FlexGrid::dblClicked, this, [this] { CmSwitch_Click(); });
    connect(m_grid, &FlexGrid::enterPressed, this, [this] { CmSwitch_Click(); });

    (new FormKeys(this))->on(Qt::Key_Escape, [this] { escape(); });

    FillCompanies();
    setFixedSize(sizeHint());
}

frmChangeCompany *frmChangeCompany::openChoice(shell::ui::MainWindow &main)
{
    if (!g_choice) {
        g_choice = new frmChangeCompany();
        // Centred on the main window when it shows, otherwise on the primary screen.
        const QRect area = main.isVisible()
                               ? main.frameGeometry()
                               : QGuiApplication::primaryScreen()->availableGeometry();
        g_choice->move(area.center() - g_choice->rect().center());
    }
    // Set on every call, so a reused choice sets the company of the main window passed most
    // recently.
    g_choice->m_main = &main;
    return g_choice;
}

frmChangeCompany *frmChangeCompany::showChoice(shell::ui::MainWindow &main)
{
    frmChangeCompany *choice = openChoice(main);
    choice->show();
    choice->raise();
    choice->activateWindow();
    choice->m_grid->setFocus();
    return choice;
}

void frmChangeCompany::FillCompanies()
{
    std::vector<shell::CodeName> companies;
    // After a DbError has been caught and passed to refuse, companies stays empty.
    try {
        companies = shell::companyChoices(mdlTarvelo::Conn());
    } catch (const DbError &e) {
        refuse(e.text());
    }
    // At least seven rows are kept. Example: three companies give rows 0 to 2 filled and rows 3 to
    // 6 blank, with empty codes.
    m_grid->clearRows(std::max(kDesignRows, int(companies.size())));
    int row = 0;
    for (const shell::CodeName &c : companies) {
        m_grid->setTextMatrix(row, 0, c.code);
        m_grid->setTextMatrix(row, 1, c.name);
        ++row;
    }
    m_grid->setCurrentCell(0, 1);
}

void frmChangeCompany::CmSwitch_Click()
{
    const int row = m_grid->row();
    const QString code = m_grid->textMatrix(row, 0);
    // A blank row has no code, so choosing it does nothing.
    if (code.isEmpty())
        return;
    // Anything but OK on the confirmation ends the program rather than returning to the list.
    if (msgBox(kConfirm, Icon::Information, Buttons::OkCancel) != Answer::Ok) {
        shell::ui::End();
        return;
    }
    auto &s = mdlTarvelo::session();
    s.CompCode = code;
    s.CompName = m_grid->textMatrix(row, 1);
    // m_main is a QPointer, so a deleted main window is skipped and only the session changes.
    if (m_main) {
        m_main->setCaption(shell::captionAfterCompany(s));
        // The main window shows before the choice goes, so a window always shows.
        m_main->showFirstTime();
    }
    unload();
}

void frmChangeCompany::CmClose_Click()
{
    shell::ui::End();
}

bool frmChangeCompany::mayUnload() const
{
    return m_main && m_main->isVisible();
}

void frmChangeCompany::unload()
{
    // The flag lets closeEvent accept the close even when the main window is not visible.
    m_unloading = true;
    close();
}

void frmChangeCompany::escape()
{
    if (mayUnload())
        unload();
}

void frmChangeCompany::closeEvent(QCloseEvent *event)
{
    // Any other close, including the title bar's, is refused until the main window shows.
    if (m_unloading || mayUnload())
        event->accept();
    else
        event->ignore();
}

void frmChangeCompany::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    shell::ui::paintBackdrop(p, rect());
}
