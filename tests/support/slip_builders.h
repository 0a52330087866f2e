#pragma once

#include <QDate>
#include <QString>

// Salary periods as the slips read them: the organisation's masters, the employees' snapshots and
// their salary lines, written straight into the tables with bound values.
namespace slipdata {

// Units TVM "HEAD OFFICE" and CRP "CORPORATE", companies QM and QN, designations DES1 "REPORTER"
// and DES2 "SUB EDITOR", departments DPT1 "NEWS" and DPT2 "DESK".
void addMasters();

struct Employee
{
    QString serial;
    QString code; // the displayed code, "E" and the number
    QString name;
    QString comp = QStringLiteral("QM");
    QString unit = QStringLiteral("TVM"); // the present posting
    QString type = QStringLiteral("EMPT000000001");
    int disable = 0;
};
void addEmployee(const Employee &e);

// The classification of one run, as the snapshot keeps it.
struct Snapshot
{
    QString serial;
    QString code;
    QString comp = QStringLiteral("QM");
    QString unit = QStringLiteral("TVM");
    QString desig = QStringLiteral("DES1");
    QString dept = QStringLiteral("DPT1");
    QString type = QStringLiteral("EMPT000000001");
    QString pf;
    QString bank;
    QString esi;
};
void addSnapshot(const Snapshot &s, const QDate &from, const QDate &to);

// A salary line: an earning (group 1, amount in dr), a deduction (2, cr) or an item of the third
// group.
void addLine(const QString &serial, const QString &code, const QDate &from, const QDate &to,
             const QString &head, int group, double order, double dr, double cr,
             const QString &comp = QStringLiteral("QM"));

// A table renamed away for the length of a scope, so that statements reading it fail.
class MissingTable
{
public:
    explicit MissingTable(const QString &table);
    ~MissingTable();
    MissingTable(const MissingTable &) = delete;
    MissingTable &operator=(const MissingTable &) = delete;

private:
    QString m_table;
};

} // namespace slipdata
