/*
 * Checks that every text box of the employee form, and the editor of each column of the
 * qualification grid, takes no more characters than the server gives its bound column, and that
 * text filled to that limit comes back whole after a save. Both tables pair a control with a
 * table.column name. The first test compares platform::characterLimit with
 * testdb::serverColumnWidth and then overfills each box. The second enters editing with F3, fills
 * every box with fullText, saves with F5 and reads the stored row back through employeeRow.
 */
#include "employeewindow.h"

#include "platform/ui/celleditor.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/textlimit.h"

using namespace employeebuilders;

namespace {

// Pairs a control with the column whose width should bound it; for a grid column, box holds the
// column number as text, read back with toInt.
struct Bound
{
    const char *box;
    const char *column;
};

// The employee form's boxes whose text is stored as typed, and their columns.
const Bound kEmployeeBoxes[] = {
    {"TxEmpCodeChar", "hr_employee.emp_code_char"},
    {"TxEmpCode", "hr_employee.emp_code"},
    {"TxName", "hr_employee.emp_name"},
    {"Txemail", "hr_employee.emp_mail"},
    {"TxAlternateEMail", "hr_employee.emp_alt_mail"},
    {"TxAddress1", "hr_employee.emp_address"},
    {"TxAddress2", "hr_employee.emp_address2"},
    {"TxAddress3", "hr_employee.emp_address3"},
    {"TxPinCode", "hr_employee.emp_pin"},
    {"TxPhone", "hr_employee.emp_phone"},
    {"TxMobile", "hr_employee.emp_mobile"},
    {"TxPAddress1", "hr_employee.emp_p_address"},
    {"TxPAddress2", "hr_employee.emp_p_address2"},
    {"TxPAddress3", "hr_employee.emp_p_address3"},
    {"TxPPinCode", "hr_employee.emp_p_pin"},
    {"TxPPhone", "hr_employee.emp_p_phone"},
    {"TxPMobile", "hr_employee.emp_p_mobile"},
    {"TxFatherName", "hr_employee.emp_father_name"},
    {"TxMotherName", "hr_employee.emp_mother_name"},
    {"TxSpouse", "hr_employee.emp_spouse_name"},
    {"TxChild1", "hr_employee.emp_child1"},
    {"TxChild2", "hr_employee.emp_child2"},
    {"TxChild3", "hr_employee.emp_child3"},
    {"TxEContactname", "hr_employee.emp_e_name"},
    {"TxERelationship", "hr_employee.emp_e_relation"},
    {"TxEAddress", "hr_employee.emp_e_address"},
    {"TxEPhone", "hr_employee.emp_e_phone"},
    {"TxEMobile", "hr_employee.emp_e_mobile"},
    {"TxPanNo", "hr_employee.emp_pan"},
    {"TxPFAcNo", "hr_employee.emp_pf"},
    {"TxBankAcNo", "hr_employee.emp_bank"},
    {"TXESINo", "hr_employee.emp_esi"},
    {"TxMembershipNo", "hr_employee.emp_member_no"},
};

// The qualification grid's columns and theirs.
const Bound kQualificationColumns[] = {
    {"1", "hr_emp_qual.emp_qual"},
    {"2", "hr_emp_qual.emp_year"},
    {"3", "hr_emp_qual.emp_uty"},
};

// A text that fills a box to its limit and that the save stores unchanged (in capitals,
// with no blank at either end).
QString fullText(int width, int seed)
{
    QString text;
    // Letters run A to Z and wrap, starting at the seed: width 3 and seed 25 give (25+0)%26 = 'Z',
    // then 'A', 'B', so "ZAB".
    for (int i = 0; i < width; ++i)
        text += QLatin1Char(char('A' + (seed + i) % 26));
    return text;
}

} // namespace

TEST_F(EmployeeWindowTest, EveryTextBoxTakesAsManyCharactersAsItsColumnHolds)
{
    open(storeEmployee(sampleEmployee()));
    for (const Bound &b : kEmployeeBoxes) {
        SCOPED_TRACE(b.box);
        // A width of 0 or less means the column was not found, and the limit check after it would
        // prove nothing.
        const int width = testdb::serverColumnWidth(QString::fromLatin1(b.column));
        ASSERT_GT(width, 0);
        EXPECT_EQ(platform::characterLimit(box(b.box)), width);
        // Setting 20 characters more than the column holds checks the text actually kept, not only
        // the limit reported.
        box(b.box)->setText(QString(width + 20, QLatin1Char('X')));
        EXPECT_EQ(box(b.box)->text().size(), width);
    }
    auto *grid = control<platform::FlexGrid>("GrQual");
    // The grid's cells share one CellEditor, so it is found once and placed on row 1 of each
    // column in turn to read the limit that column gives it.
    platform::CellEditor *editor = grid->findChild<platform::CellEditor *>();
    ASSERT_NE(editor, nullptr);
    for (const Bound &b : kQualificationColumns) {
        SCOPED_TRACE(b.column);
        const int col = QString::fromLatin1(b.box).toInt();
        const int width = testdb::serverColumnWidth(QString::fromLatin1(b.column));
        ASSERT_GT(width, 0);
        editor->place(1, col);
        EXPECT_EQ(platform::characterLimit(editor->textBox()), width);
    }
}

TEST_F(EmployeeWindowTest, BoxesFilledToTheirLimitAreStoredWhole)
{
    const QString serial = storeEmployee(sampleEmployee());
    open(serial);
    press(Qt::Key_F3);
    std::vector<std::pair<std::string, QString>> typed;
    int seed = 0;
    for (const Bound &b : kEmployeeBoxes) {
        // Drops the table name, so "hr_employee.emp_pin" becomes "emp_pin", the key looked up in
        // the row employeeRow returns.
        const QString column = QString::fromLatin1(b.column).section(QLatin1Char('.'), 1);
        // The code stays the sample's, so the save finds no other employee under it.
        if (column == QStringLiteral("emp_code_char") || column == QStringLiteral("emp_code"))
            continue;
        // Each box gets the next seed, so text written to the wrong column would not match what
        // was typed.
        const QString text = fullText(platform::characterLimit(box(b.box)), seed++);
        box(b.box)->setText(text);
        typed.emplace_back(column.toStdString(), text);
    }
    press(Qt::Key_F5);
    // Any prompt means the save raised a question or refused; its last text is printed with the
    // failure.
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    const auto stored = employeeRow(serial);
    for (const auto &[column, text] : typed) {
        SCOPED_TRACE(column);
        // at throws if the stored row has no such column, which fails the test instead of
        // comparing against an empty value.
        EXPECT_EQ(stored.at(column), text.toStdString());
    }
}
