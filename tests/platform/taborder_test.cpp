#include "platform/ui/taborder.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QLineEdit *box(QWidget *parent, const char *name)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QPushButton *button(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(QString::fromLatin1(name), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// A row of a form: a caption in `col`, the box after it.
void addRow(QGridLayout *grid, int row, int col, QLineEdit *b)
{
    grid->addWidget(new QLabel(b->objectName(), grid->parentWidget()), row, col);
    grid->addWidget(b, row, col + 1);
}

QStringList names(const QList<QWidget *> &controls)
{
    QStringList n;
    for (const QWidget *c : controls)
        n << c->objectName();
    return n;
}

} // namespace

// The order the clerk reads a window in, whatever order its controls were made in: a grid row by
// row, and columns set apart by an empty column one after the other; a tab control's tabs, then
// its pages; controls no layout places after those laid out; the command buttons last, wherever
// they stand.
TEST(ReadingOrder, FollowsTheLayoutsAsTheClerkReadsThem)
{
    struct Case
    {
        const char *name;
        std::function<void(QWidget *)> build;
        QStringList order;
    };
    const Case cases[] = {
        {"a grid row by row",
         [](QWidget *w) {
             QLineEdit *d = box(w, "d"), *c = box(w, "c"), *b = box(w, "b"), *a = box(w, "a");
             auto *grid = new QGridLayout(w);
             addRow(grid, 0, 0, a);
             addRow(grid, 0, 2, b);
             addRow(grid, 1, 0, c);
             addRow(grid, 1, 2, d);
         },
         {"a", "b", "c", "d"}},
        {"columns set apart, one after the other",
         [](QWidget *w) {
             QLineEdit *d = box(w, "d"), *c = box(w, "c"), *b = box(w, "b"), *a = box(w, "a");
             auto *grid = new QGridLayout(w);
             addRow(grid, 0, 0, a);
             addRow(grid, 1, 0, b);
             addRow(grid, 0, 3, c);
             addRow(grid, 1, 3, d);
         },
         {"a", "b", "c", "d"}},
        {"the command buttons last",
         [](QWidget *w) {
             QPushButton *save = button(w, "save"), *close = button(w, "close");
             QLineEdit *a = box(w, "a"), *b = box(w, "b");
             auto *buttons = new QHBoxLayout;
             buttons->addWidget(save);
             buttons->addStretch();
             buttons->addWidget(close);
             auto *page = new QVBoxLayout(w);
             page->addLayout(buttons);
             page->addWidget(a);
             page->addWidget(b);
         },
         {"a", "b", "save", "close"}},
        {"a button among boxes in its place",
         [](QWidget *w) {
             QPushButton *search = button(w, "search");
             QLineEdit *a = box(w, "a"), *b = box(w, "b");
             auto *line = new QHBoxLayout(w);
             line->addWidget(a);
             line->addWidget(search);
             line->addWidget(b);
         },
         {"a", "search", "b"}},
        {"the tabs, then each page",
         [](QWidget *w) {
             auto *tabs = new QTabWidget(w);
             tabs->setObjectName(QStringLiteral("tabs"));
             tabs->tabBar()->setObjectName(QStringLiteral("bar"));
             auto *second = new QWidget;
             (new QVBoxLayout(second))->addWidget(box(second, "b"));
             auto *first = new QWidget;
             (new QVBoxLayout(first))->addWidget(box(first, "a"));
             tabs->addTab(first, QStringLiteral("1"));
             tabs->addTab(second, QStringLiteral("2"));
             auto *page = new QVBoxLayout(w);
             page->addWidget(box(w, "top"));
             page->addWidget(tabs);
         },
         {"top", "bar", "a", "b"}},
        {"a control placed by hand after those laid out",
         [](QWidget *w) {
             QLineEdit *over = box(w, "over");
             (new QVBoxLayout(w))->addWidget(box(w, "a"));
             over->move(10, 10);
         },
         {"a", "over"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto window = std::make_unique<QWidget>();
        c.build(window.get());
        QStringList read = names(platform::readingOrder(window.get()));
        // The scroll buttons of a tab bar are its own.
        read.removeAll(QStringLiteral("ScrollLeftButton"));
        read.removeAll(QStringLiteral("ScrollRightButton"));
        EXPECT_EQ(read, c.order);
    }
}
