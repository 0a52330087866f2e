/*
 * Times the employee particulars list for every unit, with one sheet per unit, against a floor
 * that only runs the list's SELECT. The request is built once from every unit code in
 * tarvelo.unitmaster, and the floor's statement is derived from that same request, so both sides
 * read the same rows. The sheet is shown before timing, so each run writes into and refreshes a
 * visible window.
 */
#include "employeelistcase.h"

#include "casetiming.h"

#include "platform/ui/sheet.h"
#include "reports/employees/employeelist.h"

namespace bench {

void timeEmployeeList(platform::Db &db, int runs)
{
    reports::employees::EmployeeListRequest request;
    const platform::Reader units =
        db.query(QStringLiteral("Select unit_code from tarvelo.unitmaster"));
    for (const QVariantList &row : units.rows())
        request.permittedUnits << row.value(0).toString();
    // Every permitted unit is also selected, so the list covers the whole organisation.
    request.units = request.permittedUnits;
    request.grouping = reports::employees::SheetGrouping::Unit;
    const reports::SqlCondition statement = reports::employees::employeeListStatement(request);

    platform::Sheet sheet;
    sheet.show();
    const Comparison c = compareWithFloor(
        runs,
        [&] {
            // As the Show button builds it.
            return measure([&] {
                const auto rows = reports::employees::loadEmployeeList(db, request);
                reports::employees::writeEmployeeList(sheet.book(), request, rows,
                                                      QStringLiteral("Employee List"));
                sheet.setActiveSheet(0);
                sheet.setTopRow(1);
                sheet.refresh();
                return qint64(rows.size());
            });
        },
        [&] {
            return measure(
                [&] { return qint64(db.query(statement.sql, statement.params).rowCount()); });
        });
    sayComparison(QStringLiteral("employee particulars list, sheets per unit"), runs, c, 3);
}

} // namespace bench
