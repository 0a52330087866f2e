#pragma once

#include "legacy/companysave.h"
#include "masters/ui/recordbuttons.h"

#include <QWidget>

class QLineEdit;

// An add-only entry window for the companies of the personnel schema's own company
// table: New (user 1) clears the boxes, Save stores them. No menu opens it.
class frmCompanyMaster : public QWidget
{
    Q_OBJECT

public:
    explicit frmCompanyMaster(QWidget *parent = nullptr);

    inline static const QString kNameMissing = QStringLiteral("Please enter the Company name.   ");
    inline static const QString kAddressMissing = QStringLiteral("Please Enter the address.   ");
    inline static const QString kCodeMissing = QStringLiteral("Please enter the Company code.   ");
    inline static const QString kDuplicate = QStringLiteral("The Same Company Already Exists.   ");
    inline static const QString kAgentExists = QStringLiteral("Agent Already Exists.   ");
    // A company is only added here; an edit has nothing to write.
    inline static const QString kNothingSaved =
        QStringLiteral("Nothing was saved: a company is only added here, not changed.   ");

    bool editFlag() const { return m_editFlag; }

public Q_SLOTS:
    void CmCancel_Click();
    void CmEdit_Click();
    void CmNew_Click();

private:
    QLineEdit *addBox(const char *name, const QString &label, const char *column);
    legacy::CompanyEntry entry() const;
    bool InsertCompany();
    bool CheckCompanyName();
    void LoadCompany(const QString &code);
    void SetCompanyEditMode(bool editing);
    void ClearCompany();
    void CmClose_Click();

    QLineEdit *TxCompanyCode = nullptr;
    QLineEdit *TxCompanyName = nullptr;
    QLineEdit *TxAddress = nullptr;
    QLineEdit *TxAddress1 = nullptr;
    QLineEdit *TxAddress2 = nullptr;
    QLineEdit *TxAddress3 = nullptr;
    QLineEdit *TxPhone = nullptr;
    QLineEdit *TxFax = nullptr;
    QLineEdit *TxEmail = nullptr;
    QLineEdit *TxTin = nullptr;
    QLineEdit *TxVat = nullptr;
    QList<QLineEdit *> m_boxes;
    class QGridLayout *m_grid = nullptr;
    masters::ui::RecordButtons m_buttons;
    bool m_editFlag = false;
    QString m_rememberedName;
};
