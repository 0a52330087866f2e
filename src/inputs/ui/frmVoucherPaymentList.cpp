#include "frmVoucherPaymentList.h"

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
                       .rightAligned = 5},
                      parent)
{
    layOut({});
    FormLoad();
}

std::vector<QStringList> frmVoucherPaymentList::rows()
{
    return inputs::payDayRows(platform::Db::shared(), inputs::PayDayList::Additions,
                              mdlTarvelo::session().CompCode, fromDate());
}

void frmVoucherPaymentList::newEntry()
{
    startEntry(kEntryWindow, fromDate());
}

void frmVoucherPaymentList::openRow(int row)
{
    // Voucher payments too are opened in the addition entry, which can change
    // them.
    inputs::ui::openEntry(kAdditionWindow, sheet()->text(row, 1));
}
