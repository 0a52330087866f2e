#pragma once

#include "masters/codenamestore.h"
#include "masters/ui/recordwindow.h"

#include <QStringList>

class QLineEdit;
namespace platform {
class Sheet;
}

namespace masters::ui {

// How one member of the code-and-name family looks and speaks.
struct CodeNameWindowConfig
{
    CodeNameConfig (*store)();
    const char *objectName;
    QString caption;   // the window's caption and its title
    QString nameLabel; // Label1
    const char *listName;
    QStringList headings; // of row 1; the name's column first, the code's second
    QString emptyOnSave;
    QString emptyOnEnter;
    QString duplicate;
    bool listEnabledAtOpen = true;
    // Opens with every control enabled, waiting for the first New, Edit or Cancel.
    bool opensWithoutMode = false;
    bool listTakesClicks = true;
    // The list takes clicks again once a new row's save is refused.
    bool listAfterRefusedInsert = false;
};

// The record window of a code-and-name master: code, name, the list of every row and
// the New/Save, Edit, Cancel and Close cycle.
class CodeNameWindow : public RecordWindow
{
    Q_OBJECT

public:
    const CodeNameWindowConfig &config() const { return m_config; }

protected:
    CodeNameWindow(const CodeNameWindowConfig &config, QWidget *parent);

    bool mayChange() const override;
    QString counterId() const override;
    void ClearFields() override;
    void CopyRowToFields(int row) override;
    void setFieldsEnabled(bool enabled) override;
    SaveResult InsertRecord() override;
    SaveResult UpdateRecord() override;
    void FillList() override;
    void insertRefused() override;

private:
    CodeNameWindowConfig m_config;
    CodeNameStore m_store;
    QLineEdit *TxCode = nullptr;
    QLineEdit *TxName = nullptr;
    platform::Sheet *m_list = nullptr;
};

} // namespace masters::ui

// The members, as the main window opens them (two of them nothing opens).
class frmDepartmentMaster : public masters::ui::CodeNameWindow
{
    Q_OBJECT
public:
    explicit frmDepartmentMaster(QWidget *parent = nullptr);
};

class frmEmployeeGroup : public masters::ui::CodeNameWindow
{
    Q_OBJECT
public:
    explicit frmEmployeeGroup(QWidget *parent = nullptr);
};

class frmClass : public masters::ui::CodeNameWindow
{
    Q_OBJECT
public:
    explicit frmClass(QWidget *parent = nullptr);
};

class frmSalAdditionsMaster : public masters::ui::CodeNameWindow
{
    Q_OBJECT
public:
    explicit frmSalAdditionsMaster(QWidget *parent = nullptr);
};

class frmSalDeductionsMaster : public masters::ui::CodeNameWindow
{
    Q_OBJECT
public:
    explicit frmSalDeductionsMaster(QWidget *parent = nullptr);
};

class frmDesignation : public masters::ui::CodeNameWindow
{
    Q_OBJECT
public:
    explicit frmDesignation(QWidget *parent = nullptr);
};

class frmBloodGroup : public masters::ui::CodeNameWindow
{
    Q_OBJECT
public:
    explicit frmBloodGroup(QWidget *parent = nullptr);
};
