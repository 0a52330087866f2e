#pragma once

#include "platform/workbook.h"

#include <QStringList>

// The rows of a report sheet from row 1 on, the first `columns` cells of each joined by
// tabs, with empty cells and rows at the ends left off.
inline QStringList sheetRows(const platform::Worksheet &sheet, int columns = 6)
{
    QStringList rows;
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        QStringList cells;
        for (int c = 1; c <= columns; ++c)
            cells << sheet.text(r, c);
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        rows << cells.join(QLatin1Char('\t'));
    }
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}
