#pragma once

#include "platform/ui/desktop.h"
#include "platform/ui/prompts.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

namespace testsupport {

struct ShownMessage
{
    QString text;
    platform::Icon icon;
    platform::Buttons buttons;
    QString title;
    bool hourglass = false; // whether the hourglass showed as the message came
};

// Records every message and dialog and answers from queues (default: Ok / Yes, No where No
// is the default button, and Cancel for a save dialog). Installed for its lifetime. On a real
// display (the display lane) a message is shown as the program shows it and answered with
// the keys a clerk would press for the answer queued (clerk::answerNextMessage).
class PromptsDouble : public platform::Prompts
{
public:
    PromptsDouble();
    ~PromptsDouble() override;

    platform::Answer message(const QString &text, platform::Icon icon, platform::Buttons buttons,
                             const QString &title) override;
    std::optional<QString> saveFile(const platform::SaveRequest &request) override;

    std::vector<ShownMessage> shown;
    std::vector<platform::SaveRequest> saveRequests;
    // Whether the hourglass showed as each save dialog opened.
    std::vector<bool> hourglassAtSave;
    std::deque<platform::Answer> answers;
    // On a real display, the answer that is the box's default button (Yes of a question, Ok) is
    // given with Enter, as a clerk answers from the keyboard, rather than with its mnemonic.
    bool defaultByEnter = false;
    std::deque<std::optional<QString>> savePaths;

    QString lastText() const { return shown.empty() ? QString() : shown.back().text; }
    QStringList texts() const;
    QStringList titles() const;
};

class DesktopDouble : public platform::Desktop
{
public:
    DesktopDouble();
    ~DesktopDouble() override;

    bool openUrl(const QString &address) override;
    bool startProgram(const QString &program, const QStringList &arguments) override;

    QStringList opened;
    std::vector<std::pair<QString, QStringList>> started;
};

} // namespace testsupport
