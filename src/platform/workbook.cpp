/*
 * Holds a workbook in memory: sheets of cells that are texts, numbers, dates or formulas, each
 * cell pointing into one style table that the book owns and shares out. A sheet stores rows as
 * vectors that grow only when a cell is written or styled (touch), so reads beyond them see empty
 * cells. Every write raises the sheet's generation, and formulas are evaluated on reading and
 * cached against it. Texts are read back through the cell style's number format. Each change is
 * passed to the book's one listener through notify, marked as a change of sheets, cells or layout.
 */
#include "workbook.h"

#include "format.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The most rows and columns a sheet holds, as many as today's spreadsheet files: a company's
// pay slips run to far more rows, and a head count over many departments to more columns,
// than an .xls file holds (its export refuses such a sheet), and none may be dropped on the
// way to the screen or the print file. Formats are never spread further than this.
constexpr int kRowLimit = 1048576;
// Column letters can go beyond this: columnNumber accepts three letters, up to 18278 (26 + 676 +
// 17576). The writers and stylers check only their own bounds against these limits.
constexpr int kColLimit = 16384;

// Formula errors, coded as the .xls format codes them.
constexpr quint8 kErrDiv0 = 0x07;
constexpr quint8 kErrValue = 0x0F;
constexpr quint8 kErrRef = 0x17;
constexpr quint8 kErrName = 0x1D;
constexpr quint8 kErrNum = 0x24;

// Day 0 of the spreadsheets' day numbers (their day 60, a 29 February 1900 that never was,
// puts every later date one day on from a count from 31 December 1899).
const QDate kDayZero(1899, 12, 30);

// Any code that is not one of these, 0 (no error) among them, gives an empty text; formulaError
// relies on that to answer "no error".
QString errorText(quint8 code)
{
    switch (code) {
    case kErrDiv0: return QStringLiteral("#DIV/0!");
    case kErrValue: return QStringLiteral("#VALUE!");
    case kErrRef: return QStringLiteral("#REF!");
    case kErrName: return QStringLiteral("#NAME?");
    case kErrNum: return QStringLiteral("#NUM!");
    default: return QString();
    }
}

// Makes one text per distinct format so that styleIndex can find a format it already holds. Each
// colour is packed into one 24-bit number. A missing fill writes "-", so no fill and a black fill
// (0) get different keys. The flags and the borders are packed as bits, and the fields are joined
// with the 0x1F character.
QString styleKey(const CellFormat &f)
{
    const auto rgb = [](const Rgb &c) {
        return QString::number((c.red << 16) | (c.green << 8) | c.blue);
    };
    return QStringList{f.fontName,
                       QString::number(f.fontSize),
                       QString::number(int(f.bold) | int(f.italic) << 1 | int(f.wrap) << 2),
                       rgb(f.textColor),
                       f.fill ? rgb(*f.fill) : QStringLiteral("-"),
                       QString::number(int(f.borders.left) | int(f.borders.right) << 1
                                       | int(f.borders.top) << 2 | int(f.borders.bottom) << 3),
                       QString::number(int(f.hAlign) * 4 + int(f.vAlign)),
                       f.numberFormat}
        .join(QChar(0x1F));
}

// The digits of |value| rounded to `decimals` places, half away from zero on the
// number's 15-significant-digit decimal form. Returns the integer and fraction digits.
std::pair<QString, QString> roundedDigits(double value, int decimals)
{
    // Rounding the 15-digit form, not the binary value, makes 2.345 round up. Its form is
    // "2.34500000000000e+00": digits 234500000000000, point 1, keep 3, and digit 3 is '5', so the
    // kept "234" becomes "235", giving whole "2" and fraction "35".
    const double a = std::fabs(value);
    if (a == 0)
        return {QStringLiteral("0"), QString(decimals, QLatin1Char('0'))};
    const QString e = QString::number(a, 'e', 14);
    const int ePos = e.indexOf(QLatin1Char('e'));
    std::string digits = e.left(ePos).remove(QLatin1Char('.')).toStdString();
    // The exponent plus one is the number of digits before the point. For 0.05 (e-02) it is -1, so
    // one '0' is put in front and point becomes 0. With 1 decimal, keep is 1, digit 1 is '5', and
    // "0" rounds to "1": whole "0", fraction "1".
    int point = e.mid(ePos + 1).toInt() + 1; // digits before the decimal point
    if (point < 0) {
        digits.insert(0, size_t(-point), '0');
        point = 0;
    }
    const size_t keep = size_t(point + decimals);
    // Pads when the kept places run past the 15 digits. For 1e20 with no decimals, point is 21, so
    // the digits are padded to 22 and the digit at 21 is a '0'.
    if (digits.size() < keep + 1)
        digits.append(keep + 1 - digits.size(), '0');
    // Only the first dropped digit decides. The magnitude is rounded, so halves go away from zero
    // for either sign.
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        int i = int(digits.size()) - 1;
        while (i >= 0 && digits[size_t(i)] == '9')
            digits[size_t(i--)] = '0';
        if (i >= 0) {
            ++digits[size_t(i)];
        } else {
            // The carry ran through every digit: 9.96 to 1 decimal keeps "99", carries to "00",
            // then becomes "100" with point 2, so whole is "10" and fraction "0".
            digits.insert(digits.begin(), '1');
            ++point;
        }
    }
    QString whole = QString::fromStdString(digits.substr(0, size_t(point)));
    while (whole.size() > 1 && whole.front() == QLatin1Char('0'))
        whole.remove(0, 1);
    // A value below 1 leaves no whole digits (point 0), which show as "0".
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    return {whole, QString::fromStdString(digits.substr(size_t(point)))};
}

// Always a comma, whatever the locale. "1234567" (7 digits) gets commas before index 1 and index
// 4: "1,234,567".
QString groupThousands(const QString &digits)
{
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits.at(i);
    }
    return out;
}

} // namespace

// ---- ranges ------------------------------------------------------------------------------

QString columnLetters(int col)
{
    // Counts in base 26 with no zero digit: 28 gives rem 1 ('B'), then col 1 gives rem 0 ('A'), so
    // "AB". Zero or less gives an empty text.
    QString letters;
    while (col > 0) {
        const int rem = (col - 1) % 26;
        letters.prepend(QChar(QLatin1Char('A').unicode() + rem));
        col = (col - 1) / 26;
    }
    return letters;
}

int columnNumber(const QString &letters)
{
    // 0 stands for "no column". Callers (parse, reference) treat it as a failure.
    if (letters.isEmpty() || letters.size() > 3)
        return 0;
    int n = 0;
    for (const QChar ch : letters) {
        const QChar up = ch.toUpper();
        if (up < QLatin1Char('A') || up > QLatin1Char('Z'))
            return 0;
        // "AB" gives 1 * 26 + 2 = 28, whatever the letters' case.
        n = n * 26 + (up.unicode() - 'A' + 1);
    }
    return n;
}

std::optional<CellRange> CellRange::parse(const QString &a1)
{
    // The '$' marks of absolute references are accepted and dropped. A text with more than three
    // letters or six digits, or anything around the reference, does not match.
    static const QRegularExpression ref(
        QStringLiteral("^\\$?([A-Za-z]{1,3})\\$?([0-9]{1,6})"
                       "(?::\\$?([A-Za-z]{1,3})\\$?([0-9]{1,6}))?$"));
    const QRegularExpressionMatch m = ref.match(a1.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    CellRange r;
    r.col1 = columnNumber(m.captured(1));
    r.row1 = m.captured(2).toInt();
    if (m.captured(3).isEmpty()) {
        r.col2 = r.col1;
        r.row2 = r.row1;
    } else {
        r.col2 = columnNumber(m.captured(3));
        r.row2 = m.captured(4).toInt();
    }
    // Row 0, as in "A0", is refused here, since the pattern lets it through.
    if (r.row1 < 1 || r.row2 < 1 || r.col1 < 1 || r.col2 < 1)
        return std::nullopt;
    // "B3:A1" comes back as A1:B3, so every range held has row1 <= row2 and col1 <= col2.
    return r.normalized();
}

CellRange CellRange::normalized() const
{
    // Row and column bounds are ordered separately: a range given by its top-right and bottom-left
    // corners gives the same box.
    return {std::min(row1, row2), std::min(col1, col2), std::max(row1, row2),
            std::max(col1, col2)};
}

bool CellRange::intersects(const CellRange &o) const
{
    // Bounds are inclusive, so two ranges that share only one edge cell intersect.
    return row1 <= o.row2 && o.row1 <= row2 && col1 <= o.col2 && o.col1 <= col2;
}

QString CellRange::toA1() const
{
    // A single cell is written without a colon: "C7", not "C7:C7".
    const QString first = columnLetters(col1) + QString::number(row1);
    if (row1 == row2 && col1 == col2)
        return first;
    return first + QLatin1Char(':') + columnLetters(col2) + QString::number(row2);
}

// ---- number formats ----------------------------------------------------------------------

QString formatNumber(double value, const QString &format)
{
    // An infinite or NaN value shows as "#NUM!", whatever the format.
    if (!std::isfinite(value))
        return errorText(kErrNum);
    // Only the text before the first ';' is read. A negative value takes a minus sign here, not
    // the format's second section.
    QString section = format.section(QLatin1Char(';'), 0, 0).trimmed();
    // A section with neither '0' nor '#' (such as "@") is read as General. It shows up to 15
    // significant digits, so 0.1 + 0.2 shows "0.3".
    const bool general = section.isEmpty()
                         || section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0
                         || (!section.contains(QLatin1Char('0'))
                             && !section.contains(QLatin1Char('#')));
    if (general) {
        if (value == 0)
            return QStringLiteral("0");
        return QString::number(value, 'g', 15);
    }
    // The value is scaled before rounding: 0.125 with "0.0%" becomes 12.5, which shows "12.5%".
    const bool percent = section.contains(QLatin1Char('%'));
    if (percent)
        value *= 100;
    const int dot = section.indexOf(QLatin1Char('.'));
    // Counts only the run of '0' or '#' right after the first '.': "0.00_)" gives 2. A '#' place
    // is written as a digit like a '0' place.
    int decimals = 0;
    if (dot >= 0) {
        for (int i = dot + 1; i < section.size(); ++i) {
            const QChar ch = section.at(i);
            if (ch == QLatin1Char('0') || ch == QLatin1Char('#'))
                ++decimals;
            else
                break;
        }
    }
    // A comma counts only before the decimal point, so "#,##0.00" groups the whole digits.
    const bool thousands = section.left(dot < 0 ? section.size() : dot).contains(QLatin1Char(','));
    auto [whole, frac] = roundedDigits(value, decimals);
    // The sign goes only on a result that still has a non-zero digit: -0.004 with "0.00" shows
    // "0.00", not "-0.00".
    const bool negative = value < 0
                          && (whole != QLatin1String("0")
                              || frac.contains(QRegularExpression(QStringLiteral("[1-9]"))));
    QString out = thousands ? groupThousands(whole) : whole;
    if (decimals > 0)
        out += QLatin1Char('.') + frac;
    if (negative)
        out.prepend(QLatin1Char('-'));
    if (percent)
        out += QLatin1Char('%');
    return out;
}

// ---- formulas ----------------------------------------------------------------------------

// A small evaluator for the formulas the reports write: numbers, cell references, + - * /,
// brackets and SUM over ranges and values.
struct Worksheet::Evaluator
{
    // The sheet whose cells the references read; formulas on other sheets are out of reach.
    const Worksheet &sheet;
    QString text;
    // Position of the next character to read in text. It only moves forward, except where function
    // rewinds one argument.
    int pos = 0;
    // The first error found, as an .xls code; 0 while there is none.
    quint8 error = 0;

    // Steps pos over blanks and leaves it there. A null QChar marks the end of the text, which run
    // tests for.
    QChar peek()
    {
        while (pos < text.size() && text.at(pos).isSpace())
            ++pos;
        return pos < text.size() ? text.at(pos) : QChar();
    }

    // Keeps the first error: "1/0+X" stays #DIV/0!, even though X then fails as a name.
    void fail(quint8 code)
    {
        if (!error)
            error = code;
    }

    // The leading '=' is optional, since setFormula stores formulas without it.
    double run()
    {
        if (peek() == QLatin1Char('='))
            ++pos;
        const double v = expression();
        // Text left over is a name error: in "1 2" the expression ends after 1 with '2' still to
        // read.
        if (!error && peek() != QChar())
            fail(kErrName);
        // Overflow, such as 1e308*10, gives #NUM!.
        if (!error && !std::isfinite(v))
            fail(kErrNum);
        return v;
    }

    // Evaluates left to right, so "10-3-2" is 5.
    double expression()
    {
        double v = term();
        while (!error) {
            const QChar op = peek();
            if (op != QLatin1Char('+') && op != QLatin1Char('-'))
                break;
            ++pos;
            const double rhs = term();
            v = op == QLatin1Char('+') ? v + rhs : v - rhs;
        }
        return v;
    }

    // Binds tighter than + and -, since it is the operand of expression: "2+3*4" is 14.
    double term()
    {
        double v = factor();
        while (!error) {
            const QChar op = peek();
            if (op != QLatin1Char('*') && op != QLatin1Char('/'))
                break;
            ++pos;
            const double rhs = factor();
            if (op == QLatin1Char('*')) {
                v *= rhs;
            } else if (rhs == 0) {
                fail(kErrDiv0);
            } else {
                v /= rhs;
            }
        }
        return v;
    }

    // A reference "C7" or "$C$7" at the current position.
    std::optional<std::pair<int, int>> reference()
    {
        static const QRegularExpression ref(QStringLiteral("\\$?([A-Za-z]{1,3})\\$?([0-9]{1,6})"));
        // Skips blanks first, since the match is anchored at pos.
        peek();
        const QRegularExpressionMatch m =
            ref.match(text, pos, QRegularExpression::NormalMatch,
                      QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch())
            return std::nullopt;
        // A name such as "SUM(" is a function, not a reference.
        const int end = m.capturedEnd();
        // "LOG10(" matches the pattern as LOG then 10, and "A1B" as A1: a letter, digit or '('
        // after the match marks them as names, not references.
        if (end < text.size()
            && (text.at(end).isLetterOrNumber() || text.at(end) == QLatin1Char('(')))
            return std::nullopt;
        const int col = columnNumber(m.captured(1));
        const int row = m.captured(2).toInt();
        // A column or row number of 0 is refused here; pos stays put so factor can read the text
        // as a name.
        if (col < 1 || row < 1)
            return std::nullopt;
        pos = end;
        return std::make_pair(row, col);
    }

    // The value of a referenced cell in arithmetic.
    double cellValue(int row, int col)
    {
        // A cell beyond the stored rows counts as 0, as an empty one does.
        const Cell *c = sheet.cellAt(row, col);
        if (!c)
            return 0;
        switch (c->type) {
        case CellType::Empty: return 0;
        case CellType::Number:
        case CellType::Date: return c->number;
        case CellType::Formula:
            // The referenced formula is evaluated (or its cached result is used), and its error
            // becomes this formula's error.
            sheet.evaluate(*c);
            if (c->error)
                fail(c->error);
            return c->number;
        case CellType::Text: {
            // A text that reads as a number, blanks trimmed, counts as that number: " 12 " is 12.
            // Any other text is #VALUE!.
            bool ok = false;
            const double v = c->text.trimmed().toDouble(&ok);
            if (!ok)
                fail(kErrValue);
            return v;
        }
        }
        return 0;
    }

    // SUM leaves texts out, as spreadsheets do.
    double sumRange(const CellRange &r)
    {
        double total = 0;
        // Only the stored part of the range is walked: rows and cells beyond the vectors hold
        // nothing.
        const int lastRow = std::min(r.row2, int(sheet.m_rows.size()));
        for (int row = r.row1; row <= lastRow && !error; ++row) {
            const auto &cells = sheet.m_rows[size_t(row - 1)];
            const int lastCol = std::min(r.col2, int(cells.size()));
            for (int col = r.col1; col <= lastCol; ++col) {
                const Cell &c = cells[size_t(col - 1)];
                // Texts and empty cells are skipped, so SUM(A1:A3) over 1, "x", 2 gives 3, while
                // A1+A2+A3 gives #VALUE!.
                if (c.type == CellType::Number || c.type == CellType::Date) {
                    total += c.number;
                } else if (c.type == CellType::Formula) {
                    sheet.evaluate(c);
                    if (c.error)
                        fail(c.error);
                    total += c.number;
                }
            }
        }
        return total;
    }

    double function(const QString &name)
    {
        // SUM is the only function; any other name is #NAME?.
        if (name.compare(QLatin1String("SUM"), Qt::CaseInsensitive) != 0) {
            fail(kErrName);
            return 0;
        }
        // factor calls this only when the next character is '(', so this steps over it.
        ++pos; // the opening bracket
        double total = 0;
        if (peek() == QLatin1Char(')')) {
            ++pos;
            return 0;
        }
        while (!error) {
            // An argument is a range or a reference on its own, or else an expression.
            const int start = pos;
            std::optional<CellRange> range;
            // A reference is taken as a range only when ',' or ')' follows it. Otherwise pos goes
            // back to the argument's start and the argument is read as an expression: in
            // "SUM(A1*2)" the '*' sends A1*2 to expression.
            if (const auto first = reference()) {
                CellRange r = CellRange::cell(first->first, first->second);
                if (peek() == QLatin1Char(':')) {
                    ++pos;
                    const auto second = reference();
                    // A colon with no reference after it, as in "SUM(A1:)", is #REF!.
                    if (!second) {
                        fail(kErrRef);
                        return 0;
                    }
                    r = CellRange{first->first, first->second, second->first, second->second}
                            .normalized();
                }
                const QChar after = peek();
                if (after == QLatin1Char(',') || after == QLatin1Char(')'))
                    range = r;
                else
                    pos = start;
            }
            total += range ? sumRange(*range) : expression();
            const QChar next = peek();
            if (next == QLatin1Char(',')) {
                ++pos;
                continue;
            }
            if (next == QLatin1Char(')')) {
                ++pos;
                break;
            }
            // Anything else after an argument is #NAME?; the error ends the loop.
            fail(kErrName);
        }
        return total;
    }

    double factor()
    {
        const QChar ch = peek();
        // A sign reads the next factor recursively, so "--2" is 2 and "-2*3" is (-2)*3.
        if (ch == QLatin1Char('-')) {
            ++pos;
            return -factor();
        }
        if (ch == QLatin1Char('+')) {
            ++pos;
            return factor();
        }
        if (ch == QLatin1Char('(')) {
            ++pos;
            const double v = expression();
            // A bracket left open is a name error, not #REF! or #VALUE!.
            if (peek() != QLatin1Char(')'))
                fail(kErrName);
            else
                ++pos;
            return v;
        }
        if (ch.isDigit() || ch == QLatin1Char('.')) {
            // The number pattern takes ".5", "1e3", "2.5E-1" and a trailing-dot "5.".
            static const QRegularExpression number(
                QStringLiteral("[0-9]*\\.?[0-9]+(?:[eE][-+]?[0-9]+)?|[0-9]+\\."));
            const QRegularExpressionMatch m =
                number.match(text, pos, QRegularExpression::NormalMatch,
                             QRegularExpression::AnchorAtOffsetMatchOption);
            if (!m.hasMatch()) {
                fail(kErrName);
                return 0;
            }
            pos = m.capturedEnd();
            return m.captured().toDouble();
        }
        if (ch == QLatin1Char('$') || ch.isLetter()) {
            if (const auto ref = reference())
                return cellValue(ref->first, ref->second);
            // Not a reference: the letters and digits are read as a name. A name not followed by
            // '(' (such as "TRUE") is #NAME?.
            int end = pos;
            while (end < text.size() && text.at(end).isLetterOrNumber())
                ++end;
            const QString name = text.mid(pos, end - pos);
            pos = end;
            if (peek() == QLatin1Char('('))
                return function(name);
            fail(kErrName);
            return 0;
        }
        fail(kErrName);
        return 0;
    }
};

// The result is cached in the cell. Its evaluated mark equals the sheet's generation until the
// next write raises it.
void Worksheet::evaluate(const Cell &cell) const
{
    if (cell.type != CellType::Formula || cell.evaluated == m_generation)
        return;
    // m_evaluating is the chain of formulas being evaluated. Meeting a cell already on it means
    // the cell reads itself, directly or through others.
    if (std::find(m_evaluating.begin(), m_evaluating.end(), &cell) != m_evaluating.end()) {
        // A formula that reads itself, directly or through others, counts as 0, as the
        // spreadsheets show it.
        m_circular = true;
        return;
    }
    // The flag is cleared only at the start of an outermost evaluation, and it holds until that
    // evaluation ends.
    if (m_evaluating.empty())
        m_circular = false;
    m_evaluating.push_back(&cell);
    Evaluator e{*this, cell.text};
    const double v = e.run();
    m_evaluating.pop_back();
    // The cells live in m_rows, so the cache fields can be written through the const reference.
    Cell &c = const_cast<Cell &>(cell);
    c.error = m_circular ? 0 : e.error;
    // While the flag is set, every formula finished in that chain, the outermost among them,
    // stores 0 with no error.
    c.number = m_circular || e.error ? 0 : v;
    c.evaluated = m_generation;
}

// ---- worksheet ---------------------------------------------------------------------------

Worksheet::Worksheet(Workbook *book, const QString &name)
    : m_book(book)
    , m_name(name)
{
}

void Worksheet::setName(const QString &name)
{
    m_name = name;
    // Only the listener is told. Names are not compared here with the other sheets' names.
    m_book->notify(this, WorkbookListener::Sheets);
}

void Worksheet::contentChanged()
{
    // Every cached formula result on this sheet goes stale with any write, not only the formulas
    // that read the written cell.
    ++m_generation;
    m_book->notify(this, WorkbookListener::Cells);
}

void Worksheet::layoutChanged()
{
    m_book->notify(this, WorkbookListener::Layout);
}

const Worksheet::Cell *Worksheet::cellAt(int row, int col) const
{
    // nullptr for any cell not yet stored. The pointer stays valid only until a write grows or
    // shrinks the rows.
    if (row < 1 || col < 1 || row > int(m_rows.size()))
        return nullptr;
    const auto &cells = m_rows[size_t(row - 1)];
    return col > int(cells.size()) ? nullptr : &cells[size_t(col - 1)];
}

Worksheet::Cell &Worksheet::touch(int row, int col)
{
    // Rows in between are created empty. Rows and cells are 1-based, stored at index - 1.
    if (row > int(m_rows.size()))
        m_rows.resize(size_t(row));
    auto &cells = m_rows[size_t(row - 1)];
    if (col > int(cells.size())) {
        // A new row gets room for every column at once: a row written cell by cell then
        // keeps one block, and rows written one after another lie one after another, which
        // a long read down the sheet goes through the faster.
        if (cells.empty())
            cells.reserve(size_t(std::max(col, maxCols())));
        cells.resize(size_t(col));
    }
    // The sheet's row count only grows here; setMaxRows alone lowers it.
    if (row > m_maxRows) {
        m_maxRows = row;
        layoutChanged();
    }
    if (col > m_usedCols) {
        m_usedCols = col;
        // Used columns change the layout only while no column count has been set (m_maxCols < 0).
        if (m_maxCols < 0)
            layoutChanged();
    }
    return cells[size_t(col - 1)];
}

void Worksheet::setMaxRows(int rows)
{
    // Clamped to 0..kRowLimit. Stored rows past the new end are dropped, and so is every merge
    // that reaches past it.
    rows = std::clamp(rows, 0, kRowLimit);
    if (rows < int(m_rows.size()))
        m_rows.resize(size_t(rows));
    std::erase_if(m_merges, [rows](const CellRange &r) { return r.row2 > rows; });
    m_maxRows = rows;
    contentChanged();
    layoutChanged();
}

int Worksheet::maxCols() const
{
    // -1 (the value while no count has been set) falls back to the columns used so far.
    return m_maxCols >= 0 ? m_maxCols : m_usedCols;
}

void Worksheet::setMaxCols(int cols)
{
    m_maxCols = std::clamp(cols, 0, kColLimit);
    layoutChanged();
}

bool Worksheet::holds(const Cell &cell, bool formatsCount)
{
    // With formatsCount, an empty cell whose style is not 0 (the default style from the book's
    // constructor) counts too.
    return cell.type != CellType::Empty || (formatsCount && cell.style != 0);
}

int Worksheet::lastRowHolding(bool formatsCount) const
{
    // Searches up from the last stored row; 0 when no cell holds anything.
    for (int r = int(m_rows.size()); r >= 1; --r) {
        for (const Cell &c : m_rows[size_t(r - 1)]) {
            if (holds(c, formatsCount))
                return r;
        }
    }
    return 0;
}

int Worksheet::lastColHolding(bool formatsCount) const
{
    int last = 0;
    for (const auto &cells : m_rows) {
        // Each row is searched only down to the last column found so far, so short rows stop at
        // once.
        for (int c = int(cells.size()); c > last; --c) {
            if (holds(cells[size_t(c - 1)], formatsCount)) {
                last = c;
                break;
            }
        }
    }
    return last;
}

void Worksheet::setText(int row, int col, const QString &text)
{
    if (row < 1 || col < 1 || row > kRowLimit)
        return;
    // Emptying a cell that holds nothing changes nothing: no row is grown and no one is told.
    if (text.isEmpty()) {
        if (const Cell *existing = cellAt(row, col); !existing || existing->type == CellType::Empty)
            return;
    }
    Cell &c = touch(row, col);
    // An emptied cell keeps its style.
    c.type = text.isEmpty() ? CellType::Empty : CellType::Text;
    c.text = text;
    c.number = 0;
    c.error = 0;
    contentChanged();
}

void Worksheet::setTexts(int row, int col, std::initializer_list<QString> texts)
{
    if (row < 1 || col < 1 || row > kRowLimit)
        return;
    // The row is grown once, to its last text; an empty text only empties a cell there.
    int last = 0;
    int c = col;
    for (const QString &text : texts) {
        if (!text.isEmpty())
            last = c;
        ++c;
    }
    // When every text is empty nothing is grown. Cells that do not exist then give nullptr and are
    // skipped.
    if (last > 0)
        touch(row, last);
    bool changed = false;
    c = col;
    for (const QString &text : texts) {
        if (const Cell *existing = cellAt(row, c);
            !text.isEmpty() || (existing && existing->type != CellType::Empty)) {
            // Safe to index: the cell is either at or before last, which was touched, or existing
            // is non-null.
            Cell &cell = m_rows[size_t(row - 1)][size_t(c - 1)];
            cell.type = text.isEmpty() ? CellType::Empty : CellType::Text;
            cell.text = text;
            cell.number = 0;
            cell.error = 0;
            changed = true;
        }
        ++c;
    }
    if (changed)
        contentChanged();
}

void Worksheet::setNumber(int row, int col, double value)
{
    storeValue(row, col, CellType::Number, value);
}

// Shared by numbers and dates. It drops any text or formula and keeps the cell's style.
void Worksheet::storeValue(int row, int col, CellType type, double value)
{
    if (row < 1 || col < 1 || row > kRowLimit)
        return;
    Cell &c = touch(row, col);
    c.type = type;
    c.text.clear();
    c.number = value;
    c.error = 0;
    contentChanged();
}

void Worksheet::setAmount(int row, int col, double amount)
{
    // The stored number is already rounded to two places, so a SUM over amounts adds the amounts
    // as shown.
    setNumber(row, col, roundAway(amount, 2));
    setNumberFormat(CellRange::cell(row, col), kAmountFormat);
}

void Worksheet::setDate(int row, int col, const QDate &date)
{
    // An invalid date empties the cell, and does nothing if it is already empty.
    if (!date.isValid()) {
        setText(row, col, QString());
        return;
    }
    // 1 March 1900 is 2 + 31 + 28 = 61 days from day zero, the spreadsheets' own number for it.
    // Dates before day zero are negative.
    storeValue(row, col, CellType::Date, double(kDayZero.daysTo(date)));
}

void Worksheet::setFormula(int row, int col, const QString &formula)
{
    if (row < 1 || col < 1 || row > kRowLimit)
        return;
    QString f = formula.trimmed();
    // Stored without its '=': formula() returns "A1+1", not "=A1+1".
    if (f.startsWith(QLatin1Char('=')))
        f.remove(0, 1);
    Cell &c = touch(row, col);
    // An empty formula empties the cell, yet the cell is still stored.
    c.type = f.isEmpty() ? CellType::Empty : CellType::Formula;
    c.text = f;
    c.number = 0;
    c.error = 0;
    // Clears the cache mark, so the new formula is evaluated on its next read.
    c.evaluated = 0;
    contentChanged();
}

CellType Worksheet::type(int row, int col) const
{
    const Cell *c = cellAt(row, col);
    return c ? c->type : CellType::Empty;
}

const QString *Worksheet::storedText(int row, int col) const
{
    const Cell *c = cellAt(row, col);
    return c && c->type == CellType::Text ? &c->text : nullptr;
}

QString Worksheet::text(int row, int col) const
{
    const Cell *c = cellAt(row, col);
    if (!c)
        return QString();
    switch (c->type) {
    case CellType::Empty: return QString();
    case CellType::Text: return c->text;
    case CellType::Number:
        // A number is written through its cell style's first format section (formatNumber); style
        // 0's format decides for a cell never styled.
        return formatNumber(c->number, m_book->style(int(c->style)).numberFormat);
    // Dates are written through shortDate, whatever the cell's number format.
    case CellType::Date: return shortDate(kDayZero.addDays(qint64(c->number)));
    case CellType::Formula:
        evaluate(*c);
        if (c->error)
            return errorText(c->error);
        return formatNumber(c->number, m_book->style(int(c->style)).numberFormat);
    }
    return QString();
}

std::optional<double> Worksheet::value(int row, int col) const
{
    const Cell *c = cellAt(row, col);
    if (!c)
        return std::nullopt;
    switch (c->type) {
    case CellType::Empty: return std::nullopt;
    case CellType::Number:
    case CellType::Date: return c->number;
    case CellType::Formula:
        evaluate(*c);
        if (c->error)
            return std::nullopt;
        return c->number;
    case CellType::Text: {
        bool ok = false;
        // A text that reads as a number gives that number, as in arithmetic.
        const double v = c->text.trimmed().toDouble(&ok);
        return ok ? std::optional<double>(v) : std::nullopt;
    }
    }
    return std::nullopt;
}

QDate Worksheet::date(int row, int col) const
{
    const Cell *c = cellAt(row, col);
    // Only a cell written as a date gives a date; a number in a date format gives an invalid one.
    return c && c->type == CellType::Date ? kDayZero.addDays(qint64(c->number)) : QDate();
}

QString Worksheet::formula(int row, int col) const
{
    const Cell *c = cellAt(row, col);
    return c && c->type == CellType::Formula ? c->text : QString();
}

QString Worksheet::formulaError(int row, int col) const
{
    const Cell *c = cellAt(row, col);
    if (!c || c->type != CellType::Formula)
        return QString();
    evaluate(*c);
    // Empty when the formula evaluates cleanly, since errorText(0) is empty.
    return errorText(c->error);
}

int Worksheet::styleAt(int row, int col) const
{
    const Cell *c = cellAt(row, col);
    return c ? int(c->style) : 0;
}

const CellFormat &Worksheet::format(int row, int col) const
{
    return m_book->style(styleAt(row, col));
}

void Worksheet::restyle(const CellRange &range, const std::function<void(CellFormat &)> &change)
{
    const CellRange r = range.normalized();
    const int row1 = std::max(1, r.row1);
    const int row2 = std::min(r.row2, kRowLimit);
    // A range entirely outside the sheet changes nothing and tells no one.
    if (row1 > row2 || std::max(1, r.col1) > std::min(r.col2, kColLimit))
        return;
    // Many cells share a few styles: work out each new style once.
    QHash<quint32, quint32> mapped;
    for (int row = row1; row <= row2; ++row)
        restyleRow(row, r.col1, r.col2, change, mapped);
    contentChanged();
}

void Worksheet::restyleRow(int row, int col1, int col2,
                           const std::function<void(CellFormat &)> &change,
                           QHash<quint32, quint32> &mapped)
{
    for (int col = std::max(1, col1); col <= std::min(col2, kColLimit); ++col) {
        // Styling creates the cells, so formatting an empty area grows storage and counts its rows
        // and columns as used.
        Cell &c = touch(row, col);
        auto it = mapped.constFind(c.style);
        if (it == mapped.constEnd()) {
            CellFormat f = m_book->style(int(c.style));
            change(f);
            it = mapped.insert(c.style, quint32(m_book->styleIndex(f)));
        }
        c.style = it.value();
    }
}

void Worksheet::formatRows(const std::vector<int> &rows, int col1, int col2,
                           const std::function<void(CellFormat &)> &change)
{
    QHash<quint32, quint32> mapped;
    for (int row : rows) {
        // Rows outside 1..kRowLimit are skipped, yet a non-empty list still raises the generation.
        if (row >= 1 && row <= kRowLimit)
            restyleRow(row, col1, col2, change, mapped);
    }
    if (!rows.empty())
        contentChanged();
}

void Worksheet::setFormat(const CellRange &range, const CellFormat &format)
{
    // Replaces the whole format, fonts and borders included. The setters below change one field
    // and keep the rest.
    restyle(range, [&format](CellFormat &f) { f = format; });
}

void Worksheet::formatRange(const CellRange &range, const std::function<void(CellFormat &)> &change)
{
    restyle(range, change);
}

void Worksheet::setFont(const CellRange &range, const QString &name, double size, bool bold)
{
    restyle(range, [&](CellFormat &f) {
        f.fontName = name;
        f.fontSize = size;
        f.bold = bold;
    });
}

void Worksheet::setBold(const CellRange &range, bool bold)
{
    restyle(range, [bold](CellFormat &f) { f.bold = bold; });
}

void Worksheet::setTextColor(const CellRange &range, const Rgb &color)
{
    restyle(range, [color](CellFormat &f) { f.textColor = color; });
}

void Worksheet::setFill(const CellRange &range, std::optional<Rgb> fill)
{
    restyle(range, [fill](CellFormat &f) { f.fill = fill; });
}

void Worksheet::setBorders(const CellRange &range, const Borders &borders)
{
    restyle(range, [borders](CellFormat &f) { f.borders = borders; });
}

void Worksheet::setAlignment(const CellRange &range, HAlign h, VAlign v)
{
    restyle(range, [h, v](CellFormat &f) {
        f.hAlign = h;
        f.vAlign = v;
    });
}

void Worksheet::setHAlign(const CellRange &range, HAlign h)
{
    restyle(range, [h](CellFormat &f) { f.hAlign = h; });
}

void Worksheet::setWrap(const CellRange &range, bool wrap)
{
    restyle(range, [wrap](CellFormat &f) { f.wrap = wrap; });
}

void Worksheet::setNumberFormat(const CellRange &range, const QString &format)
{
    restyle(range, [&format](CellFormat &f) { f.numberFormat = format; });
}

void Worksheet::clearRange(const CellRange &range, Clear what)
{
    const CellRange r = range.normalized();
    const bool contents = int(what) & int(Clear::Contents);
    const bool formats = int(what) & int(Clear::Formats);
    // Only stored cells are cleared; nothing is grown.
    const int row2 = std::min(r.row2, int(m_rows.size()));
    for (int row = std::max(1, r.row1); row <= row2; ++row) {
        auto &cells = m_rows[size_t(row - 1)];
        const int col2 = std::min(r.col2, int(cells.size()));
        for (int col = std::max(1, r.col1); col <= col2; ++col) {
            Cell &c = cells[size_t(col - 1)];
            // Clearing contents keeps the style, and clearing formats keeps the contents.
            if (contents) {
                c.type = CellType::Empty;
                c.text.clear();
                c.number = 0;
                c.error = 0;
            }
            if (formats)
                c.style = 0;
        }
    }
    if (formats) {
        const auto before = m_merges.size();
        // Only merges wholly inside the range go; one that sticks out of it stays.
        std::erase_if(m_merges, [&r](const CellRange &m) {
            return r.contains(m.row1, m.col1) && r.contains(m.row2, m.col2);
        });
        if (before != m_merges.size())
            layoutChanged();
    }
    contentChanged();
}

void Worksheet::merge(const CellRange &range)
{
    const CellRange r = range.normalized();
    // A range reaching outside the sheet's limits is ignored and nothing is told.
    if (r.row1 < 1 || r.col1 < 1 || r.row2 > kRowLimit || r.col2 > kColLimit)
        return;
    // Any merge overlapping the new one is dropped. Merging a single cell therefore only unmerges
    // what covers it.
    std::erase_if(m_merges, [&r](const CellRange &m) { return m.intersects(r); });
    if (r.rows() > 1 || r.cols() > 1)
        m_merges.push_back(r);
    // Touching the bottom-right cell makes the sheet's counted size cover the merged area.
    touch(r.row2, r.col2);
    layoutChanged();
}

void Worksheet::unmerge(const CellRange &range)
{
    const CellRange r = range.normalized();
    std::erase_if(m_merges, [&r](const CellRange &m) { return m.intersects(r); });
    layoutChanged();
}

std::optional<CellRange> Worksheet::mergeAt(int row, int col) const
{
    for (const CellRange &m : m_merges) {
        if (m.contains(row, col))
            return m;
    }
    return std::nullopt;
}

// 8.43 characters give 8.43 * 7 + 5 = 64.01, rounded to 64 pixels, which is 960 twips.
int Worksheet::charsToTwips(double chars)
{
    if (chars <= 0)
        return 0;
    // A character of the default font is 7 pixels, plus 5 pixels of cell margin.
    return int(std::lround(chars * 7 + 5)) * 15;
}

double Worksheet::twipsToChars(int twips)
{
    const double pixels = twips / 15.0;
    // The inverse of charsToTwips: 960 twips are 64 pixels, (64 - 5) / 7 = 8.43. Five pixels or
    // less is 0 characters.
    return pixels <= 5 ? 0 : (pixels - 5) / 7;
}

void Worksheet::setColWidthTwips(int col, int twips)
{
    if (col < 1 || col > kColLimit)
        return;
    // A negative width is stored as 0, which colHidden reads as hidden.
    m_colWidths[col] = std::max(0, twips);
    layoutChanged();
}

int Worksheet::colWidthTwips(int col) const
{
    return m_colWidths.value(col, kDefaultColTwips);
}

void Worksheet::setColWidthChars(int col, double chars)
{
    setColWidthTwips(col, charsToTwips(chars));
}

void Worksheet::setColWidth256(int col, int units)
{
    // In 256ths of a character: 2560 is 10 characters, 75 pixels, 1125 twips.
    setColWidthTwips(col, charsToTwips(units / 256.0));
}

void Worksheet::setColHidden(int col, bool hidden)
{
    if (col < 1 || col > kColLimit)
        return;
    m_colHidden[col] = hidden;
    layoutChanged();
}

bool Worksheet::colHidden(int col) const
{
    // A column is hidden by its flag or by a width of 0.
    return m_colHidden.value(col, false) || colWidthTwips(col) == 0;
}

void Worksheet::setRowHeightTwips(int row, int twips)
{
    if (row < 1 || row > kRowLimit)
        return;
    m_rowHeights[row] = std::max(0, twips);
    layoutChanged();
}

int Worksheet::rowHeightTwips(int row) const
{
    return m_rowHeights.value(row, kDefaultRowTwips);
}

void Worksheet::setFrozen(int rows, int cols)
{
    // At least one row and one column stay unfrozen.
    m_frozenRows = std::clamp(rows, 0, kRowLimit - 1);
    m_frozenCols = std::clamp(cols, 0, kColLimit - 1);
    layoutChanged();
}

void Worksheet::setGridVisible(bool visible)
{
    m_gridVisible = visible;
    layoutChanged();
}

// ---- workbook ----------------------------------------------------------------------------

Workbook::Workbook()
{
    // Style 0 is the default format. Cells start at style 0, so every cell that is never styled
    // uses it.
    m_styles.push_back(CellFormat());
    m_styleIndex.insert(styleKey(m_styles.front()), 0);
    addSheet();
}

Workbook::~Workbook() = default;

Workbook::Workbook(Workbook &&other) noexcept
{
    *this = std::move(other);
}

Workbook &Workbook::operator=(Workbook &&other) noexcept
{
    if (this == &other)
        return *this;
    m_sheets = std::move(other.m_sheets);
    m_styles = std::move(other.m_styles);
    m_styleIndex = std::move(other.m_styleIndex);
    // The listener is not taken over: this book keeps its own.
    m_active = other.m_active;
    for (auto &s : m_sheets)
        s->m_book = this;
    // A book moved from is left with one empty sheet, so it stays usable.
    other.m_sheets.clear();
    other.m_styles.assign(1, CellFormat());
    other.m_styleIndex.clear();
    other.m_styleIndex.insert(styleKey(other.m_styles.front()), 0);
    other.m_active = 0;
    other.addSheet();
    // Everything may differ after the move, so the listener is told of every kind of change, for
    // no sheet in particular.
    if (m_listener)
        m_listener->workbookChanged(nullptr, WorkbookListener::Sheets | WorkbookListener::Layout
                                                 | WorkbookListener::Cells);
    return *this;
}

QString Workbook::freeName() const
{
    // Names are compared without case, so with "sheet1" taken the first free name is "Sheet2".
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("Sheet%1").arg(n);
        if (indexOf(name) < 0)
            return name;
    }
}

Worksheet &Workbook::addSheet(const QString &name)
{
    return insertSheet(sheetCount(), name);
}

Worksheet &Workbook::insertSheet(int index, const QString &name)
{
    // An index out of range is clamped, so -1 inserts first and a large index appends.
    index = std::clamp(index, 0, sheetCount());
    const QString sheetName = name.isEmpty() ? freeName() : name;
    m_sheets.insert(m_sheets.begin() + index,
                    std::unique_ptr<Worksheet>(new Worksheet(this, sheetName)));
    // The active index follows the sheet it pointed to, moving up when a sheet is inserted at or
    // before it. The first sheet of a new book stays 0.
    if (index <= m_active && sheetCount() > 1)
        ++m_active;
    notify(nullptr, WorkbookListener::Sheets);
    return *m_sheets[size_t(index)];
}

void Workbook::removeSheet(int index)
{
    // A book always keeps at least one sheet.
    if (index < 0 || index >= sheetCount() || sheetCount() == 1)
        return;
    m_sheets.erase(m_sheets.begin() + index);
    // Removing a sheet before the active one moves the index down with it. Removing the active
    // last sheet makes the one before it active, and removing an active sheet elsewhere makes the
    // following sheet active.
    if (m_active >= sheetCount() || index < m_active)
        m_active = std::max(0, m_active - 1);
    notify(nullptr, WorkbookListener::Sheets);
}

void Workbook::setSheetCount(int count)
{
    // Sheets are added or removed at the end; at least one is kept.
    count = std::max(1, count);
    while (sheetCount() < count)
        addSheet();
    while (sheetCount() > count)
        removeSheet(sheetCount() - 1);
}

int Workbook::indexOf(const QString &name) const
{
    for (int i = 0; i < sheetCount(); ++i) {
        if (m_sheets[size_t(i)]->name().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int Workbook::indexOf(const Worksheet *sheet) const
{
    for (int i = 0; i < sheetCount(); ++i) {
        if (m_sheets[size_t(i)].get() == sheet)
            return i;
    }
    return -1;
}

// Setting the sheet already active tells no one.
void Workbook::setActiveSheet(int index)
{
    if (index < 0 || index >= sheetCount() || index == m_active)
        return;
    m_active = index;
    notify(nullptr, WorkbookListener::Sheets);
}

// Equal formats share one index. Styles are only added, so an index handed out stays valid for the
// book's life.
int Workbook::styleIndex(const CellFormat &format)
{
    const QString key = styleKey(format);
    const auto it = m_styleIndex.constFind(key);
    if (it != m_styleIndex.constEnd())
        return it.value();
    m_styles.push_back(format);
    const int index = int(m_styles.size()) - 1;
    m_styleIndex.insert(key, index);
    return index;
}

void Workbook::notify(const Worksheet *sheet, int changes)
{
    // Without a listener, changes are not reported.
    if (m_listener)
        m_listener->workbookChanged(sheet, changes);
}

} // namespace platform
