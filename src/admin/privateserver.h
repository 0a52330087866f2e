#pragma once

#include "admin/schemawork.h"
#include "platform/db.h"

#include <QString>

#include <optional>

// The private server of a checkout, which scripts/db makes for the demo and the tests and marks
// as its own (dbstate::isPrivateServer): tarvelo-private works on it alone, as its root.
namespace admin::privateserver {

// The install's first rows in place of an organisation: the seed rows entered as the demo's
// head office's and first company's, and the counter rows of the demo's units and companies.
void firstRows(SchemaWork &work);

// Drops the tests' copy of the seeded tables, the first of what a reset or demo empties.
void dropSeedCopy(SchemaWork &work);

// The tests' copy of the seeded tables (schema testseed, a table "schema__table" each of the
// program's tables), from which the tests put tables back as they were: made when the tables
// hold their seed rows alone, at the install. A table an upgrade step adds is copied as the step
// left it; one whose columns a step changed is copied again with the new columns, keeping the
// copy's rows. The copy of the steps applied follows every upgrade: it is the database's
// version, not rows of a test.
void copySeed(SchemaWork &work);

// The demo organisation, into a server that holds none.
void loadDemo(SchemaWork &work);

} // namespace admin::privateserver
