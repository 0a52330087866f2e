#pragma once

#include "shell/lookup.h"

#include <QDate>
#include <QString>

#include <optional>

// The lookups behind the selection boxes of the report windows (see
// reports/ui/selectionboxes.h for the boxes themselves). The employee lookup is
// shell::EmployeeLookup.
namespace reports {

// The salary periods of a company that were run in a unit ("SAL" markers), in the
// server's order: column 1 the marker's day (hidden), column 2 the period text.
shell::LookupQuery periodLookup(const QString &compCode, const QString &unitCode);

// A period taken from the period lookup: the first day is the date in the first 11
// characters of the text (or, with PeriodStart::MarkersMonth, the first day of the
// marker's month when the marker has a day), the last day the marker's own day
// ("yyyy-MM-dd", as the list returns it), or the date in the last 11 characters when the
// marker has no day.
struct PeriodChoice
{
    QDate from;
    QDate to;
    QString text;
};
enum class PeriodStart { TextsFirstDay, MarkersMonth };
// Nothing when the text is empty or its dates cannot be read.
std::optional<PeriodChoice> periodChoice(const QString &markerDay, const QString &periodText,
                                         PeriodStart start = PeriodStart::TextsFirstDay);

// The two unit boxes: `TxUnitCode` ("Unit Help") and `TxUnit` ("Unit"). Both list every
// unit by priority, the code hidden in column 1 and the name in column 2.
enum class UnitBoxKind { UnitCode, Unit };
shell::LookupQuery unitLookup(UnitBoxKind kind);

// Every department by name: code (hidden), name.
shell::LookupQuery departmentLookup();

// The pay heads of the pay-head box: the deduction heads of the deduction entry, the
// voucher-payment heads of the remuneration slip, or the addition heads of the addition
// entry. Code (hidden), name; by code.
enum class PayHeadList { Deductions, VoucherPayments, Additions };
shell::LookupQuery payHeadLookup(PayHeadList list);

// Every employee type by name: code (hidden), name.
shell::LookupQuery employeeTypeLookup();

} // namespace reports
