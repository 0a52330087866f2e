#include "taborder.h"

#include <QGridLayout>
#include <QHash>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <tuple>
#include <vector>

namespace platform {

namespace {

// The block of columns each column of `grid` belongs to: a column that no item covers parts the
// columns on either side of it, which are read one after the other.
std::vector<int> columnBlocks(QGridLayout *grid)
{
    std::vector<bool> covered(size_t(grid->columnCount()), false);
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, col = 0, rows = 0, cols = 0;
        grid->getItemPosition(i, &row, &col, &rows, &cols);
        for (int c = col; c < std::min(col + std::max(cols, 1), grid->columnCount()); ++c)
            covered[size_t(c)] = true;
    }
    std::vector<int> blocks;
    int block = 0;
    bool seen = false;
    bool gap = false;
    for (bool c : covered) {
        if (!c) {
            gap = seen;
        } else {
            block += gap ? 1 : 0;
            gap = false;
            seen = true;
        }
        blocks.push_back(block);
    }
    return blocks;
}

// The items of `layout` in the order the clerk reads them: a grid's by block of columns, row and
// column, any other layout's in its own order.
std::vector<QLayoutItem *> inReadingOrder(QLayout *layout)
{
    std::vector<std::tuple<int, int, int>> at;
    auto *grid = qobject_cast<QGridLayout *>(layout);
    const std::vector<int> blocks = grid ? columnBlocks(grid) : std::vector<int>();
    for (int i = 0; i < layout->count(); ++i) {
        int row = i, col = 0, rows = 0, cols = 0;
        if (grid)
            grid->getItemPosition(i, &row, &col, &rows, &cols);
        at.emplace_back(grid ? blocks.at(size_t(col)) : 0, row, col);
    }
    std::vector<int> indexes(at.size());
    for (size_t i = 0; i < indexes.size(); ++i)
        indexes[i] = int(i);
    std::stable_sort(indexes.begin(), indexes.end(),
                     [&at](int a, int b) { return at[size_t(a)] < at[size_t(b)]; });
    std::vector<QLayoutItem *> items;
    for (int i : indexes)
        items.push_back(layout->itemAt(i));
    return items;
}

// Whether `layout` holds push buttons and nothing but room between them: the window's command
// buttons, which the clerk comes to after what they act on, wherever they stand.
bool isButtonRow(QLayout *layout)
{
    bool buttons = false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *w = item->widget()) {
            if (!qobject_cast<QPushButton *>(w))
                return false;
            buttons = true;
        } else if (QLayout *inner = item->layout()) {
            if (!isButtonRow(inner))
                return false;
            buttons = true;
        }
    }
    return buttons;
}

class Reader
{
public:
    explicit Reader(QWidget *window)
    {
        // Where each widget of the window stands in its focus chain now.
        int at = 0;
        QWidget *w = window;
        do {
            m_chainAt.insert(w, at++);
            w = w->nextInFocusChain();
        } while (w && w != window);
    }

    void read(QWidget *w)
    {
        if (m_read.contains(w))
            return;
        m_read.insert(w);
        if (w->focusPolicy() & Qt::TabFocus && !w->focusProxy())
            m_order.append(w);
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            read(tabs->tabBar());
            for (int i = 0; i < tabs->count(); ++i)
                read(tabs->widget(i));
        }
        if (w->layout())
            read(w->layout());
        readRest(w);
    }

    // What was read, and then the command buttons.
    QList<QWidget *> order()
    {
        m_atEnd = true;
        for (QLayout *row : m_buttonRows)
            readLayout(row);
        return m_order;
    }

private:
    void read(QLayout *layout)
    {
        if (!m_atEnd && isButtonRow(layout)) {
            m_buttonRows.push_back(layout);
            waitWith(layout);
            return;
        }
        readLayout(layout);
    }

    void readLayout(QLayout *layout)
    {
        for (QLayoutItem *item : inReadingOrder(layout)) {
            if (QWidget *w = item->widget())
                read(w);
            else if (QLayout *inner = item->layout())
                read(inner);
        }
    }

    // The buttons of a row wait for the end.
    void waitWith(QLayout *row)
    {
        for (int i = 0; i < row->count(); ++i) {
            if (QWidget *w = row->itemAt(i)->widget())
                m_waiting.insert(w);
            else if (QLayout *inner = row->itemAt(i)->layout())
                waitWith(inner);
        }
    }

    // The children that no layout placed, as the focus chain holds them.
    void readRest(QWidget *w)
    {
        std::vector<QWidget *> rest;
        for (QObject *child : w->children()) {
            auto *c = qobject_cast<QWidget *>(child);
            if (c && !c->isWindow() && !m_read.contains(c) && !m_waiting.contains(c))
                rest.push_back(c);
        }
        std::stable_sort(rest.begin(), rest.end(), [this](QWidget *a, QWidget *b) {
            return m_chainAt.value(a) < m_chainAt.value(b);
        });
        for (QWidget *c : rest)
            read(c);
    }

    QHash<const QWidget *, int> m_chainAt;
    QSet<const QWidget *> m_read;
    QList<QWidget *> m_order;
    std::vector<QLayout *> m_buttonRows;
    QSet<const QWidget *> m_waiting;
    bool m_atEnd = false;
};

} // namespace

QList<QWidget *> readingOrder(QWidget *window)
{
    Reader reader(window);
    reader.read(window);
    QList<QWidget *> order = reader.order();
    order.removeAll(window);
    return order;
}

void tabInReadingOrder(QWidget *window)
{
    // The window opens with the focus where it did, on the first control of its chain that takes
    // the focus (or the one it hands the focus to); Tab goes round from there.
    QWidget *opening = window->nextInFocusChain();
    while (opening != window && opening->focusPolicy() == Qt::NoFocus)
        opening = opening->nextInFocusChain();
    if (QWidget *proxy = opening->focusProxy())
        opening = proxy;
    // A tab control hands the focus on to its tabs from wherever it stands in the chain: with
    // its tabs and pages read in place, Tab would come back to the tabs from the window's end.
    // The tabs take the focus themselves.
    const auto tabControls = window->findChildren<QTabWidget *>();
    for (QTabWidget *tabs : tabControls) {
        tabs->setFocusProxy(nullptr);
        tabs->setFocusPolicy(Qt::NoFocus);
    }
    QList<QWidget *> order = readingOrder(window);
    const qsizetype first = std::max<qsizetype>(order.indexOf(opening), 0);
    order = order.mid(first) + order.mid(0, first);
    // The chain is laid from the window itself, which takes no focus and would be kept out of the
    // ordering.
    const Qt::FocusPolicy policy = window->focusPolicy();
    window->setFocusPolicy(Qt::TabFocus);
    QWidget *previous = window;
    for (QWidget *control : order) {
        QWidget::setTabOrder(previous, control);
        previous = control;
    }
    window->setFocusPolicy(policy);
}

} // namespace platform
