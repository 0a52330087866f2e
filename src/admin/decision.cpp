/*
 * Maps a command and what the schema check found to one piece of work or one refusal, without
 * sending a statement. The helpers sort a check into undoable, installed, or a refusal for a
 * database that is neither. decide() refuses every command while the state is Working, then
 * applies those helpers command by command.
 */
#include "decision.h"

namespace admin {

using dbstate::SchemaState;

namespace {

// An install that began and did not end, holding nothing but what it made.
bool undoable(const dbstate::SchemaCheck &check)
{
    // Begun alone is not enough: any organisation row or anything no install makes turns the
    // undo's answer into HoldsBegunOrganisation.
    return check.state == SchemaState::Begun && check.organisation.isEmpty()
           && check.foreign.isEmpty();
}

// The refusal of a database that is neither installed nor an earlier build's.
Refusal notInstalled(const dbstate::SchemaCheck &check)
{
    switch (check.state) {
    case SchemaState::None:
        return Refusal::HoldsNone;
    case SchemaState::Begun:
        return undoable(check) ? Refusal::HoldsBegun : Refusal::HoldsBegunOrganisation;
    case SchemaState::Working:
        return Refusal::Working;
    case SchemaState::Some:
    case SchemaState::Installed:
    case SchemaState::Unrecorded:
        break;
    }
    // Some ends here as HoldsSome, and so would Installed or Unrecorded if a caller passed them.
    return Refusal::HoldsSome;
}

bool installed(const dbstate::SchemaCheck &check)
{
    return check.state == SchemaState::Installed || check.state == SchemaState::Unrecorded;
}

} // namespace

Decision decide(Command command, const dbstate::SchemaCheck &check, bool privateServer)
{
    // This is checked before the command, so even reset and demo leave alone a database another
    // command works on.
    if (check.state == SchemaState::Working)
        return Refusal::Working;
    switch (command) {
    case Command::Reset:
    case Command::Demo:
        // They drop the schemas whole, and with them whatever they hold.
        if (!check.foreign.isEmpty())
            return Refusal::HoldsForeign;
        return Work::Reinstall;
    case Command::Install:
        if (check.state == SchemaState::None)
            return Work::Install;
        return installed(check) ? Refusal::AlreadyInstalled : notInstalled(check);
    case Command::UndoInstall:
        switch (check.state) {
        case SchemaState::Begun:
            if (undoable(check))
                return Work::Undo;
            break;
        case SchemaState::None:
            // Empty schemas are left by an undo that stopped before its last statement.
            return check.existing.isEmpty() ? Decision(Refusal::NothingToUndo) : Work::Undo;
        case SchemaState::Installed:
            return Refusal::InstallEnded;
        case SchemaState::Unrecorded:
            return Refusal::EarlierBuild;
        case SchemaState::Some:
        case SchemaState::Working:
            break;
        }
        return notInstalled(check);
    case Command::Upgrade:
    case Command::Start:
        // Only the private server installs an empty database here; elsewhere None falls to
        // notInstalled and is refused as HoldsNone.
        if (privateServer && check.state == SchemaState::None)
            return Work::Install;
        if (!installed(check))
            return notInstalled(check);
        if (check.newer())
            return Refusal::Newer;
        return check.state == SchemaState::Unrecorded ? Work::RecordAndUpgrade : Work::Upgrade;
    case Command::AddUnit:
    case Command::AddCompany:
        if (!installed(check))
            return notInstalled(check);
        if (check.newer())
            return Refusal::Newer;
        if (!check.missing.isEmpty())
            return Refusal::LacksSteps;
        return command == Command::AddUnit ? Work::AddUnit : Work::AddCompany;
    }
    // Reached only by a command value outside the enumerators above.
    return Refusal::HoldsSome;
}

} // namespace admin
