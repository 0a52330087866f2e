#pragma once

#include "platform/db.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// The attendance station at the entrance: it finds an employee by card or terminal number,
// records arrivals and departures under the server's clock, and writes the employees'
// fingerprint templates into files an outside program reads.
namespace attendance {

// The particulars the station shows. The station finds employees of every company,
// disabled ones too; an employee without a detail row is not found.
struct StationEmployee
{
    QString serial;
    QString code; // displayed code
    QString name;
    QString deptCode;
    QString deptName; // of the current company's masters only
    QString desigCode;
    QString desigName;
    QString unitCode;
    QString unitName;
    QString compCode;
    QString compName;
    QByteArray photo;
};

// What a template export did: the files written, or why its folder or a file could not be.
struct TemplateExport
{
    int written = 0;
    QString failure; // empty when every file was written
};

// What a sign-in or sign-out did.
enum class Punch { Nothing, Arrival, Departure };

// The arrival is stored in 24-hour form, the departure in 12-hour form with AM/PM.
QString arrivalTime(const QTime &time);
QString departureTime(const QTime &time);

// The template folders: "FP" under the base folder for a unit's templates, "FP/Ps" for the
// template of the employee whose code is typed. The base folder is the setting
// "Station/TemplateFolder", by default the program's folder.
QString templateBaseFolder();

class Station
{
public:
    Station(platform::Db &db, QString unitCode, QString compCode);

    // The server's date and time, or the time set for a test.
    QDateTime now();
    void setNow(const QDateTime &fixed) { m_fixedNow = fixed; }

    // The employee whose card number is the key, or whose terminal number is the key when
    // it is a whole number the terminal number's column holds (up to 10 digits); nothing
    // for an empty key or when nobody has it.
    std::optional<StationEmployee> find(const QString &key);

    // The serial of a displayed code (trimmed, in capitals), "" when nobody has it.
    QString serialOfCode(const QString &code);

    // Sign In: the employee's open station row of today (arrival set, no departure) gets
    // its departure; without one, a further arrival row. Nothing without a serial.
    Punch signIn(const QString &serial, const QString &code, const QString &employeeCompany);
    // Sign Out: the open station row gets its departure; without one, the latest closed
    // station row (latest arrival) gets the departure written over; with no station row
    // at all, the departure is recorded as an arrival. Leave, fill-in and mark rows are
    // never touched. Nothing without a serial.
    Punch signOut(const QString &serial, const QString &code, const QString &employeeCompany);

    // The template files written: one of the employee (not disabled, posted in TVM or CRP,
    // with a template) into FP/Ps, or those of the unit into FP. Each file is the serial
    // followed by ".fpt", the stored bytes unchanged, readable by its owner only. The folder
    // is made only when there is a template to write, so a station whose folder cannot be
    // written still finds and records employees without one. Throws DbError.
    TemplateExport exportEmployeeTemplate(const QString &serial, const QString &baseFolder);
    TemplateExport exportUnitTemplates(const QString &baseFolder);

private:
    struct StationRow
    {
        qint64 row = 0;
        QString in;
        QString out;
    };
    std::vector<StationRow> stationRowsOfToday(const QString &serial, const QDate &day);
    void insertArrival(const QString &serial, const QString &code, const QString &company,
                       const QDateTime &at);
    void setDeparture(qint64 row, const QDateTime &at);
    static TemplateExport writeTemplates(const platform::Reader &rows, const QString &folder);

    platform::Db &m_db;
    QString m_unitCode;
    QString m_compCode;
    std::optional<QDateTime> m_fixedNow;
};

} // namespace attendance
