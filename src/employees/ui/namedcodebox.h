#pragma once

#include "shell/lookup.h"
#include "shell/ui/lookupbox.h"

#include <QString>

#include <functional>
#include <optional>

class QLineEdit;

namespace employees::ui {

// A box that shows an entry's name and keeps its code in the Tag, read as every
// shell::ui::LookupBox is: F1 lists the entries that `lookup` finds for the box's text, and
// a choice puts the entry's name into the box and its code into the Tag. A choice is in
// force only while the box shows the name it put there: a key, a Backspace or a paste that
// leaves another text drops it before anyone reading the box hears of the edit, so what the
// box shows decides (take(), shownCode()). A typed text is looked for among every entry
// that `lookup` gives for an empty box: as the code or the name of one of them; where the
// entries belong to companies, `companyEntries` gives those of one company, for a list of
// that company's rows (shell::ui::LookupBox::listsCompany).
class NamedCodeBox : public shell::ui::LookupBox
{
public:
    using Lookup = std::function<shell::LookupQuery(const QString &typed)>;
    using CompanyLookup = std::function<shell::LookupQuery(const QString &company)>;
    // Whether Delete empties code and text, or deletes as in any box.
    enum class DeleteKey { Empties, Deletes };

    NamedCodeBox(QLineEdit *box, QString entry, Lookup lookup,
                 DeleteKey deleteKey = DeleteKey::Deletes, CompanyLookup companyEntries = {});

    // The code of the choice in force, "" when there is none.
    QString code() const;
    // The code of what the box shows, read without a word to the clerk: "" for an empty
    // box (every entry), none for a text that names no single entry. Throws
    // platform::DbError.
    std::optional<QString> shownCode() const;

protected:
    shell::LookupQuery query() const override;
    shell::LookupQuery namingQuery() const override;
    std::optional<shell::LookupQuery> companyNamingQuery(const QString &company) const override;
    void fill(const shell::LookupRow &row) override;
    bool chosen() const override;
    void choiceDropped() override;

private:
    Lookup m_lookup;
    CompanyLookup m_companyEntries;
};

} // namespace employees::ui
