#pragma once

#include "masters/savestatus.h"
#include "platform/db.h"
#include "shell/rights.h"
#include "shell/session.h"

#include <QString>

#include <optional>
#include <vector>

namespace masters {

// One member of the code-and-name family: its table and columns, the counter its codes
// come from and who may add rows. Every member stores names trimmed and in capitals,
// tests new names against the rows of the current company and changes only rows of the
// current unit and company.
struct CodeNameConfig
{
    QString table;                  // in the personnel schema, e.g. "hr_department"
    QString codeColumn;             // e.g. "dept_code"
    QString nameColumn;             // e.g. "dept_name"
    QString counter;                // the counter id, or its prefix when it is kept per company
    bool counterPerCompany = false; // id = prefix + company + "_TVM"
    // The right to add and rename rows; every user has it when there is none.
    std::optional<shell::rights::Right> right;
};

CodeNameConfig departments();
CodeNameConfig employeeGroups();
CodeNameConfig classes();
CodeNameConfig salaryAdditionHeads();
CodeNameConfig salaryDeductionHeads();
CodeNameConfig designations();
CodeNameConfig bloodGroups();

struct CodeName
{
    QString code;
    QString name;
};

class CodeNameStore
{
public:
    CodeNameStore(CodeNameConfig config, platform::Db &db, const mdlTarvelo::SessionState &session);

    const CodeNameConfig &config() const { return m_config; }
    // The counter the current company's codes come from.
    QString counterId() const;
    bool mayChange() const;

    // Every row of every unit and company, by name.
    std::vector<CodeName> list() const;

    // Adds a row under the next code of the counter, taken inside the insert's
    // transaction; the result carries the code stored. A name longer than its column fails
    // with a message of its own, as does a rename.
    SaveResult insert(const QString &typedName);
    // Renames the row of the current unit and company that has the code.
    SaveResult update(const QString &code, const QString &typedName);

private:
    // A name longer than its column is refused, never cut; throws DbError.
    void requireNameFits(const QString &name) const;

    CodeNameConfig m_config;
    platform::Db &m_db;
    const mdlTarvelo::SessionState &m_session;
};

} // namespace masters
