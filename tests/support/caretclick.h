#pragma once

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace testsupport {

// Where a click on a box's text puts the caret at `at`: the middle of the stretch of the text
// that does (a point outside the box when none does, and the test fails).
inline QPoint caretPoint(QLineEdit *edit, int at)
{
    std::vector<int> xs;
    for (int x = 0; x < edit->width(); ++x) {
        if (edit->cursorPositionAt(QPoint(x, edit->height() / 2)) == at)
            xs.push_back(x);
    }
    EXPECT_FALSE(xs.empty()) << "no place for the caret at " << at;
    return xs.empty() ? QPoint(-1, -1) : QPoint(xs[xs.size() / 2], edit->height() / 2);
}

// A click on a box's text where it puts the caret at `at`, on the offscreen platform.
inline void clickAtCaret(QLineEdit *edit, int at)
{
    const QPoint place = caretPoint(edit, at);
    if (place.x() >= 0)
        QTest::mouseClick(edit, Qt::LeftButton, {}, place);
}

} // namespace testsupport
