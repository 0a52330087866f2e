/*
 * Tests RunProgress, which drives a progress bar and a percentage label for a window. start sets
 * the bar's range from a total and empties it, and show sets how many items are done along with
 * the share as text.
 */
#include "platform/ui/runprogress.h"

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(RunProgressTest, ARunFillsTheBarAndShowsTheShareDone)
{
    // In the run of none, a total of 0 gives a maximum of 1 and shows 100 %, so an empty run reads
    // as complete.
    const struct
    {
        const char *name;
        int total;
        int done;
        int maximum;
        const char *share;
    } cases[] = {
        {"a third of three", 3, 1, 3, "33 %"},
        {"all of three", 3, 3, 3, "100 %"},
        {"a run of none", 0, 0, 1, "100 %"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        platform::RunProgress progress(&window);
        progress.start(c.total);
        EXPECT_EQ(progress.bar()->value(), 0);
        EXPECT_EQ(progress.bar()->maximum(), c.maximum);
        progress.show(c.done, c.total);
        EXPECT_EQ(progress.bar()->value(), c.done);
        EXPECT_EQ(progress.percentage()->text(), QString::fromLatin1(c.share));
    }
}

TEST(RunProgressTest, ASecondRunStartsFromAnEmptyBar)
{
    QWidget window;
    platform::RunProgress progress(&window);
    progress.start(4);
    progress.show(4, 4);
    // A restart after a full bar must take the new total as its maximum and reset the value to 0.
    progress.start(2);
    EXPECT_EQ(progress.bar()->value(), 0);
    EXPECT_EQ(progress.bar()->maximum(), 2);
}

} // namespace
