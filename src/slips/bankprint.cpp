#include "bankprint.h"

#include "platform/workbook.h"
#include "shell/procedures.h"

namespace slips {

namespace {

using mdlTarvelo::PadText;

const QString kLeft = QStringLiteral("L");
const QString kRight = QStringLiteral("R");

// Lays out the rows of one print in one line kept from row to row, so a long statement costs
// no allocation per line; the cells are read where the sheet keeps them, a text without a
// copy (an atomic count up and down each), any other cell through its shown text.
class BankLayout
{
public:
    explicit BankLayout(const platform::Worksheet &sheet)
        : m_sheet(sheet)
    {
    }

    // A row's six fields.
    const platform::PrintLine &line(int row)
    {
        using Align = platform::PrintLine::Align;
        const platform::Worksheet::RowCells cells = m_sheet.rowCells(row);
        m_line.clear();
        m_line.field(text(cells, row, 1), 8);
        m_line.field(text(cells, row, 2), 10);
        m_line.field(text(cells, row, 3), 20);
        m_line.field(text(cells, row, 4), 15);
        m_line.field(text(cells, row, 5), 15, Align::Right);
        m_line.field(text(cells, row, 6), 12, Align::Right);
        return m_line;
    }

    QStringView marker(int row) { return text(m_sheet.rowCells(row), row, kBankMarkerCol); }

private:
    QStringView text(const platform::Worksheet::RowCells &cells, int row, int col)
    {
        if (const QString *stored = cells.storedText(col))
            return *stored;
        if (cells.type(col) == platform::CellType::Empty)
            return {};
        m_read = m_sheet.text(row, col);
        return m_read;
    }

    const platform::Worksheet &m_sheet;
    platform::PrintLine m_line;
    QString m_read; // a text that could not be read in place
};

// The heading of every page of a print, read from the sheet's first four rows once.
class BankHeading
{
public:
    BankHeading(const platform::Worksheet &sheet, BankLayout &layout)
        : m_title(PadText(sheet.text(1, 1), 40, kLeft))
        , m_subtitle(PadText(sheet.text(2, 1), 40, kLeft))
        , m_month(PadText(sheet.text(3, 1), 80, kLeft))
        , m_heads(layout.line(kBankHeadRow))
    {
    }

    void print(platform::PrintFile &file) const
    {
        file.line(m_title, platform::PrintCodes::ExpandedBold);
        file.line(m_subtitle, platform::PrintCodes::ExpandedCondensed);
        file.line(m_month, platform::PrintCodes::ExpandedBoldCondensed);
        file.rule();
        file.line(m_heads, platform::PrintCodes::Bold);
        file.rule();
    }

private:
    QString m_title;
    QString m_subtitle;
    QString m_month;
    platform::PrintLine m_heads;
};

} // namespace

void PrintBankHeader(platform::PrintFile &file, const platform::Worksheet &sheet)
{
    BankLayout layout(sheet);
    BankHeading(sheet, layout).print(file);
}

void PrintBankPageFoot(platform::PrintFile &file, int &lines, bool lastPage)
{
    static const QString signature = PadText(kBankSignature, platform::PrintFile::kWidth, kRight);
    if (lastPage)
        file.empty();
    else
        file.rule();
    file.empty();
    file.empty();
    file.line(signature);
    lines += 4;
    for (int i = lines; i < kBankPageLength; ++i)
        file.empty();
}

void PrintBankStatement(platform::PrintFile &file, const platform::Worksheet &sheet)
{
    BankLayout layout(sheet);
    const BankHeading heading(sheet, layout);
    heading.print(file);
    int lines = kBankHeadingLines;
    const int last = sheet.maxRows();
    for (int row = kBankFirstRow; row <= last; ++row) {
        if (lines >= kBankBreak) {
            PrintBankPageFoot(file, lines, false);
            heading.print(file);
            // Every page as long as the first, so continuous stationery stays in
            // step.
            lines = kBankHeadingLines;
        }
        sheet.readAhead(row);
        const QStringView marker = layout.marker(row);
        if (marker.isEmpty())
            break;
        if (marker == kBankTotal) {
            file.rule();
            file.line(layout.line(row), platform::PrintCodes::Bold);
            file.empty();
            file.rule();
            lines += 4;
        } else {
            file.line(layout.line(row));
            file.empty();
            lines += 2;
        }
    }
    PrintBankPageFoot(file, lines, true);
}

} // namespace slips
