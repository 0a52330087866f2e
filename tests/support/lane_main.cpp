#include "support/testrun.h"
#include "support/workarea.h"

#include <gtest/gtest.h>

namespace {

// Each test comes to the work area as the clerk leaves it: no window open.
class WorkAreaCleared : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo &) override { testsupport::workarea::closeAll(); }
};

class WorkAreaShown : public ::testing::Environment
{
    void SetUp() override
    {
        testsupport::workarea::mainWindow();
        ::testing::UnitTest::GetInstance()->listeners().Append(new WorkAreaCleared);
    }
};

} // namespace

// The tests of the display lane: on a real X server with a window manager, with the program's
// main window shown, in whose work area they open their windows.
int main(int argc, char **argv)
{
    ::testing::AddGlobalTestEnvironment(new WorkAreaShown);
    return testsupport::runTests(argc, argv, testsupport::Platform::Display);
}
