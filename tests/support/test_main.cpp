#include "support/testrun.h"

// The tests of an executable on the offscreen platform.
int main(int argc, char **argv)
{
    return testsupport::runTests(argc, argv, testsupport::Platform::Offscreen);
}
