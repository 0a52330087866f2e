#pragma once

#include "platform/ui/sheet.h"

#include <QTest>

#include <gtest/gtest.h>

namespace employeestest {

// The widget under a cell of the sheet and the point in it, as the mouse would find it.
inline QWidget *cellTarget(platform::Sheet *sheet, int row, int col, QPoint *at)
{
    sheet->refresh();
    sheet->showRow(row);
    const QRect r = sheet->cellRect(row, col);
    if (r.isEmpty())
        return nullptr;
    QWidget *target = sheet->childAt(r.center());
    if (target)
        *at = target->mapFrom(sheet, r.center());
    return target;
}

inline void clickCell(platform::Sheet *sheet, int row, int col)
{
    QPoint at;
    QWidget *target = cellTarget(sheet, row, col, &at);
    ASSERT_NE(target, nullptr) << "cell " << row << "," << col << " is not shown";
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
}

inline void doubleClickCell(platform::Sheet *sheet, int row, int col)
{
    QPoint at;
    QWidget *target = cellTarget(sheet, row, col, &at);
    ASSERT_NE(target, nullptr) << "cell " << row << "," << col << " is not shown";
    // The mouse's own order: the second press arrives as the double-click.
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    QTest::mouseDClick(target, Qt::LeftButton, {}, at);
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
}

} // namespace employeestest
