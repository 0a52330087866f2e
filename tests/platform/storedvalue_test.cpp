/*
 * Tests that the database layer refuses values no stored_values column can hold before any
 * statement is sent, and stores edge values unchanged. It also tests platform::requireFits, which
 * measures a text in characters against the width the server reports for its column, and refuses
 * lone halves of a character and any text whose column width is unknown. rowWith places a value in
 * the column that fits its type, and the fixture gives every test an empty temporary table.
 */
#include "platform/db.h"
#include "platform/format.h"
#include "platform/columnwidth.h"
#include "platform/storedvalue.h"
#include "support/testdb.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <limits>

namespace {

// The three placeholders follow rowWith's order: number, day, moment.
const QString kInsert =
    QStringLiteral("insert into stored_values (number, day, moment) values (?, ?, ?)");

// What a row of stored_values takes: a number, a date, a date and time.
QVariantList rowWith(const QVariant &value)
{
    // Typed null values bind the two unused columns as nulls of their own type; a QDate goes to
    // day, a QDateTime to moment, and anything else, float included, to number.
    QVariantList row{QVariant(QMetaType(QMetaType::Double)), QVariant(QMetaType(QMetaType::QDate)),
                     QVariant(QMetaType(QMetaType::QDateTime))};
    switch (value.typeId()) {
    case QMetaType::QDate:
        row[1] = value;
        break;
    case QMetaType::QDateTime:
        row[2] = value;
        break;
    default:
        row[0] = value;
    }
    return row;
}

class StoredValueTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The table is temporary and emptied here, so each test starts from zero rows whether or
        // not it already existed.
        db().exec(QStringLiteral("create temporary table if not exists stored_values "
                                 "(number double null, day date null, moment datetime null)"));
        db().exec(QStringLiteral("delete from stored_values"));
    }
    int stored()
    {
        return db().singleValue(QStringLiteral("select count(*) from stored_values")).toInt();
    }
};

// Each value is tried twice: as an insert, and in a query on a missing table. The second must fail
// with the same "cannot be stored" error and not with a server error, which shows the check runs
// before sending.
TEST_F(StoredValueTest, ANumberOrADateNoColumnHoldsIsRefusedBeforeTheStatementIsSent)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char *what;
        QVariant value;
    } cases[] = {
        {"NaN", std::numeric_limits<double>::quiet_NaN()},
        {"plus infinity", inf},
        {"minus infinity", -inf},
        {"a NaN of single precision", std::numeric_limits<float>::quiet_NaN()},
        {"year 10000", QDate(10000, 1, 1)},
        {"year -5", QDate(-5, 6, 1)},
        {"the day before 1000", QDate(999, 12, 31)},
        {"a time of year 10000", QDateTime(QDate(10000, 1, 1), QTime(9, 0))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            db().exec(kInsert, rowWith(c.value));
            ADD_FAILURE() << "stored";
        } catch (const platform::DbError &e) {
            EXPECT_TRUE(e.text().contains(QStringLiteral("cannot be stored"))) << e.what();
        }
        // Not even a statement the server would refuse on its own reaches it.
        try {
            db().query(QStringLiteral("select * from no_such_table where x=?"), {c.value});
            ADD_FAILURE() << "sent";
        } catch (const platform::DbError &e) {
            EXPECT_TRUE(e.text().contains(QStringLiteral("cannot be stored"))) << e.what();
        }
    }
    // No refused insert may have left a row.
    EXPECT_EQ(stored(), 0);
}

// The edges are the largest double, the first and last days a date column holds, the last second
// and an invalid date; each is read back as text and compared with what was bound.
TEST_F(StoredValueTest, TheEdgesOfWhatAColumnHoldsAreStoredAsGiven)
{
    const struct
    {
        const char *what;
        QVariant value;
    } cases[] = {
        {"the largest double", std::numeric_limits<double>::max()},
        {"the first day", QDate(1000, 1, 1)},
        {"the last day", QDate(9999, 12, 31)},
        {"the last second", QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59))},
        {"no date, stored as Null", QVariant(QDate())},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case replaces the single row, so the query sees only this case's value.
        db().exec(QStringLiteral("delete from stored_values"));
        db().exec(kInsert, rowWith(c.value));
        const platform::Reader r = db().query(QStringLiteral("select * from stored_values"));
        ASSERT_EQ(r.rowCount(), 1);
        const QVariantList expected = rowWith(c.value);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(r.value(i).toString(), expected[i].toString()) << i;
    }
    // The last case left an invalid date, which must read back as Null and not as some date.
    EXPECT_TRUE(db().query(QStringLiteral("select day from stored_values")).value(0).isNull());
}

TEST(StoredDates, SqlDateRefusesADateNoColumnHoldsAndGivesNoTextForNone)
{
    // Years 10000, -5 and 999 lie outside 1000 to 9999, so sqlDate throws for each.
    for (const QDate &day : {QDate(10000, 1, 1), QDate(-5, 6, 1), QDate(999, 12, 31)}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        EXPECT_THROW(platform::sqlDate(day), platform::DbError);
    }
    EXPECT_EQ(platform::sqlDate(QDate(1000, 1, 1)), QStringLiteral("1000-01-01"));
    EXPECT_EQ(platform::sqlDate(QDate(9999, 12, 31)), QStringLiteral("9999-12-31"));
    // An invalid date gives an empty text rather than throwing.
    EXPECT_EQ(platform::sqlDate(QDate()), QString());
}

TEST_F(StoredValueTest, ATextLongerThanItsColumnIsRefusedCountedByCharactersNotUtf16Units)
{
    const QString column = QStringLiteral("hr_leave.leave_remarks");
    // The width comes from the server; the cases assume 255.
    const int width = testdb::serverColumnWidth(column);
    ASSERT_EQ(width, 255);
    // This emoji lies outside the Basic Multilingual Plane, so it is one character but two UTF-16
    // units: 255 of them are 510 units and still fit.
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const struct
    {
        const char *what;
        QString column;
        QString text;
        bool fits;
    } cases[] = {
        {"as wide as the column", column, QString(width, QLatin1Char('a')), true},
        {"one character more", column, QString(width + 1, QLatin1Char('a')), false},
        {"200 emoji", column, emoji.repeated(200), true},
        {"as many emoji as the column is wide", column, emoji.repeated(width), true},
        {"one emoji more", column, emoji.repeated(width + 1), false},
        {"a column that holds no text", QStringLiteral("hr_leave.leave_from"),
         QString(1000, QLatin1Char('a')), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.fits) {
            EXPECT_NO_THROW(platform::requireFits(db(), c.column, c.text));
            continue;
        }
        try {
            platform::requireFits(db(), c.column, c.text);
            ADD_FAILURE() << "fits";
        } catch (const platform::DbError &e) {
            // Both refused cases count 256 characters against 255, emoji included, which shows
            // counting is by character.
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("A text of %1 characters is longer "
                                                           "than the %2 its place holds.")
                                                .arg(width + 1)
                                                .arg(width)))
                << e.what();
        }
    }
}

// The server would store the half as "?" and the save would be reported done.
TEST_F(StoredValueTest, ATextHoldingHalfOfACharacterIsRefusedBeforeItIsMeasuredOrSent)
{
    // left(1) is the first surrogate of the pair alone, and right(1) the second.
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const QString column = QStringLiteral("hr_leave.leave_remarks");
    const struct
    {
        const char *what;
        QString text;
    } cases[] = {
        {"an emoji cut after its first half", emoji.repeated(127) + emoji.left(1)},
        {"the second half alone", emoji.right(1) + QStringLiteral("abc")},
        {"a first half in the middle", QStringLiteral("ab") + emoji.left(1) + QStringLiteral("c")},
        // Too long as well: the half is what the clerk must mend first.
        {"a half in a text too long", QString(300, QLatin1Char('a')) + emoji.left(1)},
    };
    const QString refused = QStringLiteral(
        "A text holds half of a character, which cannot be stored. Type the text again and save.");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            platform::requireFits(db(), column, c.text);
            ADD_FAILURE() << "fits";
        } catch (const platform::DbError &e) {
            EXPECT_EQ(e.text(), refused);
        }
        // Nor does it reach the server in any statement.
        try {
            db().query(QStringLiteral("select * from no_such_table where x=?"), {c.text});
            ADD_FAILURE() << "sent";
        } catch (const platform::DbError &e) {
            EXPECT_EQ(e.text(), refused);
        }
    }
    // 255 whole emoji fit, so only a split pair is refused.
    EXPECT_NO_THROW(platform::requireFits(db(), column, emoji.repeated(255)));
}

// Measured against nothing, a text would be cut by the server and the save reported done.
TEST_F(StoredValueTest, ATextIsRefusedWhenTheServerDoesNotSayHowLongItsColumnIs)
{
    // A connection that was never opened cannot report a column width, so requireFits must refuse
    // even a single character.
    platform::Db closed(QStringLiteral("never opened"));
    try {
        platform::requireFits(closed, QStringLiteral("hr_leave.leave_remarks"),
                              QStringLiteral("a"));
        ADD_FAILURE() << "fits";
    } catch (const platform::DbError &e) {
        EXPECT_TRUE(e.text().startsWith(
            QStringLiteral("Nothing was saved: the database did not say how many characters "
                           "its texts hold. Save again.")))
            << e.what();
    }
}

} // namespace
