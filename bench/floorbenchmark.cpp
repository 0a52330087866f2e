/*
 * Builds salary-run workloads and times writing them straight into the hr0910 salary tables. Each
 * workload entry is one employee's salary lines plus a snapshot row. syntheticWorkload makes both
 * from active employees by fixed formulas, while workloadFromTables reads back what is already
 * stored for the period. clearPeriod deletes the period's lines, snapshots, pay records and run
 * records, so runFloor's inserts are not added to rows left by an earlier run. runFloor writes
 * each employee in its own transaction and reports the counts and elapsed seconds.
 */
#include "floorbenchmark.h"

#include <QElapsedTimer>
#include <QHash>

#include <cmath>

namespace bench {

namespace {

using platform::Db;

// syntheticWorkload reads these columns by position (0 to 23), so reordering them breaks the
// mapping there.
const QString kEmployeesOfRun = QStringLiteral(
    "SELECT emp_unit_code, comp_code, concat(emp_code_char, emp_code) AS emp_code, emp_slno, "
    "emp_desig_code, emp_dept_code, emp_class_code, emp_sal_code, emp_cat_code, "
    "emp_group_code, emp_type, emp_pf, emp_bank, emp_esi, emp_pf_flag, emp_pf_limit, "
    "emp_add_pf_flag, emp_add_pf_rate, emp_pension, emp_esi_flag, emp_empr_esi_flag, "
    "emp_basic, emp_da, emp_performance_allowance "
    "FROM hr0910.hr_employee WHERE emp_flag = 0 AND emp_disable = 0 "
    "ORDER BY comp_code, emp_slno");

// Twenty-three columns. Both the insert's placeholders and the snapshot lists built in
// syntheticWorkload and workloadFromTables follow this order.
const QString kSnapshotColumns = QStringLiteral(
    "emp_slno, emp_code, emp_comp_code, emp_desig_code, emp_dept_code, emp_unit_code, "
    "emp_class_code, emp_sal_code, emp_cat_code, emp_group_code, emp_type, emp_pf_ac_no, "
    "emp_bank_ac_no, emp_esi_ac_no, emp_sal_date_from, emp_sal_date_to, emp_pf_flag, "
    "emp_pf_limit, emp_add_pf_flag, emp_add_pf_rate, emp_pension, emp_esi_flag, "
    "emp_empr_esi_flag");

// 22 "?," plus a final "?" gives 23 placeholders, one per snapshot column.
const QString kSnapshotInsert = QStringLiteral("INSERT INTO hr0910.hr_emp_sal_det (")
    + kSnapshotColumns + QStringLiteral(") VALUES (") + QStringLiteral("?,").repeated(22)
    + QStringLiteral("?)");

// Reads the same columns in the same order, so a row read back can be bound unchanged to
// kSnapshotInsert.
const QString kSnapshotsOfPeriod = QStringLiteral("SELECT ") + kSnapshotColumns
    + QStringLiteral(" FROM hr0910.hr_emp_sal_det "
                     "WHERE emp_sal_date_from = ? "
                     "AND emp_sal_date_to = ?");

// Sorted distinct serials, which workloadFromTables cuts into BETWEEN ranges.
const QString kEmployeesWithLines
    = QStringLiteral("SELECT DISTINCT emp_slno FROM hr0910.hr_emp_salary "
                     "WHERE emp_sal_date_from = ? AND emp_sal_date_to = ? ORDER BY emp_slno");

// Through the index of employee and period, so an employee's lines come in the
// order they were written.
const QString kLinesOfEmployees = QStringLiteral(
    "SELECT unit_code, comp_code, emp_code, emp_slno, emp_sal_dr, emp_sal_cr, emp_sal_type, "
    "emp_sal_slno, emp_sal_ad, emp_LP_Full, emp_LP_Half, emp_cpi_cur, emp_cpi_last "
    "FROM hr0910.hr_emp_salary WHERE emp_slno BETWEEN ? AND ? "
    "AND emp_sal_date_from = ? AND emp_sal_date_to = ?");

const QString kLinesHead = QStringLiteral(
    "INSERT INTO hr0910.hr_emp_salary (unit_code, comp_code, emp_code, emp_slno, "
    "emp_sal_date_from, emp_sal_date_to, emp_sal_dr, emp_sal_cr, emp_sal_type, emp_sal_slno, "
    "emp_sal_ad, emp_LP_Full, emp_LP_Half, emp_cpi_cur, emp_cpi_last) VALUES ");
// Must equal the 15 columns named in kLinesHead. runFloor binds exactly this many values per line,
// in that order.
constexpr int kLineColumns = 15;

// The range test removes any row whose period lies inside the month, not only rows matching it
// exactly.
const QString kDeleteLines = QStringLiteral(
    "DELETE FROM hr0910.hr_emp_salary WHERE emp_sal_date_from >= ? AND emp_sal_date_to <= ?");
const QString kDeleteSnapshots = QStringLiteral(
    "DELETE FROM hr0910.hr_emp_sal_det WHERE emp_sal_date_from >= ? AND emp_sal_date_to <= ?");
const QString kDeletePayRecords = QStringLiteral(
    "DELETE FROM hr0910.hr_emp_sal_basic WHERE emp_sal_date_from >= ? AND emp_sal_date_to <= ?");
const QString kDeleteRunRecords = QStringLiteral(
    "DELETE FROM hr0910.hr_sal_run WHERE emp_sal_date_from >= ? AND emp_sal_date_to <= ?");

// Qt binds a null QString as NULL; the salary tables want '' for empty text.
QVariant notNull(const QVariant &v)
{
    // Only a null string or an invalid variant becomes ''. Null dates and numbers stay NULL.
    if (v.isNull() && (v.typeId() == QMetaType::QString || !v.isValid()))
        return QString(QLatin1String(""));
    return v;
}

QString text(const QVariant &v)
{
    return v.isNull() ? QString(QLatin1String("")) : v.toString();
}

double wholeRupees(double amount)
{
    // With the default mode, 1800.5 gives 1800 and 1801.5 gives 1802.
    return std::nearbyint(amount); // the default rounding mode: halves to even
}

// Makes 20 lines, or 21 for QM, which has one more earning. For a non-wage-board employee with
// basic 20000, no fixed DA or performance and index 0: pay is 19000, DA is 1000, HRA is 1900,
// gross is 23650, the first deduction is ceil(177.375) = 178 and PF is 1800.
std::vector<SalaryLine> syntheticLines(const QString &comp, const QString &type,
                                       const QString &scale, double basic, double fixedDa,
                                       double perf, int index)
{
    const bool qm = comp == QStringLiteral("QM");
    const bool qn = comp == QStringLiteral("QN");
    const bool wageBoard = qm || qn;
    // For QM and QN, the scale-basic head is used when a salary scale code is present. Otherwise
    // it is used only for that employee type.
    const bool scaleBasic = wageBoard ? !scale.isEmpty() : type == QStringLiteral("EMPT000000001");

    std::vector<SalaryLine> lines;
    lines.reserve(21);
    auto earn = [&](const char *head, double amount, double order, int group) {
        SalaryLine l;
        l.type = QString::fromLatin1(head);
        l.dr = amount;
        l.order = order;
        l.group = group;
        lines.push_back(l);
        // The pointer is used before the next push. Reserving 21 covers the largest count, so no
        // reallocation moves it.
        return &lines.back();
    };
    auto deduct = [&](const char *head, double amount, double order, int group) {
        SalaryLine l;
        l.type = QString::fromLatin1(head);
        l.cr = amount;
        l.order = order;
        l.group = group;
        lines.push_back(l);
    };

    // Every eleventh employee loses 1.5 days, which are split below into 1 full and 0.5 half.
    const double lop = index % 11 == 0 ? 1.5 : 0.0; // a share of employees lose some pay
    const double pay = basic - basic / 30.0 * lop;
    SalaryLine *basicLine = earn(scaleBasic ? "OTH0000000001" : "OTH0000000002", pay, 1, 1);
    basicLine->lpFull = std::floor(lop);
    basicLine->lpHalf = lop - std::floor(lop);

    double da = fixedDa;
    if (qm) {
        earn("OTH0000000047", pay * 0.2, 2, 1);
        // A positive fixed DA wins. Otherwise it is a percentage of basic rounded to paise, e.g.
        // basic 12345 gives round(61725)/100 = 617.25.
        da = fixedDa > 0 ? fixedDa : std::round(basic * 5.0) / 100.0;
    } else if (qn) {
        da = fixedDa > 0 ? fixedDa : std::round(basic * 45.0) / 100.0;
    } else if (fixedDa == 0) {
        da = std::round(basic * 5.0) / 100.0;
    }
    SalaryLine *daLine = earn("OTH0000000017", da, wageBoard ? 3 : 2, 1);
    // The index figures go only on a computed DA, never on a fixed one.
    if (fixedDa == 0) {
        daLine->cpiCur = wageBoard ? 5460 : 504;
        daLine->cpiLast = wageBoard ? 5200 : 480;
    }
    const double hra = pay * 0.10;
    earn("OTH0000000019", hra, wageBoard ? 4 : 3, 1);
    if (wageBoard)
        earn("OTH0000000048", pay * 0.05, 5, 1);
    else
        earn("OTH0000000020", 250, 4, 1);
    const double performance = perf > 0 ? perf : 500;
    earn("OTH0000000016", performance, 3, 3);
    earn("OTH0000000006", 400, 5, 1);
    earn("OTH0000000054", 100, 6, 1);
    earn("OTH0000000023", 750, 6, 1);
    // Basic 20000 and DA 1000 give 21000 / 240 * 12 = 1050.
    earn("OTH0000000034", (basic + da) / 30.0 / 8.0 * 2.0 * 6.0, 8, 1);
    earn("OTH0000000012", 12 * 45.0, 8, 1);

    // 1250 is the sum of the three fixed earnings 400, 100 and 750.
    const double gross = pay + da + hra + performance + 1250;
    deduct("OTH0000000022", std::ceil(gross * 0.0075), 8, 2);
    deduct("OTH0000000031", gross * 0.0325, 5, 3);
    // PF is 12% of pay plus DA, capped at 15000, so it never exceeds 1800.
    const double pf = wholeRupees(std::min(pay + da, 15000.0) * 0.12);
    deduct("OTH0000000014", pf, 7, 2);
    deduct("OTH0000000032", pf, 6, 3);
    deduct("OTH0000000049", 1500, 9, 2);
    deduct("OTH0000000050", 100, 9.1, 2);
    deduct("OTH0000000029", 20, 9.1, 2);
    deduct("OTH0000000052", 1000, 9.2, 2);
    deduct("OTH0000000018", 345, 10, 2);
    return lines;
}

// For 2 lines this yields the head followed by two 15-placeholder groups separated by a comma, 30
// parameters in all.
QString linesStatement(int lineCount)
{
    const QString one = QStringLiteral("(") + QStringLiteral("?,").repeated(kLineColumns - 1)
        + QStringLiteral("?)");
    QString sql = kLinesHead;
    for (int i = 0; i < lineCount; ++i) {
        if (i > 0)
            sql += QLatin1Char(',');
        sql += one;
    }
    return sql;
}

} // namespace

// The index follows the query's order by company and serial, so the same employees always get the
// same loss-of-pay pattern.
Workload syntheticWorkload(Db &db, const Period &period)
{
    const platform::Reader r = db.query(kEmployeesOfRun);
    Workload work;
    work.reserve(size_t(r.rowCount()));
    int index = 0;
    for (const QVariantList &row : r.rows()) {
        EmployeePay e;
        e.unit = text(row[0]);
        e.comp = text(row[1]);
        e.code = text(row[2]);
        e.slno = text(row[3]);
        // The run's snapshot: serial, code, company, classification, accounts, period,
        // statutory flags.
        e.snapshot = {e.slno,           e.code,           e.comp,           notNull(row[4]),
                      notNull(row[5]),  e.unit,           notNull(row[6]),  notNull(row[7]),
                      notNull(row[8]),  notNull(row[9]),  notNull(row[10]), notNull(row[11]),
                      notNull(row[12]), notNull(row[13]), period.first,     period.last,
                      row[14],          row[15],          row[16],          row[17],
                      row[18],          row[19],          row[20]};
        // The arguments are emp_type, emp_sal_code, basic, DA and performance allowance.
        e.lines = syntheticLines(e.comp, text(row[10]), text(row[7]), row[21].toDouble(),
                                 row[22].toDouble(), row[23].toDouble(), index++);
        work.push_back(std::move(e));
    }
    return work;
}

Workload workloadFromTables(Db &db, const Period &period)
{
    const platform::Params periodParams = {period.first, period.last};
    Workload work;
    QHash<QString, size_t> place;
    // The map holds positions rather than pointers, because emplace_back can reallocate the
    // vector. A serial seen first creates an empty entry.
    auto entry = [&](const QString &slno) -> EmployeePay & {
        auto it = place.constFind(slno);
        if (it != place.constEnd())
            return work[*it];
        place.insert(slno, work.size());
        work.emplace_back();
        work.back().slno = slno;
        return work.back();
    };

    const platform::Reader serials = db.query(kEmployeesWithLines, periodParams);
    QStringList slnos;
    for (const QVariantList &row : serials.rows())
        slnos << text(row[0]);
    // A few hundred employees at a time keeps the copy small.
    constexpr int kChunk = 500;
    // 1200 serials give the ranges 0–499, 500–999 and 1000–1199. Because the serials are distinct
    // and sorted, each BETWEEN range matches just that chunk's employees.
    for (qsizetype start = 0; start < slnos.size(); start += kChunk) {
        const qsizetype end = std::min<qsizetype>(start + kChunk, slnos.size()) - 1;
        const platform::Reader r
            = db.query(kLinesOfEmployees, {slnos[start], slnos[end], period.first, period.last});
        for (const QVariantList &row : r.rows()) {
            EmployeePay &e = entry(text(row[3]));
            e.unit = text(row[0]);
            e.comp = text(row[1]);
            e.code = text(row[2]);
            SalaryLine l;
            l.type = text(row[6]);
            l.dr = row[4].toDouble();
            l.cr = row[5].toDouble();
            l.order = row[7].toDouble();
            l.group = row[8].toInt();
            l.lpFull = row[9].toDouble();
            l.lpHalf = row[10].toDouble();
            l.cpiCur = row[11].toDouble();
            l.cpiLast = row[12].toDouble();
            e.lines.push_back(l);
        }
    }

    const platform::Reader snapshots = db.query(kSnapshotsOfPeriod, periodParams);
    // An employee with a snapshot but no lines gets an entry with only its serial and snapshot.
    // runFloor then writes the snapshot alone.
    for (const QVariantList &row : snapshots.rows()) {
        EmployeePay &e = entry(text(row[0]));
        e.snapshot.clear();
        for (const QVariant &v : row)
            e.snapshot << notNull(v);
    }
    return work;
}

void clearPeriod(Db &db, const Period &period)
{
    db.exec(kDeleteLines, {period.first, period.last});
    db.exec(kDeleteSnapshots, {period.first, period.last});
    db.exec(kDeletePayRecords, {period.first, period.last});
    db.exec(kDeleteRunRecords, {period.first, period.last});
}

FloorResult runFloor(Db &db, const Period &period, const Workload &work)
{
    // One statement text per distinct line count is built before the timer starts, so building SQL
    // is not timed.
    QHash<int, QString> statements;
    for (const EmployeePay &e : work) {
        const int n = int(e.lines.size());
        if (n > 0 && !statements.contains(n))
            statements.insert(n, linesStatement(n));
    }

    FloorResult result;
    QElapsedTimer timer;
    timer.start();
    QVariantList params;
    for (const EmployeePay &e : work) {
        // Each employee's lines and snapshot commit together. The timer therefore includes one
        // commit per employee.
        platform::Transaction tx(db);
        if (!e.lines.empty()) {
            params.clear();
            params.reserve(qsizetype(e.lines.size()) * kLineColumns);
            for (const SalaryLine &l : e.lines) {
                params << e.unit << e.comp << e.code << e.slno << period.first << period.last
                       << l.dr << l.cr << l.type << l.order << l.group << l.lpFull << l.lpHalf
                       << l.cpiCur << l.cpiLast;
            }
            // All of an employee's lines go in a single multi-row INSERT.
            db.exec(statements.value(int(e.lines.size())), params);
            result.lines += qint64(e.lines.size());
        }
        if (!e.snapshot.isEmpty())
            db.exec(kSnapshotInsert, e.snapshot);
        tx.commit();
        ++result.employees;
    }
    result.seconds = double(timer.nsecsElapsed()) / 1e9;
    return result;
}

} // namespace bench
