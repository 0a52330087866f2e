/*
 * Tests the master settings window against the database. It covers fifteen numeric setting boxes,
 * the slab, leave-setting, overtime and standing-item grids, and department overtime hours.
 * CmAccept toggles between view mode (caption Edit - F5, boxes disabled) and edit mode (Save -
 * F5). The second click saves the boxes and the standing-item grid, then returns to view mode.
 * Standing items are edited in the GrBulk grid through a single in-cell editor box that Enter
 * moves from cell to cell. Overtime hours are saved on their own from the department and hours
 * boxes, after a Yes/No question. Helpers read back the TVM/QM settings row and count
 * hr_emp_bulk_update rows.
 */
#include "masters/ui/frmMaster.h"
#include "payrollwindow.h"
#include "platform/format.h"
#include "support/payroll_builders.h"
#include "support/testdb.h"

#include <QLabel>
#include <QTabWidget>

#include <functional>
#include <optional>

namespace pb = payrollbuilders;
using platform::Answer;
using platform::Icon;

namespace {

// One setting box: its name, the hr_master column it is saved in, the text typed into it and the
// number expected in the column.
struct BoxCase
{
    const char *box;
    const char *column;
    const char *typed;
    double stored;
};

// Top to bottom, as Enter moves.
const BoxCase kBoxCases[] = {
    {"TxEmployerContributionPF", "master_PF", "12", 12},
    {"TxEmployerContributionEsi", "master_ESI", "4.75", 4.75},
    {"TxEmployeeESI", "master_ESI_EMP", "1.75", 1.75},
    {"TxMedicalAllowance", "master_MA", "12abc", 12},
    {"TxPFLimit", "master_PF_LIMIT", "1,500", 1},
    {"TxNightAllowance", "master_NSA", "", 0},
    {"TxHRA", "master_HRA", "abc", 0},
    {"TxTransport", "master_TA", "7.5", 7.5},
    {"TxHardship", "master_HA", "250", 250},
    {"TxVariablePay", "master_VP", "3.25", 3.25},
    {"TXRON", "master_RON", "-2", -2},
    {"TxCPILast", "master_CPI_Last", "4512.33", 4512.33},
    {"TxCPICurrent", "master_CPI_Current", "4600", 4600},
    {"TXROI", "master_RAI", "3", 3},
    {"TxDAROI", "master_VDA_INC", "91", 91},
};

class MasterWindowTest : public PayrollWindowTest
{
protected:
    // The base teardown runs first, then the standing-item refusal installed by refuseStandingItem
    // is removed.
    void TearDown() override
    {
        PayrollWindowTest::TearDown();
        pb::dropRefusal();
    }

    void openSettings() { open(QStringLiteral("frmMaster")); }
    QString cell(const char *gridName, int row, int col) const
    {
        return grid(gridName)->textMatrix(row, col);
    }
    // The one editor box that the bulk grid moves over its cells.
    QLineEdit *editor() const { return box("TxMove"); }
    double stored(const char *column) const
    {
        // Reads one column of the settings row for unit TVM and company QM as a number.
        return pb::settingOf(QStringLiteral("TVM"), QStringLiteral("QM"),
                             QString::fromLatin1(column));
    }
    // Counts standing-item rows; with no argument, those of company QM.
    int items(const QString &where = QStringLiteral("comp_code='QM'")) const
    {
        return testdb::count(QStringLiteral("hr0910.hr_emp_bulk_update"), where);
    }
};

TEST_F(MasterWindowTest, EditThenSaveStoresEveryTypedSetting)
{
    pb::addSettingsRow(QStringLiteral("TVM"), QStringLiteral("QM"),
                       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15.5});
    openSettings();
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Master Settings"));
    EXPECT_EQ(button("CmAccept")->text(), QStringLiteral("Edit - F5"));
    EXPECT_EQ(button("CmClose")->text(), QStringLiteral("Close - F9"));
    int shown = 0;
    for (const BoxCase &c : kBoxCases) {
        SCOPED_TRACE(c.box);
        ++shown;
        const QString text = shown == 15 ? QStringLiteral("15.5") : QString::number(shown);
        EXPECT_EQ(box(c.box)->text(), text);
        EXPECT_FALSE(box(c.box)->isEnabled());
    }

    // The first click only enables the boxes; master_PF still holds 1 until the second click.
    click("CmAccept");
    EXPECT_EQ(button("CmAccept")->text(), QStringLiteral("Save - F5"));
    EXPECT_DOUBLE_EQ(stored("master_PF"), 1);
    for (const BoxCase &c : kBoxCases) {
        ASSERT_TRUE(box(c.box)->isEnabled()) << c.box;
        type(c.box, QString::fromLatin1(c.typed));
    }
    click("CmAccept");

    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(button("CmAccept")->text(), QStringLiteral("Edit - F5"));
    for (const BoxCase &c : kBoxCases) {
        SCOPED_TRACE(c.box);
        EXPECT_DOUBLE_EQ(stored(c.column), c.stored);
        EXPECT_FALSE(box(c.box)->isEnabled());
    }
}

TEST_F(MasterWindowTest, EnterMovesDownTheBoxesToTheButtonAndTheKeysFollowTheCaptions)
{
    pb::addSettingsRow(QStringLiteral("TVM"), QStringLiteral("QM"));
    openSettings();
    // Escape in view mode does not close the window.
    press(Qt::Key_Escape);
    EXPECT_TRUE(loaded());
    EXPECT_EQ(button("CmAccept")->text(), QStringLiteral("Edit - F5"));
    press(Qt::Key_F5);
    EXPECT_EQ(button("CmAccept")->text(), QStringLiteral("Save - F5"));
    box("TxEmployerContributionPF")->setFocus();
    // Starts at the first box; each Enter moves one box down the kBoxCases order.
    for (size_t i = 1; i < std::size(kBoxCases); ++i) {
        press(Qt::Key_Return);
        EXPECT_EQ(focusName(), QString::fromLatin1(kBoxCases[i].box));
    }
    press(Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("CmAccept"));
    // Close (F9) drops what was typed, without a question.
    type("TxHRA", QStringLiteral("99"));
    // F9 closes while the boxes hold typed text; nothing is asked, and master_HRA keeps the 0 of
    // the default row.
    press(Qt::Key_F9);
    EXPECT_FALSE(loaded());
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_DOUBLE_EQ(stored("master_HRA"), 0);
}

TEST_F(MasterWindowTest, ASecondEnterOnTheButtonAfterTheLastBoxSaves)
{
    pb::addSettingsRow(QStringLiteral("TVM"), QStringLiteral("QM"));
    openSettings();
    click("CmAccept");
    type("TxDAROI", QStringLiteral("91"));
    box("TxDAROI")->setFocus();
    press(Qt::Key_Return);
    ASSERT_EQ(focusName(), QStringLiteral("CmAccept"));
    // Enter on the button after the last box saves, just as a click on it does.
    press(Qt::Key_Return);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(button("CmAccept")->text(), QStringLiteral("Edit - F5"));
    EXPECT_DOUBLE_EQ(stored("master_VDA_INC"), 91);
}

TEST_F(MasterWindowTest, AfterASaveTheBoxesShowWhatWasStored)
{
    pb::addSettingsRow(QStringLiteral("TVM"), QStringLiteral("QM"));
    openSettings();
    click("CmAccept");
    for (const BoxCase &c : kBoxCases)
        type(c.box, QString::fromLatin1(c.typed));
    click("CmAccept");
    ASSERT_EQ(button("CmAccept")->text(), QStringLiteral("Edit - F5"));
    for (const BoxCase &c : kBoxCases) {
        SCOPED_TRACE(c.box);
        // The boxes show the stored number, not the typed text: "1,500" comes back as the text for
        // 1.
        EXPECT_EQ(box(c.box)->text(), platform::numberText(c.stored));
    }
}

TEST_F(MasterWindowTest, TheWindowSaysWhoseSettingsItShowsWhenTheUnitHasNone)
{
    pb::addUnit(QStringLiteral("TVM"), QStringLiteral("HEAD OFFICE"), 1);
    pb::addUnit(QStringLiteral("KLM"), QStringLiteral("KOLLAM"), 3);
    struct Case
    {
        const char *name;
        // The unit under which the company's single hr_master row is added; a TVM row counts as
        // the unit's own.
        const char *row; // the unit of the company's one settings row
        QString said;
    };
    const Case cases[] = {
        {"the unit's own row", "TVM", QString()},
        {"another unit's row", "KLM",
         frmMaster::kOtherUnitsSettings.arg(QStringLiteral("KOLLAM"), QStringLiteral("KLM"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the settings table so that each case has exactly one row.
        testdb::reset({QStringLiteral("hr0910.hr_master")});
        pb::addSettingsRow(QString::fromLatin1(c.row), QStringLiteral("QM"));
        openSettings();
        auto *said = control<QLabel>("LbSettingsUnit");
        ASSERT_NE(said, nullptr);
        // The label is shown only when it has text, which happens only when the row is another
        // unit's.
        EXPECT_EQ(!said->isHidden(), !c.said.isEmpty());
        EXPECT_EQ(said->text(), c.said);
        closeWindow();
    }
}

TEST_F(MasterWindowTest, TheGridsHoldAllTheirRowsAndTwentyStandingItemsAreSaved)
{
    pb::addSettingsRow(QStringLiteral("TVM"), QStringLiteral("QM"));
    // Slab i runs from i*1000 to i*1000+999, so row 25, column 1 reads 25000.
    for (int i = 1; i <= 25; ++i)
        pb::addSlab(QStringLiteral("QM"), i, i * 1000, i * 1000 + 999, i, 0, 0);
    const char *types[] = {"EMPT000000001", "EMPT000000002", "EMPT000000003", "EMPT000000004",
                           "EMPT000000005"};
    for (int d = 1; d <= 20; ++d) {
        const QString code = QStringLiteral("DQM%1").arg(d, 2, 10, QLatin1Char('0'));
        pb::addDepartment(QStringLiteral("QM"), code, QStringLiteral("DEPT %1").arg(d));
        pb::addOvertime(code, d);
        // The five type codes in turn, one leave setting per department.
        pb::addLeaveSetting(QString::fromLatin1(types[(d - 1) % 5]), code, d, 2 * d, 1);
        // Standing item d has amount d, so its row is d with the amount d in the addition column.
        pb::addStandingItem(QStringLiteral("TVM"), QStringLiteral("QM"),
                            QStringLiteral("OTH0000000039"), d, 0);
    }
    openSettings();

    struct Case
    {
        const char *grid;
        int lastRow;
        int col;
        QString text;
    };
    const Case cases[] = {
        {"GrSlab", 25, 1, QStringLiteral("25000")},
        {"GrLeaveSettings", 20, 2, QString()},
        {"GrOvertime", 20, 2, QStringLiteral("20 Hours")},
        {"GrBulk", 20, 2, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.grid);
        // Each grid has room past its last filled row, and the row after it is empty, so no grid
        // stops short of its data.
        EXPECT_GT(grid(c.grid)->rows(), c.lastRow);
        EXPECT_FALSE(cell(c.grid, c.lastRow, c.col).isEmpty());
        if (!c.text.isNull()) {
            EXPECT_EQ(cell(c.grid, c.lastRow, c.col), c.text);
        }
        EXPECT_TRUE(cell(c.grid, c.lastRow + 1, c.col).isEmpty());
    }
    EXPECT_EQ(cell("GrSlab", 25, 0), QStringLiteral("25"));
    EXPECT_EQ(cell("GrOvertime", 1, 1), QStringLiteral("DEPT 1"));
    EXPECT_EQ(cell("GrLeaveSettings", 1, 0), QStringLiteral("PERMANENT"));
    // Row 20 of the bulk grid names the head of OTH0000000039, the one head used in the loop
    // above.
    EXPECT_EQ(cell("GrBulk", 20, frmMaster::kBulkName), QStringLiteral("REIMBURSEMENT"));
    EXPECT_EQ(cell("GrBulk", 7, frmMaster::kBulkAddition), QStringLiteral("7.00"));
    EXPECT_EQ(cell("GrBulk", 7, frmMaster::kBulkDeduction), QStringLiteral("0.00"));
    EXPECT_EQ(cell("GrBulk", 7, frmMaster::kBulkFlag), QStringLiteral("0"));

    // Emptied before the save, so the 20 rows counted afterwards come from the grid alone.
    testdb::reset({QStringLiteral("hr0910.hr_emp_bulk_update")});
    click("CmAccept");
    click("CmAccept");
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(items(), 20);
    // The addition amount of 20 is saved in emp_dr, with emp_cr at 0.
    EXPECT_EQ(items(QStringLiteral("comp_code='QM' and emp_dr=20 and emp_cr=0")), 1);
}

TEST_F(MasterWindowTest, AFailedSaveKeepsEditModeAndWritesNothing)
{
    pb::addSettingsRow(QStringLiteral("TVM"), QStringLiteral("QM"), {10});
    pb::addStandingItem(QStringLiteral("TVM"), QStringLiteral("QM"),
                        QStringLiteral("OTH0000000039"), 50, 0);
    pb::addStandingItem(QStringLiteral("TVM"), QStringLiteral("QM"),
                        QStringLiteral("OTH0000000044"), 666, 0);
    openSettings();
    // Only the item with amount 666 is refused, after the window has loaded both items.
    pb::refuseStandingItem(666);
    click("CmAccept");
    type("TxEmployerContributionPF", QStringLiteral("12"));
    click("CmAccept");

    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("item refused by the test")));
    EXPECT_EQ(prompts.shown.back().icon, Icon::None);
    EXPECT_EQ(prompts.shown.back().buttons, platform::Buttons::Ok);
    EXPECT_EQ(button("CmAccept")->text(), QStringLiteral("Save - F5"));
    EXPECT_EQ(box("TxEmployerContributionPF")->text(), QStringLiteral("12"));
    // Neither the settings row nor the standing items changed: master_PF is still 10 and both
    // items remain.
    EXPECT_DOUBLE_EQ(stored("master_PF"), 10);
    EXPECT_EQ(items(), 2);
}

TEST_F(MasterWindowTest, AMissingSettingsRowIsReportedNotSaved)
{
    pb::addStandingItem(QStringLiteral("TVM"), QStringLiteral("QM"),
                        QStringLiteral("OTH0000000039"), 50, 0);
    openSettings();
    // With no hr_master row, the boxes open empty.
    EXPECT_TRUE(box("TxEmployerContributionPF")->text().isEmpty());
    click("CmAccept");
    type("TxEmployerContributionPF", QStringLiteral("12"));
    click("CmAccept");

    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.lastText(), frmMaster::kSettingsMissing);
    EXPECT_EQ(button("CmAccept")->text(), QStringLiteral("Save - F5"));
    // The save adds no settings row, and the standing item already stored is left as it was.
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_master")), 0);
    EXPECT_EQ(items(QStringLiteral("emp_allowance_code='OTH0000000039' and emp_dr=50")), 1);
}

TEST_F(MasterWindowTest, AParticularsCellTakesOnlyAHeadChosenFromTheList)
{
    pb::addSettingsRow(QStringLiteral("TVM"), QStringLiteral("QM"));
    openSettings();
    platform::FlexGrid *bulk = grid("GrBulk");
    clickCell(bulk, 3, frmMaster::kBulkAddition);
    EXPECT_FALSE(editor()->isVisible()) << "view mode opens no editor";

    click("CmAccept");
    clickCell(bulk, 3, frmMaster::kBulkAddition);
    // With no standing items, the click at row 3 puts the editor on the Particulars cell of row 1
    // instead.
    ASSERT_TRUE(editor()->isVisible());
    EXPECT_EQ(bulk->row(), 1);
    EXPECT_EQ(bulk->col(), int(frmMaster::kBulkName));

    struct Step
    {
        const char *name;
        std::function<void()> act;
        QString message;
        int row;
        int col;
    };
    // Each step acts on the editor and expects a prompt text (empty for none) and the cell the
    // editor stands on afterwards. A deduction of 0 is taken, but an addition of 0 is refused.
    const Step steps[] = {
        {"an empty Particulars", [this] { enter(); }, frmMaster::kDetailsMissing, 1,
         frmMaster::kBulkName},
        {"a name typed by hand", [this] { enter(QStringLiteral("arrears")); },
         frmMaster::kChooseHead, 1, frmMaster::kBulkName},
        {"a deduction head from the list", [this] { ASSERT_TRUE(lookUp(QStringLiteral("WELF"))); },
         QString(), 1, frmMaster::kBulkDeduction},
        {"a deduction of 0", [this] { editor()->selectAll(); enter(QStringLiteral("0")); },
         QString(), 2, frmMaster::kBulkName},
        {"an addition head from the list", [this] { ASSERT_TRUE(lookUp(QStringLiteral("ARR"))); },
         QString(), 2, frmMaster::kBulkAddition},
        {"an addition of 0", [this] { enter(QStringLiteral("0")); }, frmMaster::kDetailsMissing,
         2, frmMaster::kBulkAddition},
        {"an addition", [this] { editor()->selectAll(); enter(QStringLiteral("250")); },
         QString(), 3, frmMaster::kBulkName},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        prompts.shown.clear();
        s.act();
        EXPECT_EQ(prompts.lastText(), s.message);
        if (!s.message.isEmpty()) {
            EXPECT_EQ(prompts.shown.back().icon, Icon::Information);
        }
        EXPECT_TRUE(editor()->isVisible());
        EXPECT_EQ(bulk->row(), s.row);
        EXPECT_EQ(bulk->col(), s.col);
    }
    EXPECT_EQ(cell("GrBulk", 1, frmMaster::kBulkName), QStringLiteral("WELFARE FUND"));
    EXPECT_EQ(cell("GrBulk", 1, frmMaster::kBulkDeduction), QStringLiteral("0.00"));
    // Flag 1 marks the deduction head of row 1.
    EXPECT_EQ(cell("GrBulk", 1, frmMaster::kBulkFlag), QStringLiteral("1"));
    EXPECT_EQ(cell("GrBulk", 2, frmMaster::kBulkAddition), QStringLiteral("250.00"));
    EXPECT_EQ(cell("GrBulk", 2, frmMaster::kBulkNo), QStringLiteral("2"));

    // Typing over a chosen head does not rename it.
    clickCell(bulk, 1, frmMaster::kBulkName);
    prompts.shown.clear();
    // Text typed over a chosen head is refused, and the cell keeps the chosen name.
    enter(QStringLiteral("SOMETHING ELSE"));
    EXPECT_EQ(prompts.lastText(), frmMaster::kChooseHead);
    EXPECT_EQ(cell("GrBulk", 1, frmMaster::kBulkName), QStringLiteral("WELFARE FUND"));
    // Save reads the open editor as Enter does: the name typed is refused again and nothing
    // is saved until the editor leaves the cell.
    prompts.shown.clear();
    // The save raises only the Particulars refusal and writes no item while the editor holds the
    // typed name.
    click("CmAccept");
    EXPECT_EQ(prompts.texts(), QStringList{frmMaster::kChooseHead});
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(items(), 0);
    // Moving the editor to another cell drops the typed name, so the next save can go through.
    clickCell(bulk, 2, frmMaster::kBulkAddition);

    click("CmAccept");
    EXPECT_EQ(button("CmAccept")->text(), QStringLiteral("Edit - F5"));
    EXPECT_EQ(items(), 2);
    // The deduction row of 0 is saved with 0 on both sides, under unit TVM.
    EXPECT_EQ(items(QStringLiteral("unit_code='TVM' and emp_allowance_code='OTH0000000011' and "
                                   "emp_dr=0 and emp_cr=0")),
              1);
    EXPECT_EQ(items(QStringLiteral("emp_allowance_code='OTH0000000026' and emp_dr=250 and "
                                   "emp_cr=0")),
              1);
}

TEST_F(MasterWindowTest, ShiftDeleteRemovesOnlyItsRow)
{
    pb::addSettingsRow(QStringLiteral("TVM"), QStringLiteral("QM"));
    for (int i = 1; i <= 18; ++i)
        pb::addStandingItem(QStringLiteral("TVM"), QStringLiteral("QM"),
                            QStringLiteral("OTH0000000039"), i, 0);
    openSettings();
    platform::FlexGrid *bulk = grid("GrBulk");
    click("CmAccept");
    clickCell(bulk, 3, frmMaster::kBulkAddition);
    ASSERT_TRUE(editor()->isVisible());
    ASSERT_EQ(cell("GrBulk", 3, frmMaster::kBulkAddition), QStringLiteral("3.00"));

    press(Qt::Key_Delete, Qt::ShiftModifier);

    EXPECT_TRUE(editor()->isVisible());
    // The editor stays at row 3, now on its Particulars cell.
    EXPECT_EQ(bulk->row(), 3);
    EXPECT_EQ(bulk->col(), int(frmMaster::kBulkName));
    for (int row = 1; row <= 17; ++row) {
        SCOPED_TRACE(row);
        // Rows below the deleted one move up: for example row 3 now shows amount 4 and row 17
        // shows 18.
        const int amount = row < 3 ? row : row + 1;
        EXPECT_EQ(cell("GrBulk", row, frmMaster::kBulkNo), QString::number(row));
        EXPECT_EQ(cell("GrBulk", row, frmMaster::kBulkAddition),
                  platform::formatAmount(amount));
    }
    EXPECT_TRUE(cell("GrBulk", 18, frmMaster::kBulkName).isEmpty());

    click("CmAccept");
    EXPECT_EQ(items(), 17);
    EXPECT_EQ(items(QStringLiteral("emp_dr=3")), 0);
    EXPECT_EQ(items(QStringLiteral("emp_dr=18")), 1);
}

TEST_F(MasterWindowTest, OvertimeHoursAreSavedOnlyForADepartmentChosenFromTheList)
{
    pb::addSettingsRow(QStringLiteral("TVM"), QStringLiteral("QM"));
    pb::addDepartment(QStringLiteral("QM"), QStringLiteral("DQM1"), QStringLiteral("ACCOUNTS"));
    pb::addDepartment(QStringLiteral("QM"), QStringLiteral("DQM2"), QStringLiteral("PRESS"));
    pb::addOvertime(QStringLiteral("DQM2"), 40);
    openSettings();
    // Tab index 2 holds the overtime grid and boxes.
    control<QTabWidget>("SSTab1")->setCurrentIndex(2);
    EXPECT_EQ(cell("GrOvertime", 1, 1), QStringLiteral("PRESS"));
    EXPECT_EQ(cell("GrOvertime", 1, 2), QStringLiteral("40 Hours"));

    struct Case
    {
        const char *name;
        bool chosen;    // the department comes from the list
        const char *hours;
        std::optional<Answer> answer;
        QString message;
        Icon icon;
        const char *acc; // the grid's line of ACCOUNTS afterwards
    };
    // A department typed by hand is refused at once. A chosen one is followed by a Yes/No question
    // on Enter in the hours box. Only Yes saves, and text that is not a number asks nothing and
    // saves nothing.
    const Case cases[] = {
        {"a typed department", false, "12", {}, frmMaster::kSelectDepartment, Icon::Critical,
         ""},
        {"answered No", true, "12", Answer::No, frmMaster::kSaveHours, Icon::Information, ""},
        {"no hours", true, "abc", {}, QString(), Icon::None, ""},
        {"answered Yes", true, "12.5", Answer::Yes, frmMaster::kSaveHours, Icon::Information,
         "12.5 Hours"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompts.shown.clear();
        box("TxDeptCode")->setFocus();
        if (c.chosen) {
            ASSERT_TRUE(lookUp(QStringLiteral("ACC")));
            EXPECT_EQ(box("TxDeptCode")->text(), QStringLiteral("ACCOUNTS"));
            enter();
            EXPECT_EQ(focusName(), QStringLiteral("TxHours"));
        } else {
            // Typed without the list: the refusal keeps focus on the department box, so focus is
            // moved to hours by hand.
            enter(QStringLiteral("ACCOUNTS"));
            EXPECT_EQ(prompts.lastText(), frmMaster::kSelectDepartment);
            EXPECT_EQ(focusName(), QStringLiteral("TxDeptCode"));
            box("TxHours")->setFocus();
            prompts.shown.clear();
        }
        // Queues the answer that the fixture gives to the next question.
        if (c.answer)
            answer(*c.answer);
        type("TxHours", QString::fromLatin1(c.hours));
        box("TxHours")->setFocus();
        // Enter in the hours box with no chosen department repeats the refusal, so the first case
        // expects it again.
        enter();
        EXPECT_EQ(prompts.lastText(), c.message);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(prompts.shown.back().icon, c.icon);
        }
        // Every case ends back on the department box. A chosen department is then cleared and the
        // hours reset to 0.
        EXPECT_EQ(focusName(), QStringLiteral("TxDeptCode"));
        if (c.chosen) {
            EXPECT_TRUE(box("TxDeptCode")->text().isEmpty());
            EXPECT_EQ(box("TxHours")->text(), QStringLiteral("0"));
        }
        EXPECT_EQ(cell("GrOvertime", 1, 1), QString::fromLatin1(*c.acc ? "ACCOUNTS" : "PRESS"));
        if (*c.acc) {
            EXPECT_EQ(cell("GrOvertime", 1, 2), QString::fromLatin1(c.acc));
        }
        box("TxDeptCode")->clear();
    }
    // The seeded PRESS row and the one Yes answer, with 12.5 hours kept as typed.
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_ot_settings")), 2);
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_ot_settings"),
                            QStringLiteral("ot_dept_code='DQM1' and ot_hours=12.5")),
              1);
    // The hours were saved without CmAccept leaving view mode.
    EXPECT_EQ(button("CmAccept")->text(), QStringLiteral("Edit - F5"));
}

} // namespace
