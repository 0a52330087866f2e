/*
 * Tests remuneration pay slips for company QM over the sample period seeded by
 * sampleperiod::seedRemuneration. SlipChoice selections are built with choice() and passed to
 * readSlips, which returns the data, or to writeSlips, which writes slip blocks onto a sheet laid
 * out by layOutSlipSheet. The sheet tests compare the written rows with golden files up to the
 * last marked row. The data tests check which employees' blocks are chosen, which heads are read,
 * and that a server error reaches the caller.
 */
#include "slips/payslips.h"
#include "slips/slipsheet.h"

#include "platform/format.h"
#include "platform/workbook.h"
#include "sampleperiod.h"
#include "slipgolden.h"
#include "support/slip_builders.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace slips;

namespace {

using sampleperiod::kFrom;
using sampleperiod::kTo;

const QString kCompany = QStringLiteral("QM PUBLICATIONS LTD");
const QString kHeading = QStringLiteral("Pay Slip For The Month of    April-2026");

// Seeds the sample period before each test so every case reads the same employees and lines.
class RemunerationSlipsTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        sampleperiod::seedRemuneration();
    }

    // Builds a selection for QM over the sample period from its text fields. Empty strings leave
    // that part of the selection open.
    static SlipChoice choice(const char *employee, const char *serial, const char *unitName,
                             const char *unitCode)
    {
        SlipChoice c;
        c.from = kFrom;
        c.to = kTo;
        c.compCode = QStringLiteral("QM");
        c.employeeText = QString::fromLatin1(employee);
        c.serial = QString::fromLatin1(serial);
        c.unitName = QString::fromLatin1(unitName);
        c.unitCode = QString::fromLatin1(unitCode);
        return c;
    }
};

} // namespace

TEST_F(RemunerationSlipsTest, EachQueryLaysOutItsSelectionAsItsGoldenSheet)
{
    struct Case
    {
        const char *query;
        SlipChoice choice;
        int blocks;
        const char *golden;
    };
    // Each query is a unit, the whole company, an employee within a unit, or an employee alone.
    // writeSlips returns the number of slip blocks written, and the sheet up to the row after the
    // last marker must match the named golden file.
    const Case cases[] = {
        {"A: unit", choice("", "", "HEAD OFFICE", "TVM"), 4, "remuneration_query_a.txt"},
        {"B: company", choice("", "", "", ""), 5, "remuneration_query_b.txt"},
        {"C: employee in the unit", choice(" E0001 ", "EQMTVM0000001", "HEAD OFFICE", "TVM"), 1,
         "remuneration_query_c.txt"},
        {"D: employee", choice("E0002", "EQMTVM0000002", "", ""), 1, "remuneration_query_d.txt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.query);
        platform::Workbook book;
        platform::Worksheet &ws = book.active();
        layOutSlipSheet(ws, kCompany, kHeading, SlipKind::Remuneration);
        // The surrounding spaces in " E0001 " still select the one employee in query C.
        EXPECT_EQ(writeSlips(db(), ws, c.choice, SlipKind::Remuneration), c.blocks);
        const int last = slipgolden::lastMarkedRow(ws);
        slipgolden::expectGolden(slipgolden::sheetLines(ws, 1, last + 1),
                                 QString::fromLatin1(c.golden));
    }
}

// Only an employee code and serial that belong to the same QM employee select a slip. A hand-typed
// unit with no code, an edited code, or a unit the employee has left yields no blocks. A unit
// selection follows the present posting, so E0004 appears under CRP.
TEST_F(RemunerationSlipsTest, EachQueryCoversThePartsSelection)
{
    struct Case
    {
        const char *name;
        SlipChoice choice;
        QStringList codes;
    };
    // May 2026 has no lines in the seeded data, so the company selection yields nothing.
    SlipChoice may = choice("", "", "", "");
    may.from = QDate(2026, 5, 1);
    may.to = QDate(2026, 5, 31);
    const Case cases[] = {
        {"unit TVM, by the present posting", choice("", "", "HEAD OFFICE", "TVM"),
         {"E0001", "E0002", "E0003", "E0009"}},
        {"moved to CRP since the run", choice("", "", "CORPORATE", "CRP"), {"E0004"}},
        {"company", choice("", "", "", ""), {"E0001", "E0002", "E0003", "E0004", "E0009"}},
        {"voucher-paid, alone", choice("E0005", "EQMTVM0000005", "", ""), {"E0005"}},
        {"voucher-paid, alone in the unit", choice("E0005", "EQMTVM0000005", "HEAD OFFICE", "TVM"),
         {"E0005"}},
        {"disabled after the run, alone", choice("E0006", "EQMTVM0000006", "", ""), {"E0006"}},
        {"disabled after the run, alone in the unit",
         choice("E0006", "EQMTVM0000006", "HEAD OFFICE", "TVM"),
         {"E0006"}},
        {"moved since the run, alone in his old unit",
         choice("E0004", "EQMTVM0000004", "HEAD OFFICE", "TVM"),
         {}},
        {"employee not in the unit", choice("E0001", "EQMTVM0000001", "CORPORATE", "CRP"), {}},
        {"employee with a unit typed by hand", choice("E0001", "EQMTVM0000001", "HEAD", ""), {}},
        {"code edited after the lookup", choice("E00011", "", "", ""), {}},
        {"code and serial of two employees", choice("E0002", "EQMTVM0000001", "", ""), {}},
        {"another company's employee", choice("E0007", "EQNTVM0000007", "", ""), {}},
        {"department missing from the master", choice("E0008", "EQMTVM0000008", "", ""), {}},
        {"a period without lines", may, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SlipData data = readSlips(db(), c.choice, SlipKind::Remuneration);
        EXPECT_EQ(slipgolden::blockCodes(data), c.codes);
    }
}

// Reading E0001's slip returns only the heads marked for the slip, lines first and then items,
// each with dr + cr formatted to two places. The test's name adds that the ESI share is never
// read.
TEST_F(RemunerationSlipsTest, OnlyTheHeadsMarkedForTheSlipAreReadAndNeverTheEsiShare)
{
    const SlipData data =
        readSlips(db(), choice("E0001", "EQMTVM0000001", "", ""), SlipKind::Remuneration);
    QStringList read;
    for (const SlipLine &l : data.lines)
        read << l.headName + QStringLiteral(" ") + platform::formatAmount(l.dr + l.cr);
    for (const SlipItem &i : data.items)
        read << i.headName + QStringLiteral(" ") + platform::formatAmount(i.dr + i.cr);
    EXPECT_EQ(read.join(QLatin1Char('\n')).toStdString(),
              "BASIC PAY 18000.00\n"
              "V.D.A 4500.50\n"
              "HONORARIUM 999.00\n"
              "PROVIDENT FUND 1800.00\n"
              "E.S.I 170.75\n"
              "PERFORMANCE ALLOWANCE 500.00\n"
              "PF EMPLOYER SHARE 1800.00");
}

// The last block of the TVM selection ends with a marker row. The PAYABLE amount sits one row
// above it, and the Net Pay row four rows above it. A net pay of 1131.50 is payable as the whole
// rupee 1132.00.
TEST_F(RemunerationSlipsTest, TheLastSlipShowsItsNetPayWithPaiseAndPayableInWholeRupees)
{
    platform::Workbook book;
    platform::Worksheet &ws = book.active();
    layOutSlipSheet(ws, kCompany, kHeading, SlipKind::Remuneration);
    ASSERT_EQ(writeSlips(db(), ws, choice("", "", "HEAD OFFICE", "TVM"), SlipKind::Remuneration),
              4);
    const int last = slipgolden::lastMarkedRow(ws);
    EXPECT_EQ(ws.text(last, 1), "20260430*-*E9");
    EXPECT_EQ(ws.text(last - 1, 1), "PAYABLE");
    EXPECT_EQ(ws.text(last - 1, 2), "1132.00");
    EXPECT_EQ(ws.text(last - 4, 3), "Net Pay");
    EXPECT_EQ(ws.text(last - 4, 4), "1131.50");
}

TEST_F(RemunerationSlipsTest, AFailedReadComesBackAsTheServersError)
{
    // The allowance table is made missing, so the read must fail.
    slipdata::MissingTable gone(QStringLiteral("hr0910.hr_otherallowance"));
    try {
        readSlips(db(), choice("", "", "", ""), SlipKind::Remuneration);
        // Reached only if readSlips returns normally. A DbError whose text names the table passes
        // the test.
        ADD_FAILURE() << "no error";
    } catch (const platform::DbError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("hr_otherallowance")))
            << e.text().toStdString();
    }
}
