/*
 * Lists the build's SQL resources and reads their statements: folders are listed in name order,
 * upgrade file names give each step its number, stepsProblem checks those numbers, and
 * statementsOf hands a file's text to splitStatements.
 */
#include "sqlfiles.h"

#include "admin/statements.h"
#include "dbstate/schemastate.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace admin {

namespace {

QStringList filesOf(const QString &folder)
{
    QStringList paths;
    const QDir dir(folder);
    // Name order is number order only because step numbers have four digits: 0002 sorts before
    // 0010.
    for (const QString &name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

} // namespace

QStringList schemaFiles()
{
    return filesOf(QStringLiteral(":/db/schema"));
}

QList<UpgradeStep> upgradeSteps()
{
    static const QRegularExpression named(QStringLiteral("^([0-9]{4})-[a-z0-9-]+\\.sql$"));
    QList<UpgradeStep> steps;
    for (const QString &path : filesOf(QStringLiteral(":/db/upgrade"))) {
        const QString name = QFileInfo(path).fileName();
        const QRegularExpressionMatch m = named.match(name);
        // A name that does not match gets number 0, which stepsProblem refuses rather than
        // skipping the file.
        steps.append({m.hasMatch() ? m.captured(1).toInt() : 0, name, path});
    }
    return steps;
}

QString stepsProblem(const QList<UpgradeStep> &steps)
{
    for (qsizetype i = 0; i < steps.size(); ++i) {
        if (steps.at(i).number == 0)
            return QStringLiteral("the build's upgrade step %1 is not named NNNN-words.sql")
                .arg(steps.at(i).name);
        // Entry i must carry number i + 1: with steps 1, 2 and 4, the third entry reports step 3
        // missing before the 0004 file.
        if (steps.at(i).number != i + 1)
            return QStringLiteral("the build lacks upgrade step %1 before %2")
                .arg(i + 1)
                .arg(steps.at(i).name);
    }
    if (steps.size() != dbstate::kSchemaSteps)
        return QStringLiteral("the build holds %1 upgrade steps and the program knows %2")
            .arg(steps.size())
            .arg(dbstate::kSchemaSteps);
    return {};
}

QStringList statementsOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the build lacks its file " + path.toStdString());
    return splitStatements(QString::fromUtf8(file.readAll()));
}

} // namespace admin
