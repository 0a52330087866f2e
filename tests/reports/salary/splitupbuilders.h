#pragma once

#include <QDate>
#include <QString>

// An organisation for the split-up reports' tests: two units open to user 25, two
// companies, departments, designations and groups, and employees with salary lines and
// snapshots.
namespace splituptest {

inline const QDate kFrom(2026, 4, 1);
inline const QDate kTo(2026, 4, 30);
inline const QString kUser = QStringLiteral("25");

// Units TVM "HEAD OFFICE" (priority 1) and CRP "CORPORATE" (2), both open to user 25, and
// NRT "NORTH" (3), which user 25 may not enter; companies QM and QN; departments D1
// "ACCOUNTS" and D2 "PRESS"; designations G1 "CLERK" and G2 "ACCOUNTANT"; groups GR1
// "STAFF" and GR2 "WORKERS".
void insertOrganisation();

struct Staff
{
    QString serial;
    QString name;
    QString code = QStringLiteral("0001"); // displayed with the prefix "E"
    QString unit = QStringLiteral("TVM");
    QString comp = QStringLiteral("QM");
    QString dept = QStringLiteral("D1");
    QString desig = QStringLiteral("G1");
    QString type = QStringLiteral("EMPT000000001");
    QString group = QStringLiteral("GR1");
    QString pan{};
    int disable = 0;

    QString displayedCode() const { return QStringLiteral("E") + code; }
};

void insertStaff(const Staff &s);

// One salary line of the staff member's displayed code and company; `dr` an earning, `cr`
// a deduction.
void insertLine(const Staff &s, const QString &head, double dr, double cr,
                const QDate &from = kFrom, const QDate &to = kTo);

// The staff member's snapshot of the period, with the classification he has in `s`.
void insertSnapshot(const Staff &s, const QDate &from = kFrom, const QDate &to = kTo);

// A "SAL" marker of a company in unit TVM for the period.
void insertSalMarker(const QString &comp, const QDate &from, const QDate &to);

} // namespace splituptest
