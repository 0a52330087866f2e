/*
 * Tests the attendance station: finding an employee by card or terminal number, writing the day's
 * arrival and departure rows, exporting fingerprint templates to files, and the attendance window
 * that drives all of these. StationTest starts from the leave tests' organisation and adds detail
 * rows, card and terminal numbers, an employee posted in NRT and one without a detail row. Each
 * test uses a Station for company QM whose clock is fixed with setNow. StationWindowTest opens the
 * window by name, with the template folder pointed at a temporary directory, and closes every copy
 * after each test.
 */
#include "attendance/codes.h"
#include "attendance/station.h"
#include "attendance/ui/frmAttendence.h"
#include "attendance/ui/registration.h"
#include "leavetest.h"
#include "platform/settings.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "support/doubles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lt = leavetest;
using attendancebuilders::addMark;

namespace {

// Posted in NRT, so TVM's unit export leaves this employee out and the NRT station's unit export
// includes it.
const QString kLeft = QStringLiteral("EQMNRT0000001"); // QM, posted in NRT
// Has terminal number 11 but no hr_emp_det row, and the lookup of "11" expects nobody.
const QString kNoDetail = QStringLiteral("EQMTVM0000003");
// The length is passed explicitly so the leading zero byte and the high bytes are kept, which lets
// the export tests check that a template is written byte for byte.
const QByteArray kAnilPrint("\x00\x01\x02FP-ANIL\xff\xfe", 12);
const QByteArray kNeenaPrint("FP-NEENA");
const QByteArray kGonePrint("FP-GONE");
const QByteArray kLeftPrint("FP-NRT");

// Encodes a small single-colour image as JPEG in memory; the lookup test compares the found photo
// with a second call, so both calls must encode to the same bytes.
QByteArray jpeg()
{
    QImage image(40, 50, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// Writes one hr_emp_det row holding the employee's photo and fingerprint template.
void addDetail(const QString &serial, const QByteArray &photo, const QByteArray &print)
{
    platform::Db::shared().exec(
        QStringLiteral("insert into hr_emp_det (emp_slno,emp_photo,emp_fp_val) values (?,?,?)"),
        {serial, photo, print});
}

// The terminal number is a QVariant so that both integers and empty strings can be stored in that
// column.
void setNumbers(const QString &serial, const QString &card, const QVariant &terminal)
{
    employeebuilders::setEmployeeColumn(serial, QStringLiteral("emp_card_no"), card);
    employeebuilders::setEmployeeColumn(serial, QStringLiteral("emp_essl_no"), terminal);
}

// The station organisation: the leave organisation with detail rows, card and terminal
// numbers, an employee posted in NRT and one without a detail row.
void addStationOrganisation()
{
    // Supplies kAnil, kBindu, kNeena and the disabled kGone, along with the masters.
    lt::addOrganisation();
    attendancebuilders::LeaveHolder left{kLeft};
    left.unit = QStringLiteral("NRT");
    left.code = QStringLiteral("0005");
    attendancebuilders::addLeaveHolder(left);
    attendancebuilders::LeaveHolder bare{kNoDetail};
    bare.code = QStringLiteral("0006");
    attendancebuilders::addLeaveHolder(bare);
    addDetail(lt::kAnil, jpeg(), kAnilPrint);
    // An empty template means no file is ever written for kBindu, even though kBindu has a detail
    // row.
    addDetail(lt::kBindu, QByteArray(""), QByteArray(""));
    addDetail(lt::kNeena, QByteArray(""), kNeenaPrint);
    addDetail(lt::kGone, QByteArray(""), kGonePrint);
    addDetail(kLeft, QByteArray(""), kLeftPrint);
    setNumbers(lt::kAnil, QStringLiteral("C100"), 7);
    setNumbers(lt::kBindu, QStringLiteral("200"), 300);
    // kNeena has no card number, so only her terminal number 9 finds her.
    setNumbers(lt::kNeena, QString(""), 9);
    // kGone is disabled but is still found by card C400; template export skips this employee.
    setNumbers(lt::kGone, QStringLiteral("C400"), 2147483647);
    setNumbers(kNoDetail, QString(""), 11);
}

QDateTime at(const char *time)
{
    // The time is read on the 24-hour clock, so "17:30:00" is half past five in the afternoon of
    // day 10.
    return QDateTime(lt::day(10), QTime::fromString(QString::fromLatin1(time), "HH:mm:ss"));
}

// The day's rows of Anil in the order written: type, arrival, departure.
QStringList rowsOfTheDay(const QString &serial = lt::kAnil)
{
    // Arrivals are read back as stored 24-hour text, while departures come back in 12-hour form
    // with AM or PM, for example "|09:05:07|05:30:00 PM".
    QStringList rows;
    for (const auto &row : employeebuilders::rowsOf(
             QStringLiteral("select emp_att_type,emp_in_time,emp_out_time from hr_attendance "
                            "where emp_slno=? and emp_date=? order by att_row"),
             {serial, lt::day(10)}))
        rows << QString::fromStdString(row.at("emp_att_type") + "|" + row.at("emp_in_time") + "|"
                                       + row.at("emp_out_time"));
    return rows;
}

void addStationRow(const char *in, const char *out)
{
    // Writes a station row for kAnil on day 10 with no attendance type; rows written this way get
    // att_row in insertion order, which rowsOfTheDay relies on.
    platform::Db::shared().exec(
        QStringLiteral("insert into hr_attendance (unit_code,comp_code,emp_slno,emp_code,"
                       "emp_in_time,emp_out_time,emp_date) values ('TVM','QM',?,'E0001',?,?,?)"),
        {lt::kAnil, QString::fromLatin1(in), QString::fromLatin1(out), lt::day(10)});
}

class StationTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        addStationOrganisation();
    }
    // Every Station in these tests belongs to company QM; only the unit varies.
    attendance::Station station(const QString &unit = QStringLiteral("TVM"))
    {
        return attendance::Station(db(), unit, QStringLiteral("QM"));
    }
};

TEST_F(StationTest, TheKeyIsACardNumberOrATerminalNumber)
{
    struct Case
    {
        const char *key;
        QString serial; // empty: nobody
    };
    // Blank keys, SQL-shaped keys and keys matching nobody all give an empty serial. A key of
    // twenty digits is also expected to find nobody rather than fail, and " 7 " is trimmed before
    // it is matched.
    const Case cases[] = {
        {"C100", lt::kAnil},   {"7", lt::kAnil},       {" 7 ", lt::kAnil},
        {"200", lt::kBindu},   {"300", lt::kBindu},    {"9", lt::kNeena},
        {"C400", lt::kGone},   {"", QString()},        {"   ", QString()},
        {"abc", QString()},    {"7 or 1=1", QString()}, {"7') or ('1'='1", QString()},
        {"99", QString()},     {"11", QString()},      {"99999999999999999999", QString()},
        // Ten digits are a terminal number while the column holds them.
        {"2147483647", lt::kGone}, {"0000000009", lt::kNeena},
        {"2147483648", QString()}, {"9999999999", QString()},
    };
    attendance::Station s = station();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        const auto found = s.find(QString::fromLatin1(c.key));
        // find returns something testable for presence, so a miss is compared as an empty serial.
        EXPECT_EQ(found ? found->serial : QString(), c.serial);
    }
    const auto anil = s.find(QStringLiteral("7"));
    ASSERT_TRUE(anil);
    EXPECT_EQ(anil->code, QStringLiteral("E0001"));
    EXPECT_EQ(anil->name, QStringLiteral("ANIL KUMAR"));
    EXPECT_EQ(anil->compCode, QStringLiteral("QM"));
    EXPECT_EQ(anil->unitCode, QStringLiteral("TVM"));
    EXPECT_EQ(anil->photo, jpeg());
    // Codes are trimmed and matched regardless of case, so " e0002 " resolves to kBindu.
    EXPECT_EQ(s.serialOfCode(QStringLiteral(" e0002 ")), lt::kBindu);
    EXPECT_EQ(s.serialOfCode(QStringLiteral("E0002' or '1'='1")), QString());
}

TEST_F(StationTest, SignInAndSignOutTreatOnlyTheOpenStationRowAsAnArrival)
{
    enum Action { In, Out };
    struct Step
    {
        Action action;
        const char *time;
    };
    struct Case
    {
        const char *name;
        std::function<void()> before;
        std::vector<Step> steps;
        QStringList rows;
    };
    // For cases that need no rows before the steps.
    const auto none = [] {};
    const Case cases[] = {
        {"first Sign In", none, {{In, "09:05:07"}}, {"|09:05:07|"}},
        {"first Sign In on a leave day",
         [] { addMark({lt::kAnil, lt::day(10), attendance::kCasualLeave, "LV1"}); },
         {{In, "09:05:07"}},
         {"L0003||", "|09:05:07|"}},
        {"Sign Out after Sign In", none, {{In, "09:05:07"}, {Out, "17:30:00"}},
         {"|09:05:07|05:30:00 PM"}},
        {"Sign Out with no row", none, {{Out, "17:30:00"}}, {"|17:30:00|"}},
        {"Sign In, Sign Out, Sign Out again", none,
         {{In, "09:05:07"}, {Out, "17:30:00"}, {Out, "18:00:00"}}, {"|09:05:07|06:00:00 PM"}},
        {"two closed station rows, Sign Out",
         [] {
             // Written first, so this row gets the lower att_row; the expected rows show that a
             // Sign Out with no open row rewrites this row's departure (05:00:00 PM becomes
             // 06:15:00 PM).
             addStationRow("13:00:00", "05:00:00 PM");
             addStationRow("08:00:00", "12:00:00 PM");
         },
         {{Out, "18:15:00"}},
         {"|13:00:00|06:15:00 PM", "|08:00:00|12:00:00 PM"}},
        {"Sign Out on a fill-in day", [] { addMark({lt::kAnil, lt::day(10)}); },
         {{Out, "17:30:00"}}, {"||", "|17:30:00|"}},
        {"Sign Out on a leave day",
         [] { addMark({lt::kAnil, lt::day(10), attendance::kHalfDayCasualLeave, "LV2"}); },
         {{Out, "17:30:00"}}, {"L0004||", "|17:30:00|"}},
        {"Sign In after a Sign Out", none,
         {{In, "09:00:00"}, {Out, "12:00:00"}, {In, "13:00:00"}},
         {"|09:00:00|12:00:00 PM", "|13:00:00|"}},
        {"Sign In twice", none, {{In, "09:00:00"}, {In, "09:30:00"}}, {"|09:00:00|09:30:00 AM"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The table is emptied for each case so one case's rows cannot show up in the next.
        testdb::reset({QStringLiteral("hr0910.hr_attendance")});
        // A row of another day is never touched.
        addMark({lt::kAnil, lt::day(9)});
        // Marks written here have a type or leave code; the expectations show that such a row is
        // never taken as the open arrival, so a new station row follows it.
        c.before();
        attendance::Station s = station();
        for (const Step &step : c.steps) {
            // The clock is set before every step, so each punch is stamped with its own step's
            // time.
            s.setNow(at(step.time));
            if (step.action == In)
                s.signIn(lt::kAnil, QStringLiteral("E0001"), QStringLiteral("QM"));
            else
                s.signOut(lt::kAnil, QStringLiteral("E0001"), QStringLiteral("QM"));
        }
        // Sign In twice closes the open row at the second time ("09:30:00 AM"), and a Sign Out
        // with nothing open writes its time as an arrival.
        EXPECT_EQ(rowsOfTheDay(), c.rows);
        // The day-9 mark added above must still have an empty departure after every case.
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_attendance"),
                                QStringLiteral("emp_date=? and emp_out_time=''"), {lt::day(9)}),
                  1);
    }
}

TEST_F(StationTest, AnArrivalRowCarriesTheUnitTheEmployeesCompanyAndTheDate)
{
    // The station is in unit CRP while kNeena belongs to company QN, so the row must take its unit
    // from the station and its company from the argument.
    attendance::Station s = station(QStringLiteral("CRP"));
    s.setNow(at("21:04:05"));
    EXPECT_EQ(s.signIn(lt::kNeena, QStringLiteral("E0003"), QStringLiteral("QN")),
              attendance::Punch::Arrival);
    const auto rows = employeebuilders::rowsOf(
        QStringLiteral("select unit_code,comp_code,emp_slno,emp_code,emp_in_time,emp_date,"
                       "emp_att_type,emp_sys_flag from hr_attendance"),
        {});
    ASSERT_EQ(rows.size(), 1u);
    const std::map<std::string, std::string> expected{
        {"unit_code", "CRP"},       {"comp_code", "QN"},      {"emp_slno", "EQNTVM0000001"},
        {"emp_code", "E0003"},      {"emp_in_time", "21:04:05"}, {"emp_date", "2026-03-10"},
        {"emp_att_type", ""},       {"emp_sys_flag", "0"}};
    // The date is stored as 2026-03-10, the type is empty and the system flag is "0", which is how
    // a station row differs from the leave and fill-in marks.
    for (const auto &[column, value] : expected)
        EXPECT_EQ(rows[0].at(column), value) << column;
    // Without a serial nothing is written.
    EXPECT_EQ(s.signIn(QString(), QString(), QString()), attendance::Punch::Nothing);
    // A serial of only spaces counts as no serial.
    EXPECT_EQ(s.signOut(QStringLiteral("  "), QString(), QString()), attendance::Punch::Nothing);
    // Only the row written for kNeena exists, so neither empty call wrote anything.
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_attendance")), 1);
}

TEST_F(StationTest, TemplatesAreWrittenAsStoredAndReadableByTheirOwnerOnly)
{
    QTemporaryDir dir;
    struct Case
    {
        const char *name;
        QString serial;
        QByteArray bytes; // empty: no file
    };
    const Case cases[] = {
        {"employee of TVM", lt::kAnil, kAnilPrint},
        {"employee of CRP without a template", lt::kBindu, {}},
        {"employee of another unit", kLeft, {}},
        {"disabled employee", lt::kGone, {}},
        {"nobody", QString(), {}},
    };
    attendance::Station s = station();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        s.exportEmployeeTemplate(c.serial, dir.path());
        // A single employee's template goes to FP/Ps/<serial>.fpt under the base folder.
        QFile file(dir.filePath(QStringLiteral("FP/Ps/") + c.serial + QStringLiteral(".fpt")));
        EXPECT_EQ(file.exists(), !c.bytes.isEmpty());
        if (c.bytes.isEmpty())
            continue;
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.bytes);
        const QFileDevice::Permissions p = file.permissions();
        // Owner read and write must be set, and the following check forbids every group and other
        // permission.
        EXPECT_TRUE(p.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        const QFileDevice::Permissions others =
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        EXPECT_FALSE(p & others);
    }
    // A unit's templates: the active employees of TVM and CRP from TVM; every employee of
    // the unit from another unit.
    EXPECT_EQ(s.exportUnitTemplates(dir.path()).written, 2);
    // Unit exports are written directly under FP, not under FP/Ps, so the single-employee file
    // from above is not counted here.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("FP"))).entryList({"*.fpt"}),
              (QStringList{lt::kAnil + ".fpt", lt::kNeena + ".fpt"}));
    // The NRT station writes just kLeft's template.
    EXPECT_EQ(station(QStringLiteral("NRT")).exportUnitTemplates(dir.path()).written, 1);
}

// A base folder under which nothing can be made: a file stands where the folder would be.
QString unwritableFolder(const QTemporaryDir &dir)
{
    // Creates an empty file where the folder would be; the EXPECT fails the calling test if even
    // that file cannot be created.
    const QString path = dir.filePath(QStringLiteral("not-a-folder"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
}

TEST_F(StationTest, TheTemplateFolderIsMadeOnlyForATemplateToWrite)
{
    QTemporaryDir dir;
    const QString blocked = unwritableFolder(dir);
    struct Case
    {
        const char *name;
        QString serial;
        bool written;
    };
    const Case cases[] = {
        {"nobody", QString(), false},
        {"without a template", lt::kBindu, false},
        {"with a template", lt::kAnil, true},
    };
    attendance::Station s = station();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const attendance::TemplateExport done = s.exportEmployeeTemplate(c.serial, dir.path());
        EXPECT_EQ(done.written, c.written ? 1 : 0);
        EXPECT_TRUE(done.failure.isEmpty());
        // FP/Ps must exist only after a case that actually wrote something; the cases run in
        // order, so it appears only with the third case.
        EXPECT_EQ(QDir(dir.filePath(QStringLiteral("FP/Ps"))).exists(), c.written);
        // Where the folder cannot be made, only a template to write fails, and says where.
        const attendance::TemplateExport refused = s.exportEmployeeTemplate(c.serial, blocked);
        EXPECT_EQ(refused.written, 0);
        // A case with nothing to write reports no failure even against the blocked base; a case
        // with a template reports the blocked path.
        EXPECT_EQ(refused.failure.contains(QStringLiteral("not-a-folder")), c.written);
    }
    // Unit XYZ has no employees, so nothing needs the folder and no failure is reported.
    EXPECT_TRUE(station(QStringLiteral("XYZ")).exportUnitTemplates(blocked).failure.isEmpty());
    EXPECT_FALSE(s.exportUnitTemplates(blocked).failure.isEmpty());
}

class StationWindowTest : public StationTest
{
protected:
    void SetUp() override
    {
        StationTest::SetUp();
        // This is set before the window opens so the window picks up the temporary folder as its
        // template location.
        platform::Settings::setValue(QStringLiteral("Station"), QStringLiteral("TemplateFolder"),
                                     m_dir.path());
        // Registration has to come first or showByName cannot resolve the window by its name.
        attendance::ui::registerWindows();
        m_window = qobject_cast<frmAttendence *>(
            platform::Windows::showByName(QStringLiteral("frmAttendence")));
        ASSERT_NE(m_window, nullptr);
        // The window's own station is pinned to 09:05:07 on day 10, the time every arrival in the
        // window tests carries.
        m_window->station().setNow(at("09:05:07"));
    }
    void TearDown() override
    {
        // Every open copy is closed, and the deferred deletions are then run so that no window
        // lingers into the next test.
        while (QWidget *w = platform::Windows::find(QStringLiteral("frmAttendence")))
            platform::unloadWindow(w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <typename T> T *child(const char *name) const
    {
        // Children are looked up by object name; the helpers that follow dereference the result
        // without a check.
        return m_window->findChild<T *>(QString::fromLatin1(name));
    }
    QString text(const char *name) const { return child<QLineEdit>(name)->text(); }
    bool enabled(const char *name) const { return child<QAbstractButton>(name)->isEnabled(); }
    // Counts every attendance row regardless of employee or date.
    int rows() const { return testdb::count(QStringLiteral("hr0910.hr_attendance")); }

    QTemporaryDir m_dir;
    frmAttendence *m_window = nullptr;
};

TEST_F(StationWindowTest, TheStationOpensWithTheButtonsOffAndClearsItselfAfterTwentyTicks)
{
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Attendance"));
    EXPECT_FALSE(enabled("CmSignIn"));
    EXPECT_FALSE(enabled("CmSignout"));
    // The clock label is expected in 12-hour form, and the session's server date is expected to
    // become day 10.
    m_window->Timer1_Timer();
    EXPECT_EQ(child<QLabel>("LbTime")->text(), QStringLiteral("09:05:07 AM"));
    EXPECT_EQ(mdlTarvelo::session().ServerDate, lt::day(10));

    m_window->ShowEmployee(QStringLiteral("C100"));
    // Nineteen ticks keep the employee on screen and the twentieth clears the code, the name and
    // the photo.
    for (int tick = 1; tick < 20; ++tick)
        m_window->Timer2_Timer();
    EXPECT_EQ(text("TxCode"), QStringLiteral("E0001"));
    m_window->Timer2_Timer();
    EXPECT_TRUE(text("TxCode").isEmpty());
    EXPECT_TRUE(text("TxName").isEmpty());
    EXPECT_TRUE(child<QLabel>("Picture2")->pixmap().isNull());
}

TEST_F(StationWindowTest, AFoundEmployeeIsShownWithThePhotoAndTheButtonsOn)
{
    for (const char *key : {"C100", "7"}) {
        SCOPED_TRACE(key);
        // The station is cleared before each key so the second key must fill the fields again on
        // its own.
        m_window->ClearStation();
        m_window->ShowEmployee(QString::fromLatin1(key));
        EXPECT_EQ(text("TxCode"), QStringLiteral("E0001"));
        EXPECT_EQ(text("TxName"), QStringLiteral("ANIL KUMAR"));
        EXPECT_EQ(text("TxUnitName"), QStringLiteral("HEAD OFFICE"));
        EXPECT_FALSE(child<QLabel>("Picture2")->pixmap().isNull());
        EXPECT_TRUE(enabled("CmSignIn"));
        EXPECT_TRUE(enabled("CmSignout"));
    }
    // Shown, the template of the code was written.
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("FP/Ps/") + lt::kAnil + ".fpt")));

    // After the arrival is written, Sign In is expected to turn off again.
    QTest::mouseClick(child<QAbstractButton>("CmSignIn"), Qt::LeftButton);
    EXPECT_EQ(rowsOfTheDay(), QStringList{"|09:05:07|"});
    EXPECT_FALSE(enabled("CmSignIn"));
    m_window->station().setNow(at("17:45:00"));
    QTest::mouseClick(child<QAbstractButton>("CmSignout"), Qt::LeftButton);
    // The departure is stored as 05:45:00 PM on the same row as the arrival.
    EXPECT_EQ(rowsOfTheDay(), QStringList{"|09:05:07|05:45:00 PM"});
}

// A key that finds nobody clears the station and says so; one that finds an employee,
// after that, shows the employee without the message.
TEST_F(StationWindowTest, TheNotFoundMessageStandsOnlyWhileTheKeyFindsNobody)
{
    struct Case
    {
        const char *name;
        std::function<void()> act;
        bool finds;
    };
    // Enter is pressed on the code box itself, so the key path under test is the box's own Return
    // handling.
    QLineEdit *code = child<QLineEdit>("TxCode");
    const auto enter = [code](const QString &key) {
        code->setText(key);
        QTest::keyClick(code, Qt::Key_Return);
    };
    const Case cases[] = {
        {"unknown number", [&] { m_window->ShowEmployeeByNumber(99); }, false},
        {"Enter with an empty box", [&] { enter(QString()); }, false},
        {"Enter with a key that is no number", [&] { enter(QStringLiteral("abc' or '1'='1")); },
         false},
        {"a punch of an unknown number", [&] { m_window->RecordPunch(99); }, false},
        {"a lookup after nobody", [&] { m_window->ShowEmployee(QStringLiteral("C100")); }, true},
        {"Enter after nobody", [&] { enter(QStringLiteral("7")); }, true},
        {"a punch after nobody", [&] { m_window->RecordPunch(7); }, true},
    };
    const QString notFound = QStringLiteral("This Employee Does Not Exists.   ");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the opposite state, with nobody shown for the finding cases and
        // kAnil shown for the rest, so a change to the fields can be seen.
        m_window->ShowEmployee(c.finds ? QStringLiteral("99") : QStringLiteral("C100"));
        // Created after the preset lookup, so it records only prompts raised by the action; none
        // are expected, because the message goes to the lbInfo label.
        testsupport::PromptsDouble prompts;
        c.act();
        EXPECT_TRUE(prompts.shown.empty());
        if (c.finds) {
            EXPECT_EQ(text("TxName"), QStringLiteral("ANIL KUMAR"));
            EXPECT_TRUE(child<QLabel>("lbInfo")->text().isEmpty());
            continue;
        }
        // The message must match exactly, including its trailing spaces.
        EXPECT_EQ(child<QLabel>("lbInfo")->text(), notFound);
        EXPECT_TRUE(text("TxCode").isEmpty());
        EXPECT_TRUE(text("TxName").isEmpty());
        // With nobody found, pressing Sign In must write no row.
        QTest::mouseClick(child<QAbstractButton>("CmSignIn"), Qt::LeftButton);
        EXPECT_EQ(rows(), 0);
    }
}

// Sign In and Sign Out pressed after a key was typed without Enter: the key is looked up as
// Enter does it, and only an employee found is recorded, with the employee's own company.
TEST_F(StationWindowTest, AKeyTypedWithoutEnterIsLookedUpByTheButton)
{
    struct Case
    {
        const char *name;
        const char *typed;
        const char *button;
        QStringList rows;
    };
    const Case cases[] = {
        {"card number, Sign In", "c100", "CmSignIn", {"|09:05:07|"}},
        {"terminal number, Sign Out", "7", "CmSignout", {"|09:05:07|"}},
        {"displayed code, Sign In", "E0001", "CmSignIn", {}},
        {"nobody, Sign Out", "99", "CmSignout", {}},
    };
    QLineEdit *code = child<QLineEdit>("TxCode");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testdb::reset({QStringLiteral("hr0910.hr_attendance")});
        m_window->ShowEmployee(QStringLiteral("99")); // nobody: the buttons are on
        code->setFocus();
        // Typed without Enter, so it is the button that has to perform the lookup; "c100" is
        // expected to find the card C100.
        QTest::keyClicks(code, QString::fromLatin1(c.typed));
        testsupport::PromptsDouble prompts;
        QTest::mouseClick(child<QAbstractButton>(c.button), Qt::LeftButton);
        // If a prompt appeared, its text is printed to explain the failure.
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        EXPECT_EQ(rowsOfTheDay(), c.rows);
        // The displayed code E0001 is not accepted as a key here, so that case records nothing and
        // shows the not-found message.
        if (c.rows.isEmpty()) {
            EXPECT_EQ(rows(), 0);
            EXPECT_EQ(child<QLabel>("lbInfo")->text(),
                      QStringLiteral("This Employee Does Not Exists.   "));
            continue;
        }
        EXPECT_EQ(text("TxName"), QStringLiteral("ANIL KUMAR"));
        // Exactly one row is expected, carrying company QM and code E0001, so the found employee's
        // company is the one written.
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_attendance"),
                                QStringLiteral("comp_code='QM' and emp_code='E0001'")),
                  1);
    }
}

// The station's template folder cannot be made: employees without a template are looked up
// and recorded without a word, and the failure is said once for the window.
TEST_F(StationWindowTest, ATemplateFolderThatCannotBeMadeIsSaidOnce)
{
    QTemporaryDir other;
    platform::Settings::setValue(QStringLiteral("Station"), QStringLiteral("TemplateFolder"),
                                 unwritableFolder(other));
    testsupport::PromptsDouble prompts;
    // Punching kBindu needs no template file, so the blocked folder must neither raise a prompt
    // nor stop the arrival.
    m_window->RecordPunch(300); // Bindu has no template
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(rowsOfTheDay(lt::kBindu), QStringList{"|09:05:07|"});

    m_window->RecordPunch(7); // Anil has one
    m_window->ShowEmployee(QStringLiteral("C100"));
    QLineEdit *code = child<QLineEdit>("TxCode");
    code->clear();
    QTest::keyClicks(code, QStringLiteral("E0001"));
    // A punch, a lookup and a typed code for kAnil, who has a template, together raise exactly one
    // prompt, and that prompt names the blocked path.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].text.contains(QStringLiteral("not-a-folder")));
    // Only the punch wrote a row; the later lookup and typing left the day's rows as they were.
    EXPECT_EQ(rowsOfTheDay(), QStringList{"|09:05:07|"});
}

TEST_F(StationWindowTest, APunchShowsTheEmployeeAndRecordsTheArrival)
{
    // Terminal 300 finds kBindu, who is posted in CRP, yet the expected row carries the window
    // station's unit TVM and company QM.
    m_window->RecordPunch(300);
    EXPECT_EQ(text("TxCode"), QStringLiteral("E0002"));
    EXPECT_EQ(rowsOfTheDay(lt::kBindu), QStringList{"|09:05:07|"});
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_attendance"),
                            QStringLiteral("comp_code='QM' and unit_code='TVM'")),
              1);
}

} // namespace
