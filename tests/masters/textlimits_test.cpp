/*
 * Opens each masters window in kBoxes and checks that the text box's character limit equals the
 * width the server reports for the column it fills. For rows with a key column, it also starts a
 * new entry with F2 and fills the box to that limit. It then saves with F5, expects no prompt, and
 * reads the column back by the code shown in TxCode to see the whole text stored.
 */
#include "platform/ui/textlimit.h"
#include "support/masters_builders.h"
#include "windowfixture.h"

namespace mb = mastersbuilders;

namespace {

struct Bound
{
    const char *window;
    const char *box;
    const char *column;  // table.column in the personnel schema
    const char *keyColumn; // the row's code, shown in TxCode on New (empty: no save case)
};

// frmLeaveTypeMaster appears twice, one row per box, and rows with an empty keyColumn get only the
// limit check.
const Bound kBoxes[] = {
    {"frmDepartmentMaster", "TxName", "hr_department.dept_name", "dept_code"},
    {"frmEmployeeGroup", "TxName", "hr_emp_group.group_name", ""}, // user 1 may not add
    {"frmClass", "TxName", "hr_class.class_name", "class_code"},
    {"frmDesignation", "TxName", "hr_designation.desig_name", "desig_code"},
    {"frmBloodGroup", "TxName", "hr_bloodgroup.group_name", "group_code"},
    {"frmSalAdditionsMaster", "TxName", "hr_sal_add.add_name", "add_code"},
    {"frmSalDeductionsMaster", "TxName", "hr_sal_ded.ded_name", "ded_code"},
    {"frmEmployeeType", "TxName", "hr_emptype.emp_type_name", "emp_type_code"},
    {"frmHoliday", "TxRemarks", "hr_holiday_master.holiday_desc", "holiday_code"},
    {"frmLeaveTypeMaster", "TxName", "hr_leavemaster.leave_name", ""},
    {"frmLeaveTypeMaster", "TxShortCode", "hr_leavemaster.leave_short_code", ""},
    {"frmOtherAllowance", "TxName", "hr_otherallowance.allowance_name", ""},
    {"frmShiftSettings", "TxShiftName", "hr_shift.shift_name", ""},
    {"frmSalaryScale", "TxScale", "hr_sal_scale.scale_name", ""},
    {"frmMaster", "TxDeptCode", "hr_ot_settings.ot_dept_code", ""},
};

} // namespace

class TextLimitsTest : public MastersWindowTest
{
};

TEST_F(TextLimitsTest, EveryTextBoxTakesAsManyCharactersAsItsColumnHolds)
{
    for (const Bound &b : kBoxes) {
        SCOPED_TRACE(std::string(b.window) + "." + b.box);
        open(QString::fromLatin1(b.window));
        const int width = testdb::serverColumnWidth(QString::fromLatin1(b.column));
        // A width of 0 would mean the column was not found, making the comparison meaningless.
        ASSERT_GT(width, 0);
        EXPECT_EQ(platform::characterLimit(box(b.box)), width);
    }
}

TEST_F(TextLimitsTest, ANameFilledToItsLimitIsStoredWhole)
{
    for (const Bound &b : kBoxes) {
        // An empty keyColumn string skips the save case.
        if (!*b.keyColumn)
            continue;
        SCOPED_TRACE(b.window);
        open(QString::fromLatin1(b.window));
        // Prompts from opening the window are cleared, so any prompt left after F5 comes from the
        // save.
        prompts.shown.clear();
        key(Qt::Key_F2);
        const QString code = box("TxCode")->text();
        const int width = platform::characterLimit(box(b.box));
        QString text;
        for (int i = 0; i < width; ++i)
            text += QLatin1Char(char('A' + i % 26));
        box(b.box)->setText(text);
        key(Qt::Key_F5);
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        const QString column = QString::fromLatin1(b.column);
        // The column splits at its dot, so hr_department.dept_name gives table hr_department and
        // column dept_name, and the row is found by the code shown on New.
        EXPECT_EQ(mb::columnOf(column.section(QLatin1Char('.'), 0, 0),
                               QString::fromLatin1(b.keyColumn), code,
                               column.section(QLatin1Char('.'), 1)),
                  text);
    }
}
