#include "conventions.h"

#include "platform/ui/fit.h"
#include "platform/ui/windows.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

namespace platform {

namespace {

class SelectAllFilter : public QObject
{
public:
    explicit SelectAllFilter(QLineEdit *box)
        : QObject(box)
        , m_box(box)
        , m_press(box)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_box)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            m_press.focusIn(static_cast<QFocusEvent *>(event)->reason());
            return false;
        case QEvent::FocusOut:
            m_press.focusOut(static_cast<QFocusEvent *>(event)->reason());
            return false;
        default:
            return m_press.swallows(event);
        }
    }

private:
    QLineEdit *m_box;
    FocusPress m_press;
};

class EnterChain : public QObject
{
public:
    explicit EnterChain(const QList<QWidget *> &chain)
    {
        for (QWidget *w : chain) {
            m_chain.append(w);
            w->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || qobject_cast<QPushButton *>(watched))
            return false;
        if (!isEnterKey(static_cast<QKeyEvent *>(event)->key()))
            return false;
        int at = -1;
        for (int i = 0; i < m_chain.size(); ++i) {
            if (m_chain.at(i) == watched)
                at = i;
        }
        if (at < 0)
            return false;
        for (int i = at + 1; i < m_chain.size(); ++i) {
            QWidget *next = m_chain.at(i);
            if (next && next->isEnabled() && next->isVisibleTo(next->window())
                && next->focusPolicy() != Qt::NoFocus) {
                next->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
        return true;
    }

private:
    QList<QPointer<QWidget>> m_chain;
};

class KeyFilter : public QObject
{
public:
    KeyFilter(QWidget *control, std::function<bool(int)> takes, std::function<void()> action)
        : QObject(control)
        , m_takes(std::move(takes))
        , m_action(std::move(action))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress
            || !m_takes(static_cast<QKeyEvent *>(event)->key()))
            return false;
        m_action();
        return true;
    }

private:
    std::function<bool(int)> m_takes;
    std::function<void()> m_action;
};

// The function key a caption names at its end ("Close - F9", "Service Book -  F7"), or 0:
// F1 to F35, the function keys there are.
int captionKey(const QString &caption)
{
    static const QRegularExpression named(
        QStringLiteral("-\\s*F([1-9]|[12][0-9]|3[0-5])\\s*$"));
    const QRegularExpressionMatch match = named.match(caption);
    return match.hasMatch() ? Qt::Key_F1 + match.captured(1).toInt() - 1 : 0;
}

class ButtonKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        // The window itself receives a key only when the control with the focus left it
        // alone, and the window's own key map sees every key before that control does.
        auto *window = qobject_cast<QWidget *>(watched);
        if (!window || windowOf(window) != window)
            return false;
        QPushButton *button = buttonFor(window, static_cast<QKeyEvent *>(event)->key());
        if (!button)
            return false;
        button->click();
        return true;
    }

private:
    static QPushButton *buttonFor(QWidget *window, int key)
    {
        if (isEnterKey(key)) {
            auto *focused = qobject_cast<QPushButton *>(window->focusWidget());
            return focused && focused->isEnabled() && windowOf(focused) == window ? focused
                                                                                  : nullptr;
        }
        return buttonNamingKey(window, key);
    }
};

// The control that held the focus was disabled and the focus left its window, as it can from a
// child window of the work area: the keys typed next would reach another window. The focus goes on
// to the next control of the same window that can take it, as it does from a disabled text box.
void keepFocusInWindow(QWidget *lost, QWidget *now)
{
    if (!lost || lost->isEnabled())
        return;
    QWidget *window = windowOf(lost);
    if (!window || (now && windowOf(now) == window))
        return;
    if (QWidget *next = nextControlInWindow(lost))
        next->setFocus(Qt::OtherFocusReason);
}

} // namespace

void selectAllOnFocus(QLineEdit *box)
{
    new SelectAllFilter(box);
}

void selectAllOnFocusIn(QWidget *window)
{
    const auto boxes = window->findChildren<QLineEdit *>();
    for (QLineEdit *box : boxes) {
        if (!ownedByControl(box))
            selectAllOnFocus(box);
    }
}

void FocusPress::focusIn(Qt::FocusReason reason)
{
    const bool cameBack = reason == Qt::PopupFocusReason
                          || (reason == Qt::ActiveWindowFocusReason && m_awayForAWhile);
    m_awayForAWhile = false;
    m_pressedAt = -1;
    m_pressBroughtFocus = reason == Qt::MouseFocusReason;
    if (!cameBack)
        m_box->selectAll();
}

void FocusPress::focusOut(Qt::FocusReason reason)
{
    // Another program has no window of the program's active; a message of the program's own
    // is the active window while the box waits.
    m_awayForAWhile = reason == Qt::PopupFocusReason
                      || (reason == Qt::ActiveWindowFocusReason && !QApplication::activeWindow());
    m_pressBroughtFocus = false;
    m_pressedAt = -1;
}

void FocusPress::pressWentElsewhere()
{
    m_pressBroughtFocus = false;
}

int FocusPress::pressedAt() const
{
    const bool asLeft = m_box->hasSelectedText() && m_box->selectedText() == m_box->text();
    return asLeft ? m_pressedAt : -1;
}

bool FocusPress::swallows(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (!m_pressBroughtFocus)
            return false;
        m_pressBroughtFocus = false;
        m_pressedAt =
            m_box->cursorPositionAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        m_box->selectAll();
        m_swallowRelease = true;
        return true;
    case QEvent::MouseButtonRelease:
        if (!m_swallowRelease)
            return false;
        m_swallowRelease = false;
        return true;
    case QEvent::MouseMove:
        // No drag selection out of the swallowed press.
        return m_swallowRelease;
    default:
        return false;
    }
}

void enterMovesAlong(const QList<QWidget *> &chain)
{
    if (chain.isEmpty())
        return;
    auto *filter = new EnterChain(chain);
    filter->setParent(chain.first());
}

bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QWidget *windowOf(QWidget *control)
{
    QWidget *w = control;
    while (w && !w->isWindow() && !qobject_cast<QMdiSubWindow *>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

bool takesTabFocus(const QWidget *control)
{
    return (control->focusPolicy() & Qt::TabFocus) && !control->focusProxy()
           && control->isVisible() && control->isEnabled();
}

QWidget *nextControlInWindow(QWidget *from)
{
    QWidget *window = windowOf(from);
    for (QWidget *w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (windowOf(w) == window && takesTabFocus(w))
            return w;
    }
    return nullptr;
}

namespace {

// The button of `window` shown with a caption that names `key`, enabled or not.
QPushButton *buttonCaptioned(QWidget *window, int key, bool enabledOnly)
{
    const auto buttons = window->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (captionKey(button->text()) == key && (button->isEnabled() || !enabledOnly)
            && button->isVisibleTo(window) && windowOf(button) == window) {
            return button;
        }
    }
    return nullptr;
}

// Whether a key map over `control` (of its window or of a frame holding it) runs an action
// for `key` now.
bool keyMapped(QWidget *control, int key)
{
    QWidget *window = windowOf(control);
    for (QWidget *w = control; w; w = w->parentWidget()) {
        for (const QObject *child : w->children()) {
            const auto *map = dynamic_cast<const FormKeys *>(child);
            if (map && map->answers(key))
                return true;
        }
        if (w == window)
            break;
    }
    return false;
}

} // namespace

QPushButton *buttonNamingKey(QWidget *window, int key)
{
    return buttonCaptioned(window, key, true);
}

bool keyReadsBoxes(QWidget *control, int key)
{
    QWidget *window = windowOf(control);
    if (!window)
        return false;
    QPushButton *named = buttonCaptioned(window, key, false);
    if (named && readsNoBox(named))
        return false;
    return keyMapped(control, key) || (named && named->isEnabled());
}

bool readsNoBox(const QWidget *control)
{
    if (!control)
        return false;
    if (qobject_cast<const QMdiSubWindow *>(control))
        return true;
    const QString name = control->objectName();
    return qobject_cast<const QPushButton *>(control)
           && (name == QLatin1String("CmCancel") || name == QLatin1String("CmClose"));
}

bool buttonReadsBoxes(const QWidget *control)
{
    return qobject_cast<const QPushButton *>(control) && control->isEnabled()
           && !readsNoBox(control);
}

void onKey(QWidget *control, int key, std::function<void()> action)
{
    new KeyFilter(control, [key](int pressed) { return pressed == key; }, std::move(action));
}

void onEnter(QWidget *control, std::function<void()> action)
{
    new KeyFilter(control, isEnterKey, std::move(action));
}

void installButtonKeys(QApplication &app)
{
    // After every window's key map: a key map sees a key sent to its window itself before the
    // buttons do.
    filterApplicationEvents(new ButtonKeys(&app), EventStage::Buttons);
    QObject::connect(&app, &QApplication::focusChanged, &app, keepFocusInWindow);
}

FormKeys::FormKeys(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    // Seen before any control of the window, as the application hands the key out.
    filterApplicationEvents(this, EventStage::Window);
}

FormKeys &FormKeys::on(int key, std::function<void()> action)
{
    return onWhen(key, {}, std::move(action));
}

FormKeys &FormKeys::onWhen(int key, std::function<bool()> when, std::function<void()> action)
{
    if (action)
        m_bindings.push_back({key, std::move(when), std::move(action)});
    return *this;
}

FormKeys &FormKeys::unloadOnEsc()
{
    QWidget *window = m_window;
    return on(Qt::Key_Escape, [window] { unloadWindow(window); });
}

const FormKeys::Binding *FormKeys::bindingFor(int key) const
{
    for (const Binding &b : m_bindings) {
        if (b.key == key && (!b.when || b.when()))
            return &b;
    }
    return nullptr;
}

bool FormKeys::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    auto *target = qobject_cast<QWidget *>(watched);
    if (!target || (target != m_window && !m_window->isAncestorOf(target)))
        return false;
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    const Binding *binding = bindingFor(keyEvent->key());
    if (!binding)
        return false;
    if (type == QEvent::ShortcutOverride) {
        // The window's key, not a shortcut of the main window's menus.
        keyEvent->accept();
        return true;
    }
    // The action may unload the window and with it this object.
    const std::function<void()> action = binding->action;
    action();
    return true;
}

FormKeys *recordKeys(QWidget *window, const RecordActions &actions)
{
    auto *keys = new FormKeys(window);
    keys->on(Qt::Key_F2, actions.newSave)
        .onWhen(Qt::Key_F5, actions.saving, actions.newSave)
        .on(Qt::Key_F3, actions.edit)
        .on(Qt::Key_F8, actions.cancel)
        .on(Qt::Key_F9, actions.close);
    return keys;
}

FormKeys *listKeys(QWidget *window, std::function<void()> newEntry, std::function<void()> show,
                   std::function<void()> close)
{
    auto *keys = new FormKeys(window);
    keys->on(Qt::Key_F2, std::move(newEntry))
        .on(Qt::Key_F5, std::move(show))
        .on(Qt::Key_F9, std::move(close))
        .unloadOnEsc();
    return keys;
}

FormKeys *reportKeys(QWidget *window, std::function<void()> show, std::function<void()> close)
{
    auto *keys = new FormKeys(window);
    keys->on(Qt::Key_F5, std::move(show)).on(Qt::Key_F9, std::move(close)).unloadOnEsc();
    return keys;
}

} // namespace platform
