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

// A whole book as the lines of a golden file: per sheet a line with its name, frozen rows
// and hidden columns, then one line a row up to the sheet's last column: the row number,
// the cells' texts and the look of the row's first cell (bold, fill, text colour), all
// separated by "|".
inline QStringList bookLines(const platform::Workbook &book)
{
    auto rgb = [](const platform::Rgb &c) {
        return QStringLiteral("%1,%2,%3").arg(c.red).arg(c.green).arg(c.blue);
    };
    QStringList lines;
    for (int i = 0; i < book.sheetCount(); ++i) {
        const platform::Worksheet &sheet = book.sheet(i);
        QStringList hidden;
        for (int c = 1; c <= sheet.maxCols(); ++c)
            if (sheet.colWidthTwips(c) == 0)
                hidden << QString::number(c);
        lines << QStringLiteral("sheet %1|frozen %2|hidden %3")
                     .arg(sheet.name())
                     .arg(sheet.frozenRows())
                     .arg(hidden.join(QLatin1Char(',')));
        for (int r = 1; r <= sheet.lastRow(); ++r) {
            QStringList cells{QString::number(r)};
            for (int c = 1; c <= sheet.maxCols(); ++c)
                cells << sheet.text(r, c);
            const platform::CellFormat &f = sheet.format(r, 1);
            QStringList look;
            if (f.bold)
                look << QStringLiteral("bold");
            if (f.fill)
                look << QStringLiteral("fill ") + rgb(*f.fill);
            if (!(f.textColor == platform::Rgb{}))
                look << QStringLiteral("text ") + rgb(f.textColor);
            cells << look.join(QLatin1Char(' '));
            lines << cells.join(QLatin1Char('|'));
        }
    }
    return lines;
}
