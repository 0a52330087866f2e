/*
 * Gives the rule tests the seeded pay head codes as shared constants, and two lookups over a
 * computation's result: linesOf picks the result's lines whose head code matches exactly, and
 * amountsOf reduces those lines to their amounts. Both work on any Result type whose lines member
 * holds salary::SalaryLine values.
 */
#pragma once

#include "salary/paylines.h"

#include <QString>

#include <vector>

// The seeded pay heads the rule tests look for, and the lines a computation wrote under one.
namespace salarytest {

inline const QString kContract = QStringLiteral("EMPT000000003");

// Heads are matched by plain string equality, so a code that differs from the seeded one by a
// single character makes the lookups below return nothing rather than fail.
inline const QString kBasicHead = QStringLiteral("OTH0000000001");
inline const QString kOtherBasicHead = QStringLiteral("OTH0000000002");
inline const QString kEsiFreeHead = QStringLiteral("OTH0000000006");
inline const QString kAddPfHead = QStringLiteral("OTH0000000013");
inline const QString kPfHead = QStringLiteral("OTH0000000014");
inline const QString kIrHead = QStringLiteral("OTH0000000015");
inline const QString kPaHead = QStringLiteral("OTH0000000016");
inline const QString kDaHead = QStringLiteral("OTH0000000017");
inline const QString kHraHead = QStringLiteral("OTH0000000019");
inline const QString kCcaHead = QStringLiteral("OTH0000000020");
inline const QString kMedicalHead = QStringLiteral("OTH0000000021");
inline const QString kEsiHead = QStringLiteral("OTH0000000022");
inline const QString kAdditionHead = QStringLiteral("OTH0000000023");
inline const QString kEsiEmployerHead = QStringLiteral("OTH0000000031");
inline const QString kPfEmployerHead = QStringLiteral("OTH0000000032");
inline const QString kOvertimeHead = QStringLiteral("OTH0000000034");
inline const QString kFifthHead = QStringLiteral("OTH0000000047");
inline const QString kTransportHead = QStringLiteral("OTH0000000048");

using Amounts = std::vector<double>;

// The lines of a result under the head, in the order written.
template <typename Result>
std::vector<salary::SalaryLine> linesOf(const Result &r, const QString &head)
{
    std::vector<salary::SalaryLine> found;
    // Lines keep the order they were written in: a head written twice gives two entries, and a
    // head never written gives an empty vector.
    for (const salary::SalaryLine &l : r.lines) {
        if (l.payHead == head)
            found.push_back(l);
    }
    return found;
}

template <typename Result>
Amounts amountsOf(const Result &r, const QString &head)
{
    Amounts amounts;
    // Built on linesOf, so an absent head yields an empty Amounts, which is not the same as {0}.
    for (const salary::SalaryLine &l : linesOf(r, head))
        amounts.push_back(l.amount);
    return amounts;
}

} // namespace salarytest
