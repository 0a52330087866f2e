#pragma once

#include "admin/request.h"
#include "dbstate/schemastate.h"

#include <variant>

namespace admin {

// What a command does to the database it found.
enum class Work {
    Install,          // the schemas, every step and the first rows, into a server holding none
    Reinstall,        // the private server emptied, then installed
    Undo,             // removes what an install that did not end made, or empty schemas
    Upgrade,          // applies the steps the database lacks (none: it is up to date)
    RecordAndUpgrade, // records an earlier build's whole database as installed, then upgrades it
    AddUnit,
    AddCompany,
};

// Why a command leaves the database as it found it.
enum class Refusal {
    Working,                // another command works on the database
    HoldsNone,              // nothing is installed
    NothingToUndo,          // the undo, where nothing is installed
    HoldsSome,              // part of a database, which no command completes or removes
    HoldsBegun,             // an install that did not end, which the undo removes
    HoldsBegunOrganisation, // the same with an organisation's rows, or what no install makes: no
                            // undo
    AlreadyInstalled,       // an install, where the database is there
    InstallEnded,           // the undo, of an install that ended
    EarlierBuild,           // the undo, of an earlier build's database
    Newer,                  // the database has a step this build lacks
    LacksSteps,             // a unit or company, before the upgrade
    HoldsForeign,           // the private server's reset or demo, where the schemas hold what no
                            // install makes
};

using Decision = std::variant<Work, Refusal>;

// What the command does to a database that holds what `check` says. A command removes only what
// an install made and did not end, nothing of an organisation, and nothing that no install
// makes; on the private server an upgrade (and start) installs a server that holds nothing, and
// reset and demo empty it first.
Decision decide(Command command, const dbstate::SchemaCheck &check, bool privateServer);

} // namespace admin
