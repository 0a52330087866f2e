#pragma once

#include "platform/ui/datebox.h"
#include "support/doubles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

// A date that does not exist, typed as a clerk types it into a "dd-MM-yyyy" box.
inline const QString kRefusedDate = QStringLiteral("31022026");

// Types `keys` over the box's text from its first part on, as a clerk does.
inline void typeOver(platform::DateBox *box, const QString &keys)
{
    box->setFocus(Qt::OtherFocusReason);
    box->setCurrentSectionIndex(0);
    box->setSelectedSection(box->sectionAt(0));
    QTest::keyClicks(box, keys);
}

// Clicks a window's button as one that takes no focus: the click reaches its action while
// the box that has the focus still shows what was typed.
inline void clickWithoutFocus(QAbstractButton *button)
{
    button->setFocusPolicy(Qt::NoFocus);
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// A save pressed while `box` shows a date it refuses: `written()` reads the same after as
// before, the box's refusal is the one message shown and the box keeps the focus.
template <class Read>
void expectRefusedSaveWritesNothing(platform::DateBox *box, QAbstractButton *save,
                                    testsupport::PromptsDouble &prompts, Read written)
{
    typeOver(box, kRefusedDate);
    ASSERT_FALSE(box->holdsDate()) << box->text().toStdString();
    const auto before = written();
    const QString refusal = box->refusal();
    prompts.shown.clear();
    clickWithoutFocus(save);
    EXPECT_EQ(written(), before);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.lastText(), refusal);
    EXPECT_TRUE(box->hasFocus());
}
