#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace inputs::ui {

// The finalize windows of additions ("ADD"), deductions ("DED") and night
// allowance
// ("NA"): one day of the current unit and company at a time, the day after the
// latest marker of the kind (or tomorrow). One finalize per opening of the
// window: afterwards it shows the next day that is not a holiday and waits to
// be opened again. A day after today cannot be finalized. The windows differ
// only by what `Kind` names.
class FinalizeWindow : public QWidget {
    Q_OBJECT

public:
    struct Kind {
        QString objectName;
        QString entryType;
        QString caption;
        QString heading;
        QString question; // before the day
        QString refusal;  // before the day
    };
    static const Kind kAdditions;
    static const Kind kDeductions;
    static const Kind kNightAllowance;

    inline static const QString kFinalizedBefore = QStringLiteral("Receipts on ");
    inline static const QString kFinalizedAfter = QStringLiteral(" finalized. ");
    inline static const QString kRefusedAfter = QStringLiteral(" already finalized.");

    explicit FinalizeWindow(const Kind &kind, QWidget *parent = nullptr);

    // The day to finalize, shown in LbDate.
    QDate day() const { return m_day; }

public Q_SLOTS:
    void CmFinalize_Click();
    void CmClose_Click();

private:
    void FormLoad();
    void Timer1_Timer();
    // LbDate: the day and its weekday.
    void showDay(const QDate &day);

    const Kind &m_kind;
    QDate m_day;
    QDate m_finalized; // the day the progress display reports
    QLabel *LbDate = nullptr;
    QPushButton *CmFinalize = nullptr;
    QPushButton *CmClose = nullptr;
    QProgressBar *PBar = nullptr;
    QTimer *Timer1 = nullptr;
};

} // namespace inputs::ui
