// How the employee form's fields behave while the clerk types: select-all on focus,
// the Enter order through the four tabs, the lookups, the amount masks and the
// editors of the three detail grids.

#include "frmEmployee.h"

#include "employees/ui/detailgrids.h"
#include "employees/ui/employeelookups.h"
#include "employees/ui/recordcontrols.h"
#include "employees/ui/tag.h"
#include "platform/format.h"
#include "platform/ui/celleditor.h"
#include "platform/ui/conventions.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/numericmask.h"
#include "platform/ui/prompts.h"
#include "shell/session.h"
#include "shell/ui/frmListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>

#include <functional>

using employees::ui::setTag;
using employees::ui::Tag;
using platform::CellEditor;
using platform::Icon;

namespace {

enum Tab { kDetailsTab = 0, kPersonalTab = 1, kQualificationsTab = 2, kOtherTab = 3 };

void onEnter(QWidget *control, std::function<void()> action)
{
    platform::onKey(control, Qt::Key_Return, action);
    platform::onKey(control, Qt::Key_Enter, std::move(action));
}

bool isEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Calls an action for the events of a widget that `matches` picks, before the widget
// (or a filter installed earlier) sees them; the event goes on as it was.
class OnEvent : public QObject
{
public:
    OnEvent(QWidget *widget, std::function<bool(const QEvent *)> matches,
            std::function<void()> action)
        : QObject(widget)
        , m_matches(std::move(matches))
        , m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (m_matches(event))
            m_action();
        return false;
    }

private:
    std::function<bool(const QEvent *)> m_matches;
    std::function<void()> m_action;
};

bool isDoubleClick(const QEvent *event)
{
    return event->type() == QEvent::MouseButtonDblClick;
}

// A key that types a character, Enter and Space included.
bool isCharacterKey(const QEvent *event)
{
    return event->type() == QEvent::KeyPress
           && !static_cast<const QKeyEvent *>(event)->text().isEmpty();
}

// The unit box: F1 looks a unit up, Delete empties code and name, and every key ends
// with the reminder when the box is left empty. The reminder does not hold the key back.
class UnitKeys : public QObject
{
public:
    UnitKeys(QLineEdit *code, QLineEdit *name, std::function<void()> lookup)
        : QObject(code)
        , m_code(code)
        , m_name(name)
        , m_lookup(std::move(lookup))
    {
        code->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        // A modifier alone is not a key of its own.
        if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt
            || key == Qt::Key_Meta)
            return false;
        bool handled = false;
        if (key == Qt::Key_F1) {
            m_lookup();
            handled = true;
        } else if (key == Qt::Key_Delete) {
            m_code->clear();
            m_name->clear();
            handled = true;
        }
        if (m_code->text().isEmpty())
            platform::msgBox(frmEmployee::kUnitMissing, Icon::Information);
        return handled;
    }

private:
    QLineEdit *m_code;
    QLineEdit *m_name;
    std::function<void()> m_lookup;
};

// The amount column of the additions and deductions editors takes only amounts; the
// other columns take every character.
class AmountColumnMask : public QObject
{
public:
    explicit AmountColumnMask(CellEditor *editor)
        : QObject(editor->textBox())
        , m_editor(editor)
    {
        editor->textBox()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || m_editor->col() != employees::ui::kItemAmount)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        int character = 0;
        if (key->key() == Qt::Key_Backspace) {
            character = platform::kKeyBackspace;
        } else if (!key->text().isEmpty() && !(key->modifiers() & Qt::ControlModifier)) {
            const char16_t c = key->text().at(0).unicode();
            if (c >= 32 && c != 127)
                character = c;
        }
        if (character == 0)
            return false;
        return platform::CheckNumericKey(m_editor->textBox(), character, 12, 2, 1,
                                         platform::KeyCall::KeyPress)
               == 0;
    }

private:
    CellEditor *m_editor;
};

} // namespace

void frmEmployee::connectFields()
{
    const QList<QLineEdit *> selectAll = {
        TxEmpCodeChar, TxEmpCode, TxName, TxDeptCode, TxDesigCode, TxUnitCode, TxCompCode,
        TxEmpType, TxGroup, Txemail, TxAlternateEMail, TxSalaryScale, TxProductCode, TxAddress1,
        TxAddress2, TxAddress3, TxPinCode, TxPhone, TxMobile, TxPAddress1, TxPAddress2,
        TxPAddress3, TxPPinCode, TxPMobile, TxFatherName, TxMotherName, TxSpouse, TxChild1,
        TxChild2, TxChild3, TxEContactname, TxERelationship, TxEAddress, TxEPhone, TxEMobile,
        TxPanNo, TxPFAcNo, TxBankAcNo, TXESINo, TxMembershipNo, TxAdditionalPFRate, TxBasicPay,
        TxDA, TxInterimRelief, TxPerformancAllowance, m_qualEditor->textBox(),
        m_addEditor->textBox(), m_dedEditor->textBox()};
    for (QLineEdit *box : selectAll)
        platform::selectAllOnFocus(box);

    employees::ui::limitToColumns(*this);

    for (QLineEdit *box :
         {TxBasicPay, TxDA, TxInterimRelief, TxPerformancAllowance, TxPFLimit, TxAdditionalPFRate})
        platform::NumericMask::amount(box);
    new AmountColumnMask(m_addEditor);
    new AmountColumnMask(m_dedEditor);

    // Editing a code empties the name that went with it.
    const std::pair<QLineEdit *, QLineEdit *> codeNames[] = {
        {TxUnitCode, TxUnitName}, {TxCompCode, TxCompName}, {TxDeptCode, TxDeptName},
        {TxDesigCode, TxDesigName}};
    for (const auto &[code, name] : codeNames)
        connect(code, &QLineEdit::textChanged, name, &QLineEdit::clear);

    // Another scale is dated today; the record's own scale keeps its date.
    connect(TxSalaryScale, &QLineEdit::textChanged, this, [this] {
        const QDate today = QDate::currentDate();
        if (Tag(TxSalaryScale) != m_editScaleCode)
            DtScale->setDate(today);
        else
            DtScale->setDate(m_editScaleDate.isValid() ? m_editScaleDate : today);
    });

    connect(ChAddPFFlag, &QCheckBox::clicked, this, [this](bool ticked) {
        TxAdditionalPFRate->setEnabled(ticked);
        if (ticked)
            TxAdditionalPFRate->setText(platform::formatAmount(0));
    });
    connect(ChEmpEsiFlag, &QCheckBox::clicked, this,
            [this](bool ticked) { ChEmplrEsiFlag->setChecked(ticked); });

    // The communication address goes to the permanent one only while a record is entered.
    new OnEvent(Frame3, isDoubleClick, [this] {
        if (entering())
            copyCommunicationAddress();
    });
}

void frmEmployee::connectEnterChain()
{
    const auto chain = [](std::initializer_list<QWidget *> controls, frmEmployee *form) {
        QWidget *previous = nullptr;
        for (QWidget *c : controls) {
            if (previous)
                onEnter(previous, [form, c] { form->focusOn(c); });
            previous = c;
        }
    };
    // A box that must not be left empty keeps the focus with its message.
    const auto required = [this](QWidget *box, std::function<bool()> empty, QString message,
                                 Icon icon, QWidget *next) {
        onEnter(box, [this, box, empty, message, icon, next] {
            if (empty()) {
                platform::msgBox(message, icon);
                focusOn(box);
                return;
            }
            focusOn(next);
        });
    };

    // "Employee Details"
    chain({TxEmpCodeChar, TxEmpCode, TxName}, this);
    required(
        TxName, [this] { return TxName->text().trimmed().isEmpty(); }, kNameMissing,
        Icon::Information, TxDeptCode);
    required(
        TxDeptCode, [this] { return TxDeptName->text().isEmpty(); }, kDepartmentMissing,
        Icon::Critical, TxDesigCode);
    required(
        TxDesigCode, [this] { return TxDesigName->text().isEmpty(); }, kDesignationMissing,
        Icon::Critical, TxUnitCode);
    chain({TxUnitCode, TxCompCode, TxClass, TxEmpType, TxGroup, CmGender}, this);
    required(
        CmGender, [this] { return CmGender->currentIndex() < 0; }, kGenderMissing,
        Icon::Critical, TxBloodGroup);
    required(
        TxBloodGroup, [this] { return TxBloodGroup->text().isEmpty(); }, kBloodGroupMissing,
        Icon::Information, Txemail);
    chain({Txemail, TxAlternateEMail, TxSalaryScale, TxWorkTime, DtDob, DtDoj, TxProductCode,
           CbCategory, TxAddress1},
          this);

    // "Personal Details"
    chain({TxAddress1, TxAddress2, TxAddress3, TxPinCode, TxPhone, TxMobile}, this);
    onEnter(TxMobile, [this] { copyCommunicationAddress(); });
    chain({TxPAddress1, TxPAddress2, TxPAddress3, TxPPinCode, TxPPhone, TxPMobile, CmMStatus,
           TxFatherName, TxMotherName, TxSpouse, TxChild1, TxChild2, TxChild3, TxEContactname,
           TxERelationship, TxEAddress, TxEPhone, TxEMobile},
          this);
    onEnter(TxEMobile, [this] { placeQualificationEditor(1, 1); });

    // "Other Details"
    chain({TxPanNo, ChPension, TxPFAcNo, ChPF, TxBankAcNo, TXESINo, ChAddPFFlag}, this);
    onEnter(ChAddPFFlag, [this] {
        focusOn(ChAddPFFlag->isChecked() ? static_cast<QWidget *>(TxAdditionalPFRate)
                                         : ChEmpEsiFlag);
    });
    chain({TxAdditionalPFRate, ChEmpEsiFlag}, this);
    onEnter(ChEmpEsiFlag, [this] {
        focusOn(ChEmpEsiFlag->isChecked() ? TxBasicPay : TxInterimRelief);
    });
    // A key in the employee's ESI box sets the employer's as its click does; installed
    // after the Enter above, so that it sees Enter first.
    new OnEvent(ChEmpEsiFlag, isCharacterKey,
                [this] { ChEmplrEsiFlag->setChecked(ChEmpEsiFlag->isChecked()); });
    chain({TxBasicPay, TxDA, TxInterimRelief, TxPerformancAllowance}, this);
    onEnter(TxPerformancAllowance, [this] { placeAdditionEditor(1, 1); });
    chain({TxPFLimit, TxBankAcNo}, this);
}

void frmEmployee::connectLookups()
{
    struct CodeLookup
    {
        QLineEdit *box;
        std::function<shell::LookupQuery()> query;
        QLineEdit *nameBox; // null: the code goes to the box's Tag, the name to its text
        bool deleteClears;
    };
    const CodeLookup lookups[] = {
        {TxCompCode, employees::ui::companyLookup, TxCompName, false},
        {TxDeptCode, employees::ui::departmentLookup, TxDeptName, false},
        {TxDesigCode, [this] { return employees::ui::designationLookup(TxDesigCode->text()); },
         TxDesigName, false},
        {TxClass, employees::ui::classLookup, nullptr, true},
        {TxEmpType, employees::ui::employeeTypeLookup, nullptr, true},
        {TxGroup, employees::ui::groupLookup, nullptr, true},
        {TxBloodGroup, employees::ui::bloodGroupLookup, nullptr, true},
        {TxSalaryScale,
         [] { return employees::ui::scaleLookup(mdlTarvelo::session().CompCode); }, nullptr,
         false},
        {TxWorkTime, employees::ui::shiftLookup, nullptr, true},
        {TxProductCode, employees::ui::productLookup, nullptr, true},
    };
    const auto run = [this](const CodeLookup &l) {
        const std::optional<shell::LookupRow> row = frmListView::ShowForm(l.query(), this);
        l.box->setFocus(Qt::OtherFocusReason);
        // A list with no rows (or closed without a choice) leaves the boxes as they were.
        if (row) {
            if (l.nameBox) {
                l.box->setText(row->code());
                l.nameBox->setText(row->name());
            } else {
                // The Tag first: the scale's change reads it.
                setTag(l.box, row->code());
                l.box->setText(row->name());
            }
        }
        auto &help = mdlTarvelo::session().HelpValue;
        help[1].clear();
        help[2].clear();
    };
    for (const CodeLookup &l : lookups) {
        platform::onKey(l.box, Qt::Key_F1, [run, l] { run(l); });
        if (l.deleteClears) {
            QLineEdit *box = l.box;
            platform::onKey(box, Qt::Key_Delete, [box] {
                setTag(box, QString());
                box->clear();
            });
        }
    }
    new UnitKeys(TxUnitCode, TxUnitName,
                 [run, this] { run({TxUnitCode, employees::ui::unitLookup, TxUnitName, true}); });
}

void frmEmployee::connectGrids()
{
    using employees::ui::kItemAmount;
    using employees::ui::kItemCode;
    using employees::ui::kItemEnd;
    using employees::ui::kItemName;

    // The grids' designed rows, headings and widths come with the form's load; the
    // editors only need to know their columns.
    for (CellEditor *editor : {m_qualEditor, m_addEditor, m_dedEditor}) {
        editor->setNumberColumn(0);
        editor->setMinimumRows(employees::ui::kRowsAfterRemoval);
        editor->setClickToEdit(true);
        editor->setEditing(false);
        // A removed row takes only itself: the grid comes back to its fifteen rows, or
        // as many as its entries need.
        connect(editor, &CellEditor::rowRemoved, this, [editor] {
            platform::FlexGrid *grid = editor->grid();
            grid->setRows(std::max(employees::ui::kRowsAfterRemoval,
                                   employees::ui::lastFilledRow(grid) + 1));
        });
    }

    CellEditor::Column qualification;
    qualification.upperCase = true;
    qualification.storedIn = QStringLiteral("hr_emp_qual.emp_qual");
    m_qualEditor->setColumn(1, qualification);
    CellEditor::Column year;
    year.storedIn = QStringLiteral("hr_emp_qual.emp_year");
    m_qualEditor->setColumn(2, year);
    CellEditor::Column university;
    university.storedIn = QStringLiteral("hr_emp_qual.emp_uty");
    m_qualEditor->setColumn(3, university);
    connect(m_qualEditor, &CellEditor::keyDown, this, [this](QKeyEvent *event) {
        const int row = m_qualEditor->row();
        const int col = m_qualEditor->col();
        const QString text = m_qualEditor->textBox()->text();
        if (isEnter(event) && col == 1 && text.trimmed().isEmpty()) {
            // An empty qualification ends the list.
            event->accept();
            m_qualEditor->hide();
            focusOn(TxPanNo);
        } else if (event->key() == Qt::Key_Up) {
            event->accept();
            if (col == 1) {
                GrQual->setTextMatrix(row, 1, text);
                m_qualEditor->place(row > 1 ? row - 1 : row, 1);
            } else if (col == 3) {
                GrQual->setTextMatrix(row, 3, text);
                m_qualEditor->place(row + 1, 1);
            } else {
                m_qualEditor->place(row, col);
            }
        }
    });

    const auto items = [this](CellEditor *editor, employees::ui::PayHeadKind kind) {
        CellEditor::Column name;
        name.lookup = true;
        name.upperCase = true;
        name.check = [editor](const QString &text, int row) {
            if (text.trimmed().isEmpty())
                return kDetailsMissing;
            // A name typed over the chosen pay head no longer names it: the row keeps no
            // code, and the save asks for a pay head from the list.
            if (text != editor->grid()->textMatrix(row, kItemName))
                editor->grid()->setTextMatrix(row, kItemCode, QString());
            return QString();
        };
        editor->setColumn(kItemName, name);
        editor->setColumn(kItemAmount, CellEditor::Column());
        CellEditor::Column end;
        end.date = true;
        end.dateText = [](const QDate &date, int) {
            const platform::Answer answer = platform::msgBox(
                kEndDateQuestion, Icon::None, platform::Buttons::YesNo);
            return answer == platform::Answer::Yes ? platform::gridDate(date) : QString();
        };
        end.next = [](int row, int) { return CellEditor::Cell{row + 1, kItemName}; };
        editor->setColumn(kItemEnd, end);
        editor->setDateDefault([](int, int) { return QDate::currentDate().addMonths(12); });

        connect(editor, &CellEditor::lookupRequested, this, [editor, kind, this](int row, int col) {
            if (col != kItemName)
                return;
            const auto head = frmListView::ShowForm(employees::ui::payHeadLookup(kind), this);
            auto &help = mdlTarvelo::session().HelpValue;
            help[1].clear();
            help[2].clear();
            if (!head)
                return;
            editor->grid()->setTextMatrix(row, kItemName, head->name());
            editor->textBox()->setText(head->name());
            editor->grid()->setTextMatrix(row, kItemCode, head->code());
            editor->place(row, kItemAmount);
        });
    };
    items(m_addEditor, employees::ui::PayHeadKind::Addition);
    items(m_dedEditor, employees::ui::PayHeadKind::Deduction);
}

void frmEmployee::placeQualificationEditor(int row, int col)
{
    SSTab1->setCurrentIndex(kQualificationsTab);
    m_qualEditor->place(row, col);
}

void frmEmployee::placeAdditionEditor(int row, int col)
{
    SSTab1->setCurrentIndex(kOtherTab);
    m_addEditor->place(row, col);
}
