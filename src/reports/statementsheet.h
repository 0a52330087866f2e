#pragma once

#include "platform/workbook.h"

#include <QString>

// The look that the slips' statements and the input reports share on a sheet: navy
// titles in rows 1 to 3, a grey bordered heading row, and the clearing of what a build
// rewrites.
namespace reports {

inline const QString kStatementTitleFont = QStringLiteral("Book Antiqua");
inline const QString kStatementBodyFont = QStringLiteral("Arial");
inline const platform::Rgb kStatementBlack{0, 0, 0};

// `text` in column 1 of row `r`, in the title font of `size` points, bold and navy.
void writeStatementTitle(platform::Worksheet &sheet, int r, const QString &text, double size);

// Row `r`, columns 1 to `cols`: the heads in Arial 8 bold with thin borders on a silver
// fill; the heads from column `rightFrom` on right-aligned and vertically centred.
void formatStatementHeads(platform::Worksheet &sheet, int r, int cols, int rightFrom,
                          int rightTo);

// Contents and formats of every cell from row `first` down, in all columns.
void clearStatementFrom(platform::Worksheet &sheet, int first, int cols);

// Columns `col1` to `col2` of row `r` in Arial of `size` points, bold or not, in `color`.
void formatStatementRow(platform::Worksheet &sheet, int r, int col1, int col2, double size,
                        bool bold, const platform::Rgb &color);

// Columns `col1` to `col2` of row `r` right-aligned (or left) and vertically centred.
void alignStatementCells(platform::Worksheet &sheet, int r, int col1, int col2,
                         platform::HAlign h = platform::HAlign::Right);

} // namespace reports
