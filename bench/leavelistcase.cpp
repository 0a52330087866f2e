/*
 * Times the leave list window, shown with its dates set to the period, against its bare SELECT
 * through compareWithFloor. The fill is passed first and the floor second, and the comparison is
 * said against a target of 3.
 */
#include "leavelistcase.h"

#include "casetiming.h"

#include "attendance/leavelist.h"
#include "attendance/ui/frmLeaveList.h"
#include "platform/ui/sheet.h"

#include "platform/ui/datebox.h"

namespace bench {

void timeLeaveList(platform::Db &db, const Period &period, int runs)
{
    frmLeaveList window;
    window.show();
    window.findChild<platform::DateBox *>(QStringLiteral("DtFrom"))->setDate(period.first);
    window.findChild<platform::DateBox *>(QStringLiteral("DtTo"))->setDate(period.last);
    const auto *sheet = window.findChild<platform::Sheet *>();
    const attendance::LeaveListQuery q = attendance::leaveListQuery(period.first, period.last);
    const Comparison c = compareWithFloor(
        runs,
        [&] {
            // F5: every employee's entries.
            Measured m = measure([&] {
                window.FillLeaveList(QString());
                return qint64(0);
            });
            // Without a sheet the count is 0; otherwise one sheet row is left out of the entries.
            m.rows = sheet ? sheet->worksheet().maxRows() - 1 : 0;
            return m;
        },
        [&] { return measure([&] { return qint64(db.query(q.sql, q.params).rowCount()); }); });
    sayComparison(QStringLiteral("leave list of %1").arg(period.text()), runs, c, 3);
}

} // namespace bench
