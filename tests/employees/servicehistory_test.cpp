/*
 * Tests ServiceHistory, which stores an employee's service-book notes, and the
 * frmEmpServiceHistory window built on it, against a test database. SetUp seeds three listed
 * employees and two users, and pins the clock, so created and modified stamps are known. Serials
 * come from the numbersetup row CMNT_TVM. insert takes the next value from that row and advances
 * it; update and direct addEntry inserts leave it alone. The window fixture reuses one window
 * across SetForm calls and drives it with function keys. This is how tests switch employees, save,
 * cancel, edit and close it, and read its grid back as pipe-joined rows.
 */
#include "employees/servicehistory.h"
#include "employees/ui/frmEmpServiceHistory.h"
#include "employees/ui/registration.h"
#include "platform/ui/datebox.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "sheetclicks.h"
#include "shell/procedures.h"
#include "shell/session.h"
#include "support/doubles.h"
#include "support/employee_builders.h"
#include "support/pinnedlocale.h"
#include "support/testdb.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using employees::ServiceHistory;
using employees::ServiceNote;
using employees::ServiceNoteAuthor;
using employees::ServiceNoteSave;
using namespace employeebuilders;

namespace {

// These are the serials of the employees that SetUp lists. Rows are stored and looked up by them.
const QString kAnil = QStringLiteral("EQMTVM0000001");
const QString kBeena = QStringLiteral("EQMTVM0000002");
const QString kSushama = QStringLiteral("EQMTVM0000009"); // the administrator's own record
// The fixed clock gives created_date 2024/02/12 and created_time 10:15:00, the same values that
// update writes into the modified columns.
const QDateTime kNow(QDate(2024, 2, 12), QTime(10, 15, 0));
// This author supplies the unit_code TVM, comp_code QM and created_by 1 seen in stored rows. User
// 1 is linked to kSushama's record, so notes by this author list SUSHAMA NAIR as their author.
const ServiceNoteAuthor kAuthor{QStringLiteral("TVM"), QStringLiteral("QM"), 1};

using Row = std::map<std::string, std::string>;

class ServiceHistoryTest : public DbTest
{
public:
    void SetUp() override
    {
        DbTest::SetUp();
        addMasters();
        for (const auto &[serial, code, name] :
             {std::tuple{kAnil, "0002", "ANIL KUMAR"}, std::tuple{kBeena, "0001", "BEENA JOSE"},
              std::tuple{kSushama, "0009", "SUSHAMA NAIR"}}) {
            ListedEmployee e;
            e.serial = serial;
            e.code = QString::fromLatin1(code);
            e.name = QString::fromLatin1(name);
            addListedEmployee(e);
        }
        addUserOf(1, QStringLiteral("ADMIN"), kSushama);
        // User 16 has no employee record. Its notes therefore list the user name HRUSER as their
        // author.
        addUserOf(16, QStringLiteral("HRUSER"), QString());
        // The same fixed time is used for every insert and update in the test.
        m_history.setClock([] { return kNow; });
    }

    // An entry written as another workstation would have left it.
    void addEntry(const QString &serial, const QString &employee, const QString &comment,
                  const QDate &date, int user)
    {
        // The row is written straight into the table, bypassing ServiceHistory, so the CMNT_TVM
        // counter is not advanced. Several tests rely on the counter still reading CMNT000001
        // afterwards.
        db().exec(QStringLiteral("insert into hr_emp_ser_history (unit_code,comment_slno,comp_code,"
                                 "emp_slno,emp_comment,emp_date,created_by) values "
                                 "('TVM',?,'QM',?,?,?,?)"),
                  {serial, employee, comment, date.toString(Qt::ISODate), user});
    }
    // Sets the value that the next insert, or the window's next new entry, will take as its
    // serial.
    void setCounter(const QString &value)
    {
        db().exec(QStringLiteral("update numbersetup set no_value=? where no_id='CMNT_TVM'"),
                  {value});
    }
    QString counter()
    {
        return db().singleValue(
            QStringLiteral("select no_value from numbersetup where no_id='CMNT_TVM'"));
    }
    // Rows are ordered by comment_slno, so comparing two vectors does not depend on the server's
    // row order.
    std::vector<Row> stored(const QString &employee)
    {
        return rowsOf(QStringLiteral("select * from hr_emp_ser_history where emp_slno=? "
                                     "order by comment_slno"),
                      {employee});
    }

    // This object runs on the shared connection, so it sees the rows that addEntry and setCounter
    // wrote.
    ServiceHistory m_history{platform::Db::shared()};
};

} // namespace

// The serial in the note matches the counter. The comment is trimmed and upper-cased before
// storing, and the modified columns stay unset, which reads back as "NULL".
TEST_F(ServiceHistoryTest, InsertStoresTheNoteUnderTheCounterAndAdvancesIt)
{
    const ServiceNote note{QStringLiteral("CMNT000001"), kAnil,
                           QStringLiteral("  transferred to city office "), QDate(2024, 2, 10)};
    const ServiceNoteSave r = m_history.insert(note, kAuthor);
    ASSERT_TRUE(r.saved()) << r.error.toStdString();
    EXPECT_EQ(r.serial, "CMNT000001");
    // The counter goes up by exactly one, from CMNT000001 to CMNT000002.
    EXPECT_EQ(counter(), "CMNT000002");
    const std::vector<Row> rows = stored(kAnil);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (Row{{"unit_code", "TVM"},
                            {"comment_slno", "CMNT000001"},
                            {"comp_code", "QM"},
                            {"emp_slno", kAnil.toStdString()},
                            {"emp_comment", "TRANSFERRED TO CITY OFFICE"},
                            {"emp_date", "2024-02-10"},
                            {"created_by", "1"},
                            {"created_date", "2024/02/12"},
                            {"created_time", "10:15:00"},
                            {"modified_by", "NULL"},
                            {"modified_date", "NULL"},
                            {"modified_time", "NULL"}}));
}

// Both notes carry the same serial, CMNT000001. insert takes the serial from the counter, not from
// the note, so the second note gets CMNT000002 and the counter ends at CMNT000003.
TEST_F(ServiceHistoryTest, TwoEntriesBegunTogetherGetDifferentSerials)
{
    // Both windows showed the same expected serial when New was pressed.
    const std::optional<QString> expected = m_history.nextSerial();
    ASSERT_EQ(expected, QStringLiteral("CMNT000001"));
    const ServiceNote first{*expected, kAnil, QStringLiteral("first"), QDate(2024, 2, 1)};
    const ServiceNote second{*expected, kBeena, QStringLiteral("second"), QDate(2024, 2, 2)};
    EXPECT_EQ(m_history.insert(first, kAuthor).serial, "CMNT000001");
    EXPECT_EQ(m_history.insert(second, kAuthor).serial, "CMNT000002");
    EXPECT_EQ(counter(), "CMNT000003");
    EXPECT_EQ(testdb::count(QStringLiteral("hr_emp_ser_history")), 2);
}

// Without the counter row, insert refuses with kNumberSetupMissing and writes no row, and
// nextSerial has no value to offer.
TEST_F(ServiceHistoryTest, InsertWithoutTheCounterRowStoresNothing)
{
    db().exec(QStringLiteral("delete from numbersetup where no_id='CMNT_TVM'"));
    const ServiceNoteSave r =
        m_history.insert({QString(), kAnil, QStringLiteral("x"), QDate(2024, 2, 1)}, kAuthor);
    EXPECT_FALSE(r.saved());
    EXPECT_EQ(r.error, mdlTarvelo::kNumberSetupMissing);
    EXPECT_EQ(testdb::count(QStringLiteral("hr_emp_ser_history")), 0);
    EXPECT_FALSE(m_history.nextSerial().has_value());
}

TEST_F(ServiceHistoryTest, CommentIsStoredTrimmedInCapitals)
{
    // Quotes, a semicolon and a non-ASCII letter are all stored as typed, apart from the trimming
    // and the capitals; for example "Überstunden" becomes "ÜBERSTUNDEN".
    const std::pair<QString, std::string> cases[] = {
        {"  promoted as chief reporter  ", "PROMOTED AS CHIEF REPORTER"},
        {"o'neil's desk; drop table x", "O'NEIL'S DESK; DROP TABLE X"},
        {"Überstunden 50%", "ÜBERSTUNDEN 50%"},
    };
    for (const auto &[typed, kept] : cases) {
        SCOPED_TRACE(typed.toStdString());
        const ServiceNoteSave r =
            m_history.insert({QString(), kAnil, typed, QDate(2024, 2, 1)}, kAuthor);
        ASSERT_TRUE(r.saved()) << r.error.toStdString();
        EXPECT_EQ(rowsOf(QStringLiteral("select emp_comment from hr_emp_ser_history "
                                        "where comment_slno=?"),
                         {r.serial})[0]["emp_comment"],
                  kept);
    }
}

// Every case runs through both insert and update of the existing CMNT000009. Both calls must be
// refused with a message that starts with the expected words, and neither may touch the stored
// rows or the counter.
TEST_F(ServiceHistoryTest, ANoteWithoutItsDateOrLongerThanItsColumnIsNeitherStoredNorChanged)
{
    addEntry(QStringLiteral("CMNT000009"), kAnil, QStringLiteral("KEPT"), QDate(2024, 1, 5), 1);
    // The limit comes from the server itself. If the column held 100 characters, the third case
    // would send 101 'c's, and the message would begin "A text of 101 characters".
    const int width = testdb::serverColumnWidth(QStringLiteral("hr_emp_ser_history.emp_comment"));
    ASSERT_GT(width, 0);
    const struct
    {
        const char *what;
        QString comment;
        QDate date;
        QString said;
    } cases[] = {
        {"no date", QStringLiteral("transferred"), QDate(), QStringLiteral("A date is missing")},
        {"a date no column holds", QStringLiteral("transferred"), QDate(10000, 1, 1),
         QStringLiteral("The date")},
        {"one character more than the column", QString(width + 1, QLatin1Char('c')),
         QDate(2024, 2, 10), QStringLiteral("A text of %1 characters").arg(width + 1)},
    };
    // This snapshot is taken once, before any case runs, so a write by any one case shows as a
    // difference.
    const std::vector<Row> before = stored(kAnil);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const ServiceNoteSave &r :
             {m_history.insert({QString(), kAnil, c.comment, c.date}, kAuthor),
              m_history.update({QStringLiteral("CMNT000009"), kAnil, c.comment, c.date},
                               kAuthor)}) {
            EXPECT_FALSE(r.saved());
            EXPECT_TRUE(r.error.startsWith(c.said)) << r.error.toStdString();
        }
        EXPECT_EQ(stored(kAnil), before);
        EXPECT_EQ(counter(), "CMNT000001");
    }
}

// update matches an entry by both serial and employee. A serial that belongs to another employee,
// or that has no entry, gives NothingChanged and leaves all rows alone. An update that writes the
// same values is still reported as Saved.
TEST_F(ServiceHistoryTest, UpdateChangesTheEmployeesEntryOnly)
{
    struct Case
    {
        const char *name;
        QString serial;
        QString employee;
        ServiceNoteSave::Outcome outcome;
        std::string anilComment;
        std::string beenaComment;
    };
    using Outcome = ServiceNoteSave::Outcome;
    const Case cases[] = {
        {"the employee's entry", "CMNT000001", kAnil, Outcome::Saved, "CORRECTED", "B NOTE"},
        {"an unchanged entry is still saved", "CMNT000001", kAnil, Outcome::Saved, "OLD NOTE",
         "B NOTE"},
        {"another employee's serial", "CMNT000002", kAnil, Outcome::NothingChanged, "OLD NOTE",
         "B NOTE"},
        {"a serial without an entry", "CMNT000009", kAnil, Outcome::NothingChanged, "OLD NOTE",
         "B NOTE"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The table is reset for each case, so an earlier case's update cannot leak into the next
        // one.
        testdb::reset({QStringLiteral("hr0910.hr_emp_ser_history")});
        addEntry("CMNT000001", kAnil, "OLD NOTE", QDate(2024, 1, 5), 1);
        addEntry("CMNT000002", kBeena, "B NOTE", QDate(2024, 1, 6), 1);
        // In the "OLD NOTE" cases, the comment and date sent are those already stored, once
        // upper-cased. In the other cases, "corrected" is sent with the date 2024-01-09.
        const QString comment = c.anilComment == "OLD NOTE" ? "old note" : "corrected";
        const QDate date = c.anilComment == "OLD NOTE" ? QDate(2024, 1, 5) : QDate(2024, 1, 9);
        const ServiceNoteSave r =
            m_history.update({c.serial, c.employee, comment, date}, {"CRP", "QN", 16});
        EXPECT_EQ(r.outcome, c.outcome);
        const Row anil = stored(kAnil)[0];
        EXPECT_EQ(anil.at("emp_comment"), c.anilComment);
        EXPECT_EQ(stored(kBeena)[0].at("emp_comment"), c.beenaComment);
        if (c.outcome == Outcome::Saved) {
            EXPECT_EQ(anil.at("emp_date"),
                      c.anilComment == "OLD NOTE" ? "2024-01-05" : "2024-01-09");
            EXPECT_EQ(anil.at("modified_by"), "16");
            EXPECT_EQ(anil.at("modified_date"), "2024/02/12");
            EXPECT_EQ(anil.at("modified_time"), "10:15:00");
            // Where the entry was made does not change.
            EXPECT_EQ(anil.at("unit_code"), "TVM");
        } else {
            // In the refused cases, modified_by still reading NULL proves that no row was touched,
            // even though the comment sent matches the stored one.
            EXPECT_EQ(anil.at("modified_by"), "NULL");
        }
        // update never draws a serial, so the counter stays where it was.
        EXPECT_EQ(counter(), "CMNT000001");
    }
}

// The entries are added out of serial order and include one for another employee. The list must
// hold only Anil's entries, ordered by serial. The author is the linked employee's name, or the
// user name when the user has no employee record. When the user no longer exists, the author is
// the bare user id.
TEST_F(ServiceHistoryTest, EntriesListTheEmployeesNotesWithTheirAuthor)
{
    addEntry("CMNT000003", kAnil, "THIRD", QDate(2024, 3, 1), 77); // user gone
    addEntry("CMNT000001", kAnil, "FIRST", QDate(2024, 1, 1), 1);
    addEntry("CMNT000002", kBeena, "OTHER EMPLOYEE", QDate(2024, 2, 1), 1);
    addEntry("CMNT000004", kAnil, "FOURTH", QDate(2024, 4, 1), 16); // user without a record

    struct Expected
    {
        QDate date;
        QString comment;
        QString author;
        QString serial;
    };
    const Expected expected[] = {
        {QDate(2024, 1, 1), "FIRST", "SUSHAMA NAIR", "CMNT000001"},
        {QDate(2024, 3, 1), "THIRD", "77", "CMNT000003"},
        {QDate(2024, 4, 1), "FOURTH", "HRUSER", "CMNT000004"},
    };
    // The serial passed here carries a trailing blank, and Anil's entries must still be found.
    const auto entries = m_history.entries(kAnil + QStringLiteral(" "));
    ASSERT_EQ(entries.size(), std::size(expected));
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(expected[i].comment.toStdString());
        EXPECT_EQ(entries[i].date, expected[i].date);
        EXPECT_EQ(entries[i].comment, expected[i].comment);
        EXPECT_EQ(entries[i].author, expected[i].author);
        EXPECT_EQ(entries[i].serial, expected[i].serial);
    }
}

namespace {

// Runs the service-book window over the same seeded data. The window is created once, and openFor
// calls its SetForm again for each employee.
class ServiceBookWindowTest : public ServiceHistoryTest
{
public:
    void SetUp() override
    {
        ServiceHistoryTest::SetUp();
        employees::ui::registerWindows();
    }
    void TearDown() override { closeWindow(); }

    // The book as the employee form opens it.
    void openFor(const QString &serial, const QString &name, const QString &code)
    {
        // Only the first call creates the window and pins its history's clock. Later calls reuse
        // the same window, which is what the tests of switching employees depend on.
        if (!m_window) {
            m_window = qobject_cast<frmEmpServiceHistory *>(
                platform::Windows::showByName(QStringLiteral("frmEmpServiceHistory")));
            ASSERT_NE(m_window, nullptr);
            QApplication::setActiveWindow(m_window);
            m_window->history().setClock([] { return kNow; });
            m_sheet = control<platform::Sheet>("FbHistory");
        }
        // The call is made by name and runs at once (DirectConnection). It fails the test if no
        // invokable SetForm taking three strings exists.
        ASSERT_TRUE(QMetaObject::invokeMethod(m_window, "SetForm", Qt::DirectConnection,
                                              Q_ARG(QString, serial), Q_ARG(QString, name),
                                              Q_ARG(QString, code)));
    }
    void closeWindow()
    {
        // Every open instance is unloaded, one lookup at a time, until none is left.
        while (QWidget *w = platform::Windows::find(QStringLiteral("frmEmpServiceHistory")))
            platform::unloadWindow(w);
        m_window = nullptr;
        // Pending deleteLater calls are run in several rounds, so neither loaded() nor the next
        // openFor finds a window that is still being destroyed.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool loaded() const
    {
        return platform::Windows::find(QStringLiteral("frmEmpServiceHistory")) != nullptr;
    }

    template <class T = QWidget>
    T *control(const char *name) const
    {
        // When no window is open, this returns null and reports which control was asked for,
        // rather than crashing.
        T *c = m_window ? m_window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QLineEdit *box(const char *name) const { return control<QLineEdit>(name); }
    QString caption() const { return control<QPushButton>("CmNew")->text(); }
    // The key goes to the window itself, not to whichever control has the focus.
    void key(int k) { QTest::keyClick(m_window, Qt::Key(k)); }
    void typeComment(const QString &text)
    {
        // The box is cleared, then the text is typed key by key, so the window sees the text as
        // typed input.
        box("TxComment")->clear();
        QTest::keyClicks(box("TxComment"), text);
    }

    // The grid's rows: date, comment, author and the serial kept beyond them.
    QStringList listed() const
    {
        QStringList rows;
        const platform::Worksheet &ws = m_sheet->worksheet();
        // Listing starts at row 2 and runs to maxRows. An employee with no entries therefore lists
        // nothing, as in the kSushama case below.
        for (int row = 2; row <= ws.maxRows(); ++row) {
            rows << QStringList{ws.text(row, 1), ws.text(row, 2), ws.text(row, 3), ws.text(row, 4)}
                        .join('|');
        }
        return rows;
    }

    // A pinned day-first locale makes the date column read dd/MM/yyyy, for example 01/06/2015.
    testsupport::PinnedLocale m_locale{testsupport::dayFirst().locale};
    // Records the messages the window shows, instead of opening message boxes.
    testsupport::PromptsDouble prompts;
    frmEmpServiceHistory *m_window = nullptr;
    platform::Sheet *m_sheet = nullptr;
};

} // namespace

// SetForm opens in NewEntry mode and takes the next serial from the counter, here CMNT000003. It
// lists only Anil's entry. While the entry is pending, the grid pane and Close stay disabled.
TEST_F(ServiceBookWindowTest, SetFormStartsAnEntryAndListsTheEmployeesEntries)
{
    addEntry("CMNT000001", kAnil, "JOINED", QDate(2015, 6, 1), 1);
    addEntry("CMNT000002", kBeena, "NOT HIS", QDate(2016, 1, 1), 1);
    setCounter("CMNT000003");
    openFor(kAnil, "ANIL KUMAR", "E0002");

    EXPECT_EQ(m_window->mode(), frmEmpServiceHistory::Mode::NewEntry);
    EXPECT_EQ(caption(), "Save - F5");
    EXPECT_EQ(box("TxSerialNo")->text(), "CMNT000003");
    EXPECT_EQ(box("TxCode")->text(), "E0002");
    EXPECT_EQ(box("TxName")->text(), "ANIL KUMAR");
    EXPECT_TRUE(box("TxComment")->text().isEmpty());
    EXPECT_EQ(control<platform::DateBox>("DtEntry")->date(), QDate::currentDate());
    EXPECT_EQ(listed(), QStringList({"01/06/2015|JOINED|SUSHAMA NAIR|CMNT000001"}));
    EXPECT_FALSE(m_sheet->findChild<QWidget *>("paneMain")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("CmClose")->isEnabled());
}

TEST_F(ServiceBookWindowTest, TheDateColumnShowsTheWorkstationsShortDate)
{
    addEntry("CMNT000001", kAnil, "JOINED", QDate(2015, 6, 1), 1);
    const char *const rows[] = {"01/06/2015|JOINED|SUSHAMA NAIR|CMNT000001",
                                "6/1/15|JOINED|SUSHAMA NAIR|CMNT000001"};
    // eachLocale runs the body once for each pinned locale, and `i` picks the expected row. A date
    // of 1 June 2015 lists as 01/06/2015 in the first locale and as 6/1/15 in the second.
    testsupport::eachLocale([&](size_t i) {
        openFor(kAnil, "ANIL KUMAR", "E0002");
        EXPECT_EQ(listed(), QStringList{QString::fromLatin1(rows[i])});
    });
}

TEST_F(ServiceBookWindowTest, SavedEntriesAreListedAndGetTheirOwnSerials)
{
    openFor(kAnil, "ANIL KUMAR", "E0002");
    control<platform::DateBox>("DtEntry")->setDate(QDate(2024, 2, 10));
    typeComment("transferred to city office");
    // F5 saves the new entry. The window then goes to View mode, the caption changes to New, and
    // the grid pane is enabled again.
    key(Qt::Key_F5);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(m_window->mode(), frmEmpServiceHistory::Mode::View);
    EXPECT_EQ(caption(), "New - F2");
    EXPECT_TRUE(m_sheet->findChild<QWidget *>("paneMain")->isEnabled());

    key(Qt::Key_F2);
    typeComment("promoted");
    key(Qt::Key_F2); // F2 saves too while the caption reads Save
    // The second entry lists the same date, 10/02/2024, as the first one. Two saves move the
    // counter from CMNT000001 to CMNT000003.
    EXPECT_EQ(listed(),
              QStringList({"10/02/2024|TRANSFERRED TO CITY OFFICE|SUSHAMA NAIR|CMNT000001",
                           "10/02/2024|PROMOTED|SUSHAMA NAIR|CMNT000002"}));
    EXPECT_EQ(counter(), "CMNT000003");
    EXPECT_EQ(stored(kAnil).size(), 2u);
}

TEST_F(ServiceBookWindowTest, AnEmptyCommentIsNotSaved)
{
    // Both an empty comment and one made only of spaces must be refused.
    const QString blanks[] = {"", "   "};
    openFor(kAnil, "ANIL KUMAR", "E0002");
    for (const QString &comment : blanks) {
        SCOPED_TRACE(comment.size());
        prompts.shown.clear();
        typeComment(comment);
        key(Qt::Key_F5);
        // The refusal leaves the window in NewEntry with nothing written and the focus in the
        // comment box, so the clerk can type at once.
        EXPECT_EQ(prompts.texts(), QStringList({frmEmpServiceHistory::kHistoryMissing}));
        EXPECT_EQ(m_window->mode(), frmEmpServiceHistory::Mode::NewEntry);
        EXPECT_EQ(testdb::count(QStringLiteral("hr_emp_ser_history")), 0);
        EXPECT_EQ(QApplication::focusWidget(), box("TxComment"));
    }
}

TEST_F(ServiceBookWindowTest, TheGridIsEmptiedBetweenEmployees)
{
    // Three entries are made for Anil and one for Beena. The counter is then moved past all four
    // serials.
    for (int i = 1; i <= 3; ++i)
        addEntry(QStringLiteral("CMNT00000%1").arg(i), kAnil, QStringLiteral("A%1").arg(i),
                 QDate(2020, 1, i), 1);
    addEntry("CMNT000004", kBeena, "B1", QDate(2021, 1, 1), 16);
    setCounter("CMNT000005");

    struct Case
    {
        QString serial, name, code;
        QStringList rows;
    };
    const Case cases[] = {
        {kAnil, "ANIL KUMAR", "E0002",
         {"01/01/2020|A1|SUSHAMA NAIR|CMNT000001", "02/01/2020|A2|SUSHAMA NAIR|CMNT000002",
          "03/01/2020|A3|SUSHAMA NAIR|CMNT000003"}},
        {kBeena, "BEENA JOSE", "E0001", {"01/01/2021|B1|HRUSER|CMNT000004"}},
        {kSushama, "SUSHAMA NAIR", "E0009", {}},
    };
    // The same window is set to each employee in turn. The grid must then hold only that
    // employee's rows, and nothing for kSushama.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        openFor(c.serial, c.name, c.code);
        EXPECT_EQ(listed(), c.rows);
        EXPECT_EQ(box("TxCode")->text(), c.code);
    }
}

// Comment text typed for Anil must be dropped when the window is set to Beena. Only Beena's
// comment is saved, and it is stored under her serial.
TEST_F(ServiceBookWindowTest, AnEntryPendingForOneEmployeeIsNotSavedUnderTheNext)
{
    openFor(kAnil, "ANIL KUMAR", "E0002");
    typeComment("meant for anil");
    openFor(kBeena, "BEENA JOSE", "E0001");
    EXPECT_EQ(m_window->mode(), frmEmpServiceHistory::Mode::NewEntry);
    EXPECT_TRUE(box("TxComment")->text().isEmpty());
    typeComment("meant for beena");
    key(Qt::Key_F5);
    EXPECT_TRUE(stored(kAnil).empty());
    ASSERT_EQ(stored(kBeena).size(), 1u);
    EXPECT_EQ(stored(kBeena)[0].at("emp_comment"), "MEANT FOR BEENA");
}

TEST_F(ServiceBookWindowTest, EditChangesTheChosenEntry)
{
    addEntry("CMNT000001", kAnil, "FIRST", QDate(2020, 1, 1), 1);
    addEntry("CMNT000002", kAnil, "SECOND", QDate(2020, 1, 2), 1);
    setCounter("CMNT000003");
    openFor(kAnil, "ANIL KUMAR", "E0002");
    // F8 leaves the new entry for View mode. Row 3 of the grid is the second entry, because row 2
    // holds the first.
    key(Qt::Key_F8);
    employeestest::clickCell(m_sheet, 3, 1);
    EXPECT_EQ(box("TxComment")->text(), "SECOND");
    EXPECT_EQ(box("TxSerialNo")->text(), "CMNT000002");

    key(Qt::Key_F3);
    EXPECT_EQ(m_window->mode(), frmEmpServiceHistory::Mode::Editing);
    control<platform::DateBox>("DtEntry")->setDate(QDate(2020, 2, 2));
    typeComment("second, corrected");
    // The save updates CMNT000002 in place: the grid shows the new date and comment, and the
    // counter stays at CMNT000003.
    key(Qt::Key_F5);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(m_window->mode(), frmEmpServiceHistory::Mode::View);
    EXPECT_EQ(listed(), QStringList({"01/01/2020|FIRST|SUSHAMA NAIR|CMNT000001",
                                     "02/02/2020|SECOND, CORRECTED|SUSHAMA NAIR|CMNT000002"}));
    EXPECT_EQ(counter(), "CMNT000003");
}

TEST_F(ServiceBookWindowTest, EditWithoutAChosenEntrySaysNothingWasSaved)
{
    openFor(kAnil, "ANIL KUMAR", "E0002");
    key(Qt::Key_F8);
    // No row was clicked, so there is no entry behind the edit. The save is refused with
    // kNothingSaved, nothing is written and the window stays in Editing.
    key(Qt::Key_F3);
    typeComment("no entry behind this");
    key(Qt::Key_F5);
    EXPECT_EQ(prompts.texts(), QStringList({frmEmpServiceHistory::kNothingSaved}));
    EXPECT_EQ(m_window->mode(), frmEmpServiceHistory::Mode::Editing);
    EXPECT_EQ(testdb::count(QStringLiteral("hr_emp_ser_history")), 0);
}

TEST_F(ServiceBookWindowTest, KeysFollowTheButtons)
{
    struct Case
    {
        const char *name;
        std::vector<int> keys;
        frmEmpServiceHistory::Mode mode;
        bool open;
    };
    using Mode = frmEmpServiceHistory::Mode;
    const Case cases[] = {
        {"F9 keeps an entry being typed", {Qt::Key_F9}, Mode::NewEntry, true},
        {"F3 does not turn a new entry into an edit", {Qt::Key_F3}, Mode::NewEntry, true},
        {"F5 is not New in view mode", {Qt::Key_F8, Qt::Key_F5}, Mode::View, true},
        {"F8 cancels", {Qt::Key_F8}, Mode::View, true},
        {"F3 edits in view mode", {Qt::Key_F8, Qt::Key_F3}, Mode::Editing, true},
        {"Esc is not answered", {Qt::Key_Escape}, Mode::NewEntry, true},
        {"F9 closes in view mode", {Qt::Key_F8, Qt::Key_F9}, Mode::View, false},
    };
    // Each case starts from a freshly created window, so one case's mode cannot carry over into
    // the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        closeWindow();
        openFor(kAnil, "ANIL KUMAR", "E0002");
        for (int k : c.keys)
            key(k);
        // In View mode F9 unloads the window, so the mode is only read while the window is still
        // loaded.
        EXPECT_EQ(loaded(), c.open);
        if (c.open) {
            EXPECT_EQ(m_window->mode(), c.mode);
        }
    }
}

// Cancel is pressed while the focus sits in a different control in each case. Afterwards the focus
// must be on an enabled control inside the window, so that the next key is answered by the window
// straight away.
TEST_F(ServiceBookWindowTest, AfterCancelTheFocusIsOnAnEnabledControlAndTheKeysActAtOnce)
{
    using Mode = frmEmpServiceHistory::Mode;
    struct Case
    {
        const char *focus; // where the focus is when F8 comes
        int key;           // the key pressed next, where the focus then is
        Mode mode;
        bool open;
    };
    const Case cases[] = {
        {"TxComment", Qt::Key_F2, Mode::NewEntry, true},
        {"DtEntry", Qt::Key_F3, Mode::Editing, true},
        {"TxName", Qt::Key_F9, Mode::View, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.focus) + " " + std::to_string(c.key));
        closeWindow();
        openFor(kAnil, "ANIL KUMAR", "E0002");
        // setFocus only takes effect in the active window, so the test waits for activation first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
        control(c.focus)->setFocus();
        ASSERT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.focus));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
        ASSERT_EQ(m_window->mode(), Mode::View);
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(focus->isEnabled()) << focus->objectName().toStdString();
        EXPECT_TRUE(m_window->isAncestorOf(focus));
        QTest::keyClick(focus, Qt::Key(c.key));
        EXPECT_EQ(loaded(), c.open);
        if (c.open) {
            EXPECT_EQ(m_window->mode(), c.mode);
        }
    }
}

// Return moves the focus from the date box to the comment box and on to CmNew. A third Return
// presses CmNew, which saves the entry in capitals.
TEST_F(ServiceBookWindowTest, EnterRunsFromTheDateToTheCommentToSave)
{
    openFor(kAnil, "ANIL KUMAR", "E0002");
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
    control<platform::DateBox>("DtEntry")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), box("TxComment"));
    QTest::keyClicks(box("TxComment"), "joined the press");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>("CmNew"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(stored(kAnil).size(), 1u);
    EXPECT_EQ(stored(kAnil)[0].at("emp_comment"), "JOINED THE PRESS");
}
