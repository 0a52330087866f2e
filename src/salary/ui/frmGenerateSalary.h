#pragma once

#include "platform/ui/runprogress.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class DateBox;
}
namespace salary {
class RuleSet;
struct RunOutcome;
struct RunRequest;
}

// The salary run of the current company for one period, for all its active employees
// or for the one chosen in the employee box.
class frmGenerateSalary : public QWidget
{
    Q_OBJECT

public:
    explicit frmGenerateSalary(QWidget *parent = nullptr);

    inline static const QString kSelectTheEmployee =
        QStringLiteral("Please  Select the Employee.   ");

    void CmGenerate_Click();
    void CmClose_Click();
    void CmDelete_Click();
    void CmPost_Click();

private:
    void proposePeriod();
    void DtFrom_Change();
    void showPeriodText();
    bool periodMeant();
    salary::RunRequest runRequest() const;
    salary::RunOutcome runGeneration(salary::RuleSet &rules, const salary::RunRequest &request);
    // The caption and the progress as they stand now, on the screen.
    void paintNow();
    void nameUnpaidEmployees(const salary::RunRequest &run);
    QList<QWidget *> restingWhileRunning() const;

    platform::DateBox *DtFrom = nullptr;
    platform::DateBox *DtTo = nullptr;
    QLineEdit *TxPeriod = nullptr;
    QLineEdit *TxEmpCode = nullptr;
    QLabel *LbName = nullptr;
    QLabel *LbSerialNo = nullptr;
    QLabel *LbDesig = nullptr;
    QLabel *LbDept = nullptr;
    QLabel *LbUnit = nullptr;
    QLabel *LbCompany = nullptr;
    QCheckBox *ChSalarySlip = nullptr;
    QPushButton *CmGenerate = nullptr;
    QPushButton *CmPost = nullptr;
    QPushButton *CmDelete = nullptr;
    QPushButton *CmClose = nullptr;
    platform::RunProgress m_progress;
};
