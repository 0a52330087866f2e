#include "columnfit.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>

#include <array>
#include <cmath>
#include <memory>

namespace platform {

namespace {

// The widths of texts in one font, for fitting columns to their texts. A long list has
// thousands of different texts (names, addresses) that fit their column with room to
// spare: those are told apart without laying the text out, by a bound that a text of
// Latin letters never exceeds (its characters' advances one by one, with room for kerning
// and rounding). Texts that may not fit are measured, each once.
class TextWidths
{
public:
    explicit TextWidths(const QFont &font)
        : m_metrics(font)
        , m_metricsF(font)
    {
        m_advances.fill(-1);
    }

    bool fitsSurely(const QString &text, int room)
    {
        if (qsizetype(text.size()) * m_metrics.maxWidth() <= room)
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
        return sum * 1.05 + 2 <= room;
    }

    int width(const QString &text)
    {
        // One look-up a text; 0 marks a text not measured yet (a measured text that may
        // not fit is never that narrow).
        int &known = m_known[text];
        if (known == 0)
            known = m_metrics.horizontalAdvance(text);
        return known;
    }

private:
    static constexpr char16_t kLatin = 0x0250; // up to the Latin extensions
    QFontMetrics m_metrics;
    QFontMetricsF m_metricsF;
    std::array<qreal, kLatin> m_advances;
    // Lists repeat their texts (dates, names of codes): each is measured once.
    QHash<QString, int> m_known;
};

// A column of the file is so many "0"s of the book's default font wide, which LibreOffice
// Calc and Gnumeric each turn into a width of their own: Calc gives the column that many
// "0"s and needs about 0.85 of a "0" beside a text for the cell's margins; Gnumeric makes
// the column about 6 % narrower and needs next to no margin. A text as wide as n "0"s is
// given n x kTextScale + kMarginChars of them, which holds in both; in either a text of that
// many "0"s fits, where a value of the window's fit would show as ### or cut.
constexpr double kTextScale = 1.06;
constexpr double kMarginChars = 1;

QHash<int, int> sheetWidths(const Worksheet &ws, StyleFonts &fonts, double zero)
{
    // The room a designed width gives a text, in pixels of the fonts that measure it.
    const auto room = [&ws, zero](int col) {
        const double chars = Worksheet::twipsToChars(ws.colWidthTwips(col));
        return int(std::floor((chars - kMarginChars) / kTextScale * zero));
    };
    const std::vector<int> wider = widerTexts(ws, room, fonts);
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
                            StyleFonts &fonts)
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
                widths[size_t(style)] = std::make_unique<TextWidths>(fonts.at(style));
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
