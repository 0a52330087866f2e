#include "platform/settings.h"
#include "platform/settingsfile.h"
#include "support/settingstext.h"

#include <QFile>

#include <gtest/gtest.h>

using platform::SettingProblem;
using platform::Settings;
using testsupport::settingsFileText;
using testsupport::writeSettingsFile;

namespace {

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
        {"a comma in quotes, as earlier versions wrote it", R"(NetworkPassword="pass,word")",
         "pass,word"},
        {"an empty value", "NetworkPassword=", ""},
        {"an empty value in quotes", R"(NetworkPassword="")", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeSettingsFile(QStringLiteral("[Database]\n") + utf8(c.line) + QLatin1Char('\n'));
        EXPECT_EQ(Settings::networkPassword(), utf8(c.value));
        EXPECT_TRUE(Settings::problems().isEmpty());
    }
}

TEST_F(SettingsTest, SectionsCommentsAndLineEndsAreReadAsAnAdministratorWritesThem)
{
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
    };
    const Case cases[] = {
        {"an opening quote never closed", R"(NetworkPassword="Xq7 secret)",
         "begins with a double quote that is never closed"},
        {"a lone double quote", R"(NetworkPassword=")",
         "begins with a double quote that is never closed"},
        {"a backslash pair without quotes", R"(NetworkPassword=Xq7\\secret)",
         R"(holds \\ or \" and is not between double quotes)"},
        {"an escaped quote without quotes", R"(NetworkPassword=Xq7\"secret)",
         R"(holds \\ or \" and is not between double quotes)"},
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
        // How to write it, with the setting's own key.
        EXPECT_TRUE(p.text.contains(QStringLiteral(R"(NetworkPassword=")")));
        // The value may be a password: it is never shown.
        EXPECT_FALSE(p.text.contains(QStringLiteral("Xq7")));
        // Nothing is read from it.
        EXPECT_EQ(Settings::networkPassword(), QStringLiteral("meadowlarkin"));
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
        {"Jürgen", "AUser=Jürgen"},
        {"", "AUser="},
    };
    const QString before = utf8(R"(; written by hand
[Database]
NetworkPassword=a,b;c"d\e#f g

[Login]
)");
    const QString after = QStringLiteral("\n\n[Web]\nPublicUpdatePage=http://example.org/\n");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        writeSettingsFile(before + QStringLiteral("AUser=someone") + after);
        Settings::setLastUser(utf8(c.value));
        EXPECT_EQ(Settings::lastUser(), utf8(c.value));
        // Only the one line is written anew.
        EXPECT_EQ(settingsFileText(), before + utf8(c.line) + after);
        EXPECT_TRUE(Settings::problems().isEmpty());
    }
}

TEST_F(SettingsTest, ANewValueGoesIntoItsSectionAndTheRestOfTheFileIsKept)
{
    EXPECT_TRUE(Settings::setValue(QStringLiteral("ServerIp"), QStringLiteral("ServerIP"),
                                   QStringLiteral("10.0.0.5")));
    EXPECT_EQ(settingsFileText(), QStringLiteral("[ServerIp]\nServerIP=10.0.0.5\n"));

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
    EXPECT_EQ(Settings::networkPassword(), QStringLiteral("a,b;c"));

    // No line holds a line break: such a value is not written.
    EXPECT_FALSE(Settings::setValue(QStringLiteral("Login"), QStringLiteral("AUser"),
                                    QStringLiteral("two\nlines")));
    EXPECT_EQ(Settings::lastUser(), QStringLiteral(" CLERK "));
}
