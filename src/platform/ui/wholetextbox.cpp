#include "wholetextbox.h"

#include "fit.h"
#include "prompts.h"
#include "windows.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>

namespace platform {

namespace {

// The value a box holds before anything sets it.
const QDateTime kFirstValue(QDate(2000, 1, 1), QTime(0, 0));

} // namespace

WholeTextBox::WholeTextBox(Shows shows, const QString &format, QWidget *parent)
    : QLineEdit(parent)
    , m_shows(shows)
    , m_value(kFirstValue)
    , m_format(format)
    , m_guard(new LeaveGuard(this, LeaveGuard::Reads::OnLeaving,
                             {[this] { return takeTyped(); }, [this] { refuse(); }}))
    , m_focusPress(this)
{
    setProperty(kKeepsItsText, true);
    setText(valueText());
}

void WholeTextBox::setDateTime(const QDateTime &value)
{
    if (!value.isValid())
        return;
    const QDateTime before = dateTime();
    m_value = value;
    m_empty = false;
    setText(valueText());
    // A value set while the clerk is in the box is typed over whole, as on entering it.
    if (hasFocus())
        selectAll();
    if (value != before)
        announce(before);
}

void WholeTextBox::setMayBeEmpty(bool may)
{
    m_mayBeEmpty = may;
}

void WholeTextBox::setDisplayFormat(const QString &format)
{
    m_format = format;
    setText(valueText());
    updateGeometry();
}

QString WholeTextBox::valueText() const
{
    return m_empty ? QString() : locale().toString(m_value, m_format);
}

bool WholeTextBox::typedEmpty() const
{
    return m_mayBeEmpty && text().trimmed().isEmpty();
}

bool WholeTextBox::typedOver() const
{
    return text() != valueText();
}

TypedReading WholeTextBox::reading() const
{
    if (m_shows == Shows::Time)
        return readTypedTime(text(), m_format, locale());
    TypedReading read = readTypedDate(text(), m_format, m_value.date(), locale());
    // A day or a month typed alone takes its year from a date held outside the years a clerk
    // may type (one stored long ago): that year is no more the box's than a typed one.
    if (read.outcome == TypedReading::Value && !inTypedRange(read.date)) {
        read.outcome = TypedReading::YearOutOfRange;
        read.year = QString::number(read.date.year());
    }
    return read;
}

bool WholeTextBox::holdsValue() const
{
    return !typedOver() || typedEmpty() || reading().outcome == TypedReading::Value;
}

QString WholeTextBox::refusal() const
{
    return typedRefusal(text(), reading(), m_format);
}

bool WholeTextBox::takeTyped()
{
    if (!typedOver())
        return true;
    if (typedEmpty()) {
        const QDateTime before = dateTime();
        m_empty = true;
        setText(QString());
        if (before.isValid())
            announce(before);
        return true;
    }
    const TypedReading read = reading();
    if (read.outcome != TypedReading::Value)
        return false;
    setDateTime(m_shows == Shows::Date ? QDateTime(read.date, m_value.time())
                                       : QDateTime(m_value.date(), read.time));
    return true;
}

bool WholeTextBox::checkTyped()
{
    return m_guard->read();
}

void WholeTextBox::refuse()
{
    focusOn(this);
    inform(refusal());
    focusOn(this);
}

void WholeTextBox::step(int steps)
{
    if (isReadOnly())
        return;
    const int clicked = m_focusPress.pressedAt();
    qsizetype at = clicked >= 0 ? clicked : hasSelectedText() ? selectionStart() : cursorPosition();
    // A text typed is read first, as leaving the box reads it: a refused one is not stepped.
    if (typedOver() && !checkTyped())
        return;
    at = std::min(at, text().size());
    const std::optional<SteppedValue> next = steppedValue(m_value, m_format, locale(), at, steps);
    if (!next)
        return;
    setDateTime(next->value);
    setSelection(int(next->part.start), int(next->part.length));
}

void WholeTextBox::setButtons(QWidget *buttons)
{
    m_buttons = buttons;
    buttons->setParent(this);
    buttons->setCursor(Qt::ArrowCursor);
    QList<QAbstractButton *> pressables = buttons->findChildren<QAbstractButton *>();
    if (auto *button = qobject_cast<QAbstractButton *>(buttons))
        pressables.append(button);
    // Each button as wide as a scroll bar's arrow, with room for the arrow's frame.
    const int width = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) + 4;
    for (QAbstractButton *button : pressables) {
        button->setFixedWidth(width);
        button->setFocusPolicy(Qt::NoFocus);
        // The press that brought the focus went to the button, not to the text: a click on
        // the text after it places the caret.
        connect(button, &QAbstractButton::pressed, this,
                [this] { m_focusPress.pressWentElsewhere(); });
    }
    setTextMargins(0, 0, buttons->sizeHint().width(), 0);
    setButtonsEnabled();
    layButtons();
}

void WholeTextBox::layButtons()
{
    if (!m_buttons)
        return;
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int width = m_buttons->sizeHint().width();
    m_buttons->setGeometry(this->width() - frame - width, frame, width, height() - 2 * frame);
}

void WholeTextBox::setButtonsEnabled()
{
    if (m_buttons)
        m_buttons->setEnabled(!isReadOnly());
}

QSize WholeTextBox::sizeHint() const
{
    ensurePolished();
    // Room for the widest text the display format writes, whatever the value, and the caret.
    int widest = 0;
    const QFontMetrics fm = fontMetrics();
    for (int month = 1; month <= 12; ++month) {
        for (const int hour : {8, 20}) {
            const QDateTime sample(QDate(2088, month, 28), QTime(hour, 58, 58));
            widest = std::max(widest, fm.horizontalAdvance(locale().toString(sample, m_format)));
        }
    }
    // QLineEdit keeps 2 pixels between its frame and the text on each side, and gives no way to
    // read them; its own hint is as wide as 17 'x'. The width is asked of the style as QLineEdit
    // asks it, for the widest text; the height is QLineEdit's own.
    constexpr int kTextMargin = 2;
    const QMargins margins = textMargins(); // the buttons' room among them
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int text = widest + fm.averageCharWidth() + 2 * kTextMargin + margins.left()
                     + margins.right();
    return {style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, 0), this).width(),
            QLineEdit::sizeHint().height()};
}

QSize WholeTextBox::minimumSizeHint() const
{
    return sizeHint();
}

bool WholeTextBox::event(QEvent *event)
{
    const bool release = event->type() == QEvent::MouseButtonRelease
                         && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    const bool swallowed = m_focusPress.swallows(event);
    if (release && isEnabled() && !isReadOnly())
        textClicked();
    return swallowed || QLineEdit::event(event);
}

void WholeTextBox::keyPressEvent(QKeyEvent *event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        step(event->key() == Qt::Key_Up ? 1 : -1);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void WholeTextBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    m_focusPress.focusIn(event->reason());
}

void WholeTextBox::focusOutEvent(QFocusEvent *event)
{
    m_focusPress.focusOut(event->reason());
    QLineEdit::focusOutEvent(event);
}

void WholeTextBox::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange)
        setButtonsEnabled();
    // Cancel throws the entry away with the text typed over the box: the box, out of use,
    // shows its value again, and nothing of it selected.
    const bool outOfUse = (event->type() == QEvent::EnabledChange && !isEnabled())
                          || (event->type() == QEvent::ReadOnlyChange && isReadOnly());
    if (!outOfUse)
        return;
    if (typedOver())
        setText(valueText());
    deselect();
}

void WholeTextBox::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    layButtons();
}

} // namespace platform
