#include "windows.h"

#include "fit.h"
#include "taborder.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

struct Entry
{
    QPointer<QWidget> window;
    QPointer<QMdiSubWindow> frame;
    bool framed = false;
    const std::type_info *type = nullptr;
};

struct Registry
{
    QPointer<QMdiArea> area;
    std::vector<Entry> entries;
    QHash<QString, std::function<QWidget *()>> factories;
    QSet<QString> everyTimeNew;
};

Registry &registry()
{
    static Registry r;
    return r;
}

// Closing a window clears its delete-on-close flag and schedules its deletion, so a
// window without the flag is already unloaded even before the event loop deletes it.
bool loaded(const Entry &e)
{
    if (!e.window || !e.window->testAttribute(Qt::WA_DeleteOnClose))
        return false;
    return !e.framed || (e.frame && e.frame->testAttribute(Qt::WA_DeleteOnClose));
}

void prune()
{
    auto &entries = registry().entries;
    std::erase_if(entries, [](const Entry &e) { return !loaded(e); });
}

// A window that closes itself takes its MDI frame along; otherwise an empty frame
// would stay behind.
class FrameCloser : public QObject
{
public:
    explicit FrameCloser(QMdiSubWindow *frame)
        : QObject(frame)
        , m_frame(frame)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::DeferredDelete && m_frame) {
            m_frame->hide();
            m_frame->deleteLater();
        }
        return false;
    }

private:
    QPointer<QMdiSubWindow> m_frame;
};

QMdiSubWindow *frameOf(QWidget *window)
{
    return window ? qobject_cast<QMdiSubWindow *>(window->parentWidget()) : nullptr;
}

bool closing(QWidget *w)
{
    if (!w->testAttribute(Qt::WA_DeleteOnClose))
        return true;
    QMdiSubWindow *frame = frameOf(w);
    return frame && !frame->testAttribute(Qt::WA_DeleteOnClose);
}

// Windows shown in the area without the registry still count as loaded.
std::vector<QWidget *> unregisteredChildren()
{
    std::vector<QWidget *> found;
    QMdiArea *area = registry().area;
    if (!area)
        return found;
    const auto frames = area->subWindowList();
    for (QMdiSubWindow *frame : frames) {
        QWidget *w = frame->widget();
        if (!w || closing(w))
            continue;
        const auto &entries = registry().entries;
        const bool known = std::any_of(entries.begin(), entries.end(),
                                       [w](const Entry &e) { return e.window == w; });
        if (!known)
            found.push_back(w);
    }
    return found;
}

} // namespace

void Windows::setArea(QMdiArea *area)
{
    registry().area = area;
}

QMdiArea *Windows::area()
{
    return registry().area;
}

QWidget *Windows::findType(const std::type_info &type)
{
    prune();
    for (const Entry &e : registry().entries) {
        if (*e.type == type)
            return e.window;
    }
    return nullptr;
}

QWidget *Windows::find(const QString &name)
{
    prune();
    for (const Entry &e : registry().entries) {
        if (e.window->objectName() == name)
            return e.window;
    }
    for (QWidget *w : unregisteredChildren()) {
        if (w->objectName() == name)
            return w;
    }
    return nullptr;
}

int Windows::openCount()
{
    prune();
    return int(registry().entries.size() + unregisteredChildren().size());
}

void Windows::registerFactory(const QString &name, std::function<QWidget *()> factory)
{
    registry().factories.insert(name, std::move(factory));
    registry().everyTimeNew.remove(name);
}

void Windows::registerEveryTimeNew(const QString &name, std::function<QWidget *()> factory)
{
    registerFactory(name, std::move(factory));
    registry().everyTimeNew.insert(name);
}

QWidget *Windows::showByName(const QString &name)
{
    QWidget *w = registry().everyTimeNew.contains(name) ? nullptr : find(name);
    if (w) {
        bringToFront(w);
        return w;
    }
    const auto it = registry().factories.constFind(name);
    if (it == registry().factories.constEnd() || !*it)
        return nullptr;
    QWidget *window = (*it)();
    if (!window)
        return nullptr;
    if (window->objectName().isEmpty())
        window->setObjectName(name);
    load(window, typeid(*window));
    return window;
}

QStringList Windows::registeredNames()
{
    QStringList names = registry().factories.keys();
    names.sort();
    return names;
}

void Windows::load(QWidget *window, const std::type_info &type)
{
    Registry &r = registry();
    fitTexts(window);
    showNamesFromStart(window);
    if (!window->property(kOwnTabOrder).toBool())
        tabInReadingOrder(window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    Entry e;
    e.window = window;
    e.type = &type;
    if (r.area && !window->property(kFreeStanding).toBool()) {
        // The frame takes the window's own size (its design size), not a size hint.
        const bool sized = window->testAttribute(Qt::WA_Resized);
        const QSize size = window->size();
        QMdiSubWindow *frame = r.area->addSubWindow(window);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        // Tab goes round the window's own controls. A frame that took the focus by Tab itself,
        // between the last control and the first, would hand it back to the control that held
        // it (the area gives a frame's focus to its window's control), and Tab would stop there.
        frame->setFocusPolicy(Qt::ClickFocus);
        frame->adjustSize();
        if (sized)
            frame->resize(size + (frame->size() - window->size()));
        window->installEventFilter(new FrameCloser(frame));
        e.frame = frame;
        e.framed = true;
    }
    r.entries.push_back(e);
    if (!window->property(kNotCentred).toBool())
        centerInArea(window);
    if (e.frame)
        e.frame->show();
    else
        window->show();
    bringToFront(window);
}

void Windows::bringToFront(QWidget *window)
{
    if (QMdiSubWindow *frame = frameOf(window)) {
        if (frame->isHidden())
            frame->show();
        frame->raise();
        if (QMdiArea *area = frame->mdiArea())
            area->setActiveSubWindow(frame);
    } else {
        if (window->isHidden())
            window->show();
        window->raise();
        window->activateWindow();
    }
}

void unloadWindow(QWidget *window)
{
    if (!window)
        return;
    if (QMdiSubWindow *frame = frameOf(window))
        frame->close();
    else
        window->close();
}

void centerInArea(QWidget *window)
{
    if (!window)
        return;
    QWidget *outer = window;
    QSize client;
    if (QMdiSubWindow *frame = frameOf(window)) {
        outer = frame;
        if (frame->mdiArea())
            client = frame->mdiArea()->viewport()->size();
    } else if (window->isWindow()) {
        QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QRect available = screen->availableGeometry();
        const QSize frameSize = window->frameGeometry().size();
        window->move(available.x() + int(std::floor((available.width() - frameSize.width()) / 2.0)),
                     available.y()
                         + int(std::floor((available.height() - frameSize.height()) / 2.0)));
        return;
    } else if (window->parentWidget()) {
        client = window->parentWidget()->size();
    }
    if (!client.isValid())
        return;
    // Only the position changes; a window larger than the area goes to negative offsets.
    outer->move(int(std::floor((client.width() - outer->width()) / 2.0)),
                int(std::floor((client.height() - outer->height()) / 2.0)));
}

void focusOn(QWidget *control)
{
    for (QWidget *w = control->parentWidget(); w; w = w->parentWidget()) {
        auto *tabs = qobject_cast<QTabWidget *>(w);
        for (int tab = 0; tabs && tab < tabs->count(); ++tab) {
            if (tabs->widget(tab)->isAncestorOf(control))
                tabs->setCurrentIndex(tab);
        }
    }
    control->setFocus(Qt::OtherFocusReason);
    // The program puts the clerk in a box, mostly after a message of its own: what is typed
    // next replaces the whole text, whether or not the box had the focus before.
    if (auto *box = qobject_cast<QLineEdit *>(control))
        box->selectAll();
}

} // namespace platform
