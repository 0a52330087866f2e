#pragma once

#include <QObject>

class QKeyEvent;
class QLineEdit;

namespace platform {

// Key codes of the two calls: a key-down call gets the key code (Delete is 46), a
// key-press call the character code (Backspace 8, "." 46, digits 48 to 57).
constexpr int kKeyDelete = 46;
constexpr int kKeyBackspace = 8;
constexpr int kCharPoint = 46;

enum class KeyCall { KeyDown = 0, KeyPress = 1 };

inline const QString kInvalidDecimalLength = QStringLiteral("Invalid decimal length ...!");

// The entry mask of amount and count boxes. Returns the key to pass on, 0 when the
// key is refused; the mask may itself change the box's text, caret and selection.
// `decimals` below 1 means a whole number; `alignment` 0 left, 1 right, 2 centre.
int CheckNumericKey(QLineEdit *box, int key, int maxLength, int decimals, int alignment,
                    KeyCall call, bool allowMinus = false);

// Binds the mask to a box: every key of the box passes through a key-down call and,
// when it types a character or is Backspace, a key-press call. Keys that would put
// text into the box around the mask (paste, cut, undo, redo) are refused, and the
// box has no context menu for the same reason.
class NumericMask : public QObject
{
    Q_OBJECT
public:
    enum Calls { BothCalls, KeyPressOnly };

    NumericMask(QLineEdit *box, int maxLength, int decimals, int alignment,
                Calls calls = BothCalls, bool allowMinus = false);

    // An amount box: 12 characters, 2 decimals, right-aligned.
    static NumericMask *amount(QLineEdit *box, Calls calls = BothCalls);
    // A count box of whole numbers.
    static NumericMask *count(QLineEdit *box, int maxLength, int alignment);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool refuses(QKeyEvent *event);

    QLineEdit *m_box;
    int m_maxLength;
    int m_decimals;
    int m_alignment;
    Calls m_calls;
    bool m_allowMinus;
};

} // namespace platform
