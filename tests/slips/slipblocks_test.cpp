/*
 * Tests buildSlipBlocks, which turns slip lines and items into a SlipTable of rows, each with
 * cells and a marker. Lines are built from a Person's identity fields. cell() reads the table back
 * by sheet row and column, so expectations use the sheet's row numbers. The tests fix the layout:
 * identity rows, earnings beside deductions, totals, net pay, items paid apart with the payable
 * amount, and the closing tag row. They also fix how blocks follow one another and how the
 * remuneration options move them.
 */
#include "slips/slipblocks.h"

#include "platform/format.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace slips;

namespace {

// Period end for every build; it appears as 20140430 in each block's tag row.
const QDate kTo(2014, 4, 30);

// Defaults describe the single employee most tests use; tests change serial and code to make
// further blocks.
struct Person
{
    QString serial = QStringLiteral("EQMTVM0000009");
    QString code = QStringLiteral("E0009");
    QString name = QStringLiteral("ANIL KUMAR");
    QString type = QStringLiteral("EMPT000000001");
    QString pf = QStringLiteral("KR/1234");
    QString bank = QStringLiteral("SB 5678");
    QString esi = QStringLiteral("ESI 90");
};

// Group 1 puts the amount in dr and any other group in cr; the fixed desig, dept and unit fill the
// identity rows.
SlipLine line(const Person &p, int group, const QString &head, double order, double amount)
{
    SlipLine l;
    l.serial = p.serial;
    l.code = p.code;
    l.group = group;
    l.order = order;
    (group == 1 ? l.dr : l.cr) = amount;
    l.headName = head;
    l.empType = p.type;
    l.name = p.name;
    l.desig = QStringLiteral("REPORTER");
    l.dept = QStringLiteral("NEWS");
    l.unit = QStringLiteral("HEAD OFFICE");
    l.pfAccount = p.pf;
    l.bankAccount = p.bank;
    l.esiAccount = p.esi;
    return l;
}

SlipLine earning(const Person &p, const QString &head, double order, double amount)
{
    return line(p, 1, head, order, amount);
}

SlipLine deduction(const Person &p, const QString &head, double order, double amount)
{
    return line(p, 2, head, order, amount);
}

// Order 6 puts the amount in cr, as the PF share items here use; any other order puts it in dr, as
// the items paid apart do.
SlipItem item(const Person &p, const QString &head, double order, double amount)
{
    SlipItem i{p.serial, order, 0, 0, head};
    (order == 6 ? i.cr : i.dr) = amount;
    return i;
}

// A cell as the sheet shows it; column 5 is the marker.
QString cell(const SlipTable &t, int row, int col)
{
    // Rows are stored from SlipTable::kFirstRow on. A row above it wraps around in size_t and,
    // like a row past the end, gives "(no row)".
    const size_t index = size_t(row - SlipTable::kFirstRow);
    if (index >= t.rows.size())
        return QStringLiteral("(no row)");
    const SlipRow &r = t.rows[index];
    if (col == 5)
        return r.marker;
    // Columns 1 to 4 map to cells[0] to cells[3]. An amount cell is formatted as the sheet shows
    // it (10000 as "10000.00"); otherwise its text is used.
    const SlipCell &c = r.cells[size_t(col - 1)];
    return c.amount ? platform::formatAmount(*c.amount) : c.text;
}

// Joins all markers in row order, so one comparison checks the whole vertical layout.
QString markers(const SlipTable &t)
{
    QStringList m;
    for (const SlipRow &r : t.rows)
        m << r.marker;
    return m.join(QLatin1Char(' '));
}

// Three earnings beside five deductions, as one block.
std::vector<SlipLine> threeAndFive(const Person &p = Person())
{
    return {earning(p, QStringLiteral("BASIC PAY"), 1, 10000),
            earning(p, QStringLiteral("V.D.A"), 2, 2500.5),
            earning(p, QStringLiteral("H.R.A"), 3, 1000),
            deduction(p, QStringLiteral("PROVIDENT FUND"), 7, 1200),
            deduction(p, QStringLiteral("ADDITIONAL PF"), 8, 100),
            deduction(p, QStringLiteral("E.S.I"), 8, 50.25),
            deduction(p, QStringLiteral("WELFARE FUND"), 9, 20),
            deduction(p, QStringLiteral("TELEPHONE RECOVERY"), 10, 130.25)};
}

} // namespace

// One block spans rows 4 to 23: identity in rows 5 to 9, three earnings in rows 11 to 13 beside
// five deductions in rows 11 to 15, totals in 16, net pay in 18, PAYABLE in 22 and the dated tag
// in 23.
TEST(SlipBlocks, OneEmployeeLaysOutIdentityItemsTotalsAndTheSecondSlip)
{
    const SlipTable t = buildSlipBlocks(threeAndFive(), {}, kTo, paySlipOptions("QM"));
    EXPECT_EQ(t.blocks, 1);
    EXPECT_EQ(t.lastRow(), 23);
    EXPECT_EQ(markers(t), "det det n n det n n det det det det det bld det bld det np det det det");

    struct Expected
    {
        int row;
        int col;
        const char *text;
    };
    // Deduction labels carry one leading space; row 14 column 1 is empty because the earnings end
    // at row 13.
    const Expected cells[] = {
        {5, 1, "Code     : E0009"},
        {6, 1, "Name     : ANIL KUMAR"},
        {6, 3, "P.F A/C  : KR/1234"},
        {7, 1, "Desig.   : REPORTER"},
        {7, 3, "Bank A/C : SB 5678"},
        {8, 1, "Dept.    : NEWS"},
        {8, 3, " ESI A/C : ESI 90"},
        {9, 1, "Unit.    : HEAD OFFICE"},
        {11, 1, "BASIC PAY"},
        {11, 2, "10000.00"},
        {11, 3, " PROVIDENT FUND"},
        {11, 4, "1200.00"},
        {13, 1, "H.R.A"},
        {14, 1, ""},
        {14, 3, " WELFARE FUND"},
        {15, 3, " TELEPHONE RECOVERY"},
        {15, 4, "130.25"},
        {16, 1, "Total Earnings"},
        {16, 2, "13500.50"},
        {16, 3, "Total Deductions"},
        {16, 4, "1500.50"},
        {18, 3, "Net Pay"},
        {18, 4, "12000.00"},
        {19, 1, ""},
        {22, 1, "PAYABLE"},
        {22, 2, "12000.00"},
        {23, 1, "20140430*-*E9"},
    };
    for (const Expected &e : cells) {
        SCOPED_TRACE(testing::Message() << "row " << e.row << " col " << e.col);
        EXPECT_EQ(cell(t, e.row, e.col).toStdString(), e.text);
    }
    // rows is indexed from row 4, so rows[12] is sheet row 16.
    EXPECT_EQ(t.rows[size_t(16 - 4)].style, RowStyle::Totals);
    EXPECT_EQ(t.rows[size_t(18 - 4)].style, RowStyle::NetPay);
}

// The PF share takes row 19 under net pay and pushes what follows down one row. The allowance paid
// apart is listed above PAYABLE and raises it from 12000 to 12500, while net pay stays 12000.
TEST(SlipBlocks, ItemsPaidApartRaisePayableAndThePfShareStandsUnderNetPay)
{
    const Person p;
    const std::vector<SlipItem> items{item(p, QStringLiteral("PERFORMANCE ALLOWANCE"), 3, 500),
                                      item(p, QStringLiteral("PF EMPLOYER SHARE"), 6, 780)};
    const SlipTable t = buildSlipBlocks(threeAndFive(), items, kTo, paySlipOptions("QM"));
    EXPECT_EQ(cell(t, 19, 1), "PF EMPLOYER SHARE");
    EXPECT_EQ(cell(t, 19, 2), "780.00");
    EXPECT_EQ(cell(t, 19, 5), "det");
    EXPECT_EQ(cell(t, 20, 5), "np");
    EXPECT_EQ(cell(t, 22, 1), "PERFORMANCE ALLOWANCE");
    EXPECT_EQ(cell(t, 22, 2), "500.00");
    EXPECT_EQ(cell(t, 23, 1), "PAYABLE");
    EXPECT_EQ(cell(t, 23, 2), "12500.00");
    EXPECT_EQ(cell(t, 18, 4), "12000.00");
    EXPECT_EQ(cell(t, 24, 1), "20140430*-*E9");
    EXPECT_EQ(t.lastRow(), 24);
}

// Each share takes its own row (19 and 20), which moves the np marker to 21; PAYABLE stays
// 12000.00 because the shares are not added to it.
TEST(SlipBlocks, SeveralPfShareLinesAreEachListed)
{
    const Person p;
    const std::vector<SlipItem> items{item(p, QStringLiteral("PF EMPLOYER SHARE"), 6, 780),
                                      item(p, QStringLiteral("PF EMPLOYER SHARE"), 6, 120.5)};
    const SlipTable t = buildSlipBlocks(threeAndFive(), items, kTo, paySlipOptions("QM"));
    EXPECT_EQ(cell(t, 19, 2), "780.00");
    EXPECT_EQ(cell(t, 20, 1), "PF EMPLOYER SHARE");
    EXPECT_EQ(cell(t, 20, 2), "120.50");
    EXPECT_EQ(cell(t, 20, 5), "det");
    EXPECT_EQ(cell(t, 21, 5), "np");
    EXPECT_EQ(cell(t, 23, 1), "PAYABLE");
    EXPECT_EQ(cell(t, 23, 2), "12000.00");
}

// The first block's tag is row 23, rows 24 and 25 are "det", 26 is "np" and the second code row is
// 27. Its tag lies 18 rows below, at 45, the same span as 5 to 23.
TEST(SlipBlocks, BlocksAreSeparatedByTwoDetailRowsAndANewSlip)
{
    Person second;
    second.serial = QStringLiteral("EQMTVM0000010");
    second.code = QStringLiteral("E0010");
    std::vector<SlipLine> lines = threeAndFive();
    for (const SlipLine &l : threeAndFive(second))
        lines.push_back(l);
    const SlipTable t = buildSlipBlocks(lines, {}, kTo, paySlipOptions("QM"));
    EXPECT_EQ(t.blocks, 2);
    EXPECT_EQ(cell(t, 24, 5), "det");
    EXPECT_EQ(cell(t, 25, 5), "det");
    EXPECT_EQ(cell(t, 26, 5), "np");
    EXPECT_EQ(cell(t, 27, 1), "Code     : E0010");
    EXPECT_EQ(cell(t, 27 + 18, 1), "20140430*-*E10");
    EXPECT_EQ(t.lastRow(), 27 + 18);
}

// Net pay keeps its paise, while PAYABLE rounds to whole rupees with halves going to the even one:
// 1130.50 to 1130, 1131.50 to 1132, -250.50 to -250. Each amount counts as shown to the paisa, so
// 100.005 twice gives 200.02.
TEST(SlipBlocks, NetPayKeepsItsPaiseOnEveryBlockAndPayableRoundsHalfToEven)
{
    struct Case
    {
        const char *name;
        std::vector<double> earnings;
        std::vector<double> deductions;
        double apart;
        const char *netPay;
        const char *payable;
    };
    const Case cases[] = {
        {"1130.50 rounds down to even", {1000.50, 250.25}, {120.25}, 0, "1130.50", "1130.00"},
        {"1131.50 rounds up to even", {1200, 51.75}, {120.25}, 0, "1131.50", "1132.00"},
        {"8000.50", {8000.50}, {}, 0, "8000.50", "8000.00"},
        {"8001.50", {8001.50}, {}, 0, "8001.50", "8002.00"},
        {"amounts count as shown", {100.005, 100.005}, {}, 0, "200.02", "200.00"},
        {"an item paid apart joins payable only", {1000.25}, {}, 500.25, "1000.25", "1500.00"},
        {"deductions only", {}, {250.5}, 0, "-250.50", "-250.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Two employees with the same pay: the first block and the last one agree.
        std::vector<SlipLine> lines;
        std::vector<SlipItem> items;
        for (const char *serial : {"E1", "E2"}) {
            Person p;
            p.serial = QString::fromLatin1(serial);
            p.code = p.serial;
            // Each earning gets its own order because an earning numbered 1 after others restarts
            // the deduction column, as AnEarningNumberedOneRestartsTheDeductionColumn shows.
            double order = 1;
            for (double a : c.earnings)
                lines.push_back(earning(p, QStringLiteral("BASIC PAY"), order++, a));
            for (double a : c.deductions)
                lines.push_back(deduction(p, QStringLiteral("E.S.I"), 8, a));
            // Only a nonzero apart amount adds an item, once for each employee.
            if (c.apart != 0)
                items.push_back(item(p, QStringLiteral("INTERIM RELIEF"), 4, c.apart));
        }
        const SlipTable t = buildSlipBlocks(lines, items, kTo, paySlipOptions("QM"));
        QStringList netPays, payables;
        // Scans every row of both blocks, so each list gets one value per block.
        for (int row = SlipTable::kFirstRow; row <= t.lastRow(); ++row) {
            if (cell(t, row, 3) == QStringLiteral("Net Pay"))
                netPays << cell(t, row, 4);
            if (cell(t, row, 1) == QStringLiteral("PAYABLE"))
                payables << cell(t, row, 2);
        }
        EXPECT_EQ(netPays, QStringList({c.netPay, c.netPay}));
        EXPECT_EQ(payables, QStringList({c.payable, c.payable}));
    }
}

TEST(SlipBlocks, DeductionsWithoutEarningsStartUnderTheIdentityRows)
{
    const Person p;
    const SlipTable t = buildSlipBlocks({deduction(p, QStringLiteral("E.S.I"), 8, 50),
                                         deduction(p, QStringLiteral("WELFARE FUND"), 9, 20)},
                                        {}, kTo, paySlipOptions("QM"));
    EXPECT_EQ(cell(t, 11, 3), " E.S.I");
    EXPECT_EQ(cell(t, 12, 3), " WELFARE FUND");
    EXPECT_EQ(cell(t, 13, 1), "Total Earnings");
    EXPECT_EQ(cell(t, 13, 2), "0.00");
    EXPECT_EQ(cell(t, 15, 4), "-70.00");
}

// ARREARS, numbered 1, lands in row 13 and the deduction starts beside it, leaving column 4 of
// rows 11 and 12 empty.
TEST(SlipBlocks, AnEarningNumberedOneRestartsTheDeductionColumn)
{
    const Person p;
    const SlipTable t = buildSlipBlocks({earning(p, QStringLiteral("BASIC PAY"), 1, 100),
                                         earning(p, QStringLiteral("H.R.A"), 2, 50),
                                         earning(p, QStringLiteral("ARREARS"), 1, 10),
                                         deduction(p, QStringLiteral("E.S.I"), 8, 5)},
                                        {}, kTo, paySlipOptions("QM"));
    EXPECT_EQ(cell(t, 11, 4), "");
    EXPECT_EQ(cell(t, 12, 4), "");
    EXPECT_EQ(cell(t, 13, 1), "ARREARS");
    EXPECT_EQ(cell(t, 13, 3), " E.S.I");
    EXPECT_EQ(cell(t, 14, 1), "Total Earnings");
}

// Under QN, V.D.A becomes D.A for type EMPT000000001 and CONSOLIDATED PAY becomes STIPEND for type
// EMPT000000004. Company QM, other type pairings and deductions keep the head name.
TEST(SlipBlocks, TheCompanyQnRelabelsTwoEarningsOfTwoTypes)
{
    struct Case
    {
        const char *comp;
        const char *type;
        const char *head;
        int group;
        const char *shown;
    };
    const Case cases[] = {
        {"QN", "EMPT000000001", "V.D.A", 1, "D.A"},
        {"QN", "EMPT000000004", "CONSOLIDATED PAY", 1, "STIPEND"},
        {"QM", "EMPT000000001", "V.D.A", 1, "V.D.A"},
        {"QN", "EMPT000000003", "V.D.A", 1, "V.D.A"},
        {"QN", "EMPT000000001", "CONSOLIDATED PAY", 1, "CONSOLIDATED PAY"},
        {"QN", "EMPT000000004", "V.D.A", 1, "V.D.A"},
        {"QN", "EMPT000000001", "V.D.A", 2, " V.D.A"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.comp << " " << c.type << " " << c.head);
        Person p;
        p.type = QString::fromLatin1(c.type);
        const SlipTable t = buildSlipBlocks({line(p, c.group, QString::fromLatin1(c.head), 2, 10)},
                                            {}, kTo, paySlipOptions(QString::fromLatin1(c.comp)));
        // Earnings are read from column 1, deductions from column 3, where they carry a leading
        // space.
        EXPECT_EQ(cell(t, 11, c.group == 1 ? 1 : 3).toStdString(), c.shown);
    }
}

// With no account numbers, column 3 of rows 6 to 8 stays empty and row 7 still gets its "n"
// marker.
TEST(SlipBlocks, MissingAccountNumbersLeaveTheirCellsEmpty)
{
    Person p;
    p.pf.clear();
    p.bank.clear();
    p.esi.clear();
    const SlipTable t = buildSlipBlocks({earning(p, QStringLiteral("BASIC PAY"), 1, 100)}, {}, kTo,
                                        paySlipOptions("QM"));
    for (int row : {6, 7, 8}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(cell(t, row, 3), "");
    }
    EXPECT_EQ(cell(t, 7, 5), "n");
}

// No lines and no items give no rows and zero blocks.
TEST(SlipBlocks, NoLinesGiveNoRows)
{
    const SlipTable t = buildSlipBlocks({}, {}, kTo, paySlipOptions("QM"));
    EXPECT_TRUE(t.rows.empty());
    EXPECT_EQ(t.blocks, 0);
}

TEST(SlipBlocks, TheRemunerationLayoutIsAnOption)
{
    const SlipOptions options = remunerationSlipOptions();
    EXPECT_FALSE(options.qnLabels);
    Person second;
    second.serial = QStringLiteral("E2");
    second.code = QStringLiteral("E0002");
    const Person p;
    const SlipTable t = buildSlipBlocks(
        {earning(p, QStringLiteral("BONUS"), 1, 1000),
         earning(second, QStringLiteral("BONUS"), 1, 10)},
        {item(p, QStringLiteral("PF EMPLOYER SHARE"), 6, 5), item(p, QStringLiteral("IR"), 3, 7)},
        kTo, options);
    EXPECT_EQ(markers(t),
              "det n n det n n det bld det bld np det det det det "
              "det np det n n det n n det bld det bld np det det det");
    EXPECT_EQ(cell(t, 4, 1), "Code     : E0009");
    EXPECT_EQ(cell(t, 10, 1), "BONUS");
    EXPECT_EQ(cell(t, 12, 1), "PF EMPLOYER SHARE");
    EXPECT_EQ(cell(t, 13, 3), "Net Pay");
    EXPECT_EQ(cell(t, 16, 1), "IR");
    EXPECT_EQ(cell(t, 17, 2), "1007.00");
    EXPECT_EQ(cell(t, 21, 1), "Code     : E0002");
}
