#pragma once

#include "platform/db.h"

#include <QString>

// The private server of a checkout, which scripts/db makes for the demo and the tests, is known
// by the mark scripts/db leaves in its data folder as it makes it, never by where its data or
// socket lie: the private server's program (tarvelo-private) empties no server without it, and
// the program's start-up names the demo that is not loaded into it.
namespace dbstate {

// The file of the mark, in the data folder (scripts/db writes the same name).
inline const QString kPrivateServerMark = QStringLiteral("tarvelo-private-server");

// The data folder of the server of the connection, as the server names it.
QString dataFolderOf(platform::Db &db);

// Whether the server of the connection is a private server that scripts/db made: its data
// folder, on this machine, holds the mark.
bool isPrivateServer(platform::Db &db);

// What the private server says when it holds no organisation, after the server's name:
// "holds no organisation: the demo organisation is not loaded; scripts/db start --demo loads
// it".
QString demoNotLoaded();

} // namespace dbstate
