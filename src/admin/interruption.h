#pragma once

namespace admin {

// What the work's next statement throws once the command was asked to end.
struct Interrupted
{
    int signal;
};

// Ctrl-C, SIGTERM or SIGHUP while a command works on the server, where each would end it with
// no word: the work sends no statement after it (SchemaWork throws Interrupted), so that the
// command says where it stopped and what the server holds, and then ends by the signal as it
// would have. A second one ends the command at once. A signal the command was started to
// ignore (nohup's SIGHUP) stays ignored.
class Interruption
{
public:
    // Catches the signals while it lives.
    Interruption();
    ~Interruption();
    Interruption(const Interruption &) = delete;
    Interruption &operator=(const Interruption &) = delete;

    // The signal that asked the command to end, or 0.
    static int asked();
    static void throwIfAsked();
    // Ends the command by the signal that asked it to end, if one did.
    static void endIfAsked();
};

} // namespace admin
