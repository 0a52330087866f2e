#pragma once

#include <QObject>

#include <functional>

class QLineEdit;
class QWidget;

namespace platform {

// Reads what a box shows whenever something takes the clerk away from it, before that
// acts: what the clerk typed is taken, or refused with the focus kept in the box and what
// would have taken it away turned back. A guard reads
// - OnLeaving (a date or time box): on Enter, Tab and Shift+Tab; a function key that reads
//   the window's boxes (keyReadsBoxes); a press on another control of the window that takes
//   the focus, or on a tab bar; the focus leaving the box otherwise; the box's page put away
//   by the program (a window minimized hides its boxes too, which reads nothing).
// - OnReading (a grid's cell editor, which the clerk may leave without a word): only a
//   function key that reads the window's boxes and a press on a push button of the window
//   that does (not Cancel or Close, readsNoBox).
// What saves nothing (readsNoBox) always acts, and neither another window nor a popup taking
// the focus for a while reads the box. A press whose reading asked the clerk a question (the
// box of a cell editor asks about the end date) is the guard's to carry out once the question is
// answered: a left one clicks the control pressed, at once when the message box took its release
// along, else when the clerk lets it go over that control (and nothing when he lets it go
// elsewhere); a right or a middle one does nothing. A save asks every guard of its window
// through typedValuesHold.
class LeaveGuard : public QObject
{
    Q_OBJECT

public:
    enum class Reads { OnLeaving, OnReading };

    struct Reader
    {
        // Takes what the box shows: true when it is taken or nothing waits to be read.
        std::function<bool()> take;
        // Says why it is not taken and brings the focus back to the box (its page forward).
        std::function<void()> refuse;
    };

    LeaveGuard(QLineEdit *box, Reads reads, Reader reader);

    QLineEdit *box() const { return m_box; }
    // Whether the box takes what the clerk types in `scope` (its window, or a part of it):
    // enabled, writable, and not put out of sight. A tab page that is not in front hides its
    // boxes only for now (a save reads the boxes of every page), and so does a page not shown
    // yet.
    bool inUse(const QWidget *scope) const;
    // Takes what the box shows, or refuses it: whether it was taken.
    bool read();

protected:
    // The box's own focus and hide events.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A key or press anywhere, seen while the box has the focus.
    bool applicationEvent(QObject *watched, QEvent *event);
    bool inBox(const QWidget *widget) const;
    bool keyReads(int key) const;
    bool pressReads(QWidget *target) const;
    // Reads the box the clerk left, or refuses it once the focus has settled: whether it was
    // taken, or had nothing to read.
    bool readWhenLeft();

    QLineEdit *m_box;
    Reads m_reads;
    Reader m_reader;
    QObject *m_appHook;
    bool m_refusing = false;
};

} // namespace platform
