#pragma once

#include "employeerow.h"
#include "paylines.h"
#include "payrecord.h"

#include "platform/db.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>
#include <vector>

namespace salary {

// The employee and period a salary line belongs to.
struct LineOwner
{
    QString unitCode; // the employee's unit of posting, not the unit of the run
    QString compCode;
    QString empCode;  // the displayed code
    QString serial;

    static LineOwner of(const EmployeeRow &e);
};

// The marker that says a run of the period ended.
inline const QString kSalaryMarker = QStringLiteral("SAL");

// The markers a run writes for its period's last day, in this order.
inline const QStringList kRunMarkerTypes = {kSalaryMarker, QStringLiteral("ADD"),
                                            QStringLiteral("DED"), QStringLiteral("NA")};

// How far the salary of a company's period got: `paid` employees have their salary of it (a
// run of the period was made of them, whatever it wrote), of its `employees`: those on the
// company's rolls who had joined by its last day, and whoever has his salary of it besides.
struct RunCoverage
{
    int paid = 0;
    int employees = 0;
};

// The three records of a salary run: salary lines, salary snapshots and finalize
// markers. Every value is bound; nothing here opens a transaction, so the caller puts
// an employee's statements into one.
class SalaryRecords
{
public:
    explicit SalaryRecords(platform::Db &db);

    // The employee's classification, account numbers and statutory flags for the period.
    void insertSnapshot(const EmployeeRow &e, const Period &period);
    // The same, only while his row holds the pay and held pay he was read with: false, with
    // nothing written, when another workstation has changed either since. The row stays held
    // until the commit.
    bool insertSnapshotWhileHeld(const EmployeeRow &e, const Period &period);

    // All lines of an employee in one statement, in their order. A line leaves the
    // columns it does not carry (days without pay, price indices) to their defaults.
    void insertLines(const LineOwner &owner, const Period &period, const SalaryLines &lines);

    // Lines and snapshots of the employee lying wholly inside the period.
    int deleteLines(const QString &serial, const Period &period);
    int deleteSnapshots(const QString &serial, const Period &period);

    // Whether a computation of the period wrote the employee's basic-pay line: of any company,
    // or of the company given.
    bool hasBasicLine(const QString &serial, const Period &period);
    bool hasBasicLine(const QString &serial, const QString &compCode, const Period &period);

    // The company's run of a period is the lines that carry the company and lie wholly
    // inside the period, of employees on the rolls (emp_flag 0) whatever their company
    // now. A new whole-company run is refused while they exist, and the deletion
    // removes exactly these.
    bool companyHasLines(const QString &compCode, const Period &period);
    int deleteCompanyLines(const QString &compCode, const Period &period);
    // The employees of the company's period, and how many of them have their salary of exactly
    // the period: quick on a company of any size and history.
    RunCoverage companyRunCoverage(const QString &compCode, const Period &period);
    // Removes the snapshots of the company's employees of exactly the period that no line of
    // the period goes with (a deleted run keeps its snapshots), so that a run that begins the
    // period's record counts only whom it pays as having his salary.
    int removeStaleSnapshots(const QString &compCode, const Period &period);

    enum class PeriodsMeeting { Overlapping, Inside };
    // The periods that the company's lines of employees on the rolls were paid for, which
    // share days with `bounds` or lie wholly inside it, in the order of their days. The index
    // of the company's periods is walked from one period to the next, one step a period,
    // never a read of its lines, on any statistics; only the periods that can reach `bounds`
    // are stepped over, whatever the company's history. Inside: from the first day of
    // `bounds` to its last. Overlapping: back from its last day, to the first period that
    // ends before `bounds` begins and starts too early to reach it had it been a whole month
    // long (platform::wholeMonthEnd, the longest a run's period is): an earlier one would have
    // to be longer than a month and hold that period's days as well, which no run writes.
    std::vector<Period> companyLinePeriods(const QString &compCode, const Period &bounds,
                                           PeriodsMeeting meeting);
    // The company's period of lines of employees on the rolls that starts last, when it starts
    // after `day`: a few steps back from the end of the index.
    std::optional<Period> lastCompanyLinePeriod(const QString &compCode, const QDate &day);
    // Whether an employee on the rolls has the company's lines of exactly the period.
    bool paidOnTheRolls(const QString &compCode, const Period &period);

    // The record a run of the company keeps of itself for exactly the period (CompanyHold
    // writes it): whether the run has ended, and whether a whole run began it or a
    // one-employee run of a period without lines. Nothing for a period whose run kept none.
    struct RunRecord
    {
        bool ended = false;
        bool wholeRun = true;
    };
    std::optional<RunRecord> runRecord(const QString &compCode, const Period &period);
    // The company's records of the periods ending before `day`, in the order of their days: a
    // row a period paid since runs kept them.
    struct PeriodRecord
    {
        Period period;
        RunRecord record;
    };
    std::vector<PeriodRecord> runRecordsBefore(const QString &compCode, const QDate &day);

    // The marker test of a run: a marker of the type and day in any unit of the company.
    // The markers themselves are written by shell::insertMarker.
    bool markerExists(const QString &entryType, const QDate &entryDate, const QString &compCode);

    void setBasic(const QString &serial, double basic);

    // Whether the run's change leaves the row's pays as the employee was read with: the pay,
    // and for a wage-board raise the held pay (emp_old_bp) too; of a held pay let go, the held
    // pay alone (none: the run stores no pay).
    static bool leavesPay(const EmployeeRow &row, const std::optional<BasicPayChange> &change);
    // Stores the change: the new pay and, for a wage-board raise, the pay it replaces as the
    // held pay, each as its 15-digit text reads back, as the run writes its amounts; of a held
    // pay let go, 0 as the held pay and the pay as it is. The held pay is QM's alone: an
    // increment of the general rules leaves it as it is, and its pay record keeps the pay it
    // replaced. It replaces only the pay and held pay the row was read with: false, with
    // nothing written, when another workstation has changed either since. Not for a change
    // that leavesPay.
    bool storePay(const EmployeeRow &row, const BasicPayChange &change);
    // Records what the run of the company did to the basic pay of the employee as the run
    // read him: the pay he started from and the held pay before the change, and `change`,
    // the pay the run stores (none: it stores none).
    void recordPay(const EmployeeRow &row, const QString &compCode, const Period &period,
                   const std::optional<BasicPayChange> &change);

    // Undoes the employee's pay records lying wholly inside the period, the latest
    // first, and removes them. The basic pay the row then holds; nothing when there was
    // no record (the period was not run, or run before runs kept them).
    std::optional<double> undoPay(const QString &serial, const Period &period);

    // The same for the company's run of the period (its records of employees on the
    // rolls): the periods of the records undone, by codeKey of the serial.
    QHash<QString, std::vector<Period>> undoCompanyPay(const QString &compCode,
                                                       const Period &period);

private:
    // What the undo of an employee's records left.
    struct Undone
    {
        RowPay pay;                  // his pays afterwards
        std::vector<Period> periods; // the periods of his records, the latest first
    };

    // Writes the basic and held pay (emp_old_bp) of the row as given, to the last digit.
    void writePay(const QString &serial, double basic, double held);
    static platform::Params snapshotValues(const EmployeeRow &e, const Period &period);
    // Undoes records read with the employee's pays as they stood, the latest first: what
    // it left of each employee, by codeKey of the serial.
    QHash<QString, Undone> undoRecords(platform::Reader records);

    platform::Db &m_db;
};

} // namespace salary
