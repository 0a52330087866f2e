#pragma once

#include "inputs/daylists.h"
#include "inputs/ui/entrylistwindow.h"

// The entries of one day of the additions, the deductions or the bonus and
// festival allowance, of the company's every unit: the way to a new entry of
// the day and into a listed entry. The three windows differ only by what `Kind`
// names; nothing is changed here.
namespace inputs::ui {

// The columns of the pay-head day lists: serial, employee code, name, pay head,
// amount and the employee serial (hidden).
const std::vector<platform::ListColumn> &payDayColumns();

class PayDayListWindow : public EntryListWindow {
    Q_OBJECT

public:
    struct Kind {
        QString objectName;
        QString caption;
        QString markerType; // the finalize marker that moves the default day on
        PayDayList list;
        QString entryWindow; // New and the double-click open this
    };
    static const Kind kAdditions;
    static const Kind kDeductions;
    static const Kind kBonus;

    explicit PayDayListWindow(const Kind &kind, QWidget *parent = nullptr);

protected:
    std::vector<QStringList> rows(const Listing &listing) override;
    void newEntry() override;
    void openRow(int row) override;

private:
    const Kind &m_kind;
};

} // namespace inputs::ui
