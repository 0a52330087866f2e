/*
 * Drives the salary scale window end to end through a fixture built on PayrollWindowTest, which
 * adds three units and seeds two scale counters before each test. Tests open the window, press its
 * buttons and keys, type into the nine figure boxes and the HRA and CCA rate grids, and then check
 * prompts, focus, grid texts and the rows written to hr_sal_scale and the rate tables. Helpers
 * reach the tab widget and grid cells, type the figures either with Enter as focus moves or
 * directly by box name, and count stored scales under an optional filter.
 */
#include "masters/ui/frmSalaryScale.h"
#include "payrollwindow.h"
#include "shell/session.h"
#include "support/masters_builders.h"
#include "support/payroll_builders.h"
#include "support/testdb.h"

#include <QTabWidget>

namespace mb = mastersbuilders;
namespace pb = payrollbuilders;
using platform::Answer;
using platform::Icon;

namespace {

// Box names in entry order, stage boxes TxBP1 to TxBP5 alternating with increment boxes TxINC1 to
// TxINC4; setFigures maps the i-th figure to the i-th name, so this order fixes what a position in
// a figure list means throughout the tests.
const char *const kFigureBoxes[] = {"TxBP1", "TxINC1", "TxBP2", "TxINC2", "TxBP3",
                                    "TxINC3", "TxBP4", "TxINC4", "TxBP5"};

class SalaryScaleWindowTest : public PayrollWindowTest
{
protected:
    // The base SetUp runs first so the database and window harness exist before the builders add
    // data.
    void SetUp() override
    {
        PayrollWindowTest::SetUp();
        // Two units from addTwoUnits plus KLM make three, which is why the rate grids show three
        // office names and a blank fourth row.
        pb::addTwoUnits();
        pb::addUnit(QStringLiteral("KLM"), QStringLiteral("NORTH OFFICE"), 3);
        // The TVM counter is seeded so that refused saves can be shown to leave it untouched.
        mb::setCounter(QStringLiteral("SAL_QM_TVM"), QStringLiteral("SQMTVM0001"));
        // With the session unit at CRP, New proposes SQMCRP0005 from this counter and a save
        // advances it to SQMCRP0006.
        mb::setCounter(QStringLiteral("SAL_QM_CRP"), QStringLiteral("SQMCRP0005"));
    }

    void openScales() { open(QStringLiteral("frmSalaryScale")); }
    QTabWidget *tabs() const { return control<QTabWidget>("SSTab1"); }
    // Row 0 is the grid header, so data rows start at 1.
    QString cell(const char *gridName, int row, int col) const
    {
        return grid(gridName)->textMatrix(row, col);
    }
    // Collects rows 1 to rows of one column; asking for one row past the last unit also captures
    // the trailing blank row.
    QStringList column(const char *gridName, int col, int rows) const
    {
        QStringList texts;
        for (int row = 1; row <= rows; ++row)
            texts << cell(gridName, row, col);
        return texts;
    }
    // Types the nine figures, moving on with Enter as the clerk does.
    void typeFigures(const QStringList &figures)
    {
        // Focus starts on the first stage box so each Enter lands in the box the window has moved
        // focus to.
        box("TxBP1")->setFocus();
        for (const QString &f : figures)
            enter(f);
    }
    // Types by box name without Enter, so focus does not move; QStringList::value gives an empty
    // string past the end of the list, so a short list blanks the remaining boxes and an empty
    // list blanks all nine.
    void setFigures(const QStringList &figures)
    {
        for (int i = 0; i < 9; ++i)
            type(kFigureBoxes[i], figures.value(i));
    }
    // An empty filter counts every row of the scale table.
    int scales(const QString &where = QString()) const
    {
        return testdb::count(QStringLiteral("hr0910.hr_sal_scale"), where);
    }
};

TEST_F(SalaryScaleWindowTest, ANewScaleIsStoredWithTheRatesTypedForIt)
{
    // The unit is set before opening, so the proposed code comes from the SAL_QM_CRP counter and
    // the stored row carries unit_code CRP.
    mdlTarvelo::session().UnitCode = QStringLiteral("CRP");
    openScales();
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Salary Scale"));
    EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
    // Figure boxes stay disabled until New is pressed.
    EXPECT_FALSE(box("TxBP1")->isEnabled());
    EXPECT_EQ(column("GrHRA", 1, 4),
              (QStringList{QStringLiteral("HEAD OFFICE"), QStringLiteral("CITY OFFICE"),
                           QStringLiteral("NORTH OFFICE"), QString()}));

    click("CmNew");
    EXPECT_EQ(button("CmNew")->text(), QStringLiteral("Save - F5"));
    // The proposed code is the counter's current value; the counter itself only advances on a
    // successful save.
    EXPECT_EQ(box("TxSlNo")->text(), QStringLiteral("SQMCRP0005"));
    EXPECT_EQ(focusName(), QStringLiteral("TxBP1"));
    // Seven figures and then two Enters on empty boxes; TxScale joins all nine with " - ", so the
    // empty last two leave "3250 -  - " with its trailing spaces.
    typeFigures({QStringLiteral("1000"), QStringLiteral("50"), QStringLiteral("1500"),
                 QStringLiteral("75"), QStringLiteral("2250"), QStringLiteral("100"),
                 QStringLiteral("3250"), QString(), QString()});
    EXPECT_EQ(box("TxScale")->text(),
              QStringLiteral("1000 - 50 - 1500 - 75 - 2250 - 100 - 3250 -  - "));
    // After the ninth Enter the window has switched to the rates tab while focus stays on the last
    // stage box.
    EXPECT_EQ(tabs()->currentIndex(), 1);
    EXPECT_EQ(focusName(), QStringLiteral("TxBP5"));

    // The first unit's HRA, answered Yes, goes to every unit.
    clickCell(grid("GrHRA"), 1, frmSalaryScale::kRateName);
    ASSERT_TRUE(box("TxHraMove")->isVisible());
    // The reply is set before the Enter that raises the kSetAllUnits prompt, so the prompt is
    // answered Yes.
    answer(Answer::Yes);
    enter(QStringLiteral("10"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.lastText(), frmSalaryScale::kSetAllUnits);
    EXPECT_EQ(prompts.shown.back().icon, Icon::Question);
    EXPECT_EQ(prompts.shown.back().buttons, platform::Buttons::YesNo);
    EXPECT_EQ(prompts.shown.back().title, QStringLiteral("Tarvelo"));
    // Yes copies 10 to all three units; the blank fourth row stays empty and the current row
    // returns to the first unit.
    EXPECT_EQ(column("GrHRA", frmSalaryScale::kRateAmount, 4),
              (QStringList{QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10"),
                           QString()}));
    EXPECT_EQ(grid("GrHRA")->row(), 1);

    // The first unit's CCA, answered No, stays with it; later units take their own.
    clickCell(grid("GrCCA"), 1, frmSalaryScale::kRateAmount);
    // Answered No, 500 stays on row 1 only and each Enter then moves down one row.
    answer(Answer::No);
    enter(QStringLiteral("500"));
    EXPECT_EQ(grid("GrCCA")->row(), 2);
    enter(QStringLiteral("300"));
    EXPECT_EQ(grid("GrCCA")->row(), 3);
    // The grid accepts non-numeric text here; the save later stores this unit's CCA as 0.
    enter(QStringLiteral("abc"));
    EXPECT_EQ(grid("GrCCA")->row(), 4);
    // Below the last unit Enter does nothing.
    enter(QStringLiteral("9"));
    EXPECT_EQ(grid("GrCCA")->row(), 4);
    EXPECT_EQ(column("GrCCA", frmSalaryScale::kRateAmount, 4),
              (QStringList{QStringLiteral("500"), QStringLiteral("300"), QStringLiteral("abc"),
                           QString()}));
    // Only two prompts were shown, one per grid, raised by the first unit's entry.
    EXPECT_EQ(prompts.shown.size(), 2u);

    // The button now reads Save, so this click saves; no further prompt may appear.
    click("CmNew");
    EXPECT_EQ(prompts.shown.size(), 2u) << prompts.lastText().toStdString();
    EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
    // The stored name drops TxScale's trailing space, and the empty fifth stage is stored as 0.
    EXPECT_EQ(scales(QStringLiteral("scale_code='SQMCRP0005' and unit_code='CRP' and "
                                    "comp_code='QM' and scale_bp4=3250 and scale_bp5=0 and "
                                    "scale_name='1000 - 50 - 1500 - 75 - 2250 - 100 - 3250 -  -'")),
              1);
    // Rows map to units as HEAD OFFICE to TVM, CITY OFFICE to CRP and NORTH OFFICE to KLM, so the
    // CCA entries 500, 300 and abc come back as TVM=500, CRP=300 and KLM=0.
    EXPECT_EQ(pb::ratesOf(QStringLiteral("hr_hra"), QStringLiteral("SQMCRP0005")),
              QStringLiteral("CRP=10,KLM=10,TVM=10"));
    EXPECT_EQ(pb::ratesOf(QStringLiteral("hr_cca"), QStringLiteral("SQMCRP0005")),
              QStringLiteral("CRP=300,KLM=0,TVM=500"));
    // In the scale list, column 1 holds the serial number and column 0 the code.
    EXPECT_EQ(cell("GrScale", 1, 1), QStringLiteral("1"));
    EXPECT_EQ(cell("GrScale", 1, 0), QStringLiteral("SQMCRP0005"));
    EXPECT_EQ(mb::counter(QStringLiteral("SAL_QM_CRP")), QStringLiteral("SQMCRP0006"));
}

// Each case fills the figures in entry order and saves; the expected focus shows the save checks
// the stage boxes TxBP1 to TxBP4 before the increments TxINC1 to TxINC3, so with both INC1 and BP4
// empty focus goes to TxBP4, a "0" counts as missing, and TxBP5 and TxINC4 are never demanded.
TEST_F(SalaryScaleWindowTest, TheSaveAsksForTheFiguresInItsOrder)
{
    struct Case
    {
        const char *name;
        QStringList figures;
        const char *focus;
    };
    const QString f = QStringLiteral("1");
    const Case cases[] = {
        {"every box empty", {}, "TxBP1"},
        {"stage 3 missing", {f, f, f, f, QString(), f, f}, "TxBP3"},
        {"stage 4 before increment 1", {f, QString(), f, f, f, f, QString()}, "TxBP4"},
        {"increment 2 empty", {f, f, f, QString(), f, f, f}, "TxINC2"},
        {"increment 3 zero", {f, f, f, f, f, QStringLiteral("0"), f}, "TxINC3"},
    };
    // New is pressed once; a refused save leaves the window in Save mode, so every case saves from
    // the same entry.
    openScales();
    click("CmNew");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case so that exactly the one prompt of this save is counted.
        prompts.shown.clear();
        setFigures(c.figures);
        click("CmNew");
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.lastText(), frmSalaryScale::kScaleMissing);
        EXPECT_EQ(prompts.shown.back().icon, Icon::Critical);
        EXPECT_EQ(focusName(), QString::fromLatin1(c.focus));
        EXPECT_EQ(button("CmNew")->text(), QStringLiteral("Save - F5"));
    }
    // No refused save wrote a row.
    EXPECT_EQ(scales(), 0);
}

TEST_F(SalaryScaleWindowTest, AShownScaleListsEveryUnitAndEditGivesAUnitItsFirstRate)
{
    // Only TVM has an HRA rate, 7, so the CITY OFFICE and NORTH OFFICE rows show blank in view
    // mode.
    pb::addScale(QStringLiteral("TVM"), QStringLiteral("QM"), QStringLiteral("SQMTVM0900"),
                 QStringLiteral("1000 - 50 - 1500 - 75 - 2250 - 100 - 3250 -  -"));
    pb::addRate(QStringLiteral("hr_hra"), QStringLiteral("QM"), QStringLiteral("SQMTVM0900"),
                QStringLiteral("TVM"), 7);
    openScales();
    clickCell(grid("GrScale"), 1, 2);
    EXPECT_EQ(box("TxSlNo")->text(), QStringLiteral("SQMTVM0900"));
    EXPECT_EQ(box("TxBP4")->text(), QStringLiteral("3250"));
    // TxScale shows 0 for the two empty stages, unlike the name passed to addScale.
    EXPECT_EQ(box("TxScale")->text(),
              QStringLiteral("1000 - 50 - 1500 - 75 - 2250 - 100 - 3250 - 0 - 0"));
    EXPECT_EQ(column("GrHRA", frmSalaryScale::kRateAmount, 3),
              (QStringList{QStringLiteral("7"), QString(), QString()}));
    EXPECT_EQ(column("GrCCA", frmSalaryScale::kRateName, 3),
              (QStringList{QStringLiteral("HEAD OFFICE"), QStringLiteral("CITY OFFICE"),
                           QStringLiteral("NORTH OFFICE")}));
    EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));

    tabs()->setCurrentIndex(1);
    clickCell(grid("GrHRA"), 2, frmSalaryScale::kRateAmount);
    // Clicking a rate cell in view mode opens no editor; editing needs Edit first.
    EXPECT_FALSE(box("TxHraMove")->isVisible()) << "view mode opens no editor";
    // Edit switches to Save mode and disables Edit and Close until the save or a cancel.
    click("CmEdit");
    EXPECT_EQ(button("CmNew")->text(), QStringLiteral("Save - F5"));
    EXPECT_FALSE(button("CmEdit")->isEnabled());
    EXPECT_FALSE(button("CmClose")->isEnabled());
    // Row 2 is CITY OFFICE, so 5 becomes CRP's HRA rate.
    clickCell(grid("GrHRA"), 2, frmSalaryScale::kRateAmount);
    ASSERT_TRUE(box("TxHraMove")->isVisible());
    enter(QStringLiteral("5"));
    type("TxBP1", QStringLiteral("1100"));
    click("CmNew");

    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
    // Units given no rate are stored with 0, and CCA, untouched in this edit, is stored as 0 for
    // every unit.
    EXPECT_EQ(pb::ratesOf(QStringLiteral("hr_hra"), QStringLiteral("SQMTVM0900")),
              QStringLiteral("CRP=5,KLM=0,TVM=7"));
    EXPECT_EQ(pb::ratesOf(QStringLiteral("hr_cca"), QStringLiteral("SQMTVM0900")),
              QStringLiteral("CRP=0,KLM=0,TVM=0"));
    // The edit updates the existing row in place, and the list text is rebuilt from the new first
    // figure.
    EXPECT_EQ(scales(QStringLiteral("scale_code='SQMTVM0900' and scale_bp1=1100")), 1);
    EXPECT_EQ(cell("GrScale", 1, 2),
              QStringLiteral("1100 - 50 - 1500 - 75 - 2250 - 100 - 3250 - 0 - 0"));
}

// Each case must end with one Information prompt, the window still in Save mode, the one seeded
// scale unchanged with first figure 1000, and the TVM counter unused.
TEST_F(SalaryScaleWindowTest, RefusedSavesKeepTheEntry)
{
    pb::addScale(QStringLiteral("TVM"), QStringLiteral("QM"), QStringLiteral("SQMTVM0900"),
                 QStringLiteral("1000 - 50 - 1500 - 75 - 2250 - 100 - 3250 -  -"));
    enum Entry { New, EditListed, EditAfterCancelledNew, EditOnOpening };
    struct Case
    {
        const char *name;
        const char *unit;
        Entry entry;
        QString message;
        const char *focus;
    };
    const Case cases[] = {
        {"the same scale text again", "TVM", New, frmSalaryScale::kScaleExists, "TxBP1"},
        {"a scale of another unit", "CRP", EditListed, masters::ui::kRowOfAnotherUnit, nullptr},
        {"an edit after a New was cancelled", "TVM", EditAfterCancelledNew,
         masters::ui::kNothingSaved, nullptr},
        {"an edit of the window as it opens, no scale shown", "TVM", EditOnOpening,
         masters::ui::kNothingSaved, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The unit is set and the window reopened per case so no state carries over from the case
        // before.
        mdlTarvelo::session().UnitCode = QString::fromLatin1(c.unit);
        openScales();
        // The listed scale belongs to TVM while this case runs as CRP, so the edit is refused as
        // another unit's row.
        if (c.entry == EditListed) {
            clickCell(grid("GrScale"), 1, 2);
            click("CmEdit");
            type("TxBP1", QStringLiteral("1200"));
        } else if (c.entry == EditAfterCancelledNew || c.entry == EditOnOpening) {
            // Cancelling a New leaves no scale selected, the same state as a freshly opened
            // window, so the later Edit has nothing to save to.
            if (c.entry == EditAfterCancelledNew) {
                clickCell(grid("GrScale"), 1, 2);
                click("CmNew");
                click("CmCancel");
            }
            click("CmEdit");
            setFigures({QStringLiteral("1200"), QStringLiteral("50"), QStringLiteral("1700"),
                        QStringLiteral("75"), QStringLiteral("2450"), QStringLiteral("100"),
                        QStringLiteral("3450")});
        } else {
            // These figures rebuild the seeded scale's text exactly, which the save refuses as
            // already existing.
            click("CmNew");
            setFigures({QStringLiteral("1000"), QStringLiteral("50"), QStringLiteral("1500"),
                        QStringLiteral("75"), QStringLiteral("2250"), QStringLiteral("100"),
                        QStringLiteral("3250")});
        }
        prompts.shown.clear();
        click("CmNew");
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.lastText(), c.message);
        EXPECT_EQ(prompts.shown.back().icon, Icon::Information);
        if (c.focus) {
            EXPECT_EQ(focusName(), QString::fromLatin1(c.focus));
        }
        EXPECT_EQ(button("CmNew")->text(), QStringLiteral("Save - F5"));
        // The same check as the focus: nothing was inserted or changed by any refused save.
        EXPECT_EQ(scales(), 1);
        EXPECT_EQ(scales(QStringLiteral("scale_bp1=1000")), 1);
    }
    EXPECT_EQ(mb::counter(QStringLiteral("SAL_QM_TVM")), QStringLiteral("SQMTVM0001"));
}

TEST_F(SalaryScaleWindowTest, FiguresTakeWholeNumbersTheListWaitsAndTheKeysPressTheButtons)
{
    pb::addScale(QStringLiteral("TVM"), QStringLiteral("QM"), QStringLiteral("SQMTVM0900"),
                 QStringLiteral("LISTED"));
    openScales();
    // Escape leaves the window open.
    press(Qt::Key_Escape);
    EXPECT_TRUE(loaded());
    press(Qt::Key_F2);
    EXPECT_EQ(button("CmNew")->text(), QStringLiteral("Save - F5"));
    struct Case
    {
        const char *box;
        const char *typed;
        const char *kept;
    };
    // Non-digit characters are dropped; TxBP2 keeps at most five digits and TxINC1 at most four.
    const Case cases[] = {
        {"TxBP1", "12ab-3.4", "1234"},
        {"TxBP2", "1234567", "12345"},
        {"TxINC1", "98765", "9876"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        box(c.box)->setFocus();
        typeText(QString::fromLatin1(c.typed));
        EXPECT_EQ(box(c.box)->text(), QString::fromLatin1(c.kept));
    }
    // TxScale follows each box as it is typed, in entry order: TxBP1, TxINC1, TxBP2.
    EXPECT_TRUE(box("TxScale")->text().startsWith(QStringLiteral("1234 - 9876 - 12345 - ")));

    const QString code = box("TxSlNo")->text();
    // While an entry is in progress, clicking the list does not load the listed scale over it.
    clickCell(grid("GrScale"), 1, 2);
    EXPECT_EQ(box("TxSlNo")->text(), code);
    EXPECT_EQ(box("TxBP1")->text(), QStringLiteral("1234"));

    // F8 cancels: the window returns to New mode with the boxes disabled but their text kept.
    press(Qt::Key_F8);
    EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
    EXPECT_FALSE(box("TxBP1")->isEnabled());
    EXPECT_EQ(box("TxBP1")->text(), QStringLiteral("1234"));
    // Once the entry is cancelled the same click loads the listed scale.
    clickCell(grid("GrScale"), 1, 2);
    EXPECT_EQ(box("TxSlNo")->text(), QStringLiteral("SQMTVM0900"));
    // F9 closes the window without storing the abandoned entry, so only the seeded scale remains.
    press(Qt::Key_F9);
    EXPECT_FALSE(loaded());
    EXPECT_EQ(scales(), 1);
}

} // namespace
