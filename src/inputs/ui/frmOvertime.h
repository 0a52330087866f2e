#pragma once

#include "inputs/overtime.h"
#include "inputs/ui/entrywindow.h"

namespace platform {
class DateBox;
class TimeBox;
}

// Overtime ("Overtime"): the hours one employee worked beyond the day on one overtime
// day, from a start to an end time, with the ceiling of the employee's department shown
// beside them. Only the overtime list opens it, for a new entry (CmNew_Click) or for a
// listed entry handed over by its serial.
class frmOvertime : public inputs::ui::EntryWindow
{
    Q_OBJECT

public:
    explicit frmOvertime(QWidget *parent = nullptr);

    inline static const QString kCaption = QStringLiteral("Overtime");
    inline static const QString kNoHours =
        QStringLiteral("Worked Hours Must be Greater Than Zero.   ");
    inline static const QString kDuplicate = QStringLiteral("The Same Entry Already Exists.   ");

protected:
    QString counterId() const override;
    QString storedTable() const override;
    void ClearFields() override;
    bool InsertRecord() override;
    bool UpdateRecord() override;
    bool LoadRecord(const QString &serial) override;

private:
    // After the employee boxes, a choice shows the ceiling of the employee's department.
    void showCeiling();
    inputs::Overtime entry() const;
    bool showSave(const inputs::OvertimeSave &save);
    void overtimeDayChanged();
    void timesChanged();

    inputs::OvertimeEntryStore m_store;
    platform::DateBox *DtOt = nullptr;
    platform::TimeBox *DTTimeFrom = nullptr;
    platform::TimeBox *DTTimeTo = nullptr;
    QLineEdit *TxMaxHours = nullptr;
    QLineEdit *TxHours = nullptr;
};
