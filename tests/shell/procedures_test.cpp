/*
 * Exercises the code and text helpers on plain strings, then the database procedures against the
 * test schema. One group draws a code from a number-setup counter and advances it inside a
 * transaction, including a second session that blocks on that counter until the first commits. The
 * rest read counters and product names without side effects, run single-value queries and check
 * holidays. The fixture reads a counter's stored value directly, so each test can see what an
 * allocation left behind.
 */
#include "shell/procedures.h"
#include "shell/session.h"
#include "support/testdb.h"

#include <QThread>

#include <thread>

using namespace mdlTarvelo;

// Only the trailing run of digits is counted up, zero-padded to its old width, widening only on
// overflow: X99 gives X100. With no digits a 1 is appended and surrounding blanks are dropped. The
// twenty-digit case lies past the range of a 64-bit integer, so passing it needs the carry done on
// the digits themselves.
TEST(IncrementCode, KeepsThePrefixAndTheWidthOfTheNumber)
{
    struct Case { const char *code; const char *next; };
    const Case cases[] = {
        {"GRP_009", "GRP_010"},
        {"DPTQMTVM0006", "DPTQMTVM0007"},
        {"OTH0000000029", "OTH0000000030"},
        {"L0009", "L0010"},
        {"X99", "X100"}, // grows only when the number needs it
        {"0009", "0010"},
        {"999", "1000"},
        {"ABC", "ABC1"},
        {"", "1"},
        {" L0007 ", "L0008"},
        {"A1B09", "A1B10"},
        {"EQMTVM9999999", "EQMTVM10000000"},
        {"E99999999999999999999", "E100000000000000000000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(IncrementCode(QString::fromLatin1(c.code)), QString::fromLatin1(c.next));
    }
}

// Only the trailing digit run loses zeros, so A0B007 keeps its inner 0; a run of all zeros keeps
// one, and a code without digits gets a 0 appended.
TEST(StripCodeZeros, DropsTheLeadingZerosOfTheTrailingNumber)
{
    struct Case { const char *code; const char *stripped; };
    const Case cases[] = {
        {"E0009", "E9"}, {"E10", "E10"}, {"0000", "0"}, {"ABC", "ABC0"}, {"", "0"},
        {"EQMTVM0000120", "EQMTVM120"}, {"A0B007", "A0B7"}, {"0042", "42"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(StripCodeZeros(QString::fromLatin1(c.code)), QString::fromLatin1(c.stripped));
    }
}

// The result is exactly width characters: longer text is cut from the right whatever the
// alignment, L pads on the right and R pads on the left.
TEST(PadText, GivesExactlyTheWidth)
{
    struct Case { const char *text; int width; const char *alignment; const char *padded; };
    const Case cases[] = {
        {"ABCDEFG", 5, "L", "ABCDE"}, {"ABCDEFG", 5, "R", "ABCDE"}, {"AB", 5, "L", "AB   "},
        {"AB", 5, "R", "   AB"},     {"ABCDE", 5, "L", "ABCDE"},   {"ABCDE", 5, "R", "ABCDE"},
        {"", 3, "L", "   "},         {"AB", 0, "L", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + "/" + c.alignment);
        EXPECT_EQ(PadText(QString::fromLatin1(c.text), c.width, QString::fromLatin1(c.alignment)),
                  QString::fromLatin1(c.padded));
        // Appended to a line, the field is the same.
        QString line = QStringLiteral("|");
        // The overload that appends to a line must add the same field and leave the text already
        // there intact.
        PadText(line, QString::fromLatin1(c.text), c.width, QString::fromLatin1(c.alignment));
        EXPECT_EQ(line, QLatin1Char('|') + QString::fromLatin1(c.padded));
    }
}

// Doubling each quote is what lets a value sit inside a single-quoted SQL literal.
TEST(EscapeQuotes, DoublesEverySingleQuote)
{
    struct Case { const char *text; const char *escaped; };
    const Case cases[] = {
        {"BONUS", "BONUS"}, {"O'BRIEN", "O''BRIEN"}, {"''", "''''"}, {"'", "''"}, {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EscapeQuotes(QString::fromLatin1(c.text)), QString::fromLatin1(c.escaped));
    }
}

class ProceduresTest : public DbTest
{
protected:
    // The table name is concatenated into the query, so it may carry a schema; by default the
    // counter is read from hr0910.
    QString counter(const QString &id, const QString &table = QStringLiteral("hr0910.numbersetup"))
    {
        return db().singleValue(QStringLiteral("select no_value from ") + table
                                    + QStringLiteral(" where no_id=?"),
                                {id});
    }
};

TEST_F(ProceduresTest, AllocateCodeTakesTheCounterAndAdvancesIt)
{
    struct Case { const char *id; const char *table; const char *table2; const char *code;
                  const char *after; };
    // table is what allocateCode receives and table2 is where the test reads back; the bare
    // numbersetup is read back from hr0910, so it is expected to resolve to that schema.
    const Case cases[] = {
        {"EMPT_CODE", "numbersetup", "hr0910.numbersetup", "EMPT000000006", "EMPT000000007"},
        {"DPT_QM_TVM", "numbersetup", "hr0910.numbersetup", "DPTQMTVM0001", "DPTQMTVM0002"},
        {"GRP_TVM", "tarvelo.numbersetup", "tarvelo.numbersetup", "GRPTVM001", "GRPTVM002"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        const QString id = QString::fromLatin1(c.id);
        platform::Transaction save(db());
        EXPECT_EQ(allocateCode(db(), id, QString::fromLatin1(c.table)),
                  std::optional<QString>(QString::fromLatin1(c.code)));
        // Committing is what makes the advanced counter visible to the read that follows.
        save.commit();
        EXPECT_EQ(counter(id, QString::fromLatin1(c.table2)), QString::fromLatin1(c.after));
    }
    // An unknown counter gives no code rather than an empty one.
    EXPECT_EQ(allocateCode(db(), QStringLiteral("NO_SUCH_ID")), std::nullopt);
}

TEST_F(ProceduresTest, ARolledBackSaveLeavesTheCounter)
{
    const int departments = testdb::count(QStringLiteral("hr_department"));
    {
        platform::Transaction save(db());
        EXPECT_EQ(allocateCode(db(), QStringLiteral("OTH_CODE")),
                  std::optional<QString>(QStringLiteral("OTH0000000049")));
        db().exec(QStringLiteral("insert into hr_department (comp_code,dept_code,dept_name) "
                                 "values ('QM','DPTQMTVM0901','X')"));
        // no commit: the save failed
    }
    // Leaving the scope without commit is expected to roll back both the counter advance and the
    // department row.
    EXPECT_EQ(counter(QStringLiteral("OTH_CODE")), QStringLiteral("OTH0000000049"));
    EXPECT_EQ(testdb::count(QStringLiteral("hr_department")), departments);
}

TEST_F(ProceduresTest, TwoSavesDrawingOneCounterAtOnceGetDifferentCodes)
{
    const QString id = QStringLiteral("EMP_QM_TVM");
    platform::Transaction first(db());
    const std::optional<QString> mine = allocateCode(db(), id);
    ASSERT_EQ(mine, std::optional<QString>(QStringLiteral("EQMTVM0000001")));

    // The other workstation's save, on a connection of its own.
    std::optional<QString> theirs;
    QString error;
    // Its own connection makes it a separate database session; any DbError is caught into error
    // because an exception leaving a std::thread's function ends the process.
    std::thread other([&] {
        try {
            platform::Db second(QStringLiteral("second-workstation"));
            second.open(testdb::params());
            platform::Transaction save(second);
            theirs = allocateCode(second, id);
            save.commit();
        } catch (const platform::DbError &e) {
            error = e.text();
        }
    });
    // It has to wait in its locking read of the counter until this save ends.
    bool waited = false;
    // Polls up to 400 times at 25 ms, about ten seconds, for another connection running the
    // locking read of the counter, which shows the second save is blocked rather than already
    // done.
    for (int i = 0; i < 400 && !waited; ++i) {
        waited = db().singleValue(QStringLiteral("select count(*) from information_schema.processlist "
                                                 "where id<>connection_id() and "
                                                 "info like '%numbersetup%for update'"))
                     .toInt()
                 > 0;
        if (!waited)
            QThread::msleep(25);
    }
    // Committing releases the lock, so the waiting save reads the counter only after it reached
    // 0000002.
    first.commit();
    other.join();

    EXPECT_TRUE(waited);
    EXPECT_EQ(error, QString());
    EXPECT_EQ(theirs, std::optional<QString>(QStringLiteral("EQMTVM0000002")));
    // Two allocations from 0000001 leave 0000003 stored.
    EXPECT_EQ(counter(id), QStringLiteral("EQMTVM0000003"));
}

TEST_F(ProceduresTest, ReadNumberSetupGivesTheNextCodeOrNothing)
{
    // Reads the next code without advancing; GRP_TVM lives in tarvelo.numbersetup, so the default
    // lookup finds nothing.
    EXPECT_EQ(readNumberSetup(db(), QStringLiteral("LEAVE_CODE")),
              std::optional<QString>(QStringLiteral("L0009")));
    EXPECT_EQ(readNumberSetup(db(), QStringLiteral("GRP_TVM")), std::nullopt); // other schema
}

TEST_F(ProceduresTest, GetSingleValueIsEmptyForNoRowAndForNull)
{
    struct Case { const char *sql; const char *value; };
    // A missing row and a NULL both come back as an empty string; with two columns only the first
    // is returned.
    const Case cases[] = {
        {"select no_value from numbersetup where no_id='NONE'", ""},
        {"select null", ""},
        {"select no_value, no_id from numbersetup where no_id='LEAVE_CODE'", "L0009"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(GetSingleValue(QString::fromLatin1(c.sql)), QString::fromLatin1(c.value));
    }
}

TEST_F(ProceduresTest, IsHolidayCountsTheHolidaysOfEveryCompany)
{
    db().exec(QStringLiteral("insert into hr_holiday_master (comp_code,holiday_code,holiday_date,"
                             "holiday_desc) values ('QN','HOL00001','2024-01-26','REPUBLIC DAY')"));
    struct Case { QDate day; const char *unit; bool holiday; };
    // The holiday belongs to company QN, yet both units report it, so the check is expected to
    // ignore the company.
    const Case cases[] = {
        {QDate(2024, 1, 26), "TVM", true}, // a holiday of company QN, asked in company QM
        {QDate(2024, 1, 26), "CRP", true},
        {QDate(2024, 1, 27), "TVM", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString() + c.unit);
        EXPECT_EQ(IsHoliday(c.day, QString::fromLatin1(c.unit)), c.holiday);
    }
}

TEST_F(ProceduresTest, ReadProductNameFindsAnyPublicationByCode)
{
    db().exec(QStringLiteral("insert into tarvelo.productmaster (product_code,product_name,"
                             "product_app_hr) values ('P01','DAILY',1),('P02','WEEKLY',0)"));
    // P02 has product_app_hr 0 and is still found, so that flag does not filter the lookup.
    EXPECT_EQ(readProductName(db(), QStringLiteral("P02")),
              std::optional<QString>(QStringLiteral("WEEKLY")));
    EXPECT_EQ(readProductName(db(), QStringLiteral("P09")), std::nullopt);
}
