#pragma once

#include "platform/workbook.h"
#include "support/doubles.h"
#include "support/listlookup.h"

#include <QApplication>
#include <QClipboard>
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

// One edit of a lookup box after a choice, made as a clerk makes it, key by key: once the box
// shows `shown`, a list that follows the box at every key lists `listed`, and its Export
// proposes the file name `proposed`.
struct EditCase
{
    const char *name;
    std::function<void(QLineEdit *)> edit;
    QString shown;
    QStringList listed;
    QString proposed;
};

// Runs the cases in turn on `window` (shown and active): before each, `box` is emptied and
// an entry chosen in it from its list (searched for `chosen`); `listed` reads what the list
// shows. Export (F11) is answered with Cancel.
inline void runEditCases(QWidget *window, QLineEdit *box, const QString &chosen,
                         const std::vector<EditCase> &cases, PromptsDouble &prompts,
                         const std::function<QStringList()> &listed)
{
    for (const EditCase &c : cases) {
        SCOPED_TRACE(c.name);
        box->clear();
        ASSERT_TRUE(lookUpWithF1(window, box, chosen));
        box->setFocus();
        c.edit(box);
        EXPECT_EQ(box->text(), c.shown);
        EXPECT_EQ(listed(), c.listed);
        prompts.saveRequests.clear();
        prompts.savePaths = {std::nullopt};
        QTest::keyClick(window, Qt::Key_F11);
        ASSERT_EQ(prompts.saveRequests.size(), 1u);
        EXPECT_EQ(prompts.saveRequests[0].fileName, c.proposed);
    }
}

// Keys of the edits: each acts on the box that has the focus.
inline void backspaceAtEnd(QLineEdit *box)
{
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
}

inline void typeAtEnd(QLineEdit *box, const QString &keys)
{
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, keys);
}

// Ctrl+V with `text` on the clipboard, at the end of the text or over the whole of it.
inline void paste(QLineEdit *box, const QString &text, bool over)
{
    QApplication::clipboard()->setText(text);
    if (over)
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    else
        QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// The keys typed over the whole text, selected first.
inline void typeOver(QLineEdit *box, const QString &keys)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, keys);
}

// The edits of a unit box over the units HEAD OFFICE (TVM) and CITY OFFICE (CRP), CITY OFFICE
// chosen first: what the box shows lists `city`, `head` or nobody, and Export proposes the
// name made of that unit's code by `fileName` ("" for none).
inline std::vector<EditCase> unitEditCases(const QStringList &city, const QStringList &head,
                                           const std::function<QString(QString)> &fileName)
{
    const QString none = fileName(QString());
    const QString tvm = fileName(QStringLiteral("TVM"));
    const QString crp = fileName(QStringLiteral("CRP"));
    return {
        {"one Backspace", backspaceAtEnd, QStringLiteral("CITY OFFIC"), {}, none},
        {"a Backspace and the key again",
         [](QLineEdit *b) {
             backspaceAtEnd(b);
             typeAtEnd(b, QStringLiteral("E"));
         },
         QStringLiteral("CITY OFFICE"), city, crp},
        {"a paste at the end", [](QLineEdit *b) { paste(b, QStringLiteral(" 2"), false); },
         QStringLiteral("CITY OFFICE 2"), {}, none},
        {"another unit's name pasted over it",
         [](QLineEdit *b) { paste(b, QStringLiteral("HEAD OFFICE"), true); },
         QStringLiteral("HEAD OFFICE"), head, tvm},
        {"another unit's code pasted over it",
         [](QLineEdit *b) { paste(b, QStringLiteral("TVM"), true); }, QStringLiteral("TVM"),
         head, tvm},
        {"one key typed over it", [](QLineEdit *b) { typeOver(b, QStringLiteral("H")); },
         QStringLiteral("H"), {}, none},
        {"another unit's code typed over it, key by key",
         [](QLineEdit *b) { typeOver(b, QStringLiteral("tvm")); }, QStringLiteral("tvm"), head,
         tvm},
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
