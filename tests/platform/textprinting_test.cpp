// This file includes no printer of its own: the tests' build gives every file the one of
// tests/support, and a failed comparison of texts must show the texts.
#include <QString>
#include <QStringList>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(TextPrinting, TextsArePrintedAsTheirCharacters)
{
    const struct
    {
        const char *name;
        std::string printed;
        std::string expected;
    } cases[] = {
        {"a text", ::testing::PrintToString(QStringLiteral("Bindu ä")), "\"Bindu ä\""},
        {"an empty text", ::testing::PrintToString(QString()), "\"\""},
        {"a list of texts",
         ::testing::PrintToString(QStringList{QStringLiteral("ä"), QStringLiteral("b c")}),
         "{\"ä\", \"b c\"}"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.printed, c.expected);
    }
}

// The failure names the compared expressions too: they spell no text here, so only the
// printer's texts can be found in it.
TEST(TextPrinting, AFailedComparisonOfTextsShowsBothTexts)
{
    const QString shown = QStringLiteral("Gärtner");
    const QString typed = QStringLiteral("Gartner");
    const QStringList shownList{shown};
    const QStringList typedList{typed};
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(shown, typed), "Which is: \"Gärtner\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(shown, typed), "Which is: \"Gartner\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(shownList, typedList), "Which is: {\"Gärtner\"}");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(shownList, typedList), "Which is: {\"Gartner\"}");
}

} // namespace
