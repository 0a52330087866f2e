/*
 * Reads the company and unit lists offered at sign-in and composes the main window's captions from
 * the session. Both list queries go through codeNames, which keeps the first two columns of each
 * row as a code and a name. The caption functions pad the places with 47 blanks and end with the
 * user part.
 */
#include "choice.h"

#include "platform/settings.h"
#include "shell/startup.h"

namespace shell {

namespace {

const QString kCompanySql =
    QStringLiteral("Select comp_code,comp_name from tarvelo.acc_companymaster where "
                   "comp_disable=0  order by comp_priority");
const QString kUnitSql = QStringLiteral(
    "Select unitaccess.unit_code,unit_name from tarvelo.unitmaster inner join "
    "tarvelo.unitaccess on unitaccess.unit_code=unitmaster.unit_code where "
    "unitaccess.user_id=? and unit_app_acc=0 order by unit_priority");

const QString kTitle = QStringLiteral("Velmarquetide");

std::vector<CodeName> codeNames(const platform::Reader &r)
{
    std::vector<CodeName> out;
    out.reserve(size_t(r.rowCount()));
    for (const QVariantList &row : r.rows())
        out.push_back({row.value(0).toString(), row.value(1).toString()});
    return out;
}

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString userPart(const mdlTarvelo::SessionState &s)
{
    const QString user = QStringLiteral("[Current User : ") + s.UserName + QStringLiteral(" ]");
    // A nonzero UserType puts a star on each side of the user part, as in *[Current User : x ]*.
    return s.UserType ? QLatin1Char('*') + user + QLatin1Char('*') : user;
}

} // namespace

std::vector<CodeName> companyChoices(platform::Db &db)
{
    return codeNames(db.query(kCompanySql));
}

std::vector<CodeName> unitChoices(platform::Db &db, const QString &userId)
{
    // user_id is a number; a session id that is not one matches no row.
    bool ok = false;
    const int id = userId.trimmed().toInt(&ok);
    // Example: " 12 " trims to 12 and is queried, while "ab" fails to convert and gives an empty
    // list without touching the database.
    if (!ok)
        return {};
    return codeNames(db.query(kUnitSql, {id}));
}

QString organisationName()
{
    return platform::Settings::value(QStringLiteral("Organisation"), QStringLiteral("Name"),
                                     QStringLiteral("Tarvelo"));
}

QString captionAfterCompany(const mdlTarvelo::SessionState &s)
{
    const QString places = s.CompName + QStringLiteral("  ") + s.UnitName + blanks(47);
    // With UserType set, the local-server check is skipped, so such a user never sees the [Local]
    // tag.
    if (s.UserType)
        return kTitle + QStringLiteral("     ") + places + userPart(s);
    if (isLocalServer(s.ServerIP))
        return kTitle + QStringLiteral("   [Local]  ") + places + userPart(s);
    return kTitle + QStringLiteral("     ") + places + userPart(s);
}

QString captionAfterUnit(const mdlTarvelo::SessionState &s)
{
    // The unit caption shows the organisation's setting in place of the company name, so it does
    // not depend on s.CompName.
    return kTitle + QStringLiteral("     ") + organisationName() + QStringLiteral(" ")
           + QStringLiteral("    ") + s.UnitName + blanks(47) + userPart(s);
}

} // namespace shell
