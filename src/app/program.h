#pragma once

class QApplication;

// The application set up as the program runs it, for the program and for the pictures of its
// windows alike: its names, look and keys, and every window registered under its name, as the
// menus open them. Made after the application object and gone before it: every way out of the
// program passes its end, a start refused as well as the event loop ended, which closes the
// connection, so the server sees the program leave rather than lose it (Qt SQL needs the
// application object still there).
class ProgramSetup
{
public:
    explicit ProgramSetup(QApplication &app);
    ~ProgramSetup();
    ProgramSetup(const ProgramSetup &) = delete;
    ProgramSetup &operator=(const ProgramSetup &) = delete;
};
