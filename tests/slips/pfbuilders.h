#pragma once

#include "platform/workbook.h"

#include <QDate>
#include <QString>

// Members and salary lines for the PF statement tests.
namespace pftest {

struct Member
{
    QString serial{};
    QString code{}; // the number of the displayed code "E" + code
    QString name{};
    QString comp = QStringLiteral("QN");
    QString postingUnit = QStringLiteral("TVM");
    QString pfAccount{};
    int pension = 1;
    int pfFlag = 1;
};

void insertMember(const Member &m);

// One salary line of the member's run, carrying unit TVM and the member's company.
void insertLine(const Member &m, const QDate &from, const QDate &to, const QString &head,
                double dr, double cr = 0);

// The rows of a sheet from row 1 to its last row, one line per row, cells joined by tabs,
// as the sheet shows them.
QStringList sheetRows(const platform::Worksheet &sheet);

} // namespace pftest
