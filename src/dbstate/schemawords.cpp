#include "schemawords.h"

#include <QRegularExpression>

namespace dbstate {

namespace {

// The tables a database lacks, named up to a few: "hr0910.hr_shift", "a, b, c and 41 more".
QString someTables(const QStringList &tables)
{
    constexpr qsizetype kNamed = 3;
    if (tables.size() <= kNamed + 1)
        return listed(tables);
    return QStringLiteral("%1 and %2 more")
        .arg(tables.mid(0, kNamed).join(QStringLiteral(", ")))
        .arg(tables.size() - kNamed);
}

// The tables of the builds that a database whose schemas are all there lacks.
QString lackingTables(const SchemaCheck &check, const QString &whoseTables)
{
    return QStringLiteral("lacking %1 of the %2 tables %3 (%4)")
        .arg(check.missingTables.size())
        .arg(kBuildTables.size())
        .arg(whoseTables, someTables(check.missingTables));
}

// Part of a database: the schemas that are there and what they lack.
QString someText(const SchemaCheck &check)
{
    const QString present = listed(check.present);
    const QString absent = listed(check.absent());
    if (check.record == kInstallEnded) {
        if (check.missingTables.isEmpty())
            return QStringLiteral("holds the schemas %1 of an install of this program that "
                                  "ended, but not %2: %3 removed since")
                .arg(present, absent,
                     check.absent().size() == 1 ? QStringLiteral("it was")
                                                : QStringLiteral("they were"));
        return QStringLiteral("holds the schemas %1 of an install of this program that ended, "
                              "%2: %3 removed since")
            .arg(present, lackingTables(check, QStringLiteral("it made in them")),
                 check.missingTables.size() == 1 ? QStringLiteral("it was")
                                                 : QStringLiteral("they were"));
    }
    if (check.missingTables.isEmpty())
        return QStringLiteral("holds the schemas %1 but not %2, and no install of this program "
                              "began there")
            .arg(present, absent);
    return QStringLiteral("holds the schemas %1, %2, and no install of this program began there")
        .arg(present, lackingTables(check, QStringLiteral("every build of this program made in "
                                                          "them")));
}

} // namespace

QString listed(const QStringList &names)
{
    if (names.size() < 2)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ")
           + names.last();
}

QString schemasText()
{
    return listed(kSchemas);
}

QString stepsText(const QList<int> &steps)
{
    QStringList numbers;
    for (int step : steps)
        numbers << QString::number(step);
    return (steps.size() == 1 ? QStringLiteral("step ") : QStringLiteral("steps "))
           + numbers.join(QStringLiteral(", "));
}

QString heldText(const SchemaCheck &check)
{
    switch (check.state) {
    case SchemaState::None:
        return QStringLiteral("holds none of the schemas %1").arg(schemasText());
    case SchemaState::Some:
        return someText(check);
    case SchemaState::Begun: {
        const QString begun =
            QStringLiteral("holds an install of the schemas that began and did not end");
        if (check.organisation.isEmpty())
            return begun;
        return begun
               + QStringLiteral(", and an organisation's rows were entered there since (%1)")
                     .arg(check.organisation.join(QStringLiteral(", ")));
    }
    case SchemaState::Installed:
    case SchemaState::Unrecorded:
    case SchemaState::Working:
        break;
    }
    return {};
}

QString shellWord(const QString &value)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.:@%+=,/-]+$"));
    if (plain.match(value).hasMatch())
        return value;
    QString quoted = value;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString adminCommand(const QString &command, const QString &host, int port, const QString &user,
                     const QString &more)
{
    QString line = QStringLiteral("scripts/db ") + command;
    if (!host.isEmpty()) {
        line += QStringLiteral(" --host ") + shellWord(host) + QStringLiteral(" --port ")
                + QString::number(port) + QStringLiteral(" --user ") + shellWord(user);
    }
    if (!more.isEmpty())
        line += QLatin1Char(' ') + more;
    return line;
}

} // namespace dbstate
