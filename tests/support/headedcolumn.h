#pragma once

#include "platform/workbook.h"

#include <QString>

// The column of a pay-head report whose heading row (row 3) reads `head`; 0 when none does.
inline int headedColumn(const platform::Worksheet &sheet, const QString &head)
{
    for (int c = 1; c <= sheet.maxCols(); ++c) {
        if (sheet.text(3, c) == head)
            return c;
    }
    return 0;
}
