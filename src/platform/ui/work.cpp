#include "work.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <vector>

namespace platform {

namespace {

int g_work = 0;

// The program's one filter of the application's events: it hands each event to the program's
// filters stage by stage. The application itself asks the filter installed last first: the
// guard a box installs when it takes the focus would go ahead of the work that drops the
// clerk's input.
class ApplicationFilters : public QObject
{
public:
    explicit ApplicationFilters(QObject *parent)
        : QObject(parent)
    {
        parent->installEventFilter(this);
    }

    void add(QObject *filter, EventStage stage)
    {
        remove(filter);
        auto &filters = m_stages.at(size_t(stage));
        filters.insert(filters.begin(), filter);
    }

    // Removes the filters gone too.
    void remove(QObject *filter)
    {
        for (auto &filters : m_stages)
            std::erase_if(filters,
                          [filter](const QPointer<QObject> &f) { return !f || f == filter; });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        for (const auto &stage : m_stages) {
            // A filter may add or remove filters, or go, while it handles the event.
            const std::vector<QPointer<QObject>> filters = stage;
            for (const QPointer<QObject> &filter : filters) {
                if (filter && filter->eventFilter(watched, event))
                    return true;
            }
        }
        return false;
    }

private:
    std::array<std::vector<QPointer<QObject>>, size_t(EventStage::Buttons) + 1> m_stages;
};

ApplicationFilters &applicationFilters()
{
    static QPointer<ApplicationFilters> filters;
    if (!filters)
        filters = new ApplicationFilters(QCoreApplication::instance());
    return *filters;
}

} // namespace

Work::Work()
{
    ++g_work;
}

Work::~Work()
{
    --g_work;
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
    return g_work > 0;
}

void filterApplicationEvents(QObject *filter, EventStage stage)
{
    applicationFilters().add(filter, stage);
}

void stopFilteringApplicationEvents(QObject *filter)
{
    applicationFilters().remove(filter);
}

QWidget *receivingWidget(QObject *receiver)
{
    if (auto *widget = qobject_cast<QWidget *>(receiver))
        return widget;
    auto *window = qobject_cast<QWindow *>(receiver);
    if (!window)
        return nullptr;
    const auto tops = QApplication::topLevelWidgets();
    const auto it = std::find_if(tops.begin(), tops.end(),
                                 [window](QWidget *top) { return top->windowHandle() == window; });
    return it == tops.end() ? nullptr : *it;
}

} // namespace platform
