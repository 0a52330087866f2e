#include "secrets.h"

#include <QByteArray>
#include <QStringDecoder>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iterator>

#include <termios.h>
#include <unistd.h>

namespace admin {

namespace {

// What the handlers below touch, set before they are installed: the terminal's settings as
// they were and as they are while the password is typed, and its prompt.
termios g_shown;
termios g_unseen;
const char *g_prompt = nullptr;
qsizetype g_promptSize = 0;
// Set when the prompt was shown anew after a stop: what was read of the line before it is
// dropped, since the whole password is typed again.
volatile std::sig_atomic_t g_askedAgain = 0;

extern "C" void showAndEnd(int signal);
extern "C" void showAndStop(int signal);

struct Handled
{
    int signal;
    void (*handler)(int);
};
constexpr Handled kHandled[] = {{SIGINT, showAndEnd},  {SIGQUIT, showAndEnd},
                                {SIGTERM, showAndEnd}, {SIGHUP, showAndEnd},
                                {SIGTSTP, showAndStop}};
constexpr std::size_t kHandledCount = std::size(kHandled);

sigset_t handledSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (const Handled &h : kHandled)
        sigaddset(&set, h.signal);
    return set;
}

// Whether the command may set the terminal now: it is the terminal's foreground, or the
// terminal would let it (a terminal that is not the command's own, a SIGTTOU ignored, caught or
// blocked). Else setting it stops the command ("Stopped (tty output)").
bool mayTakeTheTerminal()
{
    const pid_t foreground = tcgetpgrp(STDIN_FILENO);
    if (foreground == -1 || foreground == getpgrp())
        return true;
    struct sigaction ttou = {};
    sigaction(SIGTTOU, nullptr, &ttou);
    sigset_t blocked;
    sigprocmask(SIG_BLOCK, nullptr, &blocked);
    return ttou.sa_handler != SIG_DFL || sigismember(&blocked, SIGTTOU) == 1;
}

// A signal that ends the command puts the terminal's settings back first, so the terminal
// never stays without its echo.
extern "C" void showAndEnd(int signal)
{
    tcsetattr(STDIN_FILENO, TCSANOW, &g_shown);
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigaction(signal, &byDefault, nullptr);
    // Ends the command once the handler returns, as the signal would have.
    raise(signal);
}

// Ctrl-Z: the terminal shows what is typed while the command is stopped (at the shell, say),
// and once the command goes on the password is asked for anew, unseen. The terminal dropped
// what was typed of it when Ctrl-Z was pressed.
extern "C" void showAndStop(int)
{
    const int savedErrno = errno;
    tcsetattr(STDIN_FILENO, TCSANOW, &g_shown);
    // Stopped, with the terminal showing, the command is a stopped command as any other: a
    // signal that ends one (the shell's kill or kill -HUP of the job, which continues it too,
    // or a hangup) ends it as it goes on, before it touches the terminal again, which the
    // shell has taken. A signal the command was started to ignore stays ignored.
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    struct sigaction ours[kHandledCount] = {};
    for (std::size_t i = 0; i < kHandledCount; ++i) {
        sigaction(kHandled[i].signal, nullptr, &ours[i]);
        if (ours[i].sa_handler != SIG_IGN)
            sigaction(kHandled[i].signal, &byDefault, nullptr);
    }
    const sigset_t handled = handledSignals();
    sigprocmask(SIG_UNBLOCK, &handled, nullptr);
    // The command stops here, and goes on from here when continued.
    raise(SIGTSTP);
    // Continued in the background (bg), it stays stopped until it has the terminal again, as
    // a command that sets the terminal does.
    while (!mayTakeTheTerminal())
        raise(SIGTTOU);
    sigprocmask(SIG_BLOCK, &handled, nullptr);
    for (std::size_t i = 0; i < kHandledCount; ++i)
        sigaction(kHandled[i].signal, &ours[i], nullptr);
    tcsetattr(STDIN_FILENO, TCSANOW, &g_unseen);
    g_askedAgain = 1;
    // The prompt is for the eye alone: the password is read whether it shows or not.
    [[maybe_unused]] const ssize_t shown = write(STDERR_FILENO, g_prompt, size_t(g_promptSize));
    errno = savedErrno;
}

// The terminal without its echo while it lives, the prompt's line break echoed still. A signal
// that the command was started to ignore (nohup's SIGHUP) stays ignored.
class Unseen
{
public:
    explicit Unseen(const QByteArray &prompt)
        : m_prompt(prompt)
    {
        if (tcgetattr(STDIN_FILENO, &g_shown) != 0)
            return;
        g_unseen = g_shown;
        g_unseen.c_lflag &= ~tcflag_t(ECHO);
        g_unseen.c_lflag |= ECHONL;
        g_prompt = m_prompt.constData();
        g_promptSize = m_prompt.size();
        g_askedAgain = 0;
        struct sigaction ours = {};
        // One handler at a time: a stop inside the handler of an end would leave the terminal
        // unseen as the command ends.
        ours.sa_mask = handledSignals();
        // No restart: a read that a stop broke off sees the prompt shown anew.
        ours.sa_flags = 0;
        for (std::size_t i = 0; i < kHandledCount; ++i) {
            sigaction(kHandled[i].signal, nullptr, &m_before[i]);
            m_caught[i] = m_before[i].sa_handler != SIG_IGN;
            if (m_caught[i]) {
                ours.sa_handler = kHandled[i].handler;
                sigaction(kHandled[i].signal, &ours, nullptr);
            }
        }
        // Nothing typed ahead is dropped: a password typed before its prompt is kept.
        m_set = tcsetattr(STDIN_FILENO, TCSADRAIN, &g_unseen) == 0;
    }
    ~Unseen()
    {
        // A signal meanwhile waits until the terminal shows again and the handlers are gone.
        const sigset_t handled = handledSignals();
        sigset_t before;
        sigprocmask(SIG_BLOCK, &handled, &before);
        if (m_set)
            tcsetattr(STDIN_FILENO, TCSADRAIN, &g_shown);
        for (std::size_t i = 0; i < kHandledCount; ++i) {
            if (m_caught[i])
                sigaction(kHandled[i].signal, &m_before[i], nullptr);
        }
        sigprocmask(SIG_SETMASK, &before, nullptr);
    }
    Unseen(const Unseen &) = delete;
    Unseen &operator=(const Unseen &) = delete;

private:
    QByteArray m_prompt;
    bool m_set = false;
    struct sigaction m_before[kHandledCount] = {};
    bool m_caught[kHandledCount] = {};
};

struct Line
{
    QByteArray bytes; // without the line end
    bool ended = false; // a line end was read; else the input ended first
};

// Read a byte at a time, so that no more than the line is taken from standard input: the
// commands of a script that share it each read their own lines.
Line nextLine()
{
    Line line;
    for (;;) {
        char c;
        const ssize_t got = ::read(STDIN_FILENO, &c, 1);
        if (g_askedAgain) {
            g_askedAgain = 0;
            line.bytes.clear();
        }
        if (got == 1 && c == '\n') {
            line.ended = true;
            break;
        }
        if (got == 1)
            line.bytes += c;
        else if (got == 0 || errno != EINTR)
            break;
    }
    // A line written on Windows ends in "\r\n"; a carriage return anywhere else is the
    // password's own.
    if (line.ended && line.bytes.endsWith('\r'))
        line.bytes.chop(1);
    return line;
}

Secret secretOf(const QByteArray &line, const QString &named)
{
    if (line.contains('\0'))
        return {{}, QStringLiteral("%1 holds a NUL byte, which no password can hold. Nothing "
                                   "was changed.")
                        .arg(named)};
    // A byte order mark that begins the line is the password's own character too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless
                                                  | QStringDecoder::Flag::ConvertInitialBom);
    const QString password = utf8(line);
    if (utf8.hasError())
        return {{}, QStringLiteral("%1 is not written in UTF-8. Nothing was changed.").arg(named)};
    return {password, {}};
}

} // namespace

bool Secrets::atTerminal()
{
    return isatty(STDIN_FILENO) == 1;
}

Secret Secrets::read(const QString &prompt, const QString &named)
{
    if (!atTerminal())
        return secretOf(nextLine().bytes, named);
    Line line;
    {
        // Unseen before the prompt shows: what is typed as soon as it shows is never echoed.
        const QByteArray shown = prompt.toUtf8();
        const Unseen unseen(shown);
        std::fputs(shown.constData(), stderr);
        std::fflush(stderr);
        line = nextLine();
    }
    // The end of input echoes no line break: what the command says next begins a line.
    if (!line.ended) {
        std::fputs("\n", stderr);
        std::fflush(stderr);
    }
    return secretOf(line.bytes, named);
}

void Secrets::readToEnd()
{
    char buffer[256];
    while (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }
}

} // namespace admin
