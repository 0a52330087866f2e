/*
 * Turns a SchemaCheck into the sentences that are shown about a server. heldText says what the
 * server holds, and stateWords and resetWords pair that with what to do, as StateWords. The
 * private server in state Some or Begun gets its own mending words, because scripts/db reset and
 * demo can rebuild it. listed writes lists of names, fewNamed shortens them, and adminCommand
 * builds a scripts/db command line, quoting each value that a shell would not take as it stands.
 */
#include "schemawords.h"

#include <QRegularExpression>

#include <algorithm>

namespace dbstate {

namespace {

// What is not whole on the private server, whatever it holds.
const QString kPrivateServerMend = QStringLiteral(
    "A scripts/db command that stopped on its way (a reset or demo, say) leaves it so: "
    "scripts/db reset empties it (nothing it holds is kept) and installs the schemas again with "
    "their seed rows, scripts/db demo with the demo organisation too.");

// Names up to a few: "hr0910.hr_shift", "a, b, c and 41 more".
QString fewNamed(const QStringList &names)
{
    // Four names or fewer are all listed. Five names a to e give "a, b, c and 2 more".
    constexpr qsizetype kNamed = 3;
    if (names.size() <= kNamed + 1)
        return listed(names);
    return QStringLiteral("%1 and %2 more")
        .arg(names.mid(0, kNamed).join(QStringLiteral(", ")))
        .arg(names.size() - kNamed);
}

// The tables of the builds that a database whose schemas are all there lacks.
QString lackingTables(const SchemaCheck &check, const QString &whoseTables)
{
    // The second number is always the size of kBuildTables, whatever the accounts schema. %3 and
    // %4 take the two values of the last arg call.
    return QStringLiteral("lacking %1 of the %2 tables %3 (%4)")
        .arg(check.missingTables.size())
        .arg(kBuildTables.size())
        .arg(whoseTables, fewNamed(check.missingTables));
}

// "it was" or "they were".
QString itWasOrTheyWere(qsizetype count)
{
    return count == 1 ? QStringLiteral("it was") : QStringLiteral("they were");
}

// What the schemas hold that this program never makes: "the schemas hold the procedure hr0910.p,
// which this program never makes", `schemas` naming them.
QString neverMade(const SchemaCheck &check, const QString &schemas = QStringLiteral("the schemas"))
{
    // The caller gives the subject, capitalised when it starts a sentence. fewNamed keeps the
    // sentence short when many things are foreign.
    return QStringLiteral("%1 hold %2, which this program never makes")
        .arg(schemas, fewNamed(check.foreign));
}

// The same after what the server holds: "; the schemas hold ...".
QString foreignText(const SchemaCheck &check)
{
    // Empty when nothing is foreign, so callers can always append it.
    if (check.foreign.isEmpty())
        return {};
    return QStringLiteral("; ") + neverMade(check);
}

// Reset and demo, which drop the private server's schemas whole, never drop what the program
// never makes.
QString privateForeignMend(const SchemaCheck &check)
{
    // Only the pronouns change with the count.
    return check.foreign.size() == 1
               ? QStringLiteral("scripts/db reset and demo drop nothing that this program never "
                                "makes: move it to a schema of its own, or drop it, first.")
               : QStringLiteral("scripts/db reset and demo drop nothing that this program never "
                                "makes: move them to a schema of their own, or drop them, "
                                "first.");
}

// Part of a database: the schemas that are there and what they lack, claiming no more of how
// they came than the install's record says.
QString someText(const SchemaCheck &check)
{
    const QString present = listed(check.present);
    // absent comes from present, so it also names schemas that are there but hold nothing.
    const QStringList absent = check.absent();
    if (check.record == kInstallEnded) {
        if (!check.missingTables.isEmpty())
            return QStringLiteral("holds the schemas %1 of an install of this program that ended, "
                                  "%2: %3 removed since")
                .arg(present, lackingTables(check, QStringLiteral("it made in them")),
                     itWasOrTheyWere(check.missingTables.size()));
        // The install made the schemas of kSchemas, not an accounts schema the settings name.
        const bool made = std::all_of(absent.begin(), absent.end(), [](const QString &schema) {
            return kSchemas.contains(schema);
        });
        return QStringLiteral("holds the schemas %1 of an install of this program that ended, but "
                              "not %2%3")
            .arg(present, listed(absent),
                 made ? QStringLiteral(": ") + itWasOrTheyWere(absent.size())
                            + QStringLiteral(" removed since")
                      : QString());
    }
    // Tested before the missing tables, in the order of checkSchema, which fills this list only
    // once no build table is missing.
    if (!check.unrecordedStepTables.isEmpty())
        return QStringLiteral("holds the schemas %1 with every table of the builds of this "
                              "program and %2 of its upgrade steps, but no record of an install "
                              "nor of those steps: it is no database of an earlier build, which "
                              "made no table of a step")
            .arg(present, listed(check.unrecordedStepTables));
    if (!check.missingTables.isEmpty())
        return QStringLiteral("holds the schemas %1, %2, and no record of an install of this "
                              "program")
            .arg(present, lackingTables(check, QStringLiteral("every build of this program made "
                                                              "in them")));
    // The remaining case: some schemas hold things while others do not, and no install ended.
    return QStringLiteral("holds the schemas %1 but not %2, and no record of an install of this "
                          "program")
        .arg(present, listed(absent));
}

// What to do with part of a database.
QString someMend(const SchemaCheck &check, const Mending &m)
{
    // The same order of tests as someText, so the advice matches the description given before it.
    if (check.record == kInstallEnded)
        return QStringLiteral("The program needs all of it, and scripts/db neither completes nor "
                              "removes what an install that ended made: restore the database "
                              "from its backup, or give the account its rights on what it lacks "
                              "(a server shows an account only what it may use).");
    if (!check.unrecordedStepTables.isEmpty())
        return QStringLiteral("scripts/db neither records nor upgrades a database whose record "
                              "was lost: restore the database, or its table %1.%2, from its "
                              "backup.")
            .arg(kRecordSchema, kStepTable);
    // m.install is the install command that the caller gives.
    return QStringLiteral("The program needs all three whole, as scripts/db install makes them, "
                          "and scripts/db neither completes nor removes schemas that hold no "
                          "record of an install: where they hold the organisation's data, "
                          "restore the database from its backup; where they hold nothing the "
                          "organisation needs, back them up, remove them (DROP DATABASE) and "
                          "run %1; where another application keeps its data there, install the "
                          "program on a server of its own.")
        .arg(m.install);
}

} // namespace

QString listed(const QStringList &names)
{
    // No names give an empty string and one name gives itself. More are joined with commas and a
    // final "and": "a, b and c".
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
    // Example: {3, 4} gives "steps 3, 4", and {2} gives "step 2".
    return (steps.size() == 1 ? QStringLiteral("step ") : QStringLiteral("steps "))
           + numbers.join(QStringLiteral(", "));
}

QString heldText(const SchemaCheck &check)
{
    // Only None, Some and Begun have words here. The other states give an empty string, which
    // resetWords replaces with the foreign things alone.
    switch (check.state) {
    case SchemaState::None: {
        const QString none = QStringLiteral("holds none of the schemas %1").arg(listed(check.schemas));
        // Even in state None, schemas can be there and hold nothing, and they are named after the
        // sentence.
        const QStringList empty = check.empty();
        if (empty.isEmpty())
            return none;
        return none
               + QStringLiteral(" but the empty %1 %2")
                     .arg(empty.size() == 1 ? QStringLiteral("schema") : QStringLiteral("schemas"),
                          listed(empty));
    }
    case SchemaState::Some:
        return someText(check) + foreignText(check);
    case SchemaState::Begun: {
        QString begun =
            QStringLiteral("holds an install of the schemas that began and did not end");
        if (!check.organisation.isEmpty())
            begun += QStringLiteral(", and an organisation's rows were entered there since (%1)")
                         .arg(check.organisation.join(QStringLiteral(", ")));
        return begun + foreignText(check);
    }
    case SchemaState::Installed:
    case SchemaState::Unrecorded:
    case SchemaState::Working:
        break;
    }
    return {};
}

StateWords stateWords(const SchemaCheck &check, const Mending &m)
{
    // held is built for every state, but only the private, None, Some and Begun cases use it.
    const QString held = m.server + QLatin1Char(' ') + heldText(check);
    // The private server is tested before the switch. In Some or Begun it always gets the reset
    // advice, plus the move-first advice when anything foreign is there.
    if (m.privateServer
        && (check.state == SchemaState::Some || check.state == SchemaState::Begun))
        return {held, check.foreign.isEmpty()
                          ? kPrivateServerMend
                          : kPrivateServerMend + QLatin1Char(' ') + privateForeignMend(check)};
    switch (check.state) {
    case SchemaState::Working:
        // The start, reset and demo commands are named only for a private server.
        return {QStringLiteral("a scripts/db command (%1an install or its undo, an upgrade, or a "
                               "new unit or company) is working on the database on %2 now")
                    .arg(m.privateServer ? QStringLiteral("start, reset or demo, ") : QString(),
                         m.server),
                QStringLiteral("Start again once it has ended.")};
    case SchemaState::None:
        return {held, QStringLiteral("%1 makes them.").arg(m.install)};
    case SchemaState::Some:
        return {held, someMend(check, m)};
    case SchemaState::Begun:
        // Undo is offered only when the schemas hold neither an organisation's rows nor foreign
        // things, since undo-install removes neither. Otherwise the schemas that exist are to be
        // backed up and dropped by hand.
        if (check.organisation.isEmpty() && check.foreign.isEmpty())
            return {held, QStringLiteral("%1 removes what it made (it holds no organisation "
                                         "yet); then %2 begins again.")
                              .arg(m.undo, m.install)};
        return {held, QStringLiteral("scripts/db undo-install removes nothing of an "
                                     "organisation, nor what this program never makes: back up "
                                     "the schemas %1; remove them (DROP DATABASE) only once "
                                     "nothing of them is needed, then %2 begins again.")
                          .arg(listed(check.existing), m.install)};
    case SchemaState::Installed:
    case SchemaState::Unrecorded:
        break;
    }
    // Installed and Unrecorded reach here. A newer step is reported before missing ones, and a
    // current database gives empty words.
    if (check.newer())
        return {QStringLiteral("the database on %1 has upgrade step %2, which this build does "
                               "not have: a newer build brought it up to date")
                    .arg(m.server)
                    .arg(check.newest),
                QStringLiteral("Every workstation and checkout works with the one build: bring "
                               "this one up to date.")};
    if (!check.missing.isEmpty())
        return {QStringLiteral("the database on %1 lacks upgrade %2 of this build")
                    .arg(m.server, stepsText(check.missing)),
                QStringLiteral("%1 applies %2.")
                    .arg(m.upgrade, check.missing.size() == 1 ? QStringLiteral("it")
                                                              : QStringLiteral("them"))};
    return {};
}

QString keptText(const SchemaCheck &check)
{
    if (check.foreign.isEmpty())
        return {};
    // Capitalised, so it starts a sentence of its own.
    return neverMade(check, QStringLiteral("The schemas"))
           + (check.foreign.size() == 1 ? QStringLiteral(": it is left as it is.")
                                        : QStringLiteral(": they are left as they are."));
}

StateWords resetWords(const SchemaCheck &check, const Mending &m)
{
    const QString held = heldText(check);
    // For a state that heldText does not describe, the words name only the foreign things. The
    // mending is always the move-first advice.
    return {held.isEmpty() ? neverMade(check, QStringLiteral("the schemas on ") + m.server)
                           : m.server + QLatin1Char(' ') + held,
            privateForeignMend(check)};
}

QString shellWord(const QString &value)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.:@%+=,/-]+$"));
    // A value made only of these characters is given back as it is. An empty value does not match,
    // because + needs at least one character, and it comes back as ''.
    if (plain.match(value).hasMatch())
        return value;
    QString quoted = value;
    // Each single quote becomes '\'' (close the quote, an escaped quote, open it again), so it's
    // becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString adminCommand(const QString &command, const QString &host, int port, const QString &user,
                     const QString &more)
{
    QString line = QStringLiteral("scripts/db ") + command;
    // Host, port and user are written only when a host is given. An empty host leaves out all
    // three.
    if (!host.isEmpty()) {
        line += QStringLiteral(" --host ") + shellWord(host) + QStringLiteral(" --port ")
                + QString::number(port) + QStringLiteral(" --user ") + shellWord(user);
    }
    // more goes last as it is given, with no quoting.
    if (!more.isEmpty())
        line += QLatin1Char(' ') + more;
    return line;
}

} // namespace dbstate
