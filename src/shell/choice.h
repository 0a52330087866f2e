#pragma once

#include "platform/db.h"
#include "shell/session.h"

#include <QString>

#include <vector>

namespace shell {

struct CodeName
{
    QString code;
    QString name;
};

// The companies offered at sign-in and by Change Company: enabled ones, in priority
// order.
std::vector<CodeName> companyChoices(platform::Db &db);

// The units the user may enter: the user's unit-access rows of units open to this
// application, in priority order.
std::vector<CodeName> unitChoices(platform::Db &db, const QString &userId);

// The organisation's name, which the sign-in window and the caption after a unit
// choice show. A setting ("Organisation"/"Name"), so a site can give its own.
QString organisationName();

// The main window's caption after a company choice and after a unit choice.
QString captionAfterCompany(const mdlTarvelo::SessionState &session);
QString captionAfterUnit(const mdlTarvelo::SessionState &session);

} // namespace shell
