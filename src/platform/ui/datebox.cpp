#include "datebox.h"

#include "prompts.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

#include <algorithm>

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

} // namespace

DateBox::DateBox(QWidget *parent)
    : QDateEdit(parent)
{
    setDisplayFormat(kDateForm);
}

DateBox::DateBox(const QDate &date, QWidget *parent)
    : QDateEdit(date, parent)
{
    setDisplayFormat(kDateForm);
}

bool DateBox::holdsDate() const
{
    const QString shown = text();
    if (!specialValueText().isEmpty() && shown == specialValueText())
        return true;
    return QDate::fromString(shown, displayFormat()).isValid();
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

QValidator::State DateBox::validate(QString &input, int &pos) const
{
    // Every place filled but no such day: kept as typed, to be refused on leaving.
    if (!QDate::fromString(input, displayFormat()).isValid() && typesOver()
        && input.size() == displayFormat().size()) {
        bool filled = true;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const bool place = QStringLiteral("dMy").contains(displayFormat().at(i));
            filled = filled && (!place || input.at(i).isDigit());
        }
        if (filled)
            return QValidator::Intermediate;
    }
    return QDateEdit::validate(input, pos);
}

void DateBox::fixup(QString &input) const
{
    // The base class would move 31-02 to 28-02; a date that does not exist stays as typed
    // and is refused instead.
    if (QDate::fromString(input, displayFormat()).isValid())
        QDateEdit::fixup(input);
}

bool DateBox::typesOver() const
{
    // Fixed-width number sections only: each digit has its own place in the text.
    static const QRegularExpression numeric(
        QStringLiteral("^(dd|MM|yyyy|yy|[^A-Za-z'])+$"));
    return !isReadOnly() && numeric.match(displayFormat()).hasMatch()
           && text().size() == displayFormat().size();
}

void DateBox::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    const bool digit = typed.size() == 1 && typed.at(0).isDigit()
                       && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool back = event->key() == Qt::Key_Backspace;
    if ((!digit && !back) || !typesOver()) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    QLineEdit *edit = lineEdit();
    QString shown = edit->text();
    qsizetype at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    if (back) {
        // Back over one digit; it stays until it is typed over.
        do {
            --at;
        } while (at > 0 && !shown.at(at).isDigit());
        edit->setCursorPosition(int(std::max<qsizetype>(at, 0)));
        return;
    }
    while (at < shown.size() && !shown.at(at).isDigit())
        ++at;
    if (at >= shown.size())
        return;
    shown[at] = typed.at(0);
    ++at;
    while (at < shown.size() && !shown.at(at).isDigit())
        ++at;
    const QDate date = QDate::fromString(shown, displayFormat());
    if (date.isValid())
        setDate(date);
    // The spin box would read the text (and the caret's move) at once and move a day
    // that the month cannot hold.
    const QSignalBlocker quiet(edit);
    edit->setText(shown);
    edit->setCursorPosition(int(at));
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
        if (k != Qt::Key_Return && k != Qt::Key_Enter && !isFunctionKey(k))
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
