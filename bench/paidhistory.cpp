/*
 * Gives the months before a benchmark month a paid history. The month just before is run through
 * runSalary unless it already has run records. Each older month is filled by copying that month's
 * lines, snapshots, run records and finalize markers with the dates replaced. Months that already
 * have run records are left unchanged, and the return is an estimate of the lines the history
 * holds.
 */
#include "paidhistory.h"

#include "wholerun.h"

namespace bench {

namespace {

// The rows of the source month written again for the target month (target first, last, text
// where the table keeps it, then source first and last).
const QString kCopyLines = QStringLiteral(
    "INSERT INTO hr0910.hr_emp_salary (unit_code, comp_code, emp_code, emp_slno, "
    "emp_sal_date_from, emp_sal_date_to, emp_sal_dr, emp_sal_cr, emp_sal_type, emp_sal_slno, "
    "emp_sal_ad, emp_LP_Full, emp_LP_Half, emp_cpi_cur, emp_cpi_last) "
    "SELECT unit_code, comp_code, emp_code, emp_slno, ?, ?, emp_sal_dr, emp_sal_cr, "
    "emp_sal_type, emp_sal_slno, emp_sal_ad, emp_LP_Full, emp_LP_Half, emp_cpi_cur, "
    "emp_cpi_last FROM hr0910.hr_emp_salary WHERE emp_sal_date_from = ? AND emp_sal_date_to = ?");
const QString kCopySnapshots = QStringLiteral(
    "INSERT INTO hr0910.hr_emp_sal_det (emp_slno, emp_code, emp_comp_code, emp_desig_code, "
    "emp_dept_code, emp_unit_code, emp_class_code, emp_sal_code, emp_cat_code, emp_group_code, "
    "emp_type, emp_pf_ac_no, emp_bank_ac_no, emp_esi_ac_no, emp_sal_date_from, emp_sal_date_to, "
    "emp_pf_flag, emp_pf_limit, emp_add_pf_flag, emp_add_pf_rate, emp_pension, emp_esi_flag, "
    "emp_empr_esi_flag) "
    "SELECT emp_slno, emp_code, emp_comp_code, emp_desig_code, emp_dept_code, emp_unit_code, "
    "emp_class_code, emp_sal_code, emp_cat_code, emp_group_code, emp_type, emp_pf_ac_no, "
    "emp_bank_ac_no, emp_esi_ac_no, ?, ?, emp_pf_flag, emp_pf_limit, emp_add_pf_flag, "
    "emp_add_pf_rate, emp_pension, emp_esi_flag, emp_empr_esi_flag FROM hr0910.hr_emp_sal_det "
    "WHERE emp_sal_date_from = ? AND emp_sal_date_to = ?");
// INSERT IGNORE skips rows whose keys already exist, so a run record or marker already present for
// the target does not stop the copy. The lines and snapshots use a plain INSERT.
const QString kCopyRunRecords = QStringLiteral(
    "INSERT IGNORE INTO hr0910.hr_sal_run (comp_code, emp_sal_date_from, emp_sal_date_to, "
    "whole_run, begun_by, begun_at, ended_at) "
    "SELECT comp_code, ?, ?, whole_run, begun_by, begun_at, ended_at FROM hr0910.hr_sal_run "
    "WHERE emp_sal_date_from = ? AND emp_sal_date_to = ?");
const QString kCopyMarkers = QStringLiteral(
    "INSERT IGNORE INTO hr0910.hr_finalize (unit_code, comp_code, entry_type, entry_date, "
    "entry_period, created_by, created_date, created_time) "
    "SELECT unit_code, comp_code, entry_type, ?, ?, created_by, created_date, created_time "
    "FROM hr0910.hr_finalize WHERE entry_date = ?");

// Whether the month was run: its runs' records are few, and read without an index of the
// dates, where the month's lines would have to be counted among millions.
const QString kMonthRun = QStringLiteral(
    "SELECT COUNT(*) FROM hr0910.hr_sal_run WHERE emp_sal_date_from = ? AND emp_sal_date_to = ?");

bool monthRun(platform::Db &db, const Period &month)
{
    return db.singleValue(kMonthRun, {month.first, month.last}).toInt() > 0;
}

// Steps month.first back by `months` and ends the day before one month later. For example, a
// period starting on the first of a month with months 2 gives the whole calendar month two before
// it.
Period monthBefore(const Period &month, int months)
{
    const QDate first = month.first.addMonths(-months);
    return Period{first, first.addMonths(1).addDays(-1)};
}

} // namespace

qint64 fillPaidHistory(platform::Db &db, const Period &month, int months)
{
    // A zero or negative count of months writes nothing and returns 0.
    if (months < 1)
        return 0;
    const Period source = monthBefore(month, 1);
    if (!monthRun(db, source)) {
        const RunOutcome run = runSalary(db, source);
        if (!run.available)
            throw platform::DbError(run.note);
    }
    // Month 1 is the source itself, so copies start two months back; for example, months 3 copies
    // into the months two and three before.
    for (int m = 2; m <= months; ++m) {
        const Period target = monthBefore(month, m);
        if (monthRun(db, target))
            continue;
        // The commit is reached only after all four copies succeed; an exec that throws leaves
        // before it.
        platform::Transaction transaction(db);
        db.exec(kCopyLines, {target.first, target.last, source.first, source.last});
        db.exec(kCopySnapshots, {target.first, target.last, source.first, source.last});
        db.exec(kCopyRunRecords, {target.first, target.last, source.first, source.last});
        // The markers take the target's last day and text, matched on the source's last day.
        db.exec(kCopyMarkers, {target.last, target.text(), source.last});
        transaction.commit();
    }
    // Multiplies the source's line count by months, counting skipped months as if they had been
    // copied.
    return linesOfPeriod(db, source) * months;
}

} // namespace bench
