/*
 * Builds the per-period pay split-up of one employee. The company's "SAL" finalize markers in the
 * range give the periods, and each period gets the employee's unpaid days. Where the user may
 * enter some unit, each period also gets his summed lines, keyed by the period's last day. On the
 * sheet side, writeEmployeeSplitup finds the head columns again by their heading text, maps each
 * period key to its row and lets placeAmounts drop the sums in. The same periodKey string must
 * therefore be used when loading and when placing. setUpEmployeeSplitupSheet has to run first,
 * since the columns are read back from row kHeadRow.
 */
#include "reports/salary/employeesplitup.h"

#include "reports/salary/splitupsheet.h"
#include "reports/ticklists.h"

#include "attendance/attendancerows.h"
#include "platform/format.h"

#include <QLocale>
#include <QSet>

namespace reports::salary {

namespace {

// Binds the company and the range, in that order; the date order sets the order of the report's
// rows, and it also decides which marker of a repeated period is kept.
const QString kMarkers = QStringLiteral(
    "select entry_date,entry_period from hr_finalize where entry_type='SAL' and comp_code=? "
    "and entry_date>=? and entry_date<=? order by entry_date");
// Appended to the summing query to narrow it to one employee; the company code is bound twice,
// once for each table.
const QString kEmployee = QStringLiteral(
    " and hr_emp_salary.emp_slno=? and hr_employee.comp_code=? and hr_emp_salary.comp_code=?");

// The key that ties a period's summed amounts to its sheet row; loadSummedAmounts and
// AmountPlaces::addRow must both get this same string.
QString periodKey(const QDate &to)
{
    return platform::sqlDate(to);
}

} // namespace

std::vector<PayHeadColumn> employeeSplitupHeads(platform::Db &db)
{
    return payHeadColumns(db, {HeadOrder::FlagThenPriority, false});
}

std::vector<EmployeePeriod> loadEmployeeSplitup(platform::Db &db,
                                                const EmployeeSplitupRequest &request)
{
    std::vector<EmployeePeriod> periods;
    const platform::Reader markers =
        db.query(kMarkers, {request.compCode, request.from, request.to});
    // Built once for all periods; it is only used when the user has permitted units.
    const SqlCondition units = inCondition(QStringLiteral("hr_employee.emp_unit_code"),
                                           request.permittedUnits);
    QSet<QDate> taken;
    for (const QVariantList &marker : markers.rows()) {
        EmployeePeriod p;
        // The period text starts with the first day; only its first 11 characters are parsed, so
        // anything after them is ignored.
        p.from = platform::parseLongDate(marker.value(1).toString().left(11));
        p.to = marker.value(0).toDate();
        // A marker without a readable period names no period; the markers of one period
        // that other units wrote name the same one.
        if (!p.from.isValid() || !p.to.isValid() || taken.contains(p.to))
            continue;
        taken.insert(p.to);
        // Counted for this one employee only; the result is keyed by serialKey of the serial,
        // which is looked up on the next line.
        const auto unpaid = attendance::countUnpaidMarks(
            db, p.from, p.to, attendance::EmployeeSet::one(request.serial));
        p.lossOfPay = unpaid.value(attendance::serialKey(request.serial)).lossOfPay();
        // Without permitted units no amounts are loaded, so the period still gets a row with its
        // loss of pay but an empty amount list.
        if (!request.permittedUnits.isEmpty()) {
            SqlCondition where{kEmployee,
                               {request.serial, request.compCode, request.compCode}};
            where += units;
            p.amounts = loadSummedAmounts(db, p.from, p.to, where, HeadOrder::FlagThenPriority,
                                          periodKey(p.to));
        }
        periods.push_back(std::move(p));
    }
    return periods;
}

void setUpEmployeeSplitupSheet(platform::Worksheet &sheet,
                               const std::vector<PayHeadColumn> &heads, const QString &title,
                               const QString &subtitle)
{
    std::vector<SheetColumn> columns{{QStringLiteral("Sl No"), 5},
                                     {QStringLiteral("Salary Period"), 12},
                                     {QStringLiteral("LOP"), 10}};
    for (const PayHeadColumn &h : heads)
        columns.push_back({h.shortName, 8});
    columns.push_back({QStringLiteral("NET SAL"), 8});
    layOutSplitupSheet(sheet, title, subtitle, columns);
    sheet.setHAlign({kHeadRow, 1, kHeadRow, int(columns.size())}, platform::HAlign::Right);
}

QString employeeSplitupLine(const QString &code, const QString &name, const QDate &from,
                            const QDate &to)
{
    return QStringLiteral("Pay Slip Split Up [") + code + QStringLiteral(" -") + name
           + QLatin1Char(']') + platform::gridDate(from) + QStringLiteral(" To ")
           + platform::gridDate(to);
}

int writeEmployeeSplitup(platform::Worksheet &sheet, const std::vector<PayHeadColumn> &heads,
                         const std::vector<EmployeePeriod> &periods)
{
    // Head columns follow the three fixed ones: with 5 heads they are columns 4 to 8, and NET SAL
    // is column 9.
    const int netCol = kEmployeeSplitupFixedColumns + int(heads.size()) + 1;
    AmountPlaces places;
    // Columns are registered by the heading text written at setup, so amounts find their column by
    // short name; the loop starts at column 3, so the LOP heading is registered too.
    for (int c = kEmployeeSplitupFixedColumns; c <= netCol; ++c)
        places.addColumn(sheet.text(kHeadRow, c), c);

    int row = kHeadRow;
    int number = 0;
    for (const EmployeePeriod &p : periods) {
        ++row;
        // Every period takes a row and its LOP, but only a period with amounts gets a serial
        // number and its month label, so the numbers can skip rows.
        sheet.setNumber(row, 3, p.lossOfPay);
        if (p.amounts.empty())
            continue;
        ++number;
        sheet.setText(row, 1, QString::number(number));
        sheet.setText(row, 2, QLocale::c().toString(p.to, QStringLiteral("MMM-yyyy")));
        // Registered before placing, so that placeAmounts can find the row for this period's key.
        places.addRow(periodKey(p.to), row);
        for (const auto &[placedRow, totals] : placeAmounts(sheet, places, p.amounts))
            writeAmount(sheet, placedRow, netCol, platform::Round(totals.net, 0));
    }

    // Leaves one empty row before the totals; with no periods, row stays at kHeadRow (3), the sums
    // run over no rows and row 5 gets zeros.
    const int total = row + 2;
    sheet.setText(total, 2, QStringLiteral("Total"));
    for (int c = kEmployeeSplitupFixedColumns; c <= netCol; ++c) {
        double sum = 0;
        // The sums are read back from the cells, so they include whatever was written there,
        // including LOP in column 3.
        for (int r = kFirstReportRow; r <= row; ++r)
            sum += sheet.number(r, c);
        writeAmount(sheet, total, c, platform::Round(sum, 0));
    }
    // Covers the period rows only; the total row is formatted on its own after its styling below.
    formatAmounts(sheet, {kFirstReportRow, kEmployeeSplitupFixedColumns, row, netCol});
    const platform::Rgb teal{0, 64, 64};
    const platform::Rgb white{255, 255, 255};
    const platform::CellRange labels{total, 1, total, 2};
    const platform::CellRange sums{total, kEmployeeSplitupFixedColumns, total, netCol};
    for (const platform::CellRange &block : {labels, sums}) {
        sheet.setBold(block, true);
        sheet.setTextColor(block, white);
        sheet.setFill(block, teal);
    }
    sheet.setHAlign(labels, platform::HAlign::Left);
    formatAmounts(sheet, sums);
    return total;
}

} // namespace reports::salary
