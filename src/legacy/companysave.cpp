/*
 * Checks and stores companies typed into the company master, and reads companies from two other
 * company tables. checkNewCompany reports the first required box left empty. InsertCompany builds
 * the row's texts and passes masters::insertRow a duplicate query and a lambda that writes the
 * row. companyNameTaken and loadAdvertisedCompany only read: the first tests the old company list
 * for a name, and the second fills a CompanyEntry from the advertisement list.
 */
#include "companysave.h"

#include "masters/rowsave.h"
#include "platform/columnwidth.h"
#include "platform/db.h"

#include <vector>

namespace legacy {

std::optional<CompanyProblem> checkNewCompany(const CompanyEntry &entry)
{
    // Only the name and the code are trimmed before the test, so an address line of only spaces
    // passes while a name of only spaces does not.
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

// %1, %2: the columns of the row's texts and their placeholders (platform::boundTexts).
static const QString kInsertCompanySql = QStringLiteral(
    "Insert into acc_companymaster(%1,created_by,created_date,created_time) "
    "Values(%2,?,?,?)");

masters::SaveResult InsertCompany(platform::Db &db, const CompanyEntry &entry, int userId)
{
    // Trimmed once so that the stored code, the duplicate test and the returned code all agree,
    // while the name goes into the row and the test as typed.
    const QString code = entry.code.trimmed();
    // The texts of the row, each with its column.
    const std::vector<platform::ColumnText> texts = {
        {"comp_code", code},
        {"comp_name", entry.name},
        {"comp_address", masters::nonNull(entry.address.trimmed())},
        {"comp_address1", masters::nonNull(entry.address1.trimmed())},
        {"comp_address2", masters::nonNull(entry.address2.trimmed())},
        {"comp_address3", masters::nonNull(entry.address3.trimmed())},
        {"comp_phone", masters::nonNull(entry.phone.trimmed())},
        {"comp_fax", masters::nonNull(entry.fax.trimmed())},
        {"comp_tin", masters::nonNull(entry.tin.trimmed())},
        {"comp_vat", masters::nonNull(entry.vat.trimmed())},
        {"comp_email", masters::nonNull(entry.email.trimmed())},
    };
    // A row with the same name or the same trimmed code makes the save a duplicate; for example, a
    // typed code of " A1 " is tested as "A1".
    const masters::RowQuery duplicate{
        QStringLiteral("Select * from acc_companymaster Where comp_name=? or comp_code=?"),
        {entry.name, code}};
    // The lambda writes the row, and the stamp insertRow passes it fills created_date and
    // created_time, with userId as created_by.
    masters::SaveResult result =
        masters::insertRow(db, duplicate, [&](const masters::AuditStamp &stamp) {
            // Never cut to the column without a word.
            platform::requireRowFits(db, QStringLiteral("acc_companymaster"), texts);
            // boundTexts lists the columns, placeholders and values in one order, so the user and
            // the stamp appended to the values match the three trailing placeholders.
            platform::BoundTexts row = platform::boundTexts(texts);
            db.exec(kInsertCompanySql.arg(row.columns, row.placeholders),
                    row.values << userId << stamp.date << stamp.time);
        });
    // Set on every result, whether saved, duplicate or failed, so the caller gets the code that
    // was tested.
    result.code = code;
    return result;
}

bool companyNameTaken(platform::Db &db, const QString &rememberedName, const QString &name)
{
    // Leaving out the remembered name lets a company keep its own name; any row left means another
    // company holds it.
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
    // The contact column fills the first address line, and the add1 to add3 columns fill the three
    // lines after it.
    e.address = r.text(QStringLiteral("Company_contact"));
    e.address1 = r.text(QStringLiteral("Company_add1"));
    e.address2 = r.text(QStringLiteral("Company_add2"));
    e.address3 = r.text(QStringLiteral("Company_add3"));
    e.phone = r.text(QStringLiteral("Company_phone"));
    e.email = r.text(QStringLiteral("Company_email"));
    return e;
}

} // namespace legacy
