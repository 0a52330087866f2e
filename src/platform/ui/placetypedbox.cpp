#include "placetypedbox.h"

#include "conventions.h"
#include "prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <vector>

namespace platform {

namespace typing {

// Where one part of a box's text lies: a number, a name or the text between.
struct Segment
{
    enum Kind { Number, Name, Between };
    Kind kind = Between;
    qsizetype start = 0;
    qsizetype length = 0;
    QString field; // the format's letters for the part ("dd", "MMM", "hh", "AP")
    qsizetype end() const { return start + length; }
};

} // namespace typing

namespace {

const QString kMonth = QStringLiteral("MMM");
const QString kHalfOfDay = QStringLiteral("AP");
const QString kHalfOfDayLower = QStringLiteral("ap");

// The widget a press on a native window lands on.
QWidget *pressTarget(QObject *watched, QEvent *event)
{
    if (auto *widget = qobject_cast<QWidget *>(watched))
        return widget;
    auto *window = qobject_cast<QWindow *>(watched);
    if (!window)
        return nullptr;
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget *top : tops) {
        if (top->windowHandle() != window)
            continue;
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        QWidget *child = top->childAt(at);
        return child ? child : top;
    }
    return nullptr;
}

// The widget a press on `target` gives the focus to, as the application picks it.
QWidget *focusTakerOf(QWidget *target)
{
    for (QWidget *w = target; w; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus))
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

bool isFunctionKey(int key)
{
    return key >= Qt::Key_F2 && key <= Qt::Key_F35;
}

// Hands the events of one object to a function. The box's own filter watches the whole
// application while it has the focus, so the text's clicks go through a filter of their own.
class EventHook : public QObject
{
public:
    EventHook(QObject *watched, std::function<bool(QEvent *)> hook)
        : QObject(watched)
        , m_hook(std::move(hook))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override { return m_hook(event); }

private:
    std::function<bool(QEvent *)> m_hook;
};

using typing::Segment;
using Segments = std::vector<Segment>;

// The format's field that starts at `f`: "AP" or "ap" whole, else the run of one letter.
QString fieldAt(const QString &format, qsizetype f)
{
    const QString two = format.mid(f, 2);
    if (two == kHalfOfDay || two == kHalfOfDayLower)
        return two;
    qsizetype run = 0;
    while (f + run < format.size() && format.at(f + run) == format.at(f))
        ++run;
    return format.mid(f, run);
}

bool isNamed(const QString &field)
{
    return field == kMonth || field == kHalfOfDay || field == kHalfOfDayLower;
}

// The parts of `text` as `format` lays them out, when every place is filled: digits in each
// number ("dd", "MM", "yy", "yyyy", "HH", "hh", "mm", "ss"), any text but the one after it in
// a part shown by name ("MMM", "AP", "ap") and the text between as the format writes it.
// Nothing for a text that does not follow the format, or for a format with any other field.
std::optional<Segments> segmentsOf(const QString &format, const QString &text)
{
    static const QStringList numbers = {
        QStringLiteral("dd"), QStringLiteral("MM"), QStringLiteral("yy"), QStringLiteral("yyyy"),
        QStringLiteral("HH"), QStringLiteral("hh"), QStringLiteral("mm"), QStringLiteral("ss")};
    Segments parts;
    qsizetype at = 0;
    for (qsizetype f = 0; f < format.size();) {
        if (!format.at(f).isLetter()) {
            qsizetype run = 0;
            while (f + run < format.size() && !format.at(f + run).isLetter())
                ++run;
            const QStringView between = QStringView(format).mid(f, run);
            if (between.contains(u'\'') || QStringView(text).mid(at, run) != between)
                return std::nullopt;
            parts.push_back({Segment::Between, at, run, {}});
            f += run;
        } else {
            const QString field = fieldAt(format, f);
            f += field.size();
            if (isNamed(field)) {
                // The name runs up to the text after it.
                qsizetype next = f;
                while (next < format.size() && !format.at(next).isLetter())
                    ++next;
                const QString after = format.mid(f, next - f);
                if (after.isEmpty() && next < format.size())
                    return std::nullopt;
                const qsizetype stop = after.isEmpty() ? text.size() : text.indexOf(after, at);
                if (stop <= at)
                    return std::nullopt;
                parts.push_back({Segment::Name, at, stop - at, field});
            } else {
                if (!numbers.contains(field) || at + field.size() > text.size())
                    return std::nullopt;
                for (qsizetype i = at; i < at + field.size(); ++i) {
                    if (!text.at(i).isDigit())
                        return std::nullopt;
                }
                parts.push_back({Segment::Number, at, field.size(), field});
            }
        }
        at = parts.back().end();
    }
    if (at != text.size())
        return std::nullopt;
    return parts;
}

// The part that typing at `at` goes into: the number or name holding `at`, else the next
// one; none past the last.
const Segment *segmentFrom(const Segments &parts, qsizetype at)
{
    for (const Segment &p : parts) {
        if (p.kind != Segment::Between && at < p.end())
            return &p;
    }
    return nullptr;
}

const Segment *segmentNamed(const Segments &parts, const QString &field)
{
    for (const Segment &p : parts) {
        if (p.field == field)
            return &p;
    }
    return nullptr;
}

// Where the caret goes once the part holding `part` is done: the start of the next number or
// name, else the end of the text.
qsizetype afterSegment(const Segments &parts, const Segment &part)
{
    const Segment *next = segmentFrom(parts, part.end());
    return next ? next->start : parts.back().end();
}

// Where Backspace and the left arrow go from `at`: the start of the part the caret is in,
// else the start of the part before; a number is typed anew from its start.
qsizetype previousPart(const Segments &parts, qsizetype at)
{
    for (auto p = parts.rbegin(); p != parts.rend(); ++p) {
        if (p->kind != Segment::Between && p->start < at)
            return p->start;
    }
    return 0;
}

// The start of the part a click at caret position `at` falls on: the number or name it
// touches, else the next one.
qsizetype startOfSegmentAt(const Segments &parts, qsizetype at)
{
    for (const Segment &p : parts) {
        if (p.kind != Segment::Between && at <= p.end())
            return p.start;
    }
    return parts.back().end();
}

// The caret at the start of the part after the one starting at `start` of `text`, as the
// text now lays it out.
qsizetype afterSegmentAt(const QString &format, const QString &text, qsizetype start)
{
    const std::optional<Segments> now = segmentsOf(format, text);
    const Segment *part = now ? segmentFrom(*now, start) : nullptr;
    return part ? afterSegment(*now, *part) : text.size();
}

// Whether the hour of a 12-hour clock in `text` lies in 01..12, or there is none: the
// locale reads hour 00 as midnight.
bool twelveHourHourIn(const QString &format, const QString &text)
{
    const std::optional<Segments> parts = segmentsOf(format, text);
    if (!parts)
        return true;
    const Segment *hour = segmentNamed(*parts, QStringLiteral("hh"));
    if (!hour || (!segmentNamed(*parts, kHalfOfDay) && !segmentNamed(*parts, kHalfOfDayLower)))
        return true;
    const int h = text.mid(hour->start, hour->length).toInt();
    return h >= 1 && h <= 12;
}

// A month typed by its number: the month's name for 1 to 12, else the digits as typed.
QString monthTyped(const QString &digits, const QStringList &months)
{
    const int month = digits.toInt();
    return month >= 1 && month <= months.size() ? months.at(month - 1) : digits;
}

} // namespace

template <class Edit>
PlaceTypedBox<Edit>::PlaceTypedBox(QWidget *parent)
    : Edit(parent)
{
    new EventHook(this->lineEdit(), [this](QEvent *event) { return takeClick(event); });
}

template <class Edit>
bool PlaceTypedBox<Edit>::holdsValue() const
{
    const QString shown = this->text();
    if (!this->specialValueText().isEmpty() && shown == this->specialValueText())
        return true;
    return valueIn(shown).has_value();
}

template <class Edit>
QString PlaceTypedBox<Edit>::refusal() const
{
    const bool date = this->displayedSections() & QDateTimeEdit::DateSections_Mask;
    const QString what = date ? QStringLiteral("date") : QStringLiteral("time");
    return QStringLiteral("%1 is not a valid %2. Please type a %2 that exists.")
        .arg(this->text(), what);
}

template <class Edit>
bool PlaceTypedBox<Edit>::checkTyped()
{
    settleMonth();
    if (holdsValue())
        return true;
    refuse();
    return false;
}

template <class Edit>
auto PlaceTypedBox<Edit>::valueIn(const QString &text) const -> std::optional<Value>
{
    const QString format = this->displayFormat();
    const QDateTimeEdit::Sections shown = this->displayedSections();
    Value value{this->date(), this->time()};
    if (shown & QDateTimeEdit::DateSections_Mask) {
        value.date = this->locale().toDate(text, format);
        if (!value.date.isValid() || value.date < this->minimumDate()
            || value.date > this->maximumDate())
            return std::nullopt;
    }
    if (shown & QDateTimeEdit::TimeSections_Mask) {
        value.time = this->locale().toTime(text, format);
        if (!value.time.isValid() || value.time < this->minimumTime()
            || value.time > this->maximumTime() || !twelveHourHourIn(format, text))
            return std::nullopt;
    }
    return value;
}

template <class Edit>
void PlaceTypedBox<Edit>::take(const Value &value)
{
    const QDateTimeEdit::Sections shown = this->displayedSections();
    if (shown & QDateTimeEdit::DateSections_Mask)
        this->setDate(value.date);
    if (shown & QDateTimeEdit::TimeSections_Mask)
        this->setTime(value.time);
}

template <class Edit>
QValidator::State PlaceTypedBox<Edit>::validate(QString &input, int &pos) const
{
    // Every place filled but no such value within the range: kept as typed, to be refused on
    // leaving.
    if (segmentsOf(this->displayFormat(), input) && !valueIn(input))
        return QValidator::Intermediate;
    return Edit::validate(input, pos);
}

template <class Edit>
void PlaceTypedBox<Edit>::fixup(QString &input) const
{
    // The base class would move 31-02 to 28-02 and a year before the range to its first
    // day; a value that does not exist stays as typed and is refused instead.
    if (valueIn(input))
        Edit::fixup(input);
}

template <class Edit>
QStringList PlaceTypedBox<Edit>::namesOf(const QString &field) const
{
    const QLocale locale = this->locale();
    if (field == kMonth) {
        QStringList months;
        for (int month = 1; month <= 12; ++month)
            months << locale.monthName(month, QLocale::ShortFormat);
        return months;
    }
    const QStringList halves = {locale.amText(), locale.pmText()};
    return field == kHalfOfDay ? QStringList{halves.at(0).toUpper(), halves.at(1).toUpper()}
                               : QStringList{halves.at(0).toLower(), halves.at(1).toLower()};
}

template <class Edit>
void PlaceTypedBox<Edit>::keyPressEvent(QKeyEvent *event)
{
    if (!typeOver(event))
        Edit::keyPressEvent(event);
}

template <class Edit>
void PlaceTypedBox<Edit>::settleMonth()
{
    QString shown = this->text();
    const std::optional<Segments> parts = segmentsOf(this->displayFormat(), shown);
    const Segment *month = parts ? segmentNamed(*parts, kMonth) : nullptr;
    if (!month || month->length != 1 || !shown.at(month->start).isDigit())
        return;
    const qsizetype at = this->lineEdit()->cursorPosition();
    shown.replace(month->start, 1, monthTyped(shown.mid(month->start, 1), namesOf(kMonth)));
    // A caret past the digit goes on to the next part.
    showTyped(shown, at > month->start ? afterSegmentAt(this->displayFormat(), shown, month->start)
                                       : at);
}

template <class Edit>
bool PlaceTypedBox<Edit>::waitsForDigit(qsizetype at) const
{
    const QLineEdit *edit = this->lineEdit();
    return !edit->hasSelectedText() && m_number.caret == at && m_number.shown == edit->text();
}

template <class Edit>
const Segment *PlaceTypedBox<Edit>::partTypedAt(const Segments &parts, qsizetype at) const
{
    const QLineEdit *edit = this->lineEdit();
    if (edit->hasSelectedText())
        return segmentFrom(parts, at);
    if (waitsForDigit(at)) {
        for (const Segment &p : parts) {
            if (p.kind == Segment::Number && p.start == m_number.start)
                return &p;
        }
    }
    // A month's first digit waits the same way for the second.
    const Segment *month = segmentNamed(parts, kMonth);
    if (month && at == month->end() && month->length == 1
        && edit->text().at(month->start).isDigit())
        return month;
    return segmentFrom(parts, at);
}

template <class Edit>
bool PlaceTypedBox<Edit>::typeOver(QKeyEvent *event)
{
    if (this->isReadOnly())
        return false;
    if (event->matches(QKeySequence::Paste)) {
        // A pasted text is typed from the caret on, as if its keys were pressed.
        const QString pasted = QGuiApplication::clipboard()->text().trimmed();
        for (const QChar c : pasted) {
            QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            typeOver(&typed);
        }
        return true;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QString typed = event->text();
    const QChar key = typed.size() == 1 ? typed.at(0) : QChar();
    if (!key.isLetterOrNumber())
        settleMonth();
    const QString format = this->displayFormat();
    const std::optional<Segments> parts = segmentsOf(format, this->text());
    if (!parts)
        return false;
    QLineEdit *edit = this->lineEdit();
    QString shown = edit->text();
    const qsizetype at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const Segment *part = partTypedAt(*parts, at);
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Left:
        // Back to the start of the part, or of the one before: what it holds stays until it
        // is typed over.
        placeCaret(previousPart(*parts, at));
        return true;
    case Qt::Key_Right:
        placeCaret(part ? afterSegment(*parts, *part) : shown.size());
        return true;
    case Qt::Key_Home:
        placeCaret(0);
        return true;
    case Qt::Key_End:
        placeCaret(shown.size());
        return true;
    default:
        break;
    }
    if (key.isNull() || !key.isPrint())
        return false;
    if (!part)
        return true;
    if (!key.isLetterOrNumber()) {
        // A separator moves on to the next part, unless typing has just moved there.
        if (at > part->start)
            placeCaret(afterSegment(*parts, *part));
        return true;
    }
    if (part->kind == Segment::Number) {
        if (key.isDigit()) {
            typeDigit(*parts, *part, key);
            return true;
        }
        // A letter belongs to no number; "A" or "P" sets the half of the day where there
        // is one, and the caret stays.
        const Segment *half = segmentNamed(*parts, kHalfOfDay);
        if (!half)
            half = segmentNamed(*parts, kHalfOfDayLower);
        if (!half)
            return true;
        for (const QString &name : namesOf(half->field)) {
            if (name.startsWith(key, Qt::CaseInsensitive)) {
                shown.replace(half->start, half->length, name);
                showTyped(shown, at);
                break;
            }
        }
        return true;
    }
    const qsizetype typedSoFar = std::clamp(at - part->start, qsizetype(0), part->length);
    const QString begun = shown.mid(part->start, typedSoFar);
    if (key.isDigit()) {
        // A month by its number: a second digit completes the one before it; a first digit
        // that can begin no other month is that month at once, "0" and "1" wait.
        if (part->field != kMonth)
            return true;
        const bool second = begun.size() == 1 && begun.at(0).isDigit();
        const QString digits = second ? begun + key : QString(key);
        if (!second && key.unicode() <= u'1') {
            shown.replace(part->start, part->length, digits);
            showTyped(shown, part->start + 1);
            return true;
        }
        shown.replace(part->start, part->length, monthTyped(digits, namesOf(kMonth)));
        showTyped(shown, afterSegmentAt(format, shown, part->start));
        return true;
    }
    // A name: the letters typed so far and this one show the first name they begin; once
    // they begin one name only, typing goes on to the next part. Letters typed over a
    // number begin the name anew.
    const QString letters = (begun.isEmpty() || begun.at(0).isDigit() ? QString() : begun) + key;
    QStringList names;
    for (const QString &name : namesOf(part->field)) {
        if (name.startsWith(letters, Qt::CaseInsensitive))
            names << name;
    }
    if (names.isEmpty())
        return true;
    shown.replace(part->start, part->length, names.first());
    showTyped(shown, names.size() == 1 ? afterSegmentAt(format, shown, part->start)
                                       : part->start + letters.size());
    return true;
}

template <class Edit>
void PlaceTypedBox<Edit>::typeDigit(const Segments &parts, const Segment &number, QChar digit)
{
    // The first digit typed into a number starts it anew, and each next one joins the digits
    // typed before it: "1" shows 01 and "12" shows 12, so that the box always shows, and
    // takes, the number typed so far. Once the number has all its places, typing goes on to
    // the next part.
    const QLineEdit *edit = this->lineEdit();
    const bool goesOn = m_number.start == number.start && waitsForDigit(edit->cursorPosition());
    const QString digits = (goesOn ? m_number.digits : QString()) + digit;
    QString shown = edit->text();
    shown.replace(number.start, number.length, digits.rightJustified(number.length, u'0'));
    const bool whole = digits.size() >= number.length;
    showTyped(shown, whole ? afterSegment(parts, number) : number.end());
    m_number = whole ? TypedNumber{}
                     : TypedNumber{number.start, digits, edit->text(), edit->cursorPosition()};
}

template <class Edit>
void PlaceTypedBox<Edit>::showTyped(const QString &shown, qsizetype caret)
{
    if (const std::optional<Value> value = valueIn(shown))
        take(*value);
    {
        // The spin box would read the text at once and move a day that the month cannot hold.
        const QSignalBlocker quiet(this->lineEdit());
        this->lineEdit()->setText(shown);
    }
    placeCaret(caret);
}

template <class Edit>
void PlaceTypedBox<Edit>::placeCaret(qsizetype at)
{
    // As the caret changes part the base class reads the text, and for one that is not a
    // value it would put its last value back.
    std::optional<QSignalBlocker> quiet;
    if (!holdsValue())
        quiet.emplace(this->lineEdit());
    this->lineEdit()->setCursorPosition(int(at));
}

template <class Edit>
bool PlaceTypedBox<Edit>::takeClick(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton || this->isReadOnly() || !this->isEnabled())
        return false;
    if (type == QEvent::MouseButtonRelease) {
        textClicked();
        return false;
    }
    settleMonth();
    const std::optional<Segments> parts = segmentsOf(this->displayFormat(), this->text());
    if (!parts)
        return false;
    // Never mid-part: typing over a part starts at its first place.
    const int clickedAt = this->lineEdit()->cursorPositionAt(mouse->position().toPoint());
    placeCaret(startOfSegmentAt(*parts, clickedAt));
    return true;
}

template <class Edit>
bool PlaceTypedBox<Edit>::focusNextPrevChild(bool next)
{
    // Tab leaves the box as it leaves every other box (the arrows move between the parts).
    return QWidget::focusNextPrevChild(next);
}

template <class Edit>
void PlaceTypedBox<Edit>::focusInEvent(QFocusEvent *event)
{
    keepingTyped([&] { Edit::focusInEvent(event); });
    if (!m_guarding) {
        // Seen before the window's own key maps and before a press moves the focus.
        qApp->installEventFilter(this);
        m_guarding = true;
    }
}

template <class Edit>
void PlaceTypedBox<Edit>::showEvent(QShowEvent *event)
{
    // A box on a tab page shows again when its page comes forward.
    keepingTyped([&] { Edit::showEvent(event); });
}

template <class Edit>
void PlaceTypedBox<Edit>::keepingTyped(const std::function<void()> &step)
{
    const QString typed = this->text();
    const bool keep = !holdsValue();
    step();
    if (keep && this->text() != typed) {
        const QSignalBlocker quiet(this->lineEdit());
        this->lineEdit()->setText(typed);
    }
}

template <class Edit>
void PlaceTypedBox<Edit>::focusOutEvent(QFocusEvent *event)
{
    const bool passing = event->reason() == Qt::ActiveWindowFocusReason
                         || event->reason() == Qt::PopupFocusReason;
    if (!passing)
        settleMonth();
    if (holdsValue() || !this->isEnabled() || this->isReadOnly()) {
        if (m_guarding && !passing) {
            qApp->removeEventFilter(this);
            m_guarding = false;
        }
        Edit::focusOutEvent(event);
        return;
    }
    // The text is not read (reading would move it to a nearby value); the focus comes back.
    // The text box inside is told all the same, so that its caret no longer shows.
    QWidget::focusOutEvent(event);
    QCoreApplication::sendEvent(this->lineEdit(), event);
    if (passing || m_refusing)
        return;
    QTimer::singleShot(0, this, [this] {
        // Not when a refusal has brought the focus back already, nor when the focus went to
        // what throws the entry or the window away.
        if (!this->hasFocus() && this->isVisible() && this->isEnabled() && !this->isReadOnly()
            && !holdsValue() && !readsNoBox(QApplication::focusWidget()))
            refuse();
    });
}

template <class Edit>
void PlaceTypedBox<Edit>::changeEvent(QEvent *event)
{
    Edit::changeEvent(event);
    // Cancel throws the entry away with the text the box refused: the box, out of use, shows
    // its value again, and nothing of it selected.
    const bool outOfUse = (event->type() == QEvent::EnabledChange && !this->isEnabled())
                          || (event->type() == QEvent::ReadOnlyChange && this->isReadOnly());
    if (!outOfUse)
        return;
    const QSignalBlocker quiet(this->lineEdit());
    if (!holdsValue())
        this->lineEdit()->setText(this->textFromDateTime(this->dateTime()));
    this->lineEdit()->deselect();
}

template <class Edit>
bool PlaceTypedBox<Edit>::mine(QObject *object) const
{
    for (QObject *o = object; o; o = o->parent()) {
        if (o == this)
            return true;
    }
    return false;
}

template <class Edit>
bool PlaceTypedBox<Edit>::pressLeaves(QObject *watched, QEvent *event) const
{
    QWidget *target = pressTarget(watched, event);
    if (!target || mine(target))
        return false;
    QWidget *taker = focusTakerOf(target);
    return taker && !mine(taker) && taker->window() == this->window() && !readsNoBox(taker);
}

template <class Edit>
bool PlaceTypedBox<Edit>::eventFilter(QObject *watched, QEvent *event)
{
    if (m_refusing)
        return false;
    const QEvent::Type type = event->type();
    const bool key = type == QEvent::KeyPress;
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (!key && !press)
        return false;
    if (!this->isVisible() || !this->isEnabled() || this->isReadOnly())
        return false;
    if (key) {
        if (!mine(watched))
            return false;
        const int k = static_cast<QKeyEvent *>(event)->key();
        if (!isEnterKey(k) && !isFunctionKey(k))
            return false;
        if (isFunctionKey(k) && readsNoBox(buttonNamingKey(windowOf(this), k)))
            return false;
    } else if (!pressLeaves(watched, event)) {
        return false;
    }
    // Leaving the box, or acting on the window from it: a month waiting for its second
    // digit is taken as it stands.
    settleMonth();
    if (holdsValue())
        return false;
    refuse();
    return true;
}

template <class Edit>
void PlaceTypedBox<Edit>::refuse()
{
    if (m_refusing)
        return;
    m_refusing = true;
    const QString text = refusal();
    inform(text);
    m_refusing = false;
    this->setFocus(Qt::OtherFocusReason);
    this->lineEdit()->selectAll();
}

template class PlaceTypedBox<QDateEdit>;
template class PlaceTypedBox<QDateTimeEdit>;

} // namespace platform
