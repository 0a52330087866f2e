#include "frmVoucherPaymentList.h"

#include "inputs/daylists.h"
#include "inputs/ui/entrywindow.h"
#include "platform/db.h"
#include "platform/ui/sheet.h"
#include "shell/session.h"

frmVoucherPaymentList::frmVoucherPaymentList(QWidget *parent)
    : DayListWindow({.objectName = QStringLiteral("frmVoucherPaymentList"),
                     .caption = kCaption,
                     .markerType = QStringLiteral("ADD"),
                     .sheetName = "FbookClient",
                     .columns = {{QStringLiteral("Sl No"), 3500},
                                 {QStringLiteral("Emp Code"), 2500},
                                 {QStringLiteral("Employee Name"), 5500},
                                 {QStringLiteral("Description"), 10500},
                                 {QStringLiteral("Amount"), 5500},
                                 {QStringLiteral("Sl No"), 0}},
                     .deleteName = "Command2",
                     .rightAligned = 5},
                    parent)
{
    layOut({});
    FormLoad();
}

std::vector<QStringList> frmVoucherPaymentList::rows()
{
    return inputs::voucherPaymentRows(platform::Db::shared(), mdlTarvelo::session().CompCode,
                                      day());
}

void frmVoucherPaymentList::newEntry()
{
    startEntry(kEntryWindow, day());
}

void frmVoucherPaymentList::openRow(int row)
{
    // Voucher payments too are opened in the addition entry, which can change
    // them.
    inputs::ui::openEntry(kAdditionWindow, sheet()->text(row, 1));
}
