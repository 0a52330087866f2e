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

// Where the characters of a text begin and end. A flag is two regional indicators, and a run
// of them goes in twos from its start, whatever comes before it; Qt 6.4 pairs them from the
// wrong one after an emoji, and its boundaries alone would split every flag there.
class Characters
{
public:
    explicit Characters(const QString &text)
        : m_text(text)
        , m_finder(QTextBoundaryFinder::Grapheme, text)
    {
    }

    bool isBoundary(qsizetype pos)
    {
        if (pos <= 0 || pos >= m_text.size())
            return true;
        if (regionalIndicatorAt(pos)) {
            qsizetype before = 0;
            for (qsizetype p = pos - 2; p >= 0 && regionalIndicatorAt(p); p -= 2)
                ++before;
            if (before > 0)
                return before % 2 == 0;
        }
        m_finder.setPosition(pos);
        return m_finder.isAtBoundary();
    }

    // The boundary before `pos` (0 at the start), and the one after it (the text's size at
    // the end).
    qsizetype previous(qsizetype pos)
    {
        do
            --pos;
        while (!isBoundary(pos));
        return pos;
    }
    qsizetype next(qsizetype pos)
    {
        do
            ++pos;
        while (!isBoundary(pos));
        return pos;
    }

private:
    // U+1F1E6..U+1F1FF, the letters that flags are spelled with, starts at `pos`.
    bool regionalIndicatorAt(qsizetype pos) const
    {
        if (pos + 1 >= m_text.size() || m_text.at(pos).unicode() != 0xD83C)
            return false;
        const char16_t low = m_text.at(pos + 1).unicode();
        return low >= 0xDDE6 && low <= 0xDDFF;
    }

    const QString &m_text;
    QTextBoundaryFinder m_finder;
};

// Removes the whole characters of `text` that end at `end`, going back no further than
// `first`, until `excess` characters as the column counts them are gone; returns where the
// removal began. A character of several code points (a flag, an accented letter typed as
// two) goes whole, so the box never shows half of one.
qsizetype removeBefore(QString &text, qsizetype end, qsizetype first, qsizetype &excess)
{
    Characters characters(text);
    qsizetype start = end;
    while (excess > 0 && start > first) {
        const qsizetype previous = characters.previous(start);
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
        const qsizetype caret = [&] {
            Characters characters(text);
            return characters.isBoundary(pos) ? qsizetype(pos) : characters.next(pos);
        }();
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
