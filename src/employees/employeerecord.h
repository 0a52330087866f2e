#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace employees {

// One row of the qualification grid.
struct Qualification
{
    QString qualification; // column 1; a row whose text is blank is not a qualification
    QString year;          // column 2, "Year of Passing", kept as text
    QString university;    // column 3, "School/ University"

    bool operator==(const Qualification &) const = default;
};

// One row of the standing-additions or standing-deductions grid: a monthly amount of
// one pay head until the end date (a null date means no end).
struct StandingItem
{
    QString name;   // column 1, the pay head's name as the lookup put it
    QString amount; // column 2 as typed; its leading number (platform::Val) is stored
    QDate endDate;  // column 3; kept as a date so day and month never swap
    QString code;   // column 4 (hidden), the pay head's code

    bool operator==(const StandingItem &) const = default;
};

// Everything the employee form holds for one employee, as the form shows it: texts as
// typed, codes beside the names the lookups showed, list positions (-1 = none chosen),
// ticks, dates. The savers apply the trimming, capitals and number rules themselves.
struct EmployeeRecord
{
    // "Employee Details"
    QString serial;    // TxCode
    QString codeChar;  // TxEmpCodeChar
    QString code;      // TxEmpCode
    QString name;      // TxName
    QString deptCode;  // TxDeptCode
    QString deptName;  // TxDeptName
    QString desigCode; // TxDesigCode
    QString desigName; // TxDesigName
    QString typeCode;  // Tag of TxEmpType
    QString typeName;  // TxEmpType
    QString classCode; // Tag of TxClass
    QString className; // TxClass
    QString groupCode; // Tag of TxGroup
    QString groupName; // TxGroup
    int category = -1; // CbCategory: 0 Editorial, 1 Office, 2 Press
    int gender = -1;   // CmGender: 0 Male, 1 Female
    QString bloodGroup; // TxBloodGroup: the blood group's name, stored as shown
    QDate dob;          // DtDob
    QString age;        // TxAge, set by the load only
    QDate doj;          // DtDoj
    QString unitCode;   // TxUnitCode: the unit of posting
    QString unitName;   // TxUnitName
    QString compCode;   // TxCompCode
    QString compName;   // TxCompName
    QString productCode; // Tag of TxProductCode
    QString productName; // TxProductCode
    QString workTimeCode; // Tag of TxWorkTime
    QString workTimeName; // TxWorkTime
    QString scaleCode;    // Tag of TxSalaryScale
    QString scaleName;    // TxSalaryScale
    QDate scaleDate;      // DtScale
    QString email;        // Txemail
    QString altEmail;     // TxAlternateEMail

    // State shown beside the details; written only by the discontinuation.
    bool discontinued = false; // LbStatus "DISCONTINUED"
    QDate exitDate;            // DtExit; null when a discontinued employee has none
    QString cardNo;            // LbCard
    QString companyMobile;     // TxCug
    QByteArray photo;          // the stored photo's bytes; empty when there is none
    bool hasFingerprint = false;

    // "Personal Details"
    QString address1, address2, address3; // TxAddress1..3
    QString pin, phone, mobile;           // TxPinCode, TxPhone, TxMobile
    QString pAddress1, pAddress2, pAddress3; // TxPAddress1..3
    QString pPin, pPhone, pMobile;           // TxPPinCode, TxPPhone, TxPMobile
    QString eName, eRelation, eAddress, ePhone, eMobile; // emergency contact
    int maritalStatus = -1; // CmMStatus: 0 Single, 1 Married, 2 Widowed, 3 Divorced/Seperated
    QString fatherName, motherName, spouse;
    QString child1, child2, child3;

    // "Educational Qualifications"
    std::vector<Qualification> qualifications;

    // "Other Details"
    QString pan, pfAccount, bankAccount, esiNo; // TxPanNo, TxPFAcNo, TxBankAcNo, TXESINo
    bool pf = false;         // ChPF
    bool pension = false;    // ChPension
    QString pfLimit;         // TxPFLimit
    QString basicPay;        // TxBasicPay
    QString da;              // TxDA
    QString interimRelief;   // TxInterimRelief
    QString performanceAllowance; // TxPerformancAllowance
    std::vector<StandingItem> additions;
    bool employeeEsi = false; // ChEmpEsiFlag
    bool employerEsi = false; // ChEmplrEsiFlag
    bool additionalPf = false; // ChAddPFFlag
    QString additionalPfRate;  // TxAdditionalPFRate
    bool welfareFund = false;  // ChWelfare
    bool lwFund = false;       // ChLWFund
    std::vector<StandingItem> deductions;
    QString earned; // TxEarned
    QString casual; // TxCasual
    // What the form read of the values that change elsewhere too (a leave entry moves the
    // balances, the salary run raises the pay): the update writes them back only when they
    // were changed in the form (the balances only by the user allowed to), and the pay only
    // while the row still holds the pay the form read.
    struct AsLoaded
    {
        QString earned;
        QString casual;
        QString basicPay;

        bool operator==(const AsLoaded &) const = default;
    };
    AsLoaded asLoaded;
    QString membershipNo; // TxMembershipNo
    int offDay = 0;       // weekly off: 1 Sunday ... 7 Saturday, 0 none

    bool operator==(const EmployeeRecord &) const = default;
};

// The record of a new employee: nothing of an earlier employee survives (codes kept
// beside names, weekly off, ticks and lists included), the dates are today and the
// amounts "0.00".
EmployeeRecord ClearEmployee(const QDate &today);

// The list entries, in the order whose positions are stored.
inline const QStringList kGenderItems = {QStringLiteral("Male"), QStringLiteral("Female")};
inline const QStringList kMaritalStatusItems = {QStringLiteral("Single"),
                                                QStringLiteral("Married"),
                                                QStringLiteral("Widowed"),
                                                QStringLiteral("Divorced/Seperated")};
inline const QStringList kCategoryItems = {QStringLiteral("Editorial"), QStringLiteral("Office"),
                                           QStringLiteral("Press")};

// The captions the form shows beside the record's ticks and boxes whose meaning the
// caption alone gives (the window puts them on its controls).
inline const QString kProductCaption = QStringLiteral("Product");
inline const QString kAdditionalPfCaption = QStringLiteral("Additional PF Rate");
inline const QString kPensionCaption = QStringLiteral("Eligible For  Pension ");
inline const QString kPfCaption = QStringLiteral(" Eligible For PF");
inline const QString kEmployeeEsiCaption = QStringLiteral("E S I Employee Contribution");
inline const QString kEmployerEsiCaption = QStringLiteral("E S I Employer Contribution");
inline const QString kSocietyCaption = QStringLiteral("Society");
inline const QString kWelfareFundCaption = QStringLiteral("Welfare Fund");
inline const QString kLwFundCaption = QStringLiteral("L W Fund");

// The grid headings (row 0).
inline const QStringList kQualificationHeadings = {
    QStringLiteral("Sl No"), QStringLiteral("Qualification"), QStringLiteral("Year of Passing"),
    QStringLiteral("School/ University")};
inline const QStringList kAdditionHeadings = {
    QStringLiteral("Sl No"), QStringLiteral("Other Additions"), QStringLiteral("Amt in Rs."),
    QStringLiteral("End Date"), QStringLiteral("Other Deductions Code")};
inline const QStringList kDeductionHeadings = {
    QStringLiteral("Sl No"), QStringLiteral("Other Deductions"), QStringLiteral("Amt in Rs."),
    QStringLiteral("End Date"), QStringLiteral("Other Deductions Code")};

// The weekday number of the weekly off (1 Sunday ... 7 Saturday) of a date.
int weekdayNumber(const QDate &date);

// "Sunday" for 1 ... "Saturday" for 7; empty for any other number.
QString weekdayName(int weekday);

} // namespace employees
