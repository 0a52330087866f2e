#pragma once

#include <QWidget>

class QLineEdit;
class QProgressBar;
class QPushButton;

// The fingerprint enrolment window as the employee form shows it: the employee's serial
// and name. Reading a fingerprint belongs to the attendance station; this window only
// shows whom an enrolment would be for.
class Enrollment : public QWidget
{
    Q_OBJECT

public:
    explicit Enrollment(QWidget *parent = nullptr);

private:
    QLineEdit *TxCode = nullptr;
    QLineEdit *TxName = nullptr;
    QPushButton *CmSave = nullptr;
    QPushButton *CmClose = nullptr;
    QProgressBar *PBar = nullptr;
};
