#pragma once

#include <QWidget>

class QPushButton;

// The yearly leave credit of the current company: one button, for the administrator only.
class frmUpdateLeave : public QWidget
{
    Q_OBJECT

public:
    explicit frmUpdateLeave(QWidget *parent = nullptr);

    // The button's click: asks whether to credit the year of the server's date (No by
    // default, and No changes nothing), then credits the whole company in one transaction
    // and says "Leave Updated!"; does nothing for another user. A second click credits again.
    void CreditYearlyLeave();

private:
    QPushButton *CmUpdateLeave = nullptr;
};
