/*
 * Drives the company master window through its named slots against a real test database and checks
 * what reaches the acc_companymaster table. Each test starts with both company tables emptied and
 * one freshly shown window. The test reads the window's mode from the New button's caption.
 * CmNew_Click both starts an entry and saves it, so a save is two calls with the boxes typed in
 * between. The saving and loading helpers are also called directly, so column widths and the
 * advertised-company lookup are tested without the window.
 */
#include "legacy/companysave.h"
#include "legacy/ui/frmCompanyMaster.h"
#include "legacy/ui/registration.h"
#include "platform/ui/windows.h"
#include "support/doubles.h"
#include "support/employee_builders.h"
#include "support/testdb.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using testdb::count;

class CompanyMasterTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Both tables are cleared because the add path writes acc_companymaster while the edit
        // path checks names in Companymaster, and rows left from another test would trigger either
        // duplicate message.
        db().exec(QStringLiteral("delete from acc_companymaster"));
        db().exec(QStringLiteral("delete from Companymaster"));
        legacy::ui::registerWindows();
        m_window = platform::Windows::showByName(QStringLiteral("frmCompanyMaster"));
        ASSERT_NE(m_window, nullptr);
    }
    void TearDown() override
    {
        // Loops until no window of that name is left, so a test that opened a second instance
        // still leaves none behind; the flush then deletes the unloaded widgets before the next
        // SetUp.
        while (QWidget *w = platform::Windows::find(QStringLiteral("frmCompanyMaster")))
            platform::unloadWindow(w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QLineEdit *box(const char *name) const
    {
        auto *b = m_window->findChild<QLineEdit *>(QString::fromLatin1(name));
        // A missing box is reported with its name as a non-fatal failure, so the test can go on to
        // report more mismatches.
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    QPushButton *button(const char *name) const
    {
        return m_window->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    // The slot is found by name and run synchronously, so its prompts and table writes have
    // happened by the time call returns.
    void call(const char *slot) { QMetaObject::invokeMethod(m_window, slot, Qt::DirectConnection); }
    // New, the boxes typed, Save.
    void enter(const QString &code, const QString &name,
        const QString &address = QStringLiteral("A"), const QString &address1 = QStringLiteral("B"))
    {
        call("CmNew_Click");
        type(code, name, address, address1);
        call("CmNew_Click");
    }
    void type(const QString &code, const QString &name,
        const QString &address = QStringLiteral("A"), const QString &address1 = QStringLiteral("B"))
    {
        box("TxCompanyCode")->setText(code);
        box("TxCompanyName")->setText(name);
        box("TxAddress")->setText(address);
        box("TxAddress1")->setText(address1);
    }
    // The caption "Save - F5" marks the entry mode; once a save succeeds or the entry is
    // cancelled, the caption changes back.
    bool entering() const { return button("CmNew")->text() == QStringLiteral("Save - F5"); }

    QWidget *m_window = nullptr;
};

TEST_F(CompanyMasterTest, StoresTheFourteenColumnsOfANewCompany)
{
    testsupport::PromptsDouble prompts;
    call("CmNew_Click");
    // Spaces are placed around most values so the stored row shows which boxes are trimmed: every
    // column is stored without them except the name, which keeps its trailing spaces.
    const std::pair<const char *, const char *> typed[] = {{"TxCompanyCode", " X1 "},
        {"TxCompanyName", "Quill Mills  "}, {"TxAddress", " Road "}, {"TxAddress1", "Town"},
        {"TxAddress2", " "}, {"TxAddress3", "Pin"}, {"TxPhone", " 123 "}, {"TxFax", "456"},
        {"TxEmail", "a@b.c "}, {"TxTin", "T1"}, {"TxVat", " V1"}};
    for (const auto &[name, text] : typed)
        box(name)->setText(QString::fromLatin1(text));
    call("CmNew_Click");
    // An empty prompt list means no check refused the entry and no error was shown; the last text
    // is printed only to explain a failure.
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    const auto rows = employeebuilders::rowsOf(QStringLiteral("select * from acc_companymaster"));
    ASSERT_EQ(rows.size(), 1u);
    const std::pair<const char *, const char *> stored[] = {{"comp_code", "X1"},
        {"comp_name", "Quill Mills  "}, {"comp_address", "Road"}, {"comp_address1", "Town"},
        {"comp_address2", ""}, {"comp_address3", "Pin"}, {"comp_phone", "123"}, {"comp_fax", "456"},
        {"comp_email", "a@b.c"}, {"comp_tin", "T1"}, {"comp_vat", "V1"}, {"created_by", "1"}};
    for (const auto &[column, value] : stored)
        EXPECT_EQ(rows[0].at(column), value) << column;
    // Only the lengths of the creation date and time are checked, so the test holds whatever the
    // clock reads; an eight-character time fits a form like hh:mm:ss.
    EXPECT_EQ(rows[0].at("created_date").size(), 10u);
    EXPECT_EQ(rows[0].at("created_time").size(), 8u);
    EXPECT_FALSE(entering());
    // After a save the name box is locked while TIN stays editable, and the name keeps its
    // untrimmed text.
    EXPECT_FALSE(box("TxCompanyName")->isEnabled());
    EXPECT_TRUE(box("TxTin")->isEnabled());
    EXPECT_EQ(box("TxCompanyName")->text(), QStringLiteral("Quill Mills  "));
}

TEST_F(CompanyMasterTest, RefusesDuplicatesMissingTextsAndOtherUsers)
{
    {
        testsupport::PromptsDouble prompts;
        // One company, X1 / Quill Mills, is stored first, so each case below must leave the count
        // at exactly 1.
        enter(QStringLiteral("X1"), QStringLiteral("Quill Mills"));
        ASSERT_TRUE(prompts.shown.empty());
    }
    const struct
    {
        const char *user, *code, *name, *address, *address1, *message;
        platform::Icon icon;
        const char *focus;
    } cases[] = {
        {"1", " X1 ", "Other", "A", "B", "The Same Company Already Exists.   ",
            platform::Icon::Information, "TxCompanyName"},
        {"1", "X2", "Quill Mills", "A", "B", "The Same Company Already Exists.   ",
            platform::Icon::Information, "TxCompanyName"},
        {"1", "X2", "   ", "A", "B", "Please enter the Company name.   ",
            platform::Icon::Information, "TxCompanyName"},
        {"1", "X2", "Other", "", "B", "Please Enter the address.   ", platform::Icon::Information,
            "TxAddress"},
        {"1", "X2", "Other", "A", "", "Please Enter the address.   ", platform::Icon::Information,
            "TxAddress1"},
        {"1", "", "Other", "A", "B", "Please enter the Company code.   ",
            platform::Icon::Information, "TxCompanyCode"},
        {"1", "  ", "Other", "A", "B", "Please enter the Company code.   ",
            platform::Icon::Information, "TxCompanyCode"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.code) + "/" + c.name);
        employeebuilders::useSession(
            QStringLiteral("QM"), QStringLiteral("TVM"), QString::fromLatin1(c.user));
        testsupport::PromptsDouble prompts;
        // Each case makes the window active before it runs.
        QApplication::setActiveWindow(m_window);
        call("CmNew_Click");
        type(QString::fromLatin1(c.code), QString::fromLatin1(c.name),
            QString::fromLatin1(c.address), QString::fromLatin1(c.address1));
        call("CmNew_Click");
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(prompts.shown[0].icon, c.icon);
        // A refused save keeps the window in entry, and Cancel then resets it for the next case.
        EXPECT_TRUE(entering());
        EXPECT_EQ(count(QStringLiteral("acc_companymaster")), 1);
        call("CmCancel_Click");
    }
    // Users 16 and 2 are refused before entry starts: the typed name stays and the mode is
    // unchanged, with a Critical rather than an Information icon.
    for (const char *user : {"16", "2"}) {
        SCOPED_TRACE(user);
        employeebuilders::useSession(
            QStringLiteral("QM"), QStringLiteral("TVM"), QString::fromLatin1(user));
        testsupport::PromptsDouble prompts;
        box("TxCompanyName")->setText(QStringLiteral("Kept"));
        call("CmNew_Click");
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].text, QStringLiteral("You are Not Allowed to do this task.   "));
        EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Critical);
        EXPECT_EQ(box("TxCompanyName")->text(), QStringLiteral("Kept"));
        EXPECT_FALSE(entering());
    }
}

TEST_F(CompanyMasterTest, ATextLongerThanItsColumnIsNotStored)
{
    using Set = void (*)(legacy::CompanyEntry &, const QString &);
    const struct
    {
        const char *what;
        const char *column;
        Set set;
    } texts[] = {
        {"code", "acc_companymaster.comp_code",
         [](legacy::CompanyEntry &e, const QString &t) { e.code = t; }},
        {"name", "acc_companymaster.comp_name",
         [](legacy::CompanyEntry &e, const QString &t) { e.name = t; }},
        {"fourth address line", "acc_companymaster.comp_address3",
         [](legacy::CompanyEntry &e, const QString &t) { e.address3 = t; }},
        {"e-mail", "acc_companymaster.comp_email",
         [](legacy::CompanyEntry &e, const QString &t) { e.email = t; }},
    };
    int n = 0;
    for (const auto &t : texts) {
        SCOPED_TRACE(t.what);
        // The width is read from the server, so the test follows the schema; with a width of 10,
        // an 11-character text is refused and a 10-character one is stored.
        const int width = testdb::serverColumnWidth(QString::fromLatin1(t.column));
        ASSERT_GT(width, 0);
        ++n;
        legacy::CompanyEntry e;
        // A new code and name per column, X1 then X2 and so on, keep the accepted saves from being
        // refused as duplicates of the one before.
        e.code = QStringLiteral("X%1").arg(n);
        e.name = QStringLiteral("Quill %1").arg(n);
        e.address = QStringLiteral("A");
        e.address1 = QStringLiteral("B");
        const int stored = count(QStringLiteral("acc_companymaster"));
        t.set(e, QString(width + 1, QLatin1Char('T')));
        const masters::SaveResult refused = legacy::InsertCompany(db(), e, 1);
        EXPECT_EQ(refused.outcome, masters::Outcome::Failed);
        EXPECT_TRUE(
            refused.error.startsWith(QStringLiteral("A text of %1 characters").arg(width + 1)))
            << refused.error.toStdString();
        // A refused insert leaves the row count as it was, so no partial row is written.
        EXPECT_EQ(count(QStringLiteral("acc_companymaster")), stored);

        // As many characters as the column holds are stored.
        t.set(e, QString(width, QLatin1Char('T')));
        const masters::SaveResult saved = legacy::InsertCompany(db(), e, 1);
        EXPECT_EQ(saved.outcome, masters::Outcome::Saved) << saved.error.toStdString();
        EXPECT_EQ(count(QStringLiteral("acc_companymaster")), stored + 1);
    }
}

TEST_F(CompanyMasterTest, AnEditSavesNothingAndSaysSo)
{
    // The name is inserted into Companymaster, the table the edit path checks, not
    // acc_companymaster.
    db().exec(QStringLiteral("insert into Companymaster (Company_name) values ('Taken')"));
    const struct
    {
        const char *name;
        const char *message;
    } cases[] = {
        {"Taken", "Agent Already Exists.   "},
        {"Free", "Nothing was saved: a company is only added here, not changed.   "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::PromptsDouble prompts;
        box("TxCompanyName")->setText(QStringLiteral("Old"));
        call("CmEdit_Click");
        box("TxCompanyName")->setText(QString::fromLatin1(c.name));
        call("CmNew_Click");
        // An edit never writes: a taken name gets the duplicate message, a free one is told
        // nothing was saved, the window stays in entry, and acc_companymaster stays empty.
        EXPECT_EQ(prompts.texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_TRUE(entering());
        EXPECT_EQ(count(QStringLiteral("acc_companymaster")), 0);
        call("CmCancel_Click");
    }
}

TEST_F(CompanyMasterTest, NewAfterACancelledEditInserts)
{
    testsupport::PromptsDouble prompts;
    // Cancelling an edit must clear the edit mode, or the next New would take the edit path and
    // store nothing.
    call("CmEdit_Click");
    call("CmCancel_Click");
    enter(QStringLiteral("X5"), QStringLiteral("Fresh"));
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(count(QStringLiteral("acc_companymaster"), QStringLiteral("comp_code='X5'")), 1);
    EXPECT_FALSE(entering());
}

TEST_F(CompanyMasterTest, ADatabaseErrorShowsTheServerTextAndStaysInEntry)
{
    // Statements on acc_companymaster fail for the life of this object, so the save gets a
    // database error.
    testdb::FailingStatements failing(QStringLiteral("acc_companymaster"));
    testsupport::PromptsDouble prompts;
    enter(QStringLiteral("X1"), QStringLiteral("Quill Mills"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    // Only non-emptiness is checked, since the wording comes from the server.
    EXPECT_FALSE(prompts.shown[0].text.isEmpty());
    EXPECT_TRUE(entering());
    EXPECT_EQ(count(QStringLiteral("acc_companymaster")), 0);
}

TEST_F(CompanyMasterTest, TheLoaderReadsTheAdvertisedCompany)
{
    // Contact and e-mail are NULL, so the loader's handling of NULL columns is checked.
    db().exec(QStringLiteral("insert into advt_Companymaster (Company_code, company_name,"
                             " Company_contact, Company_add1, Company_add2, Company_add3,"
                             " Company_phone, Company_email) values (?,?,NULL,?,?,?,?,NULL)"),
        {QStringLiteral("AD1"), QStringLiteral("Ad Co"), QStringLiteral("L1"), QStringLiteral("L2"),
            QStringLiteral("L3"), QStringLiteral("99")});
    const auto found = legacy::loadAdvertisedCompany(db(), QStringLiteral("AD1"));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->name, QStringLiteral("Ad Co"));
    // The address comes back empty even though Company_add1 holds L1, while address3 is read from
    // Company_add3; NULL e-mail comes back as an empty string.
    EXPECT_EQ(found->address, QString());
    EXPECT_EQ(found->address3, QStringLiteral("L3"));
    EXPECT_EQ(found->email, QString());
    // A code holding a quote and an always-true clause finds no company, so the code is matched as
    // a value and cannot widen the query.
    EXPECT_FALSE(legacy::loadAdvertisedCompany(db(), QStringLiteral("x' or '1'='1")));
}

} // namespace
