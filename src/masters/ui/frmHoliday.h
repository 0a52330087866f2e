#pragma once

#include "masters/holidaystore.h"
#include "masters/ui/recordwindow.h"

class QLineEdit;
namespace platform {
class DateBox;
class Sheet;
}

// The holidays: a code, a date and a description per holiday of the current company.
class frmHoliday : public masters::ui::RecordWindow
{
    Q_OBJECT

public:
    explicit frmHoliday(QWidget *parent = nullptr);

    inline static const QString kEmptyDescription =
        QStringLiteral("Please Enter the Holiday Description.  ");
    inline static const QString kDateTaken =
        QStringLiteral("This Date Already Marked as Holiday .   ");
    // The list shows dates as the grids do, and a click reads them back.
    inline static const QString kListDate = QStringLiteral("dd-MM-yyyy");

protected:
    QString counterId() const override;
    void ClearFields() override;
    void CopyRowToFields(int row) override;
    void setFieldsEnabled(bool enabled) override;
    QWidget *newEntryFocus() const override;
    QWidget *duplicateFocus() const override;
    masters::SaveResult InsertRecord() override;
    masters::SaveResult UpdateRecord() override;
    void FillList() override;

private:
    // The boxes show the row as stored.
    masters::SaveResult showStored(const masters::SaveResult &result);

    masters::HolidayStore m_store;
    QLineEdit *TxCode = nullptr;
    platform::DateBox *DtHoliday = nullptr;
    QLineEdit *TxRemarks = nullptr;
    platform::Sheet *FbHoliday = nullptr;
};
