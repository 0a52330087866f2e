#pragma once

#include "deductionwindow.h"
#include "support/doubles.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

// The keys of the split-up windows, pressed in their period box: F2 opens a new deduction
// entry and the report stays open, F5 and F11 press Show and Export as their captions say,
// F9 and Esc close the window.
namespace splitupkeys {

struct Key
{
    const char *name;
    int key;
    bool newDeduction;
    bool closes;
    const char *button; // the button whose caption names the key
};

inline const Key kKeys[] = {{"F2", Qt::Key_F2, true, false, nullptr},
                            {"F5", Qt::Key_F5, false, false, "CmShow"},
                            {"F11", Qt::Key_F11, false, false, "CmExport"},
                            {"F9", Qt::Key_F9, false, true, nullptr},
                            {"Esc", Qt::Key_Escape, false, true, nullptr}};

// Presses one key of the table in `window` through `press` and checks what it did; a key
// that names no button shows no message.
inline void expectAnswered(QWidget *window, const Key &k, const std::function<void()> &press,
                           testsupport::PromptsDouble &prompts)
{
    prompts.shown.clear();
    const int built = deductionwindow::built;
    std::optional<QSignalSpy> pressed;
    if (k.button)
        pressed.emplace(window->findChild<QPushButton *>(QString::fromLatin1(k.button)),
                        &QPushButton::clicked);
    const QPointer<QWidget> alive(window);
    press();
    EXPECT_EQ(deductionwindow::built > built, k.newDeduction);
    EXPECT_EQ(alive.isNull() || !alive->isVisible(), k.closes);
    if (pressed) {
        EXPECT_FALSE(pressed->isEmpty());
    } else {
        EXPECT_TRUE(prompts.shown.empty());
    }
}

} // namespace splitupkeys
