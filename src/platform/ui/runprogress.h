#pragma once

class QLabel;
class QProgressBar;
class QWidget;

namespace platform {

// The progress of a run through the employees: the bar `PBar` and beside it the label
// `LbPercentage` with the share done, "0%" before the first run. The window lays them out.
class RunProgress
{
public:
    explicit RunProgress(QWidget *window);

    QProgressBar *bar() const { return m_bar; }
    QLabel *percentage() const { return m_percentage; }

    // A run of `total` employees begins: the bar empties; a run of none still shows an
    // empty bar.
    void start(int total);
    // `done` of the `total` employees are through.
    void show(int done, int total);
    // Shows no run, as before the first: a run refused leaves nothing of the last one shown.
    void clear();

private:
    QProgressBar *m_bar;
    QLabel *m_percentage;
};

} // namespace platform
