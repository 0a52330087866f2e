#include "support/xlsreadback.h"

#include "support/doubles.h"

#include "platform/ui/columnfit.h"
#include "platform/workbook.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace xlsreadback {

namespace {

const char *const kReader = R"PY(
import json, sys, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
def rgb(index):
    c = book.colour_map.get(index)
    return None if c is None else '#%02x%02x%02x' % c
kinds = {0: 'empty', 1: 'text', 2: 'number', 3: 'date', 5: 'error', 6: 'blank'}
out = {'sheets': []}
for sh in book.sheets():
    cells = []
    for r in range(sh.nrows):
        row = []
        for c in range(sh.ncols):
            cell = sh.cell(r, c)
            xf = book.xf_list[cell.xf_index]
            font = book.font_list[xf.font_index]
            bg = xf.background
            b = xf.border
            row.append({
                't': kinds.get(cell.ctype, str(cell.ctype)),
                'v': (xlrd.error_text_from_code.get(cell.value, '') if cell.ctype == 5
                      else cell.value),
                'bold': bool(font.bold), 'font': font.name, 'size': font.height / 20.0,
                'color': rgb(font.colour_index),
                'fill': rgb(bg.pattern_colour_index) if bg.fill_pattern == 1 else None,
                'fmt': book.format_map[xf.format_key].format_str,
                'halign': xf.alignment.hor_align, 'valign': xf.alignment.vert_align,
                'wrap': bool(xf.alignment.text_wrapped),
                'borders': [b.left_line_style, b.right_line_style, b.top_line_style,
                            b.bottom_line_style]})
        cells.append(row)
    out['sheets'].append({
        'name': sh.name, 'nrows': sh.nrows, 'ncols': sh.ncols,
        'frozen': [sh.horz_split_pos, sh.vert_split_pos] if sh.panes_are_frozen else [0, 0],
        'merged': [[a + 1, b, c + 1, d] for (a, b, c, d) in sh.merged_cells],
        'widths': {str(k + 1): v.width for k, v in sh.colinfo_map.items()},
        'hidden': [k + 1 for k, v in sh.colinfo_map.items() if v.hidden],
        'heights': {str(k + 1): v.height for k, v in sh.rowinfo_map.items()
                    if not v.has_default_height and v.height_mismatch},
        'cells': cells})
json.dump(out, sys.stdout)
)PY";

// Debian's python3 holds python3-xlrd; a python3 earlier on the PATH may not.
QString python()
{
    const QString system = QStringLiteral("/usr/bin/python3");
    return QFileInfo::exists(system) ? system : QStringLiteral("python3");
}

// A text's width in pixels at 96 dpi, where the spreadsheet programs lay it out (a 10-point
// font is 13 1/3 pixels there): its font's advances at a hundred times the size, scaled down,
// so that no hinting of a small size counts.
double pixelsAt96Dpi(const QString &text, const platform::CellFormat &format)
{
    QFont font = platform::cellFont(format);
    font.setPixelSize(int(std::lround(format.fontSize * 100)));
    return QFontMetricsF(font).horizontalAdvance(text) / 75;
}

// The width of a column, in 1/256 of a "0" of the file's default font (Arial 10), that a text
// needs to show whole, and the program that needs it.
struct Need
{
    int units = 0;
    QString text;
    const char *program = "";
};

Need needOf(const QString &text, const platform::CellFormat &format)
{
    const double pixels = pixelsAt96Dpi(text, format);
    // Gnumeric makes a column of w units 64 + (w - 2340) / 36.5 pixels wide; it prints a text
    // 2 points in from either side of the cell, past the 1-point grid line (5 points, 6.67
    // pixels), and sets each glyph on a whole pixel, up to half a pixel wider than its advance.
    const double gnumericPixels = pixels + 0.5 * double(text.size()) + 5 * 4.0 / 3;
    const Need gnumeric{int(std::ceil(2340 + (gnumericPixels - 64) * 36.5)), text, "Gnumeric"};
    // LibreOffice Calc makes it w / 256 "0"s of 5.54 points each, and shows a text whole with
    // 4.5 points beside it (2 of them before the text).
    const Need calc{int(std::ceil((pixels * 0.75 + 4.5) / 5.54 * 256)), text, "LibreOffice"};
    return gnumeric.units >= calc.units ? gnumeric : calc;
}

} // namespace

QJsonObject read(const QString &path, QString *error)
{
    QProcess p;
    p.start(python(), {QStringLiteral("-c"), QString::fromUtf8(kReader), path});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QString::fromUtf8(p.readAllStandardError()) + p.errorString();
        return {};
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(p.readAllStandardOutput(), &parseError);
    if (!doc.isObject()) {
        *error = parseError.errorString();
        return {};
    }
    return doc.object();
}

QJsonObject cell(const QJsonObject &sheet, int row, int col)
{
    const QJsonArray rows = sheet.value(QStringLiteral("cells")).toArray();
    if (row < 1 || row > rows.size())
        return {{QStringLiteral("t"), QStringLiteral("empty")}};
    const QJsonArray cells = rows.at(row - 1).toArray();
    if (col < 1 || col > cells.size())
        return {{QStringLiteral("t"), QStringLiteral("empty")}};
    return cells.at(col - 1).toObject();
}

QJsonObject sheet(const QJsonObject &book, int index)
{
    return book.value(QStringLiteral("sheets")).toArray().at(index).toObject();
}

QJsonObject exportedSheet(QWidget *window, testsupport::PromptsDouble &prompts)
{
    auto *button = window->findChild<QAbstractButton *>(QStringLiteral("CmExport"));
    EXPECT_NE(button, nullptr) << "no CmExport";
    if (!button)
        return {};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.xls"));
    prompts.savePaths.push_back(path);
    QTest::mouseClick(button, Qt::LeftButton);
    QString error;
    const QJsonObject book = read(path, &error);
    EXPECT_FALSE(book.isEmpty()) << error.toStdString();
    return sheet(book);
}

::testing::AssertionResult isNumber(const QJsonObject &cell, double value, const QString &format)
{
    const QString type = cell.value(QStringLiteral("t")).toString();
    const QJsonValue read = cell.value(QStringLiteral("v"));
    const QString readFormat = cell.value(QStringLiteral("fmt")).toString();
    if (type == QStringLiteral("number") && read.toDouble() == value && readFormat == format)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "a " << type.toStdString() << " cell of "
           << read.toVariant().toString().toStdString() << " in \"" << readFormat.toStdString()
           << "\"";
}

QStringList narrowColumns(const QJsonObject &sheet, const platform::Worksheet &shown)
{
    const QJsonObject widths = sheet.value(QStringLiteral("widths")).toObject();
    QStringList narrow;
    for (int col = 1; col <= std::min(shown.lastCol(), shown.maxCols()); ++col) {
        if (shown.colHidden(col))
            continue;
        // A column the file gives no width of its own has the default 8 characters.
        const int width = widths.value(QString::number(col)).toInt(8 * 256);
        Need widest;
        for (int row = 1; row <= shown.lastRow(); ++row) {
            int values = 0;
            for (int c = 1; c <= shown.maxCols(); ++c)
                values += shown.hasData(row, c) ? 1 : 0;
            if (values < 2 || !shown.hasData(row, col) || shown.mergeAt(row, col)
                || shown.format(row, col).wrap)
                continue;
            const Need need = needOf(shown.text(row, col), shown.format(row, col));
            if (need.units > widest.units)
                widest = need;
        }
        if (width < widest.units)
            narrow << QStringLiteral("%1: %2 < %3 for \"%4\" in %5")
                          .arg(platform::columnLetters(col))
                          .arg(width)
                          .arg(widest.units)
                          .arg(widest.text, QLatin1String(widest.program));
    }
    return narrow;
}

QStringList rowTexts(const QJsonObject &sheet, int row)
{
    QStringList texts;
    const int cols = sheet.value(QStringLiteral("ncols")).toInt();
    for (int col = 1; col <= cols; ++col)
        texts << cell(sheet, row, col).value(QStringLiteral("v")).toVariant().toString();
    return texts;
}

} // namespace xlsreadback
