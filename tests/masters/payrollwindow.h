#pragma once

#include "platform/ui/flexgrid.h"
#include "support/listlookup.h"
#include "windowfixture.h"

// The payroll-settings and salary-scale windows: keys go to the focused control, grid
// cells are clicked as the mouse would, and the lookup list is answered by a search.
class PayrollWindowTest : public MastersWindowTest
{
protected:
    platform::FlexGrid *grid(const char *name) const
    {
        return control<platform::FlexGrid>(name);
    }
    QWidget *focused() const { return QApplication::focusWidget(); }
    QString focusName() const { return focused() ? focused()->objectName() : QString(); }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focusTarget(), Qt::Key(key), modifiers);
    }
    void typeText(const QString &text) { QTest::keyClicks(focusTarget(), text); }
    void enter(const QString &text = QString())
    {
        if (!text.isEmpty())
            typeText(text);
        press(Qt::Key_Return);
    }

    void clickCell(platform::FlexGrid *g, int row, int col)
    {
        g->settle();
        g->scrollTo(g->model()->index(row - 1, col));
        g->settle();
        const QRect r = g->cellRect(row, col);
        ASSERT_FALSE(r.isEmpty()) << "cell " << row << "," << col << " is not shown";
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->viewport()->mapFrom(g, r.center()));
    }

    // F1 in the focused box, the list answered by a search (testsupport::lookUpWithF1).
    bool lookUp(const QString &search)
    {
        return testsupport::lookUpWithF1(m_window, focusTarget(), search);
    }

    void answer(platform::Answer a) { prompts.answers.push_back(a); }
};
