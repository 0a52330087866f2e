/*
 * Tests the form-building helpers: a caption placed before its control in a grid layout, a row of
 * buttons split into a leading and a trailing group, controls created under object names, and a
 * framed label for showing values. Each test builds its widgets in a throwaway window and checks
 * the positions, names, captions and frame settings the helpers leave behind.
 */
#include "platform/ui/gridform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace platform;

TEST(GridForm, TheCaptionStandsBeforeItsControlAndItsMnemonicMovesThere)
{
    QWidget window;
    auto *box = new QLineEdit(&window);
    auto *grid = new QGridLayout(&window);
    // The caption goes at column 2 and its control at column 3 on the same row, and the buddy link
    // sends the caption's mnemonic to the box.
    addLabelled(grid, 1, 2, QStringLiteral("&Unit"), box);

    auto *label = qobject_cast<QLabel *>(grid->itemAtPosition(1, 2)->widget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("&Unit"));
    EXPECT_EQ(label->buddy(), box);
    EXPECT_EQ(grid->itemAtPosition(1, 3)->widget(), box);
}

TEST(GridForm, TheButtonRowKeepsItsLeadingButtonsLeftAndItsTrailingButtonsRight)
{
    using Buttons = std::vector<QPushButton *>;
    struct Case
    {
        const char *name;
        int count;
        int leading;
        std::function<QHBoxLayout *(const Buttons &)> build;
    };
    const Case cases[] = {
        {"trailing only", 3, 0, [](const Buttons &b) { return buttonRow({b[0], b[1], b[2]}); }},
        {"three leading, one trailing", 4, 3,
         [](const Buttons &b) { return buttonRow({b[0], b[1], b[2]}, {b[3]}); }},
        {"two and two", 4, 2, [](const Buttons &b) { return buttonRow({b[0], b[1]}, {b[2], b[3]}); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        Buttons buttons;
        for (int i = 0; i < c.count; ++i)
            buttons.push_back(new QPushButton(QStringLiteral("Button %1").arg(i), &window));
        // With a single list, buttonRow puts every button at the trailing end; with two lists, the
        // first list leads.
        QHBoxLayout *row = c.build(buttons);
        auto *page = new QVBoxLayout(&window);
        // With zero margins the row's edges are the window's edges, so the first leading button
        // must start at x 0 and the last button must end at width minus 1.
        page->setContentsMargins(0, 0, 0, 0);
        page->addLayout(row);
        window.resize(900, 60);
        window.show();

        for (size_t i = 1; i < buttons.size(); ++i) {
            EXPECT_LT(buttons[i - 1]->geometry().right(), buttons[i]->geometry().left()) << i;
        }
        if (c.leading > 0) {
            EXPECT_EQ(buttons.front()->geometry().left(), 0);
        }
        EXPECT_EQ(buttons.back()->geometry().right(), window.width() - 1);
        // The room left over lies between the last leading and the first trailing button.
        const int gapStart = c.leading > 0 ? buttons[size_t(c.leading - 1)]->geometry().right() : 0;
        // In the trailing-only case gapStart is 0, so the first button must start more than 300
        // pixels from the left edge of the 900-pixel window.
        EXPECT_GT(buttons[size_t(c.leading)]->geometry().left() - gapStart, 300);
    }
}

TEST(GridForm, ControlsAreMadeUnderTheirNamesWithTheirCaptions)
{
    QWidget window;
    auto *button = makeNamed<QPushButton>(&window, "CmShow", QStringLiteral("Show - F5"));
    auto *box = makeNamed<QLineEdit>(&window, "TxCode");
    EXPECT_EQ(window.findChild<QPushButton *>(QStringLiteral("CmShow")), button);
    EXPECT_EQ(button->text(), QStringLiteral("Show - F5"));
    EXPECT_EQ(window.findChild<QLineEdit *>(QStringLiteral("TxCode")), box);
}

TEST(GridForm, AValueLabelIsASunkenPanelAtLeastItsWidth)
{
    QWidget window;
    QLabel *label = valueLabel(&window, "LbName", 220);
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("LbName")), label);
    EXPECT_EQ(label->frameShape(), QFrame::Panel);
    EXPECT_EQ(label->frameShadow(), QFrame::Sunken);
    // The width given becomes the label's minimum width, so a longer value can still make the
    // label wider.
    EXPECT_EQ(label->minimumWidth(), 220);
}
