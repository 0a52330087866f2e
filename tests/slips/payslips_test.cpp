#include "slips/payslips.h"
#include "slips/slipsheet.h"

#include "platform/format.h"
#include "platform/workbook.h"
#include "shell/session.h"
#include "slipgolden.h"
#include "support/slip_builders.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace slips;
using slipdata::Employee;
using slipdata::Snapshot;

namespace {

const QDate kFrom(2026, 4, 1);
const QDate kTo(2026, 4, 30);

struct Staff
{
    const char *serial;
    const char *code;
    const char *name;
    const char *comp;
    const char *presentUnit;
    const char *snapshotUnit;
    const char *snapshotType;
    const char *dept;
    int disable;
};

// E0004 has moved to CRP since the run; E0005 is voucher-paid; E0006 was disabled after the run;
// E0007 belongs to QN; E0008's snapshot names a department the master lacks.
const Staff kStaff[] = {
    {"EQMTVM0000001", "E0001", "ANIL KUMAR", "QM", "TVM", "TVM", "EMPT000000001", "DPT1", 0},
    {"EQMTVM0000002", "E0002", "BEENA MATHEW", "QM", "TVM", "TVM", "EMPT000000003", "DPT2", 0},
    {"EQMTVM0000003", "E0003", "CHANDRAN P", "QM", "TVM", "TVM", "EMPT000000001", "DPT1", 0},
    {"EQMTVM0000004", "E0004", "DEVI S", "QM", "CRP", "TVM", "EMPT000000001", "DPT1", 0},
    {"EQMTVM0000005", "E0005", "ELIAS JOHN", "QM", "TVM", "TVM", "EMPT000000002", "DPT1", 0},
    {"EQMTVM0000006", "E0006", "FATHIMA K", "QM", "TVM", "TVM", "EMPT000000001", "DPT1", 1},
    {"EQNTVM0000007", "E0007", "GEORGE T", "QN", "TVM", "TVM", "EMPT000000001", "DPT1", 0},
    {"EQMTVM0000008", "E0008", "HARI N", "QM", "TVM", "TVM", "EMPT000000001", "DPTX", 0},
};

class PaySlipsTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        slipdata::addMasters();
        db().exec(QStringLiteral("insert into hr0910.hr_otherallowance "
                                 "(comp_code,allowance_code,allowance_name,"
                                 "allowance_flag,allowance_visible) values "
                                 "('QM','OTH0000000050','HONORARIUM',0,1)"));
        for (const Staff &s : kStaff)
            addStaff(s);
        const QString e1 = QStringLiteral("EQMTVM0000001");
        const QString e2 = QStringLiteral("EQMTVM0000002");
        const QString e3 = QStringLiteral("EQMTVM0000003");
        earnings(e1,
                 {{"OTH0000000001", 1, 18000},
                  {"OTH0000000017", 2, 4500.5},
                  {"OTH0000000019", 3, 1800.25}});
        deductions(e1, {{"OTH0000000014", 7, 1800}, {"OTH0000000022", 8, 170.75}});
        items(e1,
              {{"OTH0000000016", 3, 500, 0},
               {"OTH0000000031", 5, 0, 610},
               {"OTH0000000032", 6, 0, 1800}});
        line(e1, "OTH0000000050", 1, 9, 999,
             0); // a remuneration head: not on the pay slip
        slipdata::addLine(e1, QStringLiteral("E0001"), QDate(2026, 3, 1), QDate(2026, 3, 31),
                          QStringLiteral("OTH0000000001"), 1, 1, 17000, 0);
        earnings(e2, {{"OTH0000000002", 1, 12000.5}});
        deductions(e2,
                   {{"OTH0000000014", 7, 1440},
                    {"OTH0000000022", 8, 90.25},
                    {"OTH0000000011", 9, 20},
                    {"OTH0000000018", 10, 310.75}});
        items(e2,
              {{"OTH0000000015", 4, 250.25, 0},
               {"OTH0000000032", 6, 0, 1440},
               {"OTH0000000032", 6, 0, 60}});
        earnings(e3, {{"OTH0000000001", 1, 9000}, {"OTH0000000017", 2, 2250}});
        deductions(e3, {{"OTH0000000022", 8, 84.5}});
        for (const char *serial : {"EQMTVM0000004", "EQMTVM0000005", "EQMTVM0000006",
                                   "EQNTVM0000007", "EQMTVM0000008"}) {
            earnings(QString::fromLatin1(serial), {{"OTH0000000001", 1, 5000}});
            deductions(QString::fromLatin1(serial), {{"OTH0000000022", 8, 37.5}});
        }
    }

    struct Amount
    {
        const char *head;
        double order;
        double dr;
        double cr = 0;
    };

    static QString codeOf(const QString &serial)
    {
        for (const Staff &s : kStaff) {
            if (serial == QLatin1String(s.serial))
                return QString::fromLatin1(s.code);
        }
        return QString();
    }

    void line(const QString &serial, const char *head, int group, double order, double dr,
              double cr)
    {
        const QString comp = serial.mid(1, 2);
        slipdata::addLine(serial, codeOf(serial), kFrom, kTo, QString::fromLatin1(head), group,
                          order, dr, cr, comp);
    }
    void earnings(const QString &serial, std::initializer_list<Amount> amounts)
    {
        for (const Amount &a : amounts)
            line(serial, a.head, 1, a.order, a.dr, 0);
    }
    void deductions(const QString &serial, std::initializer_list<Amount> amounts)
    {
        for (const Amount &a : amounts)
            line(serial, a.head, 2, a.order, 0, a.dr);
    }
    void items(const QString &serial, std::initializer_list<Amount> amounts)
    {
        for (const Amount &a : amounts)
            line(serial, a.head, 3, a.order, a.dr, a.cr);
    }

    static void addStaff(const Staff &s)
    {
        Employee e;
        e.serial = QString::fromLatin1(s.serial);
        e.code = QString::fromLatin1(s.code);
        e.name = QString::fromLatin1(s.name);
        e.comp = QString::fromLatin1(s.comp);
        e.unit = QString::fromLatin1(s.presentUnit);
        e.type = QString::fromLatin1(s.snapshotType);
        e.disable = s.disable;
        slipdata::addEmployee(e);
        Snapshot snap;
        snap.serial = e.serial;
        snap.code = e.code;
        snap.comp = e.comp;
        snap.unit = QString::fromLatin1(s.snapshotUnit);
        snap.type = e.type;
        snap.dept = QString::fromLatin1(s.dept);
        snap.desig =
            e.code == QLatin1String("E0002") ? QStringLiteral("DES2") : QStringLiteral("DES1");
        snap.pf = QStringLiteral("KR/TVM/") + e.code;
        if (e.code != QLatin1String("E0003"))
            snap.bank = QStringLiteral("SB-10") + e.code.right(2);
        snap.esi = e.code == QLatin1String("E0002") ? QStringLiteral("ESI-77") : QString();
        slipdata::addSnapshot(snap, kFrom, kTo);
    }

    static SlipChoice choice()
    {
        SlipChoice c;
        c.from = kFrom;
        c.to = kTo;
        c.compCode = QStringLiteral("QM");
        return c;
    }

    // The employees' codes in the order of their blocks.
    static QStringList blockCodes(const SlipData &data)
    {
        QStringList codes;
        QString last;
        for (const SlipLine &l : data.lines) {
            if (l.serial != last)
                codes << l.code;
            last = l.serial;
        }
        return codes;
    }
};

} // namespace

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
    const SlipData data = readPaySlips(db(), c);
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
        if (c.to != kTo)
            choice.from = c.to.addDays(1 - c.to.day());
        const SlipData data = readPaySlips(db(), choice);
        EXPECT_EQ(blockCodes(data), c.codes);
    }
}

TEST_F(PaySlipsTest, TheItemsOfEveryEmployeeComeInOneReadWithoutTheEsiShare)
{
    const SlipData data = readPaySlips(db(), choice());
    QStringList read;
    for (const SlipItem &i : data.items)
        read << codeOf(i.serial) + QStringLiteral(" ") + i.headName + QStringLiteral(" ")
                + platform::formatAmount(i.dr + i.cr);
    EXPECT_EQ(read,
              QStringList({"E0001 PERFORMANCE ALLOWANCE 500.00", "E0001 PF EMPLOYER SHARE 1800.00",
                           "E0002 INTERIM RELIEF 250.25", "E0002 PF EMPLOYER SHARE 1440.00",
                           "E0002 PF EMPLOYER SHARE 60.00"}));
}

TEST_F(PaySlipsTest, AFailedReadComesBackAsTheServersError)
{
    slipdata::MissingTable gone(QStringLiteral("hr0910.hr_emp_sal_det"));
    try {
        readPaySlips(db(), choice());
        ADD_FAILURE() << "no error";
    } catch (const platform::DbError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("hr_emp_sal_det"))) << e.text().toStdString();
    }
}

TEST_F(PaySlipsTest, AThousandFiveHundredEmployeesAllGetTheirBlocksBeyondRow32767)
{
    db().exec(QStringLiteral("delete from hr0910.hr_emp_salary"));
    const platform::Params period{platform::sqlDate(kFrom), platform::sqlDate(kTo)};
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
    const SlipData data = readPaySlips(db(), c);
    const SlipTable table = buildSlipBlocks(data.lines, data.items, kTo, paySlipOptions("QM"));
    platform::Workbook book;
    platform::Worksheet &ws = book.active();
    layOutSlipSheet(ws, QStringLiteral("QM"), QString());
    writeSlipTable(ws, table);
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
    EXPECT_EQ(ws.text(table.lastRow() - 1, 2), "4965.00");
}
