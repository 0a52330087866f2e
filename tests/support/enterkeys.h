#pragma once

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace testsupport {

// Return and the keypad's Enter, each pressed in `from`, move the focus to `to`: the
// boxes answer the two keys alike.
inline void expectEitherEnterMovesTo(QWidget *from, QWidget *to)
{
    const struct
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
                {"the keypad's Enter", Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto &k : keys) {
        SCOPED_TRACE(k.name);
        from->setFocus();
        QTest::keyClick(from, k.key, k.modifiers);
        EXPECT_TRUE(to->hasFocus());
    }
}

} // namespace testsupport
