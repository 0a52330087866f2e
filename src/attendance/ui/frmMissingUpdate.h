#pragma once

#include <QDate>
#include <QWidget>

class QLabel;
class QPushButton;

// The manual present mark of one absent day, handed over by the day-by-day report.
class frmMissingUpdate : public QWidget
{
    Q_OBJECT

public:
    explicit frmMissingUpdate(QWidget *parent = nullptr);

    // The employee and the day the report hands over: `code` is what the report passes as
    // the code (the serial), `serial` the employee row's own serial.
    void setDay(const QString &code, const QString &name, const QString &serial,
                const QDate &day);

private:
    void CmUpdate_Click();

    QLabel *LbCode = nullptr;
    QLabel *LbName = nullptr;
    QLabel *LbSerialNo = nullptr;
    QLabel *LbDate = nullptr;
    QPushButton *CmUpdate = nullptr;
    QPushButton *CmCancel = nullptr;
    QDate m_day; // the day LbDate shows, which the mark writes
};
