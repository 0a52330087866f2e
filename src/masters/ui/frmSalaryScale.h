#pragma once

#include "masters/salaryscale.h"
#include "masters/ui/recordbuttons.h"

#include <QWidget>

#include <array>
#include <vector>

class QLineEdit;
class QTabWidget;
namespace platform {
class CellEditor;
class FlexGrid;
} // namespace platform

// The company's salary scales with their HRA and CCA rates per unit. Its function keys
// are the ones its buttons' captions name.
class frmSalaryScale : public QWidget
{
    Q_OBJECT

public:
    explicit frmSalaryScale(QWidget *parent = nullptr);

    inline static const QString kScaleMissing =
        QStringLiteral("Please Enter Scale Properly.   ");
    inline static const QString kScaleExists =
        QStringLiteral("The Same Scale Already Exists.   ");
    inline static const QString kSetAllUnits =
        QStringLiteral("Are you sure you want to set this value to all Units. ?");

    // The rate grids' columns.
    enum RateColumn { kRateUnit, kRateName, kRateAmount };

private:
    void BuildScaleText();
    void FillUnitGrids();
    void FillScaleList();
    void ClearScale();
    void SetScaleEditMode(bool editing);
    bool InsertScale();
    bool UpdateScale();

    void connectFigures();
    void connectRateEditor(platform::CellEditor *editor);
    bool entering() const { return m_buttons.entering(); }
    void newOrSave();
    void editScale();
    void showScale(int row);
    void placeRateEditor(platform::CellEditor *editor, int row);
    void rateClicked(platform::CellEditor *editor, int row);
    void rateEntered(platform::CellEditor *editor);
    void fillRates(platform::FlexGrid *grid, const std::vector<masters::UnitRate> &rates);
    std::vector<masters::UnitRate> rates(const platform::FlexGrid *grid) const;
    masters::ScaleEntry entry() const;

    masters::SalaryScaleStore m_store;
    masters::ui::RecordButtons m_buttons;
    QLineEdit *TxSlNo = nullptr;
    std::array<QLineEdit *, masters::kScaleFigures> m_figures{};
    QLineEdit *TxScale = nullptr;
    QTabWidget *SSTab1 = nullptr;
    platform::FlexGrid *GrScale = nullptr;
    platform::FlexGrid *GrHRA = nullptr;
    platform::FlexGrid *GrCCA = nullptr;
    platform::CellEditor *m_hraEditor = nullptr;
    platform::CellEditor *m_ccaEditor = nullptr;
    bool m_editFlag = false; // the entry changes the shown scale rather than adding one
    // The boxes show a stored scale (chosen from the list, or just saved); as the window opens
    // and after a New they show none, and an edit saved from them changes nothing.
    bool m_savedScaleShown = false;
};
