/*
 * Builds the two-list permissions widget. Each list is a three-column tree that shows only the
 * unit's name. fill loads units from UnitAccess queries into a list. move carries the selected
 * items across without touching the database, and codes reads the hidden code column back for the
 * save. A Delete key in the assigned list is caught by the event filter and becomes the
 * deletePressed signal, so it never reaches the tree.
 */
#include "unitlists.h"

#include "shell/session.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace shell::ui {

namespace {

// Columns of an item: the unit's name (shown), its code (the item's key) and its
// priority, both hidden.
constexpr int kNameCol = 0;
// The code and priority columns stay hidden; the priority is held as text (QString::number) and
// nothing here sorts by it, so the lists keep the order in which items were added.
constexpr int kCodeCol = 1;
constexpr int kPriorityCol = 2;

// ExtendedSelection lets the clerk pick several units with Shift or Ctrl and move them in one
// click; the root decoration is off because every item is top-level.
QTreeWidget *unitList(QWidget *parent, const char *name, const QString &heading)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setColumnCount(3);
    list->setHeaderLabels({heading, QString(), QString()});
    list->setColumnHidden(kCodeCol, true);
    list->setColumnHidden(kPriorityCol, true);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->header()->setStretchLastSection(true);
    return list;
}

// Picture 1 of the tab's image list, beside every unit.
QIcon unitPicture(const QWidget *w)
{
    return w->style()->standardIcon(QStyle::SP_DirIcon);
}

} // namespace

UnitLists::UnitLists(QWidget *parent)
    : QWidget(parent)
{
    LvAvailable = unitList(this, "LvAvailable", QStringLiteral("Available Units"));
    LvAssigned = unitList(this, "LvAssigned", QStringLiteral("Assigned Units"));
    CmAllow = new QPushButton(this);
    CmAllow->setObjectName(QStringLiteral("CmAllow"));
    CmAllow->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    CmDisallow = new QPushButton(this);
    CmDisallow->setObjectName(QStringLiteral("CmDisallow"));
    CmDisallow->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));

    auto *buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmAllow);
    buttons->addWidget(CmDisallow);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(LvAvailable, 1);
    layout->addLayout(buttons);
    layout->addWidget(LvAssigned, 1);

    connect(CmAllow, &QPushButton::clicked, this, &UnitLists::CmAllow_Click);
    connect(CmDisallow, &QPushButton::clicked, this, &UnitLists::CmDisallow_Click);
    // Only the assigned list is filtered, so Delete in the available list behaves as usual.
    LvAssigned->installEventFilter(this);
}

void UnitLists::fill(QTreeWidget *list, const std::vector<shell::Unit> &units)
{
    // clear() deletes the old items before the new units are added, so repeated loads never pile
    // up rows.
    list->clear();
    for (const shell::Unit &u : units) {
        auto *item = new QTreeWidgetItem(
            list, QStringList{u.name, u.code, QString::number(u.priority)});
        item->setIcon(kNameCol, unitPicture(list));
    }
}

void UnitLists::FillAvailableUnits()
{
    // A new user starts with no units assigned; the available list gets every unit from the
    // master, ordered by priority.
    LvAssigned->clear();
    fill(LvAvailable, shell::UnitAccess(mdlTarvelo::Conn()).allUnits());
}

void UnitLists::loadUser(int userId)
{
    // Both queries are ordered by priority, and together they split the unit master between the
    // two lists.
    const shell::UnitAccess access(mdlTarvelo::Conn());
    const std::vector<shell::Unit> assigned = access.assigned(userId);
    const std::vector<shell::Unit> available = access.available(userId);
    fill(LvAssigned, assigned);
    fill(LvAvailable, available);
}

void UnitLists::move(QTreeWidget *from, QTreeWidget *to)
{
    // Source order is kept: the selected items go, one after another, to the end.
    for (int i = 0; i < from->topLevelItemCount();) {
        QTreeWidgetItem *item = from->topLevelItem(i);
        if (!item->isSelected()) {
            ++i;
            continue;
        }
        // i is not advanced after a take, because the next item shifts into position i. For
        // example, with A(selected), B, C(selected): A is taken, B moves to index 0 and is skipped
        // (i becomes 1), then C is taken; the source keeps [B] and the target gains A then C.
        from->takeTopLevelItem(i);
        // The moved item is unselected; otherwise the opposite button would move it straight back
        // together with the clerk's next choice.
        item->setSelected(false);
        to->addTopLevelItem(item);
    }
}

void UnitLists::CmAllow_Click()
{
    move(LvAvailable, LvAssigned);
}

void UnitLists::CmDisallow_Click()
{
    move(LvAssigned, LvAvailable);
}

QStringList UnitLists::codes(const QTreeWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(kCodeCol);
    return out;
}

int UnitLists::assignedCount() const
{
    return LvAssigned->topLevelItemCount();
}

QStringList UnitLists::assignedCodes() const
{
    return codes(LvAssigned);
}

QStringList UnitLists::availableCodes() const
{
    return codes(LvAvailable);
}

QString UnitLists::selectedAssignedUnit() const
{
    // With several units selected, the one the clerk chose last is the one meant.
    const QTreeWidgetItem *item = LvAssigned->currentItem();
    // The current item can be unselected (after a Ctrl-click on it), so focus alone does not count
    // as a choice.
    return item && item->isSelected() ? item->text(kCodeCol) : QString();
}

void UnitLists::giveBack(const QStringList &codesToGive)
{
    for (int i = 0; i < LvAssigned->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = LvAssigned->topLevelItem(i);
        // The clerk's selection is replaced by exactly the given codes; codes not in the list are
        // ignored. The existing move then carries those items to the available list.
        item->setSelected(codesToGive.contains(item->text(kCodeCol)));
    }
    move(LvAssigned, LvAvailable);
}

void UnitLists::setEditing(bool editing)
{
    // Only the buttons are switched; the Delete key still emits deletePressed while editing is
    // off.
    CmAllow->setEnabled(editing);
    CmDisallow->setEnabled(editing);
}

bool UnitLists::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == LvAssigned && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        Q_EMIT deletePressed();
        // Returning true consumes the key press, so the tree never handles it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace shell::ui
