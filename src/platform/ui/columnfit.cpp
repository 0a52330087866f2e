#include "columnfit.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>

#include <array>
#include <cmath>
#include <memory>

namespace platform {

namespace {

// The widths of texts in one font, for fitting columns to their texts, each with `perChar`
// pixels more for every character it has (see xlsWidths). A long list has thousands of
// different texts (names, addresses) that fit their column with room to spare: those are told
// apart without laying the text out, by a bound that a text of Latin letters never exceeds (its
// characters' advances one by one, with room for kerning and rounding). Texts that may not fit
// are measured, each once.
class TextWidths
{
public:
    TextWidths(const QFont &font, double perChar)
        : m_metrics(font)
        , m_metricsF(font)
        , m_perChar(perChar)
    {
        m_advances.fill(-1);
    }

    bool fitsSurely(const QString &text, int room)
    {
        const double added = m_perChar * double(text.size());
        if (double(text.size()) * m_metrics.maxWidth() + added <= room)
            return true;
        qreal sum = 0;
        for (const QChar ch : text) {
            const char16_t u = ch.unicode();
            if (u < 0x20 || u >= kLatin)
                return false;
            qreal &advance = m_advances[u];
            if (advance < 0)
                advance = m_metricsF.horizontalAdvance(ch);
            sum += advance;
        }
        return sum * 1.05 + 2 + added <= room;
    }

    int width(const QString &text)
    {
        // One look-up a text; 0 marks a text not measured yet (a measured text that may
        // not fit is never that narrow).
        int &known = m_known[text];
        if (known == 0)
            known = m_metrics.horizontalAdvance(text)
                    + int(std::ceil(m_perChar * double(text.size())));
        return known;
    }

private:
    static constexpr char16_t kLatin = 0x0250; // up to the Latin extensions
    QFontMetrics m_metrics;
    QFontMetricsF m_metricsF;
    double m_perChar;
    std::array<qreal, kLatin> m_advances;
    // Lists repeat their texts (dates, names of codes): each is measured once.
    QHash<QString, int> m_known;
};

// A column of the file is so many "0"s of the book's default font wide (Arial 10, whose "0"
// is 7.41 pixels at 96 dpi), which LibreOffice Calc and Gnumeric each turn into a width of
// their own. Calc makes each "0" 5.55 points (7.4 pixels) wide, draws a text 2 points in from
// the cell's left side and clips it at the right one, and shows it whole with about 4 points
// beside it. Gnumeric asks more on every count:
// - a column of w/256 "0"s is 64 + (w - 2340) / 36.5 pixels wide: 7.014 pixels a "0", so a
//   text takes kTextScale of its "0"s in the column's, and the column falls 0.11 pixel short;
// - it prints a text 2 points in from either side of the cell, past the 1-point grid line:
//   5 points, 6.67 pixels (5 pixels on screen);
// - it sets every glyph on a whole pixel, so a text comes out up to half a pixel a character
//   wider than its font's advances (a row of W's 13 pixels each, not 12.6).
// A text as wide as n "0"s that has c characters is given n x kTextScale + c x kRoundingChars
// + kMarginChars of the file's "0"s, which holds in both: kMarginChars is the padding and the
// short fall (6.78 pixels, 0.97 of a "0") and the half pixel by which the measure of a text in
// whole pixels may fall short of it (0.07). In either program a text of that many "0"s shows
// whole, where a value of the window's fit would show as ### or cut.
constexpr double kGnumericPixelsPerChar = 256 / 36.5;
constexpr double kTextScale = 1.06; // 7.41 / 7.014, rounded up
constexpr double kRoundingChars = 0.5 / kGnumericPixelsPerChar;
constexpr double kMarginChars = 1.05;

QHash<int, int> sheetWidths(const Worksheet &ws, StyleFonts &fonts, double zero)
{
    // The room a designed width gives a text, in pixels of the fonts that measure it.
    const auto room = [&ws, zero](int col) {
        const double chars = Worksheet::twipsToChars(ws.colWidthTwips(col));
        return int(std::floor((chars - kMarginChars) / kTextScale * zero));
    };
    // Half a pixel of Gnumeric's a character, in pixels of the fonts that measure the texts.
    const double perChar = kRoundingChars / kTextScale * zero;
    const std::vector<int> wider = widerTexts(ws, room, fonts, perChar);
    QHash<int, int> widths;
    for (int c = 1; c < int(wider.size()); ++c) {
        if (wider[size_t(c)] > 0) {
            const double chars = wider[size_t(c)] / zero * kTextScale + kMarginChars;
            widths.insert(c, int(std::ceil(chars * 256)));
        }
    }
    return widths;
}

} // namespace

const QFont &StyleFonts::at(int style)
{
    if (style >= int(m_fonts.size()))
        m_fonts.resize(size_t(m_book->styleCount()));
    std::optional<QFont> &slot = m_fonts[size_t(style)];
    if (!slot)
        slot = cellFont(m_book->style(style));
    return *slot;
}

QFont cellFont(const CellFormat &format)
{
    QFont font(format.fontName);
    font.setPointSizeF(format.fontSize);
    font.setBold(format.bold);
    font.setItalic(format.italic);
    return font;
}

std::vector<int> widerTexts(const Worksheet &ws, const std::function<int(int col)> &room,
                            StyleFonts &fonts, double perChar)
{
    const int rows = ws.lastRow();
    const int cols = std::min(ws.lastCol(), ws.maxCols());
    std::vector<int> wider(size_t(std::max(cols, 0) + 1), 0);
    std::vector<std::optional<int>> left(wider.size()); // room left, none for a hidden column
    for (int c = 1; c <= cols; ++c) {
        if (!ws.colHidden(c))
            left[size_t(c)] = room(c);
    }
    std::vector<std::unique_ptr<TextWidths>> widths; // by style
    for (int r = 1; r <= rows; ++r) {
        int filled = 0;
        for (int c = 1; c <= cols && filled < 2; ++c)
            filled += ws.hasData(r, c) ? 1 : 0;
        if (filled < 2)
            continue; // a title runs on over its empty neighbours
        for (int c = 1; c <= cols; ++c) {
            if (!left[size_t(c)] || !ws.hasData(r, c))
                continue;
            const int style = ws.styleAt(r, c);
            if (style >= int(widths.size()))
                widths.resize(size_t(style) + 1);
            if (!widths[size_t(style)])
                widths[size_t(style)] = std::make_unique<TextWidths>(fonts.at(style), perChar);
            TextWidths &measure = *widths[size_t(style)];
            // A text cell's own text is read in place; only numbers are formatted.
            const QString *stored = ws.storedText(r, c);
            const QString shown = stored ? QString() : ws.text(r, c);
            const QString &text = stored ? *stored : shown;
            int &has = *left[size_t(c)];
            if (measure.fitsSurely(text, has))
                continue;
            if (ws.format(r, c).wrap || ws.mergeAt(r, c))
                continue;
            const int needs = measure.width(text);
            if (needs > has) {
                has = needs;
                wider[size_t(c)] = needs;
            }
        }
    }
    return wider;
}

XlsWidths xlsWidths(const Workbook &book, int sheet)
{
    StyleFonts fonts(book);
    const double zero = QFontMetricsF(cellFont(CellFormat())).horizontalAdvance(QLatin1Char('0'));
    XlsWidths widths;
    for (int i = 0; i < book.sheetCount(); ++i) {
        if (sheet < 0 || i == sheet)
            widths.insert(&book.sheet(i), sheetWidths(book.sheet(i), fonts, zero));
    }
    return widths;
}

} // namespace platform
