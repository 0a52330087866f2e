/*
 * Test doubles for the platform's prompt and desktop hooks: each installs itself into Prompts or
 * Desktop on construction and installs nullptr on destruction, so it must exist before the code
 * under test prompts. PromptsDouble records every message and save request and answers from queues
 * the test fills beforehand, else from a default per button set. DesktopDouble only records what
 * it is asked to open or start.
 */
#include "doubles.h"

#include "platform/ui/conventions.h"
#include "support/clerk.h"

namespace testsupport {

using namespace platform;

PromptsDouble::PromptsDouble()
{
    Prompts::install(this);
}

PromptsDouble::~PromptsDouble()
{
    Prompts::install(nullptr);
}

namespace {

Answer defaultAnswer(Buttons buttons)
{
    switch (buttons) {
    case Buttons::YesNo:
    case Buttons::YesNoCancel: return Answer::Yes;
    case Buttons::YesNoDefaultNo: return Answer::No; // the default button
    default: return Answer::Ok;
    }
}

// The key a clerk answers a message box with: the mnemonic of Yes and No, Enter for Ok, Esc
// for Cancel.
int keyFor(Answer answer)
{
    switch (answer) {
    case Answer::Yes: return Qt::Key_Y;
    case Answer::No: return Qt::Key_N;
    case Answer::Cancel: return Qt::Key_Escape;
    case Answer::Ok: break;
    }
    return Qt::Key_Return;
}

} // namespace

Answer PromptsDouble::message(const QString &text, Icon icon, Buttons buttons,
                              const QString &title)
{
    // Recorded before answering, with whether the hourglass showed at that moment.
    shown.push_back({text, icon, buttons, title, Hourglass::showing()});
    Answer answer = defaultAnswer(buttons);
    // Each message consumes one queued answer.
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    if (!clerk::onDisplay())
        return answer;
    // On a real display the box is shown as the program shows it, and answered with keys.
    const bool byDefault = answer == defaultAnswer(buttons) || answer == Answer::Ok;
    clerk::answerNextMessage(defaultByEnter && byDefault ? Qt::Key_Return : keyFor(answer));
    // The real box's result is returned, not `answer`.
    return WidgetPrompts().message(text, icon, buttons, title);
}

std::optional<QString> PromptsDouble::saveFile(const SaveRequest &request)
{
    saveRequests.push_back(request);
    hourglassAtSave.push_back(Hourglass::showing());
    // An empty queue and a queued nullopt both mean the dialog was cancelled; the queued entry is
    // consumed either way.
    if (savePaths.empty())
        return std::nullopt;
    const bool chosen = savePaths.front().has_value();
    const QString path = savePaths.front().value_or(QString());
    savePaths.pop_front();
    if (!chosen)
        return std::nullopt;
    return path;
}

QStringList PromptsDouble::texts() const
{
    QStringList out;
    for (const auto &m : shown)
        out << m.text;
    return out;
}

QStringList PromptsDouble::titles() const
{
    QStringList out;
    for (const auto &m : shown)
        out << m.title;
    return out;
}

DesktopDouble::DesktopDouble()
{
    Desktop::install(this);
}

DesktopDouble::~DesktopDouble()
{
    Desktop::install(nullptr);
}

bool DesktopDouble::openUrl(const QString &address)
{
    opened << address;
    return isWebAddress(address);
}

bool DesktopDouble::startProgram(const QString &program, const QStringList &arguments)
{
    started.emplace_back(program, arguments);
    return true;
}

} // namespace testsupport
