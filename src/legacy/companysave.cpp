#include "companysave.h"

#include "masters/rowsave.h"
#include "platform/db.h"

namespace legacy {

std::optional<CompanyProblem> checkNewCompany(const CompanyEntry &entry)
{
    if (entry.name.trimmed().isEmpty())
        return CompanyProblem::NameMissing;
    if (entry.address.isEmpty())
        return CompanyProblem::AddressMissing;
    if (entry.address1.isEmpty())
        return CompanyProblem::Address1Missing;
    if (entry.code.trimmed().isEmpty())
        return CompanyProblem::CodeMissing;
    return std::nullopt;
}

masters::SaveResult InsertCompany(platform::Db &db, const CompanyEntry &entry, int userId)
{
    const QString code = entry.code.trimmed();
    const masters::RowQuery duplicate{
        QStringLiteral("Select * from acc_companymaster Where comp_name=? or comp_code=?"),
        {entry.name, code}};
    masters::SaveResult result =
        masters::insertRow(db, duplicate, [&](const masters::AuditStamp &stamp) {
            db.exec(
                QStringLiteral(
                    "Insert into acc_companymaster(comp_code,comp_name,comp_address,comp_address1,"
                    "comp_address2,comp_address3,comp_phone,comp_fax,comp_tin,comp_vat,comp_email,"
                    "created_by,created_date,created_time) Values(?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                {code, entry.name, masters::nonNull(entry.address.trimmed()),
                    masters::nonNull(entry.address1.trimmed()),
                    masters::nonNull(entry.address2.trimmed()),
                    masters::nonNull(entry.address3.trimmed()),
                    masters::nonNull(entry.phone.trimmed()), masters::nonNull(entry.fax.trimmed()),
                    masters::nonNull(entry.tin.trimmed()), masters::nonNull(entry.vat.trimmed()),
                    masters::nonNull(entry.email.trimmed()), userId, stamp.date, stamp.time});
        });
    result.code = code;
    return result;
}

bool companyNameTaken(platform::Db &db, const QString &rememberedName, const QString &name)
{
    return !db.query(QStringLiteral("Select * from Companymaster Where Company_name<>? And  "
                                    "Company_name= ?"),
                  {rememberedName.trimmed(), name.trimmed()})
                .eof();
}

std::optional<CompanyEntry> loadAdvertisedCompany(platform::Db &db, const QString &code)
{
    platform::Reader r =
        db.query(QStringLiteral("Select * from advt_Companymaster Where Company_code=?"), {code});
    if (r.eof())
        return std::nullopt;
    CompanyEntry e;
    e.code = r.text(QStringLiteral("Company_code"));
    e.name = r.text(QStringLiteral("company_name"));
    e.address = r.text(QStringLiteral("Company_contact"));
    e.address1 = r.text(QStringLiteral("Company_add1"));
    e.address2 = r.text(QStringLiteral("Company_add2"));
    e.address3 = r.text(QStringLiteral("Company_add3"));
    e.phone = r.text(QStringLiteral("Company_phone"));
    e.email = r.text(QStringLiteral("Company_email"));
    return e;
}

} // namespace legacy
