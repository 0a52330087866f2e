#include "platform/columnwidth.h"
#include "platform/ui/textlimit.h"
#include "support/testdb.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <stdexcept>

using platform::columnWidth;

class ColumnWidthTest : public DbTest
{
};

TEST_F(ColumnWidthTest, ATextColumnsWidthComesFromTheServer)
{
    struct Case
    {
        const char *column;
        int width;
    };
    const Case cases[] = {
        {"hr_employee.emp_name", 100},          // the connection's default schema
        {"hr0910.hr_employee.emp_address", 150}, // named with its schema
        {"HR_Employee.Emp_Name", 100},          // names as the server matches them
        {"tarvelo.userdetails.user_name", 50},
        {"hr_employee.emp_basic", 0},           // not a text column
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(columnWidth(QString::fromLatin1(c.column)), c.width);
    }
    // A name the program got wrong is a fault, never a column of no width.
    for (const char *column : {"hr_employee.no_such_column", "no_such_table.emp_name"}) {
        SCOPED_TRACE(column);
        EXPECT_THROW(columnWidth(QString::fromLatin1(column)), std::logic_error);
    }
}

TEST_F(ColumnWidthTest, ABoxTakesNoMoreThanItsColumnHolds)
{
    QLineEdit box;
    platform::limitToColumn(&box, QStringLiteral("hr_employee.emp_address"));
    EXPECT_EQ(box.maxLength(), 150);
    EXPECT_EQ(platform::storedIn(&box), QStringLiteral("hr_employee.emp_address"));
    box.setText(QString(280, QLatin1Char('A')));
    EXPECT_EQ(box.text().size(), 150);

    QLineEdit unknown;
    platform::limitToColumn(&unknown, QStringLiteral("hr_employee.emp_basic"));
    EXPECT_EQ(unknown.maxLength(), 32767); // no text column, no limit
}
