/*
 * Tests the code rules of admin: when two company-and-unit pairs could produce the same employee
 * serial, which codes are well formed, and which first problem a set of new pairs is refused for.
 */
#include "admin/codes.h"

#include <gtest/gtest.h>

using admin::CodePair;

// Each case is checked in both orders, so meeting has to be symmetric. The shared serial must be
// empty for pairs that do not meet, and for pairs that do, it must be 13 characters long, as every
// expected serial here is.
TEST(Codes, PairsWhoseSerialsCouldBeTheSameMeet)
{
    struct Case
    {
        CodePair a;
        CodePair b;
        bool meet;
        const char *shared;
    };
    // {company, unit}
    const Case cases[] = {
        {{"ABC", "D"}, {"AB", "CD0"}, true, "EABCD00000001"},
        {{"AB", "CD0"}, {"ABC", "D"}, true, "EABCD00000001"},
        {{"A", "B"}, {"AB", "1"}, true, "EAB1000000001"},
        {{"ACM", "EHQ"}, {"ACME", "HQ"}, true, "EACMEHQ000001"},
        {{"QM", "TVM"}, {"QM", "TVM"}, true, "EQMTVM0000001"},
        {{"A", "B"}, {"A", "B12345"}, true, "EAB1234500001"},
        {{"QM", "TVM"}, {"QM", "CRP"}, false, ""},
        {{"QM", "TVM"}, {"QN", "TVM"}, false, ""},
        {{"ABC", "D"}, {"AB", "CDE"}, false, ""},
        {{"AB", "C"}, {"A", "BCD"}, false, ""},
        {{"A", "B"}, {"AB", "C1"}, false, ""},
        {{"A", "B1"}, {"A", "B"}, true, "EAB1000000001"},
        {{"A", "B"}, {"A", "BX1"}, false, ""},
        {{"A1", "B"}, {"A", "1B"}, true, "EA1B000000001"},
    };
    // In every meeting case, one pair's codes run together equal the other's followed only by
    // digits. For example, AB+1 extends A+B by "1" and they meet, while AB+C1 extends it by "C1",
    // which starts with a letter, so they do not.
    for (const Case &c : cases) {
        SCOPED_TRACE((c.a.company + '+' + c.a.unit + " and " + c.b.company + '+' + c.b.unit)
                         .toStdString());
        EXPECT_EQ(admin::serialsMeet(c.a, c.b), c.meet);
        EXPECT_EQ(admin::serialsMeet(c.b, c.a), c.meet);
        EXPECT_EQ(admin::sharedSerial(c.a, c.b), QString::fromLatin1(c.shared));
        if (c.meet) {
            // This is checked only for meeting pairs, the only ones with a non-empty shared
            // serial.
            EXPECT_EQ(admin::sharedSerial(c.a, c.b).size(), admin::kSerialLength);
        }
    }
}

// Codes of one to seven characters pass and eight fail. Lower case, a leading digit, a space, an
// accented letter and a dash each fail, and every refusal starts with the quoted code and the same
// rule.
TEST(Codes, ACodeIsCapitalLettersAndDigitsBeginningWithALetter)
{
    for (const char *code : {"A", "TVM", "QM2", "ABCDEFG"})
        EXPECT_FALSE(admin::codeProblem(QStringLiteral("unit"), QString::fromLatin1(code)))
            << code;
    for (const char *code : {"", "tvm", "2QM", "ABCDEFGH", "Q M", "QÉ", "Q-M"}) {
        // fromUtf8 lets the accented letter reach codeProblem as a single character.
        const auto problem = admin::codeProblem(QStringLiteral("unit"), QString::fromUtf8(code));
        ASSERT_TRUE(problem) << code;
        EXPECT_TRUE(problem->startsWith(QStringLiteral("\"%1\" cannot be a unit code: a code is "
                                                       "1 to 7 capital letters and digits, beginning with a "
                                                       "letter, and a unit's and a company's code "
                                                       "take at most 8 characters together")
                                            .arg(QString::fromUtf8(code))));
    }
}

// Each case adds its pairs to a fixed organisation and checks all pairs, old and new. It expects
// the message of the first problem found, ending in "Nothing was changed.".
TEST(Codes, ANewUnitOrCompanyIsRefusedForTheFirstPairThatIsTooLongOrMeetsAnother)
{
    // AB+CD0 is the pair that the first two cases meet.
    const QList<CodePair> organisation{{"AB", "CD0"}, {"AB", "HQ"}, {"QM", "TVM"}};
    struct Case
    {
        const char *name;
        QList<CodePair> made;
        const char *says; // empty: refused for nothing
    };
    // In "the length is told before a meeting", AB+CD00 would meet AB+CD0, yet the report names
    // the 10-character pair CD00 and QMQMQM. QMQM+ABCD, exactly 8 characters, passes.
    const Case cases[] = {
        {"a company that meets a pair", {{"ABC", "D"}, {"ABC", "HQ"}},
         "the company ABC with the unit D and the company AB with the unit CD0 would number "
         "their employees alike: EABCD00000001 would be a serial of both"},
        {"a unit that meets a pair", {{"AB", "CD01"}, {"QM", "CD01"}},
         "the company AB with the unit CD01 and the company AB with the unit CD0"},
        {"codes too long", {{"QM", "NORTHERN"}},
         "the codes NORTHERN and QM take 10 characters together"},
        {"the length is told before a meeting", {{"AB", "CD00"}, {"QMQMQM", "CD00"}},
         "the codes CD00 and QMQMQM take 10 characters together"},
        {"a unit that meets none", {{"AB", "BR"}, {"QM", "BR"}}, ""},
        {"eight characters", {{"QMQM", "ABCD"}}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto problem = admin::pairProblem(c.made, organisation + c.made);
        // An empty expected text means the pairs must not be refused at all.
        if (!*c.says) {
            // The message after << is built only when the expectation fails, which is when problem
            // holds a value, so the dereference is reached only then.
            EXPECT_FALSE(problem) << problem->toStdString();
            continue;
        }
        ASSERT_TRUE(problem);
        EXPECT_TRUE(problem->startsWith(QString::fromUtf8(c.says))) << problem->toStdString();
        EXPECT_TRUE(problem->endsWith(QStringLiteral("Nothing was changed.")));
    }
}
