#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// The program's title for about a second; then whatever the start-up shows next.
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
    // One tick of Timer1; the twentieth says the splash is finished and unloads it.
    void Timer1_Timer();

Q_SIGNALS:
    // The splash has shown for its time; what follows it shows before it goes, so the
    // program never runs windowless.
    void finished();

private:
    QLabel *m_picture = nullptr;
    QLabel *m_title = nullptr;
    QWidget *m_shape = nullptr;
    QTimer *m_timer = nullptr;
    int m_ticks = 0;
};
