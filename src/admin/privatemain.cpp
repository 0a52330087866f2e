// tarvelo-private: the commands of a checkout's private server, for the demo and the tests,
// which scripts/db runs with the server's socket and its root's password: start (install or
// upgrade, and the demo where there is no organisation), install, upgrade, reset and demo
// (which empty it first), undo-install, add-unit and add-company. It works on no other server.

#include "admin/program.h"

int main(int argc, char **argv)
{
    return admin::runProgram(argc, argv, admin::parsePrivateArguments);
}
