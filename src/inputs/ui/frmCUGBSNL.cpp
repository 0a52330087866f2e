/*
 * Lists the mobile numbers found for a search text in a sheet and exports them. The sheet has two
 * layouts: the list layout, with the title in row 1, headings in row 2 and numbers from row 3, and
 * the contacts layout, with headings in row 1 and rows from row 2. Each layout call clears the
 * sheet, so it must come before the matching fill. The Excel button saves whatever the sheet
 * shows. The text export rebuilds contacts from the listed rows. The Blackberry button switches to
 * contacts, exports, then restores the list.
 */
#include "frmCUGBSNL.h"

#include "inputs/mobilenumbers.h"
#include "masters/ui/recordbuttons.h"
#include "platform/db.h"
#include "platform/ui/conventions.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/sheetexport.h"
#include "platform/ui/windows.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace {

// Grey fill for the heading cells.
constexpr platform::Rgb kHeadingFill{0xC0, 0xC0, 0xC0};

struct Column
{
    QString heading;
    int width; // in 1/256 of a character
};

const std::vector<Column> kListColumns = {
    {QStringLiteral("Mobile"), 3000},     {QStringLiteral("Name"), 6000},
    {QStringLiteral("Department"), 5000}, {QStringLiteral("Unit"), 6000},
    {QStringLiteral("e-mail"), 6000},
};
const std::vector<Column> kContactColumns = {
    {QStringLiteral("Name"), 9000},
    {QStringLiteral("Business Phone"), 6000},
    {QStringLiteral("E-mail Address"), 5000},
    {QStringLiteral("Company"), 6000},
};

// The sheet cleared and given the columns, their headings in `headingRow`.
void setUpColumns(platform::Sheet *sheet, const std::vector<Column> &columns, int headingRow)
{
    sheet->setBook(platform::Workbook());
    platform::Worksheet &ws = sheet->worksheet();
    const int cols = int(columns.size());
    ws.setMaxCols(cols);
    ws.setMaxRows(headingRow);
    for (int c = 1; c <= cols; ++c) {
        ws.setText(headingRow, c, columns[size_t(c - 1)].heading);
        ws.setColWidth256(c, columns[size_t(c - 1)].width);
    }
    // Headings are 8-point bold, bordered on all sides and grey, across every column of the
    // heading row.
    platform::CellFormat heading{.fontSize = 8, .bold = true};
    heading.borders = platform::Borders::all();
    heading.fill = kHeadingFill;
    ws.setFormat({headingRow, 1, headingRow, cols}, heading);
    sheet->setHeadersVisible(false);
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmCUGBSNL::frmCUGBSNL(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCUGBSNL"));
    setWindowTitle(kCaption);

    auto *Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *Label1 = new QLabel(QStringLiteral("Search"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtSearch = new QLineEdit(Frame1);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    Label1->setBuddy(txtSearch);
    FBook = new platform::Sheet(this);
    FBook->setObjectName(QStringLiteral("FBook"));
    auto *Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    cmdLoad = button(Frame2, "cmdLoad", QStringLiteral("View All"));
    cmdExcel = button(Frame2, "cmdExcel", QStringLiteral("Excel"));
    cmdNotepad = button(Frame2, "cmdNotepad", QStringLiteral("Nokia PC Suite"));
    CmBlackberry = button(Frame2, "CmBlackberry", QStringLiteral("Blackberry"));
    cmdExit = button(Frame2, "cmdExit", QStringLiteral("Exit"));

    auto *search = new QHBoxLayout(Frame1);
    search->addWidget(Label1);
    search->addWidget(txtSearch, 1);
    auto *buttons = new QHBoxLayout(Frame2);
    for (QPushButton *b : {cmdLoad, cmdExcel, cmdNotepad, CmBlackberry, cmdExit})
        buttons->addWidget(b);
    auto *page = new QVBoxLayout(this);
    page->addWidget(Frame1);
    page->addWidget(FBook, 1);
    page->addWidget(Frame2);
    // The five columns of the list side by side.
    resize(820, 560);

    // A key typed empties the list until Enter asks for the numbers again.
    connect(txtSearch, &QLineEdit::textEdited, this, &frmCUGBSNL::searchTyped);
    // Enter resets the layout before filling, so the search results start on a cleared sheet.
    platform::onEnter(txtSearch, [this] {
        SetCugHeadings();
        FillCugList();
    });
    // View All fills from row 3 without resetting, so rows beyond a shorter result keep their
    // older text.
    connect(cmdLoad, &QPushButton::clicked, this, &frmCUGBSNL::FillCugList);
    connect(cmdExcel, &QPushButton::clicked, this, &frmCUGBSNL::cmdExcel_Click);
    connect(cmdNotepad, &QPushButton::clicked, this, &frmCUGBSNL::cmdNotepad_Click);
    connect(CmBlackberry, &QPushButton::clicked, this, &frmCUGBSNL::CmBlackberry_Click);
    connect(cmdExit, &QPushButton::clicked, this, [this] { platform::unloadWindow(this); });

    SetCugHeadings();
}

void frmCUGBSNL::SetCugHeadings()
{
    setUpColumns(FBook, kListColumns, 2);
    platform::Worksheet &ws = FBook->worksheet();
    ws.setText(1, 1, kCaption);
    ws.setFormat(platform::CellRange::cell(1, 1),
                 platform::CellFormat{.fontSize = 10, .bold = true});
    FBook->refresh();
}

void frmCUGBSNL::SetContactHeadings()
{
    setUpColumns(FBook, kContactColumns, 1);
    FBook->refresh();
}

void frmCUGBSNL::searchTyped()
{
    SetCugHeadings();
}

void frmCUGBSNL::FillCugList()
{
    std::vector<QStringList> rows;
    // Fills only when `showingErrors` reports that the query ran, so a failed query leaves the
    // sheet as it was.
    if (platform::showingErrors(
            [&] { rows = inputs::mobileListRows(platform::Db::shared(), txtSearch->text()); }))
        fill(kFirstNumberRow, rows);
}

void frmCUGBSNL::FillCugContacts()
{
    std::vector<QStringList> rows;
    if (platform::showingErrors(
            [&] { rows = inputs::mobileContactRows(platform::Db::shared(), txtSearch->text()); }))
        fill(2, rows);
}

void frmCUGBSNL::fill(int firstRow, const std::vector<QStringList> &rows)
{
    platform::Worksheet &ws = FBook->worksheet();
    // Columns stop at the layout's count: extra cells in a row are dropped and short rows leave
    // trailing cells untouched.
    const int cols = ws.maxCols();
    int row = firstRow - 1;
    for (const QStringList &cells : rows) {
        ++row;
        for (int c = 1; c <= cols && c <= cells.size(); ++c)
            ws.setText(row, c, cells.at(c - 1));
    }
    // `row` ends on the last row written. For example, two rows from row 3 format rows 3 to 4.
    // With no rows `row` stays at `firstRow - 1`, so nothing is formatted.
    if (row >= firstRow)
        ws.setFormat({firstRow, 1, row, cols}, platform::CellFormat{.fontSize = 8});
    FBook->refresh();
}

std::vector<QStringList> frmCUGBSNL::listedNumbers() const
{
    const platform::Worksheet &ws = FBook->worksheet();
    std::vector<QStringList> rows;
    // Reads from row 3 to the sheet's last row and skips rows with an empty number. Only the first
    // four columns are taken; the e-mail column is left out.
    for (int row = kFirstNumberRow; row <= ws.lastRow(); ++row) {
        if (!ws.text(row, 1).isEmpty())
            rows.push_back({ws.text(row, 1), ws.text(row, 2), ws.text(row, 3), ws.text(row, 4)});
    }
    return rows;
}

QString frmCUGBSNL::startFolder()
{
    return QDir::homePath();
}

void frmCUGBSNL::cmdExcel_Click()
{
    // Unlike the other lists', this export has a save dialog of its own: it starts in the
    // clerk's own folder, as the text export does, and shows no hourglass.
    platform::exportQuietly(*FBook, kListFileName, {.folder = startFolder(), .hourglass = false});
}

void frmCUGBSNL::cmdNotepad_Click()
{
    // An empty first number cell means nothing is listed, so no dialog opens.
    if (FBook->text(kFirstNumberRow, 1).isEmpty())
        return;
    platform::SaveRequest request;
    request.folder = startFolder();
    request.fileName = kTextFileName;
    request.filter = kTextFilter;
    std::optional<QString> path = platform::Prompts::instance().saveFile(request);
    if (!path || path->trimmed().isEmpty())
        return;
    // The extension is added when missing and matched case-insensitively: "contacts" becomes
    // "contacts.txt" and "A.TXT" is kept.
    if (!path->endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        *path += QStringLiteral(".txt");
    // An existing file is replaced without a question, and only once the whole text is
    // written.
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(inputs::mobileContactsText(listedNumbers())) < 0 || !file.commit())
        platform::inform(file.errorString());
}

void frmCUGBSNL::CmBlackberry_Click()
{
    // The export saves whatever the sheet shows, so the contacts layout and rows must be in place
    // first.
    SetContactHeadings();
    FillCugContacts();
    cmdExcel_Click();
    // The list comes back whatever became of the export.
    SetCugHeadings();
    FillCugList();
}
