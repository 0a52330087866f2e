#include "fit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace platform {

namespace {

// The room a caption needs for its whole text, 0 when the widget shows no caption.
QSize captionNeed(QWidget *w)
{
    w->ensurePolished();
    const QFontMetrics fm = w->fontMetrics();
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText)
            return {};
        return label->sizeHint();
    }
    if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
        if (static_cast<QAbstractButton *>(w)->text().isEmpty())
            return {};
        return w->sizeHint();
    }
    if (qobject_cast<QPushButton *>(w) || qobject_cast<QToolButton *>(w)) {
        auto *button = static_cast<QAbstractButton *>(w);
        if (button->text().isEmpty())
            return {};
        const QSize text = fm.size(Qt::TextShowMnemonic, button->text());
        const int margin = w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
        int width = text.width() + 2 * margin + 4;
        if (!button->icon().isNull())
            width += button->iconSize().width() + 4;
        return {width, text.height() + 4};
    }
    if (auto *group = qobject_cast<QGroupBox *>(w)) {
        if (group->title().isEmpty())
            return {};
        return {fm.horizontalAdvance(group->title()) + 24, 0};
    }
    // A date or time box shows its whole value whatever it is.
    if (w->property(kKeepsItsText).toBool())
        return {w->minimumSizeHint().width(), 0};
    return {};
}

QString nameOf(QWidget *w)
{
    QString name = w->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    for (QWidget *p = w->parentWidget(); p && p != w->window(); p = p->parentWidget()) {
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) {
            name = p->objectName() + QLatin1Char('/') + name;
            break;
        }
    }
    return name;
}

QString captionText(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *group = qobject_cast<QGroupBox *>(w))
        return group->title();
    if (auto *box = qobject_cast<QLineEdit *>(w))
        return box->text();
    return {};
}

QString line(QWidget *w, const QString &text, int has, int needs)
{
    return QStringLiteral("%1: \"%2\" %3 < %4").arg(nameOf(w), text).arg(has).arg(needs);
}

// The widget lies in a layout (its size is the layout's business) or sits where it was put.
bool laidOut(QWidget *w)
{
    QWidget *parent = w->parentWidget();
    if (!parent || !parent->layout())
        return false;
    const std::function<bool(QLayout *)> holds = [&](QLayout *layout) {
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            if (item->widget() == w)
                return true;
            if (item->layout() && holds(item->layout()))
                return true;
        }
        return false;
    };
    return holds(parent->layout());
}

void headingsCut(QTableView *view, QStringList &out)
{
    QHeaderView *header = view->horizontalHeader();
    if (header->isHidden() || !view->model())
        return;
    const QFontMetrics fm(header->font());
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 0; c < view->model()->columnCount(); ++c) {
        if (header->isSectionHidden(c) || header->sectionSize(c) <= 0)
            continue;
        const QString text = view->model()->headerData(c, Qt::Horizontal).toString();
        const int needs = fm.horizontalAdvance(text) + 2 * margin;
        if (!text.isEmpty() && header->sectionSize(c) < needs)
            out << line(view, text, header->sectionSize(c), needs);
    }
}

void cellsCut(QTableView *view, QStringList &out)
{
    QAbstractItemModel *model = view->model();
    if (!model)
        return;
    const int rows = model->rowCount();
    const int cols = model->columnCount();
    // The text margins on both sides and the grid line (one pixel spare for rounding).
    const int margin =
        view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1 + 1;
    for (int r = 0; r < rows; ++r) {
        if (view->isRowHidden(r))
            continue;
        int filled = 0;
        for (int c = 0; c < cols && filled < 2; ++c) {
            if (!model->index(r, c).data().toString().isEmpty())
                ++filled;
        }
        if (filled < 2)
            continue; // a title line runs on over its empty neighbours
        for (int c = 0; c < cols; ++c) {
            if (view->isColumnHidden(c) || view->columnWidth(c) <= 0)
                continue;
            const QModelIndex index = model->index(r, c);
            const QString text = index.data().toString();
            if (text.isEmpty())
                continue;
            int width = 0;
            for (int s = 0; s < std::max(1, view->columnSpan(r, c)); ++s)
                width += view->isColumnHidden(c + s) ? 0 : view->columnWidth(c + s);
            QFont font = view->font();
            const QVariant cellFont = index.data(Qt::FontRole);
            if (cellFont.isValid())
                font = cellFont.value<QFont>();
            const QFontMetrics fm(font);
            if (text.size() * fm.maxWidth() + 2 * margin <= width)
                continue;
            int needs = 2 * margin;
            for (const QString &part : text.split(QLatin1Char('\n')))
                needs = std::max(needs, fm.horizontalAdvance(part) + 2 * margin);
            if (width < needs)
                out << line(view, text, width, needs) + QStringLiteral(" (row %1)").arg(r + 1);
        }
    }
}

} // namespace

QStringList clippedTexts(QWidget *window)
{
    QStringList out;
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // Only what the window shows: a page of tabs not chosen is measured when it is
        // chosen, since before it has never been laid out at the window's size.
        if (!w->isVisibleTo(window))
            continue;
        if (auto *view = qobject_cast<QTableView *>(w)) {
            headingsCut(view, out);
            cellsCut(view, out);
            continue;
        }
        if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
            for (int i = 0; i < tabs->count(); ++i) {
                const int needs =
                    tabs->fontMetrics().size(Qt::TextShowMnemonic, tabs->tabText(i)).width()
                    + space;
                if (tabs->tabRect(i).width() < needs)
                    out << line(tabs, tabs->tabText(i), tabs->tabRect(i).width(), needs);
            }
            continue;
        }
        const QSize need = captionNeed(w);
        if (need.width() <= 0)
            continue;
        // A window not on show has not been laid out; its captions count by their limits.
        const bool laid = w->isVisible();
        const int has = laid ? w->width() : w->maximumWidth();
        if (has < need.width())
            out << line(w, captionText(w), has, need.width());
        else if (laid && need.height() > 0 && w->height() < need.height() - 1)
            out << line(w, captionText(w), w->height(), need.height()) + QStringLiteral(" high");
    }
    return out;
}

void fitTexts(QWidget *window)
{
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        const QSize need = captionNeed(w);
        if (need.width() <= 0)
            continue;
        if (w->maximumWidth() < need.width()) {
            if (w->minimumWidth() == w->maximumWidth())
                w->setFixedWidth(need.width());
            else
                w->setMaximumWidth(need.width());
        }
        // An explicit minimum replaces the widget's own minimum hint in a layout, so it
        // is set only where it asks for more than the widget asks for anyway.
        const int has =
            w->minimumWidth() > 0 ? w->minimumWidth() : w->minimumSizeHint().width();
        if (laidOut(w) || w->minimumWidth() > 0) {
            if (has < need.width())
                w->setMinimumWidth(need.width());
        } else if (w->width() < need.width())
            w->resize(need.width(), w->height());
        if (need.height() > 0 && w->maximumHeight() < need.height())
            w->setMaximumHeight(need.height());
    }
    // The layouts learn the new minimums from the inside out (a page of tabs not on show
    // included), then the window makes room for what its layout now needs.
    for (auto it = widgets.crbegin(); it != widgets.crend(); ++it) {
        if (QLayout *inner = (*it)->layout()) {
            inner->invalidate();
            inner->activate(); // the nested layouts too
        }
        (*it)->updateGeometry();
    }
    QLayout *layout = window->layout();
    if (!layout)
        return;
    layout->invalidate();
    layout->activate();
    const QSize needed = layout->totalMinimumSize().expandedTo(window->minimumSizeHint());
    const QSize size = window->size().expandedTo(needed);
    if (size == window->size())
        return;
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(size);
    else
        window->resize(size);
}

bool ownedByControl(const QLineEdit *box)
{
    const QWidget *parent = box->parentWidget();
    return box->property(kKeepsItsText).toBool() || qobject_cast<const QComboBox *>(parent);
}

void showNamesFromStart(QWidget *window)
{
    const auto boxes = window->findChildren<QLineEdit *>();
    for (QLineEdit *box : boxes) {
        // Date and time boxes, and the text boxes of drop-downs, manage their own text.
        if (ownedByControl(box))
            continue;
        QObject::connect(box, &QLineEdit::textChanged, box, [box] {
            if (box->isReadOnly())
                box->setCursorPosition(0);
        });
    }
}

} // namespace platform
