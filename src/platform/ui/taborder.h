#pragma once

#include <QList>

class QWidget;

namespace platform {

// The controls of `window` that Tab can stop at, in the order the clerk reads the window: as
// its layouts place them, top to bottom and left to right. A grid of rows is read row by row;
// columns that an empty column sets apart are read one after the other, as the columns of a
// page are. A tab control gives its tabs first, then each page in turn. A control that holds
// others of its own (a sheet's cells, a grid's cell editors) is one place in the order, its
// own controls kept as it orders them; controls that no layout places come after those their
// frame lays out.
QList<QWidget *> readingOrder(QWidget *window);

// Tab and Shift+Tab take the window's controls in reading order (readingOrder). Windows::show
// and showByName do it for every window they load, but for a window that keeps an order of
// its own (kOwnTabOrder).
void tabInReadingOrder(QWidget *window);

} // namespace platform
