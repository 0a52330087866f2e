/*
 * Gives the company lookup list and reads the codes that the Unit and Company lists offer. It runs
 * each list's own query, so the placement checks accept exactly the codes that F1 shows.
 */
#include "placements.h"

namespace employees {

namespace {

const QString kCompanySql = QStringLiteral(
    "Select comp_code,comp_name  from tarvelo.acc_companymaster  Order by comp_name");

// The codes a list offers: its first column.
QStringList codesOf(platform::Db &db, const shell::LookupQuery &list)
{
    QStringList codes;
    const platform::Reader rows = db.query(list.sql, list.params);
    for (const QVariantList &row : rows.rows())
        codes << row.value(0).toString();
    return codes;
}

} // namespace

shell::LookupQuery companyLookup()
{
    return shell::LookupQuery(kCompanySql, {}, QStringLiteral("Company"), 6000,
                              {shell::LookupColumn{0, QStringLiteral("Code")},
                               shell::LookupColumn{6000, QStringLiteral("Company")}});
}

PlacementLists placementLists(platform::Db &db)
{
    // One query for each box runs on the same connection, and any database error passes to the
    // caller.
    return {codesOf(db, shell::unitLookup()), codesOf(db, companyLookup())};
}

} // namespace employees
