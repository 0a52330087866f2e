/*
 * Table-driven check of masters::refusal. Lacking the right to change wins over an empty name, and
 * a refusal carries only its outcome, with code and error left empty.
 */
#include "masters/savestatus.h"

#include <gtest/gtest.h>

#include <optional>

using masters::Outcome;
using masters::refusal;

TEST(Refusal, AUserWithoutTheRightIsRefusedFirstThenAnEmptyName)
{
    const struct
    {
        const char *name;
        bool mayChange;
        QString storedName;
        std::optional<Outcome> refused;
    } cases[] = {
        {"allowed, with a name", true, QStringLiteral("PRESS"), std::nullopt},
        {"allowed, empty name", true, QStringLiteral(""), Outcome::EmptyName},
        {"not allowed, with a name", false, QStringLiteral("PRESS"), Outcome::NotAllowed},
        {"not allowed, empty name", false, QStringLiteral(""), Outcome::NotAllowed},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = refusal(c.mayChange, c.storedName);
        // ASSERT rather than EXPECT, because the lines below dereference both result and
        // c.refused, which is only valid once their presence agrees.
        ASSERT_EQ(result.has_value(), c.refused.has_value());
        if (result) {
            EXPECT_EQ(result->outcome, *c.refused);
            EXPECT_TRUE(result->code.isEmpty());
            EXPECT_TRUE(result->error.isEmpty());
        }
    }
}
