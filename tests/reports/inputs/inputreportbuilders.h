/*
 * Fills the test database with the month of entries that the input reports read, and builds the
 * filter they are read with. addMonth is the entry point: it lays down the organisation through
 * inputstest, sets employee types, adds two heads and sets priorities, then inserts deductions,
 * additions and night entries. Most entries fall within kFirst to kLast. A few are meant to be
 * left out by the filters: company QN and a June date. month() returns the QM filter for the same
 * range, which tests then narrow one field at a time.
 */
#pragma once

#include "inputs/inputstest.h"
#include "inputs/nighttest.h"
#include "reports/inputs/inputsheet.h"

#include <QDate>
#include <QString>

// The entries of the input reports' tests: the entry tests' organisation (Anil of QM in
// TVM, Bindu of QM in CRP, Devi of QN), with their types, and May 2026's deductions,
// additions, voucher payments and night allowance.
namespace inputreporttest {

// kFirst and kLast bound May 2026, the range month() uses.
inline const QDate kFirst(2026, 5, 1);
inline const QDate kLast(2026, 5, 31);
// Employee type codes written to emp_type: Anil and Devi are permanent, Bindu is contract.
inline const QString kPermanent = QStringLiteral("EMPT000000001");
inline const QString kContract = QStringLiteral("EMPT000000003");

inline const QString kLic = inputstest::kDeductionHead;         // LIC PREMIUM
inline const QString kCanteen = QStringLiteral("OTH0000000095"); // a second deduction head
inline const QString kHonorarium = inputstest::kVoucherHead;    // voucher entry, listed
inline const QString kUniform = QStringLiteral("OTH0000000096"); // addition entry, listed
inline const QString kWashing = inputstest::kAdditionHead;      // not on voucher lists

// Writes allowance_priority straight into the head's row, so a change made after addMonth is seen
// by the next load.
inline void setPriority(const QString &head, int priority)
{
    platform::Db::shared().exec(QStringLiteral("update hr0910.hr_otherallowance set "
                                               "allowance_priority=? where allowance_code=?"),
                                {priority, head});
}

// One dated pay-head entry, as the entry windows store it.
inline void addPayEntry(const char *table, const QString &serial, const QDate &day,
                        const QString &employee, const QString &code, const QString &head,
                        double amount, const QString &comp = QStringLiteral("QM"),
                        const QString &unit = QStringLiteral("TVM"))
{
    // A table named hr_sal_deductions gets the sal_ded_ prefix, and any other table gets sal_add_.
    const QString prefix = QString::fromLatin1(table) == QLatin1String("hr_sal_deductions")
                               ? QStringLiteral("sal_ded_")
                               : QStringLiteral("sal_add_");
    // The table and prefix are spliced in with arg and the values are bound; e.g.
    // hr_sal_deductions gives the columns sal_ded_slno, sal_ded_date and so on.
    platform::Db::shared().exec(
        QStringLiteral("insert into hr0910.%1 (unit_code,comp_code,%2slno,%2date,%2emp_slno,"
                       "%2emp_code,%2code,%2amount) values (?,?,?,?,?,?,?,?)")
            .arg(QString::fromLatin1(table), prefix),
        {unit, comp, serial, day, employee, code, head, amount});
}

// The unit is left at addPayEntry's default, so every deduction is stored under TVM, Bindu's
// included.
inline void addDeduction(const QString &serial, const QDate &day, const QString &employee,
                         const QString &code, const QString &head, double amount,
                         const QString &comp = QStringLiteral("QM"))
{
    addPayEntry("hr_sal_deductions", serial, day, employee, code, head, amount, comp);
}

// The unit is likewise always TVM, although Bindu's organisation unit is CRP.
inline void addAddition(const QString &serial, const QDate &day, const QString &employee,
                        const QString &code, const QString &head, double amount,
                        const QString &comp = QStringLiteral("QM"))
{
    addPayEntry("hr_sal_additions", serial, day, employee, code, head, amount, comp);
}

// The organisation with types, the extra heads and the month's entries of each report.
inline void addMonth()
{
    using namespace inputstest;
    // The organisation goes in first, so the employees whose emp_type is set below exist.
    addOrganisation();
    employeebuilders::setEmployeeColumn(kAnil, QStringLiteral("emp_type"), kPermanent);
    employeebuilders::setEmployeeColumn(kBindu, QStringLiteral("emp_type"), kContract);
    employeebuilders::setEmployeeColumn(kOther, QStringLiteral("emp_type"), kPermanent);
    addHead(kCanteen, QStringLiteral("CANTEEN"), 1, 0, 0);
    addHead(kUniform, QStringLiteral("UNIFORM ALLOWANCE"), 0, 0, 1);
    // Uniform gets priority 1 and Honorarium 2, so in the voucher list the Uniform entries come
    // before the Honorarium ones.
    setPriority(kUniform, 1);
    setPriority(kHonorarium, 2);

    const QString anil = QStringLiteral("E0001");
    const QString bindu = QStringLiteral("E0002");
    // The third decimals of 100.005 and 60.004 test the two-decimal rounding; the QM May
    // deductions add up to 100.005 + 40.5 + 250 + 60.004 = 450.509, shown as 450.51.
    addDeduction(QStringLiteral("DQMTVM0000001"), QDate(2026, 5, 2), kAnil, anil, kLic, 100.005);
    addDeduction(QStringLiteral("DQMTVM0000002"), QDate(2026, 5, 15), kAnil, anil, kCanteen,
                 40.5);
    addDeduction(QStringLiteral("DQMCRP0000001"), QDate(2026, 5, 10), kBindu, bindu, kLic, 250);
    addDeduction(QStringLiteral("DQMCRP0000002"), QDate(2026, 5, 20), kBindu, bindu, kCanteen,
                 60.004);
    // Company QN's entry is in range but not in company QM, so only the company filter keeps it
    // out.
    addDeduction(QStringLiteral("DQNTVM0000001"), QDate(2026, 5, 5), kOther,
                 QStringLiteral("E0004"), kLic, 999, QStringLiteral("QN"));
    // 1 June falls one day after kLast and tests the upper bound of the range.
    addDeduction(QStringLiteral("DQMTVM0000003"), QDate(2026, 6, 1), kAnil, anil, kLic, 77);

    // QM's May voucher-list amounts add up to 500 + 120.125 + 750 + 80 = 1450.125; Washing's 33 is
    // on no voucher list.
    addAddition(QStringLiteral("AQMTVM0000001"), QDate(2026, 5, 3), kAnil, anil, kHonorarium,
                500);
    addAddition(QStringLiteral("AQMTVM0000002"), QDate(2026, 5, 4), kAnil, anil, kUniform,
                120.125);
    addAddition(QStringLiteral("AQMTVM0000003"), QDate(2026, 5, 6), kBindu, bindu, kHonorarium,
                750);
    addAddition(QStringLiteral("AQMTVM0000004"), QDate(2026, 5, 7), kBindu, bindu, kUniform, 80);
    addAddition(QStringLiteral("AQMTVM0000005"), QDate(2026, 5, 8), kAnil, anil, kWashing, 33);
    addAddition(QStringLiteral("AQNTVM0000001"), QDate(2026, 5, 9), kOther,
                QStringLiteral("E0004"), kHonorarium, 999, QStringLiteral("QN"));

    // The two entries on 12 May are the matches of the one-day filter.
    nighttest::addNightEntry(QStringLiteral("NQMTVM0000002"), kAnil, QDate(2026, 5, 12), 4);
    nighttest::addNightEntry(QStringLiteral("NQMCRP0000001"), kBindu, QDate(2026, 5, 12), 2, 0,
                             QStringLiteral("QM"), QStringLiteral("CRP"), bindu);
    nighttest::addNightEntry(QStringLiteral("NQMTVM0000001"), kAnil, QDate(2026, 5, 3), 3, 1);
    nighttest::addNightEntry(QStringLiteral("NQNTVM0000001"), kOther, QDate(2026, 5, 4), 5, 0,
                             QStringLiteral("QN"), QStringLiteral("TVM"), QStringLiteral("E0004"));
}

// Only company and range are set, and every other field is left at its default.
inline reports::inputs::InputFilter month()
{
    reports::inputs::InputFilter f;
    f.compCode = QStringLiteral("QM");
    f.from = kFirst;
    f.to = kLast;
    return f;
}

} // namespace inputreporttest
