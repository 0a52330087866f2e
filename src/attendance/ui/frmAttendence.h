#pragma once

#include "attendance/station.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

// The sign-in and sign-out station at the entrance: the server's clock, the employee found
// by card or terminal number shown for a moment with the photo, and the day's arrival and
// departure rows.
class frmAttendence : public QWidget
{
    Q_OBJECT

public:
    explicit frmAttendence(QWidget *parent = nullptr);

    // The station's own clock and records, for the tests to set the time.
    attendance::Station &station() { return m_station; }

    // The clock and the display timer; each tick of the timers runs one of them.
    void Timer1_Timer();
    void Timer2_Timer();

    void ShowEmployee(const QString &key);
    void ShowEmployeeByNumber(qint64 number);
    // Shows the employee of the terminal number and records the punch at once; a number
    // that finds nobody records nothing.
    void RecordPunch(qint64 number);
    void ClearStation();
    void ExportEmployeeTemplate();
    void ExportUnitTemplates();

private:
    void codeChanged();
    // Enter in the code box: the typed key in capitals, looked up.
    void lookUpTyped();
    // The employee a button records: the one on show, or else the key typed since,
    // looked up as Enter does; nothing (and the station says so) when nobody has it.
    const attendance::StationEmployee *employeeToRecord();
    void signIn();
    void signOut();
    // Station::signIn or Station::signOut.
    using Punching = attendance::Punch (attendance::Station::*)(const QString &serial,
                                                                const QString &code,
                                                                const QString &company);
    // Records a punch of employeeToRecord; the station's errors are shown.
    void record(Punching punch);
    bool showFound(const QString &key);
    void reportTemplates(const attendance::TemplateExport &done);
    void refreshTemplateList();

    QLineEdit *TxCode = nullptr;
    QLineEdit *TxName = nullptr;
    QLineEdit *TxDeptName = nullptr;
    QLineEdit *TxDesigName = nullptr;
    QLineEdit *TxUnitName = nullptr;
    QLineEdit *TxCompCode = nullptr;
    QLabel *LbTime = nullptr;
    QLabel *lbInfo = nullptr;
    QLabel *LbStatus = nullptr;
    QLabel *Picture1 = nullptr;
    QLabel *Picture2 = nullptr;
    QLabel *Picture3 = nullptr;
    QListWidget *FLPBox = nullptr;
    QPushButton *CmSignIn = nullptr;
    QPushButton *CmSignout = nullptr;
    QPushButton *CmClose = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    attendance::Station m_station;
    // The employee ShowEmployee found, while the code box still shows that employee's code.
    std::optional<attendance::StationEmployee> m_shown;
    // A template folder that cannot be written is said once, not at every keystroke.
    bool m_templateFailureSaid = false;
    int m_ticks = 0;
};
