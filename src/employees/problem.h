#pragma once

#include <QString>

#include <vector>

namespace employees {

enum class Tone { Information, Critical };

// A message for the window to show: its text, icon and title, and where the user
// should look (the tab of the form and the control, by object name, that takes the
// focus; -1 and empty when nothing moves).
struct Problem
{
    QString text;
    Tone tone = Tone::Information;
    QString title; // empty: the program's default title
    int tab = -1;
    QString focus;

    bool operator==(const Problem &) const = default;
};

// What a save came to: saved or not, and the messages to show in order.
struct SaveResult
{
    bool saved = false;
    std::vector<Problem> problems;
};

// Message texts of the employee form's data side.
inline const QString kNotAllowedToEnter = QStringLiteral("You are Not Allowed to do this task.   ");
inline const QString kNotAllowedToDiscontinue =
    QStringLiteral("You Are Not Allowed to Perform this Task.   ");
inline const QString kSameEmployeeExists = QStringLiteral("The Same Employee Already Exists.   ");
inline const QString kWeeklyOffTitle = QStringLiteral("Weekly Off Cannot Be Changed");
inline const QString kDiscontinuedStatus = QStringLiteral("DISCONTINUED");
inline const QString kDisableQuestion = QStringLiteral("Do you want to Disable This Employee... ");
// Followed by the exit date as "dd-MMM-yyyy" and "... ".
inline const QString kExitDateQuestion = QStringLiteral("Do you want to Set the Exit Date to ");

// A save must never look successful when it wrote nothing.
inline const QString kNoSuchEmployee =
    QStringLiteral("Nothing was saved: no employee has this Serial No.   ");
// Edit needs a stored employee: the update of an unsaved form would store its lists
// under a serial that no employee has.
inline const QString kNoStoredEmployee =
    QStringLiteral("Please open a saved employee before you press Edit.   ");
// Said at Edit, before anything is typed that the save would have to refuse.
inline const QString kOtherUnitEdit = QStringLiteral(
    "This employee was entered in another unit and can be changed there only.   ");
inline const QString kAlreadyDiscontinued =
    QStringLiteral("Nothing was saved: this employee is discontinued already.   ");
inline const QString kOtherUnitEmployee = QStringLiteral(
    "Nothing was saved: this employee was entered in another unit and can be changed there "
    "only.   ");
// A save that waited in vain for the employee's row, held by another workstation's work, or
// for his table, held by the administrator's.
inline const QString kHeldBySalaryWork = QStringLiteral(
    "Employee %1 was not saved: the salary work of another workstation (a salary run or its "
    "deletion) holds his record and has not let it go. Save him again when that work has ended.");
inline const QString kHeldElsewhere = QStringLiteral(
    "Employee %1 was not saved: the work of another workstation, or the administrator's (a "
    "change of the database or a backup, say), holds his record and has not let it go. Save him "
    "again when that work has ended.");
// A save that the database undid for another workstation's work, each waiting for the other.
inline const QString kSaveUndone = QStringLiteral(
    "Employee %1 was not saved: his save and the work of another workstation each waited for a "
    "record that the other held, and the database undid his save. Nothing of it was stored; "
    "save him again.");
// The pay stored now, after "changed to ", as "12,800.00".
inline const QString kPayChangedSince = QStringLiteral(
    "The basic pay of this employee was changed to %1 since this window read it. Read him "
    "again before changing it.");
// An employee of no unit or company is in no list and no salary run, and no window reaches
// him again; the unit box reminds of its unit with the same words while the clerk types.
inline const QString kUnitMissing = QStringLiteral("Please Select the Unit.   ");
inline const QString kCompanyMissing = QStringLiteral("Please Select the Company.   ");
inline const QString kItemWithoutPayHead =
    QStringLiteral("Please Select the Pay Head of every Addition and Deduction from the list.   ");

} // namespace employees
