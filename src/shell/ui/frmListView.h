#pragma once

#include "shell/lookup.h"

#include <QDialog>

#include <optional>

class QLineEdit;

namespace platform {
class FlexGrid;
}

// The one lookup list: a modal grid of a query's rows with a search by the start of
// the name. The highlighted row is chosen with Enter or a double-click; Esc and the
// close button choose nothing.
class frmListView : public QDialog
{
    Q_OBJECT

public:
    explicit frmListView(QWidget *parent = nullptr);

    // Runs the query and, when it has rows, shows them modally. The chosen row comes
    // back, and also goes to HelpValue1 to HelpValue10. Nothing comes back (and the
    // HelpValues stay as they were) when the query has no rows, when the user closes
    // the list without choosing, or when the query fails (the error is shown).
    static std::optional<shell::LookupRow> ShowForm(const shell::LookupQuery &query,
                                                    QWidget *caller = nullptr);

    // Fills the grid from the query; false when it has no rows. Throws DbError.
    bool load(const shell::LookupQuery &query);
    std::optional<shell::LookupRow> chosen() const { return m_chosen; }
    int records() const { return m_records; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override;
    void showEvent(QShowEvent *event) override;

private:
    void search(const QString &text);
    void choose();
    void highlight(int row);
    int firstShownColumn() const;
    shell::LookupRow rowValues(int row) const;
    void centreOver(QWidget *caller);

    platform::FlexGrid *m_grid = nullptr;
    QLineEdit *m_search = nullptr;
    int m_records = 0;
    bool m_scrolled = false;
    std::optional<shell::LookupRow> m_chosen;
};
