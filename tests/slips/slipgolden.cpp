/*
 * Turns slip worksheet rows into text lines for golden-file checks and resolves golden file names
 * under SLIPS_TEST_DATA. A row's colour letter comes only from column 4's fill, so colour in other
 * columns is not reported.
 */
#include "slipgolden.h"

#include "support/golden.h"

namespace slipgolden {

namespace {

QString colourOf(const platform::Worksheet &sheet, int row)
{
    const platform::CellFormat &f = sheet.format(row, 4);
    if (f.fill == platform::Rgb{0, 64, 64})
        return QStringLiteral("T");
    if (f.fill == platform::Rgb{192, 192, 255})
        return QStringLiteral("N");
    return QString();
}

} // namespace

QStringList sheetLines(const platform::Worksheet &sheet, int first, int last)
{
    QStringList lines;
    for (int row = first; row <= last; ++row) {
        QStringList cells{QString::number(row)};
        for (int col = 1; col <= 5; ++col)
            cells << sheet.text(row, col);
        cells << colourOf(sheet, row);
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

// A code is added whenever the serial differs from the previous line's, so a serial met again
// after another one is listed again.
QStringList blockCodes(const slips::SlipData &data)
{
    QStringList codes;
    QString last;
    for (const slips::SlipLine &l : data.lines) {
        if (l.serial != last)
            codes << l.code;
        last = l.serial;
    }
    return codes;
}

// Walks up from the sheet's last row while column 5 is empty and stops at row 3.
int lastMarkedRow(const platform::Worksheet &sheet)
{
    int row = sheet.maxRows();
    while (row > 3 && sheet.text(row, 5).isEmpty())
        --row;
    return row;
}

void expectGolden(const QStringList &lines, const QString &fileName)
{
    golden::expectLines(lines, QStringLiteral(SLIPS_TEST_DATA "/") + fileName);
}

void expectGoldenBytes(const QByteArray &bytes, const QString &fileName)
{
    golden::expectBytes(bytes, QStringLiteral(SLIPS_TEST_DATA "/") + fileName);
}

} // namespace slipgolden
