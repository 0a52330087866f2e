#pragma once

#include "inputstest.h"

#include <QDate>
#include <QString>

// Rows of the night-allowance and day-list tests, written straight into the
// tables as other windows and runs leave them.
namespace nighttest {

inline const QString kFirstSerial = QStringLiteral("NQMTVM0000001"); // seeded NS_QM_TVM
inline const QString kClass = QStringLiteral("CLS0001");             // from addMasters

// A finalize marker of any type.
inline void addMarker(const QString &type, const QString &unit, const QString &comp,
                      const QDate &day)
{
    platform::Db::shared().exec(
        QStringLiteral("insert into hr0910.hr_finalize (unit_code,comp_code,entry_type,"
                       "entry_date) values (?,?,?,?)"),
        {unit, comp, type, day});
}

inline void addHoliday(const QDate &day, const QString &comp = QStringLiteral("QN"))
{
    platform::Db::shared().exec(
        QStringLiteral("insert into hr0910.hr_holiday_master (comp_code,holiday_code,"
                       "holiday_date,holiday_desc) values (?,?,?,'HOLIDAY')"),
        {comp, QStringLiteral("HOL") + day.toString(QStringLiteral("yyyyMMdd")), day});
}

// A night-allowance entry as the entry window or another unit left it.
inline void addNightEntry(const QString &serial, const QString &employee, const QDate &day,
                          int nights = 3, int cancelled = 0,
                          const QString &comp = QStringLiteral("QM"),
                          const QString &unit = QStringLiteral("TVM"),
                          const QString &code = QStringLiteral("E0001"))
{
    platform::Db::shared().exec(
        QStringLiteral("insert into hr0910.hr_night_allowance (unit_code,comp_code,ns_slno,"
                       "ns_entry_date,ns_emp_code,ns_emp_slno,ns_days,ns_days_worked,cancel_"
                       "flag)"
                       " values (?,?,?,?,?,?,?,0,?)"),
        {unit, comp, serial, day, code, employee, nights, cancelled});
}

inline int nightEntries(const QString &where = QString(), const platform::Params &params = {})
{
    return testdb::count(QStringLiteral("hr0910.hr_night_allowance"), where, params);
}

inline QString nightColumn(const QString &serial, const QString &column)
{
    return platform::Db::shared().singleValue(
        QStringLiteral("select %1 from hr0910.hr_night_allowance where ns_slno=?").arg(column),
        {serial});
}

// Anil is scale-paid; with `withClass` he has a class.
inline void makeScalePaid(const QString &serial, bool withClass)
{
    employeebuilders::setEmployeeColumn(serial, QStringLiteral("emp_type"),
                                        QStringLiteral("EMPT000000001"));
    employeebuilders::setEmployeeColumn(serial, QStringLiteral("emp_class_code"),
                                        withClass ? kClass : QString(""));
}

} // namespace nighttest
