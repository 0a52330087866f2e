#pragma once

#include <QPointer>
#include <QWidget>

class QGroupBox;
class QPushButton;

namespace platform {
class FlexGrid;
}

namespace shell::ui {
class MainWindow;
}

// The company choice: at sign-in the only way to the main window, later Tools >
// Change Company. A confirmed choice sets the current company and the main window's
// caption; a Cancel answer or Close ends the program.
class frmChangeCompany : public QWidget
{
    Q_OBJECT

public:
    explicit frmChangeCompany(QWidget *parent = nullptr);

    // Shows the one company choice (a fresh one, reading the list again) over the main
    // window whose company it sets, and brings it to the front.
    static frmChangeCompany *showChoice(shell::ui::MainWindow &main);
    static frmChangeCompany *openChoice(shell::ui::MainWindow &main);

    void CmSwitch_Click();
    void CmClose_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void FillCompanies();
    // Esc and the window's own close leave the company as it was, but only once the
    // main window shows: at sign-in they would leave no window at all.
    bool mayUnload() const;
    void unload();
    void escape();

    QGroupBox *m_frame = nullptr;
    platform::FlexGrid *m_grid = nullptr;
    QPushButton *m_switch = nullptr;
    QPushButton *m_close = nullptr;
    QPointer<shell::ui::MainWindow> m_main;
    bool m_unloading = false;
};
