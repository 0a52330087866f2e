/*
 * Lists one day's additions in the shared pay-day columns. New goes to the voucher-payment window,
 * while a listed row opens in the addition window by the serial in column 1.
 */
#include "frmVoucherPaymentList.h"

#include "employees/employeestore.h"
#include "inputs/daylists.h"
#include "inputs/ui/entrywindow.h"
#include "inputs/ui/paydaylist.h"
#include "platform/db.h"
#include "platform/ui/sheet.h"
#include "shell/session.h"

frmVoucherPaymentList::frmVoucherPaymentList(QWidget *parent)
    : EntryListWindow({.objectName = QStringLiteral("frmVoucherPaymentList"),
                       .caption = kCaption,
                       .markerType = QStringLiteral("ADD"),
                       .sheetName = "FbookClient",
                       .columns = inputs::ui::payDayColumns(),
                       .deleteName = "Command2",
                       .rightAligned = 5,
                       .relistAfterSaves = {inputs::kAdditionsTable, employees::kEmployeeTable}},
                      parent)
{
    // There are no filter widgets: the From day alone picks the rows.
    layOut({});
    FormLoad();
}

std::vector<QStringList> frmVoucherPaymentList::rows(const Listing &listing)
{
    // The additions list is read, so ordinary additions of the day are listed next to voucher
    // payments.
    return inputs::payDayRows(platform::Db::shared(), inputs::PayDayList::Additions,
                              mdlTarvelo::session().CompCode, listing.from);
}

void frmVoucherPaymentList::newEntry()
{
    // The new payment starts from the From day shown.
    startEntry(kEntryWindow, fromDate());
}

void frmVoucherPaymentList::openRow(int row)
{
    // Voucher payments too are opened in the addition entry, which can change
    // them.
    inputs::ui::openEntry(kAdditionWindow, sheet()->text(row, 1));
}
