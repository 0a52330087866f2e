#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QLineEdit;
class QPushButton;

namespace platform {
class Sheet;
}

// The organisation's closed-user-group mobile numbers ("CUG List - Vodafone") with the
// name, department, unit and e-mail of their holders, of every company, narrowed by a
// search text; exported as the list's workbook, as a contacts text file for a phone suite
// and as a workbook in a contacts layout. It writes nothing to the database.
class frmCUGBSNL : public QWidget
{
    Q_OBJECT

public:
    explicit frmCUGBSNL(QWidget *parent = nullptr);

    inline static const QString kCaption = QStringLiteral("CUG List - Vodafone");
    inline static const QString kListFileName = QStringLiteral("CUG List");
    inline static const QString kTextFileName = QStringLiteral("Vodafone");
    inline static const QString kTextFilter = QStringLiteral("Text Files (*.txt) | *.txt");
    static constexpr int kFirstNumberRow = 3;

    // The list layout: the sheet cleared, the title, headings, widths and looks.
    void SetCugHeadings();
    // The contacts layout: the sheet cleared, the headings, widths and looks.
    void SetContactHeadings();
    // The numbers the search text finds, from row 3 on (over what the sheet holds).
    void FillCugList();
    // The numbers in the contacts layout, from row 2 on.
    void FillCugContacts();

private:
    void searchTyped();
    void cmdExcel_Click();
    void cmdNotepad_Click();
    void CmBlackberry_Click();
    // The list rows the sheet shows (number, name, department, unit) from row 3 on.
    std::vector<QStringList> listedNumbers() const;
    void fill(int firstRow, const std::vector<QStringList> &rows);
    // The folder the save dialogs open in.
    static QString startFolder();

    QLineEdit *txtSearch = nullptr;
    platform::Sheet *FBook = nullptr;
    QPushButton *cmdLoad = nullptr;
    QPushButton *cmdExcel = nullptr;
    QPushButton *cmdNotepad = nullptr;
    QPushButton *CmBlackberry = nullptr;
    QPushButton *cmdExit = nullptr;
};
