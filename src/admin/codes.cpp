/*
 * Checks unit and company codes and finds pairs whose serials could be the same. A serial is "E",
 * then the company code, the unit code and a zero-padded number, 13 characters in all. Two pairs
 * clash when one pair's joined codes begin the other's and only digits are left over. pairProblem
 * applies the length limit and serialsMeet to the new pairs against all pairs, and sharedSerial
 * names the clashing serial.
 */
#include "codes.h"

#include <QRegularExpression>

namespace admin {

// With kMostCodeCharacters at 8, the pattern allows one letter plus 0 to 6 more, so 1 to 7
// characters: "A1" passes, while "1A" and an empty code fail. The static pattern is built on the
// first call only.
std::optional<QString> codeProblem(const QString &kind, const QString &code)
{
    // The other code of a pair takes one character at least.
    static const QRegularExpression valid(
        QStringLiteral("^[A-Z][A-Z0-9]{0,%1}$").arg(kMostCodeCharacters - 2));
    if (valid.match(code).hasMatch())
        return std::nullopt;
    return QStringLiteral("\"%1\" cannot be a %2 code: a code is 1 to %3 capital letters and "
                          "digits, beginning with a letter, and a unit's and a company's code "
                          "take at most %4 characters together (they become part of the "
                          "program's counters and serials). Nothing was changed.")
        .arg(code, kind)
        .arg(kMostCodeCharacters - 1)
        .arg(kMostCodeCharacters);
}

QString firstSerial(const CodePair &pair)
{
    // Company "AB" and unit "CD" give "ABCD" and a pad width of 13 - 1 - 4 = 8, so the result is
    // "EABCD00000001".
    const QString codes = pair.company + pair.unit;
    return QStringLiteral("E") + codes
           + QStringLiteral("1").rightJustified(kSerialLength - 1 - codes.size(), QLatin1Char('0'));
}

bool serialsMeet(const CodePair &a, const CodePair &b)
{
    QString shorter = a.company + a.unit;
    QString longer = b.company + b.unit;
    if (shorter.size() > longer.size())
        std::swap(shorter, longer);
    if (!longer.startsWith(shorter))
        return false;
    // "ABC" and "ABC1" meet: the pair with "ABC" reaches "EABC100000001" at number 100000001,
    // which is the other pair's first serial. Equal joins such as "AB"+"C" and "A"+"BC" meet too,
    // since the loop then has nothing to check.
    for (qsizetype i = shorter.size(); i < longer.size(); ++i) {
        if (!longer.at(i).isDigit())
            return false;
    }
    return true;
}

QString sharedSerial(const CodePair &a, const CodePair &b)
{
    if (!serialsMeet(a, b))
        return {};
    // When the lengths are equal, the first serial of `a` is returned.
    return (a.company + a.unit).size() >= (b.company + b.unit).size() ? firstSerial(a)
                                                                        : firstSerial(b);
}

std::optional<QString> pairProblem(const QList<CodePair> &made, const QList<CodePair> &all)
{
    // Every new pair's length is checked before any meeting, so an overlong pair is reported even
    // when another pair would meet first.
    for (const CodePair &pair : made) {
        const qsizetype together = pair.company.size() + pair.unit.size();
        if (together > kMostCodeCharacters)
            return QStringLiteral(
                       "the codes %1 and %2 take %3 characters together: an employee's serial "
                       "holds a company's and a unit's code and a number of at least four "
                       "digits in 13 characters, so the two take at most 8. Nothing was "
                       "changed.")
                .arg(pair.unit, pair.company)
                .arg(together);
    }
    for (const CodePair &pair : made) {
        for (const CodePair &other : all) {
            // Skipping an equal pair keeps a pair from meeting itself, since `all` holds `made`; a
            // duplicate of that pair is skipped the same way.
            if (other == pair || !serialsMeet(pair, other))
                continue;
            return QStringLiteral(
                       "the company %1 with the unit %2 and the company %3 with the unit %4 "
                       "would number their employees alike: %5 would be a serial of both, as "
                       "an employee's serial is a letter, the company's code, the unit's code "
                       "and a number, 13 characters in all (their other counters too). "
                       "Nothing was changed.")
                .arg(pair.company, pair.unit, other.company, other.unit,
                     sharedSerial(pair, other));
        }
    }
    return std::nullopt;
}

} // namespace admin
