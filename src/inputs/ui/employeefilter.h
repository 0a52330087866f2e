#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace inputs::ui {

// The employee filter of a list: the code box `TxEmpCode` ("Employee Code"), where F1
// opens the lookup of the active employees of the current company, and the name box
// `TxName`. The chosen employee's serial is the filter (the code box's Tag). Typing in
// the code box empties the name and keeps the filter; Delete there ends the filter and
// deletes as in any box; Enter while a name is shown runs `enter` (the list's fill).
class EmployeeFilter : public QObject
{
    Q_OBJECT

public:
    EmployeeFilter(QWidget *window, std::function<void()> enter);

    // The label and the two boxes, in the order they stand in the list's top row.
    QList<QWidget *> widgets() const;
    // The chosen employee's serial; empty for every employee.
    QString serial() const { return m_serial; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void lookUp();

    QWidget *m_window;
    QWidget *m_label = nullptr;
    QLineEdit *TxEmpCode = nullptr;
    QLineEdit *TxName = nullptr;
    QString m_serial;
};

} // namespace inputs::ui
