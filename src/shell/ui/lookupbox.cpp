/*
 * Ties a QLineEdit to a lookup list. F1 opens frmListView, and a choice there fills the box
 * through the subclass's fill(). A text change that leaves the held choice clears it. read() sorts
 * the box's text into empty, chosen, naming one entry, or naming none or several, querying the
 * database for typed text. take() turns that into acceptance, filling the box or a refusal with
 * focus. Subclasses supply the queries, fill() and chosen().
 */
#include "shell/ui/lookupbox.h"

#include "platform/ui/conventions.h"
#include "platform/ui/prompts.h"
#include "shell/session.h"
#include "shell/ui/frmListView.h"

#include <QLineEdit>

namespace shell::ui {

namespace {

// %1 is the entry word given to the constructor and %2 the box's trimmed text.
const QString kNoSuchEntry =
    QStringLiteral("There is no %1 \"%2\". Choose one with F1, or empty the box for every %1.");
const QString kNoSuchRequiredEntry = QStringLiteral("There is no %1 \"%2\". Choose one with F1.");
const QString kSeveralEntries =
    QStringLiteral("There is more than one %1 \"%2\". Choose one with F1.");

} // namespace

// The box is the QObject parent, so this object is deleted with its box.
LookupBox::LookupBox(QLineEdit *box, QString entry)
    : QObject(box)
    , m_box(box)
    , m_entry(std::move(entry))
{
    platform::onKey(box, Qt::Key_F1, [this] { lookUp(); });
    // fill() calls holdChoice() before setting the text, so the textChanged its own setText causes
    // finds showsChoice() true and keeps the choice.
    connect(box, &QLineEdit::textChanged, this, [this] {
        if (showsChoice())
            return;
        m_choice.clear();
        choiceDropped();
    });
}

bool LookupBox::showsChoice() const
{
    return !m_choice.isEmpty() && m_box->text() == m_choice;
}

void LookupBox::lookUp()
{
    const LookupQuery q = query();
    // A list closed without a choice returns here, leaving the box and the shared help values as
    // they were.
    const std::optional<LookupRow> row = frmListView::ShowForm(q, m_box->window());
    if (!row)
        return;
    fill(*row);
    // The results are shared by every window: the next lookup starts from empty values.
    auto &help = mdlTarvelo::session().HelpValue;
    for (int c = 1; c <= q.fieldCount(); ++c)
        help[size_t(c)].clear();
    changed();
}

void LookupBox::changed()
{
    if (m_afterChange)
        m_afterChange();
}

bool LookupBox::take()
{
    Reading shown;
    try {
        shown = read();
    } catch (const platform::DbError &e) {
        return refuse(e.text());
    }
    switch (shown.kind) {
    case Reading::Kind::Every:
        if (!m_required.isEmpty()) {
            platform::inform(m_required);
            m_box->setFocus();
            return false;
        }
        // Blanks alone look like an empty box, and are taken as one.
        if (!m_box->text().isEmpty())
            m_box->clear();
        return true;
    case Reading::Kind::Choice:
        return true;
    case Reading::Kind::Named:
        fill(shown.named.front());
        return true;
    case Reading::Kind::None:
        break;
    }
    // For example, a box that is not required, holding a typed text that matches nothing, gets
    // kNoSuchEntry; a text that matches two entries gets kSeveralEntries.
    const QString &noSuchEntry = m_required.isEmpty() ? kNoSuchEntry : kNoSuchRequiredEntry;
    return refuse((shown.named.empty() ? noSuchEntry : kSeveralEntries)
                      .arg(m_entry, m_box->text().trimmed()));
}

LookupBox::Reading LookupBox::read() const
{
    const QString text = m_box->text();
    if (text.trimmed().isEmpty())
        return {Reading::Kind::Every, {}};
    if (chosen())
        return {Reading::Kind::Choice, {}};
    std::vector<LookupRow> named =
        companysEntry(text, namedEntries(mdlTarvelo::Conn(), namingQuery(), text));
    const Reading::Kind kind = named.size() == 1 ? Reading::Kind::Named : Reading::Kind::None;
    return {kind, std::move(named)};
}

std::vector<LookupRow> LookupBox::companysEntry(const QString &text,
                                                std::vector<LookupRow> named) const
{
    // The company query runs only when at least two entries matched, a company callback exists and
    // it gives a non-empty company. Its result replaces the list only when it holds exactly one
    // entry.
    if (named.size() < 2 || !m_company)
        return named;
    const QString company = m_company();
    if (company.isEmpty())
        return named;
    const std::optional<LookupQuery> own = companyNamingQuery(company);
    if (!own)
        return named;
    std::vector<LookupRow> owned = namedEntries(mdlTarvelo::Conn(), *own, text);
    return owned.size() == 1 ? owned : named;
}

bool LookupBox::takeAll(std::initializer_list<LookupBox *> boxes)
{
    // The boxes are asked in the order given, so the first refusal leaves focus on that box.
    for (LookupBox *box : boxes) {
        if (box && !box->take())
            return false;
    }
    return true;
}

bool LookupBox::refuse(const QString &text)
{
    platform::refuse(text);
    m_box->setFocus();
    return false;
}

} // namespace shell::ui
