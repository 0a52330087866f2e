#pragma once

#include <QDate>
#include <QString>

// Employees and salary lines for the control statement's tests.
namespace controltest {

inline const QDate kFrom(2026, 4, 1);
inline const QDate kTo(2026, 4, 30);

struct Staff
{
    QString serial;
    QString name;
    QString unit = QStringLiteral("TVM");
    QString comp = QStringLiteral("QM");
    QString dept = QStringLiteral("D1");
    QString desig = QStringLiteral("G1");
    QString type = QStringLiteral("EMPT000000001");
};

void insertStaff(const Staff &s);

// One salary line of a head; `dr` earnings, `cr` deductions.
void insertLine(const QString &serial, const QString &head, double dr, double cr,
                const QDate &from = kFrom, const QDate &to = kTo);

} // namespace controltest
