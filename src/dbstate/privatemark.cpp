/*
 * Asks the server for its data folder, cleans that path, and looks for the mark file in it on this
 * machine's own file system; an empty answer from the server means no private server.
 */
#include "privatemark.h"

#include <QDir>
#include <QFileInfo>

namespace dbstate {

namespace {

const QString kDataFolderSql = QStringLiteral("SELECT @@datadir");

} // namespace

QString dataFolderOf(platform::Db &db)
{
    return QDir::cleanPath(db.singleValue(kDataFolderSql));
}

bool isPrivateServer(platform::Db &db)
{
    const QString folder = dataFolderOf(db);
    return !folder.isEmpty() && QFileInfo(QDir(folder).filePath(kPrivateServerMark)).isFile();
}

QString demoNotLoaded()
{
    return QStringLiteral("holds no organisation: the demo organisation is not loaded; "
                          "scripts/db start --demo loads it");
}

} // namespace dbstate
