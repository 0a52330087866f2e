#pragma once

#include "employees/employeerecord.h"

#include <QDate>
#include <QString>

#include <map>
#include <string>
#include <vector>

// Rows the employee tests refer to, written straight into the tables (units,
// companies and products come from outside the program; the masters have their own
// windows). Every builder binds its values.
namespace employeebuilders {

void addUnit(const QString &code, const QString &name);
void addCompany(const QString &code, const QString &name);
void addProduct(const QString &code, const QString &name);
void addDepartment(const QString &code, const QString &name, const QString &company = "QM");
void addDesignation(const QString &code, const QString &name, const QString &company = "QM");
void addClass(const QString &code, const QString &name);
void addGroup(const QString &code, const QString &name);
void addShift(const QString &code, const QString &name);
void addScale(const QString &code, const QString &name, const QString &company);
void addWageBoardScale(const QString &code, const QString &name, const QString &company);
void addCompanyMobile(const QString &serial, const QString &number, int status = 0);
void addAttendance(const QString &serial, const QDate &day, const QString &type = QString(),
                   int cancelled = 0);

// The employee tables, the attendance table and the counters back to their seeded rows.
void resetEmployees();

// The organisation every employee test starts from: units TVM and CRP, companies QM,
// QN and QVR, and one row of every master that `sampleEmployee` names.
void addMasters();

// Stores `sampleEmployee` (or the given record) as user 1 would; returns the serial.
QString storeEmployee(const employees::EmployeeRecord &record);

// A new employee of company QM posted in TVM, every field of the form filled, with
// two qualifications, an addition and two deductions.
employees::EmployeeRecord sampleEmployee();

// The sample as the employee form shows it once stored under `serial` and loaded in
// 2024: what the insert trimmed and put in capitals, the amounts with two decimals,
// the names of its codes.
employees::EmployeeRecord sampleAsStored(const QString &serial);

// The session of user `user` signed in to a company and unit.
void useSession(const QString &company, const QString &unit, const QString &user);

// The stored row of an employee, as rowsOf gives it; empty when there is none.
std::map<std::string, std::string> employeeRow(const QString &serial);

// Sets one column of a stored employee row (the column named by the test itself).
void setEmployeeColumn(const QString &serial, const QString &column, const QVariant &value);

// The counter's current value for company and unit.
QString counterValue(const QString &company = "QM", const QString &unit = "TVM");

// The rows of a query, each column as text ("NULL" for Null, dates "yyyy-MM-dd"),
// keyed by column name.
std::vector<std::map<std::string, std::string>> rowsOf(const QString &sql,
                                                       const QVariantList &params = {});

// The fields of a record, one "name=value" line each, for readable test failures.
std::vector<std::string> describe(const employees::EmployeeRecord &record);

// An employee row as the employee list reads it, written straight into the table: only
// the columns the list shows or filters on. A detail row (photo, fingerprint) is added
// when `detailRow` holds.
struct ListedEmployee
{
    QString serial;
    QString codeChar = QStringLiteral("E");
    QString code;
    QString name;
    QString company = QStringLiteral("QM");
    QString unit = QStringLiteral("TVM");
    QString dept;
    QString desig;
    QString type;
    QString bloodGroup;
    QVariant gender = 0; // a null QVariant stores NULL
    QString mobile;
    QString mail;
    QString phone;
    QDate joined;
    QDate born;
    QString pf;
    QString esi;
    QString bank;
    QString scale;
    QDate scaleDate;
    double basic = 0;
    int flag = 0;
    int disabled = 0;
    QDate exited;
    bool detailRow = true;
    QByteArray photo;
    QByteArray fingerprint;
};
void addListedEmployee(const ListedEmployee &employee);

void addBloodGroup(const QString &code, const QString &name);
void addEmployeeType(const QString &code, const QString &name);
// A user of the program, linked to an employee record (empty serial: none).
void addUserOf(int userId, const QString &userName, const QString &employeeSerial);

} // namespace employeebuilders
