#pragma once

namespace testsupport {

// Where a test executable shows its windows: on the offscreen platform, or on the display
// lane's X server with a window manager, for the tests that press as a clerk does.
enum class Platform { Offscreen, Display };

// Runs the executable's tests: every test process gets settings and a data folder of its own,
// and the platform asked for. A display executable off an X server with a window manager
// fails at once, saying what it needs.
int runTests(int argc, char **argv, Platform platform);

} // namespace testsupport
