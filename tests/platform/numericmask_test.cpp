/*
 * Tests NumericMask, which attaches to a QLineEdit and filters its keys so the box holds either a
 * fixed-point amount or a bounded whole count, together with CheckNumericKey, the per-key decision
 * beneath it. Each table row runs the same way: a fresh box gets its mask, prepare sets the
 * starting text and selection, one QTest key click is sent, and expectOutcome compares the text,
 * the left edge of the caret or selection, and the selection length. The mask is attached before
 * prepare, so the starting text is set on a box that already has its mask. Other tests cover the
 * KeyPressOnly mode, a refused length and decimals pair, blocked pasting and a leading minus sign.
 * The prompts a mask shows are recorded by PromptsDouble and never shown.
 */
#include "platform/ui/numericmask.h"
#include "support/doubles.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using platform::NumericMask;

namespace {

// One table row: the box's text and selection before the key, the key, and the text, caret and
// selection expected after it.
struct KeyCase
{
    const char *name;
    const char *text;
    // With selLength 0 this is a plain caret position; otherwise it is the left end of a selection
    // of selLength characters.
    int selStart;
    int selLength;
    Qt::Key key;
    const char *expected;
    int caret;              // the caret, or the start of the selection
    int selected = 0;       // characters selected afterwards
};

// Gives the left edge whether or not text is selected. After setSelection(2, 1) the cursor sits at
// 3, so cursorPosition alone would miss the expected 2 of a refused-key row.
int selStart(const QLineEdit &box)
{
    return box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
}

// setText comes first because it drops any selection and moves the caret to the end; the selection
// or caret is placed afterwards.
void prepare(QLineEdit &box, const KeyCase &c)
{
    box.setText(QString::fromLatin1(c.text));
    if (c.selLength > 0)
        box.setSelection(c.selStart, c.selLength);
    else
        box.setCursorPosition(c.selStart);
}

void expectOutcome(const QLineEdit &box, const KeyCase &c)
{
    EXPECT_EQ(box.text(), QString::fromLatin1(c.expected));
    // Compared through selStart so rows that leave a selection check its start rather than the
    // cursor end.
    EXPECT_EQ(selStart(box), c.caret);
    EXPECT_EQ(box.selectionLength(), c.selected);
}

} // namespace

// Worked rows: "52.75" with the caret at 2 and Backspace gives "5.75" at 1, and Backspace again
// from 1 gives "0.75", because the whole part never empties. A removed decimal becomes a zero
// instead of shortening the text, and Delete at 3 in "12.34" shifts "4" left and pads it, giving
// "12.40". With a maximum length of 12, the point and two decimals leave nine whole digits, so
// "123456789.00" refuses a tenth digit but still overwrites inside.
TEST(NumericMask, AmountBoxAcceptsRefusesAndPlacesTheCaretAsSpecified)
{
    const KeyCase cases[] = {
        {"a key in an empty box shows the mask", "", 0, 0, Qt::Key_Home, "0.00", 0},
        {"a digit in an empty box", "", 0, 0, Qt::Key_5, "5.00", 1},
        {"a digit in a zero box", "0.00", 0, 0, Qt::Key_5, "5.00", 1},
        {"a digit before the point of a zero box starts at the front", "0.00", 1, 0, Qt::Key_5,
         "5.00", 1},
        {"a digit in the decimals of a zero box", "0.00", 3, 0, Qt::Key_5, "0.05", 4},
        {"a digit before the point is inserted", "5.00", 1, 0, Qt::Key_2, "52.00", 2},
        {"the point key jumps behind the point", "52.00", 2, 0, Qt::Key_Period, "52.00", 3},
        {"the point key from the front", "52.00", 0, 0, Qt::Key_Period, "52.00", 3},
        {"a decimal overwrites", "52.00", 3, 0, Qt::Key_7, "52.70", 4},
        {"the last decimal overwrites", "52.70", 4, 0, Qt::Key_5, "52.75", 5},
        {"a digit at the end is refused", "52.75", 5, 0, Qt::Key_9, "52.75", 5},
        {"backspace in the decimals", "52.75", 5, 0, Qt::Key_Backspace, "52.70", 4},
        {"backspace again", "52.70", 4, 0, Qt::Key_Backspace, "52.00", 3},
        {"backspace right after the point", "52.00", 3, 0, Qt::Key_Backspace, "52.00", 3},
        {"backspace in the whole part", "52.75", 2, 0, Qt::Key_Backspace, "5.75", 1},
        {"backspace of the only whole digit", "5.75", 1, 0, Qt::Key_Backspace, "0.75", 0},
        {"backspace at the front", "5.75", 0, 0, Qt::Key_Backspace, "5.75", 0},
        {"no leading zero", "52.75", 0, 0, Qt::Key_0, "52.75", 0},
        {"a digit replaces a zero whole part", "0.75", 1, 0, Qt::Key_3, "3.75", 1},
        {"delete in the decimals", "12.34", 3, 0, Qt::Key_Delete, "12.40", 3},
        {"delete just before the point", "12.34", 2, 0, Qt::Key_Delete, "12.34", 2},
        {"delete at the end", "12.34", 5, 0, Qt::Key_Delete, "12.34", 5},
        {"delete in the whole part", "12.34", 0, 0, Qt::Key_Delete, "2.34", 0},
        {"delete of the only whole digit", "5.75", 0, 0, Qt::Key_Delete, "0.75", 0},
        {"delete over the point", "12.34", 1, 3, Qt::Key_Delete, "1.40", 1},
        {"delete over decimals", "52.75", 3, 2, Qt::Key_Delete, "52.00", 3},
        {"delete over the whole part", "52.75", 0, 2, Qt::Key_Delete, "0.75", 0},
        {"backspace over the point", "12.34", 1, 3, Qt::Key_Backspace, "1.40", 1},
        {"backspace over everything", "52.75", 0, 5, Qt::Key_Backspace, "0.00", 0},
        {"a digit over everything", "52.75", 0, 5, Qt::Key_3, "3.00", 1},
        {"a digit over decimals", "52.75", 3, 2, Qt::Key_9, "52.90", 4},
        {"a digit over whole digits", "52.75", 0, 1, Qt::Key_9, "92.75", 1},
        {"a full box takes no further whole digit", "123456789.00", 9, 0, Qt::Key_1,
         "123456789.00", 9},
        {"a full box still overwrites", "123456789.00", 2, 0, Qt::Key_7, "127456789.00", 3},
        {"letters are refused", "52.75", 1, 0, Qt::Key_A, "52.75", 1},
        {"the minus sign is refused", "52.75", 0, 0, Qt::Key_Minus, "52.75", 0},
        {"blanks are refused", "52.75", 1, 0, Qt::Key_Space, "52.75", 1},
    };
    // A new box for each row, so no text, selection or mask state carries over between rows.
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit box;
        NumericMask::amount(&box);
        prepare(box, c);
        // keyClick sends both the press and the release, so a mask acting on either event is
        // exercised.
        QTest::keyClick(&box, c.key);
        expectOutcome(box, c);
        EXPECT_EQ(box.maxLength(), 12);
        EXPECT_TRUE(box.alignment() & Qt::AlignRight);
    }
}

// Typed in a row: '5' fills the empty box as "5.00", '2' inserts to "52.00", '.' jumps behind the
// point, and '7' and '5' overwrite the decimals. The final '1' lands at the end and is refused.
TEST(NumericMask, AmountDigitsTypedInARowBuildTheAmount)
{
    QLineEdit box;
    NumericMask::amount(&box);
    QTest::keyClicks(&box, QStringLiteral("52.75"));
    EXPECT_EQ(box.text(), QStringLiteral("52.75"));
    QTest::keyClicks(&box, QStringLiteral("1"));
    EXPECT_EQ(box.text(), QStringLiteral("52.75"));
}

// count(&box, 5, 2) gives a box of at most 5 characters, centred. A refused key does not change
// the text but selects the character after the caret: "12345" at 2 with '.' selects one character
// from 2. In the "0" box, the zero itself is selected. A letter over a selection keeps it, while a
// digit replaces it: "123" with "12" selected and '9' gives "93". Delete and Backspace edit as in
// a plain box.
TEST(NumericMask, CountBoxAcceptsRefusesAndPlacesTheCaretAsSpecified)
{
    const KeyCase cases[] = {
        {"a digit replaces a zero", "0", 1, 0, Qt::Key_7, "7", 1},
        {"no leading zero", "70", 0, 0, Qt::Key_0, "70", 0},
        {"a full box takes no digit at the end", "12345", 5, 0, Qt::Key_6, "12345", 5},
        {"a digit overwrites inside", "12345", 2, 0, Qt::Key_9, "12945", 3},
        {"a digit is added at the end", "12", 2, 0, Qt::Key_3, "123", 3},
        {"a digit in an empty box", "", 0, 0, Qt::Key_4, "4", 1},
        {"the point is refused but selects", "12345", 2, 0, Qt::Key_Period, "12345", 2, 1},
        {"a letter is refused but selects", "12345", 2, 0, Qt::Key_A, "12345", 2, 1},
        {"a letter in a zero box", "0", 1, 0, Qt::Key_A, "0", 0, 1},
        {"a letter over a selection", "123", 0, 2, Qt::Key_A, "123", 0, 2},
        {"a digit over a selection", "123", 0, 2, Qt::Key_9, "93", 1},
        {"delete passes", "123", 1, 0, Qt::Key_Delete, "13", 1},
        {"backspace passes", "123", 1, 0, Qt::Key_Backspace, "23", 0},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit box;
        NumericMask::count(&box, 5, 2);
        prepare(box, c);
        QTest::keyClick(&box, c.key);
        expectOutcome(box, c);
        EXPECT_EQ(box.maxLength(), 5);
        EXPECT_TRUE(box.alignment() & Qt::AlignHCenter);
    }
}

// In KeyPressOnly mode the mask leaves Delete to the box, which removes "3" to give "12.4".
// Backspace is still masked, so its decimal becomes a zero. This fits CheckNumericKey's rows,
// where Delete is judged on a KeyDown call and Backspace on a KeyPress call.
TEST(NumericMask, GridEditorsRouteOnlyTheKeyPressCall)
{
    QLineEdit box;
    NumericMask::amount(&box, NumericMask::KeyPressOnly);
    box.setText(QStringLiteral("12.34"));
    box.setCursorPosition(3);
    QTest::keyClick(&box, Qt::Key_Delete); // the box deletes as usual
    EXPECT_EQ(box.text(), QStringLiteral("12.4"));
    box.setText(QStringLiteral("52.75"));
    box.setCursorPosition(5);
    QTest::keyClick(&box, Qt::Key_Backspace); // the mask still handles Backspace
    EXPECT_EQ(box.text(), QStringLiteral("52.70"));
}

// A length of 5 with 4 decimals leaves no room for a whole digit once the point is counted; such a
// mask empties the box and shows an information prompt.
TEST(NumericMask, TooManyDecimalsForTheLengthEmptiesTheBoxAtEveryKey)
{
    testsupport::PromptsDouble prompts;
    QLineEdit box;
    new NumericMask(&box, 5, 4, 1);
    box.setText(QStringLiteral("12"));
    QTest::keyClick(&box, Qt::Key_1);
    EXPECT_EQ(box.text(), QString());
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.front().text, QStringLiteral("Invalid decimal length ...!"));
    EXPECT_EQ(prompts.shown.front().icon, platform::Icon::Information);
    // The count after the first key shows that the second key prompts again, so the check is
    // repeated on each key and not made only once.
    const size_t first = prompts.shown.size();
    QTest::keyClick(&box, Qt::Key_2);
    EXPECT_EQ(box.text(), QString());
    EXPECT_GT(prompts.shown.size(), first);
}

// Ctrl+V with letters on the clipboard leaves the text as it was, and the context menu is switched
// off, so the menu offers no way to paste either.
TEST(NumericMask, PasteCannotPutTextAroundTheMask)
{
    QLineEdit box;
    NumericMask::amount(&box);
    box.setText(QStringLiteral("52.75"));
    // The clipboard is shared application state, so this test sets it itself.
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    box.setCursorPosition(1);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("52.75"));
    EXPECT_EQ(box.contextMenuPolicy(), Qt::NoContextMenu);
}

TEST(NumericMask, AMinusSignMayLeadWhereABoxAllowsOne)
{
    QLineEdit box;
    // The last argument allows a sign. The minus at the front is kept, and '5' then replaces the
    // zero whole part, giving "-5.00".
    new NumericMask(&box, 12, 2, 1, NumericMask::BothCalls, true);
    box.setText(QStringLiteral("0.00"));
    box.setCursorPosition(0);
    QTest::keyClick(&box, Qt::Key_Minus);
    QTest::keyClick(&box, Qt::Key_5);
    EXPECT_EQ(box.text(), QStringLiteral("-5.00"));
    QTest::keyClick(&box, Qt::Key_Minus); // only once, and only in front
    EXPECT_EQ(box.text(), QStringLiteral("-5.00"));
}

// CheckNumericKey returns the key the box should still process, or 0 when the key is taken or
// refused. Delete in the decimals is taken on KeyDown, while 'A' is passed back at that call. A
// '7' at the front passes, but a '7' behind the last decimal gives 0. With no decimals, "123"
// passes Delete and Backspace on, while every row on "-5" gives 0.
TEST(CheckNumericKey, ReturnsTheKeyToPassOnOrZero)
{
    struct Case { const char *text; int caret; int key; platform::KeyCall call; int decimals;
                  int result; };
    using platform::KeyCall;
    const Case cases[] = {
        {"12.34", 3, platform::kKeyDelete, KeyCall::KeyDown, 2, 0},
        {"12.34", 3, 'A', KeyCall::KeyDown, 2, 'A'},
        {"12.34", 0, '7', KeyCall::KeyPress, 2, '7'},
        {"12.34", 5, '7', KeyCall::KeyPress, 2, 0},
        {"123", 1, platform::kKeyDelete, KeyCall::KeyDown, 0, platform::kKeyDelete},
        {"123", 1, platform::kKeyBackspace, KeyCall::KeyPress, 0, platform::kKeyBackspace},
        {"-5", 2, platform::kKeyBackspace, KeyCall::KeyPress, 0, 0},
        {"-5", 1, platform::kKeyBackspace, KeyCall::KeyPress, 0, 0},
        {"-5", 0, platform::kKeyDelete, KeyCall::KeyDown, 0, 0},
    };
    for (const Case &c : cases) {
        // The rows carry no name, so the trace is built from the text and the key's number.
        SCOPED_TRACE(std::string(c.text) + " key " + std::to_string(c.key));
        QLineEdit box;
        box.setText(QString::fromLatin1(c.text));
        box.setCursorPosition(c.caret);
        EXPECT_EQ(platform::CheckNumericKey(&box, c.key, 12, c.decimals, 1, c.call), c.result);
    }
    // A separate call with a length of 5 and a final argument of 0; its effect is on the box text
    // rather than the returned key.
    QLineEdit box;
    box.setText(QStringLiteral("-5"));
    box.setCursorPosition(2);
    platform::CheckNumericKey(&box, platform::kKeyBackspace, 5, 0, 0, KeyCall::KeyPress);
    EXPECT_EQ(box.text(), QString()); // "-" and one digit: Backspace empties the box
}
