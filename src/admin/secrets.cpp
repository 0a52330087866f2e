#include "secrets.h"

#include <QByteArray>

#include <csignal>
#include <cstdio>

#include <termios.h>
#include <unistd.h>

namespace admin {

namespace {

// The terminal's settings while a password is typed unseen, put back should the command be
// stopped meanwhile (Ctrl-C, say), so the terminal never stays without its echo.
termios g_shown;
const int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

extern "C" void showAgainAndStop(int signal)
{
    tcsetattr(STDIN_FILENO, TCSANOW, &g_shown);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

class Unseen
{
public:
    Unseen()
    {
        if (tcgetattr(STDIN_FILENO, &g_shown) != 0)
            return;
        termios unseen = g_shown;
        unseen.c_lflag &= ~tcflag_t(ECHO);
        unseen.c_lflag |= ECHONL;
        for (int s : kStopSignals)
            std::signal(s, showAgainAndStop);
        // Nothing typed ahead is dropped: a password typed before its prompt is kept.
        m_set = tcsetattr(STDIN_FILENO, TCSADRAIN, &unseen) == 0;
    }
    ~Unseen()
    {
        if (m_set)
            tcsetattr(STDIN_FILENO, TCSADRAIN, &g_shown);
        for (int s : kStopSignals)
            std::signal(s, SIG_DFL);
    }
    Unseen(const Unseen &) = delete;
    Unseen &operator=(const Unseen &) = delete;

private:
    bool m_set = false;
};

// Read a byte at a time, so that no more than the line is taken from standard input: the
// commands of a script that share it each read their own lines.
QString nextLine()
{
    QByteArray line;
    char c;
    while (::read(STDIN_FILENO, &c, 1) == 1 && c != '\n')
        line += c;
    return QString::fromUtf8(line);
}

} // namespace

bool Secrets::atTerminal()
{
    return isatty(STDIN_FILENO) == 1;
}

QString Secrets::read(const QString &prompt)
{
    if (!atTerminal())
        return nextLine();
    // Unseen before the prompt shows: what is typed as soon as it shows is never echoed.
    const Unseen unseen;
    std::fputs(prompt.toUtf8().constData(), stderr);
    std::fflush(stderr);
    return nextLine();
}

void Secrets::readToEnd()
{
    char buffer[256];
    while (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }
}

} // namespace admin
