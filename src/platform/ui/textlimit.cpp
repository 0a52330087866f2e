#include "textlimit.h"

#include "platform/columnwidth.h"
#include "platform/dberror.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <QVariant>

namespace platform {

namespace {

const char *const kStoredIn = "storedIn";

// Removes the whole characters of `text` that end at `end`, going back no further than
// `first`, until `excess` characters as the column counts them are gone; returns where the
// removal began. A character of several code points (a flag, an accented letter typed as
// two) goes whole, so the box never shows half of one.
qsizetype removeBefore(QString &text, qsizetype end, qsizetype first, qsizetype &excess)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(end);
    qsizetype start = end;
    while (excess > 0 && start > first) {
        const qsizetype previous = characters.toPreviousBoundary();
        excess -= storedLength(QStringView(text).sliced(previous, start - previous));
        start = previous;
    }
    text.remove(start, end - start);
    return start;
}

// QLineEdit's own limit counts the two halves of an emoji as two and cuts a paste between
// them; this one counts as the column does.
class ColumnLimit : public QValidator
{
public:
    ColumnLimit(int width, QObject *parent)
        : QValidator(parent)
        , m_width(width)
    {
    }

    int width() const { return m_width; }

    State validate(QString &text, int &pos) const override
    {
        qsizetype excess = storedLength(text) - m_width;
        if (excess <= 0)
            return Acceptable;
        // What goes beyond the limit is what was typed or pasted last, which ends at the
        // caret; what lies after the caret goes only when that is not enough.
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
        characters.setPosition(pos);
        const qsizetype caret = characters.isAtBoundary() ? pos : characters.toNextBoundary();
        pos = int(removeBefore(text, caret, 0, excess));
        removeBefore(text, text.size(), pos, excess);
        return Acceptable;
    }

private:
    int m_width;
};

} // namespace

void limitToColumn(QLineEdit *box, const QString &column)
{
    box->setProperty(kStoredIn, column);
    int width = 0;
    if (!column.isEmpty()) {
        try {
            width = columnWidth(column);
        } catch (const DbError &) {
            // The window opens all the same; its store measures the text when it saves.
        }
    }
    const auto *old = dynamic_cast<const ColumnLimit *>(box->validator());
    if (width > 0)
        box->setValidator(new ColumnLimit(width, box));
    else if (old)
        box->setValidator(nullptr);
    delete old;
}

QString storedIn(const QLineEdit *box)
{
    return box->property(kStoredIn).toString();
}

int characterLimit(const QLineEdit *box)
{
    const auto *limit = dynamic_cast<const ColumnLimit *>(box->validator());
    return limit ? limit->width() : 0;
}

} // namespace platform
