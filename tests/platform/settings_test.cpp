/*
 * Tests Settings, which reads the program's ini file line by line and writes single values back
 * into it. Values keep their characters as they are written after the equals sign, and a value in
 * double quotes loses only its outer pair. A line that matches how QSettings' ini format would
 * have written some other value is reported as a SettingProblem instead of being read; the problem
 * gives the section, key, line number and advice on how to write it. writeSettingsFile and
 * settingsFileText put and read the file's raw text. SetUp deletes the file so that each test
 * starts with none.
 */
#include "platform/settings.h"
#include "platform/settingsfile.h"
#include "support/settingstext.h"

#include <QFile>
#include <QSettings>

#include <vector>

#include <gtest/gtest.h>

using platform::SettingProblem;
using platform::Settings;
using testsupport::settingsFileText;
using testsupport::writeSettingsFile;

namespace {

// Test lines and values hold letters beyond ASCII, so the char literals are decoded as UTF-8.
QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { QFile::remove(Settings::filePath()); }
};

} // namespace

TEST_F(SettingsTest, AValueIsReadAsItWasWrittenOnItsLine)
{
    struct Case
    {
        const char *what;
        const char *line; // as the administrator writes it under [Database]
        const char *value;
    };
    // Blanks around the equals sign and at the end are trimmed, and other characters are kept;
    // only an outer pair of quotes is removed. For example, `""password""` gives `"password"`, and
    // `" pass word "` keeps both of its blanks.
    const Case cases[] = {
        {"a comma", "NetworkPassword=pass,word", "pass,word"},
        {"a semicolon", "NetworkPassword=pass;word", "pass;word"},
        {"double quotes inside", R"(NetworkPassword=pa"ss"word)", R"(pa"ss"word)"},
        {"a double quote at the end", R"(NetworkPassword=password")", R"(password")"},
        {"a backslash", R"(NetworkPassword=pass\word)", R"(pass\word)"},
        {"a backslash at the end", R"(NetworkPassword=password\)", R"(password\)"},
        {"a hash, first too", "NetworkPassword=#pass#word", "#pass#word"},
        {"an equals sign", "NetworkPassword=pass=word", "pass=word"},
        {"blanks inside", "NetworkPassword=pass  word", "pass  word"},
        {"blanks around the equals sign and at the end", "NetworkPassword = password \t",
         "password"},
        {"every one of them", R"(NetworkPassword=a,b;c"d\e#f g)", R"(a,b;c"d\e#f g)"},
        {"letters beyond ASCII", "NetworkPassword=pässwörd", "pässwörd"},
        {"blanks at the ends, in quotes", R"(NetworkPassword=" pass word ")", " pass word "},
        {"quotes at the ends, in quotes", R"(NetworkPassword=""password"")", R"("password")"},
        {"an opening quote, in quotes", R"(NetworkPassword=""password")", R"("password)"},
        {"backslash pairs, in quotes", R"(NetworkPassword="a\\b\"c")", R"(a\\b\"c)"},
        {"a tab's pair, in quotes", R"(NetworkPassword="C:\temp\new")", R"(C:\temp\new)"},
        {"@@, in quotes", R"(NetworkPassword="@@home")", "@@home"},
        {"a backslash pair and a comma", R"(NetworkPassword=a,b\\c)", R"(a,b\\c)"},
        {"a backslash pair and a semicolon", R"(NetworkPassword=a;b\tc)", R"(a;b\tc)"},
        {"a backslash pair and a double quote", R"(NetworkPassword=a\\b"c)", R"(a\\b"c)"},
        {"a backslash pair in quotes with a backslash of no pair",
         R"(NetworkPassword="a,\\b\c")", R"(a,\\b\c)"},
        {"an @ that begins it", "NetworkPassword=@home", "@home"},
        {"a tab inside", "NetworkPassword=a\tb", "a\tb"},
        {"a comma in quotes, as earlier versions wrote it", R"(NetworkPassword="pass,word")",
         "pass,word"},
        {"an empty value", "NetworkPassword=", ""},
        {"an empty value in quotes", R"(NetworkPassword="")", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case rewrites the whole file, so no line from an earlier case carries over.
        writeSettingsFile(QStringLiteral("[Database]\n") + utf8(c.line) + QLatin1Char('\n'));
        EXPECT_EQ(Settings::networkPassword(), utf8(c.value));
        // None of these lines is ambiguous, so no problem is named for any of them.
        EXPECT_TRUE(Settings::problems().isEmpty());
    }
}

TEST_F(SettingsTest, SectionsCommentsAndLineEndsAreReadAsAnAdministratorWritesThem)
{
    // A byte order mark before the first line must not spoil the comment line that follows it. The
    // file also has CRLF ends, a blank line, blanks inside and around a section's brackets, a #
    // comment, blanks around a key, and a line with no equals sign that is skipped.
    const QChar byteOrderMark(0xFEFF);
    writeSettingsFile(byteOrderMark
                      + QStringLiteral("; this workstation's settings\r\n"
                                       "[ServerIp]\r\n"
                                       "ServerIP=10.0.0.5\r\n"
                                       "\r\n"
                                       " [ Database ] \r\n"
                                       "# NetworkUser=someone\r\n"
                                       "NetworkPassword=first\r\n"
                                       "  NetworkUser = clerk  \r\n"
                                       "a line without an equals sign\r\n"
                                       "NetworkPassword=second;third\r\n"));
    EXPECT_EQ(Settings::serverIp(), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(Settings::networkUser(), QStringLiteral("clerk"));
    // The last line of a key counts.
    EXPECT_EQ(Settings::networkPassword(), QStringLiteral("second;third"));
    // The file has no Port line, so the default port is read.
    EXPECT_EQ(Settings::port(), 3306);
    EXPECT_TRUE(Settings::problems().isEmpty());
}

TEST_F(SettingsTest, AValueThatCannotBeMeantIsNamedWithHowToWriteIt)
{
    struct Case
    {
        const char *what;
        const char *line;
        const char *says;
        const char *howTo; // how to write it, with the setting's own key
    };
    const char *unclosed = "begins with a double quote that is never closed";
    const char *closeIt = R"(NetworkPassword=" two words ")";
    const char *earlier = "is written exactly as earlier versions of the program wrote another "
                          "value";
    const char *inQuotes = R"(Write the value between double quotes exactly as it is meant )"
                           R"((NetworkPassword="a\b" for a\b, NetworkPassword="a\\b" for a\\b).)";
    const char *earlierInQuotes = "is written between double quotes exactly as earlier "
                                  "versions of the program wrote another value";
    const char *withoutQuotes = R"(Write the value without the quotes exactly as it is meant )"
                                R"((NetworkPassword=a,b\c for a,b\c, NetworkPassword=a,b\\c )"
                                R"(for a,b\\c))";
    // The first group opens a quote that is never closed. The second uses backslash escapes or a
    // leading @@ without quotes, and the advice is to quote the value. The third uses those
    // escapes inside quotes together with a comma, a semicolon or blanks at the ends, and the
    // advice is to drop the quotes.
    const Case cases[] = {
        {"an opening quote never closed", R"(NetworkPassword="Xq7 secret)", unclosed, closeIt},
        {"a lone double quote", R"(NetworkPassword=")", unclosed, closeIt},
        {"a backslash pair without quotes", R"(NetworkPassword=Xq7\\secret)", earlier, inQuotes},
        {"an escaped quote without quotes", R"(NetworkPassword=Xq7\"secret)", earlier,
         inQuotes},
        {"a tab's pair without quotes", R"(NetworkPassword=Xq7\tsecret)", earlier, inQuotes},
        {"a control character in hex", R"(NetworkPassword=Xq7\x1\x32)", earlier, inQuotes},
        {"an @ doubled", R"(NetworkPassword=@@Xq7)", earlier, inQuotes},
        {"a backslash pair in quotes with a comma", R"(NetworkPassword="Xq7,\\secret")",
         earlierInQuotes, withoutQuotes},
        {"an escaped quote in quotes with a semicolon", R"(NetworkPassword="Xq7;\"secret\"")",
         earlierInQuotes, withoutQuotes},
        {"a tab's pair in quotes with blanks at the ends", R"(NetworkPassword=" \tXq7 ")",
         earlierInQuotes, withoutQuotes},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeSettingsFile(QStringLiteral("; the accounts\n[Database]\nNetworkUser=clerk\n")
                          + utf8(c.line) + QLatin1Char('\n'));
        const QList<SettingProblem> problems = Settings::problems();
        ASSERT_EQ(problems.size(), 1);
        const SettingProblem &p = problems.first();
        EXPECT_EQ(p.section, QStringLiteral("Database"));
        EXPECT_EQ(p.key, QStringLiteral("NetworkPassword"));
        EXPECT_EQ(p.line, 4);
        EXPECT_TRUE(p.text.startsWith(QStringLiteral("Database/NetworkPassword, on line 4, ")
                                      + utf8(c.says)))
            << p.text.toStdString();
        EXPECT_TRUE(p.text.contains(utf8(c.howTo))) << p.text.toStdString();
        // The value may be a password: it is never shown.
        EXPECT_FALSE(p.text.contains(QStringLiteral("Xq7")));
        // Nothing is read from it.
        EXPECT_EQ(Settings::networkPassword(), QStringLiteral("meadowlarkin"));
        // An unreadable password does not stop other keys of the same section from being read.
        EXPECT_EQ(Settings::networkUser(), QStringLiteral("clerk"));
    }
}

TEST_F(SettingsTest, TheProgramsOwnValuesReadBackExactly)
{
    struct Case
    {
        const char *value;
        const char *line; // the line the program writes
    };
    // Each value is paired with the exact line setLastUser must write. The line is plain when it
    // reads back as itself, and quoted when blanks or a tab at the ends, a leading @@, a backslash
    // pair, an escaped quote or a quote at both ends would otherwise be read differently.
    const Case cases[] = {
        {"ADMIN", "AUser=ADMIN"},
        {" CLERK ", R"(AUser=" CLERK ")"},
        {"a,b;c#d", "AUser=a,b;c#d"},
        {R"(OFFICE\clerk)", R"(AUser=OFFICE\clerk)"},
        {R"(OFFICE\\clerk)", R"(AUser="OFFICE\\clerk")"},
        {R"(the "clerk")", R"(AUser=the "clerk")"},
        {R"("clerk")", R"(AUser=""clerk"")"},
        {R"("clerk)", R"(AUser=""clerk")"},
        {R"(a\"b)", R"(AUser="a\"b")"},
        {R"(a,b\\c)", R"(AUser=a,b\\c)"},
        {"a\tb", "AUser=a\tb"},
        {"\tCLERK", "AUser=\"\tCLERK\""},
        {"@@clerk", R"(AUser="@@clerk")"},
        {"Jürgen", "AUser=Jürgen"},
        {"", "AUser="},
    };
    // The Login section sits between a hand-written section and a trailing one, so the comparison
    // shows that only the AUser line changes.
    const QString before = utf8(R"(; written by hand
[Database]
NetworkPassword=a,b;c"d\e#f g

[Login]
)");
    const QString after = QStringLiteral("\n\n[Web]\nPublicUpdatePage=http://example.org/\n");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        // Every case starts from the same file, with a placeholder user that setLastUser must
        // replace.
        writeSettingsFile(before + QStringLiteral("AUser=someone") + after);
        Settings::setLastUser(utf8(c.value));
        EXPECT_EQ(Settings::lastUser(), utf8(c.value));
        // Only the one line is written anew.
        EXPECT_EQ(settingsFileText(), before + utf8(c.line) + after);
        EXPECT_TRUE(Settings::problems().isEmpty());
    }
}

TEST_F(SettingsTest, ALastUserNameThatNoLineReadsBackLeavesNoEarlierName)
{
    // Blanks at its ends need the quotes, and between them \\ is what earlier versions wrote
    // for one backslash.
    writeSettingsFile(QStringLiteral("[Login]\nAUser=EARLIER\n"));
    Settings::setLastUser(QStringLiteral(R"( OFFICE\\clerk )"));
    // No line can carry this value back, so the key is left empty rather than keeping the earlier
    // name.
    EXPECT_EQ(settingsFileText(), QStringLiteral("[Login]\nAUser=\n"));
    EXPECT_EQ(Settings::lastUser(), QString());
    EXPECT_TRUE(Settings::problems().isEmpty());
}

// Values as earlier versions of the program wrote them, through QSettings' ini format: each is
// read as QSettings meant it or named, never read as another value.
TEST_F(SettingsTest, AValueEarlierVersionsWroteIsReadAsTheyMeantItOrNamed)
{
    struct Case
    {
        const char *what;
        const char *value;
        bool read; // false: named
    };
    // read is true where QSettings' line reads back unchanged here. It is false where that line
    // would be taken as another value: there NetworkPassword is named and the last user comes back
    // empty.
    const Case cases[] = {
        {"a comma and a backslash", R"(a,b\c)", false},
        {"double quotes inside", R"(the "clerk")", false},
        {"double quotes at the ends", R"("clerk")", false},
        {"a tab inside", "a\tb", false},
        {"a tab first and a comma", "\ta,b", false},
        {"blanks at the ends", " two words ", true},
        {"blanks at the ends and a backslash", R"( a\b )", false},
        {"a semicolon", "x;y", true},
        {"a hash first", "#hash", true},
        {"a comma", "a,b", true},
        {"an equals sign", "k=v", true},
        {"every one of them", "a,b;c#d=e", true},
        {"letters beyond ASCII", "Jürgen", true},
        {"a backslash", R"(OFFICE\clerk)", false},
        {"an @ first", "@home", false},
        {"an @ inside", "clerk@home", true},
        {"plain", "clerk", true},
        {"empty", "", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Removed again inside the loop because QSettings merges with an existing file, which
        // would otherwise keep the previous case's values.
        QFile::remove(Settings::filePath());
        {
            QSettings earlier(Settings::filePath(), QSettings::IniFormat);
            earlier.setValue(QStringLiteral("ServerIp/ServerIP"), QStringLiteral("10.0.0.5"));
            earlier.setValue(QStringLiteral("Database/NetworkPassword"), utf8(c.value));
            earlier.setValue(QStringLiteral("Login/AUser"), utf8(c.value));
        }
        // The raw file text goes into the trace so that a failure shows how QSettings wrote the
        // value.
        SCOPED_TRACE(settingsFileText().toStdString());
        EXPECT_EQ(Settings::serverIp(), QStringLiteral("10.0.0.5"));
        const QList<SettingProblem> problems = Settings::problems();
        if (c.read) {
            EXPECT_EQ(Settings::networkPassword(), utf8(c.value));
            EXPECT_EQ(Settings::lastUser(), utf8(c.value));
            EXPECT_TRUE(problems.isEmpty());
            continue;
        }
        // Named with how to write it; the last user name, which the program writes itself,
        // only leaves the sign-in's name box empty.
        ASSERT_EQ(problems.size(), 1);
        EXPECT_EQ(problems.first().section, QStringLiteral("Database"));
        EXPECT_EQ(problems.first().key, QStringLiteral("NetworkPassword"));
        EXPECT_TRUE(problems.first().text.contains(QStringLiteral("Write the value")));
        // The password falls back to the same value it reads when no readable line exists.
        EXPECT_EQ(Settings::networkPassword(), QStringLiteral("meadowlarkin"));
        EXPECT_EQ(Settings::lastUser(), QString());
    }
}

TEST_F(SettingsTest, ThePortIsANumberFrom1To65535OrItIsNamed)
{
    struct Case
    {
        const char *line; // under [Database]
        int port;         // 0: named
    };
    // A port may carry blanks around it, may be quoted, and may have leading zeros, so 03335 gives
    // 3335. A trailing note, a sign, a blank inside, a decimal point, 0, or anything above 65535
    // is named instead.
    const Case cases[] = {
        {"Port=3335", 3335},
        {"Port = 3335 \t", 3335},
        {R"(Port=" 3335 ")", 3335},
        {"Port=03335", 3335},
        {"Port=1", 1},
        {"Port=65535", 65535},
        {"Port=3335 ; the private server", 0},
        {"Port=3335 # the private server", 0},
        {"Port=0", 0},
        {"Port=65536", 0},
        {"Port=99999999999", 0},
        {"Port=-1", 0},
        {"Port=+3335", 0},
        {"Port=33 35", 0},
        {"Port=3335.0", 0},
        {"Port=port", 0},
        {"Port=", 0},
        // Written as earlier versions wrote another text, or never closed: neither text is a
        // port, and a text between quotes is no advice for one.
        {"Port=@@3306", 0},
        {R"(Port="a,b\\c")", 0},
        {R"(Port=33\\06)", 0},
        {R"(Port="3306)", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        // Every file ends with a password line whose quote is never closed, so each case also
        // checks that both problems are reported in file order.
        writeSettingsFile(QStringLiteral("[Database]\nNetworkUser=clerk\n") + utf8(c.line)
                          + QStringLiteral("\nNetworkPassword=\"never closed\n"));
        const QList<SettingProblem> problems = Settings::problems();
        // A readable port leaves only the password's problem.
        if (c.port != 0) {
            EXPECT_EQ(Settings::port(), c.port);
            ASSERT_EQ(problems.size(), 1);
            EXPECT_EQ(problems.first().key, QStringLiteral("NetworkPassword"));
            continue;
        }
        // Named in the order of the file, with how to write it.
        ASSERT_EQ(problems.size(), 2);
        const SettingProblem &p = problems.first();
        EXPECT_EQ(p.section, QStringLiteral("Database"));
        EXPECT_EQ(p.key, QStringLiteral("Port"));
        // The Port line comes third, after the section line and NetworkUser.
        EXPECT_EQ(p.line, 3);
        EXPECT_EQ(p.text, QStringLiteral(
                              "Database/Port, on line 3, is not a port number. Write the "
                              "server's port as a number from 1 to 65535 alone after the = "
                              "(Port=3306); a note goes on a line of its own that begins with "
                              "; or #."));
        EXPECT_EQ(problems.last().key, QStringLiteral("NetworkPassword"));
    }
    // No port line: the default port, and nothing to name.
    writeSettingsFile(QStringLiteral("[Database]\nNetworkUser=clerk\n"));
    EXPECT_EQ(Settings::port(), 3306);
    EXPECT_TRUE(Settings::problems().isEmpty());
}

// A key's last line in its section is the one read; a line it overrides never stops the start.
TEST_F(SettingsTest, OnlyTheLineThatIsReadOfAKeyIsJudged)
{
    struct Case
    {
        const char *what;
        const char *file;
        const char *password; // the network password read
        int port;
        std::vector<const char *> named; // Section/Key:line
    };
    // In the second case the Database section opens twice, and its last line overrides the first
    // one while the same key under Web is judged on its own. In the third case a bad last line
    // hides a good earlier one, so the fallback is read. With the port, the default 3306 stands in
    // for a bad last line.
    const Case cases[] = {
        {"an unreadable line that a later one overrides",
         "[Database]\nNetworkPassword=@@Xq7\nNetworkUser=clerk\nNetworkPassword=second\n",
         "second", 3306, {}},
        {"an unreadable line that a later one overrides in the section again",
         "[Database]\nNetworkPassword=\"Xq7\n[Web]\nNetworkPassword=@@Xq7\n"
         "[Database]\nNetworkPassword=second\n",
         "second", 3306, {"Web/NetworkPassword:4"}},
        {"a readable line that an unreadable one overrides",
         "[Database]\nNetworkPassword=first\nNetworkPassword=Xq7\\\\b\n", "meadowlarkin", 3306,
         {"Database/NetworkPassword:3"}},
        {"two unreadable lines", "[Database]\nNetworkPassword=@@Xq7\nNetworkPassword=\"Xq7\n",
         "meadowlarkin", 3306, {"Database/NetworkPassword:3"}},
        {"a port that a later one overrides", "[Database]\nPort=@@3306\nPort=eleven\nPort=3335\n",
         "meadowlarkin", 3335, {}},
        {"a port that overrides a readable one", "[Database]\nPort=3335\nPort=@@3306\n",
         "meadowlarkin", 3306, {"Database/Port:3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeSettingsFile(utf8(c.file));
        EXPECT_EQ(Settings::networkPassword(), utf8(c.password));
        EXPECT_EQ(Settings::port(), c.port);
        QStringList named;
        for (const SettingProblem &p : Settings::problems())
            named << QStringLiteral("%1/%2:%3").arg(p.section, p.key).arg(p.line);
        QStringList expected;
        for (const char *n : c.named)
            expected << utf8(n);
        EXPECT_EQ(named, expected);
    }
}

TEST_F(SettingsTest, ANewValueGoesIntoItsSectionAndTheRestOfTheFileIsKept)
{
    // With no file, setValue creates one that holds just the section and the line, with \n ends.
    EXPECT_TRUE(Settings::setValue(QStringLiteral("ServerIp"), QStringLiteral("ServerIP"),
                                   QStringLiteral("10.0.0.5")));
    EXPECT_EQ(settingsFileText(), QStringLiteral("[ServerIp]\nServerIP=10.0.0.5\n"));

    // In a CRLF file, a new key goes after the last line of its section and before the blank line.
    // A missing section is added at the end after a blank line, and the file's CRLF ends are
    // reused throughout.
    writeSettingsFile(QStringLiteral("; the workstation\r\n"
                                     "[Database]\r\n"
                                     "NetworkPassword = a,b;c \r\n"
                                     "\r\n"
                                     "[Web]\r\n"
                                     "PublicUpdatePage=http://example.org/\r\n"));
    EXPECT_TRUE(Settings::setValue(QStringLiteral("Database"), QStringLiteral("Port"), 3335));
    Settings::setLastUser(QStringLiteral(" CLERK "));
    EXPECT_EQ(settingsFileText(), QStringLiteral("; the workstation\r\n"
                                                 "[Database]\r\n"
                                                 "NetworkPassword = a,b;c \r\n"
                                                 "Port=3335\r\n"
                                                 "\r\n"
                                                 "[Web]\r\n"
                                                 "PublicUpdatePage=http://example.org/\r\n"
                                                 "\r\n"
                                                 "[Login]\r\n"
                                                 "AUser=\" CLERK \"\r\n"));
    EXPECT_EQ(Settings::port(), 3335);
    // The blank before the line end of the hand-written password is trimmed on reading.
    EXPECT_EQ(Settings::networkPassword(), QStringLiteral("a,b;c"));

    // No line holds a line break: such a value is not written.
    EXPECT_FALSE(Settings::setValue(QStringLiteral("Login"), QStringLiteral("AUser"),
                                    QStringLiteral("two\nlines")));
    // The refused write leaves the value from the earlier call in place.
    EXPECT_EQ(Settings::lastUser(), QStringLiteral(" CLERK "));
}
