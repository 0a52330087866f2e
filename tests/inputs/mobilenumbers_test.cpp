/*
 * Tests the mobile-number listing of the inputs module at two levels: the row builders
 * `inputs::mobileListRows`, `mobileContactRows` and `mobileContactsText` called straight on the
 * database, and the `frmCUGBSNL` window driven by clicks and keys. Each test starts from the
 * fixture's seeded employees and six numbers. The window tests read the `FBook` sheet back and
 * script the save dialog and questions through `prompts`. `savePaths` gives a chosen path or
 * `std::nullopt` for a cancelled dialog, and `answers` gives the reply to an overwrite question.
 * The tests then check which files appear or stay untouched.
 */
#include "inputs/mobilenumbers.h"
#include "inputs/ui/frmCUGBSNL.h"
#include "inputswindowtest.h"
#include "overtimetest.h"
#include "support/xlsreadback.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>

namespace it = inputstest;
namespace ot = overtimetest;

namespace {

const QString kAnilMail = QStringLiteral("anil@example.com");

// Fixture over `InputsWindowTest` that puts a mail on `it::kAnil`, moves `it::kOther` into a QN
// department, and adds six numbers, of which only the first three are expected in any list.
class MobileNumbersTest : public InputsWindowTest
{
public:
    void SetUp() override
    {
        InputsWindowTest::SetUp();
        // The list's fifth column and the contacts' third column expect this mail for `kAnil`'s
        // number; the other holders keep an empty mail.
        employeebuilders::setEmployeeColumn(it::kAnil, QStringLiteral("emp_mail"), kAnilMail);
        // Devi of QN is in a department of QN, which the list does not name.
        employeebuilders::addDepartment(QStringLiteral("DPTQNTVM0001"), QStringLiteral("DESK"),
                                        QStringLiteral("QN"));
        employeebuilders::setEmployeeColumn(it::kOther, QStringLiteral("emp_dept_code"),
                                            QStringLiteral("DPTQNTVM0001"));
        // The first three numbers are added with only a number and a holder. The last three carry
        // a unit code and further arguments, and no test expects any of them to be listed.
        ot::addNumber(QStringLiteral("9000000001"), it::kAnil);
        ot::addNumber(QStringLiteral("9000000002"), it::kOther);
        // `NOBODY` matches no employee, so this number's row carries empty name, department, unit
        // and mail fields.
        ot::addNumber(QStringLiteral("9000000003"), QStringLiteral("NOBODY"));
        ot::addNumber(QStringLiteral("9000000004"), it::kBindu, QStringLiteral("PSPTVM0000002"));
        ot::addNumber(QStringLiteral("9000000005"), it::kBindu, QStringLiteral("PSPTVM0000012"),
                      1);
        ot::addNumber(QStringLiteral("9000000006"), it::kBindu, QStringLiteral("PSPTVM0000012"),
                      0, 1);
    }

    // Takes the first field of each row and sorts, so comparisons do not depend on the order the
    // query returns rows.
    static QStringList numbers(const std::vector<QStringList> &rows)
    {
        QStringList n;
        for (const QStringList &row : rows)
            n << row.value(0);
        n.sort();
        return n;
    }

    platform::Sheet *book() const { return sheet("FBook"); }
    QStringList listedNumbers() const
    {
        QStringList n;
        // Data rows start at `kFirstNumberRow`, below the caption and headings; column 1 holds the
        // number. A sheet showing only headings gives an empty list.
        for (int r = frmCUGBSNL::kFirstNumberRow; r <= book()->worksheet().maxRows(); ++r)
            n << book()->text(r, 1);
        n.sort();
        return n;
    }
};

TEST_F(MobileNumbersTest, OnlyTheGroupsLiveNumbersOfEveryCompanyAreListed)
{
    // An empty search string applies no filter and returns every listed number.
    const std::vector<QStringList> rows = inputs::mobileListRows(db(), QString());
    EXPECT_EQ(numbers(rows), (QStringList{"9000000001", "9000000002", "9000000003"}));
    // The department is named among QM's only; a number no employee holds shows alone.
    const std::map<QString, QStringList> expected = {
        {"9000000001", {"9000000001", "ANIL KUMAR", "EDITORIAL", "HEAD OFFICE", kAnilMail}},
        {"9000000002", {"9000000002", "DEVI", "", "HEAD OFFICE", ""}},
        {"9000000003", {"9000000003", "", "", "", ""}},
    };
    // `expected.at` throws for a number missing from the map, which gtest reports as a failure
    // instead of silently skipping that row.
    for (const QStringList &row : rows) {
        SCOPED_TRACE(row.value(0).toStdString());
        EXPECT_EQ(row, expected.at(row.value(0)));
    }
}

TEST_F(MobileNumbersTest, TheSearchLooksInTheNumberNameDepartmentAndUnit)
{
    // Moving `kOther` into a unit named `TVM ANNEXE` lets the search text `TVM` find its number by
    // unit name. `9000TVM007` is found by its digits.
    employeebuilders::addUnit(QStringLiteral("TVM2"), QStringLiteral("TVM ANNEXE"));
    employeebuilders::setEmployeeColumn(it::kOther, QStringLiteral("emp_unit_code"),
                                        QStringLiteral("TVM2"));
    ot::addNumber(QStringLiteral("9000TVM007"), QStringLiteral("NOBODY"));
    const struct
    {
        const char *what;
        QString search;
        QStringList numbers;
    } cases[] = {
        {"TVM in a number and a unit name", "TVM", {"9000000002", "9000TVM007"}},
        {"a name", "anil", {"9000000001"}},
        {"a department", "EDITOR", {"9000000001"}},
        {"a number", "0003", {"9000000003"}},
        {"a quote", "O'NEIL", {}},
        {"a wildcard of the server, looked for as typed", "9000_0000", {}},
    };
    // The last case shows that `_` is taken literally. As a single-character wildcard, `9000_0000`
    // would match the leading `900000000` of every seeded number, yet no rows are expected.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(numbers(inputs::mobileListRows(db(), c.search)), c.numbers);
    }
}

TEST_F(MobileNumbersTest, TheContactsLayoutJoinsNameDepartmentAndUnitCode)
{
    // The contact name joins name, department and unit code with `, `, so an empty department
    // leaves `DEVI, , TVM`. The fourth field is the fixed company text.
    std::vector<QStringList> rows = inputs::mobileContactRows(db(), QStringLiteral("DEVI"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front(), (QStringList{"DEVI, , TVM", "9000000002", "", "Vodafone@Tarvelo"}));
    rows = inputs::mobileContactRows(db(), QStringLiteral("ANIL"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front(), (QStringList{"ANIL KUMAR, EDITORIAL, TVM", "9000000001", kAnilMail,
                                         "Vodafone@Tarvelo"}));
}

TEST_F(MobileNumbersTest, TheContactsTextHoldsABlockPerNumber)
{
    // Each row becomes three CRLF lines plus a blank one, with name, department and unit joined by
    // ` - `. Fields beyond the fourth are not written, and empty fields leave ` -  - `.
    const QByteArray text = inputs::mobileContactsText(
        {{"9000000001", "ANIL KUMAR", "EDITORIAL", "HEAD OFFICE"},
         {"9000000003", "", "", "", ""}});
    EXPECT_EQ(text, QByteArray("First name:\tANIL KUMAR - EDITORIAL - HEAD OFFICE\r\n"
                               "Company:\tVodafone@Tarvelo\r\n"
                               "General mobile:\t9000000001\r\n"
                               "\r\n"
                               "First name:\t -  - \r\n"
                               "Company:\tVodafone@Tarvelo\r\n"
                               "General mobile:\t9000000003\r\n"
                               "\r\n"));
    // Two rows at four CRLFs each give eight.
    EXPECT_EQ(text.count("\r\n"), 8);
    // `First name:` plus the tab is 12 bytes, so bytes 12 to 16 are the name and the space after
    // it. `Ö` comes out as the single Latin-1 byte 0xD6 rather than two UTF-8 bytes.
    EXPECT_EQ(inputs::mobileContactsText({{"1", QStringLiteral("J\u00d6RG"), "", ""}}).mid(12, 5),
              QByteArray("J\xd6RG "));
    // No rows give an empty byte array, not a header alone.
    EXPECT_TRUE(inputs::mobileContactsText({}).isEmpty());
}

// --- the window
// -------------------------------------------------------------------------------

TEST_F(MobileNumbersTest, TheWindowOpensOnTheHeadingsAndViewAllListsTheNumbers)
{
    // Before any load, the sheet holds only the caption row and the headings row, hence `maxRows`
    // of 2.
    open(QStringLiteral("frmCUGBSNL"));
    EXPECT_EQ(m_window->windowTitle(), frmCUGBSNL::kCaption);
    const platform::Worksheet &ws = book()->worksheet();
    EXPECT_EQ(ws.text(1, 1), frmCUGBSNL::kCaption);
    EXPECT_EQ(ws.format(1, 1).fontSize, 10);
    EXPECT_EQ(ws.text(2, 5), QStringLiteral("e-mail"));
    EXPECT_EQ(ws.format(2, 2).fill, (platform::Rgb{0xC0, 0xC0, 0xC0}));
    EXPECT_EQ(ws.maxRows(), 2);
    click("cmdLoad");
    EXPECT_EQ(listedNumbers(), (QStringList{"9000000001", "9000000002", "9000000003"}));
    // Data rows use font size 8, against 10 for the caption checked above.
    EXPECT_EQ(book()->worksheet().format(3, 2).fontSize, 8);
}

TEST_F(MobileNumbersTest, TypingEmptiesTheListAndEnterSearches)
{
    open(QStringLiteral("frmCUGBSNL"));
    click("cmdLoad");
    ASSERT_EQ(listedNumbers().size(), 3);
    // Typing any character empties the list back to the headings. Backspace then drops the quote,
    // and Return searches for `an`, which only `kAnil`'s name contains.
    box("txtSearch")->setFocus();
    QTest::keyClicks(box("txtSearch"), QStringLiteral("an'"));
    EXPECT_EQ(book()->worksheet().maxRows(), 2);
    EXPECT_EQ(book()->text(3, 1), QString());
    QTest::keyClick(box("txtSearch"), Qt::Key_Backspace);
    QTest::keyClick(box("txtSearch"), Qt::Key_Return);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(listedNumbers(), QStringList{"9000000001"});
}

TEST_F(MobileNumbersTest, TheExcelExportWritesTheListAndCancelOrNoWritesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cug.xls"));
    open(QStringLiteral("frmCUGBSNL"));
    click("cmdLoad");
    // A `nullopt` path stands for a cancelled dialog. The request is still recorded with the list
    // file name and the home folder, but no file is made.
    prompts.savePaths = {std::nullopt};
    click("cmdExcel");
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_EQ(prompts.saveRequests.front().fileName, frmCUGBSNL::kListFileName);
    EXPECT_EQ(prompts.saveRequests.front().folder, QDir::homePath());
    EXPECT_FALSE(QFileInfo::exists(path));

    // Row 2 of the workbook holds the headings because row 1 holds the caption.
    prompts.savePaths = {path};
    click("cmdExcel");
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    QString error;
    const QJsonObject sheet = xlsreadback::sheet(xlsreadback::read(path, &error));
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(xlsreadback::rowTexts(sheet, 2),
              (QStringList{"Mobile", "Name", "Department", "Unit", "e-mail"}));

    // Shrinking the file to 10 bytes marks it. Answering No to the overwrite question must leave
    // those 10 bytes in place.
    QFile::resize(path, 10);
    prompts.savePaths = {path};
    prompts.answers = {platform::Answer::No};
    click("cmdExcel");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Are you sure you want to overwrite"));
    EXPECT_EQ(QFileInfo(path).size(), 10);
}

TEST_F(MobileNumbersTest, TheTextExportWritesTheListedNumbersAndCancelWritesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vodafone.txt"));
    open(QStringLiteral("frmCUGBSNL"));
    // An empty list: no dialog, nothing written.
    click("cmdNotepad");
    EXPECT_TRUE(prompts.saveRequests.empty());

    // `0000000` occurs in all three seeded numbers, so all three are listed before the cancelled
    // export.
    type("txtSearch", QStringLiteral("0000000"));
    QTest::keyClick(box("txtSearch"), Qt::Key_Return);
    ASSERT_EQ(listedNumbers().size(), 3);
    prompts.savePaths = {std::nullopt};
    click("cmdNotepad");
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_EQ(prompts.saveRequests.front().fileName, frmCUGBSNL::kTextFileName);
    EXPECT_EQ(prompts.saveRequests.front().filter, frmCUGBSNL::kTextFilter);
    EXPECT_FALSE(QFileInfo::exists(path));

    type("txtSearch", QStringLiteral("DEVI"));
    QTest::keyClick(box("txtSearch"), Qt::Key_Return);
    // Unlike the Excel export, the text export replaces an existing file without asking. Only the
    // row listed by the `DEVI` search is written.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older file, replaced without a question");
    old.close();
    prompts.savePaths = {path};
    click("cmdNotepad");
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("First name:\tDEVI -  - HEAD OFFICE\r\n"
                                            "Company:\tVodafone@Tarvelo\r\n"
                                            "General mobile:\t9000000002\r\n"
                                            "\r\n"));
}

TEST_F(MobileNumbersTest, TheContactsExportWritesTheContactsLayoutAndRestoresTheList)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("contacts.xls"));
    open(QStringLiteral("frmCUGBSNL"));
    type("txtSearch", QStringLiteral("ANIL"));
    QTest::keyClick(box("txtSearch"), Qt::Key_Return);

    const struct
    {
        const char *what;
        std::optional<QString> chosen;
        std::deque<platform::Answer> answers;
        bool written;
    } cases[] = {
        {"cancelled", std::nullopt, {}, false},
        {"written", path, {}, true},
        {"no to the overwrite question", path, {platform::Answer::No}, true},
    };
    // With no scripted answer, the file is removed first, so its existence shows whether the
    // export wrote. With a No answer, it is shrunk to 10 bytes, so an unchanged size shows it was
    // kept.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.answers.empty())
            QFile::remove(path);
        else
            QFile::resize(path, 10);
        prompts.savePaths = {c.chosen};
        prompts.answers = c.answers;
        click("CmBlackberry");
        EXPECT_EQ(prompts.saveRequests.back().fileName, frmCUGBSNL::kListFileName);
        if (c.answers.empty()) {
            EXPECT_EQ(QFileInfo::exists(path), c.written);
        } else {
            EXPECT_EQ(QFileInfo(path).size(), 10);
        }
        // The list layout is back, with the searched numbers.
        EXPECT_EQ(book()->text(1, 1), frmCUGBSNL::kCaption);
        EXPECT_EQ(book()->text(2, 1), QStringLiteral("Mobile"));
        EXPECT_EQ(listedNumbers(), QStringList{"9000000001"});
    }
    // A last export to a fresh path is read back: the contacts layout has its headings in row 1,
    // with no caption row above.
    QFile::remove(path);
    prompts.savePaths = {path};
    click("CmBlackberry");
    QString error;
    const QJsonObject sheet = xlsreadback::sheet(xlsreadback::read(path, &error));
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(xlsreadback::rowTexts(sheet, 1),
              (QStringList{"Name", "Business Phone", "E-mail Address", "Company"}));
    EXPECT_EQ(xlsreadback::rowTexts(sheet, 2),
              (QStringList{"ANIL KUMAR, EDITORIAL, TVM", "9000000001", kAnilMail,
                           "Vodafone@Tarvelo"}));
}

TEST_F(MobileNumbersTest, AFailedListIsReportedAndTheWindowGoesOn)
{
    open(QStringLiteral("frmCUGBSNL"));
    // The table is renamed back before any assertion, so a failed assertion still leaves the
    // database as later tests expect. The one message carries the server's text naming the table,
    // and the next load lists all three numbers.
    db().exec(QStringLiteral("rename table tarvelo.acc_telnomaster to tarvelo.acc_telno_gone"));
    click("cmdLoad");
    db().exec(QStringLiteral("rename table tarvelo.acc_telno_gone to tarvelo.acc_telnomaster"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("acc_telnomaster")));
    click("cmdLoad");
    EXPECT_EQ(listedNumbers().size(), 3);
}

} // namespace
