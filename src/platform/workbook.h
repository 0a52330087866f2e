#pragma once

#include <QDate>
#include <QHash>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Workbook;

struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

enum class HAlign { General, Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// Which sides of a cell carry a thin line.
struct Borders
{
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
    static Borders all() { return {true, true, true, true}; }
    bool any() const { return left || right || top || bottom; }
    friend bool operator==(const Borders &, const Borders &) = default;
};

// The look of one cell. Cells share formats through the book's style table.
struct CellFormat
{
    QString fontName = QStringLiteral("Arial");
    double fontSize = 10;
    bool bold = false;
    bool italic = false;
    Rgb textColor{};
    std::optional<Rgb> fill{}; // a solid fill
    Borders borders{};
    HAlign hAlign = HAlign::General;
    VAlign vAlign = VAlign::Bottom;
    bool wrap = false;
    // Empty means General; otherwise the usual codes: "0", "0.00", "#,##0", "#,##0.00".
    QString numberFormat{};
    friend bool operator==(const CellFormat &, const CellFormat &) = default;
};

// A block of cells; rows and columns count from 1, as the sheet shows them (A1 = 1, 1).
struct CellRange
{
    int row1 = 1;
    int col1 = 1;
    int row2 = 1;
    int col2 = 1;

    static CellRange cell(int row, int col) { return {row, col, row, col}; }
    // "C7:E7", "$C$7" or "c7"; nothing for anything else.
    static std::optional<CellRange> parse(const QString &a1);
    CellRange normalized() const;
    bool contains(int row, int col) const
    {
        return row >= row1 && row <= row2 && col >= col1 && col <= col2;
    }
    bool intersects(const CellRange &other) const;
    int rows() const { return row2 - row1 + 1; }
    int cols() const { return col2 - col1 + 1; }
    QString toA1() const;
    friend bool operator==(const CellRange &, const CellRange &) = default;
};

// Column letters: 1 -> "A", 26 -> "Z", 27 -> "AA".
QString columnLetters(int col);
// The column number of letters, 0 when they are not letters.
int columnNumber(const QString &letters);

// A number as a number format shows it. Halves round away from zero, judged on the
// number's 15-digit decimal form, so 199.975 shows 199.98 under "0.00".
QString formatNumber(double value, const QString &format);

// One byte, so a cell (held by the hundred thousand in a long sheet) stays small.
enum class CellType : quint8 { Empty, Text, Number, Formula, Date };

// Money as the sheets show it: two decimals, no thousands separator.
inline const QString kAmountFormat = QStringLiteral("0.00");

enum class Clear { Contents = 1, Formats = 2, All = 3 };

// One sheet of a workbook: typed cells with formats, merges and the sheet's layout.
// The shown size is maxRows() x maxCols(): writing below the last row grows the sheet so no
// row is lost; a cell right of the last column is kept and read back but neither shown
// nor exported.
class Worksheet
{
public:
    static constexpr int kDefaultColTwips = 960; // 8.43 characters of Arial 10
    static constexpr int kDefaultRowTwips = 255;

    Worksheet(const Worksheet &) = delete;
    Worksheet &operator=(const Worksheet &) = delete;

    QString name() const { return m_name; }
    void setName(const QString &name);

    int maxRows() const { return m_maxRows; }
    void setMaxRows(int rows); // cells below the new last row are dropped
    // Until it is set, the column count follows the cells written.
    int maxCols() const;
    void setMaxCols(int cols);
    // The last row and column holding a value or a format (0 when none).
    int lastRow() const { return lastRowHolding(true); }
    int lastCol() const { return lastColHolding(true); }
    // The last row and column holding a value (0 when none): formats alone hold none.
    int lastValueRow() const { return lastRowHolding(false); }
    int lastValueCol() const { return lastColHolding(false); }

    void setText(int row, int col, const QString &text); // empty text empties the cell
    // The texts into the row from column `col` on, as setText one by one would write them,
    // in one pass: a report writes its lines a row at a time.
    void setTexts(int row, int col, std::initializer_list<QString> texts);
    void setNumber(int row, int col, double value);
    // An amount: a number cell in kAmountFormat holding the amount as that format shows it
    // (rounded as formatAmount rounds), so a file summed by hand adds up what the sheet
    // shows.
    void setAmount(int row, int col, double amount);
    // A date, shown in the workstation's short date whatever the cell's number format; an
    // invalid date empties the cell. Its value is the spreadsheets' day number (days since
    // 30 December 1899, so from 1 March 1900 on), which the .xls file holds as a date.
    void setDate(int row, int col, const QDate &date);
    // A formula such as "SUM(C7:E7)" (a leading "=" is allowed); its value follows the
    // cells it reads.
    void setFormula(int row, int col, const QString &formula);

    CellType type(int row, int col) const;
    bool hasData(int row, int col) const { return type(row, col) != CellType::Empty; }
    // The text as the sheet shows it: numbers and formula values in the cell's number format.
    QString text(int row, int col) const;
    // The text of a text cell as stored, without a copy (nullptr for any other cell): for
    // reads of many cells, such as the grid's fit of its columns, where copying every text
    // costs.
    const QString *storedText(int row, int col) const;
    // A number, a formula's value, a date's day number, or a text that reads as a number;
    // nothing otherwise.
    std::optional<double> value(int row, int col) const;
    // The date of a date cell; invalid for any other cell.
    QDate date(int row, int col) const;
    double number(int row, int col) const { return value(row, col).value_or(0); }
    QString formula(int row, int col) const;
    // The error text ("#REF!", "#NAME?", ...) of a formula that cannot be computed.
    QString formulaError(int row, int col) const;

    int styleAt(int row, int col) const;
    const CellFormat &format(int row, int col) const;
    void setFormat(const CellRange &range, const CellFormat &format);
    void formatRange(const CellRange &range, const std::function<void(CellFormat &)> &change);
    // The same change over columns `col1` to `col2` of each of the rows, in one pass: a
    // report formats its scattered rows of one kind at once.
    void formatRows(const std::vector<int> &rows, int col1, int col2,
                    const std::function<void(CellFormat &)> &change);
    void setFont(const CellRange &range, const QString &name, double size, bool bold);
    void setBold(const CellRange &range, bool bold);
    void setTextColor(const CellRange &range, const Rgb &color);
    void setFill(const CellRange &range, std::optional<Rgb> fill);
    void setBorders(const CellRange &range, const Borders &borders);
    void setAlignment(const CellRange &range, HAlign h, VAlign v);
    void setHAlign(const CellRange &range, HAlign h);
    void setWrap(const CellRange &range, bool wrap);
    void setNumberFormat(const CellRange &range, const QString &format);

    // Clearing formats also undoes the merges that lie wholly inside the range.
    void clearRange(const CellRange &range, Clear what = Clear::All);

    // A merge replaces any merge it overlaps; the top-left cell holds the value.
    void merge(const CellRange &range);
    void unmerge(const CellRange &range);
    const std::vector<CellRange> &merges() const { return m_merges; }
    std::optional<CellRange> mergeAt(int row, int col) const;

    // Column widths in twips (the width of a hidden column is kept).
    void setColWidthTwips(int col, int twips); // 0 hides the column
    int colWidthTwips(int col) const;
    // In characters of the default font, the unit of the report sheets.
    void setColWidthChars(int col, double chars);
    // In 1/256 of a character, the unit of the list workbooks.
    void setColWidth256(int col, int units);
    void setColHidden(int col, bool hidden);
    bool colHidden(int col) const;
    void setRowHeightTwips(int row, int twips);
    int rowHeightTwips(int row) const;
    bool hasCustomHeight(int row) const { return m_rowHeights.contains(row); }
    const QHash<int, int> &customRowHeights() const { return m_rowHeights; }

    // Heading rows and columns kept in view while the rest scrolls.
    void setFrozen(int rows, int cols);
    int frozenRows() const { return m_frozenRows; }
    int frozenCols() const { return m_frozenCols; }
    void setGridVisible(bool visible);
    bool gridVisible() const { return m_gridVisible; }

    static int charsToTwips(double chars);
    static double twipsToChars(int twips);

private:
    friend class Workbook;
    struct Cell
    {
        CellType type = CellType::Empty;
        quint8 error = 0; // formula error code, see workbook.cpp
        quint32 style = 0;
        double number = 0; // a number, a formula's last value or a date's day number
        QString text;      // a text, or a formula
        mutable quint64 evaluated = 0;
    };

    struct Evaluator;

    Worksheet(Workbook *book, const QString &name);
    static bool holds(const Cell &cell, bool formatsCount);
    int lastRowHolding(bool formatsCount) const;
    int lastColHolding(bool formatsCount) const;
    const Cell *cellAt(int row, int col) const;
    Cell &touch(int row, int col);
    void storeValue(int row, int col, CellType type, double value); // a number or a date
    void contentChanged();
    void layoutChanged();
    void evaluate(const Cell &cell) const;
    void restyle(const CellRange &range, const std::function<void(CellFormat &)> &change);
    void restyleRow(int row, int col1, int col2, const std::function<void(CellFormat &)> &change,
                    QHash<quint32, quint32> &mapped);

    Workbook *m_book = nullptr;
    QString m_name;
    std::vector<std::vector<Cell>> m_rows;
    int m_maxRows = 0;
    int m_maxCols = -1; // follows the cells until set
    int m_usedCols = 0;
    std::vector<CellRange> m_merges;
    QHash<int, int> m_colWidths; // twips
    QHash<int, bool> m_colHidden;
    QHash<int, int> m_rowHeights; // twips
    int m_frozenRows = 0;
    int m_frozenCols = 0;
    bool m_gridVisible = true;
    quint64 m_generation = 1;
    mutable std::vector<const Cell *> m_evaluating;
    mutable bool m_circular = false;
};

// Told when a book changes, so a view can refresh (at most once per batch of changes).
class WorkbookListener
{
public:
    enum Change { Cells = 1, Layout = 2, Sheets = 4 };
    virtual ~WorkbookListener() = default;
    virtual void workbookChanged(const Worksheet *sheet, int changes) = 0;
};

// A workbook of named sheets sharing one table of cell formats. Reports build it without
// any window; the Sheet widget shows it and the .xls writer saves it.
class Workbook
{
public:
    Workbook(); // one sheet, "Sheet1"
    ~Workbook();
    Workbook(Workbook &&other) noexcept;
    Workbook &operator=(Workbook &&other) noexcept;

    int sheetCount() const { return int(m_sheets.size()); }
    Worksheet &sheet(int index) { return *m_sheets.at(size_t(index)); }
    const Worksheet &sheet(int index) const { return *m_sheets.at(size_t(index)); }
    Worksheet &addSheet(const QString &name = QString());
    Worksheet &insertSheet(int index, const QString &name = QString());
    void removeSheet(int index);
    // Adds "SheetN" sheets or drops sheets from the end; at least one sheet stays.
    void setSheetCount(int count);
    int indexOf(const QString &name) const; // -1 when none
    int indexOf(const Worksheet *sheet) const;
    int activeSheet() const { return m_active; }
    void setActiveSheet(int index);
    Worksheet &active() { return sheet(m_active); }
    const Worksheet &active() const { return sheet(m_active); }

    int styleCount() const { return int(m_styles.size()); }
    const CellFormat &style(int index) const { return m_styles.at(size_t(index)); }
    int styleIndex(const CellFormat &format);

    void setListener(WorkbookListener *listener) { m_listener = listener; }

private:
    friend class Worksheet;
    void notify(const Worksheet *sheet, int changes);
    QString freeName() const;

    std::vector<std::unique_ptr<Worksheet>> m_sheets;
    std::vector<CellFormat> m_styles;
    QHash<QString, int> m_styleIndex;
    int m_active = 0;
    WorkbookListener *m_listener = nullptr;
};

} // namespace platform
