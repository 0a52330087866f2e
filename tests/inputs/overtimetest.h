#pragma once

#include "inputstest.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// Rows of the overtime and mobile-number tests, written straight into the tables as
// other windows, units and the suite leave them.
namespace overtimetest {

inline const QString kFirstSerial = QStringLiteral("OQMTVM0000001"); // seeded OT_QM_TVM
inline const QString kCounter = QStringLiteral("OT_QM_TVM");
inline const QString kEditorial = QStringLiteral("DPTQMTVM0001"); // Anil's, from addMasters
inline const QString kPress = QStringLiteral("DPTQMTVM0002");     // a department without a
                                                                   // ceiling

// An overtime entry as the entry window of a unit and company left it: 17:00 to 17:00 plus
// the hours on the overtime day.
inline void addOvertime(const QString &serial, const QString &employee, const QDate &entered,
                        const QDate &worked, double hours,
                        const QString &comp = QStringLiteral("QM"),
                        const QString &unit = QStringLiteral("TVM"),
                        const QString &code = QStringLiteral("E0001"))
{
    const QDateTime from(worked, QTime(17, 0));
    platform::Db::shared().exec(
        QStringLiteral("insert into hr0910.hr_emp_overtime (unit_code,comp_code,emp_ot_slno,"
                       "emp_slno,emp_code,emp_date,emp_ot_date,emp_time_from,emp_time_to,"
                       "emp_hours,emp_max_hours,created_by,created_date,created_time) values "
                       "(?,?,?,?,?,?,?,?,?,?,10,16,'2026/01/02','10:11:12')"),
        {unit, comp, serial, employee, code, entered, worked, from,
         from.addSecs(qint64(hours * 3600)), hours});
}

// The company's entries of early June, of two units, and one of Anil's made in QN.
inline void addJuneEntries()
{
    addOvertime(QStringLiteral("OQMTVM0000002"), inputstest::kAnil, QDate(2026, 6, 10),
                QDate(2026, 6, 9), 2.5);
    addOvertime(QStringLiteral("OQMCRP0000001"), inputstest::kBindu, QDate(2026, 6, 1),
                QDate(2026, 5, 31), 1.25, QStringLiteral("QM"), QStringLiteral("CRP"),
                QStringLiteral("E0002"));
    addOvertime(QStringLiteral("OQNTVM0000001"), inputstest::kAnil, QDate(2026, 6, 10),
                QDate(2026, 6, 8), 3, QStringLiteral("QN"));
}

inline QString overtimeColumn(const QString &serial, const QString &column)
{
    return platform::Db::shared().singleValue(
        QStringLiteral("select %1 from hr0910.hr_emp_overtime where emp_ot_slno=?").arg(column),
        {serial});
}

inline int overtimeEntries()
{
    return testdb::count(QStringLiteral("hr0910.hr_emp_overtime"));
}

inline void addCeiling(const QString &dept, double hours)
{
    platform::Db::shared().exec(
        QStringLiteral("insert into hr0910.hr_ot_settings (ot_dept_code,ot_hours) values (?,?)"),
        {dept, hours});
}

// Bindu works in a department of QM without a ceiling.
inline void moveBinduToPress()
{
    employeebuilders::addDepartment(kPress, QStringLiteral("PRESS"), QStringLiteral("QM"));
    employeebuilders::setEmployeeColumn(inputstest::kBindu, QStringLiteral("emp_dept_code"),
                                        kPress);
}

// A number of the suite's register of telephone numbers.
inline void addNumber(const QString &number, const QString &holder,
                      const QString &provider = QStringLiteral("PSPTVM0000012"), int flag = 0,
                      int status = 0)
{
    platform::Db::shared().exec(
        QStringLiteral("insert into tarvelo.acc_telnomaster (tel_no,tel_sub_code,"
                       "tel_provider_code,tel_service_code,tel_status,tel_flag) values "
                       "(?,?,?,'PSRTVM0000001',?,?)"),
        {number, holder, provider, status, flag});
}

} // namespace overtimetest
