/*
 * Binds a report window's F2, F5, F9 and Esc keys to the actions its row of the key table names.
 * actionOf turns each KeyAction into a callback, empty for PassOn. Keys with an empty callback are
 * skipped. The FormKeys filter is created only for the first key that has an action, so a row with
 * none leaves the window without a filter.
 */
#include "reports/ui/reportwindowkeys.h"

#include "platform/ui/conventions.h"
#include "platform/ui/windows.h"
#include "shell/ui/procedures_ui.h"

#include <QWidget>

namespace reports::ui {

platform::FormKeys *installReportKeys(QWidget *window, ReportWindow which,
                                      std::function<void()> show, std::function<void()> close)
{
    const ReportKeyRow &row = reportKeyRow(which);
    // The returned std::function values are copies of `show` and `close`, so the bound keys don't
    // depend on the parameters after this call returns; Unload captures only the window pointer.
    const auto actionOf = [&](KeyAction action) -> std::function<void()> {
        switch (action) {
        case KeyAction::PassOn:
            return {};
        case KeyAction::NewDeduction:
            return [] { mdlTarvelo::ShowNewDeduction(); };
        case KeyAction::Show:
            return show;
        case KeyAction::Close:
            return close;
        case KeyAction::Unload:
            return [window] { platform::unloadWindow(window); };
        }
        // Reached only for a value outside the enum, which is treated like PassOn.
        return {};
    };
    const std::pair<int, KeyAction> keys[] = {{Qt::Key_F2, row.f2},
                                              {Qt::Key_F5, row.f5},
                                              {Qt::Key_F9, row.f9},
                                              {Qt::Key_Escape, row.esc}};
    platform::FormKeys *formKeys = nullptr;
    for (const auto &[key, action] : keys) {
        std::function<void()> run = actionOf(action);
        if (!run)
            continue;
        // The filter is parented to the window.
        if (!formKeys)
            formKeys = new platform::FormKeys(window);
        formKeys->on(key, std::move(run));
    }
    return formKeys;
}

} // namespace reports::ui
