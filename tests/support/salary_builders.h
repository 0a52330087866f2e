#pragma once

#include "platform/db.h"
#include "salary/rundeletion.h"
#include "salary/salaryrun.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

// Rows for salary-run tests: a small company built in the database.
namespace salarytest {

struct NewEmployee
{
    QString serial = QStringLiteral("EQXTVM0000001");
    QString compCode = QStringLiteral("QX");
    QString unitCode = QStringLiteral("TVM");     // where the row was entered
    QString postingUnit = QStringLiteral("TVM");  // emp_unit_code
    QString codeChar = QStringLiteral("E");
    QString code = QStringLiteral("0001");
    QString name = QStringLiteral("ANIL KUMAR");
    QString type = QStringLiteral("EMPT000000001");
    QString classCode;
    QString scaleCode;
    QDate scaleDate;   // invalid: NULL
    QString desigCode;
    QString deptCode;
    QString catCode = QStringLiteral("1");
    QString groupCode;
    QString pfNumber;
    QString esiNumber;
    QString bankAccount;
    double basic = 10000;
    double fixedDa = 0;
    double performanceAllowance = 0;
    double interimRelief = 0;
    int pfFlag = 0;
    double pfLimit = 0;
    double pfBasic = 0;
    int addPfFlag = 0;
    double addPfRate = 0;
    int pension = 0;
    int esiFlag = 0;
    int employerEsiFlag = 0;
    int welfareFund = 0;
    int labourWelfareFund = 0;
    int flag = 0;
    int disable = 0;
    double oldBasic = 0;
};

void insertEmployee(const NewEmployee &e);

struct NewRates
{
    double pf = 0;
    double esiEmployer = 0;
    double esiEmployee = 0;
    double medical = 0;
    double pfCeiling = 0;
    double cpiLast = 0;
    double cpiCurrent = 0;
};

void insertPayrollSettings(const QString &unit, const QString &comp, const NewRates &r);

// Stages bp1..bp5 with the increments between them.
void insertScale(const QString &code, const QString &comp, const std::vector<double> &stages);
void insertSlab(const QString &comp, int slab, double from, double per1, double per2, double bp1);
void insertCca(const QString &scale, const QString &unit, double amount);
void insertHraOld(const QString &scale, const QString &unit, const QVariant &percent);
void insertStandingAddition(const QString &serial, const QString &code, double amount,
                            const QDate &endDate = QDate());
void insertAttendance(const QString &serial, const QDate &day, const QString &type,
                      int cancelFlag = 0);
void insertOvertime(const QString &serial, const QDate &entryDate, double hours);
void insertNightEntry(const QString &serial, const QDate &entryDate, int nights,
                      int cancelFlag = 0);
void insertNightTier(const QString &type, const QString &classCode, const QString &code,
                     double nights, double amount);
void insertFlatNightRate(const QString &type, const QString &code, double amount);
void insertMarker(const QString &unit, const QString &comp, const QString &type,
                  const QDate &day);

// The rows the QM and QN rules read: unit HRA and transport percents of a company (a
// NULL percent when the value is invalid), wage-board scales, and marks recorded under
// a company.
void insertUnitHra(const QString &unit, const QString &comp, const QVariant &percent);
void insertUnitTransport(const QString &unit, const QString &comp, double percent);
void insertWageBoardScale(const QString &code, const QString &comp, double scaleMax);
void insertCompanyAttendance(const QString &serial, const QString &comp, const QDate &day,
                             const QString &type, int cancelFlag = 0);

// A salary line as stored, in the order the lines were written.
struct StoredLine
{
    QString unitCode;
    QString compCode;
    QString empCode;
    QDate from;
    QDate to;
    double dr = 0;
    double cr = 0;
    QString head;
    double printOrder = 0;
    int group = 0;
    double lpFull = 0;
    double lpHalf = 0;
    double cpiCurrent = 0;
    double cpiLast = 0;
};

std::vector<StoredLine> storedLines(const QString &serial);
double storedBasic(const QString &serial);
double storedOldBasic(const QString &serial);

// The month's items: company-wide rows, dated additions and deductions, standing
// deductions, and the phone bills of the accounts schema with their shares.
void insertCompanyItem(const QString &comp, const QString &code, double dr, double cr);
void insertDatedAddition(const QString &serial, const QDate &day, const QString &code,
                         double amount);
void insertDatedDeduction(const QString &serial, const QDate &day, const QString &code,
                          double amount);
void insertStandingDeduction(const QString &serial, const QString &code, double amount,
                             const QDate &endDate = QDate());
void insertPhoneBill(const QString &billNo, const QDate &entryDate);
void insertPhoneShare(const QString &billNo, const QString &serial, double amount);

// A run of the company in unit TVM by user 1, on 10 June 2026 at ten.
salary::RunRequest runRequest(const QString &comp, const salary::Period &period,
                              std::optional<QString> serial = std::nullopt);

// The run of a request under the rules of its company, on the shared connection.
salary::RunOutcome runSalary(const salary::RunRequest &request);

// The deletion of the company's run of the period in unit TVM by user 1, under the
// company's rules.
salary::DeletionOutcome deleteRun(const QString &comp, const salary::Period &period,
                                  const QDate &today,
                                  const salary::DeletionObserver &observer = {});

} // namespace salarytest
