#pragma once

#include <QString>

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace masters::ui {

inline const QString kNewCaption = QStringLiteral("New - F2");
inline const QString kSaveCaption = QStringLiteral("Save - F5");
inline const QString kEditCaption = QStringLiteral("Edit - F3");
inline const QString kCancelCaption = QStringLiteral("Cancel - F8");
inline const QString kCloseCaption = QStringLiteral("Close - F9");
inline const QString kNotAllowed = QStringLiteral("You are Not Allowed to do this task.   ");
// Said when an edit matched no stored row, so that it does not pass for saved:
// kNothingSaved when the boxes show no saved entry (a New was cancelled, nothing was
// chosen; the entry windows say it too), kRowOfAnotherUnit when they show a row that the
// list shows but another unit or company keeps.
inline const QString kNothingSaved =
    QStringLiteral("Nothing was saved: the entry shown is not a saved entry.   ");
inline const QString kRowOfAnotherUnit =
    QStringLiteral("Nothing was saved: this row cannot be changed from the current unit "
                   "and company.   ");

// The four buttons of a master window in their frame: New/Save, Edit, Cancel, Close.
struct RecordButtons
{
    explicit RecordButtons(QWidget *window);

    // Entry: New reads "Save - F5", Cancel acts, Edit and Close wait; view: the reverse.
    void setEntering(bool entering);
    bool entering() const;

    QFrame *frame = nullptr; // Frame1
    QPushButton *cmNew = nullptr;
    QPushButton *cmEdit = nullptr;
    QPushButton *cmCancel = nullptr;
    QPushButton *cmClose = nullptr;
};

// The title across the top of a master window: bold Times New Roman, navy, centred.
QLabel *titleLabel(QWidget *window, const QString &text, const char *objectName = "Label3");

// The locked code box: it shows the code but takes no typing.
QLineEdit *codeBox(QWidget *window, const char *objectName = "TxCode");

} // namespace masters::ui
