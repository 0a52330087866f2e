/*
 * Times the overtime list window of each of three companies, and the mobile-number window, against
 * the bare SELECT from the same query builders. compare alternates a floor and a fill in each of
 * `runs` runs and reports their medians. The overtime results are summed over the companies and
 * said again as a whole. The mobile list is timed only when those lists held rows, and a fill's
 * row count is read off the window's sheet after filling.
 */
#include "inputlistcases.h"

#include "inputs/mobilenumbers.h"
#include "inputs/overtimelist.h"
#include "inputs/ui/frmCUGBSNL.h"
#include "inputs/ui/frmOvertimeList.h"
#include "platform/ui/sheet.h"
#include "shell/session.h"

#include "platform/ui/datebox.h"
#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace bench {

namespace {

struct Measured
{
    qint64 rows = 0;
    double seconds = 0;
};

// Wraps any counting work in a nanosecond timer. Callers that fill a window return 0 here and set
// rows afterwards from the sheet.
Measured timed(const std::function<qint64()> &work)
{
    QElapsedTimer timer;
    timer.start();
    const qint64 rows = work();
    return {rows, double(timer.nsecsElapsed()) / 1e9};
}

Measured bareSelect(platform::Db &db, const inputs::ListQuery &q)
{
    return timed([&] { return qint64(db.query(q.sql, q.params).rowCount()); });
}

// Returns the upper middle for an even count ({1,2,3,4} gives 3) and 0 when empty.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Ratio
{
    double fill = 0;
    double floor = 0;
    qint64 rows = 0;
};

// The medians of `runs` floors and fills, said with their ratio under `name`.
Ratio compare(const QString &name, qint64 runs, const std::function<Measured()> &floor,
              const std::function<Measured()> &fill)
{
    std::vector<double> floors;
    std::vector<double> fills;
    // rows and shown keep only the last run's counts. The floor is called before the fill in every
    // run.
    Measured rows;
    Measured shown;
    for (qint64 i = 0; i < runs; ++i) {
        rows = floor();
        floors.push_back(rows.seconds);
        shown = fill();
        fills.push_back(shown.seconds);
    }
    const Ratio r{median(fills), median(floors), shown.rows};
    say(QStringLiteral("%1 (medians of %2 runs): %3 rows of %4; fill %5 s, floor %6 s, "
                       "ratio %7 (target at most 3)")
            .arg(name)
            .arg(runs)
            .arg(grouped(shown.rows), grouped(rows.rows), fixed(r.fill, 3), fixed(r.floor, 3),
                 fixed(r.floor > 0 ? r.fill / r.floor : 0, 2)));
    return r;
}

// Sets the shared session's company, with a fixed unit and user. It runs before each overtime
// window is built, so that window is created and filled while the session names that company.
void useCompany(const QString &comp)
{
    auto &session = mdlTarvelo::session();
    session.CompCode = comp;
    session.UnitCode = QStringLiteral("TVM");
    session.UserId = QStringLiteral("1");
}

} // namespace

bool timeOvertimeAndMobileLists(platform::Db &db, const Period &month, qint64 runs)
{
    Ratio total;
    for (const QString &comp :
         {QStringLiteral("QM"), QStringLiteral("QN"), QStringLiteral("QVR")}) {
        useCompany(comp);
        frmOvertimeList list;
        list.show();
        list.findChild<platform::DateBox *>(QStringLiteral("DtFrom"))->setDate(month.first);
        list.findChild<platform::DateBox *>(QStringLiteral("DtTo"))->setDate(month.last);
        const auto *sheet = list.findChild<platform::Sheet *>();
        const Ratio r = compare(
            comp + QStringLiteral(" overtime list"), runs,
            [&] {
                return bareSelect(db, inputs::overtimeListQuery(comp, month.first, month.last,
                                                                QString()));
            },
            [&] {
                Measured m = timed([&] {
                    list.FillList();
                    return qint64(0);
                });
                // The entries, without the empty row and the total.
                m.rows = sheet->worksheet().maxRows() - 3;
                return m;
            });
        // The totals add the three companies' medians, so the whole-month ratio is a ratio of
        // summed medians, not a median of summed runs.
        total.fill += r.fill;
        total.floor += r.floor;
        total.rows += r.rows;
    }
    // When no company has an overtime row, the mobile-number list is not timed and the caller gets
    // false.
    if (total.rows <= 0)
        return false;
    say(QStringLiteral("overtime lists of %1 (medians of %2 runs): FillList %3 s, floor %4 s, "
                       "ratio %5")
            .arg(month.text())
            .arg(runs)
            .arg(fixed(total.fill, 3), fixed(total.floor, 3),
                 fixed(total.floor > 0 ? total.fill / total.floor : 0, 2)));

    frmCUGBSNL numbers;
    numbers.show();
    const auto *sheet = numbers.findChild<platform::Sheet *>();
    compare(
        QStringLiteral("mobile-number list"), runs,
        [&] { return bareSelect(db, inputs::mobileListQuery(QString())); },
        [&] {
            Measured t = timed([&] {
                // The list as a search's Enter makes it: the headings, then the numbers.
                numbers.SetCugHeadings();
                numbers.FillCugList();
                return qint64(0);
            });
            // Subtracts the rows above the first number row; for example, a first number row of 4
            // leaves maxRows minus 3 numbers.
            t.rows = sheet->worksheet().maxRows() - (frmCUGBSNL::kFirstNumberRow - 1);
            return t;
        });
    return true;
}

} // namespace bench
