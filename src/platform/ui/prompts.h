#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace platform {

enum class Icon { None, Information, Critical, Question, Warning };
// YesNoDefaultNo: Yes and No with No as the default button, for a question whose Yes
// changes much at once.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, YesNoDefaultNo };
enum class Answer { Ok, Cancel, Yes, No };

struct SaveRequest
{
    QString folder;      // the folder the dialog opens in
    QString fileName;    // the proposed name
    QString filter;      // e.g. "Excel Files (*.xls) | *.xls"
    QString title;
};

// Message boxes and file dialogs. Windows ask through here, so tests can install a
// double that records what was shown and answers from a queue.
class Prompts
{
public:
    virtual ~Prompts() = default;

    virtual Answer message(const QString &text, Icon icon, Buttons buttons,
                           const QString &title) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> saveFile(const SaveRequest &request) = 0;

    static Prompts &instance();
    // Installs a replacement (tests); nullptr restores the real dialogs.
    static void install(Prompts *prompts);
};

// The program's default title for message boxes.
QString defaultTitle();

// Shorthands for the usual calls.
Answer msgBox(const QString &text, Icon icon = Icon::Information, Buttons buttons = Buttons::Ok,
              const QString &title = QString());
void inform(const QString &text);
void refuse(const QString &text);
bool confirm(const QString &text, Buttons buttons = Buttons::YesNo);
// How many message boxes the program has shown on the screen: a box takes the keyboard and the
// mouse until it is answered, so what the clerk pressed meanwhile never reached the window.
int messageBoxesShown();
// Runs a step that reads or writes the database. A server error is shown with its text
// (`inform`) and the window goes on; false when the step failed.
bool showingErrors(const std::function<void()> &step);

class WidgetPrompts : public Prompts
{
public:
    Answer message(const QString &text, Icon icon, Buttons buttons, const QString &title) override;
    std::optional<QString> saveFile(const SaveRequest &request) override;
};

} // namespace platform
