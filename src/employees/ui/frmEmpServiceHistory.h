#pragma once

#include "employees/servicehistory.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class DateBox;
class Sheet;
}

// The service book of one employee: dated notes with their author. The employee form
// opens it through SetForm; it lists the employee's entries, takes new ones and changes
// the comment and date of an entry. Entries are never deleted.
class frmEmpServiceHistory : public QWidget
{
    Q_OBJECT

public:
    explicit frmEmpServiceHistory(QWidget *parent = nullptr);

    inline static const QString kNewCaption = QStringLiteral("New - F2");
    inline static const QString kSaveCaption = QStringLiteral("Save - F5");
    inline static const QString kHistoryMissing = QStringLiteral("Please Enter the History.  ");
    inline static const QString kNameMissing = QStringLiteral("Please Enter the History.   ");
    inline static const QString kNothingSaved = QStringLiteral(
        "Nothing was saved: choose the entry in the list before you press Edit.   ");

    enum class Mode { View, NewEntry, Editing };
    Mode mode() const { return m_mode; }

    // Tests fix the clock of the audit columns.
    employees::ServiceHistory &history() { return m_history; }

public Q_SLOTS:
    // Shows the book of an employee (serial, name, displayed code) and starts a new entry.
    void SetForm(const QString &serial, const QString &name, const QString &code);
    // New in view mode, Save while an entry is typed or changed.
    void CmNew_Click();
    void CmEdit_Click();
    void CmCancel_Click();

private:
    void createControls();
    void layOut();
    void connectControls();
    void FormLoad();

    bool InsertServiceNote();
    bool UpdateServiceNote();
    void FillServiceHistory();
    void SetEditMode(bool editing);
    void ClearServiceNote();
    void save();
    void chooseEntry(int row);
    void nameEntered();
    employees::ServiceNote note() const;
    employees::ServiceNoteAuthor author() const;

    QLabel *Lb = nullptr;
    QLineEdit *TxCode = nullptr;
    QLineEdit *TxName = nullptr;
    platform::DateBox *DtEntry = nullptr;
    QLineEdit *TxSerialNo = nullptr;
    QLineEdit *TxComment = nullptr;
    QPushButton *CmNew = nullptr;
    QPushButton *CmEdit = nullptr;
    QPushButton *CmCancel = nullptr;
    QPushButton *CmClose = nullptr;
    platform::Sheet *FbHistory = nullptr;

    employees::ServiceHistory m_history;
    Mode m_mode = Mode::View;
};
