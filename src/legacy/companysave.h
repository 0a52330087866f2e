#pragma once

#include "masters/savestatus.h"

#include <QString>

#include <optional>

namespace platform {
class Db;
}

namespace legacy {

// A company as typed into the company master's boxes.
struct CompanyEntry
{
    QString code;
    QString name;
    QString address;
    QString address1;
    QString address2;
    QString address3;
    QString phone;
    QString fax;
    QString tin;
    QString vat;
    QString email;
};

// What the company master's save refuses before it reaches the database.
enum class CompanyProblem {
    NameMissing, // the name is empty or only blanks
    AddressMissing, // the first address line is empty
    Address1Missing, // the second address line is empty
    CodeMissing, // the code is empty or only blanks
};

// The first thing missing from a new company, in the order the boxes are checked.
std::optional<CompanyProblem> checkNewCompany(const CompanyEntry &entry);

// Stores a new company in the personnel schema's own company table (not the shared
// companies the rest of the program reads). Refused as Duplicate when a row carries
// the name or the trimmed code; the name is stored as typed, the other texts trimmed.
// A text longer than its column holds fails the save (Failed, with our own message).
// The test and the insert run in one transaction.
masters::SaveResult InsertCompany(platform::Db &db, const CompanyEntry &entry, int userId);

// Whether another company of the old company list (other than the one named
// `rememberedName`) already carries `name`; both compared trimmed.
bool companyNameTaken(platform::Db &db, const QString &rememberedName, const QString &name);

// The company of the older advertisement list with `code`, as the boxes show it;
// nothing when there is none. Fax and TIN come back empty, VAT unset (the box keeps
// what it shows).
std::optional<CompanyEntry> loadAdvertisedCompany(platform::Db &db, const QString &code);

} // namespace legacy
