/*
 * Drives a progress bar and a percentage label that the window lays out: the constructor names
 * both and clears them, start sets the bar's range for each run, and show moves the bar and
 * rewrites the label.
 */
#include "runprogress.h"

#include "platform/format.h"

#include <QLabel>
#include <QProgressBar>

#include <algorithm>

namespace platform {

RunProgress::RunProgress(QWidget *window)
    : m_bar(new QProgressBar(window))
    , m_percentage(new QLabel(window))
{
    m_bar->setObjectName(QStringLiteral("PBar"));
    m_bar->setTextVisible(false);
    m_percentage->setObjectName(QStringLiteral("LbPercentage"));
    clear();
}

void RunProgress::clear()
{
    m_bar->setRange(0, 1);
    m_bar->setValue(0);
    m_percentage->setText(QStringLiteral("0%"));
}

void RunProgress::start(int total)
{
    // A total of zero still gives the range 0 to 1, so the bar stays empty instead of showing Qt's
    // busy indicator.
    m_bar->setRange(0, std::max(total, 1));
    m_bar->setValue(0);
}

void RunProgress::show(int done, int total)
{
    m_bar->setValue(done);
    m_percentage->setText(percentDone(done, total));
}

} // namespace platform
