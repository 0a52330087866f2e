/*
 * Runs the entrance station's database work: it finds employees by card or terminal number, stamps
 * arrival and departure rows in hr_attendance with the server's clock, and writes stored
 * fingerprint templates to .fpt files. Station holds the connection, the unit it posts arrivals
 * under, the company used by the lookup joins, and an optional fixed time that now() returns in
 * place of the server query. signIn and signOut both read the day's station rows through
 * stationRowsOfToday, then either close a row through setDeparture or add one through
 * insertArrival. The two template exports only choose their rows and folder; both hand them to
 * writeTemplates, which stops at the first file it cannot write.
 */
#include "station.h"

#include "platform/format.h"
#include "platform/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <limits>

namespace attendance {

namespace {

// Read from the database server rather than the machine running the station; column 0 is the date
// and column 1 the time, as now() reads them.
const QString kClock = QStringLiteral("Select CurDate() as CurDate, Curtime() as CurTime");

// Ends at Where: find appends one of the two conditions below. Its two placeholders come first in
// the parameter list, both filled with the station's company code, before the key.
const QString kFind = QStringLiteral(
    "Select hr_employee.emp_slno,emp_code_char,hr_employee.emp_code,emp_name,emp_dept_code,"
    "emp_desig_code,emp_unit_code,hr_employee.comp_code,desig_name,dept_name,unit_name,"
    "comp_name,emp_photo from  hr0910.hr_employee Left Outer Join hr0910.hr_designation on "
    "desig_code=emp_desig_code and hr0910.hr_designation.comp_code=? Left Outer Join "
    "hr0910.hr_department on dept_code=emp_dept_code and hr0910.hr_department.comp_code=?  "
    "Left Outer Join tarvelo.unitmaster on unitmaster.unit_code=hr_employee.emp_unit_code  "
    "Inner Join hr_emp_det on hr_employee.emp_slno=hr_emp_det.emp_slno  Left Outer Join "
    "tarvelo.acc_companymaster on "
    "acc_companymaster.comp_code=hr0910.hr_employee.comp_code Where ");
// Used when the key is not a valid terminal number; the card placeholder is third, and in the
// other form the terminal number is fourth, the order in which find builds its parameters.
const QString kByCard = QStringLiteral("(hr_employee.emp_card_no=?)");
const QString kByCardOrNumber =
    QStringLiteral("(hr_employee.emp_card_no=? or hr_employee.emp_essl_no=?)");

// Matches the displayed code as emp_code_char followed by emp_code, the same concatenation find
// builds for StationEmployee::code.
const QString kSerialOfCode = QStringLiteral(
    "SELECT emp_slno FROM  hr_employee where concat(emp_code_char,emp_code)  =?");

// The day's rows with an arrival time: the station's own rows. Leave, fill-in and mark
// rows carry none.
const QString kStationRows = QStringLiteral(
    "Select att_row,emp_in_time,emp_out_time from hr_attendance where emp_date=? and "
    "emp_slno=? and emp_in_time<>'' order by att_row");
// Parameter order follows insertArrival: the station's unit, the employee's company, the serial,
// the code, the time and the date.
const QString kArrival = QStringLiteral(
    "Insert into hr_attendance (unit_code,comp_code,emp_slno,emp_code,emp_in_time,emp_date) "
    "values(?,?,?,?,?,?)");
// Keyed by att_row alone, so only the row chosen by signIn or signOut changes.
const QString kDeparture =
    QStringLiteral("update hr_attendance set emp_out_time=? where att_row=?");

const QString kEmployeeTemplate = QStringLiteral(
    "Select hr_employee.emp_slno,emp_fp_val from hr_emp_det Inner join hr_employee on "
    "hr_employee.emp_slno=hr_emp_det.emp_slno where emp_fp_val<>'' and "
    "hr_employee.emp_slno=? and emp_disable=0 and emp_unit_code in ('TVM','CRP')");
const QString kHeadOfficeTemplates = QStringLiteral(
    "Select hr_employee.emp_slno,emp_fp_val from hr_emp_det Inner join hr_employee on "
    "hr_employee.emp_slno=hr_emp_det.emp_slno where emp_fp_val<>'' and emp_flag=0 and "
    "emp_disable=0 and emp_unit_code in ('TVM','CRP')");
const QString kUnitTemplates = QStringLiteral(
    "Select hr_employee.emp_slno,emp_fp_val from hr_emp_det Inner join hr_employee on "
    "hr_employee.emp_slno=hr_emp_det.emp_slno where emp_fp_val<>'' and emp_unit_code =?");

// Serials are cut to this length both when a row is written and when the day's rows are looked up,
// so the two agree.
constexpr int kStoredSerial = 13;
// `emp_essl_no` is an INT: ten digits at most, and no more than its largest value.
constexpr int kTerminalDigits = 10;

// Turns the key into a number only when it fits the INT column: "00123" gives 123, while
// "2147483648" (ten digits, above the 32-bit maximum), "12a" and an eleven-digit key give nothing.
std::optional<qint32> terminalNumber(const QString &key)
{
    if (key.isEmpty() || key.size() > kTerminalDigits
        || !std::all_of(key.begin(), key.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    // Ten digits are at most 9,999,999,999, which fits qint64, so this conversion cannot overflow
    // before the range check.
    const qint64 number = key.toLongLong();
    if (number > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(number);
}

} // namespace

QString arrivalTime(const QTime &time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

// The C locale keeps AM and PM in English whatever the system language; 14:05:09 becomes "02:05:09
// PM".
QString departureTime(const QTime &time)
{
    return QLocale::c().toString(time, QStringLiteral("hh:mm:ss AP"));
}

QString templateBaseFolder()
{
    return platform::Settings::value(QStringLiteral("Station"), QStringLiteral("TemplateFolder"),
                                     QCoreApplication::applicationDirPath());
}

Station::Station(platform::Db &db, QString unitCode, QString compCode)
    : m_db(db)
    , m_unitCode(std::move(unitCode))
    , m_compCode(std::move(compCode))
{
}

// A set test time is returned without touching the database. No row gives an invalid QDateTime;
// errors from the query are not caught here.
QDateTime Station::now()
{
    if (m_fixedNow)
        return *m_fixedNow;
    const platform::Reader r = m_db.query(kClock);
    if (r.eof())
        return {};
    return QDateTime(r.value(0).toDate(), r.value(1).toTime());
}

// The same trimmed key fills the card placeholder and, when it parses, the terminal placeholder.
// The fields are read from the reader's current row.
std::optional<StationEmployee> Station::find(const QString &key)
{
    const QString k = key.trimmed();
    if (k.isEmpty())
        return std::nullopt;
    platform::Params params{m_compCode, m_compCode, k};
    QString sql = kFind;
    if (const std::optional<qint32> number = terminalNumber(k)) {
        sql += kByCardOrNumber;
        params << *number;
    } else {
        sql += kByCard;
    }
    const platform::Reader r = m_db.query(sql, params);
    if (r.eof())
        return std::nullopt;
    StationEmployee e;
    e.serial = r.text(QStringLiteral("emp_slno"));
    // The displayed code is the two code columns joined, which is the form serialOfCode searches
    // for.
    e.code = r.text(QStringLiteral("emp_code_char")) + r.text(QStringLiteral("emp_code"));
    e.name = r.text(QStringLiteral("emp_name"));
    e.deptCode = r.text(QStringLiteral("emp_dept_code"));
    e.deptName = r.text(QStringLiteral("dept_name"));
    e.desigCode = r.text(QStringLiteral("emp_desig_code"));
    e.desigName = r.text(QStringLiteral("desig_name"));
    e.unitCode = r.text(QStringLiteral("emp_unit_code"));
    e.unitName = r.text(QStringLiteral("unit_name"));
    e.compCode = r.text(QStringLiteral("comp_code"));
    e.compName = r.text(QStringLiteral("comp_name"));
    e.photo = r.value(QStringLiteral("emp_photo")).toByteArray();
    return e;
}

// Trimmed and upper-cased, so " ab12 " matches the stored code AB12.
QString Station::serialOfCode(const QString &code)
{
    return m_db.singleValue(kSerialOfCode, {code.trimmed().toUpper()});
}

// Rows come ordered by att_row, that is, in the order written, which signIn and signOut rely on
// when they walk backwards for the latest open row.
std::vector<Station::StationRow> Station::stationRowsOfToday(const QString &serial,
                                                             const QDate &day)
{
    std::vector<StationRow> rows;
    const platform::Reader r =
        m_db.query(kStationRows, {platform::sqlDate(day), serial.left(kStoredSerial)});
    for (const QVariantList &row : r.rows())
        rows.push_back({row.value(0).toLongLong(), row.value(1).toString(),
                        row.value(2).toString()});
    return rows;
}

void Station::insertArrival(const QString &serial, const QString &code, const QString &company,
                            const QDateTime &at)
{
    m_db.exec(kArrival, {m_unitCode, company, serial.left(kStoredSerial), code,
                         arrivalTime(at.time()), platform::sqlDate(at.date())});
}

void Station::setDeparture(qint64 row, const QDateTime &at)
{
    m_db.exec(kDeparture, {departureTime(at.time()), row});
}

Punch Station::signIn(const QString &serial, const QString &code, const QString &employeeCompany)
{
    if (serial.trimmed().isEmpty())
        return Punch::Nothing;
    // Read once, so the day searched and the time stamped come from the same reading even around
    // midnight.
    const QDateTime at = now();
    const std::vector<StationRow> rows = stationRowsOfToday(serial, at.date());
    // The latest open arrival, when there is one, is closed.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (it->out.isEmpty()) {
            setDeparture(it->row, at);
            return Punch::Departure;
        }
    }
    insertArrival(serial, code, employeeCompany, at);
    return Punch::Arrival;
}

Punch Station::signOut(const QString &serial, const QString &code, const QString &employeeCompany)
{
    if (serial.trimmed().isEmpty())
        return Punch::Nothing;
    const QDateTime at = now();
    const std::vector<StationRow> rows = stationRowsOfToday(serial, at.date());
    if (rows.empty()) {
        // A departure without an arrival is recorded as an arrival at that time.
        insertArrival(serial, code, employeeCompany, at);
        return Punch::Arrival;
    }
    // Points into rows, which stays alive and unchanged until setDeparture.
    const StationRow *target = nullptr;
    for (auto it = rows.rbegin(); it != rows.rend() && !target; ++it) {
        if (it->out.isEmpty())
            target = &*it;
    }
    if (!target) {
        // A later Sign Out writes over the departure of the day's latest arrival; rows come
        // in the order written, so of equal arrival times the later written wins.
        target = &rows.front();
        // Arrival times compare as strings; the HH:mm:ss form of arrivalTime makes string order
        // match time order. With rows 5 (08:00:00, closed) and 7 (13:00:00, closed), row 7 gets
        // the new departure.
        for (const StationRow &r : rows) {
            if (r.in >= target->in)
                target = &r;
        }
    }
    setDeparture(target->row, at);
    return Punch::Departure;
}

// An empty reader returns written 0 and no failure without making the folder. Column 0 names each
// file and column 1 is its content. A failure stops the loop, and files already written stay and
// are counted.
TemplateExport Station::writeTemplates(const platform::Reader &rows, const QString &folder)
{
    TemplateExport done;
    if (rows.eof())
        return done;
    if (!QDir().mkpath(folder)) {
        done.failure =
            QStringLiteral("The fingerprint folder %1 cannot be made: please have it made "
                           "writable.")
                .arg(QDir::toNativeSeparators(folder));
        return done;
    }
    for (const QVariantList &row : rows.rows()) {
        QFile file(QDir(folder).filePath(row.value(0).toString() + QStringLiteral(".fpt")));
        const QByteArray bytes = row.value(1).toByteArray();
        // Truncate makes a shorter template fully replace a longer file of the same serial.
        const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // The templates are biometric data: only their owner reads them.
        if (opened)
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // A short write counts as a failure, just as a failed open does.
        if (!opened || file.write(bytes) != bytes.size()) {
            done.failure = QStringLiteral("The fingerprint file %1 cannot be written: please "
                                          "have its folder made writable.")
                               .arg(QDir::toNativeSeparators(file.fileName()));
            return done;
        }
        ++done.written;
    }
    return done;
}

// A blank serial returns an empty TemplateExport without a query; otherwise the serial is passed
// as given, neither trimmed nor cut.
TemplateExport Station::exportEmployeeTemplate(const QString &serial, const QString &baseFolder)
{
    if (serial.trimmed().isEmpty())
        return {};
    return writeTemplates(m_db.query(kEmployeeTemplate, {serial}),
                          QDir(baseFolder).filePath(QStringLiteral("FP/Ps")));
}

// The rows are chosen by the station's own unit, not by any employee's.
TemplateExport Station::exportUnitTemplates(const QString &baseFolder)
{
    const platform::Reader rows = m_unitCode == QLatin1String("TVM")
                                      ? m_db.query(kHeadOfficeTemplates)
                                      : m_db.query(kUnitTemplates, {m_unitCode});
    return writeTemplates(rows, QDir(baseFolder).filePath(QStringLiteral("FP")));
}

} // namespace attendance
