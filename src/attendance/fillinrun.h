#pragma once

#include "platform/db.h"

#include <QDate>
#include <QString>

#include <functional>

// The fill-in run: every day of a period on which an employee of the company has no live
// attendance row gets a present row, or a weekly-off row (L0007) on the employee's weekly
// off; a day whose first live row is a half day (L0004 or L0005) gets the row of the other
// half (L0008). Each row carries the current unit and company and the system flag 1.
namespace attendance {

// The period the run proposes: from the day after the company's latest "SAL" marker of
// any unit to platform::wholeMonthEnd of it. With no marker it starts on the server's
// today, the day the run fills up to: a period that started later would fill nothing.
struct FillInPeriod
{
    QDate from;
    QDate to;
};
FillInPeriod defaultFillInPeriod(platform::Db &db, const QString &compCode);

struct FillInRequest
{
    QDate from;
    QDate to;
    QString unitCode; // the current unit and company, written on every row
    QString compCode;
    QString serial; // one employee of the company; empty for every one
};

// Told as the run goes, so a window can show its progress.
struct FillInObserver
{
    std::function<void(int total)> started;
    // The employee's displayed code, the employees done and their total.
    std::function<void(const QString &code, int done, int total)> employeeDone;
};

struct FillInOutcome
{
    bool completed = false;
    int total = 0;     // employees the run covers; 0 until they are read
    int employees = 0; // employees done
    QString lastCode;  // the displayed code of the last employee done
    int rowsWritten = 0;
    QDate today;   // the server's
    QDate lastDay; // the last day filled: the period's end, or today when it ends later
    QString error; // the server's text when a statement failed
};

// What the window says when the run ends: done, with the last day filled; nothing done,
// as the period starts after today; or stopped by a failure, with how far it came.
QString fillInMessage(const FillInRequest &request, const FillInOutcome &outcome);

class FillInRun
{
public:
    explicit FillInRun(platform::Db &db);

    // Covers the employees of the company that are not disabled, in every unit, whatever
    // their service state, in serial order, over the days of the period up to the
    // server's today: days to come are never filled (a period that starts after today
    // writes nothing). Each employee's rows are written in one statement of their own,
    // so a failure stops the run and keeps the rows of the employees done before it
    // (running the period again completes it).
    FillInOutcome run(const FillInRequest &request, const FillInObserver &observer = {});

private:
    platform::Db &m_db;
};

} // namespace attendance
