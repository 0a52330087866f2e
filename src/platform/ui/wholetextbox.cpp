#include "wholetextbox.h"

#include "conventions.h"
#include "prompts.h"
#include "windows.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace platform {

namespace {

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

// `value` moved by `steps` of the part `field` shows: a day, a month, an hour, half a day.
QDateTime stepped(const QDateTime &value, const QString &field, int steps)
{
    const auto bySeconds = [&value](qint64 seconds) {
        return QDateTime(value.date(), value.time().addSecs(seconds));
    };
    switch (field.at(0).unicode()) {
    case u'd':
        return value.addDays(steps);
    case u'M':
        return value.addMonths(steps);
    case u'y':
        return value.addYears(steps);
    case u'H':
    case u'h':
        return bySeconds(3600LL * steps);
    case u'm':
        return bySeconds(60LL * steps);
    case u's':
        return bySeconds(steps);
    case u'A':
    case u'a':
        return bySeconds(12LL * 3600 * steps);
    default:
        return value;
    }
}

} // namespace

template <class Edit>
WholeTextBox<Edit>::WholeTextBox(QWidget *parent)
    : Edit(parent)
{
    // The base class reads the text at each key and as the caret moves from part to part,
    // and puts its value back over a text it cannot read: the text is read whole instead.
    QLineEdit *text = this->lineEdit();
    QObject::disconnect(text, nullptr, this, nullptr);
    QObject::connect(text, &QLineEdit::cursorPositionChanged, this,
                     [this] { this->updateMicroFocus(); });
    new EventHook(text, [this](QEvent *event) { return textEvent(event); });
}

template <class Edit>
bool WholeTextBox<Edit>::showsDate() const
{
    return this->displayedSections() & QDateTimeEdit::DateSections_Mask;
}

template <class Edit>
TypedReading WholeTextBox<Edit>::reading() const
{
    const QString text = this->text();
    const QString format = this->displayFormat();
    if (!showsDate())
        return readTypedTime(text, format, this->time(), this->locale());
    TypedReading read = readTypedDate(text, format, this->date(), this->locale());
    if (read.outcome == TypedReading::Value
        && (read.date < this->minimumDate() || read.date > this->maximumDate()))
        read.outcome = TypedReading::NoValue;
    return read;
}

template <class Edit>
QString WholeTextBox<Edit>::valueText() const
{
    return this->textFromDateTime(this->dateTime());
}

template <class Edit>
bool WholeTextBox<Edit>::typedOver() const
{
    return this->text() != valueText();
}

template <class Edit>
bool WholeTextBox<Edit>::holdsValue() const
{
    return !typedOver() || reading().outcome == TypedReading::Value;
}

template <class Edit>
QString WholeTextBox<Edit>::refusal() const
{
    return typedRefusal(this->text(), reading(),
                        showsDate() ? QStringLiteral("date") : QStringLiteral("time"));
}

template <class Edit>
bool WholeTextBox<Edit>::takeTyped()
{
    if (!typedOver())
        return true;
    const TypedReading read = reading();
    if (read.outcome != TypedReading::Value)
        return false;
    if (showsDate())
        this->setDate(read.date);
    else
        this->setTime(read.time);
    // The value typed may be the one held: its text shows in the box's form all the same.
    if (typedOver())
        this->lineEdit()->setText(valueText());
    return true;
}

template <class Edit>
bool WholeTextBox<Edit>::checkTyped()
{
    if (takeTyped())
        return true;
    focusOn(this);
    refuse();
    return false;
}

template <class Edit>
void WholeTextBox<Edit>::refuse()
{
    if (m_refusing)
        return;
    m_refusing = true;
    inform(refusal());
    m_refusing = false;
    this->setFocus(Qt::OtherFocusReason);
    this->lineEdit()->selectAll();
}

template <class Edit>
void WholeTextBox<Edit>::clear()
{
    this->lineEdit()->clear();
}

template <class Edit>
QValidator::State WholeTextBox<Edit>::validate(QString &input, int &) const
{
    // Any text may be typed; it is read when the clerk leaves the box.
    return input == valueText() ? QValidator::Acceptable : QValidator::Intermediate;
}

template <class Edit>
void WholeTextBox<Edit>::fixup(QString &) const
{
    // A text is never moved to a nearby value: it is read whole, or refused.
}

template <class Edit>
void WholeTextBox<Edit>::keyPressEvent(QKeyEvent *event)
{
    // Typed as in any text box: the base class would select the parts and move between them.
    this->QAbstractSpinBox::keyPressEvent(event);
}

template <class Edit>
bool WholeTextBox<Edit>::focusNextPrevChild(bool next)
{
    // Tab leaves the box as it leaves every other box.
    return QWidget::focusNextPrevChild(next);
}

template <class Edit>
void WholeTextBox<Edit>::focusInEvent(QFocusEvent *event)
{
    // The base class would select the first or the last part.
    keepingTyped([&] { this->QAbstractSpinBox::focusInEvent(event); });
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        this->lineEdit()->selectAll();
        m_focusPress.focusGained(reason);
    }
    if (!m_guarding) {
        // Seen before the window's own key maps and before a press moves the focus.
        qApp->installEventFilter(this);
        m_guarding = true;
    }
}

template <class Edit>
void WholeTextBox<Edit>::showEvent(QShowEvent *event)
{
    // A box on a tab page shows again when its page comes forward.
    keepingTyped([&] { Edit::showEvent(event); });
}

template <class Edit>
void WholeTextBox<Edit>::keepingTyped(const std::function<void()> &step)
{
    const QString typed = this->text();
    const bool keep = typedOver();
    step();
    if (keep && this->text() != typed)
        this->lineEdit()->setText(typed);
}

template <class Edit>
void WholeTextBox<Edit>::stopGuarding()
{
    if (!m_guarding)
        return;
    qApp->removeEventFilter(this);
    m_guarding = false;
}

template <class Edit>
void WholeTextBox<Edit>::focusOutEvent(QFocusEvent *event)
{
    m_focusPress.focusLost();
    const bool passing = event->reason() == Qt::ActiveWindowFocusReason
                         || event->reason() == Qt::PopupFocusReason;
    if (!typedOver() || !this->isEnabled() || this->isReadOnly() || (!passing && takeTyped())) {
        if (!passing)
            stopGuarding();
        Edit::focusOutEvent(event);
        return;
    }
    // Another window or a popup for a while: the text stays as typed, to be read when the
    // clerk leaves the box. A text that is no value is not read either (the base class would
    // put its value back): the focus comes back. The text box inside is told all the same, so
    // that its caret no longer shows.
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
void WholeTextBox<Edit>::changeEvent(QEvent *event)
{
    Edit::changeEvent(event);
    // Cancel throws the entry away with the text typed over the box: the box, out of use,
    // shows its value again, and nothing of it selected.
    const bool outOfUse = (event->type() == QEvent::EnabledChange && !this->isEnabled())
                          || (event->type() == QEvent::ReadOnlyChange && this->isReadOnly());
    if (!outOfUse)
        return;
    if (typedOver())
        this->lineEdit()->setText(valueText());
    this->lineEdit()->deselect();
}

template <class Edit>
QAbstractSpinBox::StepEnabled WholeTextBox<Edit>::stepEnabled() const
{
    if (this->isReadOnly() || typedOver())
        return QAbstractSpinBox::StepNone;
    return QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
}

template <class Edit>
auto WholeTextBox<Edit>::parts() const -> std::vector<Part>
{
    const QString format = this->displayFormat();
    const QDateTime value = this->dateTime();
    std::vector<Part> found;
    qsizetype at = 0;
    for (qsizetype f = 0; f < format.size();) {
        if (!format.at(f).isLetter()) {
            ++f;
            ++at;
            continue;
        }
        const QString field = formatFieldAt(format, f);
        const qsizetype length = this->locale().toString(value, field).size();
        found.push_back({field, at, length});
        f += field.size();
        at += length;
    }
    return found;
}

template <class Edit>
void WholeTextBox<Edit>::stepBy(int steps)
{
    std::vector<Part> shown = parts();
    if (shown.empty())
        return;
    // The part the caret is in, or the last one before it.
    const qsizetype caret = this->lineEdit()->cursorPosition();
    size_t part = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i].start <= caret)
            part = i;
    }
    const QDateTime next = stepped(this->dateTime(), shown[part].field, steps);
    if (showsDate())
        this->setDate(next.date());
    else
        this->setTime(next.time());
    shown = parts();
    this->lineEdit()->setSelection(int(shown[part].start), int(shown[part].length));
}

template <class Edit>
bool WholeTextBox<Edit>::textEvent(QEvent *event)
{
    const bool release = event->type() == QEvent::MouseButtonRelease
                         && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    const bool swallowed = m_focusPress.swallows(event, this->lineEdit());
    if (release && this->isEnabled() && !this->isReadOnly())
        textClicked();
    return swallowed;
}

template <class Edit>
bool WholeTextBox<Edit>::mine(QObject *object) const
{
    for (QObject *o = object; o; o = o->parent()) {
        if (o == this)
            return true;
    }
    return false;
}

template <class Edit>
bool WholeTextBox<Edit>::pressLeaves(QObject *watched, QEvent *event) const
{
    QWidget *target = pressTarget(watched, event);
    if (!target || mine(target))
        return false;
    QWidget *taker = focusTakerOf(target);
    return taker && !mine(taker) && taker->window() == this->window() && !readsNoBox(taker);
}

template <class Edit>
bool WholeTextBox<Edit>::eventFilter(QObject *watched, QEvent *event)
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
        if (!isEnterKey(k) && !(isFunctionKey(k) && keyReadsBoxes(this, k)))
            return false;
        // Enter, or a key that reads the window's boxes: the text is read first.
        if (takeTyped())
            return false;
    } else if (!pressLeaves(watched, event) || takeTyped()) {
        // A press elsewhere in the window reads the box, though the focus may have left it
        // for another window in the meantime.
        return false;
    }
    refuse();
    return true;
}

template class WholeTextBox<QDateEdit>;
template class WholeTextBox<QDateTimeEdit>;

} // namespace platform
