#include "shell/ui/lookupbox.h"

#include "platform/ui/conventions.h"
#include "platform/ui/prompts.h"
#include "shell/session.h"
#include "shell/ui/frmListView.h"

#include <QLineEdit>

namespace shell::ui {

namespace {

const QString kNoSuchEntry =
    QStringLiteral("There is no %1 \"%2\". Choose one with F1, or empty the box for every %1.");
const QString kSeveralEntries =
    QStringLiteral("There is more than one %1 \"%2\". Choose one with F1.");

} // namespace

LookupBox::LookupBox(QLineEdit *box, QString entry)
    : QObject(box)
    , m_box(box)
    , m_entry(std::move(entry))
{
    platform::onKey(box, Qt::Key_F1, [this] { lookUp(); });
}

void LookupBox::lookUp()
{
    const LookupQuery q = query();
    const std::optional<LookupRow> row = frmListView::ShowForm(q, m_box->window());
    if (!row)
        return;
    fill(*row);
    // The results are shared by every window: the next lookup starts from empty values.
    auto &help = mdlTarvelo::session().HelpValue;
    for (int c = 1; c <= q.fieldCount(); ++c)
        help[size_t(c)].clear();
}

bool LookupBox::take()
{
    const QString text = m_box->text();
    if (text.trimmed().isEmpty()) {
        // Blanks alone look like an empty box, and are taken as one.
        if (!text.isEmpty())
            m_box->clear();
        return true;
    }
    if (chosen())
        return true;
    std::vector<LookupRow> named;
    try {
        named = namedEntries(mdlTarvelo::Conn(), query(), text);
    } catch (const platform::DbError &e) {
        return refuse(e.text());
    }
    if (named.size() == 1) {
        fill(named.front());
        return true;
    }
    return refuse((named.empty() ? kNoSuchEntry : kSeveralEntries).arg(m_entry, text.trimmed()));
}

bool LookupBox::takeAll(std::initializer_list<LookupBox *> boxes)
{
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
