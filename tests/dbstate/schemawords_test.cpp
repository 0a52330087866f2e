/*
 * Tests the sentences that dbstate builds about what a server's schemas hold. heldText describes
 * which schemas are present and what they lack, keptText, resetWords and stateWords name objects
 * the program never makes, and small helpers join names, number steps and quote a command for the
 * shell. Each case fills a SchemaCheck by hand with a state, the schemas present, the install
 * record, missing tables and foreign objects, then compares the exact text produced, so any change
 * of wording shows up as a failure.
 */
#include "dbstate/schemawords.h"

#include <gtest/gtest.h>

using dbstate::SchemaCheck;
using dbstate::SchemaState;

namespace {

// Builds a check in state Some. An empty record means no record of an install, and passing
// dbstate::kInstallEnded marks an install that ended. missingTables lists the tables absent from
// the schemas that are present.
SchemaCheck some(const QStringList &present, const QString &record = {},
                 const QStringList &missingTables = {})
{
    SchemaCheck check;
    check.state = SchemaState::Some;
    check.present = present;
    check.record = record;
    check.missingTables = missingTables;
    return check;
}

} // namespace

// What a server holds, as the start-up and the commands both say it after the server's name.
TEST(SchemaWords, WhatAServerHoldsIsSaidWithWhatItLacks)
{
    SchemaCheck begun;
    begun.state = SchemaState::Begun;
    SchemaCheck begunWithRows = begun;
    begunWithRows.organisation = QStringList{QStringLiteral("1 unit"), QStringLiteral("2 users")};
    // Five missing tables, of which the text names only the first three and then says "and 2
    // more".
    const QStringList lacking{QStringLiteral("hr0910.hr_department"),
                              QStringLiteral("hr0910.hr_emp_group"),
                              QStringLiteral("hr0910.hr_class"), QStringLiteral("hr0910.hr_shift"),
                              QStringLiteral("hr0910.hr_hra")};
    // A default check, which names no schema as present, but with hr0910 existing, gives the "none
    // ... but the empty schema hr0910" sentence.
    SchemaCheck emptyHr;
    emptyHr.existing = {QStringLiteral("hr0910")};
    SchemaCheck withProcedure = some({QStringLiteral("hr0910")});
    withProcedure.foreign = {QStringLiteral("the procedure hr0910.keep_totals")};
    SchemaCheck withViewAndTable = some({QStringLiteral("hr0910")});
    withViewAndTable.foreign = {QStringLiteral("the table hr0910.notes"),
                                QStringLiteral("the view hr0910.heads")};
    SchemaCheck begunWithTable = begun;
    begunWithTable.foreign = {QStringLiteral("the table tarvelo.phone_notes")};
    // Five foreign tables: as with missing tables, the sentence names three and ends with "and 2
    // more".
    SchemaCheck withMany = some({QStringLiteral("accs_21_22")});
    for (const char *table : {"ledger", "vouchers", "heads", "banks", "cheques"})
        withMany.foreign << QStringLiteral("the table accs_21_22.%1").arg(QLatin1String(table));
    // Every schema in dbstate::kSchemas is present and no install is recorded, yet an upgrade-step
    // table exists. The text therefore rules out a database of an earlier build, since those made
    // no step table.
    SchemaCheck stepTablesUnrecorded = some(dbstate::kSchemas);
    stepTablesUnrecorded.unrecordedStepTables = {QStringLiteral("hr0910.hr_sal_run")};
    // The install record names an ended install, while schemas carries the settings' list, which
    // ends in accs_22_23. The sentence then names accs_22_23 as the schema it lacks and adds no
    // "removed since" clause, unlike the case with the default list.
    SchemaCheck otherAccounts =
        some({QStringLiteral("tarvelo"), QStringLiteral("hr0910")}, dbstate::kInstallEnded);
    otherAccounts.schemas = {QStringLiteral("tarvelo"), QStringLiteral("hr0910"),
                             QStringLiteral("accs_22_23")};
    const struct
    {
        const char *name;
        SchemaCheck check;
        const char *says;
    } cases[] = {
        {"none", SchemaCheck{}, "holds none of the schemas tarvelo, hr0910 and accs_21_22"},
        {"some", some({QStringLiteral("tarvelo")}),
         "holds the schemas tarvelo but not hr0910 and accs_21_22, and no record of an install "
         "of this program"},
        // The record is in hr0910: without it nothing is known of how the others came.
        {"all but the record's schema",
         some({QStringLiteral("tarvelo"), QStringLiteral("accs_21_22")}),
         "holds the schemas tarvelo and accs_21_22 but not hr0910, and no record of an install "
         "of this program"},
        {"none, with an empty schema", emptyHr, "holds none of the schemas tarvelo, hr0910 and "
         "accs_21_22 but the empty schema hr0910"},
        {"a schema holding a routine alone", withProcedure,
         "holds the schemas hr0910 but not tarvelo and accs_21_22, and no record of an install "
         "of this program; the schemas hold the procedure hr0910.keep_totals, which this "
         "program never makes"},
        {"a schema holding a table of another name and a view", withViewAndTable,
         "holds the schemas hr0910 but not tarvelo and accs_21_22, and no record of an install "
         "of this program; the schemas hold the table hr0910.notes and the view hr0910.heads, "
         "which this program never makes"},
        {"a schema holding many tables of other names", withMany,
         "holds the schemas accs_21_22 but not tarvelo and hr0910, and no record of an install "
         "of this program; the schemas hold the table accs_21_22.ledger, the table "
         "accs_21_22.vouchers, the table accs_21_22.heads and 2 more, which this program never "
         "makes"},
        {"tables of a step, unrecorded", stepTablesUnrecorded,
         "holds the schemas tarvelo, hr0910 and accs_21_22 with every table of the builds of "
         "this program and hr0910.hr_sal_run of its upgrade steps, but no record of an install "
         "nor of those steps: it is no database of an earlier build, which made no table of a "
         "step"},
        // The install made accs_21_22, not the accounts schema the settings name.
        {"an install that ended, without the settings' accounts schema", otherAccounts,
         "holds the schemas tarvelo and hr0910 of an install of this program that ended, but "
         "not accs_22_23"},
        {"every schema, lacking tables",
         some({QStringLiteral("tarvelo"), QStringLiteral("hr0910"), QStringLiteral("accs_21_22")},
              {}, lacking),
         "holds the schemas tarvelo, hr0910 and accs_21_22, lacking 5 of the 59 tables every "
         "build of this program made in them (hr0910.hr_department, hr0910.hr_emp_group, "
         "hr0910.hr_class and 2 more), and no record of an install of this program"},
        {"an install that ended, without a schema",
         some({QStringLiteral("tarvelo"), QStringLiteral("hr0910")}, dbstate::kInstallEnded),
         "holds the schemas tarvelo and hr0910 of an install of this program that ended, but "
         "not accs_21_22: it was removed since"},
        {"an install that ended, without two schemas",
         some({QStringLiteral("hr0910")}, dbstate::kInstallEnded),
         "holds the schemas hr0910 of an install of this program that ended, but not tarvelo "
         "and accs_21_22: they were removed since"},
        {"an install that ended, without a table",
         some({QStringLiteral("tarvelo"), QStringLiteral("hr0910"), QStringLiteral("accs_21_22")},
              dbstate::kInstallEnded, {QStringLiteral("hr0910.hr_shift")}),
         "holds the schemas tarvelo, hr0910 and accs_21_22 of an install of this program that "
         "ended, lacking 1 of the 59 tables it made in them (hr0910.hr_shift): it was removed "
         "since"},
        {"begun", begun, "holds an install of the schemas that began and did not end"},
        {"begun, with a table made since", begunWithTable,
         "holds an install of the schemas that began and did not end; the schemas hold the "
         "table tarvelo.phone_notes, which this program never makes"},
        {"begun, with an organisation", begunWithRows,
         "holds an install of the schemas that began and did not end, and an organisation's "
         "rows were entered there since (1 unit, 2 users)"},
    };
    // The strings are compared as std::string so a failing case prints both sentences in full.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dbstate::heldText(c.check).toStdString(), c.says);
    }
}

TEST(SchemaWords, StepsAndNamesReadAsASentence)
{
    // stepsText switches between "step" and "steps" by count. listed returns empty for no names,
    // the name alone for one, and commas with a final "and" for more.
    EXPECT_EQ(dbstate::stepsText({2}), QStringLiteral("step 2"));
    EXPECT_EQ(dbstate::stepsText({1, 2}), QStringLiteral("steps 1, 2"));
    EXPECT_EQ(dbstate::listed({}), QString());
    EXPECT_EQ(dbstate::listed({QStringLiteral("a")}), QStringLiteral("a"));
    EXPECT_EQ(dbstate::listed({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}),
              QStringLiteral("a, b and c"));
    // A user name with a space comes back single-quoted. Inside single quotes a quote is written
    // by closing the quotes, adding an escaped quote and reopening, so "it's" becomes 'it'\''s'.
    EXPECT_EQ(dbstate::adminCommand(QStringLiteral("upgrade"), QStringLiteral("db.example"), 3307,
                                    QStringLiteral("hr admin")),
              QStringLiteral("scripts/db upgrade --host db.example --port 3307 --user 'hr admin'"));
    EXPECT_EQ(dbstate::shellWord(QStringLiteral("it's")), QStringLiteral("'it'\\''s'"));
}

// A database the commands work on, or refuse for another reason, names what the program never
// makes in a sentence of its own; the private server's reset and demo, which drop the schemas
// whole, refuse it, sending it elsewhere first.
TEST(SchemaWords, WhatTheProgramNeverMakesIsNamedAndLeftAsItIs)
{
    // With nothing foreign the kept text is empty. One object takes the singular "it is left", and
    // two take "they are left", as the stopped case below shows.
    SchemaCheck installed;
    installed.state = SchemaState::Installed;
    EXPECT_EQ(dbstate::keptText(installed), QString());
    installed.foreign = {QStringLiteral("the event hr0910.nightly")};
    EXPECT_EQ(dbstate::keptText(installed),
              QStringLiteral("The schemas hold the event hr0910.nightly, which this program never "
                             "makes: it is left as it is."));

    // On the private server the reset wording names the server and refuses to reset: it tells the
    // user to move or drop the foreign object first, because a reset and the demo drop the schemas
    // whole.
    dbstate::Mending privateServer;
    privateServer.server = QStringLiteral("the private server");
    privateServer.privateServer = true;
    const dbstate::StateWords reset = dbstate::resetWords(installed, privateServer);
    EXPECT_EQ(reset.held, QStringLiteral("the schemas on the private server hold the event "
                                         "hr0910.nightly, which this program never makes"));
    EXPECT_EQ(reset.mend, QStringLiteral("scripts/db reset and demo drop nothing that this "
                                         "program never makes: move it to a schema of its own, "
                                         "or drop it, first."));

    // A reset that stopped on its way leaves what a reset mends, once that is moved.
    SchemaCheck stopped = some({QStringLiteral("hr0910")}, dbstate::kInstallEnded);
    stopped.foreign = {QStringLiteral("the view hr0910.heads"),
                       QStringLiteral("the table hr0910.notes")};
    // stateWords puts the foreign objects at the end of both the held sentence and the mending
    // advice, and resetWords gives the same held sentence for this check.
    const dbstate::StateWords start = dbstate::stateWords(stopped, privateServer);
    EXPECT_EQ(dbstate::keptText(stopped),
              QStringLiteral("The schemas hold the view hr0910.heads and the table hr0910.notes, "
                             "which this program never makes: they are left as they are."));
    EXPECT_TRUE(start.held.endsWith(QStringLiteral("; the schemas hold the view hr0910.heads and "
                                                   "the table hr0910.notes, which this program "
                                                   "never makes")))
        << start.held.toStdString();
    EXPECT_TRUE(start.mend.endsWith(QStringLiteral(" scripts/db reset and demo drop nothing that "
                                                   "this program never makes: move them to a "
                                                   "schema of their own, or drop them, "
                                                   "first.")))
        << start.mend.toStdString();
    EXPECT_EQ(dbstate::resetWords(stopped, privateServer).held, start.held);
}
