// tarvelo-admin: the administrator's commands for the organisation's database (install, the
// undo of an install that did not end, upgrade, a unit or company more). scripts/db runs it,
// and it speaks as scripts/db: its refusals begin with "db: " and name scripts/db commands.

#include "admin/program.h"

int main(int argc, char **argv)
{
    return admin::runProgram(argc, argv, admin::parseArguments);
}
