#pragma once

#include "inputs/daylists.h"
#include "platform/db.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The organisation's closed-user-group mobile numbers, kept by the suite in
// `tarvelo.acc_telnomaster`, with the employees who hold them.
namespace inputs {

// The provider whose numbers form the group.
inline const QString kGroupProvider = QStringLiteral("PSPTVM0000012");
// The company the contacts layout gives every number.
inline const QString kGroupCompany = QStringLiteral("Vodafone@Tarvelo");

// The numbers of the group among the rows of `tarvelo.acc_telnomaster`: of the group's
// provider, neither flagged nor out of service, of every company. A condition for a
// where clause, with its bound values.
ListQuery companyMobileCondition();

// The statements of the list and of the contacts layout: the group's numbers with their
// holders (outer joins, so a number no employee holds is listed too; the department
// named among the company QM's departments); with a search text, only the numbers whose
// number, holder's name, department name or unit name holds it (bound as "%text%", so
// "%" and "_" stay wildcards).
ListQuery mobileListQuery(const QString &search);
ListQuery mobileContactsQuery(const QString &search);

// The list's rows: number, name, department, unit name, e-mail.
std::vector<QStringList> mobileListRows(platform::Db &db, const QString &search);
// The contacts layout's rows: name + ", " + department + ", " + unit code, number,
// e-mail and kGroupCompany.
std::vector<QStringList> mobileContactRows(platform::Db &db, const QString &search);

// The contacts text file of listed numbers (rows as the list's: number, name, department,
// unit): for each a block "First name:", "Company:" and "General mobile:" with a tab after
// each label, an empty line between blocks and after the last, lines ended by CR LF, in
// the Western single-byte code page. Empty for no rows.
QByteArray mobileContactsText(const std::vector<QStringList> &listRows);

} // namespace inputs
