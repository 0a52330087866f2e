#include "employeeentry.h"

#include "employees/placements.h"
#include "employees/problem.h"
#include "employees/ui/detailgrids.h"
#include "employees/ui/employeelookups.h"
#include "employees/ui/recordcontrols.h"
#include "platform/format.h"
#include "platform/ui/celleditor.h"
#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/numericmask.h"
#include "platform/ui/prompts.h"
#include "shell/session.h"
#include "shell/ui/frmListView.h"
#include "shell/ui/tag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <stdexcept>

using platform::CellEditor;
using platform::Icon;
using shell::ui::setTag;
using shell::ui::Tag;

namespace employees::ui {

namespace {

// Calls an action for the key presses of a widget that type a character (Enter and
// Space included), before the widget sees them; the key goes on as it was.
class OnCharacterKey : public QObject
{
public:
    OnCharacterKey(QWidget *widget, std::function<void()> action)
        : QObject(widget)
        , m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress
            && !static_cast<const QKeyEvent *>(event)->text().isEmpty())
            m_action();
        return false;
    }

private:
    std::function<void()> m_action;
};

// Calls an action on a double click on a widget; the click goes on as it was.
class OnDoubleClick : public QObject
{
public:
    OnDoubleClick(QWidget *widget, std::function<void()> action)
        : QObject(widget)
        , m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            m_action();
        return false;
    }

private:
    std::function<void()> m_action;
};

bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt
           || key == Qt::Key_Meta;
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
        if (isModifier(key))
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
            platform::inform(kUnitMissing);
        return handled;
    }

private:
    QLineEdit *m_code;
    QLineEdit *m_name;
    std::function<void()> m_lookup;
};

// Every key in another box reminds of an empty unit box too.
class UnitReminder : public QObject
{
public:
    UnitReminder(QWidget *box, QLineEdit *unit)
        : QObject(box)
        , m_unit(unit)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress
            && !isModifier(static_cast<QKeyEvent *>(event)->key()) && m_unit->text().isEmpty())
            platform::inform(kUnitMissing);
        return false;
    }

private:
    QLineEdit *m_unit;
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
        if (event->type() != QEvent::KeyPress || m_editor->col() != kItemAmount)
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

void onDoubleClick(QWidget *control, std::function<void()> action)
{
    new OnDoubleClick(control, std::move(action));
}

EmployeeEntry::EmployeeEntry(QWidget &window, CellEditor *qualEditor, CellEditor *addEditor,
                             CellEditor *dedEditor, EntryHooks hooks)
    : m_window(window)
    , m_qualEditor(qualEditor)
    , m_addEditor(addEditor)
    , m_dedEditor(dedEditor)
    , m_hooks(std::move(hooks))
{
}

template <typename T>
T *EmployeeEntry::find(const char *name) const
{
    T *control = m_window.findChild<T *>(QString::fromLatin1(name));
    if (!control)
        throw std::logic_error(std::string("employee window without ") + name);
    return control;
}

void EmployeeEntry::connectFields()
{
    for (const char *name :
         {"TxEmpCodeChar", "TxEmpCode", "TxName", "TxDeptCode", "TxDesigCode", "TxUnitCode",
          "TxCompCode", "TxEmpType", "TxGroup", "Txemail", "TxAlternateEMail", "TxSalaryScale",
          "TxProductCode", "TxAddress1", "TxAddress2", "TxAddress3", "TxPinCode", "TxPhone",
          "TxMobile", "TxPAddress1", "TxPAddress2", "TxPAddress3", "TxPPinCode", "TxPMobile",
          "TxFatherName", "TxMotherName", "TxSpouse", "TxChild1", "TxChild2", "TxChild3",
          "TxEContactname", "TxERelationship", "TxEAddress", "TxEPhone", "TxEMobile", "TxPanNo",
          "TxPFAcNo", "TxBankAcNo", "TXESINo", "TxMembershipNo", "TxAdditionalPFRate",
          "TxBasicPay", "TxDA", "TxInterimRelief", "TxPerformancAllowance"})
        platform::selectAllOnFocus(find<QLineEdit>(name));
    for (CellEditor *editor : {m_qualEditor, m_addEditor, m_dedEditor})
        platform::selectAllOnFocus(editor->textBox());

    limitToColumns(m_window);

    for (const char *name : {"TxBasicPay", "TxDA", "TxInterimRelief", "TxPerformancAllowance",
                             "TxPFLimit", "TxAdditionalPFRate"})
        platform::NumericMask::amount(find<QLineEdit>(name));
    new AmountColumnMask(m_addEditor);
    new AmountColumnMask(m_dedEditor);

    // Editing a code empties the name that went with it.
    const std::pair<const char *, const char *> codeNames[] = {{"TxUnitCode", "TxUnitName"},
                                                               {"TxCompCode", "TxCompName"},
                                                               {"TxDeptCode", "TxDeptName"},
                                                               {"TxDesigCode", "TxDesigName"}};
    for (const auto &[code, name] : codeNames)
        QObject::connect(find<QLineEdit>(code), &QLineEdit::textChanged, find<QLineEdit>(name),
                         &QLineEdit::clear);

    // Another scale is dated today; the record's own scale keeps its date.
    QLineEdit *scale = find<QLineEdit>("TxSalaryScale");
    platform::DateBox *scaleDate = find<platform::DateBox>("DtScale");
    QObject::connect(scale, &QLineEdit::textChanged, scaleDate,
                     [scale, scaleDate, code = m_hooks.editScaleCode,
                      date = m_hooks.editScaleDate] {
                         const QDate today = QDate::currentDate();
                         if (Tag(scale) != *code)
                             scaleDate->setDate(today);
                         else
                             scaleDate->setDate(date->isValid() ? *date : today);
                     });

    QCheckBox *addPf = find<QCheckBox>("ChAddPFFlag");
    QLineEdit *addPfRate = find<QLineEdit>("TxAdditionalPFRate");
    QObject::connect(addPf, &QCheckBox::clicked, addPfRate, [addPfRate](bool ticked) {
        addPfRate->setEnabled(ticked);
        if (ticked)
            addPfRate->setText(platform::formatAmount(0));
    });
    QObject::connect(find<QCheckBox>("ChEmpEsiFlag"), &QCheckBox::clicked,
                     find<QCheckBox>("ChEmplrEsiFlag"), &QCheckBox::setChecked);
}

void EmployeeEntry::connectEnterChain()
{
    const auto focusOn = m_hooks.focusOn;
    const auto chain = [this, focusOn](std::initializer_list<const char *> names) {
        QWidget *previous = nullptr;
        for (const char *name : names) {
            QWidget *c = find<QWidget>(name);
            if (previous)
                platform::onEnter(previous, [focusOn, c] { focusOn(c); });
            previous = c;
        }
    };
    // A box that must not be left empty keeps the focus with its message.
    const auto required = [this, focusOn](const char *name, std::function<bool()> empty,
                                          QString message, Icon icon, const char *nextName) {
        QWidget *box = find<QWidget>(name);
        QWidget *next = find<QWidget>(nextName);
        platform::onEnter(box, [focusOn, box, empty, message, icon, next] {
            if (empty()) {
                platform::msgBox(message, icon);
                focusOn(box);
                return;
            }
            focusOn(next);
        });
    };
    const auto blank = [this](const char *name) {
        QLineEdit *box = find<QLineEdit>(name);
        return [box] { return box->text().trimmed().isEmpty(); };
    };
    const auto empty = [this](const char *name) {
        QLineEdit *box = find<QLineEdit>(name);
        return [box] { return box->text().isEmpty(); };
    };

    // "Employee Details"
    chain({"TxEmpCodeChar", "TxEmpCode", "TxName"});
    required("TxName", blank("TxName"), kNameMissing, Icon::Information, "TxDeptCode");
    required("TxDeptCode", empty("TxDeptName"), kDepartmentMissing, Icon::Critical,
             "TxDesigCode");
    required("TxDesigCode", empty("TxDesigName"), kDesignationMissing, Icon::Critical,
             "TxUnitCode");
    chain({"TxUnitCode", "TxCompCode", "TxClass", "TxEmpType", "TxGroup", "CmGender"});
    QComboBox *gender = find<QComboBox>("CmGender");
    required(
        "CmGender", [gender] { return gender->currentIndex() < 0; }, kGenderMissing,
        Icon::Critical, "TxBloodGroup");
    required("TxBloodGroup", empty("TxBloodGroup"), kBloodGroupMissing, Icon::Information,
             "Txemail");
    chain({"Txemail", "TxAlternateEMail", "TxSalaryScale", "TxWorkTime", "DtDob", "DtDoj",
           "TxProductCode", "CbCategory", "TxAddress1"});

    // "Personal Details"
    chain({"TxAddress1", "TxAddress2", "TxAddress3", "TxPinCode", "TxPhone", "TxMobile"});
    platform::onEnter(find<QWidget>("TxMobile"), m_hooks.copyAddress);
    chain({"TxPAddress1", "TxPAddress2", "TxPAddress3", "TxPPinCode", "TxPPhone", "TxPMobile",
           "CmMStatus", "TxFatherName", "TxMotherName", "TxSpouse", "TxChild1", "TxChild2",
           "TxChild3", "TxEContactname", "TxERelationship", "TxEAddress", "TxEPhone",
           "TxEMobile"});
    platform::onEnter(find<QWidget>("TxEMobile"),
            [place = m_hooks.placeQualificationEditor] { place(1, 1); });

    // "Other Details"
    chain({"TxPanNo", "ChPension", "TxPFAcNo", "ChPF", "TxBankAcNo", "TXESINo", "ChAddPFFlag"});
    QCheckBox *addPf = find<QCheckBox>("ChAddPFFlag");
    QWidget *addPfRate = find<QWidget>("TxAdditionalPFRate");
    QCheckBox *employeeEsi = find<QCheckBox>("ChEmpEsiFlag");
    QCheckBox *employerEsi = find<QCheckBox>("ChEmplrEsiFlag");
    platform::onEnter(addPf, [focusOn, addPf, addPfRate, employeeEsi] {
        focusOn(addPf->isChecked() ? addPfRate : employeeEsi);
    });
    chain({"TxAdditionalPFRate", "ChEmpEsiFlag"});
    QWidget *basicPay = find<QWidget>("TxBasicPay");
    QWidget *interimRelief = find<QWidget>("TxInterimRelief");
    platform::onEnter(employeeEsi, [focusOn, employeeEsi, basicPay, interimRelief] {
        focusOn(employeeEsi->isChecked() ? basicPay : interimRelief);
    });
    // A key in the employee's ESI box sets the employer's as its click does; installed
    // after the Enter above, so that it sees Enter first.
    new OnCharacterKey(employeeEsi, [employeeEsi, employerEsi] {
        employerEsi->setChecked(employeeEsi->isChecked());
    });
    chain({"TxBasicPay", "TxDA", "TxInterimRelief", "TxPerformancAllowance"});
    platform::onEnter(find<QWidget>("TxPerformancAllowance"),
            [place = m_hooks.placeAdditionEditor] { place(1, 1); });
    chain({"TxPFLimit", "TxBankAcNo"});
}

void EmployeeEntry::connectLookups()
{
    struct CodeLookup
    {
        QLineEdit *box;
        std::function<shell::LookupQuery()> query;
        QLineEdit *nameBox; // null: the code goes to the box's Tag, the name to its text
        bool deleteClears;
    };
    QLineEdit *unitCode = find<QLineEdit>("TxUnitCode");
    QLineEdit *unitName = find<QLineEdit>("TxUnitName");
    QLineEdit *designation = find<QLineEdit>("TxDesigCode");
    QLineEdit *workTime = find<QLineEdit>("TxWorkTime");
    const CodeLookup lookups[] = {
        {find<QLineEdit>("TxCompCode"), companyLookup, find<QLineEdit>("TxCompName"), false},
        {find<QLineEdit>("TxDeptCode"), departmentLookup, find<QLineEdit>("TxDeptName"), false},
        {designation, [designation] { return designationLookup(designation->text()); },
         find<QLineEdit>("TxDesigName"), false},
        {find<QLineEdit>("TxClass"), classLookup, nullptr, true},
        {find<QLineEdit>("TxEmpType"), employeeTypeLookup, nullptr, true},
        {find<QLineEdit>("TxGroup"), groupLookup, nullptr, true},
        {find<QLineEdit>("TxBloodGroup"), bloodGroupLookup, nullptr, true},
        {find<QLineEdit>("TxSalaryScale"),
         [] { return scaleLookup(mdlTarvelo::session().CompCode); }, nullptr, false},
        {workTime, shiftLookup, nullptr, true},
        {find<QLineEdit>("TxProductCode"), productLookup, nullptr, true},
    };
    QWidget *owner = &m_window;
    const auto run = [owner](const CodeLookup &l) {
        const std::optional<shell::LookupRow> row = frmListView::ShowForm(l.query(), owner);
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
    new UnitKeys(unitCode, unitName,
                 [run, unitCode, unitName] { run({unitCode, unitLookup, unitName, true}); });
    // The work-time box's keys leave the unit as it is, so the reminder may come first;
    // installed last, it sees the keys that the box's F1 and Delete swallow.
    if (m_hooks.workTimeNeedsUnit)
        new UnitReminder(workTime, unitCode);
}

void EmployeeEntry::connectGrids()
{
    // The grids' designed rows, headings and widths come with the window's load; the
    // editors only need to know their columns.
    for (CellEditor *editor : {m_qualEditor, m_addEditor, m_dedEditor}) {
        editor->setNumberColumn(0);
        editor->setMinimumRows(kRowsAfterRemoval);
        editor->setClickToEdit(true);
        editor->setEditing(false);
        // A removed row takes only itself: the grid comes back to its fifteen rows, or
        // as many as its entries need.
        QObject::connect(editor, &CellEditor::rowRemoved, editor, [editor] {
            platform::FlexGrid *grid = editor->grid();
            grid->setRows(std::max(kRowsAfterRemoval, lastFilledRow(grid) + 1));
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
    CellEditor *qual = m_qualEditor;
    QWidget *panNo = find<QWidget>("TxPanNo");
    QObject::connect(qual, &CellEditor::keyDown, qual,
                     [qual, panNo, focusOn = m_hooks.focusOn](QKeyEvent *event) {
        const int row = qual->row();
        const int col = qual->col();
        const QString text = qual->textBox()->text();
        if (platform::isEnterKey(event->key()) && col == 1 && text.trimmed().isEmpty()) {
            // An empty qualification ends the list.
            event->accept();
            qual->hide();
            focusOn(panNo);
        } else if (event->key() == Qt::Key_Up) {
            event->accept();
            if (col == 1) {
                qual->grid()->setTextMatrix(row, 1, text);
                qual->place(row > 1 ? row - 1 : row, 1);
            } else if (col == 3) {
                qual->grid()->setTextMatrix(row, 3, text);
                qual->place(row + 1, 1);
            } else {
                qual->place(row, col);
            }
        }
    });

    QWidget *owner = &m_window;
    const auto items = [owner](CellEditor *editor, PayHeadKind kind) {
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
        // An emptied end date removes the item's end date, without a question.
        end.mayBeEmpty = true;
        // Yes sets the picker's date; No keeps the end date the item had, so that
        // correcting an amount never drops it.
        end.dateText = [editor](const QDate &date, int row) {
            const platform::Answer answer =
                platform::msgBox(kEndDateQuestion, Icon::None, platform::Buttons::YesNo);
            return answer == platform::Answer::Yes ? platform::gridDate(date)
                                                   : editor->grid()->textMatrix(row, kItemEnd);
        };
        end.next = [](int row, int) { return CellEditor::Cell{row + 1, kItemName}; };
        editor->setColumn(kItemEnd, end);
        // The picker opens on the item's end date; a year from today for an item without.
        editor->setDateDefault([editor](int row, int col) {
            const QDate held = QDate::fromString(editor->grid()->textMatrix(row, col).trimmed(),
                                                 QStringLiteral("dd-MM-yyyy"));
            return held.isValid() ? held : QDate::currentDate().addMonths(12);
        });

        QObject::connect(editor, &CellEditor::lookupRequested, editor,
                         [editor, kind, owner](int row, int col) {
            if (col != kItemName)
                return;
            const auto head = frmListView::ShowForm(payHeadLookup(kind), owner);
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
    items(m_addEditor, PayHeadKind::Addition);
    items(m_dedEditor, PayHeadKind::Deduction);
}

} // namespace employees::ui
