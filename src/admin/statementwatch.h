#pragma once

#include <QString>

namespace admin {

// Told of each statement of a command's work once the server has done it: its number, from 1,
// and its text ("COMMIT" for the commit). Which one a program has is chosen when it is linked:
// the library admin, which the administrator's programs are built with, holds one that does
// nothing (unwatched.cpp); the tests' build of the programs (tests/admin/stoppingmain.cpp) has
// one of its own, which stops or holds the work there.
void statementDone(int number, const QString &statement);

} // namespace admin
