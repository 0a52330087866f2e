/*
 * Builds salary lines from a pay head's kind and normalizes codes for comparison.
 */
#include "paylines.h"

namespace salary {

// Uses the kind's own code.
SalaryLine SalaryLine::of(const LineKind &kind, double amount)
{
    return of(kind, QString::fromLatin1(kind.code), amount);
}

SalaryLine SalaryLine::of(const LineKind &kind, const QString &code, double amount)
{
    SalaryLine line;
    line.payHead = code;
    line.amount = amount;
    line.printOrder = kind.printOrder;
    line.group = kind.group;
    line.side = kind.side;
    return line;
}

QString codeKey(const QString &code)
{
    // Only trailing spaces go, before upper-casing: " ab  " becomes " AB".
    qsizetype end = code.size();
    while (end > 0 && code.at(end - 1) == QLatin1Char(' '))
        --end;
    return code.left(end).toUpper();
}

} // namespace salary
