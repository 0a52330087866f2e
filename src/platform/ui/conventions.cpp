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
#include <QTabBar>
#include <QTimer>
#include <QWindow>

namespace platform {

namespace {

class SelectAllFilter : public QObject
{
public:
    explicit SelectAllFilter(QLineEdit *box)
        : QObject(box)
        , m_box(box)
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
            m_box->setSelection(0, int(m_box->text().size()));
            m_press.focusGained(static_cast<QFocusEvent *>(event)->reason());
            return false;
        case QEvent::FocusOut:
            m_press.focusLost();
            return false;
        default:
            return m_press.swallows(event, m_box);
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

// The control that held the focus was disabled and the focus left its window, as it does
// from a date or time picker in a child window of the work area: the keys typed next would
// reach another window. The focus goes on to the next control of the same window that can
// take it, as it does from a disabled text box.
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

// Hands the events the application delivers to a function: the guard of a box watches
// them while the box has the focus, ahead of the window's key maps.
class ApplicationHook : public QObject
{
public:
    ApplicationHook(QObject *parent, std::function<bool(QObject *, QEvent *)> hook)
        : QObject(parent)
        , m_hook(std::move(hook))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override { return m_hook(watched, event); }

private:
    std::function<bool(QObject *, QEvent *)> m_hook;
};

// The widget a press lands on, whether the press is seen by its native window (before the
// application moves the focus) or by the widget itself.
QWidget *pressTarget(QObject *watched, QEvent *event)
{
    if (auto *widget = qobject_cast<QWidget *>(watched))
        return widget;
    auto *window = qobject_cast<QWindow *>(watched);
    if (!window)
        return nullptr;
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget *top : tops) {
        if (top->windowHandle() != window)
            continue;
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        QWidget *child = top->childAt(at);
        return child ? child : top;
    }
    return nullptr;
}

// The widget a press on `target` gives the focus to, as the application picks it.
QWidget *focusTakerOf(QWidget *target)
{
    for (QWidget *w = target; w; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus))
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// The keys a window's key map or a button's caption gives its actions; F1 opens a lookup.
bool isFunctionKey(int key)
{
    return key >= Qt::Key_F2 && key <= Qt::Key_F35;
}

} // namespace

LeaveGuard::LeaveGuard(QLineEdit *box, Reads reads, Reader reader)
    : QObject(box)
    , m_box(box)
    , m_reads(reads)
    , m_reader(std::move(reader))
    , m_appHook(new ApplicationHook(this, [this](QObject *watched, QEvent *event) {
        return applicationEvent(watched, event);
    }))
{
    box->installEventFilter(this);
}

bool LeaveGuard::read()
{
    if (m_reader.take())
        return true;
    if (!m_refusing) {
        m_refusing = true;
        m_reader.refuse();
        m_refusing = false;
    }
    return false;
}

bool LeaveGuard::inUse() const
{
    return m_box->isVisible() && m_box->isEnabled() && !m_box->isReadOnly();
}

bool LeaveGuard::inBox(const QWidget *widget) const
{
    return widget == m_box || m_box->isAncestorOf(widget);
}

bool LeaveGuard::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        // Seen before the window's own key maps and before a press moves the focus: the
        // filter installed last is asked first.
        qApp->installEventFilter(m_appHook);
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Another window or a popup for a while: the text waits for the clerk to come back.
        // A box the clerk may leave without a word is watched until it is put away.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
            || m_reads == Reads::OnReading)
            break;
        // A text refused keeps the watch: the application moves the focus before it hands
        // out the press that moved it, which the refusal turns back.
        if (readWhenLeft())
            qApp->removeEventFilter(m_appHook);
        break;
    }
    case QEvent::Hide:
        // A box hidden by itself is put away; one whose page went is still the window's.
        if (m_box->isHidden())
            qApp->removeEventFilter(m_appHook);
        else
            readWhenLeft();
        break;
    default:
        break;
    }
    return false;
}

bool LeaveGuard::readWhenLeft()
{
    if (m_reads != Reads::OnLeaving || m_refusing || !m_box->isEnabled() || m_box->isReadOnly()
        || m_reader.take())
        return true;
    // The refusal comes once the focus has settled: not when it came back already, nor when
    // it went to what throws the entry or the window away, nor when the window went.
    QTimer::singleShot(0, m_box, [this] {
        QWidget *window = windowOf(m_box);
        QWidget *now = QApplication::focusWidget();
        if (m_box->hasFocus() || !m_box->isEnabled() || m_box->isReadOnly() || m_box->isHidden()
            || !window || !window->isVisible() || readsNoBox(now))
            return;
        // Another window of the work area: the text waits for the clerk to come back.
        if (now && windowOf(now) != window)
            return;
        read();
    });
    return false;
}

bool LeaveGuard::applicationEvent(QObject *watched, QEvent *event)
{
    if (m_refusing || !inUse())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !inBox(widget)
            || !keyReads(static_cast<QKeyEvent *>(event)->key()))
            return false;
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!pressReads(pressTarget(watched, event)))
            return false;
        break;
    default:
        return false;
    }
    // What would take the clerk away is turned back when the box refuses what it shows.
    return !read();
}

bool LeaveGuard::keyReads(int key) const
{
    if (isFunctionKey(key))
        return keyReadsBoxes(m_box, key);
    return m_reads == Reads::OnLeaving
           && (isEnterKey(key) || key == Qt::Key_Tab || key == Qt::Key_Backtab);
}

bool LeaveGuard::pressReads(QWidget *target) const
{
    if (!target || inBox(target) || windowOf(target) != windowOf(m_box))
        return false;
    if (m_reads == Reads::OnReading)
        return buttonReadsBoxes(target);
    // A tab bar takes no focus, but its press puts the box out of sight.
    if (qobject_cast<QTabBar *>(target))
        return true;
    QWidget *taker = focusTakerOf(target);
    return taker && !inBox(taker) && !readsNoBox(taker);
}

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

void FocusPress::focusGained(Qt::FocusReason reason)
{
    m_pressBroughtFocus = reason == Qt::MouseFocusReason;
}

void FocusPress::focusLost()
{
    m_pressBroughtFocus = false;
}

bool FocusPress::swallows(QEvent *event, QLineEdit *text)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (!m_pressBroughtFocus)
            return false;
        m_pressBroughtFocus = false;
        text->selectAll();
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
    // Before any window's key map: the application asks the filter installed last first,
    // so a key map sees a key sent to its window itself before the buttons do.
    app.installEventFilter(new ButtonKeys(&app));
    QObject::connect(&app, &QApplication::focusChanged, &app, keepFocusInWindow);
}

FormKeys::FormKeys(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    // Seen before any control of the window, as the application hands the key out.
    qApp->installEventFilter(this);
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

Hourglass::Hourglass()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

Hourglass::~Hourglass()
{
    QApplication::restoreOverrideCursor();
}

bool Hourglass::showing()
{
    const QCursor *cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

} // namespace platform
