/*
 * Tests the shell's company and unit choice windows against a seeded test database, using
 * simulated clicks and keys and checking the session fields, the main window caption and the
 * end-of-program request. The fixture seeds units and companies, grants units to users 25 and 26,
 * and resets the session so each test starts with no company chosen. A prompt double records every
 * question shown and answers from a queue the test fills. After acting, tests flush deferred
 * deletes so QPointer checks can tell whether a window was destroyed.
 */
#include "platform/ui/flexgrid.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "shell/ui/frmChangeCompany.h"
#include "shell/ui/frmMain.h"
#include "shell/ui/frmSwitch.h"
#include "shell/ui/startorder.h"
#include "shell/ui/programend.h"
#include "support/doubles.h"
#include "support/shell_builders.h"
#include "support/testdb.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

using platform::Answer;
using platform::Buttons;
using platform::FlexGrid;
using platform::Icon;
using namespace shellbuilders;

namespace {
const QString kCompanyQuestion = QStringLiteral("Do you want to Change the Company... ");
const QString kUnitQuestion = QStringLiteral("Do you want to change the unit... ");
// Forty-seven spaces of padding that the expected captions place between the place names and the
// user part.
const QString kB47 = QString(47, QLatin1Char(' '));
} // namespace

class ChoiceTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        closeAllWindows();
        shell::ui::ClearEndRequest();
        // The third argument orders the offered lists ascending (CRP with 1 before TVM with 2),
        // and the fourth argument, 1 on ARC and OLD, keeps those entries out of every list the
        // tests expect.
        addUnit(QStringLiteral("TVM"), QStringLiteral("HEAD OFFICE"), 2);
        addUnit(QStringLiteral("CRP"), QStringLiteral("CORPORATE"), 1);
        addUnit(QStringLiteral("KNR"), QStringLiteral("NORTH"), 3);
        addUnit(QStringLiteral("ARC"), QStringLiteral("ARCHIVE"), 0, 1);
        addCompany(QStringLiteral("QM"), QStringLiteral("QM PUBLICATIONS"), 2);
        addCompany(QStringLiteral("QN"), QStringLiteral("QN NEWS"), 1);
        addCompany(QStringLiteral("OLD"), QStringLiteral("OLD PRESS"), 0, 1);
        // User 25 is granted TVM, CRP and ARC but is offered only CRP and TVM because ARC is
        // excluded; user 27 has no grants at all.
        for (const char *unit : {"TVM", "CRP", "ARC"})
            allowUnit(25, QString::fromLatin1(unit));
        allowUnit(26, QStringLiteral("KNR"));

        auto &s = mdlTarvelo::session();
        s.UserId = QStringLiteral("25");
        // The trailing space stays in the name, so the caption shows "CLERK  ]" with two spaces.
        s.UserName = QStringLiteral("CLERK ");
        // An empty company makes the choice behave as at sign-in, which the Esc and Cancel tests
        // depend on.
        s.CompCode.clear();
        s.CompName.clear();
    }
    void TearDown() override { closeAllWindows(); }

    frmChangeCompany *openCompanies()
    {
        frmChangeCompany *choice = shell::ui::ShowCompanyChoice();
        // Makes the choice the active window before keys are sent to its grid.
        QApplication::setActiveWindow(choice);
        return choice;
    }
    static FlexGrid *grid(QWidget *w, const char *name)
    {
        return w->findChild<FlexGrid *>(QString::fromLatin1(name));
    }
    static void click(QWidget *w, const char *button)
    {
        QTest::mouseClick(w->findChild<QPushButton *>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    static QStringList column(FlexGrid *g, int col)
    {
        QStringList out;
        // Reads every row, blank padding rows included, so comparisons also check the grid's row
        // count.
        for (int r = 0; r < g->rows(); ++r)
            out << g->textMatrix(r, col);
        return out;
    }

    // Queued answers are consumed by prompts; with none queued, the company question still goes
    // ahead, as the caption test shows.
    testsupport::PromptsDouble prompts;
};

TEST_F(ChoiceTest, CompaniesOfferedAreTheEnabledOnesInPriorityOrder)
{
    frmChangeCompany *choice = openCompanies();
    EXPECT_EQ(choice->windowTitle(), QStringLiteral("Change Company"));
    EXPECT_FALSE(choice->windowFlags() & Qt::WindowCloseButtonHint);
    FlexGrid *g = grid(choice, "GrCompany");
    // Two enabled companies fill rows 0 and 1 (QN, priority 1, before QM, priority 2), and five
    // blank rows pad the grid to seven.
    EXPECT_EQ(column(g, 0),
              (QStringList{QStringLiteral("QN"), QStringLiteral("QM"), {}, {}, {}, {}, {}}));
    EXPECT_EQ(g->textMatrix(0, 1), QStringLiteral("QN NEWS"));
    EXPECT_TRUE(g->isColumnHidden(0));
    EXPECT_EQ(g->colWidthTwips(1), 6000);
    EXPECT_EQ(g->row(), 0);
    // The main window exists once the choice opens, but it stays hidden until a company is
    // confirmed.
    EXPECT_FALSE(frmMain::instance()->isVisible()) << "loaded with the choice, not shown";

    // More companies than rows: the grid grows.
    closeAllWindows();
    for (int i = 1; i <= 8; ++i)
        addCompany(QStringLiteral("C%1").arg(i), QStringLiteral("COMPANY %1").arg(i), 10 + i);
    // QN, QM and C1 to C8 give ten enabled companies, so the grid grows from seven rows to exactly
    // ten.
    EXPECT_EQ(grid(openCompanies(), "GrCompany")->rows(), 10);
}

TEST_F(ChoiceTest, ConfirmedCompanyWritesTheSessionAndTheCaption)
{
    struct Case
    {
        const char *title;
        bool userType;
        QString serverIp;
        QString caption;
    };
    // The expected caption is built from the company name, two spaces and HEAD OFFICE, followed by
    // the padding.
    const QString places = QStringLiteral("QN NEWS  HEAD OFFICE") + kB47;
    const QString user = QStringLiteral("[Current User : CLERK  ]");
    const QString starred = QLatin1Char('*') + user + QLatin1Char('*');
    const Case cases[] = {
        {"user type", true, QStringLiteral("127.0.0.1"),
         QStringLiteral("Velmarquetide     ") + places + starred},
        {"local server", false, QStringLiteral("127.0.0.1"),
         QStringLiteral("Velmarquetide   [Local]  ") + places + user},
        {"network server", false, QStringLiteral("10.0.0.5"),
         QStringLiteral("Velmarquetide     ") + places + user},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        closeAllWindows();
        prompts.shown.clear();
        auto &s = mdlTarvelo::session();
        s.UserType = c.userType;
        s.ServerIP = c.serverIp;
        QPointer<frmChangeCompany> choice = openCompanies();
        // Row 0 is current by default, so the click confirms QN with the queued-answer fallback.
        click(choice, "CmSwitch");

        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.lastText(), kCompanyQuestion);
        EXPECT_EQ(prompts.shown[0].icon, Icon::Information);
        EXPECT_EQ(prompts.shown[0].buttons, Buttons::OkCancel);
        EXPECT_EQ(s.CompCode, QStringLiteral("QN"));
        EXPECT_EQ(s.CompName, QStringLiteral("QN NEWS"));
        EXPECT_EQ(frmMain::instance()->windowTitle(), c.caption);
        EXPECT_TRUE(frmMain::instance()->isVisible());
        // Runs the pending deleteLater so the QPointer turns null if the choice closed itself.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(choice);
        EXPECT_FALSE(shell::ui::EndRequested());
    }
}

TEST_F(ChoiceTest, TheCurrentRowIsChosenByButtonEnterOrDoubleClick)
{
    struct Case
    {
        const char *title;
        std::function<void(FlexGrid *)> choose;
    };
    const Case cases[] = {
        {"Enter", [](FlexGrid *g) { QTest::keyClick(g, Qt::Key_Return); }},
        {"double-click",
         [](FlexGrid *g) {
             // Row 1 holds QM; the single click first makes it current, then the double-click
             // chooses it.
             const QPoint at = g->visualRect(g->model()->index(1, 1)).center();
             QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        closeAllWindows();
        frmChangeCompany *choice = openCompanies();
        FlexGrid *g = grid(choice, "GrCompany");
        g->setCurrentCell(1, 1);
        c.choose(g);
        EXPECT_EQ(mdlTarvelo::session().CompCode, QStringLiteral("QM"));
    }
}

TEST_F(ChoiceTest, AnEmptyRowDoesNothingAndCancelOrCloseEndTheProgram)
{
    frmChangeCompany *choice = openCompanies();
    // Row 4 is blank padding, so the switch button shows no question and changes nothing.
    grid(choice, "GrCompany")->setCurrentCell(4, 1);
    click(choice, "CmSwitch");
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_FALSE(shell::ui::EndRequested());

    grid(choice, "GrCompany")->setCurrentCell(0, 1);
    // Cancelling the company question with no company chosen requests program end and leaves the
    // session empty.
    prompts.answers.push_back(Answer::Cancel);
    click(choice, "CmSwitch");
    EXPECT_TRUE(shell::ui::EndRequested());
    EXPECT_TRUE(mdlTarvelo::session().CompCode.isEmpty());

    // Resets the request so the following check shows that the close button alone ends the
    // program.
    shell::ui::ClearEndRequest();
    click(choice, "CmClose");
    EXPECT_TRUE(shell::ui::EndRequested());
}

TEST_F(ChoiceTest, EscClosesTheChoiceOnlyOnceTheMainWindowShows)
{
    QPointer<frmChangeCompany> choice = openCompanies();
    QTest::keyClick(grid(choice, "GrCompany"), Qt::Key_Escape);
    // While no company is chosen and the main window is hidden, neither Esc nor close removes the
    // choice.
    choice->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(choice) << "at sign-in Esc would leave no window";
    EXPECT_TRUE(choice->isVisible());

    auto &s = mdlTarvelo::session();
    s.CompCode = QStringLiteral("QM");
    s.CompName = QStringLiteral("QM PUBLICATIONS");
    // Once the main window shows with a company, Esc closes the choice with no prompt and keeps
    // that company.
    frmMain::instance()->showFirstTime();
    QTest::keyClick(grid(choice, "GrCompany"), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(choice);
    EXPECT_EQ(s.CompCode, QStringLiteral("QM"));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ChoiceTest, UnitsOfferedAreTheUsersOpenUnitsInPriorityOrder)
{
    struct Case
    {
        const char *userId;
        QStringList codes;
    };
    const Case cases[] = {
        {"25", {QStringLiteral("CRP"), QStringLiteral("TVM")}},
        {"26", {QStringLiteral("KNR")}},
        {"27", {}},
    };
    frmMain::instance()->showFirstTime();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.userId);
        mdlTarvelo::session().UserId = QString::fromLatin1(c.userId);
        frmSwitch *units = platform::Windows::show<frmSwitch>();
        EXPECT_EQ(units->windowTitle(), QStringLiteral("Change Unit"));
        FlexGrid *g = grid(units, "GrUnit");
        // The unit grid has nine rows whatever the number of units offered.
        EXPECT_EQ(g->rows(), 9);
        EXPECT_EQ(column(g, 0).mid(0, int(c.codes.size())), c.codes);
        EXPECT_EQ(g->textMatrix(int(c.codes.size()), 0), QString());
        EXPECT_EQ(g->colWidthTwips(1), 2450);
        // Unloads the window and flushes deletions so each case opens the window anew.
        platform::unloadWindow(units);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ChoiceTest, ConfirmedUnitWritesTheSessionAndTheCaptionCancelKeepsTheWindow)
{
    auto &s = mdlTarvelo::session();
    s.UnitCode = QStringLiteral("TVM");
    s.UnitName = QStringLiteral("HEAD OFFICE");
    s.CompCode = QStringLiteral("QM");
    s.UserType = true;
    frmMain *main = frmMain::instance();
    main->showFirstTime();
    QPointer<frmSwitch> units = platform::Windows::show<frmSwitch>();

    // Unlike the company choice at sign-in, cancelling the unit question keeps the unit and the
    // window and does not request an end.
    prompts.answers.push_back(Answer::Cancel);
    click(units, "CmSwitch");
    EXPECT_EQ(prompts.texts(), QStringList{kUnitQuestion});
    EXPECT_EQ(s.UnitCode, QStringLiteral("TVM"));
    EXPECT_FALSE(shell::ui::EndRequested());
    ASSERT_TRUE(units);

    // Return confirms the current row, CRP, and the empty answer queue lets the confirmation go
    // ahead.
    QTest::keyClick(grid(units, "GrUnit"), Qt::Key_Return);
    EXPECT_EQ(s.UnitCode, QStringLiteral("CRP"));
    EXPECT_EQ(s.UnitName, QStringLiteral("CORPORATE"));
    EXPECT_EQ(s.CompCode, QStringLiteral("QM")) << "the company stays";
    // The caption now carries CORPORATE and, because user type is set, the starred user part.
    EXPECT_EQ(main->windowTitle(),
              QStringLiteral("Velmarquetide     Tarvelo     CORPORATE") + kB47
                  + QStringLiteral("*[Current User : CLERK  ]*"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(units);

    units = platform::Windows::show<frmSwitch>();
    // Esc closes the unit window and leaves the chosen unit unchanged.
    QTest::keyClick(grid(units, "GrUnit"), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(units);
    EXPECT_EQ(s.UnitCode, QStringLiteral("CRP"));
}
