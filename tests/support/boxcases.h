#pragma once

#include "platform/workbook.h"
#include "support/doubles.h"
#include "support/listlookup.h"

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace testsupport {

// One Show of a report window with a lookup box given by hand: the box is first chosen from
// its list (the list searched for `chosen`; nothing chosen when empty), then `typed` replaces
// its whole text (when given). Show then says `message` (none when empty) and the report
// lists `listed`; a box that is `refused` keeps the focus, and the report stays as it was.
struct BoxCase
{
    const char *name;
    const char *box;
    QString chosen;
    std::optional<QString> typed;
    QStringList listed;
    QString shown; // the box's text after Show
    QString message;
    bool refused;
};

// Runs the cases in turn on `window` (shown and active): before each, every box of `boxes`
// is emptied; `show` makes the report and `listed` reads what it lists.
inline void runBoxCases(QWidget *window, const QStringList &boxes,
                        const std::vector<BoxCase> &cases, PromptsDouble &prompts,
                        const std::function<void()> &show,
                        const std::function<QStringList()> &listed)
{
    for (const BoxCase &c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString &name : boxes)
            window->findChild<QLineEdit *>(name)->clear();
        auto *box = window->findChild<QLineEdit *>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr) << c.box;
        if (!c.chosen.isEmpty()) {
            ASSERT_TRUE(lookUpWithF1(window, box, c.chosen));
        }
        if (c.typed) {
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, *c.typed);
        }
        prompts.shown.clear();
        show();
        EXPECT_EQ(prompts.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (c.refused && !prompts.shown.empty()) {
            EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Critical);
            EXPECT_EQ(QApplication::focusWidget(), box);
        }
        EXPECT_EQ(listed(), c.listed);
        EXPECT_EQ(box->text(), c.shown);
    }
}

// The cases of a unit box over the units HEAD OFFICE and CORPORATE: an empty box (every
// unit, `all`), the exact name CORPORATE, CORPORATE typed over HEAD OFFICE chosen, `other`
// (a text that names no unit, refused) and HEAD OFFICE chosen.
inline std::vector<BoxCase> unitCases(const char *box, const QString &other,
                                      const QStringList &all, const QStringList &corporate,
                                      const QStringList &headOffice)
{
    const QString corporateName = QStringLiteral("CORPORATE");
    return {
        {"an empty unit box: every unit", box, {}, {}, all, {}, {}, false},
        {"an exact unit name", box, {}, corporateName, corporate, corporateName, {}, false},
        {"a unit name typed over a chosen one", box, QStringLiteral("HEAD"), corporateName,
         corporate, corporateName, {}, false},
        {"another unit text", box, {}, other, corporate, other,
         QStringLiteral("There is no unit \"%1\". Choose one with F1, or empty the box for "
                        "every unit.")
             .arg(other),
         true},
        {"a chosen unit", box, QStringLiteral("HEAD"), {}, headOffice,
         QStringLiteral("HEAD OFFICE"), {}, false},
    };
}

// The texts of a column from `row` down to its first empty cell.
inline QStringList cellsDown(const platform::Worksheet &sheet, int column, int row)
{
    QStringList texts;
    for (; !sheet.text(row, column).isEmpty(); ++row)
        texts << sheet.text(row, column);
    return texts;
}

} // namespace testsupport
