#pragma once

#include "masters/employeetypestore.h"
#include "masters/ui/recordbuttons.h"
#include "shell/ui/codenamelistwindow.h"

// The employee types: a code from the counter, a name, and the list of every type by
// code. Edit renames the type chosen in the list; Esc closes the window.
class frmEmployeeType : public CodeNameListWindow
{
    Q_OBJECT

public:
    explicit frmEmployeeType(QWidget *parent = nullptr);

    inline static const QString kEmptyName = QStringLiteral("Please Enter the Employee Type.   ");
    inline static const QString kTypeExists =
        QStringLiteral("The Same Employee Type Already Exists.   ");
    inline static const QString kNameTaken =
        QStringLiteral("Another Employee Type has the Same Name.   ");
    // Types are common to every unit and company: a rename finds nothing only when no
    // type has the code (none chosen, or deleted since the list was read).
    inline static const QString kNothingSaved =
        QStringLiteral("Nothing was saved: no employee type has this code.   ");

private:
    bool entering() const override;
    void setEntering(bool entering) override;
    std::optional<QString> nextCode() override;
    std::vector<Row> listRows() override;
    bool InsertRecord() override;
    bool UpdateRecord() override;
    bool report(const masters::SaveResult &result, const QString &taken);

    masters::EmployeeTypeStore m_store;
    masters::ui::RecordButtons m_buttons;
};
