#include "interruption.h"

#include <csignal>
#include <iterator>

namespace admin {

namespace {

constexpr int kEnding[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t kEndingCount = std::size(kEnding);

volatile std::sig_atomic_t g_asked = 0;

extern "C" void askToEnd(int signal)
{
    g_asked = signal;
}

struct sigaction g_before[kEndingCount];

} // namespace

Interruption::Interruption()
{
    g_asked = 0;
    struct sigaction ours = {};
    ours.sa_handler = askToEnd;
    // The signal's default comes back with the first: a second one ends the command at once.
    // The statement being sent or read meanwhile goes on.
    ours.sa_flags = SA_RESETHAND | SA_RESTART;
    sigemptyset(&ours.sa_mask);
    for (std::size_t i = 0; i < kEndingCount; ++i) {
        sigaction(kEnding[i], nullptr, &g_before[i]);
        if (g_before[i].sa_handler != SIG_IGN)
            sigaction(kEnding[i], &ours, nullptr);
    }
}

Interruption::~Interruption()
{
    for (std::size_t i = 0; i < kEndingCount; ++i)
        sigaction(kEnding[i], &g_before[i], nullptr);
}

int Interruption::asked()
{
    return g_asked;
}

void Interruption::throwIfAsked()
{
    if (g_asked != 0)
        throw Interrupted{g_asked};
}

void Interruption::endIfAsked()
{
    const int signal = g_asked;
    if (signal == 0)
        return;
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigaction(signal, &byDefault, nullptr);
    std::raise(signal);
}

} // namespace admin
