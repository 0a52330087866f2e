/*
 * Tests the pay slip data layer without the window. slipScope picks a query from the employee and
 * unit boxes, and readSlips reads lines and items for a SlipChoice. buildSlipBlocks turns these
 * into a SlipTable that writeSlipTable puts on a laid-out sheet, and writeSlips does the whole
 * build onto a sheet and returns the block count. The fixture seeds the sample period, and
 * choice() gives company QM over that period with no employee or unit chosen.
 */
#include "slips/payslips.h"
#include "slips/slipsheet.h"

#include "platform/format.h"
#include "platform/workbook.h"
#include "sampleperiod.h"
#include "shell/session.h"
#include "slipgolden.h"
#include "support/slip_builders.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace slips;

namespace {

using sampleperiod::kFrom;
using sampleperiod::kTo;

class PaySlipsTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        sampleperiod::seed();
    }

    // Maps a serial back to its employee code through sampleperiod, so the read items can be
    // listed by code.
    static QString codeOf(const QString &serial) { return sampleperiod::codeOf(serial); }

    static SlipChoice choice()
    {
        SlipChoice c;
        c.from = kFrom;
        c.to = kTo;
        c.compCode = QStringLiteral("QM");
        return c;
    }
};

} // namespace

// A unit takes part only when it has a code: a name typed by hand with no code leaves the whole
// company. Any employee text with some unit name, coded or not, gives EmployeeInUnit.
TEST(SlipScopeRule, TheEmployeeBoxAndTheUnitBoxChooseTheQuery)
{
    struct Case
    {
        const char *employeeText;
        const char *unitName;
        const char *unitCode;
        SlipScope scope;
    };
    const Case cases[] = {
        {"", "HEAD OFFICE", "TVM", SlipScope::Unit},
        {"", "", "", SlipScope::Company},
        {"", "HEAD", "", SlipScope::Company}, // a name typed by hand has no code
        {"E0001", "HEAD OFFICE", "TVM", SlipScope::EmployeeInUnit},
        {"E0001", "HEAD", "", SlipScope::EmployeeInUnit},
        {"E0001", "", "", SlipScope::Employee},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.employeeText << "/" << c.unitName << "/" << c.unitCode);
        SlipChoice choice;
        choice.employeeText = QString::fromLatin1(c.employeeText);
        choice.unitName = QString::fromLatin1(c.unitName);
        choice.unitCode = QString::fromLatin1(c.unitCode);
        EXPECT_EQ(slipScope(choice), c.scope);
    }
}

TEST_F(PaySlipsTest, AUnitBuildLaysOutThreeBlocksAsTheGoldenSheet)
{
    SlipChoice c = choice();
    c.unitCode = QStringLiteral("TVM");
    c.unitName = QStringLiteral("HEAD OFFICE");
    // Reads unit TVM for April and builds its blocks with the QM pay options. Three employees must
    // give three blocks, and the laid-out sheet must match unit_build.txt down to one row past the
    // table.
    const SlipData data = readSlips(db(), c, SlipKind::Pay);
    const SlipTable table = buildSlipBlocks(data.lines, data.items, kTo, paySlipOptions("QM"));
    EXPECT_EQ(table.blocks, 3);
    platform::Workbook book;
    platform::Worksheet &ws = book.active();
    layOutSlipSheet(ws, QStringLiteral("QM PUBLICATIONS LTD"),
                    QStringLiteral("Pay Slip For The Month of    April-2026"));
    writeSlipTable(ws, table);
    slipgolden::expectGolden(slipgolden::sheetLines(ws, 1, table.lastRow() + 1),
                             QStringLiteral("unit_build.txt"));
}

TEST_F(PaySlipsTest, EachQueryCoversThePartsSelection)
{
    struct Case
    {
        const char *name;
        const char *employeeText;
        const char *serial;
        const char *unitName;
        const char *unitCode;
        QDate to;
        QStringList codes;
    };
    // Each case fixes the boxes, the serial and the period end, then lists the employee codes of
    // the blocks read. Employees of another company, edited codes, units typed by hand and a
    // missing department all give no blocks.
    const Case cases[] = {
        {"unit TVM, by the present posting",
         "",
         "",
         "HEAD OFFICE",
         "TVM",
         kTo,
         {"E0001", "E0002", "E0003"}},
        {"unit CRP", "", "", "CORPORATE", "CRP", kTo, {"E0004"}},
        {"company", "", "", "", "", kTo, {"E0001", "E0002", "E0003", "E0004"}},
        {"voucher-paid, alone", "E0005", "EQMTVM0000005", "", "", kTo, {"E0005"}},
        {"disabled after the run, alone", "E0006", "EQMTVM0000006", "", "", kTo, {"E0006"}},
        {"employee in the unit", "E0001", "EQMTVM0000001", "HEAD OFFICE", "TVM", kTo, {"E0001"}},
        {"employee not in the unit", "E0001", "EQMTVM0000001", "CORPORATE", "CRP", kTo, {}},
        {"employee with a unit typed by hand", "E0001", "EQMTVM0000001", "HEAD", "", kTo, {}},
        {"employee code edited after the lookup", "E00011", "", "", "", kTo, {}},
        {"another company's employee", "E0007", "EQNTVM0000007", "", "", kTo, {}},
        {"department missing from the master", "E0008", "EQMTVM0000008", "", "", kTo, {}},
        {"a period without lines", "", "", "", "", QDate(2026, 5, 31), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SlipChoice choice = PaySlipsTest::choice();
        choice.employeeText = QString::fromLatin1(c.employeeText);
        choice.serial = QString::fromLatin1(c.serial);
        choice.unitName = QString::fromLatin1(c.unitName);
        choice.unitCode = QString::fromLatin1(c.unitCode);
        choice.to = c.to;
        // For an end other than kTo the period starts on the first of that month: 31 May plus (1 -
        // 31) days gives 1 May.
        if (c.to != kTo)
            choice.from = c.to.addDays(1 - c.to.day());
        const SlipData data = readSlips(db(), choice, SlipKind::Pay);
        EXPECT_EQ(slipgolden::blockCodes(data), c.codes);
    }
}

TEST_F(PaySlipsTest, TheItemsOfEveryEmployeeComeInOneReadWithoutTheEsiShare)
{
    // A single read with no employee or unit returns the items of every employee in one list.
    const SlipData data = readSlips(db(), choice(), SlipKind::Pay);
    QStringList read;
    for (const SlipItem &i : data.items)
        read << codeOf(i.serial) + QStringLiteral(" ") + i.headName + QStringLiteral(" ")
                + platform::formatAmount(i.dr + i.cr);
    EXPECT_EQ(read.join(QLatin1Char('\n')).toStdString(),
              "E0001 PERFORMANCE ALLOWANCE 500.00\n"
              "E0001 PF EMPLOYER SHARE 1800.00\n"
              "E0002 INTERIM RELIEF 250.25\n"
              "E0002 PF EMPLOYER SHARE 60.00\n"
              "E0002 PF EMPLOYER SHARE 1440.00");
}

TEST_F(PaySlipsTest, AFailedReadComesBackAsTheServersError)
{
    // `gone` makes the named table missing while it is in scope. readSlips must throw DbError
    // whose text names that table, and reaching the next line instead is a failure.
    slipdata::MissingTable gone(QStringLiteral("hr0910.hr_emp_sal_det"));
    try {
        readSlips(db(), choice(), SlipKind::Pay);
        ADD_FAILURE() << "no error";
    } catch (const platform::DbError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("hr_emp_sal_det"))) << e.text().toStdString();
    }
}

TEST_F(PaySlipsTest, AThousandFiveHundredEmployeesAllGetTheirBlocksBeyondRow32767)
{
    // Salary lines are deleted first, so only the bulk lines below give blocks in TVM.
    db().exec(QStringLiteral("delete from hr0910.hr_emp_salary"));
    const platform::Params period{platform::sqlDate(kFrom), platform::sqlDate(kTo)};
    // Adds 1,500 employees with serials BULK000001 up, all posted to TVM under QM.
    db().exec(QStringLiteral(
        "insert into hr0910.hr_employee (unit_code,comp_code,emp_slno,emp_name,emp_code_char,"
        "emp_code,emp_dept_code,emp_desig_code,emp_type,emp_unit_code) select 'TVM','QM',"
        "concat('BULK',lpad(seq,6,'0')),concat('EMPLOYEE ',seq),'B',lpad(seq,4,'0'),'DPT1',"
        "'DES1','EMPT000000001','TVM' from seq_1_to_1500"));
    db().exec(QStringLiteral(
                  "insert into hr0910.hr_emp_sal_det (emp_slno,emp_code,emp_comp_code,"
                  "emp_desig_code,emp_dept_code,emp_unit_code,emp_type,emp_sal_date_from,"
                  "emp_sal_date_to) select concat('BULK',lpad(seq,6,'0')),"
                  "concat('B',lpad(seq,4,'0')),'QM','DES1','DPT1','TVM','EMPT000000001',?,? "
                  "from seq_1_to_1500"),
              period);
    // Five earnings and a deduction a head: 22 rows a block.
    db().exec(QStringLiteral(
                  "insert into hr0910.hr_emp_salary (unit_code,comp_code,emp_code,emp_slno,"
                  "emp_sal_date_from,emp_sal_date_to,emp_sal_dr,emp_sal_cr,emp_sal_type,"
                  "emp_sal_slno,emp_sal_ad) select 'TVM','QM',concat('B',lpad(e.seq,4,'0')),"
                  "concat('BULK',lpad(e.seq,6,'0')),?,?,if(h.seq<6,1000+h.seq,0),"
                  "if(h.seq=6,50,0),elt(h.seq,'OTH0000000001','OTH0000000017',"
                  "'OTH0000000019','OTH0000000020','OTH0000000021','OTH0000000022'),h.seq,"
                  "if(h.seq<6,1,2) from seq_1_to_1500 e join seq_1_to_6 h"),
              period);
    SlipChoice c = choice();
    c.unitCode = QStringLiteral("TVM");
    c.unitName = QStringLiteral("HEAD OFFICE");
    const SlipData data = readSlips(db(), c, SlipKind::Pay);
    const SlipTable table = buildSlipBlocks(data.lines, data.items, kTo, paySlipOptions("QM"));
    platform::Workbook book;
    platform::Worksheet &ws = book.active();
    layOutSlipSheet(ws, QStringLiteral("QM"), QString());
    writeSlipTable(ws, table);
    // The sheet must go past row 32,767, and every one of the 1,500 blocks must still carry its
    // Code line and its PAYABLE line.
    EXPECT_GT(table.lastRow(), 32767);
    int codes = 0;
    int payables = 0;
    for (int row = SlipTable::kFirstRow; row <= ws.maxRows(); ++row) {
        codes += ws.text(row, 1).startsWith(QStringLiteral("Code  "));
        payables += ws.text(row, 1) == QStringLiteral("PAYABLE");
    }
    EXPECT_EQ(codes, 1500);
    EXPECT_EQ(payables, 1500);
    EXPECT_EQ(ws.text(table.lastRow(), 1), "20260430*-*B1500");
    // Each employee's heads 1 to 5 are earnings of 1000+h, totalling 1001+…+1005 = 5015, and head
    // 6 is a deduction of 50. The last block's payable is therefore 5015 - 50 = 4965.00.
    EXPECT_EQ(ws.text(table.lastRow() - 1, 2), "4965.00");
}

TEST_F(PaySlipsTest, ABuildReplacesTheWholeBodyOfTheLastOne)
{
    platform::Workbook book;
    platform::Worksheet &ws = book.active();
    layOutSlipSheet(ws, QStringLiteral("QM"), QString());
    // A company build writes four blocks. A build for E0003 alone must then return 1 and end at
    // row 20.
    EXPECT_EQ(writeSlips(db(), ws, choice(), SlipKind::Pay), 4);
    SlipChoice one = choice();
    one.employeeText = QStringLiteral("E0003");
    one.serial = QStringLiteral("EQMTVM0000003");
    EXPECT_EQ(writeSlips(db(), ws, one, SlipKind::Pay), 1);
    EXPECT_EQ(ws.text(20, 1), "20260430*-*E3");
    // Every cell below row 20 must be empty, so nothing is left of the longer four-block body.
    for (int row = 21; row <= ws.maxRows(); ++row) {
        for (int col = 1; col <= 5; ++col)
            ASSERT_EQ(ws.text(row, col), "") << row << " " << col;
    }
    one.to = QDate(2026, 5, 31);
    // A May build finds no lines, returns 0 and clears the body from row 5.
    EXPECT_EQ(writeSlips(db(), ws, one, SlipKind::Pay), 0);
    EXPECT_EQ(ws.text(5, 1), "");
}
