#pragma once

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace testsupport {

// A click on a box's text where it puts the caret at `at`: the middle of the stretch of the
// text that does.
inline void clickAtCaret(QLineEdit *edit, int at)
{
    std::vector<int> xs;
    for (int x = 0; x < edit->width(); ++x) {
        if (edit->cursorPositionAt(QPoint(x, edit->height() / 2)) == at)
            xs.push_back(x);
    }
    ASSERT_FALSE(xs.empty()) << "no place for the caret at " << at;
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(xs[xs.size() / 2], edit->height() / 2));
}

} // namespace testsupport
