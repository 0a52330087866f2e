#pragma once

#include "benchoptions.h"

#include "platform/db.h"

#include <QString>

#include <utility>
#include <vector>

namespace bench {

struct GeneratorOptions
{
    qint64 employees = 10000;
    quint64 seed = 1;
    Period period;         // the month the benchmark runs
    int historyMonths = 1; // months before it with inputs, as a live database has
    // The chance of a day of duty leave (paid, no balance) per employee and month. The
    // benchmarks take 0.65, which with the other leave makes about one leave entry per
    // employee in a month; 0 draws no number, so the rest of what a seed gives stays the same.
    double dutyLeaveChance = 0;
    // Every employee also gets an overtime entry worked and entered on the list day (unless
    // the month's draw already gave him one that day), a deduction and a bonus entry of the
    // list day and, unless he has a company phone, a number of the provider of the company's
    // mobile group, so that the overtime, deduction, bonus and mobile-number lists are timed
    // over whole companies. Drawn from no random number: on or off, the rest of what a seed
    // gives stays the same.
    bool everyoneOnTheLists = false;
};

// The day of the benchmark month on which every employee has a night-allowance entry and
// an addition, so that the day lists are timed over a whole company's day: the 15th.
QDate listDay(const Period &month);

// Rows written, table by table, in the order they were loaded.
struct GeneratorSummary
{
    std::vector<std::pair<QString, qint64>> tables;
    qint64 employees = 0;
    qint64 activeEmployees = 0;
};

// Fills the demo schemas with one organisation of the requested size: units,
// companies, masters, payroll settings and rate tables, employees with every
// salary field, and for the benchmark month (and the months before it) the
// attendance, leave, dated and standing items, overtime, night allowance and
// phone bills that a salary run reads. The tables it fills are emptied first, and
// the counters are moved past every code it used, so the program can go on adding
// records on top. The same seed gives the same organisation.
class CompanyGenerator
{
public:
    CompanyGenerator(platform::Db &db, GeneratorOptions options);

    GeneratorSummary generate();

private:
    platform::Db &m_db;
    GeneratorOptions m_options;
};

} // namespace bench
