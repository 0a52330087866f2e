#include "datebox.h"

#include "conventions.h"
#include "prompts.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

namespace {

const QString kDateForm = QStringLiteral("dd-MM-yyyy");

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

// Where one part of a date box's text lies: a number, the month's name or the text between.
struct Segment
{
    enum Kind { Number, Month, Between };
    Kind kind = Between;
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype end() const { return start + length; }
};
using Segments = std::vector<Segment>;

// The parts of `text` as `format` lays them out, when every place is filled: digits in each
// number ("dd", "MM", "yy", "yyyy"), a name in the month ("MMM") and the text between as the
// format writes it. Nothing for a text that does not follow the format, or for a format with
// any other field.
std::optional<Segments> segmentsOf(const QString &format, const QString &text)
{
    static const QStringList numbers = {QStringLiteral("dd"), QStringLiteral("MM"),
                                        QStringLiteral("yy"), QStringLiteral("yyyy")};
    Segments parts;
    qsizetype at = 0;
    for (qsizetype f = 0; f < format.size();) {
        const QChar field = format.at(f);
        qsizetype run = 0;
        if (!field.isLetter()) {
            while (f + run < format.size() && !format.at(f + run).isLetter())
                ++run;
            const QStringView between = QStringView(format).mid(f, run);
            if (between.contains(u'\'') || QStringView(text).mid(at, run) != between)
                return std::nullopt;
            parts.push_back({Segment::Between, at, run});
        } else {
            while (f + run < format.size() && format.at(f + run) == field)
                ++run;
            const QString name(run, field);
            if (name == QStringLiteral("MMM")) {
                // The name runs up to the text after it.
                qsizetype next = f + run;
                while (next < format.size() && !format.at(next).isLetter())
                    ++next;
                const QString after = format.mid(f + run, next - f - run);
                if (after.isEmpty() && next < format.size())
                    return std::nullopt;
                const qsizetype stop = after.isEmpty() ? text.size() : text.indexOf(after, at);
                if (stop <= at)
                    return std::nullopt;
                parts.push_back({Segment::Month, at, stop - at});
            } else {
                if (!numbers.contains(name) || at + run > text.size())
                    return std::nullopt;
                for (qsizetype i = at; i < at + run; ++i) {
                    if (!text.at(i).isDigit())
                        return std::nullopt;
                }
                parts.push_back({Segment::Number, at, run});
            }
        }
        at = parts.back().end();
        f += run;
    }
    if (at != text.size())
        return std::nullopt;
    return parts;
}

// The part that typing at `at` goes into: the number or month holding `at`, else the next
// one; none past the last.
const Segment *segmentFrom(const Segments &parts, qsizetype at)
{
    for (const Segment &p : parts) {
        if (p.kind != Segment::Between && at < p.end())
            return &p;
    }
    return nullptr;
}

// Where the caret goes once the part holding `part` is done: the start of the next number or
// month, else the end of the text.
qsizetype afterSegment(const Segments &parts, const Segment &part)
{
    const Segment *next = segmentFrom(parts, part.end());
    return next ? next->start : parts.back().end();
}

// The place after `at`: the next digit of a number, else the start of the next part.
qsizetype nextPlace(const Segments &parts, qsizetype at)
{
    const Segment *p = segmentFrom(parts, at);
    if (!p)
        return parts.back().end();
    const qsizetype place = std::max(at, p->start);
    if (p->kind == Segment::Number && place + 1 < p->end())
        return place + 1;
    return afterSegment(parts, *p);
}

// The place before `at`: the digit before it, or the start of the month before it.
qsizetype previousPlace(const Segments &parts, qsizetype at)
{
    for (auto p = parts.rbegin(); p != parts.rend(); ++p) {
        if (p->kind == Segment::Between || p->start >= at)
            continue;
        return p->kind == Segment::Month ? p->start : std::min(at, p->end()) - 1;
    }
    return 0;
}

// The start of the part a click at caret position `at` falls on: the number or month it
// touches, else the next one.
qsizetype startOfSegmentAt(const Segments &parts, qsizetype at)
{
    for (const Segment &p : parts) {
        if (p.kind != Segment::Between && at <= p.end())
            return p.start;
    }
    return parts.back().end();
}

} // namespace

DateBox::DateBox(QWidget *parent)
    : DateBox(QDate(2000, 1, 1), parent) // the first date of QDateEdit's own constructor
{
}

DateBox::DateBox(const QDate &date, QWidget *parent)
    : QDateEdit(date, parent)
{
    setDisplayFormat(kDateForm);
    new EventHook(lineEdit(), [this](QEvent *event) { return takeClick(event); });
}

bool DateBox::holdsDate() const
{
    const QString shown = text();
    if (!specialValueText().isEmpty() && shown == specialValueText())
        return true;
    return dateIn(shown).isValid();
}

QString DateBox::refusal() const
{
    return QStringLiteral("%1 is not a valid date. Please type a date that exists.").arg(text());
}

bool DateBox::checkTyped()
{
    if (holdsDate())
        return true;
    refuse();
    return false;
}

QDate DateBox::dateIn(const QString &text) const
{
    const QDate date = locale().toDate(text, displayFormat());
    return date.isValid() && date >= minimumDate() && date <= maximumDate() ? date : QDate();
}

QValidator::State DateBox::validate(QString &input, int &pos) const
{
    // Every place filled but no such day within the range: kept as typed, to be refused on
    // leaving.
    if (segmentsOf(displayFormat(), input) && !dateIn(input).isValid())
        return QValidator::Intermediate;
    return QDateEdit::validate(input, pos);
}

void DateBox::fixup(QString &input) const
{
    // The base class would move 31-02 to 28-02 and a year before the range to its first
    // day; a date that does not exist stays as typed and is refused instead.
    if (dateIn(input).isValid())
        QDateEdit::fixup(input);
}

QStringList DateBox::monthsBeginning(const QString &typed) const
{
    QStringList names;
    for (int month = 1; month <= 12; ++month) {
        const QString name = locale().monthName(month, QLocale::ShortFormat);
        if (name.startsWith(typed, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

void DateBox::keyPressEvent(QKeyEvent *event)
{
    if (!typeOver(event))
        QDateEdit::keyPressEvent(event);
}

bool DateBox::typeOver(QKeyEvent *event)
{
    const std::optional<Segments> parts =
        isReadOnly() ? std::nullopt : segmentsOf(displayFormat(), text());
    if (!parts || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    QLineEdit *edit = lineEdit();
    QString shown = edit->text();
    const qsizetype at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Left:
        // Back over one place; what it holds stays until it is typed over.
        placeCaret(previousPlace(*parts, at));
        return true;
    case Qt::Key_Right:
        placeCaret(nextPlace(*parts, at));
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
    const QString typed = event->text();
    if (typed.size() != 1 || !typed.at(0).isPrint())
        return false;
    const Segment *part = segmentFrom(*parts, at);
    if (!part)
        return true;
    const QChar key = typed.at(0);
    if (!key.isLetterOrNumber()) {
        // A separator moves on to the next part, unless typing has just moved there.
        if (at > part->start)
            placeCaret(afterSegment(*parts, *part));
        return true;
    }
    if (part->kind == Segment::Number) {
        if (!key.isDigit())
            return true;
        const qsizetype place = std::max(at, part->start);
        shown[place] = key;
        showTyped(shown, nextPlace(*parts, place));
        return true;
    }
    // The month: the letters typed so far and this one show the first month they begin;
    // once they begin one month only, typing goes on to the next part.
    if (!key.isLetter())
        return true;
    const qsizetype typedSoFar = std::clamp(at - part->start, qsizetype(0), part->length);
    const QString begun = shown.mid(part->start, typedSoFar) + key;
    const QStringList months = monthsBeginning(begun);
    if (months.isEmpty())
        return true;
    shown.replace(part->start, part->length, months.first());
    qsizetype caret = part->start + begun.size();
    if (months.size() == 1) {
        const std::optional<Segments> now = segmentsOf(displayFormat(), shown);
        caret = now ? afterSegment(*now, *segmentFrom(*now, part->start)) : shown.size();
    }
    showTyped(shown, caret);
    return true;
}

void DateBox::showTyped(const QString &shown, qsizetype caret)
{
    const QDate date = dateIn(shown);
    if (date.isValid())
        setDate(date);
    {
        // The spin box would read the text at once and move a day that the month cannot hold.
        const QSignalBlocker quiet(lineEdit());
        lineEdit()->setText(shown);
    }
    placeCaret(caret);
}

void DateBox::placeCaret(qsizetype at)
{
    // As the caret changes part the base class reads the text, and for one that is not a
    // date it would put its last date back.
    std::optional<QSignalBlocker> quiet;
    if (!holdsDate())
        quiet.emplace(lineEdit());
    lineEdit()->setCursorPosition(int(at));
}

bool DateBox::takeClick(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton || isReadOnly() || !isEnabled())
        return false;
    if (type == QEvent::MouseButtonRelease) {
        Q_EMIT clicked();
        return false;
    }
    const std::optional<Segments> parts = segmentsOf(displayFormat(), text());
    if (!parts)
        return false;
    // Never mid-part: typing over a part starts at its first place.
    placeCaret(startOfSegmentAt(*parts, lineEdit()->cursorPositionAt(mouse->position().toPoint())));
    return true;
}

void DateBox::watchCalendar()
{
    if (m_calendarWatched || !calendarPopup())
        return;
    m_calendarWatched = true;
    connect(calendarWidget(), &QCalendarWidget::clicked, this, &DateBox::clicked);
}

bool DateBox::focusNextPrevChild(bool next)
{
    // Tab leaves the box as it leaves every other box (the arrows move between the parts).
    return QWidget::focusNextPrevChild(next);
}

void DateBox::focusInEvent(QFocusEvent *event)
{
    // The base class shows its value again on focus; a refused text stays for correcting.
    const QString typed = text();
    const bool keep = !holdsDate();
    QDateEdit::focusInEvent(event);
    if (keep && text() != typed) {
        const QSignalBlocker quiet(lineEdit());
        lineEdit()->setText(typed);
    }
    // Before the calendar can drop down: a day clicked in it is a click on the box.
    watchCalendar();
    if (!m_guarding) {
        // Seen before the window's own key maps and before a press moves the focus.
        qApp->installEventFilter(this);
        m_guarding = true;
    }
}

void DateBox::focusOutEvent(QFocusEvent *event)
{
    const bool passing = event->reason() == Qt::ActiveWindowFocusReason
                         || event->reason() == Qt::PopupFocusReason;
    if (holdsDate() || !isEnabled() || isReadOnly()) {
        if (m_guarding && !passing) {
            qApp->removeEventFilter(this);
            m_guarding = false;
        }
        QDateEdit::focusOutEvent(event);
        return;
    }
    // The text is not read (reading would move it to a nearby date); the focus comes back.
    QWidget::focusOutEvent(event);
    if (passing || m_refusing)
        return;
    QTimer::singleShot(0, this, [this] {
        // Not when a refusal has brought the focus back already.
        if (!hasFocus() && isVisible() && isEnabled() && !isReadOnly() && !holdsDate())
            refuse();
    });
}

bool DateBox::mine(QObject *object) const
{
    for (QObject *o = object; o; o = o->parent()) {
        if (o == this)
            return true;
    }
    return false;
}

bool DateBox::pressLeaves(QObject *watched, QEvent *event) const
{
    QWidget *target = pressTarget(watched, event);
    if (!target || mine(target))
        return false;
    QWidget *taker = focusTakerOf(target);
    return taker && !mine(taker) && taker->window() == window();
}

bool DateBox::eventFilter(QObject *watched, QEvent *event)
{
    if (m_refusing)
        return false;
    const QEvent::Type type = event->type();
    const bool key = type == QEvent::KeyPress;
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (!key && !press)
        return false;
    if (!isVisible() || !isEnabled() || isReadOnly() || holdsDate())
        return false;
    if (key) {
        if (!mine(watched))
            return false;
        const int k = static_cast<QKeyEvent *>(event)->key();
        if (!isEnterKey(k) && !isFunctionKey(k))
            return false;
    } else if (!pressLeaves(watched, event)) {
        return false;
    }
    refuse();
    return true;
}

void DateBox::refuse()
{
    if (m_refusing)
        return;
    m_refusing = true;
    const QString text = refusal();
    msgBox(text, Icon::Information);
    m_refusing = false;
    setFocus(Qt::OtherFocusReason);
    lineEdit()->selectAll();
}

DateBox *namedDateBox(QWidget *parent, const QString &objectName, const QString &displayFormat)
{
    auto *box = new DateBox(QDate::currentDate(), parent);
    box->setObjectName(objectName);
    box->setCalendarPopup(true);
    box->setDisplayFormat(displayFormat);
    return box;
}

} // namespace platform
