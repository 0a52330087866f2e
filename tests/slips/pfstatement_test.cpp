/*
 * Tests the PF rules, the loading of a PF statement and the sheet it is written to. The two rule
 * tests call pfWages and pensionShare directly on tabled cases. PfStatementTest seeds members and
 * salary lines through the pftest builders, loads a statement with loadPfStatement, and lays it
 * out with layOutPfSheet and writePfStatement. The written sheet is read back with sheetRows and
 * compared row by row, against inline rows or a golden text file. Each case depends on the date
 * the period starts, the company code and the heads flagged in hr0910.hr_otherallowance.
 */
#include "slips/pfsheet.h"
#include "slips/pfstatement.h"

#include "pfbuilders.h"
#include "support/testdb.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace slips;
using pftest::insertLine;
using pftest::insertMember;
using pftest::Member;

namespace {

// Head codes as the tests insert them; kEmployeePf and kAdditionalPf come from the included
// headers.
const QString kBasic = QStringLiteral("OTH0000000001");
const QString kDa = QStringLiteral("OTH0000000017");
const QString kHra = QStringLiteral("OTH0000000019");
// April 2014 lies before the change-over that the QN cases below place between 20 and 21 August
// 2014.
const QDate kApril1(2014, 4, 1);
const QDate kApril30(2014, 4, 30);

} // namespace

// The ceiling of 15000 applies to QN from 21 August 2014 and to QVR in 2026, never to QM. Rounding
// is half to even: 12345.50 becomes 12346 and 12344.50 stays 12344.
TEST(PfRulesTest, WagesStopAtTheCeilingFromTheChangeOverAndRoundHalfToEven)
{
    struct Case
    {
        double wages;
        const char *comp;
        QDate first;
        double expected;
    };
    // Each case is wages, company, first day of the period and the expected PF wages. 20000 for QN
    // on 2014-08-20 stays 20000 because that day is before the change-over.
    const Case cases[] = {
        {20000, "QN", QDate(2014, 8, 21), 15000},  {20000, "QM", QDate(2014, 8, 21), 20000},
        {20000, "QN", QDate(2014, 8, 20), 20000},  {12345.50, "QN", kApril1, 12346},
        {12344.50, "QN", kApril1, 12344},          {15000.40, "QVR", QDate(2026, 4, 1), 15000},
        {14999.50, "QVR", QDate(2026, 4, 1), 15000}, {0, "QN", kApril1, 0},
    };
    for (const Case &c : cases) {
        // The trace names the failing case by wages, company and date, because the loop runs all
        // cases in one test.
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.wages).arg(QLatin1String(c.comp),
                                                                  c.first.toString(Qt::ISODate))
                         .toStdString());
        EXPECT_DOUBLE_EQ(pfWages(c.wages, QString::fromLatin1(c.comp), c.first), c.expected);
    }
}

// The commented amounts are 8.33 per cent of the wages (20000 gives 1666.00). The share is capped
// at 1249.50 from the change-over and at 541.45 before it, then rounded half up, so 416.50 becomes
// 417.
TEST(PfRulesTest, PensionIsCappedByPeriodAndRoundedHalfUp)
{
    struct Case
    {
        double wages;
        QDate first;
        double expected;
    };
    const Case cases[] = {
        {20000, QDate(2014, 8, 21), 1250}, // 1666.00 above 1249.50
        {20000, QDate(2014, 8, 20), 541},  // above 541.45
        {7000, kApril1, 541},              // 583.10 above 541.45
        {6000, kApril1, 500},              // 499.80
        {6002.40, QDate(2026, 4, 1), 500}, // 499.999...
        {12000, QDate(2026, 4, 1), 1000},  // 999.60
        {5000, QDate(2014, 9, 1), 417},    // 416.50, an exact half
        {0, kApril1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.wages);
        EXPECT_DOUBLE_EQ(pensionShare(c.wages, c.first), c.expected);
    }
}

// A fixture over the test database that loads statements and renders them onto a fresh workbook.
class PfStatementTest : public DbTest
{
protected:
    // An empty serial or unit leaves that filter off, as the "every member" case below shows.
    PfStatement load(const QString &comp, const QDate &from, const QDate &to,
                     const QString &serial = QString(), const QString &unit = QString())
    {
        return loadPfStatement(db(), {comp, from, to, serial, unit});
    }

    // The statement as the sheet shows it, from row 5 on.
    QStringList build(const QString &comp, const QDate &from, const QDate &to)
    {
        // Each build uses a new workbook, so no rows from an earlier build can show up in the
        // result.
        platform::Workbook book;
        layOutPfSheet(book.active(), QStringLiteral("QN PUBLICATIONS"), QStringLiteral("HEAD"));
        // writePfStatement returns the row it put the totals in. The title is read from row 3 and
        // kept for the tests to check.
        totalsRow = writePfStatement(book.active(), load(comp, from, to), to);
        title = book.active().text(3, 1);
        // sheetRows starts at row 1, so index kPfFirstMemberRow - 1 is the first member row.
        return pftest::sheetRows(book.active()).mid(kPfFirstMemberRow - 1);
    }

    int totalsRow = 0;
    QString title;
};

// With only H.R.A flagged, a period starting on 2014-08-20 still counts BASIC (20000) and caps
// pension at 541. From 2014-08-21 only H.R.A counts: 16000 is capped to 15000 wages, and the
// pension of 1249.50 rounds to 1250.
TEST_F(PfStatementTest, ChangeOverSwitchesHeadsCeilingAndPensionCap)
{
    // From the change-over only the flagged heads count: here H.R.A alone.
    db().exec(QStringLiteral("update hr0910.hr_otherallowance set allowance_pf_flag="
                             "if(allowance_code=?,1,0)"),
              {kHra});
    const Member m{QStringLiteral("S1"), QStringLiteral("0001"), QStringLiteral("ANIL")};
    insertMember(m);
    const QDate from(2014, 8, 21);
    const QDate to(2014, 9, 20);
    insertLine(m, from, to, kBasic, 20000);
    insertLine(m, from, to, kHra, 16000);

    // Both loads read the same lines. Only the start date moves across the change-over.
    const PfStatement before = load(QStringLiteral("QN"), QDate(2014, 8, 20), to);
    ASSERT_EQ(before.members.size(), 1u);
    EXPECT_DOUBLE_EQ(before.members[0].wages, 20000); // fixed heads, no ceiling
    EXPECT_EQ(before.members[0].pension, 541.0);

    const PfStatement after = load(QStringLiteral("QN"), from, to);
    ASSERT_EQ(after.members.size(), 1u);
    EXPECT_DOUBLE_EQ(after.members[0].wagesBeforeCeiling, 16000);
    EXPECT_DOUBLE_EQ(after.members[0].wages, 15000);
    EXPECT_EQ(after.members[0].pension, 1250.0);

    // QM keeps the fixed heads and has no ceiling.
    const Member q{QStringLiteral("S2"), QStringLiteral("0002"), QStringLiteral("BEENA"),
                   QStringLiteral("QM")};
    insertMember(q);
    insertLine(q, from, to, kBasic, 20000);
    // For QM, BASIC still counts after the change-over without a flag and without the ceiling,
    // while the pension cap of 1249.50 applies.
    const PfStatement qm = load(QStringLiteral("QM"), from, to);
    ASSERT_EQ(qm.members.size(), 1u);
    EXPECT_DOUBLE_EQ(qm.members[0].wages, 20000);
    EXPECT_EQ(qm.members[0].pension, 1250.0);
}

// After the change-over, a QN statement with no flagged head sets noWageHeads and lists no member,
// even though a BASIC line exists.
TEST_F(PfStatementTest, NoFlaggedWageHeadAfterTheChangeOverBuildsNothing)
{
    db().exec(QStringLiteral("update hr0910.hr_otherallowance set allowance_pf_flag=0"));
    const Member m{QStringLiteral("S1"), QStringLiteral("0001"), QStringLiteral("ANIL")};
    insertMember(m);
    insertLine(m, QDate(2026, 4, 1), QDate(2026, 4, 30), kBasic, 10000);
    const PfStatement none = load(QStringLiteral("QN"), QDate(2026, 4, 1), QDate(2026, 4, 30));
    EXPECT_TRUE(none.noWageHeads);
    EXPECT_TRUE(none.members.empty());
    // Before the change-over the fixed heads need no flag; QM never does.
    EXPECT_FALSE(load(QStringLiteral("QN"), kApril1, kApril30).noWageHeads);
    EXPECT_FALSE(load(QStringLiteral("QM"), QDate(2026, 4, 1), QDate(2026, 4, 30)).noWageHeads);
}

// Worked totals: ANIL has wages 6000+1000=7000 and employee PF 1800+1200=3000. His pension is 541
// (583.10 capped), leaving 3000-541=2459, and his total is 3000+100.50=3100.50.
TEST_F(PfStatementTest, SeveralLinesOfAHeadAreSummedAndEveryColumnAddsUp)
{
    const Member a{QStringLiteral("S1"), QStringLiteral("0001"), QStringLiteral("ANIL"),
                   QStringLiteral("QN"), QStringLiteral("TVM"), QStringLiteral("KR/123")};
    Member b{QStringLiteral("S2"), QStringLiteral("0002"), QStringLiteral("BEENA")};
    // A member with pension 0 gets an empty pension cell, and the whole employee PF goes to the
    // column before it.
    b.pension = 0;
    Member c{QStringLiteral("S3"), QStringLiteral("0003"), QStringLiteral("CHANDRAN")};
    for (const Member &m : {a, b, c})
        insertMember(m);
    insertLine(a, kApril1, kApril30, kBasic, 6000);
    insertLine(a, kApril1, kApril30, kDa, 1000);
    insertLine(a, kApril1, kApril30, kEmployeePf, 0, 1800);
    insertLine(a, kApril1, kApril30, kEmployeePf, 0, 1200);
    insertLine(a, kApril1, kApril30, kAdditionalPf, 0, 100.5);
    insertLine(b, kApril1, kApril30, kBasic, 12345.50);
    insertLine(b, kApril1, kApril30, kEmployeePf, 0, 1481.46);
    // CHANDRAN has no employee PF line, so the column after the pension shows 0 - 500 = -500.00
    // and his total is 0.00.
    insertLine(c, kApril1, kApril30, kBasic, 6000); // no E.C line

    const QStringList rows = build(QStringLiteral("QN"), kApril1, kApril30);
    EXPECT_EQ(title, QStringLiteral("Statement of P.F Contribution For the Month Of April 2014"));
    // There are three member rows, a blank row and the totals row. The wages total is 7000 + 12346
    // + 6000 = 25346, and BEENA's 12345.50 appears as 12346 by half-to-even rounding.
    const QStringList expected{
        QStringLiteral("1\tKR/123\tE0001\tANIL\t7000\t3000.00\t2459.00\t541.00\t100.50\t3100.50"),
        QStringLiteral("2\t\tE0002\tBEENA\t12346\t1481.46\t1481.46\t\t\t1481.46"),
        QStringLiteral("3\t\tE0003\tCHANDRAN\t6000\t\t-500.00\t500.00\t\t0.00"),
        QString(),
        QStringLiteral("\tTotal\t\t\t25346.00\t4481.46\t3440.46\t1041.00\t100.50\t4581.96"),
    };
    EXPECT_EQ(rows, expected) << rows.join(QLatin1Char('\n')).toStdString();
    // Members fill rows 5 to 7, row 8 is blank, and the totals stand in row 9.
    EXPECT_EQ(totalsRow, 9);
}

// 5000 gives a pension share of exactly 416.50, which is shown as 417.00. The employee PF of 600
// leaves 600 - 417 = 183.00.
TEST_F(PfStatementTest, APensionShareOfAnExactHalfRupeeShowsTheRupeeAbove)
{
    const Member m{QStringLiteral("S1"), QStringLiteral("0001"), QStringLiteral("ANIL")};
    // The test relies on the default pension of 1 on Member.
    ASSERT_EQ(m.pension, 1);
    insertMember(m);
    const QDate from(2014, 9, 1);
    const QDate to(2014, 9, 30);
    insertLine(m, from, to, kBasic, 5000);
    insertLine(m, from, to, kEmployeePf, 0, 600);
    const QStringList rows = build(QStringLiteral("QN"), from, to);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows[0],
              QStringLiteral("1\t\tE0001\tANIL\t5000\t600.00\t183.00\t417.00\t\t600.00"));
}

// Excluded members: NOT PF (pfFlag 0), OTHER CO (company QVR) and NO WAGE, whose only line is
// H.R.A, not a wage head in April 2014.
TEST_F(PfStatementTest, MembersAreThePfMembersOfTheCompanyWithWageLinesInThePeriod)
{
    Member left{QStringLiteral("S1"), QStringLiteral("0001"), QStringLiteral("NOT PF")};
    left.pfFlag = 0;
    const Member other{QStringLiteral("S2"), QStringLiteral("0002"), QStringLiteral("OTHER CO"),
                       QStringLiteral("QVR")};
    const Member crp{QStringLiteral("S3"), QStringLiteral("0010"), QStringLiteral("POSTED CRP"),
                     QStringLiteral("QN"), QStringLiteral("CRP")};
    const Member tvm{QStringLiteral("S4"), QStringLiteral("0009"), QStringLiteral("POSTED TVM")};
    const Member noWage{QStringLiteral("S5"), QStringLiteral("0005"), QStringLiteral("NO WAGE")};
    for (const Member &m : {left, other, crp, tvm, noWage})
        insertMember(m);
    for (const Member &m : {left, other, crp, tvm})
        insertLine(m, kApril1, kApril30, kBasic, 5000);
    // This line has wages in a head that does not count, so the member must not appear.
    insertLine(noWage, kApril1, kApril30, kHra, 5000);
    // A line of another period stays out; two periods in the days are both counted.
    insertLine(tvm, QDate(2014, 3, 1), QDate(2014, 3, 31), kBasic, 4000);

    struct Case
    {
        const char *name;
        QDate from;
        QString serial;
        QString unit;
        QStringList names;
        double firstWages;
    };
    // Members are ordered by code as text, so E0009 comes before E0010. The unit filter uses the
    // present posting. Starting the period on 1 March adds the March line: 4000 + 5000 = 9000.
    const Case cases[] = {
        // By the code as text: E0009 before E0010.
        {"every member", kApril1, QString(), QString(),
         {QStringLiteral("POSTED TVM"), QStringLiteral("POSTED CRP")}, 5000},
        {"one unit, by the present posting", kApril1, QString(), QStringLiteral("CRP"),
         {QStringLiteral("POSTED CRP")}, 5000},
        {"one employee", kApril1, QStringLiteral("S4"), QString(), {QStringLiteral("POSTED TVM")},
         5000},
        {"two periods", QDate(2014, 3, 1), QStringLiteral("S4"), QString(),
         {QStringLiteral("POSTED TVM")}, 9000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The company is always QN, so OTHER CO never appears whatever the filters.
        const PfStatement s = load(QStringLiteral("QN"), c.from, kApril30, c.serial, c.unit);
        QStringList names;
        for (const PfMember &m : s.members)
            names << m.name;
        EXPECT_EQ(names, c.names);
        ASSERT_FALSE(s.members.empty());
        EXPECT_DOUBLE_EQ(s.members[0].wages, c.firstWages);
    }
}

// Twelve members fill rows 5 to 16, row 17 is blank and row 18 holds the totals. That gives 14
// rows from row 5 on, and a wages total of 12 x 1000.
TEST_F(PfStatementTest, TwelveMembersFillRowsFiveToSixteenAndTotalsStandInRowEighteen)
{
    for (int i = 1; i <= 12; ++i) {
        const Member m{QStringLiteral("S%1").arg(i), QString::number(i).rightJustified(4, '0'),
                       QStringLiteral("MEMBER %1").arg(i)};
        insertMember(m);
        insertLine(m, kApril1, kApril30, kBasic, 1000);
    }
    const QStringList rows = build(QStringLiteral("QN"), kApril1, kApril30);
    EXPECT_EQ(totalsRow, 18);
    ASSERT_EQ(rows.size(), 14);
    EXPECT_TRUE(rows[11].startsWith(QStringLiteral("12\t")));
    EXPECT_TRUE(rows[12].isEmpty());
    EXPECT_TRUE(rows[13].startsWith(QStringLiteral("\tTotal\t\t\t12000.00\t")));

    // No member: the totals row stands in row 6 with 0.00, and nothing of before is left.
    platform::Workbook book;
    // The second write goes over the first statement on the same sheet. With no member, the totals
    // move to row 6 and lastRow shows that no old rows remain.
    layOutPfSheet(book.active(), QString(), QString());
    writePfStatement(book.active(), load(QStringLiteral("QN"), kApril1, kApril30), kApril30);
    EXPECT_EQ(writePfStatement(book.active(), PfStatement{}, kApril30), 6);
    EXPECT_EQ(book.active().lastRow(), 6);
    EXPECT_EQ(book.active().text(6, 5), QStringLiteral("0.00"));
}

// The sheet for three 2026 members must match pfstatement.txt line by line. The test then checks a
// sample of the formats: frozen header rows, the company font, the heading fill and borders, the
// member font and the totals colour.
TEST_F(PfStatementTest, SheetMatchesTheGoldenStatement)
{
    const Member a{QStringLiteral("S1"), QStringLiteral("0001"), QStringLiteral("ANIL KUMAR"),
                   QStringLiteral("QN"), QStringLiteral("TVM"), QStringLiteral("KR/TVM/101")};
    Member b{QStringLiteral("S2"), QStringLiteral("0002"), QStringLiteral("BEENA MATHEW"),
             QStringLiteral("QN"), QStringLiteral("TVM"), QStringLiteral("KR/TVM/102")};
    b.pension = 0;
    const Member c{QStringLiteral("S3"), QStringLiteral("0003"), QStringLiteral("CHANDRAN P")};
    for (const Member &m : {a, b, c})
        insertMember(m);
    const QDate from(2026, 4, 1);
    const QDate to(2026, 4, 30);
    insertLine(a, from, to, kBasic, 18000);
    insertLine(a, from, to, kDa, 2500.75);
    insertLine(a, from, to, kEmployeePf, 0, 1800);
    insertLine(b, from, to, kBasic, 9000.50);
    insertLine(b, from, to, kEmployeePf, 0, 1080.06);
    insertLine(b, from, to, kAdditionalPf, 0, 250);
    insertLine(c, from, to, kBasic, 7250);
    insertLine(c, from, to, kEmployeePf, 0, 870);

    platform::Workbook book;
    platform::Worksheet &sheet = book.active();
    layOutPfSheet(sheet, QStringLiteral("QN PUBLICATIONS"), QStringLiteral("HEAD OFFICE"));
    writePfStatement(sheet, load(QStringLiteral("QN"), from, to), to);
    const QStringList got = pftest::sheetRows(sheet);

    // SLIPS_TEST_DATA is a macro naming the directory of the golden files.
    QFile file(QStringLiteral(SLIPS_TEST_DATA "/pfstatement.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList golden =
        QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    // A trailing newline in the file yields one empty last element, which is dropped so it does
    // not count as a row.
    const QStringList want = golden.mid(0, golden.size() - (golden.last().isEmpty() ? 1 : 0));
    // The loop runs to the longer list, and value() gives an empty string past the end. A missing
    // or extra row therefore fails with its row number in the trace.
    for (qsizetype i = 0; i < std::max(got.size(), want.size()); ++i) {
        SCOPED_TRACE(QStringLiteral("row %1").arg(i + 1).toStdString());
        EXPECT_EQ(got.value(i), want.value(i));
    }

    // The look of the sheet.
    EXPECT_EQ(sheet.frozenRows(), 4);
    // Row heights and column widths are checked in twips.
    EXPECT_EQ(sheet.rowHeightTwips(1), 500);
    const platform::CellFormat &company = sheet.format(1, 1);
    EXPECT_EQ(company.fontName, QStringLiteral("Book Antiqua"));
    EXPECT_EQ(company.fontSize, 14);
    EXPECT_TRUE(company.bold);
    EXPECT_EQ(company.textColor, (platform::Rgb{0, 0, 128}));
    const platform::CellFormat &heading = sheet.format(4, 6);
    EXPECT_EQ(heading.fill, (platform::Rgb{192, 192, 192}));
    EXPECT_TRUE(heading.borders.left && heading.borders.bottom);
    EXPECT_EQ(heading.hAlign, platform::HAlign::Right);
    const platform::CellFormat &member = sheet.format(5, 7);
    EXPECT_EQ(member.fontName, QStringLiteral("ARIAL"));
    EXPECT_FALSE(member.bold);
    EXPECT_EQ(member.hAlign, platform::HAlign::Right);
    const platform::CellFormat &total = sheet.format(9, 5);
    EXPECT_TRUE(total.bold);
    EXPECT_EQ(total.textColor, (platform::Rgb{192, 0, 0}));
    EXPECT_EQ(total.numberFormat, QStringLiteral("0.00"));
    // Only the relative width is checked: the name column is wider than the first column.
    EXPECT_LT(sheet.colWidthTwips(1), sheet.colWidthTwips(4));
}
