// Times the print of 10,000 made-up slips against its budget of 0.5 s (slipprintcase.cpp), then
// the PF contribution statement of a whole company against the floor the database
// sets for it: the bare SELECT of the same salary lines (the members' PF wage lines and
// their E.C and additional PF lines). The statement is built as the window builds it:
// the members and amounts read, then written into a Sheet and shown. Then the control
// statement of the month with every unit ticked, into a Sheet, against the bare SELECT of
// the month's lines grouped by pay head. Then the head-count summary of every unit by
// department, counted and with the month's gross pay (headcountcase.cpp). Then the pay slips and the remuneration slips of each
// company, built as the Show button builds them, against their two statements (the earnings
// and deductions, and the items paid apart). Then the bank and professional-tax statements of
// each company against the bare SELECT of the lines they sum, and the time of the bank print.
// Then the day lists of night allowance, voucher payments,
// additions, deductions and bonus: their FillList over the generator's list day, on which
// every employee has an entry of each, against the bare SELECT of the same rows. Then the
// overtime list of each company over the month and the mobile-number list against the bare
// SELECT of their rows. Then the input reports of the month (deductions, voucher payments,
// additions, night allowance) against the bare SELECT of their rows. Runs on the offscreen
// platform unless QT_QPA_PLATFORM says otherwise.
#include "attendance_cases.h"
#include "benchoptions.h"
#include "companygenerator.h"
#include "floorbenchmark.h"
#include "headcountcase.h"
#include "inputlistcases.h"
#include "inputreportcases.h"
#include "employeelistcase.h"
#include "leavelistcase.h"
#include "legacyreportcases.h"
#include "slipprintcase.h"
#include "splitup_cases.h"
#include "wholerun.h"

#include "inputs/daylists.h"
#include "inputs/ui/frmNightAllowanceList.h"
#include "inputs/ui/frmVoucherPaymentList.h"
#include "inputs/ui/paydaylist.h"
#include "legacy/ui/frmEmployeeList.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/ui/datebox.h"
#include "platform/ui/offscreen.h"
#include "platform/ui/sheet.h"
#include "reports/inputs/controltotals.h"
#include "shell/session.h"
#include "slips/bankprint.h"
#include "slips/bankstatement.h"
#include "slips/payslips.h"
#include "slips/pfsheet.h"
#include "slips/pfstatement.h"
#include "slips/ptaxstatement.h"
#include "slips/slipsheet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <algorithm>
#include <vector>

using namespace bench;

namespace {

const QString kLines = QStringLiteral(
    "SELECT hr_emp_salary.emp_slno,hr_emp_salary.emp_code,emp_sal_type,emp_sal_dr,emp_sal_cr "
    "FROM hr_emp_salary Inner join hr_employee on hr_employee.emp_slno=hr_emp_salary.emp_slno "
    "and emp_pf_flag=1 where (emp_sal_date_from>=? and emp_sal_date_to<=?) and emp_sal_type in "
    "(%1) and hr_employee.comp_code=?");

struct Timing
{
    qint64 rows = 0; // rows read (floor), or members or employees listed (report)
    double seconds = 0;
};

// The floor: the lines the statement reads, in one statement, every row fetched.
Timing bareSelect(platform::Db &db, const QString &comp, const Period &period)
{
    QElapsedTimer timer;
    timer.start();
    QStringList heads = slips::pfWageHeads(db, comp, period.first);
    heads << slips::kEmployeePf << slips::kAdditionalPf;
    platform::Params params{platform::sqlDate(period.first), platform::sqlDate(period.last)};
    for (const QString &head : heads)
        params << head;
    params << comp;
    const platform::Reader r = db.query(kLines.arg(platform::placeholders(heads.size())), params);
    return {r.rowCount(), double(timer.nsecsElapsed()) / 1e9};
}

// The statement into a sheet on screen, as the Show button makes it in the window that
// its Load laid out.
Timing statement(platform::Db &db, const QString &comp, const Period &period)
{
    platform::Sheet sheet;
    slips::layOutPfSheet(sheet.worksheet(), comp, QStringLiteral("TVM"));
    sheet.refresh();
    QElapsedTimer timer;
    timer.start();
    slips::writePfHeading(sheet.worksheet(), comp, QStringLiteral("TVM"));
    const slips::PfStatement s =
        slips::loadPfStatement(db, {comp, period.first, period.last, QString(), QString()});
    const int totals = slips::writePfStatement(sheet.worksheet(), s, period.last);
    sheet.setTopRow(std::max(1, totals - 10));
    sheet.refresh();
    return {qint64(s.members.size()), double(timer.nsecsElapsed()) / 1e9};
}

const QString kControlLines = QStringLiteral(
    "Select emp_sal_type,sum(emp_sal_dr-emp_sal_cr) from hr_emp_salary where "
    "emp_sal_date_from>=? and emp_sal_date_to<=? group by emp_sal_type");

// The control statement's floor: the month's lines summed by pay head, nothing joined.
Timing controlFloor(platform::Db &db, const Period &period)
{
    QElapsedTimer timer;
    timer.start();
    const platform::Reader r = db.query(
        kControlLines, {platform::sqlDate(period.first), platform::sqlDate(period.last)});
    return {r.rowCount(), double(timer.nsecsElapsed()) / 1e9};
}

// The control statement with every unit ticked, into a sheet on screen, as its Show
// makes it.
Timing controlStatement(platform::Db &db, const Period &period, const QStringList &units)
{
    platform::Sheet sheet;
    reports::inputs::setUpControlSheet(sheet.worksheet(), QString(), QString());
    sheet.refresh();
    QElapsedTimer timer;
    timer.start();
    reports::inputs::ControlRequest request;
    request.from = period.first;
    request.to = period.last;
    request.permittedUnits = units;
    const std::vector<reports::inputs::ControlTotal> totals =
        reports::inputs::loadControlTotals(db, request);
    reports::inputs::writeControlStatement(sheet.worksheet(), period.first, period.last, totals);
    sheet.refresh();
    return {qint64(totals.size()), double(timer.nsecsElapsed()) / 1e9};
}

slips::SlipChoice companySlips(const QString &comp, const Period &period)
{
    slips::SlipChoice choice;
    choice.from = period.first;
    choice.to = period.last;
    choice.compCode = comp;
    return choice;
}

// The floor of a slip build: its two statements, every row fetched.
template<slips::SlipKind kind>
Timing bareSlipSelects(platform::Db &db, const QString &comp, const Period &period)
{
    QElapsedTimer timer;
    timer.start();
    const slips::SlipStatements s = slips::slipStatements(companySlips(comp, period), kind);
    const platform::Reader lines = db.query(s.lines.sql, s.lines.params);
    const platform::Reader items = db.query(s.items.sql, s.items.params);
    return {lines.rowCount() + items.rowCount(), double(timer.nsecsElapsed()) / 1e9};
}

// The company's slips into a sheet on screen, as the Show button builds them in the window
// that its Load laid out.
template<slips::SlipKind kind>
Timing slipBuild(platform::Db &db, const QString &comp, const Period &period)
{
    platform::Sheet sheet;
    slips::layOutSlipSheet(sheet.worksheet(), comp, QString());
    sheet.refresh();
    QElapsedTimer timer;
    timer.start();
    const int blocks =
        slips::writeSlips(db, sheet.worksheet(), companySlips(comp, period), kind);
    sheet.setTopRow(slips::SlipTable::kFirstRow);
    sheet.refresh();
    return {blocks, double(timer.nsecsElapsed()) / 1e9};
}

// The older employee list's floor: the same rows and columns in one bare statement.
const QString kOlderListColumns = QStringLiteral(
    "Select emp_code_char,emp_code,emp_name,desig_name,dept_name,emp_address,emp_address2,"
    "emp_address3,emp_phone,hr_employee.emp_slno,unit_name From hr0910.hr_employee "
    "Left Outer Join hr0910.hr_designation on desig_code=emp_desig_code "
    "Left Outer Join tarvelo.unitmaster on tarvelo.unitmaster.unit_code=emp_unit_code "
    "Left Outer Join hr0910.hr_department on dept_code=emp_dept_code "
    "Left Outer join hr_emp_det on hr_emp_det.emp_slno=hr_employee.emp_slno order by emp_name");

Timing olderListFloor(platform::Db &db)
{
    QElapsedTimer timer;
    timer.start();
    const platform::Reader r = db.query(kOlderListColumns);
    return {r.rowCount(), double(timer.nsecsElapsed()) / 1e9};
}

// The older list filled with no filter, every company, in its window as F5 fills it.
Timing olderListFill(frmEmployeeList &window)
{
    QElapsedTimer timer;
    timer.start();
    window.FillEmployeeList();
    return {0, double(timer.nsecsElapsed()) / 1e9};
}

// The floor of a day list: its statement, every row fetched.
Timing bareList(platform::Db &db, const inputs::ListQuery &q)
{
    QElapsedTimer timer;
    timer.start();
    const platform::Reader r = db.query(q.sql, q.params);
    return {r.rowCount(), double(timer.nsecsElapsed()) / 1e9};
}

// F5 in the list window, shown, on the day.
Timing fillShown(inputs::ui::EntryListWindow &list, const QDate &day)
{
    list.show();
    list.findChild<platform::DateBox *>(QStringLiteral("DtFrom"))->setDate(day);
    QElapsedTimer timer;
    timer.start();
    list.FillList();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const auto *sheet = list.findChild<platform::Sheet *>();
    return {sheet ? sheet->worksheet().maxRows() - 1 : 0, seconds};
}

template <class List>
Timing fillList(const QDate &day)
{
    List list;
    return fillShown(list, day);
}

template <const inputs::ui::PayDayListWindow::Kind &kind>
Timing fillPayList(const QDate &day)
{
    inputs::ui::PayDayListWindow list(kind);
    return fillShown(list, day);
}

double median(std::vector<double> values);

// The day lists of each company, medians of `runs`; returns false when the day is empty.
bool timeDayLists(platform::Db &db, const QDate &day, qint64 runs)
{
    double floorTotal = 0;
    double fillTotal = 0;
    qint64 listed = 0;
    for (const QString &comp : {QStringLiteral("QM"), QStringLiteral("QN"),
                                QStringLiteral("QVR")}) {
        auto &session = mdlTarvelo::session();
        session.CompCode = comp;
        session.UnitCode = QStringLiteral("TVM");
        session.UserId = QStringLiteral("1");
        const struct
        {
            const char *name;
            inputs::ListQuery query;
            Timing (*fill)(const QDate &);
        } lists[] = {
            {"night allowance", inputs::nightAllowanceQuery(comp, day, QString()),
             &fillList<frmNightAllowanceList>},
            {"voucher payments", inputs::payDayQuery(inputs::PayDayList::Additions, comp, day),
             &fillList<frmVoucherPaymentList>},
            {"additions", inputs::payDayQuery(inputs::PayDayList::Additions, comp, day),
             &fillPayList<inputs::ui::PayDayListWindow::kAdditions>},
            {"deductions", inputs::payDayQuery(inputs::PayDayList::Deductions, comp, day),
             &fillPayList<inputs::ui::PayDayListWindow::kDeductions>},
            {"bonus", inputs::payDayQuery(inputs::PayDayList::Bonus, comp, day),
             &fillPayList<inputs::ui::PayDayListWindow::kBonus>},
        };
        for (const auto &l : lists) {
            std::vector<double> floors;
            std::vector<double> fills;
            Timing rows;
            Timing shown;
            for (qint64 i = 0; i < runs; ++i) {
                rows = bareList(db, l.query);
                floors.push_back(rows.seconds);
                shown = l.fill(day);
                fills.push_back(shown.seconds);
            }
            const double f = median(floors);
            const double b = median(fills);
            floorTotal += f;
            fillTotal += b;
            listed += shown.rows;
            say(QStringLiteral("%1 %2 list: %3 rows of %4; FillList %5 s, floor %6 s, ratio %7")
                    .arg(comp, QString::fromLatin1(l.name), grouped(shown.rows),
                         grouped(rows.rows), fixed(b, 3), fixed(f, 3),
                         fixed(f > 0 ? b / f : 0, 2)));
        }
    }
    if (listed == 0)
        return false;
    say(QStringLiteral("day lists of %1 (medians of %2 runs): FillList %3 s, floor %4 s, "
                       "ratio %5 (target at most 3)")
            .arg(day.toString(Qt::ISODate))
            .arg(runs)
            .arg(fixed(fillTotal, 3), fixed(floorTotal, 3),
                 fixed(floorTotal > 0 ? fillTotal / floorTotal : 0, 2)));
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

Timing timed(const std::function<qint64()> &work)
{
    QElapsedTimer timer;
    timer.start();
    const qint64 rows = work();
    return {rows, double(timer.nsecsElapsed()) / 1e9};
}

// The medians of `runs` timings of the floor and of the build, said with their ratio.
void compare(const QString &what, qint64 runs, double target,
             const std::function<Timing()> &floor, const std::function<Timing()> &build)
{
    std::vector<double> floors;
    std::vector<double> builds;
    Timing f;
    Timing b;
    for (qint64 i = 0; i < runs; ++i) {
        f = floor();
        floors.push_back(f.seconds);
        b = build();
        builds.push_back(b.seconds);
    }
    const double fm = median(floors);
    const double bm = median(builds);
    say(QStringLiteral("%1 (medians of %2 runs): %3 rows from %4; %5 s, floor %6 s, ratio %7 "
                       "(target at most %8)")
            .arg(what)
            .arg(runs)
            .arg(grouped(b.rows), grouped(f.rows), fixed(bm, 3), fixed(fm, 3),
                 fixed(fm > 0 ? bm / fm : 0, 2), fixed(target, 0)));
}

const QString kBankLines = QStringLiteral(
    "SELECT hr_emp_salary.emp_slno,emp_sal_dr,emp_sal_cr FROM hr_emp_salary where "
    "emp_sal_date_from>=? and emp_sal_date_to<=? and emp_sal_type not in "
    "('OTH0000000031','OTH0000000032') and comp_code=?");
const QString kPTaxLines = QStringLiteral(
    "SELECT hr_emp_salary.emp_slno,emp_sal_dr FROM hr_emp_salary where emp_sal_date_from>=? "
    "and emp_sal_date_to<=? and emp_sal_type in ('OTH0000000001','OTH0000000002',"
    "'OTH0000000017') and comp_code=?");

Timing bareLines(platform::Db &db, const QString &sql, const QString &comp,
                 const Period &period)
{
    return timed([&] {
        return qint64(
            db.query(sql,
                     {platform::sqlDate(period.first), platform::sqlDate(period.last), comp})
                .rowCount());
    });
}

// The bank and professional-tax statements of a company into sheets as their Show makes
// them, and the bank print.
void bankAndTax(platform::Db &db, const QString &comp, const Period &period, qint64 runs)
{
    platform::Sheet bank;
    slips::layOutBankSheet(bank.worksheet(), comp, QStringLiteral("TVM"));
    compare(comp + QStringLiteral(" bank statement"), runs, 3,
            [&] { return bareLines(db, kBankLines, comp, period); },
            [&] {
                return timed([&] {
                    slips::BankRequest request;
                    request.compCode = comp;
                    request.from = period.first;
                    request.to = period.last;
                    slips::writeBankHeading(bank.worksheet(), comp, QString());
                    const auto rows = slips::loadBankStatement(db, request);
                    slips::writeBankStatement(bank.worksheet(), rows, period.last);
                    bank.refresh();
                    return qint64(rows.size());
                });
            });
    platform::Sheet tax;
    slips::layOutPTaxSheet(tax.worksheet(), comp, QStringLiteral("TVM"));
    compare(comp + QStringLiteral(" professional-tax statement"), runs, 3,
            [&] { return bareLines(db, kPTaxLines, comp, period); },
            [&] {
                return timed([&] {
                    slips::PTaxRequest request;
                    request.compCode = comp;
                    request.from = period.first;
                    request.to = period.last;
                    const auto rows = slips::loadPTaxStatement(db, request);
                    slips::writePTaxStatement(tax.worksheet(), rows, comp, QStringLiteral("TVM"),
                                              period.first);
                    tax.refresh();
                    return qint64(rows.size());
                });
            });
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bs.prn"));
    std::vector<double> prints;
    for (qint64 i = 0; i < runs; ++i) {
        prints.push_back(timed([&] {
                             platform::PrintFile file(path);
                             if (file.open())
                                 slips::PrintBankStatement(file, bank.worksheet());
                             file.close();
                             return qint64(0);
                         }).seconds);
    }
    say(QStringLiteral("%1 bank print (median of %2 runs): %3 bytes in %4 s")
            .arg(comp)
            .arg(runs)
            .arg(grouped(QFileInfo(path).size()), fixed(median(prints), 3)));
}

// The split-up cases' comparison: medians of `runs`, against a target of 3 × the floor.
Compare splitupCompare(qint64 runs)
{
    return [runs](const QString &what, const Measure &floor, const Measure &build) {
        const auto timing = [](const Measure &m) {
            return [&m] {
                const Measured x = m();
                return Timing{x.rows, x.seconds};
            };
        };
        compare(what, runs, 3, timing(floor), timing(build));
    };
}

// Runs `work` over the month's salary lines; when the month has none, the salary run makes
// them first, and afterwards they are removed and the pay the run raised is put back.
// False when there are none to be made.
bool overLinesOfMonth(platform::Db &db, const Period &period, const std::function<void()> &work)
{
    const bool madeLines = linesOfPeriod(db, period) == 0;
    if (madeLines && !runSalary(db, period).available) {
        complain(QStringLiteral("No salary lines to report on."));
        return false;
    }
    work();
    if (madeLines)
        removeRuns(db, period);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    platform::useOffscreenPlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("report_bench"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Times the PF contribution statement, the control statement and the pay slips of one "
        "month against the bare SELECT of the rows they read. When the month has no salary "
        "lines, the whole-company salary run makes them first and they are removed at the end."));
    parser.addHelpOption();
    addCommonOptions(parser);
    parser.addOption({QStringLiteral("runs"), QStringLiteral("Timed runs of each (default 5)."),
                      QStringLiteral("n"), QStringLiteral("5")});
    parser.addOption({QStringLiteral("attendance-only"),
                      QStringLiteral("Time only the attendance fill-in run and reports.")});
    parser.addOption({QStringLiteral("splitup-only"),
                      QStringLiteral("Time only the gross-and-net and split-up reports.")});
    parser.addOption({QStringLiteral("inputs-only"),
                      QStringLiteral("Time only the input reports (they need no salary lines).")});
    parser.addOption({QStringLiteral("legacy-only"),
                      QStringLiteral("Time only the contribution list, the head count by "
                                     "group and the pay split-up summary (the salary run of "
                                     "the month made first when it has no lines).")});
    parser.addOption({QStringLiteral("print-only"),
                      QStringLiteral("Time only the slips' and the bank statement's print files "
                                     "of made-up sheets (no server needed).")});
    parser.process(app);

    if (parser.isSet(QStringLiteral("print-only"))) {
        const std::optional<qint64> printRuns = positiveOption(parser, QStringLiteral("runs"));
        if (!printRuns)
            return 2;
        timeSlipPrint(int(*printRuns));
        timeBankPrint(10000, int(*printRuns));
        return 0;
    }

    const std::optional<Period> period = periodFrom(parser);
    const std::optional<platform::ConnectionParams> server = connectionFrom(parser);
    const std::optional<qint64> runs = positiveOption(parser, QStringLiteral("runs"));
    if (!period || !server || !runs)
        return 2;

    if (parser.isSet(QStringLiteral("inputs-only"))) {
        try {
            platform::Db::shared().open(*server);
            timeInputReports(platform::Db::shared(), *period, *runs);
        } catch (const platform::DbError &e) {
            complain(QStringLiteral("The benchmark stopped: %1").arg(e.text()));
            return 1;
        }
        return 0;
    }
    if (parser.isSet(QStringLiteral("legacy-only"))) {
        try {
            platform::Db &db = platform::Db::shared();
            db.open(*server);
            timeLegacyReports(db, int(*runs));
            // Only the split-up summary needs the month's salary lines.
            if (!overLinesOfMonth(db, *period,
                                  [&] { timeSplitupSummary(db, *period, int(*runs)); }))
                return 1;
        } catch (const platform::DbError &e) {
            complain(QStringLiteral("The benchmark stopped: %1").arg(e.text()));
            return 1;
        }
        return 0;
    }
    if (parser.isSet(QStringLiteral("attendance-only"))) {
        try {
            platform::Db::shared().open(*server);
            timeAttendanceCases(platform::Db::shared(), *period, *runs);
        } catch (const platform::DbError &e) {
            complain(QStringLiteral("The benchmark stopped: %1").arg(e.text()));
            return 1;
        }
        return 0;
    }
    if (parser.isSet(QStringLiteral("splitup-only"))) {
        try {
            platform::Db &db = platform::Db::shared();
            db.open(*server);
            if (!overLinesOfMonth(db, *period,
                                  [&] { timeSplitups(db, *period, splitupCompare(*runs)); }))
                return 1;
        } catch (const platform::DbError &e) {
            complain(QStringLiteral("The benchmark stopped: %1").arg(e.text()));
            return 1;
        }
        return 0;
    }
    timeSlipPrint(int(*runs));
    try {
        platform::Db &db = platform::Db::shared();
        db.open(*server);
        say(QStringLiteral("PF statement benchmark on %1, period %2")
                .arg(serverName(*server), period->text()));
        const bool madeLines = linesOfPeriod(db, *period) == 0;
        if (madeLines) {
            const RunOutcome run = runSalary(db, *period);
            if (!run.available) {
                complain(QStringLiteral("No salary lines to report on: %1").arg(run.note));
                return 1;
            }
            say(QStringLiteral("salary run made %1 lines in %2 s")
                    .arg(grouped(linesOfPeriod(db, *period)), fixed(run.seconds, 2)));
        }

        using Measure = Timing (*)(platform::Db &, const QString &, const Period &);
        const auto perCompany = [&](const QString &name, const QString &listed, Measure build,
                                    Measure floor) {
            double floorTotal = 0;
            double buildTotal = 0;
            for (const QString &comp : {QStringLiteral("QM"), QStringLiteral("QN"),
                                        QStringLiteral("QVR")}) {
                std::vector<double> floors;
                std::vector<double> builds;
                Timing read;
                Timing built;
                for (qint64 i = 0; i < *runs; ++i) {
                    read = floor(db, comp, *period);
                    floors.push_back(read.seconds);
                    built = build(db, comp, *period);
                    builds.push_back(built.seconds);
                }
                const double f = median(floors);
                const double b = median(builds);
                floorTotal += f;
                buildTotal += b;
                say(QStringLiteral("%1 %2: %3 %4 from %5 rows; built in %6 s, floor %7 s, "
                                   "ratio %8")
                        .arg(name, comp, grouped(built.rows), listed, grouped(read.rows),
                             fixed(b, 3), fixed(f, 3), fixed(f > 0 ? b / f : 0, 2)));
            }
            say(QStringLiteral("%1, all companies (medians of %2 runs): built in %3 s, floor "
                               "%4 s, ratio %5 (target at most 3)")
                    .arg(name)
                    .arg(*runs)
                    .arg(fixed(buildTotal, 3), fixed(floorTotal, 3),
                         fixed(floorTotal > 0 ? buildTotal / floorTotal : 0, 2)));
        };
        perCompany(QStringLiteral("PF statement"), QStringLiteral("members"), statement,
                   bareSelect);
        QStringList units;
        const platform::Reader unitRows =
            db.query(QStringLiteral("Select unit_code from tarvelo.unitmaster"));
        for (const QVariantList &row : unitRows.rows())
            units << row.value(0).toString();
        std::vector<double> controlFloors;
        std::vector<double> controlBuilds;
        Timing heads;
        for (qint64 i = 0; i < *runs; ++i) {
            controlFloors.push_back(controlFloor(db, *period).seconds);
            heads = controlStatement(db, *period, units);
            controlBuilds.push_back(heads.seconds);
        }
        const double cf = median(controlFloors);
        const double cb = median(controlBuilds);
        say(QStringLiteral("control statement (medians of %1 runs): %2 pay heads; statement "
                           "%3 s, floor %4 s, ratio %5 (target at most 2)")
                .arg(*runs)
                .arg(grouped(heads.rows), fixed(cb, 3), fixed(cf, 3),
                     fixed(cf > 0 ? cb / cf : 0, 2)));
        timeHeadCount(db, *period, units, *runs);
        perCompany(QStringLiteral("pay slips"), QStringLiteral("employees"),
                   slipBuild<slips::SlipKind::Pay>, bareSlipSelects<slips::SlipKind::Pay>);
        // The generated pay heads mark only the voucher head for the remuneration slip; with
        // every mark turned over for the measure, it covers the whole pay as the pay slip does.
        const QString turnOver = QStringLiteral(
            "update hr0910.hr_otherallowance set allowance_visible=1-allowance_visible");
        db.exec(turnOver);
        perCompany(QStringLiteral("remuneration slips"), QStringLiteral("employees"),
                   slipBuild<slips::SlipKind::Remuneration>,
                   bareSlipSelects<slips::SlipKind::Remuneration>);
        db.exec(turnOver);
        for (const QString &comp : {QStringLiteral("QM"), QStringLiteral("QN"),
                                    QStringLiteral("QVR")})
            bankAndTax(db, comp, *period, *runs);
        {
            frmEmployeeList window;
            window.show();
            std::vector<double> floors;
            std::vector<double> fills;
            Timing rows;
            for (qint64 i = 0; i < *runs; ++i) {
                rows = olderListFloor(db);
                floors.push_back(rows.seconds);
                fills.push_back(olderListFill(window).seconds);
            }
            const double f = median(floors);
            const double b = median(fills);
            say(QStringLiteral("older employee list: %1 employees; fill %2 s, floor %3 s, "
                               "ratio %4 (target at most 3)")
                    .arg(grouped(rows.rows), fixed(b, 3), fixed(f, 3),
                         fixed(f > 0 ? b / f : 0, 2)));
        }
        timeInputReports(db, *period, *runs);
        timeLeaveList(db, *period, int(*runs));
        timeSplitups(db, *period, splitupCompare(*runs));
        timeEmployeeList(db, int(*runs));
        timeLegacyReports(db, int(*runs));
        timeSplitupSummary(db, *period, int(*runs));
        if (!timeDayLists(db, listDay(*period), *runs))
            say(QStringLiteral("the day lists' day %1 holds no entry; generate the month again")
                    .arg(listDay(*period).toString(Qt::ISODate)));
        if (!timeOvertimeAndMobileLists(db, *period, *runs))
            say(QStringLiteral("the month holds no overtime entry; generate the month again"));
        timeAttendanceCases(db, *period, *runs);
        say(QStringLiteral("peak memory: %1 MB").arg(fixed(peakMemoryMb(), 1)));
        if (madeLines)
            removeRuns(db, *period);
    } catch (const platform::DbError &e) {
        complain(QStringLiteral("The benchmark stopped: %1").arg(e.text()));
        return 1;
    }
    return 0;
}
