#pragma once

#include "platform/workbook.h"
#include "reports/ui/tickgrid.h"

#include <QStringList>

// What the report window tests read of a sheet and of a tick list.
namespace legacytest {

// A row of the sheet from column 1 to `last`: empty cells as "", figures as numbers.
inline QStringList rowOf(const platform::Worksheet &sheet, int row, int last)
{
    QStringList cells;
    for (int c = 1; c <= last; ++c) {
        const platform::CellType t = sheet.type(row, c);
        cells << (t == platform::CellType::Number || t == platform::CellType::Formula
                      ? QString::number(sheet.number(row, c))
                      : sheet.text(row, c));
    }
    return cells;
}

// The tick states of a list's entries, "0" ticked, "1" not.
inline QStringList states(const reports::ui::TickGrid *list)
{
    QStringList out;
    for (int r = 1; r < list->grid()->rows() && !list->grid()->isSpareRow(r); ++r)
        out << list->grid()->textMatrix(r, 2);
    return out;
}

} // namespace legacytest
