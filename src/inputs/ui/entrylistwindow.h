#pragma once

#include "platform/ui/listsheet.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QPushButton;

namespace platform {
class DateBox;
class Sheet;
}

namespace inputs::ui {

// The base of the lists of the month's inputs: the entries of the day, or of the
// range of days, that the From box starts, in a sheet; the way to a new entry and
// into a listed entry; and the list's export. The day lists (additions, deductions,
// bonus, voucher payments, night allowance) list the From day alone; the overtime
// list adds a To box.
//
// What the base does for every member:
// - the controls: the title label, the From box `DtFrom` ("From"), the sheet
//   (named by the member), the buttons `CmNew` "New - F2", `CmView` "View - F3" (no
//   action), `CmDelete` (or the member's name for it) "Delete - F6", `CmExport`
//   "Export - F11" and `CmClose` "Close - F9";
// - Load (`FormLoad`, which members call last in their constructor): the headings,
//   and the From box on the first day after the latest finalize marker of the
//   member's type of the current unit and company (the day after today when there
//   is none) that is not a holiday; the list stays empty;
// - `FillList` (F5): when the window's date boxes show dates (platform::typedValuesHold)
//   and the member's filter boxes are taken (`takeFilters`), the rows of `rows` below the
//   headings; the From box changing does not refill the list;
// - the rows listed last read again, for what they were listed for, whenever a window saves
//   records of the member's tables (`relistAfterSaves`, platform::relistAfterSaves);
// - New (the button and F2) calls `newEntry()` when the date boxes show dates; a
//   double-click on a listed row calls `openRow(row)`, below the last row nothing, on the
//   headings nothing unless `headingOpens`;
// - Export: the quiet export (platform::exportQuietly) of the whole sheet, hidden
//   columns included, proposed as the caption, a blank and the unit code;
// - F9, Close and Esc unload the window; F3, F6 and F11 press the buttons that name them;
// - a server error in the default day, a fill or an action is shown with the
//   server's text and the window goes on (platform::showingErrors).
//
// A member names its controls and columns in `Setup`, adds its filter boxes to the
// From row with `layOut`, implements the hooks and calls `FormLoad`.
class EntryListWindow : public QWidget
{
    Q_OBJECT

public:
    // The day listed, or the first day of the overtime list's range.
    QDate fromDate() const;
    QString caption() const { return m_setup.caption; }

public Q_SLOTS:
    void FillList();

protected:
    struct Setup
    {
        QString objectName;
        QString caption;
        QString markerType; // the finalize marker that moves the default day on; "": today
        const char *sheetName;
        std::vector<platform::ListColumn> columns;
        const char *deleteName = "CmDelete";
        bool deleteActs = false; // else the Delete button has no action and is disabled
        int rightAligned = 0;    // a column whose cells are right-aligned; 0 for none
        // A double-click on the headings hands their first cell over like a serial (the
        // entry window then finds no entry and shows none).
        bool headingOpens = false;
        // The tables whose records, saved in a window beside the list, it reads again: none
        // for a list that shows what it listed until F5.
        QStringList relistAfterSaves = {};
    };

    // What a fill lists, as taken from the boxes: the From day, the To day of a range, and the
    // employee chosen ("" for every employee).
    struct Listing
    {
        QDate from;
        QDate to;
        QString employee;
    };

    EntryListWindow(Setup setup, QWidget *parent);

    // Title, the From row ("From", the From box and `filters`), the sheet, the buttons.
    void layOut(const QList<QWidget *> &filters);
    void FormLoad();

    // Whether the list may take what the member's filter boxes show, into `listing` (whose From
    // day is taken already): a period in order (platform::periodInOrder) and boxes that name
    // what they show (shell::ui::LookupBox::take); a refusal has said why and leaves the list
    // as it was.
    virtual bool takeFilters(Listing &listing)
    {
        Q_UNUSED(listing)
        return true;
    }
    // The rows of `listing`, in the columns' order; column 1 is empty for no entry.
    virtual std::vector<QStringList> rows(const Listing &listing) = 0;
    virtual void newEntry() = 0;
    virtual void openRow(int row) = 0;
    // After FillList wrote the `listed` rows: what a member adds to them (a total's look).
    virtual void listFilled(int listed) { Q_UNUSED(listed) }

    // The From day shown and what the member's boxes show, or none when a box refuses its text.
    std::optional<Listing> takeListing();
    // The rows of `listing` below the headings: what FillList does once the boxes are taken.
    void writeRows(const Listing &listing);
    // What the rows shown were listed for: the last fill that wrote them. None before one has.
    const std::optional<Listing> &listed() const { return m_listed; }

    platform::Sheet *sheet() const { return m_sheet; }
    platform::DateBox *fromBox() const { return DtFrom; }
    QPushButton *deleteButton() const { return m_delete; }
    // The listed row of the current cell, or 0 when it is the headings or below
    // the rows.
    int currentEntryRow() const;
    // Starts a new entry of the day in an entry window, loading it when needed.
    static void startEntry(const QString &windowName, const QDate &day);

private:
    void CmNew_Click();
    void listRowClicked(int row);
    void CmExport_Click();

    Setup m_setup;
    platform::DateBox *DtFrom = nullptr;
    platform::Sheet *m_sheet = nullptr;
    QPushButton *m_new = nullptr;
    QPushButton *m_view = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_close = nullptr;
    std::optional<Listing> m_listed;
};

} // namespace inputs::ui
