/*
 * Shows a frameless splash window with a rounded, gradient-filled frame that holds the emblem and
 * the title, then closes itself after a fixed number of timer ticks. The constructor builds the
 * controls and starts the timer straight away. showSplash creates, centres and shows the window.
 * Timer1_Timer counts the ticks until it emits finished and closes the window; because of
 * WA_DeleteOnClose, closing also deletes the widget.
 */
#include "frmSplash.h"

#include "pictures.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

frmSplash::frmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    // When the last tick closes the splash, the widget is deleted, so callers must not use the
    // pointer from showSplash after finished.
    setAttribute(Qt::WA_DeleteOnClose);

    m_shape = new QFrame(this);
    m_shape->setObjectName(QStringLiteral("Shape1"));
    m_shape->setStyleSheet(QStringLiteral(
        "#Shape1 { border: 2px solid #1c3f73; border-radius: 10px; background: "
        "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e3ecf7); }"));
    m_picture = new QLabel(m_shape);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setPixmap(shell::ui::emblem(120));
    m_title = new QLabel(QStringLiteral("Velmarquetide"), m_shape);
    m_title->setObjectName(QStringLiteral("Label1"));
    QFont titleFont(QStringLiteral("Serif"), 24, QFont::Bold);
    titleFont.setStyleHint(QFont::Serif);
    m_title->setFont(titleFont);
    m_title->setStyleSheet(QStringLiteral("color: #1c3f73; background: transparent;"));
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    // Twenty ticks at 50 ms each keep the splash on screen for about one second.
    m_timer->setInterval(kIntervalMs);

    auto *inner = new QHBoxLayout(m_shape);
    inner->setContentsMargins(28, 24, 36, 24);
    inner->setSpacing(24);
    inner->addWidget(m_picture);
    inner->addWidget(m_title, 1);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_shape);
    setFixedSize(480, 200);

    connect(m_timer, &QTimer::timeout, this, &frmSplash::Timer1_Timer);

    m_timer->start();
}

frmSplash *frmSplash::showSplash()
{
    auto *splash = new frmSplash();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::center rounds down, so a 480 by 200 window has centre (239, 99). On an available area
    // of 1920 by 1040 at the origin, whose centre is (959, 519), the window's top-left lands at
    // (720, 420).
    splash->move(screen.center() - splash->rect().center());
    splash->show();
    return splash;
}

void frmSplash::Timer1_Timer()
{
    // The pre-increment with an equality test lets the steps below run only on the twentieth tick,
    // and the timer is stopped there.
    if (++m_ticks != kTicks)
        return;
    m_timer->stop();
    // finished is emitted before close(), so its receivers act while the splash still exists.
    Q_EMIT finished();
    close();
}
