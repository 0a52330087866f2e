/*
 * Checks the column-width helpers against a test database. columnWidth reads a text column's width
 * from the server, limitToColumn caps a QLineEdit to that width and records the column, and
 * requireFits checks a text against a column on a given connection. boundTexts builds an SQL
 * column list, its placeholders and its values in one order. The last test shows that a column the
 * account cannot see throws an error naming it with its schema, while a box limited to such a
 * column takes any length.
 */
#include "platform/columnwidth.h"
#include "platform/db.h"
#include "platform/ui/textlimit.h"
#include "support/testdb.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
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
    // A table named without a schema is read in the connection's default schema, names match
    // whatever their case, and a non-text column has width 0.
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
    EXPECT_EQ(platform::characterLimit(&box), 150);
    EXPECT_EQ(platform::storedIn(&box), QStringLiteral("hr_employee.emp_address"));
    // Set to 280 characters and cut to 150.
    box.setText(QString(280, QLatin1Char('A')));
    EXPECT_EQ(box.text().size(), 150);

    QLineEdit unknown;
    platform::limitToColumn(&unknown, QStringLiteral("hr_employee.emp_basic"));
    // 32767 is QLineEdit's default maxLength, so the box is left unlimited.
    EXPECT_EQ(unknown.maxLength(), 32767); // no text column, no limit
    EXPECT_EQ(platform::characterLimit(&unknown), 0);
    unknown.setText(QString(280, QLatin1Char('A')));
    EXPECT_EQ(unknown.text().size(), 280);

    // A box given another column, or none, takes that column's limit, or any length.
    platform::limitToColumn(&box, QStringLiteral("hr_employee.emp_name"));
    EXPECT_EQ(platform::characterLimit(&box), 100);
    // An empty column clears both the limit and the recorded column.
    platform::limitToColumn(&box, QString());
    EXPECT_EQ(platform::characterLimit(&box), 0);
    EXPECT_TRUE(platform::storedIn(&box).isEmpty());
}

TEST_F(ColumnWidthTest, ABoxCountsCharactersAsItsColumnDoesAndNeverKeepsHalfOfOne)
{
    const QString column = QStringLiteral("hr_leave.leave_remarks");
    const int width = testdb::serverColumnWidth(column);
    // Asserted so the cases below, built on width, match the server.
    ASSERT_EQ(width, 255);
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const QString flag = QString::fromUcs4(U"\U0001F1EE\U0001F1F3"); // one character of two
    const QString a(1, QLatin1Char('a'));
    const struct
    {
        const char *what;
        QString before;
        int caret;
        QString pasted; // or typed, one key
        bool typed;
        QString after;
    } cases[] = {
        {"128 emoji pasted into an empty box", {}, 0, emoji.repeated(128), false,
         emoji.repeated(128)},
        {"a paste of one emoji more than the column holds", {}, 0, emoji.repeated(width + 1),
         false, emoji.repeated(width)},
        {"a paste stops at the last whole emoji", a.repeated(width - 2), width - 2,
         emoji.repeated(3), false, a.repeated(width - 2) + emoji.repeated(2)},
        {"a character of two code points that does not fit goes whole", a.repeated(width - 1),
         width - 1, flag, false, a.repeated(width - 1)},
        {"a flag after an emoji that does not fit goes whole", a.repeated(width - 2) + emoji,
         width, flag, false, a.repeated(width - 2) + emoji},
        {"flags after an emoji stop at the last whole flag", a.repeated(width - 4), width - 4,
         emoji + flag + flag, false, a.repeated(width - 4) + emoji + flag},
        {"a paste in the middle keeps what follows the caret",
         a.repeated(width - 5) + QStringLiteral("END"), width - 5, emoji.repeated(5), false,
         a.repeated(width - 5) + emoji.repeated(2) + QStringLiteral("END")},
        {"an emoji typed into a box with room for one", a.repeated(width - 1), width - 1, emoji,
         true, a.repeated(width - 1) + emoji},
        {"an emoji typed into a full box", a.repeated(width), width, emoji, true,
         a.repeated(width)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit box;
        platform::limitToColumn(&box, column);
        box.setText(c.before);
        box.setCursorPosition(c.caret);
        if (c.typed) {
            // A key event carrying the emoji as its text, with no key code, so it inserts as one
            // typed key.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c.pasted);
            QApplication::sendEvent(&box, &press);
        } else {
            QApplication::clipboard()->setText(c.pasted);
            box.paste();
        }
        EXPECT_EQ(box.text(), c.after);
        // The result never ends on half a surrogate pair, and the server check accepts it.
        EXPECT_TRUE(box.text().isValidUtf16());
        EXPECT_NO_THROW(platform::requireFits(db(), column, box.text()));
    }
}

TEST(BoundTexts, NameTheColumnsOfARowTheirPlaceholdersAndItsValuesInTheOneOrder)
{
    const std::vector<platform::ColumnText> row = {{"user_name", QStringLiteral("ANIL")},
                                                   {"user_group_code", QStringLiteral("")},
                                                   {"user_emp_slno", QStringLiteral("E1")}};
    const struct
    {
        const char *name;
        std::vector<platform::ColumnText> texts;
        QString each;
        QString columns;
        QString placeholders;
        QVariantList values;
    } cases[] = {
        {"an insert's column list", row, {},
         QStringLiteral("user_name,user_group_code,user_emp_slno"), QStringLiteral("?,?,?"),
         {QStringLiteral("ANIL"), QStringLiteral(""), QStringLiteral("E1")}},
        {"an update's set list", row, QStringLiteral("=?"),
         QStringLiteral("user_name=?,user_group_code=?,user_emp_slno=?"), QStringLiteral("?,?,?"),
         {QStringLiteral("ANIL"), QStringLiteral(""), QStringLiteral("E1")}},
        {"one text", {{"comp_code", QStringLiteral("QM")}}, {}, QStringLiteral("comp_code"),
         QStringLiteral("?"), {QStringLiteral("QM")}},
        {"no text", {}, QStringLiteral("=?"), QString(), QString(), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const platform::BoundTexts bound = platform::boundTexts(c.texts, c.each);
        EXPECT_EQ(bound.columns, c.columns);
        EXPECT_EQ(bound.placeholders, c.placeholders);
        EXPECT_EQ(bound.values, c.values);
    }
}

// A server lists a column only to an account with rights on it.
TEST_F(ColumnWidthTest, AColumnTheServerDoesNotListToTheAccountFailsTheSaveNamingIt)
{
    // The account has rights on one table only. Its connection still reads that table's width of
    // 255 and accepts a full-length text.
    testdb::OneTableAccount clerk(QStringLiteral("hr0910.hr_sal_deductions"));
    platform::Db db(QStringLiteral("clerk"));
    db.open(clerk.params());
    const QString remarks(255, QLatin1Char('r'));
    EXPECT_EQ(columnWidth(db, QStringLiteral("hr_sal_deductions.sal_ded_remarks")), 255);
    EXPECT_NO_THROW(
        platform::requireFits(db, QStringLiteral("hr_sal_deductions.sal_ded_remarks"), remarks));
    const struct
    {
        const char *column;
        // The error names the column with the default schema added when none was given. A column
        // of a table without rights and one that does not exist give the same error.
        const char *named;
    } cases[] = {
        {"hr_leave.leave_remarks", "hr0910.hr_leave.leave_remarks"},
        {"tarvelo.userdetails.user_name", "tarvelo.userdetails.user_name"},
        {"hr_employee.no_such_column", "hr0910.hr_employee.no_such_column"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.column);
        try {
            platform::requireFits(db, QString::fromLatin1(c.column), QStringLiteral("a"));
            ADD_FAILURE() << "fits";
        } catch (const platform::DbError &e) {
            EXPECT_EQ(e.text(), testdb::unlistedColumn(QString::fromLatin1(c.named)));
        }
    }

    // A box of such a column opens all the same, and takes any length.
    const testdb::SharedConnectionAs shared(clerk.params());
    QLineEdit box;
    platform::limitToColumn(&box, QStringLiteral("hr_leave.leave_remarks"));
    // The limit is 0, that is none, but the column is still recorded, so 300 characters are kept.
    EXPECT_EQ(platform::characterLimit(&box), 0);
    EXPECT_EQ(platform::storedIn(&box), QStringLiteral("hr_leave.leave_remarks"));
    box.setText(QString(300, QLatin1Char('A')));
    EXPECT_EQ(box.text().size(), 300);
}
