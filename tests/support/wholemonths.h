#pragma once

#include <QDate>

namespace testsupport {

// Months that start on `from` and end, whole, on `end`: the day before From's day in the
// next month, or that month's last day when it lacks From's day.
struct WholeMonth
{
    const char *name;
    QDate from;
    QDate end;
};

inline const WholeMonth kWholeMonths[] = {
    {"from the 1st", {2027, 1, 1}, {2027, 1, 31}},
    {"from the 15th", {2027, 1, 15}, {2027, 2, 14}},
    {"from 28 January", {2027, 1, 28}, {2027, 2, 27}},
    {"from 29 January", {2027, 1, 29}, {2027, 2, 28}},
    {"from 30 January", {2027, 1, 30}, {2027, 2, 28}},
    {"from 31 January", {2027, 1, 31}, {2027, 2, 28}},
    {"from 29 January of a leap year", {2028, 1, 29}, {2028, 2, 28}},
    {"from 31 January of a leap year", {2028, 1, 31}, {2028, 2, 29}},
    {"from 30 March", {2027, 3, 30}, {2027, 4, 29}},
    {"from 31 March", {2027, 3, 31}, {2027, 4, 30}},
    {"from 31 October", {2026, 10, 31}, {2026, 11, 30}},
};

} // namespace testsupport
