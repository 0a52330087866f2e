#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

namespace platform {

// A list window open beside a window that stores records shows them as stored. The window that
// stored says which tables it wrote once its save has committed (recordsSaved); every list
// window that reads one of them reads its rows again then (relistAfterSaves), for what it
// listed last, as its filters were taken then: never for a text its boxes show meanwhile, and
// not at all before it listed anything.
void recordsSaved(const QStringList &tables);
// Runs `relist` after each save of one of `tables`, while `list` lives.
void relistAfterSaves(QObject *list, const QStringList &tables, std::function<void()> relist);

} // namespace platform
