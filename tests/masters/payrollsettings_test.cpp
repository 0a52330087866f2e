/*
 * Exercises the payroll settings store, the standing-item store and the overtime store against the
 * hr0910 tables. Settings are typed as text, parsed to numbers and saved to one company row chosen
 * by the session's unit. The company's whole standing-item list is saved with them, and a refusal
 * leaves both untouched. Slabs, leave entitlements and overtime ceilings are read back per
 * company. Each store is built afresh from the session, so a case sets the unit or user before
 * calling it.
 */
#include "masters/bulkitems.h"
#include "masters/overtimesettings.h"
#include "masters/payrollsettings.h"
#include "masterstest.h"
#include "shell/session.h"
#include "support/payroll_builders.h"
#include "support/testdb.h"

namespace pb = payrollbuilders;
using masters::PayrollSettingsStore;
using masters::SettingsOutcome;
using masters::StandingItem;

namespace {

class PayrollSettingsTest : public MastersTest
{
protected:
    void TearDown() override
    {
        // Removes the refusal that refuseStandingItem installs, so that a later test's item writes
        // are not turned down.
        pb::dropRefusal();
        MastersTest::TearDown();
    }

    PayrollSettingsStore store() { return PayrollSettingsStore(db(), mdlTarvelo::session()); }
    masters::StandingItemStore items() { return {db(), mdlTarvelo::session()}; }
    void useUnit(const char *unit) { mdlTarvelo::session().UnitCode = QString::fromLatin1(unit); }
    // Counts one company's standing-item rows across all its units.
    int itemCount(const char *comp)
    {
        return testdb::count(QStringLiteral("hr0910.hr_emp_bulk_update"),
                             QStringLiteral("comp_code=?"), {QString::fromLatin1(comp)});
    }
};

TEST_F(PayrollSettingsTest, EverySettingIsStoredAsTheNumberItsTextStartsWith)
{
    struct Case
    {
        masters::Setting setting;
        const char *column;
        const char *typed;
        double stored;
    };
    // The stored number is the number the text starts with. 12abc gives 12, and 1,500 stops at the
    // comma to give 1. An empty or non-numeric text gives 0, leading blanks are skipped, and 2 50
    // is read as 250.
    const Case cases[] = {
        {masters::EmployerPf, "master_PF", "12", 12},
        {masters::EmployerEsi, "master_ESI", "4.75", 4.75},
        {masters::EmployeeEsi, "master_ESI_EMP", "1.75", 1.75},
        {masters::MedicalAllowance, "master_MA", "12abc", 12},
        {masters::PfLimit, "master_PF_LIMIT", "1,500", 1},
        {masters::NightShiftAllowance, "master_NSA", "", 0},
        {masters::HouseRent, "master_HRA", "abc", 0},
        {masters::Transport, "master_TA", "  7.5", 7.5},
        {masters::Hardship, "master_HA", "2 50", 250},
        {masters::VariablePay, "master_VP", "3.25", 3.25},
        {masters::Neutralisation, "master_RON", "-2", -2},
        {masters::CpiLast, "master_CPI_Last", "4512.33", 4512.33},
        {masters::CpiCurrent, "master_CPI_Current", "4600", 4600},
        {masters::AnnualIncrements, "master_RAI", "3%", 3},
        {masters::DaIncrement, "master_VDA_INC", "91", 91},
    };
    // Every column starts at 9, so a case that expects 0 shows the save overwrote the column
    // rather than leaving it.
    std::array<double, 15> before;
    before.fill(9);
    pb::addSettingsRow(QStringLiteral("TVM"), QStringLiteral("QM"), before);
    masters::SettingTexts typed;
    for (const Case &c : cases)
        typed[size_t(c.setting)] = QString::fromLatin1(c.typed);

    // parse turns the texts into numbers; the empty list passed alongside is the standing items.
    ASSERT_TRUE(store().save(PayrollSettingsStore::parse(typed), {}).saved());

    const std::optional<masters::PayrollSettings> loaded = store().load();
    ASSERT_TRUE(loaded.has_value());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        // Each case checks the column mapping, the raw table value and the loaded value, so a
        // wrong column and a wrong parse fail differently.
        EXPECT_EQ(masters::settingColumn(c.setting), QString::fromLatin1(c.column));
        EXPECT_DOUBLE_EQ(pb::settingOf(QStringLiteral("TVM"), QStringLiteral("QM"),
                                       QString::fromLatin1(c.column)),
                         c.stored);
        EXPECT_DOUBLE_EQ(loaded->values[size_t(c.setting)], c.stored);
    }
}

TEST_F(PayrollSettingsTest, TheRowEditedIsTheOneTheSalaryRunReads)
{
    struct Case
    {
        const char *name;
        std::vector<const char *> units; // the company's rows
        const char *current;
        const char *edited;
    };
    // When the current unit has no row of its own in the company, the company's row with the
    // lowest unit code is edited. With TVM and KLM and current unit CRP, KLM is chosen.
    const Case cases[] = {
        {"the unit's own row", {"TVM", "CRP"}, "CRP", "CRP"},
        {"the lowest unit when the unit has none", {"TVM", "KLM"}, "CRP", "KLM"},
        {"the head office's own row", {"TVM", "CRP"}, "TVM", "TVM"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the table, so it is emptied before each one builds its own rows.
        testdb::reset({QStringLiteral("hr0910.hr_master")});
        for (const char *unit : c.units)
            pb::addSettingsRow(QString::fromLatin1(unit), QStringLiteral("QM"));
        // The other company's CRP row stays in every case, so a choice made by unit alone would
        // wrongly find it in the second case.
        pb::addSettingsRow(QStringLiteral("CRP"), QStringLiteral("QN"));
        useUnit(c.current);

        masters::SettingValues values{};
        values[masters::EmployerPf] = 12;
        ASSERT_TRUE(store().save(values, {}).saved());

        EXPECT_EQ(store().load()->unitCode, QString::fromLatin1(c.edited));
        // Exactly one row holds 12, so the save touched a single row.
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_master"), QStringLiteral("master_PF=12")),
                  1);
        EXPECT_DOUBLE_EQ(pb::settingOf(QString::fromLatin1(c.edited), QStringLiteral("QM"),
                                       QStringLiteral("master_PF")),
                         12);
    }
}

TEST_F(PayrollSettingsTest, AMissingSettingsRowIsReportedAndNothingIsWritten)
{
    // The only settings row belongs to QN, so company QM has no row to edit.
    pb::addSettingsRow(QStringLiteral("TVM"), QStringLiteral("QN"));
    pb::addStandingItem(QStringLiteral("TVM"), QStringLiteral("QM"),
                        QStringLiteral("OTH0000000026"), 100, 0);

    // The save carries a new item list, yet the checks show the existing OTH0000000026 item
    // survives and the new one is not written.
    const masters::SettingsSaveResult r =
        store().save({}, {{QStringLiteral("OTH0000000011"), QStringLiteral("WELFARE FUND"), 0, 5}});

    EXPECT_EQ(r.outcome, SettingsOutcome::RowMissing);
    EXPECT_FALSE(store().load().has_value());
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_emp_bulk_update"),
                            QStringLiteral("comp_code='QM' and "
                                           "emp_allowance_code='OTH0000000026'")),
              1);
    EXPECT_EQ(itemCount("QM"), 1);
}

TEST_F(PayrollSettingsTest, AFailedSaveRollsBackTheSettingsAndTheStandingItemsTogether)
{
    // Settings start with master_PF at 10, alongside one existing standing item.
    pb::addSettingsRow(QStringLiteral("TVM"), QStringLiteral("QM"), {10});
    pb::addStandingItem(QStringLiteral("TVM"), QStringLiteral("QM"),
                        QStringLiteral("OTH0000000026"), 100, 0);
    // The item whose addition is 666, second in the list, is refused, so the save fails part way.
    pb::refuseStandingItem(666);
    masters::SettingValues values{};
    values[masters::EmployerPf] = 12;

    const masters::SettingsSaveResult r = store().save(
        values, {{QStringLiteral("OTH0000000039"), QStringLiteral("REIMBURSEMENT"), 50, 0},
                 {QStringLiteral("OTH0000000044"), QStringLiteral("INCENTIVE"), 666, 0}});

    EXPECT_EQ(r.outcome, SettingsOutcome::Failed);
    EXPECT_TRUE(r.error.contains(QStringLiteral("item refused by the test")))
        << r.error.toStdString();
    // After the failure master_PF is still 10 and only the original item remains. Both the
    // settings change and the REIMBURSEMENT item listed ahead of the refused one were rolled back.
    EXPECT_DOUBLE_EQ(pb::settingOf(QStringLiteral("TVM"), QStringLiteral("QM"),
                                   QStringLiteral("master_PF")),
                     10);
    ASSERT_EQ(itemCount("QM"), 1);
    EXPECT_EQ(items().list().front().code, QStringLiteral("OTH0000000026"));
}

TEST_F(PayrollSettingsTest, TheStandingItemsAreTheCompanysWholeListInEveryUnit)
{
    pb::addSettingsRow(QStringLiteral("TVM"), QStringLiteral("QM"));
    pb::addStandingItem(QStringLiteral("TVM"), QStringLiteral("QM"),
                        QStringLiteral("OTH0000000026"), 100, 0);
    pb::addStandingItem(QStringLiteral("CRP"), QStringLiteral("QM"),
                        QStringLiteral("OTH0000000011"), 0, 5);
    // OTH9 names no pay head and the QN item belongs to another company, so neither is listed.
    pb::addStandingItem(QStringLiteral("TVM"), QStringLiteral("QM"), QStringLiteral("OTH9"), 7, 0);
    pb::addStandingItem(QStringLiteral("TVM"), QStringLiteral("QN"),
                        QStringLiteral("OTH0000000039"), 20, 0);

    // The item whose pay head is gone is not listed.
    const std::vector<StandingItem> listed = items().list();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].name, QStringLiteral("ARREARS"));
    EXPECT_DOUBLE_EQ(listed[0].addition, 100);
    EXPECT_EQ(listed[1].name, QStringLiteral("WELFARE FUND"));
    EXPECT_DOUBLE_EQ(listed[1].deduction, 5);

    // Twenty items with additions 1 to 20, and a deduction of 1.5 on every odd index.
    std::vector<StandingItem> saved;
    for (int i = 0; i < 20; ++i)
        saved.push_back({QStringLiteral("OTH0000000039"), QStringLiteral("REIMBURSEMENT"),
                         double(i + 1), i % 2 ? 1.5 : 0});
    useUnit("CRP");
    // Saving from CRP replaces every QM item in every unit, the TVM ones included, and writes the
    // new items under CRP.
    ASSERT_TRUE(store().save({}, saved).saved());

    EXPECT_EQ(itemCount("QM"), 20);
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_emp_bulk_update"),
                            QStringLiteral("comp_code='QM' and unit_code='CRP' and "
                                           "emp_allowance_code='OTH0000000039'")),
              20);
    // Only index 19 has addition 20 with deduction 1.5, which shows that emp_dr holds the addition
    // and emp_cr the deduction.
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_emp_bulk_update"),
                            QStringLiteral("comp_code='QM' and emp_dr=20 and emp_cr=1.5")),
              1);
    // QN's item is untouched by QM's save.
    EXPECT_EQ(itemCount("QN"), 1);
}

TEST_F(PayrollSettingsTest, AnItemWithoutAPayHeadIsRefusedBeforeAnythingIsWritten)
{
    pb::addSettingsRow(QStringLiteral("TVM"), QStringLiteral("QM"), {10});
    masters::SettingValues values{};
    values[masters::EmployerPf] = 12;

    const masters::SettingsSaveResult r =
        store().save(values, {{QString(), QStringLiteral("TYPED BY HAND"), 100, 0}});

    // The empty code is caught before any write, so master_PF stays 10 and no item is stored.
    EXPECT_EQ(r.outcome, SettingsOutcome::ItemWithoutHead);
    EXPECT_DOUBLE_EQ(pb::settingOf(QStringLiteral("TVM"), QStringLiteral("QM"),
                                   QStringLiteral("master_PF")),
                     10);
    EXPECT_EQ(itemCount("QM"), 0);
}

TEST_F(PayrollSettingsTest, SlabsAndLeaveEntitlementsAreTheCompanysOwn)
{
    // Slabs are added out of order; daSlabs returns only QM's, with slab 1 before slab 2.
    pb::addSlab(QStringLiteral("QM"), 2, 5001, 10000, 40, 30, 5000);
    pb::addSlab(QStringLiteral("QM"), 1, 0, 5000, 50, 0, 0);
    pb::addSlab(QStringLiteral("QN"), 1, 0, 99999, 10, 0, 0);
    pb::addDepartment(QStringLiteral("QM"), QStringLiteral("DQM1"), QStringLiteral("ACCOUNTS"));
    pb::addDepartment(QStringLiteral("QN"), QStringLiteral("DQN1"), QStringLiteral("PRESS"));
    pb::addLeaveSetting(QStringLiteral("EMPT000000003"), QStringLiteral("DQM1"), 12, 30, 2);
    pb::addLeaveSetting(QStringLiteral("EMPT000000001"), QStringLiteral("DQM1"), 15, 33, 3);
    pb::addLeaveSetting(QStringLiteral("EMPT000000001"), QStringLiteral("DQN1"), 1, 1, 1);
    // A leave row of a QN department and one of a department that was never added are both left
    // out of the list.
    pb::addLeaveSetting(QStringLiteral("EMPT000000001"), QStringLiteral("GONE"), 2, 2, 2);

    const std::vector<masters::DaSlab> slabs = store().daSlabs();
    ASSERT_EQ(slabs.size(), 2u);
    EXPECT_DOUBLE_EQ(slabs[0].percent, 50);
    EXPECT_DOUBLE_EQ(slabs[1].from, 5001);
    EXPECT_DOUBLE_EQ(slabs[1].amount, 5000);

    const std::vector<masters::LeaveSetting> leave = store().leaveSettings();
    ASSERT_EQ(leave.size(), 2u);
    // The EMPT000000001 row comes first with its earned figure of 33, and each row carries its
    // employee type and department by name.
    EXPECT_EQ(leave[0].employeeType, QStringLiteral("PERMANENT"));
    EXPECT_DOUBLE_EQ(leave[0].earned, 33);
    EXPECT_EQ(leave[1].employeeType, QStringLiteral("CONTRACT"));
    EXPECT_EQ(leave[1].department, QStringLiteral("ACCOUNTS"));
}

TEST_F(PayrollSettingsTest, OvertimeCeilingsOneRowPerDepartment)
{
    pb::addDepartment(QStringLiteral("QM"), QStringLiteral("DQM2"), QStringLiteral("PRESS"));
    pb::addDepartment(QStringLiteral("QM"), QStringLiteral("DQM1"), QStringLiteral("ACCOUNTS"));
    pb::addDepartment(QStringLiteral("QN"), QStringLiteral("DQN1"), QStringLiteral("DESK"));
    pb::addOvertime(QStringLiteral("DQM2"), 40);
    // User 16, refused when adding pay heads, may still save overtime ceilings.
    mdlTarvelo::session().UserId = QStringLiteral("16");
    masters::OvertimeStore overtime(db(), mdlTarvelo::session());

    struct Case
    {
        const char *dept;
        double hours;
        masters::OvertimeOutcome outcome;
    };
    // The department code is trimmed, a negative ceiling is accepted and a blank code is refused.
    // The QN department is saved even though its company differs from the session's.
    const Case cases[] = {
        {" DQM2 ", 12.5, masters::OvertimeOutcome::Saved},
        {"DQM1", -3, masters::OvertimeOutcome::Saved},
        {"DQN1", 8, masters::OvertimeOutcome::Saved},
        {"  ", 8, masters::OvertimeOutcome::NoDepartment},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dept);
        EXPECT_EQ(overtime.save(QString::fromLatin1(c.dept), c.hours).outcome, c.outcome);
    }

    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_ot_settings")), 3);
    // The update keeps the row's creation and records the change.
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_ot_settings"),
                            QStringLiteral("ot_dept_code='DQM2' and ot_hours=12.5 and "
                                           "created_by=7 and created_time='10:11:12' and "
                                           "modified_by=16 and modified_date is not null")),
              1);
    // A new department's row is created by the current user and has no modifier.
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_ot_settings"),
                            QStringLiteral("ot_dept_code='DQM1' and created_by=16 and "
                                           "modified_by is null")),
              1);
    // The list holds only QM's two departments, ordered by name, so ACCOUNTS comes before PRESS
    // even though DQM2 was added first.
    const std::vector<masters::OvertimeCeiling> listed = overtime.list();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].departmentName, QStringLiteral("ACCOUNTS"));
    EXPECT_DOUBLE_EQ(listed[0].hours, -3);
    EXPECT_EQ(listed[1].departmentName, QStringLiteral("PRESS"));
}

} // namespace
