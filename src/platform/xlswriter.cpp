/*
 * Turns a Workbook into the bytes of an .xls file and saves them. BiffWriter first walks every
 * written cell to gather the styles in use (fonts, number formats, palette colours, and one XF per
 * style plus a second for styles that dates use) and the distinct texts. It then emits the globals
 * stream and one substream per sheet, and patches each BOUNDSHEET record with the offset its
 * substream lands at. compoundFile wraps that stream in a one-stream compound file with its FAT
 * and, for large streams, DIFAT sectors. The public entry points run the size check of
 * tooLargeForXls before any bytes are built, and writeFile saves through QSaveFile.
 */
#include "xlswriter.h"

#include "workbook.h"

#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

// ---- little-endian byte building ----------------------------------------------------------

void put8(QByteArray &b, int v)
{
    // Keeps only the low byte, so callers may pass wider ints; any higher bits are dropped.
    b.append(char(v & 0xFF));
}

// Low byte first: 0x0809 is written as the bytes 09 08.
void put16(QByteArray &b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

// Four bytes, least significant first, as every 32-bit field of the file is stored.
void put32(QByteArray &b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

// The bit pattern is copied with memcpy, which the language defines where a pointer cast would not
// be, and its eight bytes go out low first.
void putDouble(QByteArray &b, double v)
{
    quint64 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i)
        b.append(char((bits >> (8 * i)) & 0xFF));
}

// Overwrites four bytes already in the array instead of appending, so `at` must lie at least four
// bytes before its end; stream() uses it to patch BOUNDSHEET offsets once the substream sizes are
// known.
void set32(QByteArray &b, qsizetype at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// A string takes one byte per character only when every UTF-16 unit is at most 0xFF; a single
// higher unit makes the whole string two bytes per character.
bool needsWide(const QString &s)
{
    return std::any_of(s.cbegin(), s.cend(), [](QChar ch) { return ch.unicode() > 0xFF; });
}

// With `wide` false, put8 keeps only each unit's low byte, so the caller decides the width with
// needsWide on the same string.
void putChars(QByteArray &b, const QString &s, bool wide)
{
    for (const QChar ch : s) {
        if (wide)
            put16(b, ch.unicode());
        else
            put8(b, ch.unicode());
    }
}

// A string with a one-byte length (font and sheet names).
void putShortString(QByteArray &b, const QString &text)
{
    // Cut to 255 characters so the length fits its one byte; the option byte after it tells a
    // reader whether the characters take one or two bytes.
    const QString s = text.left(255);
    const bool wide = needsWide(s);
    put8(b, int(s.size()));
    put8(b, wide ? 1 : 0);
    putChars(b, s, wide);
}

// A string with a two-byte length (number formats).
void putLongString(QByteArray &b, const QString &text)
{
    // Cut to 32767 characters, the same cap collectStrings and writeCell put on cell texts.
    const QString s = text.left(32767);
    const bool wide = needsWide(s);
    put16(b, int(s.size()));
    put8(b, wide ? 1 : 0);
    putChars(b, s, wide);
}

// Every record is a 16-bit id, a 16-bit body length and the body. put16 keeps only the low 16 bits
// of the size, so callers keep bodies small or split them, as writeSst and the merge records do.
void record(QByteArray &out, int id, const QByteArray &body)
{
    put16(out, id);
    put16(out, int(body.size()));
    out.append(body);
}

// ---- record ids -------------------------------------------------------------------------

enum : int {
    // Record identifiers of the .xls stream, fixed by the file format and written by value.
    kBof = 0x0809, kEof = 0x000A, kCodepage = 0x0042, kWindow1 = 0x003D, kDateMode = 0x0022,
    kPrecision = 0x000E, kBookBool = 0x00DA, kFont = 0x0031, kFormat = 0x041E, kXf = 0x00E0,
    kStyle = 0x0293, kPalette = 0x0092, kBoundSheet = 0x0085, kCountry = 0x008C, kSst = 0x00FC,
    kExtSst = 0x00FF, kContinue = 0x003C, kWriteAccess = 0x005C, kInterfaceHdr = 0x00E1,
    kInterfaceEnd = 0x00E2, kMms = 0x00C1, kDsf = 0x0161, kWindowProtect = 0x0019,
    kProtect = 0x0012, kPassword = 0x0013, kBackup = 0x0040, kHideObj = 0x008D,
    kCalcMode = 0x000D, kCalcCount = 0x000C, kRefMode = 0x000F, kIteration = 0x0011,
    kDelta = 0x0010, kSaveRecalc = 0x005F, kPrintHeaders = 0x002A, kPrintGrid = 0x002B,
    kGridSet = 0x0082, kGuts = 0x0080, kDefRowHeight = 0x0225, kWsBool = 0x0081,
    kDefColWidth = 0x0055, kColInfo = 0x007D, kDimensions = 0x0200, kRow = 0x0208,
    kNumber = 0x0203, kLabelSst = 0x00FD, kBlank = 0x0201, kBoolErr = 0x0205,
    kWindow2 = 0x023E, kPane = 0x0041, kMergedCells = 0x00E5,
};

// The largest body a record gets here; writeSst starts a CONTINUE record rather than pass it.
constexpr int kMaxRecordBody = 8224;
// XF records 0 to 15 are the fixed ones writeGlobals emits first, so the cell XFs built by
// collectStyles are numbered from 16.
constexpr int kFirstCellXf = 16;
// Number format codes the book brings itself are numbered from here, in the order collectStyles
// first meets them; builtInFormat covers the codes below.
constexpr int kFirstCustomFormat = 164;
// The built-in short date, which the spreadsheet shows in the workstation's short date.
constexpr int kShortDateFormat = 14;
// A pixel at 96 dpi, the unit the spreadsheet programs size their rows in.
constexpr int kTwipsPerPixel = 15;

// The height a row of a font of `points` needs to show and print its letters whole, feet of
// "g", "Q" and "( )" included; 0 for a font that the default row fits. The file's rows take
// the default height (that of the book's default font, Arial 10) unless told otherwise, and
// Gnumeric keeps it for a larger font where LibreOffice enlarges the row on its own. So a
// larger font's row gets 1.3 times the font's size, up to whole pixels, which holds the
// line and its margins in both programs: a 12-point row takes 15.75 points, where Gnumeric
// cuts the feet of a 12-point bold serif at 14.25.
int rowTwipsFor(double points)
{
    // A font no larger than the default CellFormat size fits the default row, so no height is
    // forced.
    if (points <= CellFormat().fontSize)
        return 0;
    // Points to twips (times 20), times 1.3, then to pixels: 12 points gives 12 × 20 × 1.3 / 15 =
    // 20.8 pixels.
    const double pixels = points * 20 * 1.3 / kTwipsPerPixel;
    // Rounded up to whole pixels; the epsilon keeps a product a hair above a whole number from
    // gaining a pixel. 20.8 becomes 21 pixels, 315 twips.
    const int twips = int(std::ceil(pixels - 1e-6)) * kTwipsPerPixel;
    // Never below the default row height.
    return std::max(twips, Worksheet::kDefaultRowTwips);
}

// The palette a new workbook has (indices 8 to 63).
constexpr quint32 kDefaultPalette[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

// Each component is clamped to 0–255 before packing into 0xRRGGBB, so an out-of-range value cannot
// spill into its neighbour: red 300 with green and blue 0 packs as 0xFF0000.
quint32 packRgb(const Rgb &c)
{
    return quint32(std::clamp(c.red, 0, 255)) << 16 | quint32(std::clamp(c.green, 0, 255)) << 8
           | quint32(std::clamp(c.blue, 0, 255));
}

// Colours go into the palette: a colour the palette has keeps its entry, others take
// entries from the end; past 56 colours the nearest entry is used.
class Palette
{
public:
    // Starts from the default palette, so a file whose colours are all already in it writes that
    // table unchanged.
    Palette() { std::copy(std::begin(kDefaultPalette), std::end(kDefaultPalette), m_rgb); }

    // Exact matches keep their entries first, so a new colour never displaces one in use.
    void build(const std::vector<quint32> &colours)
    {
        // First pass: colours already in the palette claim their entries, so the second pass
        // cannot overwrite an entry some style needs.
        for (quint32 rgb : colours) {
            if (const int i = indexOf(rgb); i >= 0)
                m_claimed[i] = true;
        }
        // Second pass fills unclaimed entries from the last downward; entry 0 is never given away,
        // since the loop stops before reaching it.
        int next = 55;
        for (quint32 rgb : colours) {
            // indexOf also sees colours this loop has placed, so a colour listed twice takes only
            // one entry.
            if (indexOf(rgb) >= 0)
                continue;
            while (next > 0 && m_claimed[next])
                --next;
            // Out of free entries: the remaining colours are left out, and index() later maps each
            // to its nearest entry.
            if (next <= 0)
                return;
            m_rgb[next] = rgb;
            m_claimed[next] = true;
        }
    }

    // Returns the number the file refers to a colour by, the table starting at 8: entry 0 gives 8,
    // entry 55 gives 63. A colour not in the palette gets its nearest entry.
    int index(quint32 rgb)
    {
        int i = indexOf(rgb);
        if (i < 0)
            i = nearest(rgb);
        m_claimed[i] = true;
        return i + 8;
    }

    // PALETTE body: a count of 56, then each colour as red, green and blue bytes and a zero byte.
    QByteArray body() const
    {
        QByteArray b;
        put16(b, 56);
        for (quint32 rgb : m_rgb) {
            put8(b, int(rgb >> 16));
            put8(b, int(rgb >> 8));
            put8(b, int(rgb));
            put8(b, 0);
        }
        return b;
    }

private:
    int indexOf(quint32 rgb) const
    {
        for (int i = 0; i < 56; ++i) {
            if (m_rgb[i] == rgb)
                return i;
        }
        return -1;
    }

    // Squared Euclidean distance in RGB; ties go to the lowest index, because only a strictly
    // smaller distance replaces the best.
    int nearest(quint32 rgb) const
    {
        int best = 0;
        long bestDistance = -1;
        for (int i = 0; i < 56; ++i) {
            const long dr = long(m_rgb[i] >> 16 & 0xFF) - long(rgb >> 16 & 0xFF);
            const long dg = long(m_rgb[i] >> 8 & 0xFF) - long(rgb >> 8 & 0xFF);
            const long db = long(m_rgb[i] & 0xFF) - long(rgb & 0xFF);
            const long d = dr * dr + dg * dg + db * db;
            if (bestDistance < 0 || d < bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        return best;
    }

    quint32 m_rgb[56] = {};
    // Only entry 0 starts claimed: an aggregate initializer with one value leaves the other 55
    // false.
    bool m_claimed[56] = {true}; // black
};

// Maps a code to a format number readers know without a FORMAT record; -1 means the code needs a
// record of its own. An empty code and "General" both give 0.
int builtInFormat(const QString &code)
{
    static const QHash<QString, int> builtIn = {
        {QString(), 0},       {QStringLiteral("General"), 0}, {QStringLiteral("0"), 1},
        {QStringLiteral("0.00"), 2}, {QStringLiteral("#,##0"), 3}, {QStringLiteral("#,##0.00"), 4},
        {QStringLiteral("0%"), 9},   {QStringLiteral("0.00%"), 10}, {QStringLiteral("@"), 49}};
    return builtIn.value(code, -1);
}

// Sheet names: at most 31 characters, none of []:*?/\, not quoted, unique in the book.
QStringList safeSheetNames(const QStringList &names)
{
    QStringList out;
    for (int i = 0; i < names.size(); ++i) {
        QString n = names.at(i);
        // Characters sheet names may not hold, and control characters, become underscores: "Q1/Q2"
        // becomes "Q1_Q2".
        for (QChar &ch : n) {
            if (QStringLiteral("[]:*?/\\").contains(ch) || ch.unicode() < 0x20)
                ch = QLatin1Char('_');
        }
        n = n.trimmed();
        while (n.startsWith(QLatin1Char('\'')))
            n.remove(0, 1);
        while (n.endsWith(QLatin1Char('\'')))
            n.chop(1);
        // An empty name takes its position, so an empty third name becomes "Sheet3", which may
        // still be made unique below.
        if (n.isEmpty())
            n = QStringLiteral("Sheet%1").arg(i + 1);
        // Cut to 31 characters before the uniqueness check, so two long names sharing their first
        // 31 characters clash.
        n = n.left(31);
        // Uniqueness ignores case: "Data" and "DATA" clash.
        const auto taken = [&out](const QString &candidate) {
            return std::any_of(out.cbegin(), out.cend(), [&candidate](const QString &o) {
                return o.compare(candidate, Qt::CaseInsensitive) == 0;
            });
        };
        if (taken(n)) {
            // The first free suffix from " (2)" on wins, the base shortened so the whole stays
            // within 31 characters: a 31-character name keeps its first 27 characters plus " (2)".
            for (int k = 2;; ++k) {
                const QString suffix = QStringLiteral(" (%1)").arg(k);
                const QString candidate = n.left(31 - int(suffix.size())) + suffix;
                if (!taken(candidate)) {
                    n = candidate;
                    break;
                }
            }
        }
        out << n;
    }
    return out;
}

// The rows and columns of a sheet that its file holds: formats past them are left out
// (a sheet with a value past them is refused before anything is written).
int writtenRows(const Worksheet &ws)
{
    // Capped at the file's limits, so rows and columns past them that hold only formats are left
    // out of the file.
    return std::min(ws.maxRows(), kXlsRows);
}

int writtenCols(const Worksheet &ws)
{
    return std::min(ws.maxCols(), kXlsCols);
}

// A sheet paired with the name it is written under, which exportXlsSheet can choose without
// renaming the sheet in the book; the sheet is only pointed to, so the book must outlive the
// writer.
struct SheetToWrite
{
    const Worksheet *sheet;
    QString name;
};

// ---- the workbook stream -----------------------------------------------------------------

class BiffWriter
{
public:
    // The book and `widths` are held by reference, so both must outlive the writer; xlsBytes and
    // exportXlsSheet call stream() in the same expression that builds it.
    BiffWriter(const Workbook &book, std::vector<SheetToWrite> sheets, int activeSheet,
               const XlsWidths &widths)
        : m_book(book)
        , m_sheets(std::move(sheets))
        , m_active(activeSheet)
        , m_widths(widths)
    {
    }

    QByteArray stream()
    {
        // Styles must be gathered before the globals are written, since the FONT, FORMAT, XF and
        // PALETTE records come from them, and the strings before the SST.
        collectStyles();
        collectStrings();
        QByteArray globals;
        globals.reserve(16384 + m_strings.size() * 16);
        writeGlobals(globals);
        std::vector<QByteArray> subs;
        // Each substream is built on its own so its size, and so the offset of the next one, is
        // known before the globals are patched.
        for (size_t i = 0; i < m_sheets.size(); ++i)
            subs.push_back(sheetStream(*m_sheets[i].sheet, int(i) == m_active));
        // Offsets count from the start of the workbook stream: with globals of 3,000 bytes and
        // sheets of 10,000 and 5,000 bytes, the sheets start at 3,000 and 13,000.
        qsizetype offset = globals.size();
        for (size_t i = 0; i < subs.size(); ++i) {
            // Fills the zero placeholder of each BOUNDSHEET record; patching does not change the
            // globals' size, so the offsets computed from it stay right.
            set32(globals, m_boundSheetAt[i], quint32(offset));
            offset += subs[i].size();
        }
        QByteArray out;
        out.reserve(offset);
        out.append(globals);
        for (const QByteArray &s : subs)
            out.append(s);
        return out;
    }

private:
    // Fonts are shared by value: two styles that differ only in fill, borders or alignment reuse
    // one FONT record. `height` is in twentieths of a point and `color` a palette number.
    struct FontKey
    {
        QString name;
        int height;
        bool bold;
        bool italic;
        int color;
        friend bool operator==(const FontKey &, const FontKey &) = default;
    };

    void collectStyles()
    {
        // Which styles the written cells use, in order of first use, and which of them
        // dates use: a date is written under its style with the short date format.
        std::vector<bool> used(size_t(m_book.styleCount()), false);
        std::vector<bool> usedByDates(used.size(), false);
        // Style 0 counts as used even when no written cell has it, so it always gets an XF.
        used[0] = true;
        for (const SheetToWrite &s : m_sheets) {
            const int rows = writtenRows(*s.sheet);
            const int cols = writtenCols(*s.sheet);
            // Every cell of the written rectangle is visited, empty ones included, so this costs
            // rows × columns per sheet.
            for (int r = 1; r <= rows; ++r) {
                for (int c = 1; c <= cols; ++c) {
                    const size_t style = size_t(s.sheet->styleAt(r, c));
                    used[style] = true;
                    if (s.sheet->type(r, c) == CellType::Date)
                        usedByDates[style] = true;
                }
            }
        }
        // Black goes in first so it keeps its entry; xfBody colours every border line with it.
        std::vector<quint32> colours{0x000000};
        for (int i = 0; i < m_book.styleCount(); ++i) {
            if (!used[size_t(i)])
                continue;
            const CellFormat &f = m_book.style(i);
            colours.push_back(packRgb(f.textColor));
            if (f.fill)
                colours.push_back(packRgb(*f.fill));
        }
        m_palette.build(colours);
        // Styles no written cell uses keep XF 15, the default cell XF.
        m_xfOf.assign(size_t(m_book.styleCount()), 15);
        m_dateXfOf.assign(m_xfOf.size(), 15);
        m_rowTwipsOf.assign(m_xfOf.size(), 0);
        for (int i = 0; i < m_book.styleCount(); ++i) {
            if (!used[size_t(i)])
                continue;
            const CellFormat &f = m_book.style(i);
            m_rowTwipsOf[size_t(i)] = rowTwipsFor(f.fontSize);
            // An empty font name falls back to Arial; 10.5 points becomes a height of 210.
            const FontKey key{f.fontName.isEmpty() ? QStringLiteral("Arial") : f.fontName,
                              int(std::lround(f.fontSize * 20)), f.bold, f.italic,
                              m_palette.index(packRgb(f.textColor))};
            if (std::find(m_fonts.begin(), m_fonts.end(), key) == m_fonts.end())
                m_fonts.push_back(key);
            // A code without a built-in number shares one custom number with every other style
            // using it: the first new code gets 164, the second 165.
            int format = builtInFormat(f.numberFormat);
            if (format < 0) {
                const int at = int(m_formats.indexOf(f.numberFormat));
                format = kFirstCustomFormat + (at < 0 ? int(m_formats.size()) : at);
                if (at < 0)
                    m_formats << f.numberFormat;
            }
            // XF numbers follow style index order after the 16 fixed ones, so the first used
            // style, style 0, gets XF 16.
            m_xfOf[size_t(i)] = kFirstCellXf + int(m_xfs.size());
            m_xfs.push_back(xfBody(f, fontIndexOf(key), format));
            // A style that dates use gets a second XF right after its own, the same but with the
            // short date format, which writeCell picks for date cells.
            if (usedByDates[size_t(i)]) {
                m_dateXfOf[size_t(i)] = kFirstCellXf + int(m_xfs.size());
                m_xfs.push_back(xfBody(f, fontIndexOf(key), kShortDateFormat));
            }
        }
    }

    int fontIndexOf(const FontKey &key) const
    {
        // collectStyles adds the key before asking, so find succeeds here: the second font of
        // m_fonts is numbered 6.
        const int at = int(std::find(m_fonts.begin(), m_fonts.end(), key) - m_fonts.begin());
        return at + 5; // our fonts follow the default fonts 0-3; index 4 is never used
    }

    QByteArray xfBody(const CellFormat &f, int font, int format)
    {
        QByteArray b;
        put16(b, font);
        put16(b, format);
        put16(b, 0x0001); // locked, parent style XF 0
        // Horizontal alignment: General 0, Left 1, Center 2, Right 3.
        const int alc = f.hAlign == HAlign::Left     ? 1
                        : f.hAlign == HAlign::Center ? 2
                        : f.hAlign == HAlign::Right  ? 3
                                                     : 0;
        // Vertical alignment: Top 0, Center 1, Bottom 2, shifted to bits 4 and up beside the wrap
        // bit 0x08; left-aligned wrapped text at the bottom gives 1 | 0x08 | 0x20 = 0x29.
        const int alcV = f.vAlign == VAlign::Top ? 0 : f.vAlign == VAlign::Center ? 1 : 2;
        put8(b, alc | (f.wrap ? 0x08 : 0) | alcV << 4);
        put8(b, 0);    // rotation
        put8(b, 0);    // indent, shrink, reading order
        put8(b, 0xFC); // every attribute is the cell's own
        const int black = m_palette.index(0x000000);
        const Borders &bd = f.borders;
        // A 4-bit line style per side, 1 for each side set, then the left and right line colours
        // in 7-bit fields at bits 16 and 23; a cell with all four borders has 0x1111 in the low
        // half.
        quint32 lines = quint32(bd.left ? 1 : 0) | quint32(bd.right ? 1 : 0) << 4
                        | quint32(bd.top ? 1 : 0) << 8 | quint32(bd.bottom ? 1 : 0) << 12;
        lines |= quint32(bd.left ? black : 0) << 16 | quint32(bd.right ? black : 0) << 23;
        put32(b, lines);
        // Top and bottom line colours, 7 bits each, in the second word; bit 26 selects the solid
        // pattern only when there is a fill.
        quint32 more = quint32(bd.top ? black : 0) | quint32(bd.bottom ? black : 0) << 7;
        if (f.fill)
            more |= 1u << 26; // solid pattern
        put32(b, more);
        // The fill's palette number goes in the low 7 bits, or 64 without a fill, with 65 in the 7
        // bits above it.
        const int fore = f.fill ? m_palette.index(packRgb(*f.fill)) : 64;
        put16(b, fore | 65 << 7);
        return b;
    }

    void collectStrings()
    {
        for (const SheetToWrite &s : m_sheets) {
            const int rows = writtenRows(*s.sheet);
            const int cols = writtenCols(*s.sheet);
            for (int r = 1; r <= rows; ++r) {
                for (int c = 1; c <= cols; ++c) {
                    if (s.sheet->type(r, c) != CellType::Text)
                        continue;
                    // Texts are cut at 32767 characters, as writeCell cuts them before its lookup,
                    // so both build the same key.
                    const QString t = s.sheet->text(r, c).left(32767);
                    // Counts every text cell, repeats included; the SST holds this total apart
                    // from the number of distinct strings.
                    ++m_stringUses;
                    // Distinct strings keep first-seen order, so a string's SST index is its
                    // position in m_strings.
                    if (!m_stringIndex.contains(t)) {
                        m_stringIndex.insert(t, int(m_strings.size()));
                        m_strings << t;
                    }
                }
            }
        }
    }

    void writeGlobals(QByteArray &g)
    {
        QByteArray b;
        // The 0x0005 in the next field marks the globals substream; sheetStream writes the same
        // header with 0x0010.
        put16(b, 0x0600);
        put16(b, 0x0005); // workbook globals
        put16(b, 0x0DBB);
        put16(b, 0x07CC);
        put32(b, 0x00000041);
        put32(b, 0x00000006);
        record(g, kBof, b);

        record(g, kInterfaceHdr, QByteArray::fromHex("b004"));
        record(g, kMms, QByteArray::fromHex("0000"));
        record(g, kInterfaceEnd, QByteArray());
        b.clear();
        putLongString(b, QStringLiteral("Tarvelo"));
        // The WRITEACCESS body is padded with spaces to a fixed 112 bytes.
        b.append(QByteArray(112 - b.size(), ' '));
        record(g, kWriteAccess, b);
        record(g, kCodepage, QByteArray::fromHex("b004")); // UTF-16
        record(g, kDsf, QByteArray::fromHex("0000"));
        record(g, kWindowProtect, QByteArray::fromHex("0000"));
        record(g, kProtect, QByteArray::fromHex("0000"));
        record(g, kPassword, QByteArray::fromHex("0000"));
        record(g, kBackup, QByteArray::fromHex("0000"));
        record(g, kHideObj, QByteArray::fromHex("0000"));

        b.clear();
        put16(b, 0x0168);
        put16(b, 0x010E);
        put16(b, 0x3A5C);
        put16(b, 0x23BE);
        put16(b, 0x0038);
        // The active sheet's index is the only WINDOW1 field taken from the book; the others are
        // written as they stand.
        put16(b, m_active);
        put16(b, 0);
        put16(b, 1);
        put16(b, 0x0258);
        record(g, kWindow1, b);
        record(g, kDateMode, QByteArray::fromHex("0000"));
        record(g, kPrecision, QByteArray::fromHex("0100"));
        record(g, kBookBool, QByteArray::fromHex("0000"));

        // Each FONT body: height in twentieths of a point, option flags, colour number, weight 700
        // for bold or 400 otherwise, then the name.
        const auto font = [&g](const QString &name, int height, bool bold, bool italic, int color) {
            QByteArray f;
            put16(f, height);
            put16(f, (bold ? 0x01 : 0) | (italic ? 0x02 : 0)); // bit 0 repeats the weight
            put16(f, color);
            put16(f, bold ? 700 : 400);
            put16(f, 0); // no super- or subscript
            put8(f, 0);  // no underline
            put8(f, 0);  // family
            put8(f, 0);  // character set
            put8(f, 0);
            putShortString(f, name);
            record(g, kFont, f);
        };
        // Four identical Arial 10 fonts come first, then the book's own in m_fonts order, which
        // fontIndexOf numbers from 5.
        for (int i = 0; i < 4; ++i)
            font(QStringLiteral("Arial"), 200, false, false, 0x7FFF);
        for (const FontKey &k : m_fonts)
            font(k.name, k.height, k.bold, k.italic, k.color);

        // Custom number formats in the order collectStyles numbered them, so the i-th carries 164
        // + i.
        for (int i = 0; i < m_formats.size(); ++i) {
            QByteArray f;
            put16(f, kFirstCustomFormat + i);
            putLongString(f, m_formats.at(i));
            record(g, kFormat, f);
        }

        // The fifteen style XFs and the default cell XF every workbook has.
        for (int i = 0; i < 16; ++i) {
            QByteArray x;
            put16(x, 0);
            put16(x, 0);
            // XFs 0 to 14 differ from XF 15 in this field and in their last option byte; XF 0 and
            // XF 15 keep that byte 0.
            put16(x, i < 15 ? 0xFFF5 : 0x0001);
            put8(x, 0x20);
            put8(x, 0);
            put8(x, 0);
            put8(x, i == 0 || i == 15 ? 0x00 : 0xF4);
            put32(x, 0);
            put32(x, 0);
            put16(x, 64 | 65 << 7);
            record(g, kXf, x);
        }
        // The cell XFs in the order collectStyles pushed them, so the numbers in m_xfOf and
        // m_dateXfOf match their positions.
        for (const QByteArray &x : m_xfs)
            record(g, kXf, x);

        record(g, kStyle, QByteArray::fromHex("008000ff")); // "Normal"
        record(g, kPalette, m_palette.body());

        // Names are made file-safe and unique only for the file; the sheets in the book keep
        // theirs.
        const QStringList names = [this] {
            QStringList n;
            for (const SheetToWrite &s : m_sheets)
                n << s.name;
            return safeSheetNames(n);
        }();
        for (const QString &name : names) {
            QByteArray s;
            put32(s, 0); // the sheet's offset, filled in once known
            put8(s, 0);  // visible
            put8(s, 0);  // worksheet
            putShortString(s, name);
            // Remembers where the four offset bytes sit: just past the 4-byte record header, at
            // the start of the body, for stream() to patch.
            m_boundSheetAt.push_back(g.size() + 4);
            record(g, kBoundSheet, s);
        }
        record(g, kCountry, QByteArray::fromHex("01000100"));
        // The SST is written into g directly, so the absolute positions its ExtSST index records
        // are positions in the final stream.
        writeSst(g);
        record(g, kEof, QByteArray());
    }

    // The shared strings, continued over CONTINUE records; a string split between two
    // records repeats its option byte at the start of the next one.
    void writeSst(QByteArray &g)
    {
        // Strings per ExtSST bucket: at least 8, and enough that there are at most 128 buckets;
        // 2,000 strings give (2000 + 127) / 128 = 16 per bucket.
        const int perBucket = std::max(8, int((m_strings.size() + 127) / 128));
        QByteArray ext;
        put16(ext, perBucket);

        QByteArray body;
        // The SST body starts with the total number of text cells and the number of distinct
        // strings.
        put32(body, quint32(m_stringUses));
        put32(body, quint32(m_strings.size()));
        // The first chunk written is the SST record; every flush after it writes a CONTINUE.
        int id = kSst;
        const auto flush = [&] {
            record(g, id, body);
            body.clear();
            id = kContinue;
        };
        for (int i = 0; i < m_strings.size(); ++i) {
            const QString &s = m_strings.at(i);
            const bool wide = needsWide(s);
            const int charSize = wide ? 2 : 1;
            // A string's 3-byte header and at least its first character must fit in the current
            // record; otherwise the record is closed first, so a header is never split across
            // records.
            if (body.size() + 3 + charSize > kMaxRecordBody)
                flush();
            // The bucket's first string is indexed after the flush above, so both its absolute
            // position (past the 4-byte header) and its offset in the record belong to the record
            // it starts in.
            if (i % perBucket == 0) {
                put32(ext, quint32(g.size() + 4 + body.size()));
                put16(ext, int(4 + body.size()));
                put16(ext, 0);
            }
            put16(body, int(s.size()));
            put8(body, wide ? 1 : 0);
            qsizetype done = 0;
            // Characters go in as many as fit. When the record is full it is flushed and the next
            // CONTINUE opens with the option byte again: a one-byte string of 10 characters with 4
            // bytes left puts 4 there and 6 in the next record.
            while (done < s.size()) {
                const qsizetype room = (kMaxRecordBody - body.size()) / charSize;
                if (room <= 0) {
                    flush();
                    put8(body, wide ? 1 : 0);
                    continue;
                }
                const qsizetype n = std::min(room, s.size() - done);
                putChars(body, s.mid(done, n), wide);
                done += n;
            }
        }
        // The last record is always written, so a book without texts still gets an SST holding its
        // two zero counts.
        flush();
        record(g, kExtSst, ext);
    }

    QByteArray sheetStream(const Worksheet &ws, bool selected)
    {
        QByteArray o;
        const int rows = writtenRows(ws);
        const int cols = writtenCols(ws);
        // A size guess to spare reallocations, about 18 bytes per cell of each written row.
        o.reserve(qsizetype(std::min(ws.lastRow(), rows)) * (cols * 18 + 20) + 4096);
        QByteArray b;
        put16(b, 0x0600);
        put16(b, 0x0010); // worksheet
        put16(b, 0x0DBB);
        put16(b, 0x07CC);
        put32(b, 0x00000041);
        put32(b, 0x00000006);
        record(o, kBof, b);
        record(o, kCalcMode, QByteArray::fromHex("0100"));
        record(o, kCalcCount, QByteArray::fromHex("6400"));
        record(o, kRefMode, QByteArray::fromHex("0100"));
        record(o, kIteration, QByteArray::fromHex("0000"));
        b.clear();
        putDouble(b, 0.001);
        record(o, kDelta, b);
        record(o, kSaveRecalc, QByteArray::fromHex("0100"));
        record(o, kPrintHeaders, QByteArray::fromHex("0000"));
        record(o, kPrintGrid, QByteArray::fromHex("0000"));
        record(o, kGridSet, QByteArray::fromHex("0100"));
        record(o, kGuts, QByteArray::fromHex("0000000000000000"));
        b.clear();
        put16(b, 0);
        // The sheet's default row height, which ROW records without a height of their own fall
        // back to.
        put16(b, Worksheet::kDefaultRowTwips);
        record(o, kDefRowHeight, b);
        record(o, kWsBool, QByteArray::fromHex("c104"));
        record(o, kDefColWidth, QByteArray::fromHex("0800"));

        // Minimum widths, in 1/256 of a character, requested for this sheet's columns; a sheet or
        // column not listed gives 0 and so no widening.
        const QHash<int, int> widened = m_widths.value(&ws);
        for (int c = 1; c <= cols; ++c) {
            const int twips = ws.colWidthTwips(c);
            const bool hidden = ws.colHidden(c);
            // A width of 0 or less is written as the default width; the hidden flag, not the
            // width, hides the column.
            const int shownTwips = twips > 0 ? twips : Worksheet::kDefaultColTwips;
            const int units = int(std::lround(Worksheet::twipsToChars(shownTwips) * 256));
            // A hidden column is never widened, so only its own width and the hidden flag are
            // written.
            const int wider = hidden ? 0 : widened.value(c);
            // A shown column of the default width that needs no widening gets no COLINFO and takes
            // the DEFCOLWIDTH.
            if (twips == Worksheet::kDefaultColTwips && !hidden && wider <= units)
                continue;
            QByteArray ci;
            put16(ci, c - 1);
            put16(ci, c - 1);
            // The wider of the sheet's width and the requested one, capped at 0xFFFF to fit its 16
            // bits; 15 names XF 15 as the column's format.
            put16(ci, std::min(std::max(units, wider), 0xFFFF));
            put16(ci, 15);
            put16(ci, hidden ? 0x0001 : 0);
            put16(ci, 0);
            record(o, kColInfo, ci);
        }

        // Rows past the last one holding a value or a format are left out; an empty sheet has
        // lastRow 0 and writes no rows.
        const int lastRow = std::min(ws.lastRow(), rows);
        b.clear();
        put32(b, 0);
        // DIMENSIONS holds 0 as first row and column, then lastRow and cols, the 1-based last row
        // and column.
        put32(b, quint32(lastRow));
        put16(b, 0);
        put16(b, cols);
        put16(b, 0);
        record(o, kDimensions, b);

        // Hidden columns do not count toward a row's needed height, so a large font in a hidden
        // column does not make the row taller.
        std::vector<bool> shownCols(size_t(cols) + 1);
        for (int c = 1; c <= cols; ++c)
            shownCols[size_t(c)] = !ws.colHidden(c);
        // Rows go in blocks of 32: the block's ROW records, then its cells.
        for (int first = 1; first <= lastRow; first += 32) {
            const int last = std::min(first + 31, lastRow);
            for (int r = first; r <= last; ++r) {
                // The 1-based last column with a value or a non-default style, written as the ROW
                // record's end column.
                int lastCol = 0;
                int needed = 0; // by the largest font shown, when the default row is too low
                for (int c = 1; c <= cols; ++c) {
                    const int style = ws.styleAt(r, c);
                    if (ws.type(r, c) != CellType::Empty || style != 0)
                        lastCol = c;
                    if (shownCols[size_t(c)])
                        needed = std::max(needed, m_rowTwipsOf[size_t(style)]);
                }
                // A height the sheet sets is kept where it is enough, and a hidden row stays
                // hidden.
                const bool custom = ws.hasCustomHeight(r);
                const int set = ws.rowHeightTwips(r);
                // A custom height of 0 is how the sheet hides a row, so such a row stays hidden
                // with height 0.
                const bool hiddenRow = custom && set == 0;
                // Otherwise the taller of the set height and the fonts' need: a row set to 200
                // twips holding a 12-point cell gets 315.
                const int height = hiddenRow ? 0 : std::max(custom ? set : 0, needed);
                const bool ownHeight = custom || needed > 0;
                // A row with nothing to write and no height of its own gets no ROW record.
                if (!ownHeight && lastCol == 0)
                    continue;
                QByteArray rw;
                put16(rw, r - 1);
                put16(rw, 0);
                put16(rw, lastCol);
                // Capped at 8192 twips; a row without its own height writes the default height
                // with 0x8000 added.
                put16(rw, ownHeight ? std::min(height, 8192)
                                    : Worksheet::kDefaultRowTwips | 0x8000);
                put16(rw, 0);
                put16(rw, 0);
                // 0x0040 is set whenever this row's height was chosen here, and 0x0020 for a
                // hidden row.
                put16(rw, 0x0100 | (ownHeight ? 0x0040 : 0) | (hiddenRow ? 0x0020 : 0));
                put16(rw, 0x000F);
                record(o, kRow, rw);
            }
            // The block's cells follow all its ROW records; writeCell skips empty unstyled cells.
            for (int r = first; r <= last; ++r) {
                for (int c = 1; c <= cols; ++c)
                    writeCell(o, ws, r, c);
            }
        }

        b.clear();
        const bool frozen = ws.frozenRows() > 0 || ws.frozenCols() > 0;
        // These flags go on every sheet; the grid flag is added only when the sheet shows its
        // grid, the freeze flags only with frozen rows or columns, and the selection flags only
        // for the selected sheet.
        int grbit = 0x0004 | 0x0010 | 0x0020 | 0x0080;
        if (ws.gridVisible())
            grbit |= 0x0002;
        if (frozen)
            grbit |= 0x0008 | 0x0100;
        if (selected)
            grbit |= 0x0200 | 0x0400;
        put16(b, grbit);
        put16(b, 0);
        put16(b, 0);
        put32(b, 64);
        put16(b, 0);
        put16(b, 0);
        put32(b, 0);
        record(o, kWindow2, b);
        if (frozen) {
            b.clear();
            // PANE: the frozen column and row counts as the split, the same counts as the first
            // row and column past it, then the active pane: 0 when both are frozen, 2 for rows
            // only, 1 for columns only.
            put16(b, ws.frozenCols());
            put16(b, ws.frozenRows());
            put16(b, ws.frozenRows());
            put16(b, ws.frozenCols());
            put8(b, ws.frozenRows() > 0 && ws.frozenCols() > 0 ? 0 : ws.frozenRows() > 0 ? 2 : 1);
            put8(b, 0);
            record(o, kPane, b);
        }

        std::vector<CellRange> merges;
        for (const CellRange &m : ws.merges()) {
            // Merges starting past the written rows or columns are dropped, and ones crossing the
            // edge are cut at it: A1:Z1 on a 10-column sheet is written as A1:J1.
            if (m.row1 <= rows && m.col1 <= cols)
                merges.push_back({m.row1, m.col1, std::min(m.row2, rows), std::min(m.col2, cols)});
        }
        // At most 1027 ranges a record: 2 + 1027 × 8 = 8218 bytes, under kMaxRecordBody.
        for (size_t at = 0; at < merges.size(); at += 1027) {
            const size_t n = std::min<size_t>(1027, merges.size() - at);
            b.clear();
            put16(b, int(n));
            for (size_t i = at; i < at + n; ++i) {
                // Each range goes as 0-based first row, last row, first column, last column.
                put16(b, merges[i].row1 - 1);
                put16(b, merges[i].row2 - 1);
                put16(b, merges[i].col1 - 1);
                put16(b, merges[i].col2 - 1);
            }
            record(o, kMergedCells, b);
        }
        record(o, kEof, QByteArray());
        return o;
    }

    // Cells are the bulk of the file: their records go straight into the stream.
    void writeCell(QByteArray &o, const Worksheet &ws, int r, int c)
    {
        const CellType type = ws.type(r, c);
        const int style = ws.styleAt(r, c);
        // Empty cells of the default style get no record; empty styled cells become BLANK so their
        // format is kept.
        if (type == CellType::Empty && style == 0)
            return;
        // A date cell takes the date XF collectStyles made for its style; every other cell the
        // style's own XF.
        const int xf =
            type == CellType::Date ? m_dateXfOf[size_t(style)] : m_xfOf[size_t(style)];
        // Writes the record header, then the 0-based row, column and XF every cell record starts
        // with; `size` is the whole body, 6 bytes for those three fields plus the value.
        const auto head = [&](int id, int size) {
            put16(o, id);
            put16(o, size);
            put16(o, r - 1);
            put16(o, c - 1);
            put16(o, xf);
        };
        switch (type) {
        case CellType::Empty: head(kBlank, 6); return;
        case CellType::Text:
            head(kLabelSst, 10);
            // The text is cut as collectStrings cut it, so the lookup finds the SST index assigned
            // there.
            put32(o, quint32(m_stringIndex.value(ws.text(r, c).left(32767))));
            return;
        case CellType::Number:
        case CellType::Date: // a day number under the short date format
            head(kNumber, 14);
            putDouble(o, ws.number(r, c));
            return;
        case CellType::Formula:
            // Written as the value it computes.
            if (const auto v = ws.value(r, c)) {
                head(kNumber, 14);
                putDouble(o, *v);
            } else {
                head(kBoolErr, 8);
                put8(o, errorCode(ws.formulaError(r, c)));
                // The second byte 1 marks the value as an error rather than a boolean.
                put8(o, 1);
            }
            return;
        }
    }

    static int errorCode(const QString &text)
    {
        static const QHash<QString, int> codes = {
            {QStringLiteral("#DIV/0!"), 0x07}, {QStringLiteral("#VALUE!"), 0x0F},
            {QStringLiteral("#REF!"), 0x17},   {QStringLiteral("#NAME?"), 0x1D},
            {QStringLiteral("#NUM!"), 0x24}};
        // Error texts not in the table get the code of #VALUE!.
        return codes.value(text, 0x0F);
    }

    const Workbook &m_book;
    std::vector<SheetToWrite> m_sheets;
    int m_active = 0;
    const XlsWidths &m_widths;
    Palette m_palette;
    std::vector<FontKey> m_fonts;
    QStringList m_formats;
    std::vector<QByteArray> m_xfs;
    // For each style index, the XF its cells are written with; 15 for styles no written cell uses.
    std::vector<int> m_xfOf;
    std::vector<int> m_dateXfOf; // the XF of a date under each style
    std::vector<int> m_rowTwipsOf; // the row height each style's font needs, 0 the default
    QStringList m_strings;
    QHash<QString, int> m_stringIndex;
    // Text cells counted, repeats included; the SST's first field.
    qsizetype m_stringUses = 0;
    // Byte positions in the globals of each BOUNDSHEET's offset field, in sheet order.
    std::vector<qsizetype> m_boundSheetAt;
};

// ---- the compound file around the stream --------------------------------------------------

constexpr quint32 kFreeSect = 0xFFFFFFFF;
// Special sector numbers of the compound file's FAT: the end of a chain and the sectors that hold
// the FAT and DIFAT themselves.
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFatSect = 0xFFFFFFFD;
constexpr quint32 kDifSect = 0xFFFFFFFC;
constexpr quint32 kNoStream = 0xFFFFFFFF;
// Sector size, matching the sector shift of 9 written in the header.
constexpr int kSector = 512;

QByteArray directoryEntry(const QString &name, int type, quint32 child, quint32 start,
                          quint32 size)
{
    QByteArray e;
    // The name is UTF-16 with a terminating zero, in a 64-byte field; an empty name makes an
    // unused entry with length 0.
    if (!name.isEmpty()) {
        for (const QChar ch : name)
            put16(e, ch.unicode());
        put16(e, 0);
    }
    e.append(QByteArray(64 - e.size(), '\0'));
    // Name length in bytes, terminator included: "Workbook" gives 18.
    put16(e, name.isEmpty() ? 0 : int(name.size() + 1) * 2);
    put8(e, type);
    put8(e, name.isEmpty() ? 0 : 1); // black
    // No left or right sibling; `child` is the only link, which the root uses to point at entry 1.
    put32(e, kNoStream);
    put32(e, kNoStream);
    put32(e, child);
    e.append(QByteArray(16 + 4 + 8 + 8, '\0')); // class id, state bits, times
    // Start sector and size of the stream, then a zero high half of the size.
    put32(e, start);
    put32(e, size);
    put32(e, 0);
    return e;
}

// One stream, "Workbook", in a version 3 compound file with 512-byte sectors. The stream is
// at least 4096 bytes long so that it lives in ordinary sectors (no mini stream).
QByteArray compoundFile(QByteArray stream)
{
    // Padded to whole sectors and to at least 4096 bytes: a 5,000-byte stream becomes 5,120 bytes,
    // 10 sectors; a 1,000-byte one becomes 4,096 bytes, 8 sectors.
    const qsizetype padded =
        std::max<qsizetype>(4096, (stream.size() + kSector - 1) / kSector * kSector);
    stream.append(QByteArray(padded - stream.size(), '\0'));
    const quint32 streamSectors = quint32(padded / kSector);
    const quint32 dirSectors = 1;
    quint32 fatSectors = 1;
    quint32 difatSectors = 0;
    // The FAT and DIFAT must map every sector, their own included, so their counts are repeated
    // until they settle. A FAT sector holds 128 entries, the header 109 FAT sector numbers, each
    // DIFAT sector 127 more. With 10 stream sectors the total is 12, which needs 1 FAT sector, so
    // the loop ends at once.
    for (;;) {
        const quint32 total = streamSectors + dirSectors + fatSectors + difatSectors;
        const quint32 needFat = (total + 127) / 128;
        const quint32 needDifat = needFat > 109 ? (needFat - 109 + 126) / 127 : 0;
        if (needFat == fatSectors && needDifat == difatSectors)
            break;
        fatSectors = needFat;
        difatSectors = needDifat;
    }
    // After the header come the stream's sectors from 0, then the one directory sector, the FAT
    // sectors and the DIFAT sectors.
    const quint32 dirStart = streamSectors;
    const quint32 fatStart = dirStart + dirSectors;
    const quint32 difatStart = fatStart + fatSectors;

    // Entries past the sectors in use stay free.
    std::vector<quint32> fat(size_t(fatSectors) * 128, kFreeSect);
    // The stream is one chain over consecutive sectors: each points at the next and the last ends
    // the chain.
    for (quint32 i = 0; i < streamSectors; ++i)
        fat[i] = i + 1 < streamSectors ? i + 1 : kEndOfChain;
    // The directory is a one-sector chain; its 4 entries of 128 bytes fill it.
    fat[dirStart] = kEndOfChain;
    for (quint32 i = 0; i < fatSectors; ++i)
        fat[fatStart + i] = kFatSect;
    for (quint32 i = 0; i < difatSectors; ++i)
        fat[difatStart + i] = kDifSect;

    QByteArray out;
    out.reserve(qsizetype(kSector) * (1 + streamSectors + dirSectors + fatSectors + difatSectors));
    // The signature and fixed header fields of a version 3 file with 512-byte sectors.
    out.append(QByteArray::fromHex("d0cf11e0a1b11ae1"));
    out.append(QByteArray(16, '\0'));
    put16(out, 0x003E);
    put16(out, 0x0003);
    put16(out, 0xFFFE);
    put16(out, 9);
    put16(out, 6);
    out.append(QByteArray(6, '\0'));
    put32(out, 0);
    // The FAT sector count and the directory's first sector, then 4096 as the size under which
    // streams would go to a mini stream, which the padded stream never is.
    put32(out, fatSectors);
    put32(out, dirStart);
    put32(out, 0);
    put32(out, 4096);
    put32(out, kEndOfChain);
    put32(out, 0);
    // The first DIFAT sector, or end of chain when the 109 header slots hold every FAT sector.
    put32(out, difatSectors ? difatStart : kEndOfChain);
    put32(out, difatSectors);
    // The first 109 FAT sector numbers go in the header; unused slots are free.
    for (quint32 i = 0; i < 109; ++i)
        put32(out, i < fatSectors ? fatStart + i : kFreeSect);

    // The stream starts right after the 512-byte header, at sector 0, where the FAT chain and the
    // directory entry place it.
    out.append(stream);

    // Root Entry with entry 1 as its child, then the Workbook stream from sector 0 with its padded
    // size; two empty entries fill the directory sector.
    out.append(directoryEntry(QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0));
    out.append(directoryEntry(QStringLiteral("Workbook"), 2, kNoStream, 0, quint32(padded)));
    out.append(directoryEntry(QString(), 0, kNoStream, 0, 0));
    out.append(directoryEntry(QString(), 0, kNoStream, 0, 0));

    // The FAT sectors follow the directory sector, where fatStart puts them.
    for (quint32 v : fat)
        put32(out, v);

    // DIFAT sectors carry the FAT sector numbers past the header's 109, 127 each, the last slot
    // linking to the next DIFAT sector or ending the chain.
    quint32 nextFat = 109;
    for (quint32 d = 0; d < difatSectors; ++d) {
        for (int i = 0; i < 127; ++i, ++nextFat)
            put32(out, nextFat < fatSectors ? fatStart + nextFat : kFreeSect);
        put32(out, d + 1 < difatSectors ? difatStart + d + 1 : kEndOfChain);
    }
    return out;
}

// Why one sheet does not fit a sheet of the file, its name put in when `named`; empty when
// it fits.
QString tooLarge(const Worksheet &ws, bool named)
{
    const QString counted = QStringLiteral("#,##0");
    const int rows = ws.lastValueRow();
    const int cols = std::min(ws.lastValueCol(), ws.maxCols()); // the others are not shown
    // Only values count: rows and columns past the limits that hold only formats are cut when
    // writing, not refused.
    const bool tooLong = rows > kXlsRows;
    const bool tooWide = cols > kXlsCols;
    if (!tooLong && !tooWide)
        return QString();
    // Counts are shown under "#,##0", so 70000 reads "70,000 rows".
    const QString rowCount = formatNumber(rows, counted) + QStringLiteral(" rows");
    const QString colCount = formatNumber(cols, counted) + QStringLiteral(" columns");
    const QString rowLimit = formatNumber(kXlsRows, counted) + QStringLiteral(" rows");
    const QString colLimit = formatNumber(kXlsCols, counted) + QStringLiteral(" columns");
    const QString has = tooLong && tooWide ? rowCount + QStringLiteral(" and ") + colCount
                        : tooLong          ? rowCount
                                           : colCount;
    const QString holds = tooLong && tooWide ? rowLimit + QStringLiteral(" and ") + colLimit
                          : tooLong          ? rowLimit
                                             : colLimit;
    // The sheet is named only when `named` is set, which tooLargeForXls does for books of more
    // than one sheet.
    const QString sheet = named ? QStringLiteral("The sheet \"%1\"").arg(ws.name())
                                : QStringLiteral("The sheet");
    return QStringLiteral("%1 has %2; an .xls file holds at most %3 a sheet.")
        .arg(sheet, has, holds);
}

bool fitsXls(const Workbook &book, int sheet, QString *error)
{
    // A sheet of -1 checks every sheet; the reason, empty or not, goes into *error when it is
    // given.
    const QString why = tooLargeForXls(book, sheet);
    if (error)
        *error = why;
    return why.isEmpty();
}

bool writeFile(const QByteArray &bytes, const QString &path, QString *error)
{
    // QSaveFile writes to a temporary file and replaces `path` only on commit, so a failed export
    // leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // A short write fails as a failed commit does; cancelWriting drops the temporary file.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace

QString tooLargeForXls(const Workbook &book, int sheet)
{
    // A sheet index past the end gives no reason; a negative index checks every sheet and reports
    // the first that does not fit.
    if (sheet >= 0)
        return sheet < book.sheetCount() ? tooLarge(book.sheet(sheet), false) : QString();
    for (int i = 0; i < book.sheetCount(); ++i) {
        if (const QString why = tooLarge(book.sheet(i), book.sheetCount() > 1); !why.isEmpty())
            return why;
    }
    return QString();
}

// Writes every sheet under its own name, with the book's active sheet selected; it runs no size
// check itself, unlike exportXls.
QByteArray xlsBytes(const Workbook &book, const XlsWidths &widths)
{
    std::vector<SheetToWrite> sheets;
    for (int i = 0; i < book.sheetCount(); ++i)
        sheets.push_back({&book.sheet(i), book.sheet(i).name()});
    return compoundFile(
        BiffWriter(book, std::move(sheets), book.activeSheet(), widths).stream());
}

bool exportXls(const Workbook &book, const QString &path, QString *error,
               const XlsWidths &widths)
{
    // The size check runs before any bytes are built, and its reason goes into *error on failure.
    return fitsXls(book, -1, error) && writeFile(xlsBytes(book, widths), path, error);
}

bool exportXlsSheet(const Workbook &book, int sheet, const QString &sheetName,
                    const QString &path, QString *error, const XlsWidths &widths)
{
    // An index out of range is reported 1-based: index 5 reads "There is no sheet 6".
    if (sheet < 0 || sheet >= book.sheetCount()) {
        if (error)
            *error = QStringLiteral("There is no sheet %1 in the book.").arg(sheet + 1);
        return false;
    }
    if (!fitsXls(book, sheet, error))
        return false;
    const Worksheet &ws = book.sheet(sheet);
    // The one sheet is written under `sheetName` when that is given, else under its own name, and
    // as the file's active sheet 0.
    std::vector<SheetToWrite> sheets{{&ws, sheetName.isEmpty() ? ws.name() : sheetName}};
    return writeFile(compoundFile(BiffWriter(book, std::move(sheets), 0, widths).stream()),
                     path, error);
}

} // namespace platform
