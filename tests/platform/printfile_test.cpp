/*
 * Tests PrintFile and the print helpers around it. A PrintFile is opened, given lines, rules and
 * empty lines, each ending in CR LF, and then closed, with close reporting any failed write. Its
 * destructor writes and releases a file left open. printBytes turns text into single bytes,
 * printAmount formats numbers, and printFilePath places files in the user's data folder.
 * printAndSpool writes a file through a callback and then starts the program named by the
 * Printing/Spooler setting, with the file's path as its argument. DesktopDouble records the
 * programs started and PromptsDouble the messages shown, so nothing is really launched or
 * displayed.
 */
#include "platform/printfile.h"
#include "platform/settings.h"
#include "platform/ui/spooler.h"
#include "support/doubles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::PrintCodes;
using platform::PrintFile;

namespace {

// Bytes enough that a print of them goes to the file in several writes.
constexpr qsizetype kLongPrint = 1 << 20;

// A file that cannot be read yields a marker text, so the comparison fails with readable output
// instead of matching an expected empty file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

} // namespace

TEST(PrintFileTest, LinesEndInCrLfWithTheirCodesAroundThem)
{
    struct Case
    {
        PrintCodes codes;
        const char *line;
    };
    // Opening codes go before the text and closing codes after it, in the same order rather than
    // reversed: ExpandedBold gives \E\D, then the text, then \e\d. Each "\\" in the literals is
    // one backslash byte.
    const Case cases[] = {
        {PrintCodes::None, "ab\r\n"},
        {PrintCodes::Bold, "\\Dab\\d\r\n"},
        {PrintCodes::CondensedBold, "\\C\\Dab\\c\\d\r\n"},
        {PrintCodes::ExpandedBold, "\\E\\Dab\\e\\d\r\n"},
        {PrintCodes::ExpandedCondensed, "\\E\\Cab\\e\\c\r\n"},
        {PrintCodes::ExpandedBoldCondensed, "\\E\\D\\Cab\\e\\d\\c\r\n"},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        // The same path on every row; each open starts the file afresh, as
        // ASecondPrintLeavesOnlyItsOwnLines checks.
        PrintFile file(dir.filePath(QStringLiteral("codes.prn")));
        ASSERT_TRUE(file.open());
        file.line(QStringLiteral("ab"), c.codes);
        ASSERT_TRUE(file.close());
        EXPECT_EQ(readAll(file.path()), QByteArray(c.line));
    }
}

TEST(PrintFileTest, RulesAndEmptyLinesAreTheOnlyOtherLines)
{
    QTemporaryDir dir;
    PrintFile file(dir.filePath(QStringLiteral("rule.prn")));
    ASSERT_TRUE(file.open());
    file.rule();
    file.empty();
    file.line(QString());
    ASSERT_TRUE(file.close());
    // line(QString()) writes the same CR LF as empty(), and the rule is 80 dashes; lineCount
    // counts all three lines.
    EXPECT_EQ(readAll(file.path()), QByteArray(80, '-') + "\r\n\r\n\r\n");
    EXPECT_EQ(file.lineCount(), 3);
}

TEST(PrintFileTest, EveryCharacterIsOneByteOfTheWesternCodePage)
{
    struct Case
    {
        QString text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {QStringLiteral("PAYABLE 12.00"), "PAYABLE 12.00"},
        {QString::fromUtf8("JOS\xC3\x89 \xC2\xA3"), "JOS\xC9 \xA3"},
        {QString::fromUtf8("\xE2\x82\xAC \xE2\x80\x93 \xE2\x80\x9Cq\xE2\x80\x9D \xC5\xB8"),
         "\x80 \x96 \x93q\x94 \x9F"},
        {QString::fromUtf8("\xE0\xB4\x85|\xF0\x9F\x98\x80|"), "?|?|"},
        {QStringLiteral("a\tb\nc\rd\fe"), "a b c d e"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(platform::printBytes(c.text), c.bytes);
        // The length is compared with the count of code points, not UTF-16 units, so one character
        // always gives exactly one byte, with '?' for a character that has no byte.
        EXPECT_EQ(platform::printBytes(c.text).size(), c.text.toUcs4().size());
    }
}

TEST(PrintFileTest, AmountFieldsShowNumbersWithTwoDecimalsAndPassOtherTexts)
{
    struct Case
    {
        const char *text;
        const char *shown;
    };
    // Text that is wholly a number, with optional blanks, sign or exponent, is shown rounded to
    // two decimals: " 7.125 " gives "7.13", " +2.5E1 " gives "25.00", and "-0.001" gives "0.00"
    // with no sign. "nan", "inf", a comma decimal and mixed text come back unchanged.
    const Case cases[] = {
        {"1234.5", "1234.50"},
        {"-12", "-12.00"},
        {"12500", "12500.00"},
        {" 7.125 ", "7.13"},
        {"123456.75", "123456.75"},
        {"Earnings", "Earnings"},
        {"", ""},
        {"12 A", "12 A"},
        {"nan", "nan"},
        {"-0.001", "0.00"},
        {"inf", "inf"},
        {"1e3", "1000.00"},
        {" +2.5E1 ", "25.00"},
        {"KR/TVM/E00001", "KR/TVM/E00001"},
        {"PF No 123", "PF No 123"},
        {"12,5", "12,5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::printAmount(QString::fromLatin1(c.text)), QString::fromLatin1(c.shown));
    }
}

// The first file is never closed explicitly, and its destructor writes it at the end of the block.
// The second open then truncates it, so ten earlier lines leave no trace.
TEST(PrintFileTest, ASecondPrintLeavesOnlyItsOwnLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("twice.prn"));
    {
        PrintFile first(path);
        ASSERT_TRUE(first.open());
        for (int i = 0; i < 10; ++i)
            first.line(QStringLiteral("first printout"));
    }
    PrintFile second(path);
    ASSERT_TRUE(second.open());
    second.line(QStringLiteral("second"));
    ASSERT_TRUE(second.close());
    EXPECT_EQ(readAll(path), QByteArray("second\r\n"));
}

// The destructor writes the kept line and releases the file, so a second PrintFile on the same
// path opens it again.
TEST(PrintFileTest, AFileLeftOpenIsWrittenAndReleasedWhenItGoesOutOfScope)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scope.prn"));
    {
        PrintFile file(path);
        ASSERT_TRUE(file.open());
        file.line(QStringLiteral("kept"));
    }
    EXPECT_EQ(readAll(path), QByteArray("kept\r\n"));
    PrintFile again(path);
    EXPECT_TRUE(again.open());
}

// A folder with the file's name makes open fail with a reason; a line written after that is
// dropped, and close returns false.
TEST(PrintFileTest, AFileThatCannotBeCreatedSaysWhy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.prn")));
    PrintFile file(dir.filePath(QStringLiteral("taken.prn")));
    EXPECT_FALSE(file.open());
    EXPECT_FALSE(file.errorString().isEmpty());
    file.line(QStringLiteral("lost"));
    EXPECT_FALSE(file.close());
}

// The path begins with the XDG_DATA_HOME folder, and that folder exists once the path has been
// asked for.
TEST(PrintFileTest, PrintFilesLiveInTheUsersDataFolder)
{
    const QString path = platform::printFilePath(QStringLiteral("slip.prn"));
    EXPECT_TRUE(path.startsWith(qEnvironmentVariable("XDG_DATA_HOME") + QLatin1Char('/')))
        << path.toStdString();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/slip.prn")));
    EXPECT_TRUE(QFileInfo(path).dir().exists());
}

class SpoolerTest : public ::testing::Test
{
protected:
    // The setting persists between tests, so it is put back to the default program name after each
    // one.
    void TearDown() override
    {
        platform::Settings::setValue(QStringLiteral("Printing"), QStringLiteral("Spooler"),
                                     QStringLiteral("tolmerax.exe"));
    }
    static void setSpooler(const QString &program)
    {
        platform::Settings::setValue(QStringLiteral("Printing"), QStringLiteral("Spooler"),
                                     program);
    }
    // The callback the spooler tests pass to printAndSpool; the file is expected to hold
    // "one\r\ntwo\r\n".
    static void writeLines(PrintFile &file)
    {
        file.line(QStringLiteral("one"));
        file.line(QStringLiteral("two"));
    }
};

TEST_F(SpoolerTest, TheSpoolerGetsTheFilesFullPathAsItsOneArgument)
{
    struct Case
    {
        const char *setting;
        QString program;
    };
    const QString appDir = QCoreApplication::applicationDirPath();
    // An empty row keeps the setting as it was, expected to be the default name resolved beside
    // the executable. A relative setting containing a blank is one program name resolved the same
    // way, not a program followed by arguments, and an absolute setting is used as it stands.
    const Case cases[] = {
        {"", QDir(appDir).filePath(QStringLiteral("tolmerax.exe"))},
        {"lp spool", QDir(appDir).filePath(QStringLiteral("lp spool"))},
        {"/opt/print tools/spool", QStringLiteral("/opt/print tools/spool")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.setting);
        if (*c.setting)
            setSpooler(QString::fromUtf8(c.setting));
        testsupport::DesktopDouble desktop;
        testsupport::PromptsDouble prompts;
        ASSERT_TRUE(platform::printAndSpool(QStringLiteral("with blanks in it.prn"), writeLines));
        const QString path = platform::printFilePath(QStringLiteral("with blanks in it.prn"));
        ASSERT_EQ(desktop.started.size(), 1u);
        EXPECT_EQ(desktop.started[0].first, c.program);
        // The file's full path is the one argument, blanks and all, not split into several.
        EXPECT_EQ(desktop.started[0].second, QStringList{path});
        EXPECT_TRUE(QFileInfo(path).isAbsolute());
        EXPECT_EQ(readAll(path), QByteArray("one\r\ntwo\r\n"));
        EXPECT_TRUE(prompts.shown.empty());
    }
}

// A spooler that is missing fails only when it is started: the file is already complete, and the
// message names both the path and the setting's value.
TEST_F(SpoolerTest, AMissingSpoolerIsNoticedWhenStartedWithTheFileComplete)
{
    QTemporaryDir dir;
    const QString spooler = dir.filePath(QStringLiteral("no such spooler"));
    setSpooler(spooler);
    testsupport::PromptsDouble prompts;
    EXPECT_FALSE(platform::printAndSpool(QStringLiteral("missing.prn"), writeLines));
    ASSERT_EQ(prompts.shown.size(), 1u);
    const QString path = platform::printFilePath(QStringLiteral("missing.prn"));
    EXPECT_EQ(prompts.shown[0].text,
              QStringLiteral("File Cannot be Printed.   \nThe print file %1 is written, but the "
                             "spooler %2 (setting Printing/Spooler) could not be started: check "
                             "that setting.")
                  .arg(path, spooler));
    EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Information);
    EXPECT_EQ(prompts.shown[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(readAll(path), QByteArray("one\r\ntwo\r\n"));
}

TEST_F(SpoolerTest, AFileThatCannotBeWrittenIsNotSpooledAndBlocksNoLaterPrint)
{
    // A folder made at the print file's own path keeps the file from being opened, so the callback
    // never runs and no spooler is started.
    const QString blocked = platform::printFilePath(QStringLiteral("blocked.prn"));
    ASSERT_TRUE(QDir().mkpath(blocked));
    testsupport::DesktopDouble desktop;
    testsupport::PromptsDouble prompts;
    bool written = false;
    EXPECT_FALSE(platform::printAndSpool(QStringLiteral("blocked.prn"),
                                         [&](PrintFile &) { written = true; }));
    EXPECT_FALSE(written);
    EXPECT_TRUE(desktop.started.empty());
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("File Cannot be Printed.   \nThe print file %1 could not be written: "
                             "check that its folder can be written.")
                  .arg(blocked));

    // Once the folder is gone the same print succeeds, with no second prompt, so the failure
    // leaves no state behind.
    ASSERT_TRUE(QDir().rmdir(blocked));
    EXPECT_TRUE(platform::printAndSpool(QStringLiteral("blocked.prn"), writeLines));
    EXPECT_EQ(desktop.started.size(), 1u);
    EXPECT_EQ(prompts.shown.size(), 1u);
}

TEST(PrintFileTest, ALongPrintIsWrittenWholeAndInOrder)
{
    // Lines of some megabytes, far more than the file keeps before it writes, then one line
    // longer than that on its own.
    QTemporaryDir dir;
    PrintFile file(dir.filePath(QStringLiteral("long.prn")));
    ASSERT_TRUE(file.open());
    QByteArray expected;
    // 3 × 1048576 / 80 gives 39321 lines, each padded to 78 characters plus CR LF, so 80 bytes a
    // line and about three megabytes in all.
    const int count = int(3 * kLongPrint / 80);
    for (int i = 0; i < count; ++i) {
        const QString text = QStringLiteral("LINE %1").arg(i).rightJustified(78);
        file.line(text);
        expected += text.toLatin1() + "\r\n";
    }
    const QString wide(int(kLongPrint) + 10, QLatin1Char('W'));
    // A single bold line of more than a megabyte, longer than the whole kLongPrint figure on its
    // own.
    file.line(wide, PrintCodes::Bold);
    expected += "\\D" + wide.toLatin1() + "\\d\r\n";
    file.rule();
    expected += QByteArray(80, '-') + "\r\n";
    ASSERT_TRUE(file.close());
    // The lines plus the wide line and the rule give count + 2.
    EXPECT_EQ(file.lineCount(), count + 2);
    const QByteArray written = readAll(file.path());
    EXPECT_EQ(written.size(), expected.size());
    // Compared as a bool so a failure does not print megabytes of bytes.
    EXPECT_TRUE(written == expected);
}

// /dev/full opens but fails every write. Rules of 82 bytes, 80 dashes plus CR LF, are added until
// kLongPrint bytes have gone in, so the failure shows up at close, and a second close reports it
// again.
TEST(PrintFileTest, AWriteThatFailsMidwayIsReportedWhenTheFileIsClosed)
{
    // A full disk: every write fails, the first when the file writes what it keeps.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    PrintFile file(QStringLiteral("/dev/full"));
    ASSERT_TRUE(file.open());
    for (qsizetype written = 0; written < kLongPrint; written += 82)
        file.rule();
    EXPECT_FALSE(file.close());
    EXPECT_FALSE(file.errorString().isEmpty());
    EXPECT_FALSE(file.close()); // closed, and still reported
}
