/*
 * Keeps one registry for the whole program of relist callbacks, each with the tables its list
 * reads. recordsSaved first drops the entries whose list object has been deleted, then runs every
 * remaining callback that reads any of the saved tables.
 */
#include "savedrecords.h"

#include <QObject>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

struct Relist
{
    QPointer<QObject> list;
    QStringList tables;
    std::function<void()> relist;
};

std::vector<Relist> &relists()
{
    static std::vector<Relist> all;
    return all;
}

bool readsAny(const QStringList &read, const QStringList &written)
{
    return std::any_of(written.begin(), written.end(),
                       [&read](const QString &table) { return read.contains(table); });
}

} // namespace

void recordsSaved(const QStringList &tables)
{
    // A QPointer turns null once its list is deleted.
    std::erase_if(relists(), [](const Relist &r) { return !r.list; });
    // A list may close, or another open, while one reads its rows again.
    const std::vector<Relist> now = relists();
    for (const Relist &r : now) {
        if (r.list && readsAny(r.tables, tables))
            r.relist();
    }
}

void relistAfterSaves(QObject *list, const QStringList &tables, std::function<void()> relist)
{
    relists().push_back({list, tables, std::move(relist)});
}

} // namespace platform
