#pragma once

#include "platform/ui/datebox.h"
#include "platform/ui/sheet.h"
#include "platform/ui/timebox.h"
#include "platform/ui/windows.h"
#include "support/doubles.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

namespace testsupport {

// The refusal of the text a date or time box shows; empty while it shows one of its values.
inline QString refusalOf(const platform::WholeTextBox *box)
{
    if (const auto *date = qobject_cast<const platform::DateBox *>(box))
        return date->holdsValue() ? QString() : date->refusal();
    if (const auto *time = qobject_cast<const platform::TimeBox *>(box))
        return time->holdsValue() ? QString() : time->refusal();
    return QString();
}

// Types `keys` over the whole text of a date or time box, as a clerk does once in it; the
// box's tab page comes forward first.
inline void typeOver(platform::WholeTextBox *box, const QString &keys)
{
    platform::focusOn(box);
    box->selectAll();
    QTest::keyClicks(box, keys);
}

// A click on a button that takes no focus: the box being typed into keeps it, so nothing
// but the button's own action asks the box.
inline void clickWithoutFocus(QAbstractButton *button)
{
    button->setFocusPolicy(Qt::NoFocus);
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// A cell below what every sheet of the window holds, which a build would clear.
inline void markSheets(QWidget *window)
{
    for (platform::Sheet *sheet : window->findChildren<platform::Sheet *>()) {
        platform::Worksheet &ws = sheet->worksheet();
        ws.setText(ws.lastRow() + 2, 1, QStringLiteral("left from before"));
    }
}

// What a report's build writes: the window's caption and every cell of its sheets.
inline QStringList sheetTexts(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    for (platform::Sheet *sheet : window->findChildren<platform::Sheet *>()) {
        const platform::Worksheet &ws = sheet->worksheet();
        texts << QStringLiteral("%1 x %2").arg(ws.maxRows()).arg(ws.maxCols());
        for (int row = 1; row <= ws.lastRow(); ++row) {
            for (int col = 1; col <= ws.lastCol(); ++col)
                texts << ws.text(row, col);
        }
    }
    return texts;
}

// Types `refused` (a text the box refuses) into `box`, then clicks `go` without focus: the
// box's refusal is shown once, the box keeps the focus, its text and its value, and `written`
// (what `go` writes: table rows, the sheet) reads as it did. Where `names` is given, the
// refusal quotes it first (the text as typed, not as the box's form would write it).
template <class Read>
void expectRefusedPress(platform::WholeTextBox *box, QAbstractButton *go, const QString &refused,
                        PromptsDouble &prompts, Read written, const QString &names = QString())
{
    ASSERT_TRUE(box->isEnabled());
    const QDateTime held = box->dateTime();
    typeOver(box, refused);
    const QString shown = box->text();
    const QString refusal = refusalOf(box);
    ASSERT_FALSE(refusal.isEmpty()) << shown.toStdString();
    if (!names.isNull()) {
        ASSERT_TRUE(refusal.startsWith(names + QLatin1Char(' '))) << refusal.toStdString();
    }
    ASSERT_TRUE(box->hasFocus());
    const auto before = written();
    prompts.shown.clear();
    clickWithoutFocus(go);
    EXPECT_EQ(prompts.texts(), QStringList{refusal});
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text(), shown);
    EXPECT_EQ(box->dateTime(), held);
    EXPECT_EQ(written(), before);
}

// The same for the box `boxName` and the button `go` of `window`.
template <class Read>
void expectTypedTextRefused(QWidget *window, const char *boxName, const QString &refused,
                            const char *go, PromptsDouble &prompts, Read written)
{
    auto *box = window->findChild<platform::WholeTextBox *>(QString::fromLatin1(boxName));
    ASSERT_NE(box, nullptr) << boxName;
    auto *button = window->findChild<QAbstractButton *>(QString::fromLatin1(go));
    ASSERT_NE(button, nullptr) << go;
    expectRefusedPress(box, button, refused, prompts, written);
}

// The same for a report: pressed by `go`, its sheets, marked first, are not rebuilt.
inline void expectReportRefused(QWidget *window, const char *boxName, const QString &refused,
                                const char *go, PromptsDouble &prompts)
{
    markSheets(window);
    expectTypedTextRefused(window, boxName, refused, go, prompts,
                           [window] { return sheetTexts(window); });
}

// A date that does not exist, typed over the box `boxName` of `window`, is refused by `go`
// as expectRefusedPress says; then, where `saved` is not empty, a good date typed over it is
// taken by `go` without a word and `written` reads `saved`.
template <class Read, class Rows>
void expectDateRefusedThenSaved(QWidget *window, const char *boxName, const char *go,
                                PromptsDouble &prompts, Read written, const Rows &saved)
{
    expectTypedTextRefused(window, boxName, QStringLiteral("31022026"), go, prompts, written);
    if (::testing::Test::HasFatalFailure() || saved.empty())
        return;
    typeOver(window->findChild<platform::WholeTextBox *>(QString::fromLatin1(boxName)),
             QStringLiteral("10022024"));
    prompts.shown.clear();
    clickWithoutFocus(window->findChild<QAbstractButton *>(QString::fromLatin1(go)));
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(written(), saved);
}

} // namespace testsupport
