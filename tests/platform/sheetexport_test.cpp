/*
 * Tests the export of a sheet to an .xls file through platform::ExportSheet and
 * platform::exportQuietly. A PromptsDouble records every message shown and every save-dialog
 * request, and it plays back scripted save paths and answers. Each test loads the double, runs one
 * export, then checks three things: the recorded texts and request fields, whether a file exists,
 * and what the file holds as read back by xlsreadback. The fixture's book has two sheets, "Unit"
 * with a text and "QN" with a number, so the tests can tell single-sheet exports from whole-book
 * exports.
 */
#include "platform/ui/conventions.h"
#include "platform/ui/listsheet.h"
#include "platform/ui/sheet.h"
#include "platform/ui/sheetexport.h"
#include "platform/xlswriter.h"
#include "support/doubles.h"
#include "support/xlsreadback.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using platform::Answer;
using platform::Icon;
using platform::Sheet;

namespace {

// Messages are compared whole, so these texts must match the export's wording exactly; kOverwrite
// also marks the confirm question apart from result messages.
const QString kOverwrite = QStringLiteral("Are you sure you want to overwrite");
const QString kDone = QStringLiteral("Export complete.");
const QString kFailed = QStringLiteral("Export did not succeed.");

// Collects each sheet's name in file order; the read error is not checked, so a failed read shows
// up as a name list that does not match the expected one.
QStringList sheetNames(const QString &path)
{
    QString error;
    QStringList names;
    for (const QJsonValue &s :
         xlsreadback::read(path, &error).value(QStringLiteral("sheets")).toArray())
        names << s.toObject().value(QStringLiteral("name")).toString();
    return names;
}

// Each test gets a fresh temporary folder and a book whose sheet 0 is "Unit" (text at row 1,
// column 1) and whose sheet 1 is "QN" holding 5 at row 1, column 1.
class SheetExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sheet.worksheet().setName(QStringLiteral("Unit"));
        sheet.worksheet().setText(1, 1, QStringLiteral("Employee List"));
        sheet.book().addSheet(QStringLiteral("QN")).setNumber(1, 1, 5);
    }

    // Keeping every chosen path inside the temporary folder lets the file-count check see all that
    // an export leaves behind.
    QString path(const QString &name) const { return dir.filePath(name); }

    testsupport::PromptsDouble prompts;
    QTemporaryDir dir;
    Sheet sheet;
};

} // namespace

TEST_F(SheetExport, TheProcedureAsksWritesAndReports)
{
    // chosen is what the save dialog returns, with nullopt meaning Cancel; answers are fed in
    // order to yes/no questions; messages are the expected texts in order; an empty sheets list
    // means no target file afterwards.
    struct Case
    {
        const char *name;
        bool fileExists;
        std::optional<QString> chosen;
        std::deque<Answer> answers;
        bool wholeBook;
        QStringList messages;
        bool written;
        QStringList sheets; // what the file holds afterwards
    };
    // The dialog is offered the name without ".xls"; the "extension" case returns that bare name
    // and still expects the file at this path.
    const QString target = path(QStringLiteral("TVM - Employee List.xls"));
    const Case cases[] = {
        {"cancel writes nothing", false, std::nullopt, {}, false, {}, false, {}},
        {"a new file", false, target, {}, false, {kDone}, true, {"Employee List"}},
        {"the whole book", false, target, {}, true, {kDone}, true, {"Unit", "QN"}},
        {"the name gets its extension", false, path(QStringLiteral("TVM - Employee List")), {},
         false, {kDone}, true, {"Employee List"}},
        {"No leaves an existing file", true, target, {Answer::No}, false, {kOverwrite}, false,
         {"Old"}},
        {"Yes overwrites it", true, target, {Answer::Yes}, false, {kOverwrite, kDone}, true,
         {"Employee List"}},
        {"a folder that is not there", false, path(QStringLiteral("gone/x.xls")), {}, false,
         {kFailed}, false, {}},
    };
    // Each case starts with no target file; when fileExists, a one-sheet book named "Old" is
    // written first, so a No answer can be seen to leave the old content in place.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(target);
        if (c.fileExists) {
            platform::Workbook old;
            old.sheet(0).setName(QStringLiteral("Old"));
            ASSERT_TRUE(platform::exportXls(old, target));
        }
        // The double keeps records across cases, so they are cleared; savePaths holds a single
        // entry because each export asks for a file once.
        prompts.shown.clear();
        prompts.saveRequests.clear();
        prompts.savePaths = {c.chosen};
        prompts.answers = c.answers;

        // The third argument names the written sheet: outside whole-book mode the file holds one
        // sheet "Employee List", while wholeBook writes the book's own "Unit" and "QN".
        const bool written = platform::ExportSheet(sheet, QStringLiteral("TVM - Employee List"),
                                                   QStringLiteral("Employee List"), c.wholeBook);
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(prompts.texts(), c.messages);
        // Every case asks exactly once, even Cancel and the missing folder, and always with the
        // same name, the .xls filter and a folder named "Excel Files".
        ASSERT_EQ(prompts.saveRequests.size(), 1u);
        const platform::SaveRequest &asked = prompts.saveRequests.front();
        EXPECT_EQ(asked.fileName, QStringLiteral("TVM - Employee List"));
        EXPECT_EQ(asked.filter, QStringLiteral("Excel Files (*.xls) | *.xls"));
        EXPECT_EQ(QDir(asked.folder).dirName(), QStringLiteral("Excel Files"));
        // A shown text other than the overwrite question counts as a result: it has no icon, an OK
        // button and the title "Result"; the question has the Information icon, Yes/No and no
        // title.
        for (size_t i = 0; i < prompts.shown.size(); ++i) {
            const bool result = prompts.shown[i].text != kOverwrite;
            EXPECT_EQ(prompts.shown[i].icon, result ? Icon::None : Icon::Information);
            EXPECT_EQ(prompts.shown[i].buttons,
                      result ? platform::Buttons::Ok : platform::Buttons::YesNo);
            EXPECT_EQ(prompts.titles().at(qsizetype(i)),
                      result ? QStringLiteral("Result") : QString());
        }
        // For "No leaves an existing file" sheets is {"Old"}, so the file must still exist and
        // still hold only the old sheet.
        EXPECT_EQ(QFile::exists(target), !c.sheets.isEmpty());
        if (!c.sheets.isEmpty()) {
            EXPECT_EQ(sheetNames(target), c.sheets);
        }
        // At most one file may be in the folder, so the export must leave nothing beside the
        // target; for "gone/x.xls" the count is zero.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), c.sheets.isEmpty() ? 0 : 1);
    }
}

// A sheet longer than an .xls sheet holds is refused before the file is asked for, saying why
// (and what the window advises), and nothing is written; the book's other sheet is written.
TEST_F(SheetExport, ASheetLargerThanAFileHoldsIsRefusedBeforeTheFileIsAskedFor)
{
    // Writing row 65537 makes "Unit" exactly one row longer than the 65,536 an .xls sheet allows.
    sheet.worksheet().setText(65537, 2, QStringLiteral("one row too many"));
    const QString why =
        QStringLiteral("has 65,537 rows; an .xls file holds at most 65,536 rows a sheet.");
    const QString target = path(QStringLiteral("TVM - Employee List.xls"));
    struct Case
    {
        const char *name;
        std::function<void()> run;
        QString said;
    };
    // The wording differs by path: a plain export says "The sheet " and the limit, a whole-book
    // export quotes the sheet's name, and the quiet export drops the kFailed line. The fifth
    // argument to ExportSheet is appended after the reason, following a space.
    const Case cases[] = {
        {"the sheet on show",
         [this] { platform::ExportSheet(sheet, QStringLiteral("Unit"), QStringLiteral("Unit"),
                                        false); },
         kFailed + QStringLiteral("\nThe sheet ") + why},
        {"with the window's advice",
         [this] {
             platform::ExportSheet(sheet, QStringLiteral("Unit"), QStringLiteral("Unit"), false,
                                   QStringLiteral("Show a unit at a time."));
         },
         kFailed + QStringLiteral("\nThe sheet ") + why
             + QStringLiteral(" Show a unit at a time.")},
        {"the whole book names the sheet",
         [this] { platform::ExportSheet(sheet, QStringLiteral("Unit"), QString(), true); },
         kFailed + QStringLiteral("\nThe sheet \"Unit\" ") + why},
        {"the quiet export",
         [this] { platform::exportQuietly(sheet, QStringLiteral("Leave List TVM")); },
         QStringLiteral("The sheet \"Unit\" ") + why},
    };
    // Each refusal gives exactly one message, asks for no file, writes nothing and leaves no
    // hourglass showing.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompts.shown.clear();
        prompts.saveRequests.clear();
        prompts.savePaths = {target};
        c.run();
        EXPECT_EQ(prompts.texts(), QStringList{c.said});
        EXPECT_TRUE(prompts.saveRequests.empty());
        EXPECT_FALSE(QFile::exists(target));
        EXPECT_FALSE(platform::Hourglass::showing());
    }
    // With the small "QN" sheet active, the same book exports normally, so the refusal applies to
    // the oversized sheet and not to the book.
    sheet.setActiveSheet(1);
    prompts.shown.clear();
    EXPECT_TRUE(platform::ExportSheet(sheet, QStringLiteral("QN"), QStringLiteral("QN"), false));
    EXPECT_EQ(prompts.texts(), QStringList{kDone});
    EXPECT_EQ(sheetNames(target), QStringList{QStringLiteral("QN")});
}

// Removes the "Excel Files" folder beside the test program, then cancels the dialog; the export
// must create the folder before asking and open the dialog in it.
TEST_F(SheetExport, TheExcelFilesFolderIsMadeWhenMissing)
{
    const QDir program(QCoreApplication::applicationDirPath());
    QDir folder(program.filePath(QStringLiteral("Excel Files")));
    folder.removeRecursively();
    ASSERT_FALSE(folder.exists());
    prompts.savePaths = {std::nullopt};
    platform::ExportSheet(sheet, QStringLiteral("Employee List"), QString(), true);
    EXPECT_TRUE(folder.exists());
    EXPECT_EQ(QDir(prompts.saveRequests.front().folder), folder);
    // exportFileName joins with " - ": "TVM" and "Bank Statement" give "TVM - Bank Statement".
    EXPECT_EQ(platform::exportFileName(QStringLiteral("TVM"), QStringLiteral("Bank Statement")),
              QStringLiteral("TVM - Bank Statement"));
}

TEST_F(SheetExport, TheQuietExportTellsOnlyOfAFailure)
{
    // asked says whether the save dialog was shown; failureShown says whether exactly one message
    // appeared. A quiet export is silent on success and on Cancel.
    struct Case
    {
        const char *name;
        bool busy; // the hourglass already shows
        std::optional<QString> chosen;
        bool asked;
        bool written;
        bool failureShown;
    };
    const QString target = path(QStringLiteral("TVM Leave List.xls"));
    // When an hourglass already shows and the defaults are used, the quiet export does nothing at
    // all: no dialog, no file, no message.
    const Case cases[] = {
        {"written without a word", false, target, true, true, false},
        {"cancel writes nothing", false, std::nullopt, true, false, false},
        {"a folder that is not there", false, path(QStringLiteral("gone/x.xls")), true, false,
         true},
        {"nothing while the hourglass shows", true, target, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(target);
        prompts.shown.clear();
        prompts.saveRequests.clear();
        prompts.savePaths = {c.chosen};
        {
            // The outer Hourglass lives only inside this block, so it is gone before showing() is
            // checked, and the export must have removed any hourglass of its own.
            std::optional<platform::Hourglass> busy;
            if (c.busy)
                busy.emplace();
            platform::exportQuietly(sheet, QStringLiteral("Leave List TVM"));
        }
        EXPECT_EQ(prompts.saveRequests.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(prompts.saveRequests.front().fileName, QStringLiteral("Leave List TVM"));
        }
        EXPECT_EQ(QFile::exists(target), c.written);
        ASSERT_EQ(prompts.shown.size(), c.failureShown ? 1u : 0u);
        if (c.failureShown) {
            EXPECT_FALSE(prompts.shown.front().text.isEmpty());
            // The quiet failure must say something other than ExportSheet's bare kFailed line.
            EXPECT_NE(prompts.shown.front().text, kFailed);
        }
        EXPECT_FALSE(platform::Hourglass::showing());
    }
}

TEST_F(SheetExport, TheQuietExportShowsTheHourglassFromBeforeTheDialogUnlessToldNot)
{
    // hourglassAtDialog is what the double records as showing at the moment the save dialog opens.
    struct Case
    {
        const char *name;
        bool busy;         // the hourglass already shows
        bool ownFolder;    // the export names the folder its dialog opens in
        bool hourglass;    // the export's own
        bool hourglassAtDialog;
    };
    // Unlike the defaults, hourglass=false lets an export go ahead while another hourglass shows;
    // the dialog then opens under that outer hourglass.
    const Case cases[] = {
        {"the usual way", false, false, true, true},
        {"its own folder and no hourglass", false, true, false, false},
        {"without its own hourglass a press goes on while one shows", true, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompts.saveRequests.clear();
        prompts.hourglassAtSave.clear();
        platform::QuietExport how;
        if (c.ownFolder)
            how.folder = dir.path();
        how.hourglass = c.hourglass;
        {
            std::optional<platform::Hourglass> busy;
            if (c.busy)
                busy.emplace();
            platform::exportQuietly(sheet, QStringLiteral("CUG List"), how);
        }
        ASSERT_EQ(prompts.saveRequests.size(), 1u);
        EXPECT_EQ(prompts.hourglassAtSave, std::vector<bool>{c.hourglassAtDialog});
        // When no folder is given, the dialog opens in excelFilesFolder().
        EXPECT_EQ(prompts.saveRequests.front().folder,
                  c.ownFolder ? dir.path() : platform::excelFilesFolder());
        EXPECT_FALSE(platform::Hourglass::showing());
    }
    // captionFileName joins with a single space: "Leave List" and "TVM" give "Leave List TVM".
    EXPECT_EQ(platform::captionFileName(QStringLiteral("Leave List"), QStringLiteral("TVM")),
              QStringLiteral("Leave List TVM"));
}

TEST_F(SheetExport, AListsHiddenCodeColumnStaysHiddenInTheFile)
{
    Sheet list;
    // A width of 0 hides the Code column; the file must mark column 1 as hidden and still hold its
    // value.
    const std::vector<platform::ListColumn> columns = {{QStringLiteral("Code"), 0},
                                                       {QStringLiteral("Name"), 3000}};
    platform::setUpList(&list, columns);
    platform::fillList(&list, columns, {{QStringLiteral("LV0001"), QStringLiteral("ANIL")}});
    const QString target = path(QStringLiteral("Leave List TVM.xls"));
    prompts.savePaths = {target};
    platform::exportQuietly(list, QStringLiteral("Leave List TVM"));
    QString error;
    const QJsonObject file = xlsreadback::sheet(xlsreadback::read(target, &error));
    EXPECT_EQ(file.value(QStringLiteral("hidden")).toArray(), QJsonArray{1}) << error.toStdString();
    // Row 1 holds the headings, so the first list row is row 2.
    EXPECT_EQ(xlsreadback::rowTexts(file, 2),
              (QStringList{QStringLiteral("LV0001"), QStringLiteral("ANIL")}))
        << "a hidden column keeps its values";
}

TEST_F(SheetExport, AListsNumberColumnsHoldNumbersThatShowTheTextsGiven)
{
    Sheet list;
    const std::vector<platform::ListColumn> columns = {
        {QStringLiteral("Emp Code"), 2000},
        {QStringLiteral("Amount"), 2000, platform::ListCells::Amount},
        {QStringLiteral("Hours"), 2000, platform::ListCells::Number}};
    // These rows fill sheet rows 2 to 6; row 4 is empty in every column.
    const std::vector<QStringList> rows = {{"0001", "1500.00", "2.5"},
                                           {"E0002", "-12.30", "0"},
                                           {"", "", ""},
                                           {"", "Total", "3.75"},
                                           {"7", "12.5", "1,000"}};
    platform::setUpList(&list, columns);
    platform::fillList(&list, columns, rows);
    const QString target = path(QStringLiteral("list.xls"));
    prompts.savePaths = {target};
    platform::exportQuietly(list, QStringLiteral("list"));
    QString error;
    const QJsonObject file = xlsreadback::sheet(xlsreadback::read(target, &error));
    ASSERT_FALSE(file.isEmpty()) << error.toStdString();

    struct Cell
    {
        int row;
        int col;
        const char *type; // in the file
        double value;     // of a number
        const char *format;
    };
    // A value becomes a number only when its column's format would show the same text. "12.5"
    // under "0.00" would read "12.50", and "1,000" under General would lose the comma, so both
    // stay text. "0001" sits in a plain column and stays text.
    const Cell cells[] = {
        {2, 1, "text", 0, ""},          {2, 2, "number", 1500, "0.00"},
        {2, 3, "number", 2.5, "General"}, {3, 1, "text", 0, ""},
        {3, 2, "number", -12.3, "0.00"}, {3, 3, "number", 0, "General"},
        {4, 2, "blank", 0, ""},          {4, 3, "blank", 0, ""},
        {5, 2, "text", 0, ""},           {5, 3, "number", 3.75, "General"},
        // A text in a number column that its format would not show as given stays text.
        {6, 1, "text", 0, ""},           {6, 2, "text", 0, ""},
        {6, 3, "text", 0, ""},
    };
    for (const Cell &c : cells) {
        SCOPED_TRACE(QStringLiteral("R%1C%2").arg(c.row).arg(c.col).toStdString());
        // Maps sheet row and column onto the rows table: row 2, column 1 is rows[0].at(0).
        const QString given = rows[size_t(c.row - 2)].at(c.col - 1);
        EXPECT_EQ(list.text(c.row, c.col), given) << "the sheet shows the text given";
        const QJsonObject read = xlsreadback::cell(file, c.row, c.col);
        if (QLatin1String(c.type) == QLatin1String("number")) {
            EXPECT_TRUE(xlsreadback::isNumber(read, c.value, QString::fromLatin1(c.format)));
        } else {
            EXPECT_EQ(read.value(QStringLiteral("t")).toString(), QString::fromLatin1(c.type));
            if (!given.isEmpty()) {
                EXPECT_EQ(read.value(QStringLiteral("v")).toString(), given);
            }
        }
    }
}
