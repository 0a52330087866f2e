/*
 * Drives the leave-type master window and checks its list, the boxes it fills, the rows it stores
 * in hr_leavemaster and the refusals it raises. A row click fills the boxes, F2 starts a new type
 * and F5 saves it. F3 edits the chosen row and F8 cancels. One table-driven test runs each refusal
 * from a freshly opened window and expects exactly one prompt with its text and icon. It then
 * checks that none of those cases wrote or changed a row.
 */
#include "masters/ui/frmLeaveTypeMaster.h"
#include "masters/ui/recordbuttons.h"
#include "shell/session.h"
#include "support/masters_builders.h"
#include "windowfixture.h"

namespace mb = mastersbuilders;
using platform::Icon;

namespace {

class LeaveTypeWindowTest : public MastersWindowTest
{
protected:
    // Row 1 of the list holds headings: column 1 the name, column 2 the code, column 3 the short
    // code.
    platform::Sheet *list() const { return control<platform::Sheet>("FbLeave"); }
    // Reads one column of the hr_leavemaster row with the given leave_code, as text.
    QString stored(const QString &code, const char *column)
    {
        return mb::columnOf(QStringLiteral("hr_leavemaster"), QStringLiteral("leave_code"), code,
                            QString::fromLatin1(column));
    }
};

TEST_F(LeaveTypeWindowTest, ListsEveryTypeByNameWithItsShortCode)
{
    open(QStringLiteral("frmLeaveTypeMaster"));
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Leave Types"));
    EXPECT_EQ(list()->text(1, 1), QStringLiteral("Leave Type"));
    EXPECT_EQ(list()->text(1, 3), QStringLiteral("Short Code"));
    EXPECT_EQ(list()->text(2, 1), QStringLiteral("CASUAL LEAVE"));
    EXPECT_EQ(list()->text(2, 2), QStringLiteral("L0003"));
    EXPECT_EQ(list()->text(2, 3), QStringLiteral("CL"));
    // The heading row plus eight listed types.
    EXPECT_EQ(list()->worksheet().maxRows(), 9);
    EXPECT_TRUE(list()->isEnabled());
}

TEST_F(LeaveTypeWindowTest, NewEmptiesAllThreeBoxesAndSaveStoresTheType)
{
    open(QStringLiteral("frmLeaveTypeMaster"));
    // The click fills the short-code box too, which F2 must then empty.
    clickCell(list(), 2, 1);
    EXPECT_EQ(box("TxShortCode")->text(), QStringLiteral("CL"));
    key(Qt::Key_F2);
    // The next code after the eight seeded types.
    EXPECT_EQ(box("TxCode")->text(), QStringLiteral("L0009"));
    EXPECT_EQ(box("TxName")->text(), QString());
    EXPECT_EQ(box("TxShortCode")->text(), QString());
    type("TxName", QStringLiteral(" study leave"));
    QTest::keyClick(box("TxName"), Qt::Key_Return);
    type("TxShortCode", QStringLiteral(" stl "));
    key(Qt::Key_F5);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    // The name is trimmed and upper-cased.
    EXPECT_EQ(stored(QStringLiteral("L0009"), "leave_name"), QStringLiteral("STUDY LEAVE"));
    // The short code is trimmed but keeps its case.
    EXPECT_EQ(stored(QStringLiteral("L0009"), "leave_short_code"), QStringLiteral("stl"));
    EXPECT_EQ(list()->text(9, 1), QStringLiteral("STUDY LEAVE"));
    EXPECT_EQ(list()->text(9, 3), QStringLiteral("stl"));
}

TEST_F(LeaveTypeWindowTest, RefusalsAndNotices)
{
    // MATERNITY belongs to unit CRP. It makes a duplicate name to type, and a row that the session
    // may not edit.
    mb::addLeaveType(QStringLiteral("CRP"), QStringLiteral("L0100"), QStringLiteral("MATERNITY"),
                     QStringLiteral("ML"));
    enum class Start { New, EditListed, EditAfterCancelledNew };
    struct Case
    {
        const char *user;
        Start start;
        const char *edited; // the listed type to edit
        const char *typed;
        QString message;
        Icon icon;
    };
    // User 16 is refused at F2 or F3, before any box opens. User 1 reaches the save and is refused
    // there.
    const Case cases[] = {
        {"16", Start::New, nullptr, "x", masters::ui::kNotAllowed, Icon::Critical},
        {"16", Start::EditListed, "CASUAL LEAVE", "x", masters::ui::kNotAllowed, Icon::Critical},
        {"1", Start::New, nullptr, "  ", frmLeaveTypeMaster::kEmptyOnSave, Icon::Information},
        {"1", Start::New, nullptr, "maternity", frmLeaveTypeMaster::kDuplicate,
         Icon::Information},
        // created in another unit
        {"1", Start::EditListed, "MATERNITY", "Maternity leave", masters::ui::kRowOfAnotherUnit,
         Icon::Information},
        {"1", Start::EditAfterCancelledNew, nullptr, "Study leave", masters::ui::kNothingSaved,
         Icon::Information},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        mdlTarvelo::session().UserId = QString::fromLatin1(c.user);
        open(QStringLiteral("frmLeaveTypeMaster"));
        prompts.shown.clear();
        switch (c.start) {
        case Start::New:
            key(Qt::Key_F2);
            break;
        case Start::EditListed:
            clickCell(list(), listRowOf(list(), QString::fromLatin1(c.edited)), 1);
            key(Qt::Key_F3);
            break;
        // A new record cancelled with F8, then F3 with no row chosen.
        case Start::EditAfterCancelledNew:
            key(Qt::Key_F2);
            key(Qt::Key_F8);
            key(Qt::Key_F3);
            break;
        }
        // Typing and saving happen only when the starting key opened the record; otherwise the
        // single prompt came from that key.
        if (button("CmNew")->text() == masters::ui::kSaveCaption) {
            type("TxName", QString::fromLatin1(c.typed));
            key(Qt::Key_F5);
        }
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.lastText(), c.message);
        EXPECT_EQ(prompts.shown.back().icon, c.icon);
    }
    // No case changed an existing row or added one: the table still holds the eight seeded types
    // and MATERNITY.
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_leavemaster"),
                            QStringLiteral("modified_by is not null")),
              0);
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_leavemaster")), 9);
}

} // namespace
