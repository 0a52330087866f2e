#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// The program's title for about a second, then the sign-in window.
class frmSplash : public QWidget
{
    Q_OBJECT

public:
    explicit frmSplash(QWidget *parent = nullptr);

    // Shows the splash centred on the screen; its timer starts with it.
    static frmSplash *showSplash();

    static constexpr int kTicks = 20;
    static constexpr int kIntervalMs = 50;

public Q_SLOTS:
    // One tick of Timer1; the twentieth unloads the splash and shows the sign-in.
    void Timer1_Timer();

private:
    QLabel *m_picture = nullptr;
    QLabel *m_title = nullptr;
    QWidget *m_shape = nullptr;
    QTimer *m_timer = nullptr;
    int m_ticks = 0;
};
