#pragma once

#include <QWidget>

class QPushButton;

namespace platform {
class FlexGrid;
}

// The unit choice (Tools > Change Unit): the units the signed-in user may enter.
class frmSwitch : public QWidget
{
    Q_OBJECT

public:
    explicit frmSwitch(QWidget *parent = nullptr);

    void CmSwitch_Click();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void FillUnits();

    platform::FlexGrid *m_grid = nullptr;
    QPushButton *m_switch = nullptr;
};
