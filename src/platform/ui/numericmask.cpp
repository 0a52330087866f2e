#include "numericmask.h"

#include "platform/format.h"
#include "platform/ui/prompts.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <cmath>

namespace platform {

namespace {

// Any key of a key-down call other than Delete: the mask only looks at Delete.
constexpr int kOtherKey = 255;
constexpr int kCharMinus = 45;
// A box without a limit of its own (Qt's default).
constexpr int kUnlimited = 32767;

bool isDigit(int key)
{
    return key >= '0' && key <= '9';
}

// One call of the mask over one box. Positions follow the box: the caret runs from 0
// to the text's length; with a selection the position is the selection's start.
class Mask
{
public:
    Mask(QLineEdit *box, int key, int maxLength, int decimals, bool allowMinus)
        : m_box(box)
        , m_key(key)
        , m_maxLength(maxLength)
        , m_decimals(decimals)
        , m_allowMinus(allowMinus)
    {
    }

    int wholeKeyDown();
    int wholeKeyPress();
    bool amountConfigured();
    void amountNormalise();
    int amountKeyDown();
    int amountKeyPress();

private:
    QString text() const { return m_box->text(); }
    int length() const { return int(m_box->text().size()); }
    int selStart() const
    {
        return m_box->hasSelectedText() ? m_box->selectionStart() : m_box->cursorPosition();
    }
    int selLength() const { return m_box->hasSelectedText() ? m_box->selectionLength() : 0; }
    bool minusLead() const { return text().startsWith(QLatin1Char('-')); }
    // The first position a digit may take: after a leading "-".
    int firstDigit() const { return minusLead() ? 1 : 0; }
    int decimalStart() const { return length() - m_decimals; }
    QString mask() const { return QStringLiteral("0.") + QString(m_decimals, QLatin1Char('0')); }

    // Setting the text puts the caret at the start, as the callers expect.
    void setText(const QString &t)
    {
        m_box->setText(t);
        m_box->setCursorPosition(0);
    }
    void setCaret(int p) { m_box->setCursorPosition(qBound(0, p, length())); }
    void selectOne(int p) { m_box->setSelection(p, 1); }

    QString reformatted(const QString &t) const
    {
        return t == QLatin1String(".") ? mask() : formatAmount(Val(t), m_decimals);
    }
    static QString repaired(QString t)
    {
        if (t.startsWith(QLatin1Char('.')))
            t.prepend(QLatin1Char('0'));
        else if (t.startsWith(QLatin1String("-.")))
            t = QStringLiteral("-0") + t.mid(1);
        return t;
    }
    void removeSelection();
    int minusKey();

    QLineEdit *m_box;
    int m_key;
    int m_maxLength;
    int m_decimals;
    bool m_allowMinus;
};

// A minus sign, where a box allows one, may only lead the text.
int Mask::minusKey()
{
    if (selStart() == 0 && !minusLead())
        return m_key;
    return 0;
}

int Mask::wholeKeyDown()
{
    if (m_key != kKeyDelete || !minusLead())
        return m_key;
    const int p = selStart();
    if (p == 0)
        return 0;
    if (length() == 2 && p == 1) {
        setText(QString());
        return 0;
    }
    return m_key;
}

int Mask::wholeKeyPress()
{
    int p = selStart();
    if (m_key == kKeyBackspace) {
        if (minusLead()) {
            if (p == 1)
                return 0;
            if (length() == 2 && p == 2) {
                setText(QString());
                return 0;
            }
        }
        return m_key;
    }
    if (m_allowMinus && m_key == kCharMinus)
        return minusKey();

    // A refused key still moves the caret and the selection below.
    const int result = isDigit(m_key) ? m_key : 0;
    if (selLength() > 0)
        return result;
    if (Val(text()) == 0) {
        p = firstDigit();
        setCaret(p);
    } else if (m_key == '0' && p == firstDigit()) {
        return 0;
    }
    if (p >= length())
        return length() >= m_maxLength ? 0 : result;
    selectOne(p);
    return result;
}

bool Mask::amountConfigured()
{
    if (m_decimals <= m_maxLength - 2)
        return true;
    inform(kInvalidDecimalLength);
    setText(QString());
    return false;
}

// An empty or zero box shows the full set of decimals as soon as a key reaches it.
void Mask::amountNormalise()
{
    const QString t = text();
    if (t != mask() && Val(t) == 0 && !minusLead()) {
        setText(mask());
        setCaret(0);
    }
}

// The selection rules shared by Delete, Backspace and digits over a selection.
void Mask::removeSelection()
{
    QString t = text();
    const int s = selStart();
    const int n = selLength();
    if (t.mid(s, n).contains(QLatin1Char('.'))) {
        t.replace(s, n, QStringLiteral("."));
        t = reformatted(t);
    } else if (s < decimalStart()) {
        t.remove(s, n);
        if (t.startsWith(QLatin1Char('.')))
            t.prepend(QLatin1Char('0'));
    } else {
        t.remove(s, n);
        t.append(QString(n, QLatin1Char('0')));
    }
    setText(t);
}

int Mask::amountKeyDown()
{
    if (m_key != kKeyDelete)
        return m_key;
    int p = selStart();
    QString t = text();
    if (selLength() > 0) {
        removeSelection();
    } else if (p >= length() || t.at(p) == QLatin1Char('.')) {
        // At the end, or just before the point: nothing to remove.
    } else if (p >= decimalStart()) {
        t.remove(p, 1);
        t.append(QLatin1Char('0'));
        setText(t);
    } else {
        int at = p;
        if (p == 0 && minusLead()) {
            at = 1;
            p = 1;
        }
        t.remove(at, 1);
        setText(repaired(t));
    }
    setCaret(p);
    return 0;
}

int Mask::amountKeyPress()
{
    int p = selStart();
    const QString t = text();

    if (m_key == kKeyBackspace) {
        if (selLength() > 0) {
            removeSelection();
        } else if (p >= decimalStart()) {
            if (p > 0 && t.at(p - 1) != QLatin1Char('.')) {
                setText(t.left(p - 1) + t.mid(p) + QLatin1Char('0'));
                --p;
            }
        } else if (p > firstDigit()) {
            setText(repaired(t.left(p - 1) + t.mid(p)));
            --p;
        }
        setCaret(p);
        return 0;
    }

    if (m_key == kCharPoint) {
        setCaret(int(t.indexOf(QLatin1Char('.'))) + 1);
        return 0;
    }

    if (m_allowMinus && m_key == kCharMinus)
        return minusKey();

    if (!isDigit(m_key))
        return 0;

    if (p == length())
        return 0;

    const int n = selLength();
    if (n > 0) {
        if (t.mid(p, n).contains(QLatin1Char('.'))) {
            removeSelection();
            setCaret(p);
            if (p == 0)
                selectOne(0);
            return m_key;
        }
        if (p < decimalStart())
            return m_key;
        QString z = t;
        z.replace(p, n, QString(n, QLatin1Char('0')));
        setText(z);
        selectOne(p);
        return m_key;
    }

    // Digits overwrite; before the point of a number under one, they start at the front.
    const int point = int(t.indexOf(QLatin1Char('.')));
    const bool beforePoint = point < 0 || p <= point;
    if (beforePoint && std::trunc(Val(t)) == 0) {
        p = firstDigit();
        setCaret(p);
    } else if (m_key == '0' && p == firstDigit()) {
        return 0;
    }
    if (p < length() && t.at(p) != QLatin1Char('.')) {
        selectOne(p);
        return m_key;
    }
    return length() >= m_maxLength ? 0 : m_key;
}

Qt::Alignment alignmentOf(int alignment)
{
    switch (alignment) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

int CheckNumericKey(QLineEdit *box, int key, int maxLength, int decimals, int alignment,
                    KeyCall call, bool allowMinus)
{
    const int limit = maxLength > 0 ? maxLength : kUnlimited;
    if (box->maxLength() != limit) {
        // Qt sets the text anew on a new limit; the caret and selection must stay.
        const int cursor = box->cursorPosition();
        const int start = box->selectionStart();
        const int length = box->selectionLength();
        box->setMaxLength(limit);
        if (length > 0)
            box->setSelection(start == cursor ? start + length : start,
                              start == cursor ? -length : length);
        else
            box->setCursorPosition(cursor);
    }
    box->setAlignment(alignmentOf(alignment));

    Mask mask(box, key, limit, decimals, allowMinus);
    if (decimals < 1)
        return call == KeyCall::KeyDown ? mask.wholeKeyDown() : mask.wholeKeyPress();
    if (!mask.amountConfigured())
        return 0;
    mask.amountNormalise();
    return call == KeyCall::KeyDown ? mask.amountKeyDown() : mask.amountKeyPress();
}

NumericMask::NumericMask(QLineEdit *box, int maxLength, int decimals, int alignment, Calls calls,
                         bool allowMinus)
    : QObject(box)
    , m_box(box)
    , m_maxLength(maxLength)
    , m_decimals(decimals)
    , m_alignment(alignment)
    , m_calls(calls)
    , m_allowMinus(allowMinus)
{
    m_box->setMaxLength(maxLength > 0 ? maxLength : kUnlimited);
    m_box->setAlignment(alignmentOf(alignment));
    m_box->setContextMenuPolicy(Qt::NoContextMenu);
    m_box->installEventFilter(this);
}

NumericMask *NumericMask::amount(QLineEdit *box, Calls calls)
{
    return new NumericMask(box, 12, 2, 1, calls);
}

NumericMask *NumericMask::count(QLineEdit *box, int maxLength, int alignment)
{
    return new NumericMask(box, maxLength, 0, alignment);
}

bool NumericMask::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box && event->type() == QEvent::KeyPress)
        return refuses(static_cast<QKeyEvent *>(event));
    return QObject::eventFilter(watched, event);
}

bool NumericMask::refuses(QKeyEvent *event)
{
    const bool isDelete = event->key() == Qt::Key_Delete;
    if (m_calls == BothCalls) {
        const int code = isDelete ? kKeyDelete : kOtherKey;
        if (CheckNumericKey(m_box, code, m_maxLength, m_decimals, m_alignment, KeyCall::KeyDown,
                            m_allowMinus)
            == 0)
            return true;
    }
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)
        || event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))
        return true;
    if (isDelete)
        return false;

    // Only Backspace and keys that type a character make a key-press call; Enter, Tab
    // and Esc stay with the window's own keys.
    int character = 0;
    if (event->key() == Qt::Key_Backspace) {
        character = kKeyBackspace;
    } else if (!event->text().isEmpty() && !(event->modifiers() & Qt::ControlModifier)) {
        const char16_t c = event->text().at(0).unicode();
        if (c >= 32 && c != 127)
            character = c;
    }
    if (character == 0)
        return false;
    return CheckNumericKey(m_box, character, m_maxLength, m_decimals, m_alignment,
                           KeyCall::KeyPress, m_allowMinus)
           == 0;
}

} // namespace platform
