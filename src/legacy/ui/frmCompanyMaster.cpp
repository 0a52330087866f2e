/*
 * Implements the company master window: a column of labelled boxes, a button row, and the New,
 * Edit, Cancel and Close actions, bound both to the buttons and to the record keys. The New button
 * both starts an entry and saves it, and its caption tells the two roles apart. m_editFlag marks
 * whether the boxes hold an edit. A new company is checked by checkNewCompany and inserted through
 * legacy::InsertCompany; an edit only runs the name check and writes nothing.
 */
#include "frmCompanyMaster.h"

#include "platform/db.h"
#include "platform/ui/conventions.h"
#include "platform/ui/prompts.h"
#include "platform/ui/textlimit.h"
#include "platform/ui/windows.h"
#include "shell/rights.h"
#include "shell/session.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using legacy::CompanyProblem;
using platform::Icon;

frmCompanyMaster::frmCompanyMaster(QWidget *parent)
    : QWidget(parent)
    , m_buttons(this)
{
    setObjectName(QStringLiteral("frmCompanyMaster"));
    setWindowTitle(QStringLiteral("Company Master"));

    auto *outer = new QVBoxLayout(this);
    outer->addWidget(masters::ui::titleLabel(this, QStringLiteral("Company Master")));
    m_grid = new QGridLayout;
    outer->addLayout(m_grid);
    // The order of these calls sets the grid rows, the Enter order and the order in which
    // ClearCompany empties the boxes.
    TxCompanyCode = addBox("TxCompanyCode", QStringLiteral("Company Code"), "comp_code");
    TxCompanyName = addBox("TxCompanyName", QStringLiteral("Company Name"), "comp_name");
    TxAddress = addBox("TxAddress", QStringLiteral("Address"), "comp_address");
    TxAddress1 = addBox("TxAddress1", QStringLiteral("Address 1"), "comp_address1");
    TxAddress2 = addBox("TxAddress2", QStringLiteral("Address 2"), "comp_address2");
    TxAddress3 = addBox("TxAddress3", QStringLiteral("Address 3"), "comp_address3");
    TxPhone = addBox("TxPhone", QStringLiteral("Phone"), "comp_phone");
    TxFax = addBox("TxFax", QStringLiteral("Fax"), "comp_fax");
    TxEmail = addBox("TxEmail", QStringLiteral("E-mail"), "comp_email");
    TxTin = addBox("TxTin", QStringLiteral("TIN"), "comp_tin");
    TxVat = addBox("TxVat", QStringLiteral("VAT"), "comp_vat");
    // The code box is about a fifth as wide as the others.
    TxCompanyCode->setMinimumWidth(0);
    TxCompanyCode->setFixedWidth(90);
    m_grid->setColumnMinimumWidth(1, 380);
    outer->addWidget(m_buttons.frame);

    platform::selectAllOnFocusIn(this);
    // Enter moves through the boxes in the order they were added, then to the New button.
    QList<QWidget *> chain(m_boxes.begin(), m_boxes.end());
    chain.append(m_buttons.cmNew);
    platform::enterMovesAlong(chain);

    connect(m_buttons.cmNew, &QPushButton::clicked, this, &frmCompanyMaster::CmNew_Click);
    connect(m_buttons.cmEdit, &QPushButton::clicked, this, &frmCompanyMaster::CmEdit_Click);
    connect(m_buttons.cmCancel, &QPushButton::clicked, this, &frmCompanyMaster::CmCancel_Click);
    connect(m_buttons.cmClose, &QPushButton::clicked, this, &frmCompanyMaster::CmClose_Click);
    platform::RecordActions keys;
    keys.newSave = [this] { CmNew_Click(); };
    keys.edit = [this] { CmEdit_Click(); };
    keys.cancel = [this] { CmCancel_Click(); };
    keys.close = [this] { CmClose_Click(); };
    // The record keys call the same handlers as the buttons, so keyboard and mouse follow one
    // path.
    platform::recordKeys(this, keys);
    // Load leaves every box and button enabled: the modes begin with the first button.
}

QLineEdit *frmCompanyMaster::addBox(const char *name, const QString &label, const char *column)
{
    // Each call takes the next free grid row, so a box lands below the ones added before it.
    const int row = m_grid->rowCount();
    auto *caption = new QLabel(label, this);
    auto *box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    caption->setBuddy(box);
    // The box is tied to the acc_companymaster column named by the caller.
    platform::limitToColumn(
        box, QStringLiteral("acc_companymaster.") + QString::fromLatin1(column));
    m_grid->addWidget(caption, row, 0);
    m_grid->addWidget(box, row, 1, Qt::AlignLeft);
    box->setMinimumWidth(380);
    m_boxes.append(box);
    return box;
}

legacy::CompanyEntry frmCompanyMaster::entry() const
{
    return {TxCompanyCode->text(), TxCompanyName->text(), TxAddress->text(), TxAddress1->text(),
        TxAddress2->text(), TxAddress3->text(), TxPhone->text(), TxFax->text(), TxTin->text(),
        TxVat->text(), TxEmail->text()};
}

void frmCompanyMaster::CmNew_Click()
{
    if (!shell::rights::allowed(shell::rights::Right::SaveCompany)) {
        platform::refuse(masters::ui::kNotAllowed);
        return;
    }
    // Any caption other than the New caption means the button is saving.
    if (m_buttons.cmNew->text() == masters::ui::kNewCaption) {
        // A new company is never an edit, whatever an earlier Edit left behind.
        m_editFlag = false;
        ClearCompany();
        SetCompanyEditMode(true);
        TxCompanyCode->setFocus();
        return;
    }
    // CheckCompanyName returns false on every path, so an edit keeps its boxes open; only Cancel
    // leaves edit mode.
    if (m_editFlag) {
        if (CheckCompanyName()) {
            m_editFlag = false;
            SetCompanyEditMode(false);
        }
        return;
    }
    // Only the first problem found is reported, and its box takes the focus. Both address problems
    // show the same message.
    if (const std::optional<CompanyProblem> problem = legacy::checkNewCompany(entry())) {
        switch (*problem) {
        case CompanyProblem::NameMissing:
            platform::inform(kNameMissing);
            TxCompanyName->setFocus();
            break;
        case CompanyProblem::AddressMissing:
            platform::inform(kAddressMissing);
            TxAddress->setFocus();
            break;
        case CompanyProblem::Address1Missing:
            platform::inform(kAddressMissing);
            TxAddress1->setFocus();
            break;
        case CompanyProblem::CodeMissing:
            platform::inform(kCodeMissing);
            TxCompanyCode->setFocus();
            break;
        }
        return;
    }
    // The boxes lock only when the insert succeeds, so a duplicate or failed save leaves the entry
    // open for correction.
    if (InsertCompany())
        SetCompanyEditMode(false);
}

bool frmCompanyMaster::InsertCompany()
{
    const masters::SaveResult result = legacy::InsertCompany(
        platform::Db::shared(), entry(), mdlTarvelo::session().userIdNumber());
    switch (result.outcome) {
    case masters::Outcome::Saved:
        // On success the box shows the code the save returned, replacing whatever was typed.
        TxCompanyCode->setText(result.code);
        return true;
    case masters::Outcome::Duplicate:
        platform::inform(kDuplicate);
        TxCompanyName->setFocus();
        return false;
    default:
        platform::inform(result.error);
        return false;
    }
}

bool frmCompanyMaster::CheckCompanyName()
{
    bool taken = false;
    // A check that fails to run is shown to the user and treated as not passing.
    if (!platform::showingErrors([&] {
            // The name remembered at Edit is passed beside the current one.
            taken = legacy::companyNameTaken(platform::Db::shared(), m_rememberedName,
                                             TxCompanyName->text());
        }))
        return false;
    if (taken) {
        platform::inform(kAgentExists);
        return false;
    }
    // Nothing is written for an edit; it must not pass for a save.
    platform::inform(kNothingSaved);
    return false;
}

void frmCompanyMaster::LoadCompany(const QString &code)
{
    std::optional<legacy::CompanyEntry> company;
    // An error or an unknown code leaves the boxes as they were.
    if (!platform::showingErrors(
            [&] { company = legacy::loadAdvertisedCompany(platform::Db::shared(), code); })
        || !company)
        return;
    TxCompanyCode->setText(company->code);
    TxCompanyName->setText(company->name);
    TxAddress->setText(company->address);
    TxAddress1->setText(company->address1);
    TxAddress2->setText(company->address2);
    TxAddress3->setText(company->address3);
    TxPhone->setText(company->phone);
    TxEmail->setText(company->email);
    // Fax and TIN are emptied rather than loaded.
    TxFax->clear();
    TxTin->clear();
}

void frmCompanyMaster::SetCompanyEditMode(bool editing)
{
    // TIN and VAT stay open in both modes.
    for (QLineEdit *box : {TxCompanyCode, TxCompanyName, TxAddress1, TxAddress2, TxAddress3,
             TxPhone, TxFax, TxAddress, TxEmail})
        box->setEnabled(editing);
    m_buttons.setEntering(editing);
}

void frmCompanyMaster::ClearCompany()
{
    // Every added box is cleared, TIN and VAT included.
    for (QLineEdit *box : m_boxes)
        box->clear();
}

void frmCompanyMaster::CmEdit_Click()
{
    m_editFlag = true;
    // Keeps the name as it stood when Edit was pressed, for the later name check.
    m_rememberedName = TxCompanyName->text();
    SetCompanyEditMode(true);
}

void frmCompanyMaster::CmCancel_Click()
{
    // Cancel only locks the boxes; their text is not restored.
    m_editFlag = false;
    SetCompanyEditMode(false);
}

void frmCompanyMaster::CmClose_Click()
{
    platform::unloadWindow(this);
}
