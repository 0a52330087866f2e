#pragma once

#include <QList>
#include <QString>

#include <optional>

// The codes of units and companies, which the program builds its counters and serials from.
namespace admin {

// A unit's and a company's code together take at most this many characters: an employee's
// serial is a letter, the two codes and a number of at least four digits, 13 characters in all.
inline constexpr int kMostCodeCharacters = 8;
inline constexpr int kSerialLength = 13;

// Why `code` cannot be a code of that kind ("unit" or "company"), or nothing when it can: 1 to
// 7 capital letters and digits, beginning with a letter (the pair's other code takes one at
// least).
std::optional<QString> codeProblem(const QString &kind, const QString &code);

struct CodePair
{
    QString company;
    QString unit;
    bool operator==(const CodePair &) const = default;
};

// The first serial an employee of the pair gets: "E", the company's and the unit's code, and
// 1 zero-padded to 13 characters in all.
QString firstSerial(const CodePair &pair);

// Whether the serials the pairs' counters hand out (an employee's, and every other counter of
// a company and a unit: a letter, the two codes and a number zero-padded to 13 characters)
// can be the same: one pair's codes written together begin the other's, and the rest of the
// longer is digits alone (or nothing).
bool serialsMeet(const CodePair &a, const CodePair &b);

// The serial both pairs of meeting codes give (the first serial of the pair with the longer
// codes); empty when they do not meet.
QString sharedSerial(const CodePair &a, const CodePair &b);

// The refusal of the pairs of codes that a new unit or company makes (`made`) among all the
// organisation's pairs (`all`, which hold `made`): the first pair, in the order of `made`, whose
// codes take more than 8 characters, or else that meets another pair; nothing when none does.
std::optional<QString> pairProblem(const QList<CodePair> &made, const QList<CodePair> &all);

} // namespace admin
