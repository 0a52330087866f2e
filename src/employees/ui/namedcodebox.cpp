#include "employees/ui/namedcodebox.h"

#include "platform/ui/conventions.h"
#include "shell/ui/tag.h"

#include <QLineEdit>

using shell::ui::setTag;
using shell::ui::Tag;

namespace employees::ui {

NamedCodeBox::NamedCodeBox(QLineEdit *box, QString entry, Lookup lookup, DeleteKey deleteKey,
                           CompanyLookup companyEntries)
    : LookupBox(box, std::move(entry))
    , m_lookup(std::move(lookup))
    , m_companyEntries(std::move(companyEntries))
{
    if (deleteKey == DeleteKey::Empties) {
        platform::onKey(box, Qt::Key_Delete, [this, box] {
            setTag(box, QString());
            box->clear();
            changed();
        });
    }
}

QString NamedCodeBox::code() const
{
    return chosen() ? Tag(box()) : QString();
}

std::optional<QString> NamedCodeBox::shownCode() const
{
    const Reading shown = read();
    switch (shown.kind) {
    case Reading::Kind::Every:
        return QString();
    case Reading::Kind::Choice:
        return code();
    case Reading::Kind::Named:
        return shown.named.front().code();
    case Reading::Kind::None:
        break;
    }
    return std::nullopt;
}

shell::LookupQuery NamedCodeBox::query() const
{
    return m_lookup(box()->text());
}

// The list that F1 shows for a text holds the names that contain it, which leaves out an
// entry whose code was typed: a typed text is looked for among every entry.
shell::LookupQuery NamedCodeBox::namingQuery() const
{
    return m_lookup(QString());
}

std::optional<shell::LookupQuery> NamedCodeBox::companyNamingQuery(const QString &company) const
{
    if (!m_companyEntries)
        return std::nullopt;
    return m_companyEntries(company);
}

// The code before the text: whoever follows the text's change finds the choice in force.
void NamedCodeBox::fill(const shell::LookupRow &row)
{
    holdChoice(row.name());
    setTag(box(), row.code());
    box()->setText(row.name());
}

bool NamedCodeBox::chosen() const
{
    return showsChoice() && !Tag(box()).isEmpty();
}

void NamedCodeBox::choiceDropped()
{
    setTag(box(), QString());
}

} // namespace employees::ui
