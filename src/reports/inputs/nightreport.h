#pragma once

#include "reports/inputs/inputsheet.h"

#include "platform/db.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The night allowance report: one numbered row per night-allowance entry, no totals.
namespace reports::inputs {

struct NightLine
{
    QDate date;
    QString unit; // the employee's unit of posting now
    QString employeeCode; // as stored with the entry
    QString employeeName;
    std::optional<int> nights; // none when the entry has none
    QString serial; // the entry's serial (hidden column 7)
    QString employeeSerial; // written beyond the sheet's seven columns
};

std::vector<InputColumn> nightColumns();

// The statement of the report, for the benchmark's floor.
InputQuery nightQuery(const InputFilter &filter);

// The company's entries dated in the range (of any unit, cancelled ones too), by date and
// the entry's unit. Throws platform::DbError.
std::vector<NightLine> loadNightLines(platform::Db &db, const InputFilter &filter);

// One row per line from row 5 on, the line number in column 1, the nights a number and
// every other cell text. Returns the rows with the night-allowance entry each opens.
EntryLinks writeNightLines(platform::Worksheet &sheet, const std::vector<NightLine> &lines);

} // namespace reports::inputs
