/*
 * Routes message boxes and save dialogs through one replaceable Prompts object, with free
 * shorthand functions that all end in Prompts::instance(). instance() returns the object given to
 * install when there is one, and otherwise a single WidgetPrompts built on first use.
 * WidgetPrompts maps the program's icon and button enums to QMessageBox's, widens the box to fit
 * its caption, counts each box it shows, and maps the button clicked back to an Answer.
 */
#include "prompts.h"

#include "platform/db.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace platform {

namespace {

// Set by install; null means the real dialogs answer.
Prompts *g_installed = nullptr;
// Raised only by WidgetPrompts::message, so boxes answered by an installed replacement are not
// counted.
int g_boxesShown = 0;

QMessageBox::Icon toQt(Icon icon)
{
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
    // Both give the same two buttons; message makes No the default for YesNoDefaultNo.
    case Buttons::YesNoDefaultNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // Reached only by a value outside the enum.
    return QMessageBox::Ok;
}

// Qt's filter form is "Name (*.ext)"; the program writes "Name (*.ext) | *.ext".
QString qtFilter(const QString &filter)
{
    // "Excel Files (*.xls) | *.xls" gives "Excel Files (*.xls)"; a filter with no bar passes
    // unchanged.
    const int bar = filter.indexOf(QLatin1Char('|'));
    return bar < 0 ? filter : filter.left(bar).trimmed();
}

} // namespace

Prompts &Prompts::instance()
{
    // Built on the first call and kept for the program's life, whether or not a replacement is
    // installed.
    static WidgetPrompts real;
    return g_installed ? *g_installed : real;
}

void Prompts::install(Prompts *prompts)
{
    g_installed = prompts;
}

QString defaultTitle()
{
    return QStringLiteral("Tarvelo");
}

Answer msgBox(const QString &text, Icon icon, Buttons buttons, const QString &title)
{
    return Prompts::instance().message(text, icon, buttons, title);
}

void inform(const QString &text)
{
    msgBox(text, Icon::Information);
}

void refuse(const QString &text)
{
    msgBox(text, Icon::Critical);
}

int messageBoxesShown()
{
    return g_boxesShown;
}

bool showingErrors(const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (const DbError &e) {
        // Only DbError is caught; any other exception goes on to the caller.
        inform(e.text());
        return false;
    }
}

bool confirm(const QString &text, Buttons buttons)
{
    const Answer a = msgBox(text, Icon::Information, buttons);
    // Cancel and No both give false, so with OkCancel only Ok counts as yes.
    return a == Answer::Yes || a == Answer::Ok;
}

Answer WidgetPrompts::message(const QString &text, Icon icon, Buttons buttons,
                              const QString &title)
{
    const QString caption = title.isEmpty() ? defaultTitle() : title;
    QMessageBox box(toQt(icon), caption, text, toQt(buttons), QApplication::activeWindow());
    if (buttons == Buttons::YesNoDefaultNo)
        box.setDefaultButton(QMessageBox::No);
    // A short message would make a box too narrow for its title in the title bar, which
    // also holds the window's icon and buttons.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        QFont bold = box.font();
        bold.setBold(true);
        // The caption's width in bold, plus a fixed 140 pixels.
        const int width = QFontMetrics(bold).horizontalAdvance(caption) + 140;
        // A spacer in a new row across every column sets the box's least width without moving its
        // contents.
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    // Counted before exec, so a box still waiting for its answer is already counted.
    ++g_boxesShown;
    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Any other result of exec maps to Cancel.
    default: return Answer::Cancel;
    }
}

std::optional<QString> WidgetPrompts::saveFile(const SaveRequest &request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(qtFilter(request.filter));
    dialog.setDirectory(request.folder);
    dialog.selectFile(request.fileName);
    // The callers ask their own overwrite question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // Nothing when the dialog is cancelled or selects no file; otherwise the first selected path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace platform
