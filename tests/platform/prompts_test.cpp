/*
 * Tests showingErrors, which runs a callable and returns true when it completes; on a DbError it
 * shows the error's text as an information prompt and returns false instead of letting the
 * exception propagate.
 */
#include "platform/db.h"
#include "platform/ui/prompts.h"
#include "support/doubles.h"

#include <gtest/gtest.h>

TEST(ShowingErrors, AServerErrorIsShownWithItsTextAndTheCallerGoesOn)
{
    struct Case
    {
        const char *name;
        bool fails;
    };
    const Case cases[] = {{"a step that runs", false}, {"a step the server refuses", true}};
    // The server's text is expected unchanged as the prompt's text.
    const QString refusal = QStringLiteral("Table 'hr0910.hr_add' doesn't exist");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::PromptsDouble prompts;
        bool ran = false;
        const bool done = platform::showingErrors([&] {
            ran = true;
            if (c.fails)
                throw platform::DbError(refusal);
        });
        // The callable runs in both rows; only the thrown error decides the result.
        EXPECT_TRUE(ran);
        EXPECT_EQ(done, !c.fails);
        if (c.fails) {
            ASSERT_EQ(prompts.shown.size(), 1u);
            EXPECT_EQ(prompts.shown.front().text, refusal);
            EXPECT_EQ(prompts.shown.front().icon, platform::Icon::Information);
        } else {
            EXPECT_TRUE(prompts.shown.empty());
        }
    }
}
