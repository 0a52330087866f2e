#pragma once

#include "platform/ui/datebox.h"
#include "platform/ui/timebox.h"
#include "support/doubles.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace testsupport {

// Types over a window's date or time box from its first part on, as a clerk does.
inline void typeOver(QDateTimeEdit *box, const QString &keys)
{
    box->setFocus(Qt::OtherFocusReason);
    box->setCurrentSectionIndex(0);
    box->setSelectedSection(box->sectionAt(0));
    QTest::keyClicks(box, keys);
}

// The message the box gives for the text it shows.
inline QString refusalOf(QDateTimeEdit *box)
{
    if (auto *date = qobject_cast<platform::DateBox *>(box))
        return date->refusal();
    if (auto *time = qobject_cast<platform::TimeBox *>(box))
        return time->refusal();
    return QString();
}

// Presses a window's button as a button that takes no focus is pressed: the focus stays in
// the box the clerk typed into, and the box does not refuse the click itself.
inline void clickWithoutFocus(QAbstractButton *button)
{
    button->setFocusPolicy(Qt::NoFocus);
    QTest::mouseClick(button, Qt::LeftButton);
}

// A press that stopped at the box: its refusal said once, the focus in it and the text as
// it was typed.
inline void expectRefusedAt(const PromptsDouble &prompts, QDateTimeEdit *box,
                            const QString &typed)
{
    ASSERT_EQ(prompts.shown.size(), 1u) << prompts.lastText().toStdString();
    EXPECT_EQ(prompts.lastText().toStdString(), refusalOf(box).toStdString());
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text().toStdString(), typed.toStdString());
}

} // namespace testsupport
