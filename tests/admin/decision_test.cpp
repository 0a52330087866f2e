/*
 * Tests admin::decide. It maps a command, a schema check and a flag for the private server to
 * either a piece of work or a refusal. Small helpers build a SchemaCheck for each kind of
 * database, and said() turns a Decision into a short phrase. Two tables then give the expected
 * phrase for each command, one for the organisation's server and one for the private server.
 */
#include "admin/decision.h"

#include <gtest/gtest.h>

#include <string>

using admin::Command;
using admin::Decision;
using admin::Refusal;
using admin::Work;
using dbstate::SchemaCheck;
using dbstate::SchemaState;

namespace {

// The newest step defaults to kSchemaSteps, so a bare database(SchemaState::Installed) counts as
// current and has no missing steps.
SchemaCheck database(SchemaState state, QList<int> missing = {},
                     int newest = dbstate::kSchemaSteps)
{
    SchemaCheck check;
    check.state = state;
    check.missing = missing;
    check.newest = newest;
    return check;
}

// A non-empty organisation list on a Begun check turns "refuse: begun" into "refuse: begun with an
// organisation" for every command.
SchemaCheck begunWithOrganisation()
{
    SchemaCheck check = database(SchemaState::Begun);
    check.organisation = QStringList{QStringLiteral("1 unit")};
    return check;
}

// An install that began, where a routine was made since.
SchemaCheck begunWithARoutine()
{
    SchemaCheck check = database(SchemaState::Begun);
    check.foreign = QStringList{QStringLiteral("the procedure hr0910.keep_totals")};
    return check;
}

// An installed database, where an administrator made a view since.
SchemaCheck installedWithAView()
{
    SchemaCheck check = database(SchemaState::Installed);
    check.foreign = QStringList{QStringLiteral("the view hr0910.heads")};
    return check;
}

// Nothing in the schemas, and an empty one there (an undo stopped before its last statement).
SchemaCheck noneWithAnEmptySchema()
{
    SchemaCheck check = database(SchemaState::None);
    check.existing = QStringList{QStringLiteral("hr0910")};
    return check;
}

std::string said(const Decision &d)
{
    // get_if returns null when the Decision holds a Refusal, and the code then falls through to
    // the switch below.
    if (const Work *work = std::get_if<Work>(&d)) {
        switch (*work) {
        case Work::Install:
            return "install";
        case Work::Reinstall:
            return "reinstall";
        case Work::Undo:
            return "undo";
        case Work::Upgrade:
            return "upgrade";
        case Work::RecordAndUpgrade:
            return "record and upgrade";
        case Work::AddUnit:
            return "add the unit";
        case Work::AddCompany:
            return "add the company";
        }
    }
    // Reached only for a Refusal, because each Work enumerator returns above.
    switch (std::get<Refusal>(d)) {
    case Refusal::Working:
        return "refuse: working";
    case Refusal::HoldsNone:
        return "refuse: none";
    case Refusal::NothingToUndo:
        return "refuse: nothing to undo";
    case Refusal::HoldsSome:
        return "refuse: some";
    case Refusal::HoldsBegun:
        return "refuse: begun";
    case Refusal::HoldsBegunOrganisation:
        return "refuse: begun with an organisation";
    case Refusal::AlreadyInstalled:
        return "refuse: installed";
    case Refusal::InstallEnded:
        return "refuse: the install ended";
    case Refusal::EarlierBuild:
        return "refuse: an earlier build's";
    case Refusal::Newer:
        return "refuse: newer";
    case Refusal::LacksSteps:
        return "refuse: lacks steps";
    case Refusal::HoldsForeign:
        return "refuse: what no install makes";
    }
    // Reached only for a value outside the listed enumerators. The empty phrase matches no
    // expected text, so such a test fails.
    return {};
}

// Holds one kind of database and the phrase each of the five commands on the organisation's server
// must produce for it.
struct Row
{
    const char *name;
    SchemaCheck check;
    const char *install;
    const char *undo;
    const char *upgrade;
    const char *addUnit;
    const char *addCompany;
};

} // namespace

// Every kind of database against every command of the organisation's server: the command works
// where it can, and otherwise refuses naming what the server holds. Nothing an install did not
// make, and nothing of an organisation, is ever removed.
TEST(Decision, EachCommandDoesWhatTheDatabaseAllowsOnTheOrganisationsServer)
{
    // "none" installs and refuses the rest; undo refuses with "nothing to undo" unless an empty
    // schema is left behind. "Some" and "worked on" refuse every command alike. Upgrade works
    // wherever steps are missing, but adding a unit or company then refuses with "lacks steps".
    // The newer rows use kSchemaSteps + 1, one step beyond this build's count.
    const Row rows[] = {
        {"none", database(SchemaState::None), "install", "refuse: nothing to undo",
         "refuse: none", "refuse: none", "refuse: none"},
        {"none, with an empty schema", noneWithAnEmptySchema(), "install", "undo",
         "refuse: none", "refuse: none", "refuse: none"},
        {"some", database(SchemaState::Some), "refuse: some", "refuse: some", "refuse: some",
         "refuse: some", "refuse: some"},
        {"begun", database(SchemaState::Begun), "refuse: begun", "undo", "refuse: begun",
         "refuse: begun", "refuse: begun"},
        // The undo removes nothing that no install makes.
        {"begun, with a routine made since", begunWithARoutine(),
         "refuse: begun with an organisation", "refuse: begun with an organisation",
         "refuse: begun with an organisation", "refuse: begun with an organisation",
         "refuse: begun with an organisation"},
        {"begun with an organisation", begunWithOrganisation(),
         "refuse: begun with an organisation", "refuse: begun with an organisation",
         "refuse: begun with an organisation", "refuse: begun with an organisation",
         "refuse: begun with an organisation"},
        {"installed, current", database(SchemaState::Installed), "refuse: installed",
         "refuse: the install ended", "upgrade", "add the unit", "add the company"},
        {"installed, lacking a step", database(SchemaState::Installed, {2}, 1),
         "refuse: installed", "refuse: the install ended", "upgrade", "refuse: lacks steps",
         "refuse: lacks steps"},
        // Works beside what an administrator made, and leaves it as it is.
        {"installed, with a view made since", installedWithAView(), "refuse: installed",
         "refuse: the install ended", "upgrade", "add the unit", "add the company"},
        {"installed, newer", database(SchemaState::Installed, {}, dbstate::kSchemaSteps + 1),
         "refuse: installed",
         "refuse: the install ended", "refuse: newer", "refuse: newer", "refuse: newer"},
        {"an earlier build's", database(SchemaState::Unrecorded, {1, 2}, 0), "refuse: installed",
         "refuse: an earlier build's", "record and upgrade", "refuse: lacks steps",
         "refuse: lacks steps"},
        {"an earlier build's with every step", database(SchemaState::Unrecorded),
         "refuse: installed", "refuse: an earlier build's", "record and upgrade", "add the unit",
         "add the company"},
        {"worked on", database(SchemaState::Working), "refuse: working", "refuse: working",
         "refuse: working", "refuse: working", "refuse: working"},
    };
    // Each command is asked with false as the flag, meaning the organisation's server.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(said(admin::decide(Command::Install, r.check, false)), r.install);
        EXPECT_EQ(said(admin::decide(Command::UndoInstall, r.check, false)), r.undo);
        EXPECT_EQ(said(admin::decide(Command::Upgrade, r.check, false)), r.upgrade);
        EXPECT_EQ(said(admin::decide(Command::AddUnit, r.check, false)), r.addUnit);
        EXPECT_EQ(said(admin::decide(Command::AddCompany, r.check, false)), r.addCompany);
    }
}

// The private server's upgrade and start install a server that holds nothing, and its reset and
// demo empty whatever it holds, but never under another command's work, nor when the schemas
// hold what no install makes, which they would drop with them.
TEST(Decision, ThePrivateServerIsInstalledWhereEmptyAndEmptiedOnlyByResetAndDemo)
{
    // Unlike the organisation's server, the private server upgrades an installed database from
    // Start too. Reset reinstalls every kind of database except one holding something no install
    // makes, or one being worked on.
    const struct
    {
        const char *name;
        SchemaCheck check;
        const char *start;
        const char *reset;
    } rows[] = {
        {"none", database(SchemaState::None), "install", "reinstall"},
        {"some", database(SchemaState::Some), "refuse: some", "reinstall"},
        {"begun", database(SchemaState::Begun), "refuse: begun", "reinstall"},
        {"begun with an organisation", begunWithOrganisation(),
         "refuse: begun with an organisation", "reinstall"},
        {"installed, lacking a step", database(SchemaState::Installed, {2}, 1), "upgrade",
         "reinstall"},
        {"installed, with a view made since", installedWithAView(), "upgrade",
         "refuse: what no install makes"},
        {"begun, with a routine made since", begunWithARoutine(),
         "refuse: begun with an organisation", "refuse: what no install makes"},
        {"installed, newer", database(SchemaState::Installed, {}, dbstate::kSchemaSteps + 1),
         "refuse: newer",
         "reinstall"},
        {"an earlier build's", database(SchemaState::Unrecorded, {1, 2}, 0),
         "record and upgrade", "reinstall"},
        {"worked on", database(SchemaState::Working), "refuse: working", "refuse: working"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // Start and Upgrade must give the same phrase on the private server, so one column serves
        // both. Reset and Demo share the other column the same way.
        EXPECT_EQ(said(admin::decide(Command::Start, r.check, true)), r.start);
        EXPECT_EQ(said(admin::decide(Command::Upgrade, r.check, true)), r.start);
        EXPECT_EQ(said(admin::decide(Command::Reset, r.check, true)), r.reset);
        EXPECT_EQ(said(admin::decide(Command::Demo, r.check, true)), r.reset);
    }
    // The private server's install is the organisation's: into a server that holds none.
    EXPECT_EQ(said(admin::decide(Command::Install, database(SchemaState::None), true)),
              "install");
    // An installed database refuses the install even on the private server; only Reset and Demo
    // replace it.
    EXPECT_EQ(said(admin::decide(Command::Install, database(SchemaState::Installed), true)),
              "refuse: installed");
}
