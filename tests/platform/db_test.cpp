#include "support/testdb.h"

#include <QDir>

using platform::Db;
using platform::DbError;
using platform::Transaction;

namespace {

const QString kInsertDepartment = QStringLiteral(
    "insert into hr_department (comp_code,dept_code,dept_name) values ('QM',?,'LOST')");
const QString kDepartmentName =
    QStringLiteral("select dept_name from hr_department where dept_code=?");

// Ends the shared connection's session from a second connection, as a restarted server
// would end it.
void killSharedSession()
{
    const QString id = Db::shared().singleValue(QStringLiteral("select connection_id()"));
    Db other(QStringLiteral("killer"));
    other.open(testdb::params());
    other.exec(QStringLiteral("KILL ?"), {id.toLongLong()});
}

} // namespace

TEST_F(DbTest, BoundValuesKeepQuotesAndBackslashesAsTyped)
{
    const QString name = QStringLiteral("O'Brien \"bonus\" \\");
    db().exec(QStringLiteral("insert into hr_department (comp_code,dept_code,dept_name) values (?,?,?)"),
              {QStringLiteral("QM"), QStringLiteral("DPTX"), name});
    EXPECT_EQ(db().singleValue(QStringLiteral("select dept_name from hr_department where dept_code=?"),
                               {QStringLiteral("DPTX")}),
              name);
}

TEST_F(DbTest, ReaderMatchesFieldNamesWithoutCaseAndSeesNull)
{
    platform::Reader r = db().query(
        QStringLiteral("select 'a' as Unit_Code, null as emp_type_Code union all select 'b', 'x'"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.text(QStringLiteral("unit_code")), QStringLiteral("a"));
    EXPECT_TRUE(r.isNull(QStringLiteral("EMP_TYPE_CODE")));
    EXPECT_EQ(r.text(QStringLiteral("emp_type_code")), QString());
    r.next();
    EXPECT_EQ(r.text(1), QStringLiteral("x"));
    r.next();
    EXPECT_TRUE(r.eof());
    EXPECT_THROW(r.text(0), DbError);
}

TEST_F(DbTest, SingleValueIsEmptyForNoRowAndForNull)
{
    EXPECT_EQ(db().singleValue(QStringLiteral("select 1 from dual where 1=0")), QString());
    EXPECT_EQ(db().singleValue(QStringLiteral("select null")), QString());
}

TEST_F(DbTest, ServerErrorsCarryTheServerText)
{
    try {
        db().query(QStringLiteral("select * from no_such_table"));
        FAIL() << "no error";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("no_such_table"))) << e.text().toStdString();
    }
}

TEST_F(DbTest, TransactionRollsBackWhenLeftWithoutCommit)
{
    const int before = testdb::count(QStringLiteral("hr_department"));
    {
        Transaction t(db());
        db().exec(QStringLiteral("insert into hr_department (comp_code,dept_code,dept_name) values ('QM','DPTZ','Z')"));
    }
    EXPECT_EQ(testdb::count(QStringLiteral("hr_department")), before);
    {
        Transaction t(db());
        db().exec(QStringLiteral("insert into hr_department (comp_code,dept_code,dept_name) values ('QM','DPTZ','Z')"));
        t.commit();
    }
    EXPECT_EQ(testdb::count(QStringLiteral("hr_department")), before + 1);
}

TEST_F(DbTest, InnerRollbackMakesTheOuterCommitFail)
{
    Transaction outer(db());
    {
        Transaction inner(db());
    }
    EXPECT_THROW(outer.commit(), DbError);
}

TEST_F(DbTest, SessionUsesLenientModeAndUtf8)
{
    EXPECT_EQ(db().singleValue(QStringLiteral("select @@session.sql_mode")),
              QStringLiteral("NO_ENGINE_SUBSTITUTION"));
    EXPECT_EQ(db().singleValue(QStringLiteral("select @@character_set_connection")),
              QStringLiteral("utf8mb4"));
    EXPECT_EQ(db().singleValue(QStringLiteral("select database()")), QStringLiteral("hr0910"));
}

TEST_F(DbTest, InListPlaceholdersBindOneValueEach)
{
    EXPECT_EQ(platform::placeholders(0), QString());
    EXPECT_EQ(platform::placeholders(3), QStringLiteral("?,?,?"));
    const QVariant found = db().singleValue(
        QStringLiteral("select count(*) from hr0910.hr_emptype where emp_type_code in (%1)")
            .arg(platform::placeholders(2)),
        {QStringLiteral("EMPT000000001"), QStringLiteral("EMPT000000002'")});
    EXPECT_EQ(found.toInt(), 1);
}

TEST_F(DbTest, ForEachRowHandsOverEveryRowInTurnWithBoundValues)
{
    QStringList seen;
    db().forEachRow(QStringLiteral("select ? as a union all select 'y' union all select null"),
                    {QStringLiteral("x")}, [&](const QSqlQuery &row) {
                        seen << (row.value(0).isNull() ? QStringLiteral("<null>")
                                                       : row.value(0).toString());
                    });
    EXPECT_EQ(seen, (QStringList{QStringLiteral("x"), QStringLiteral("y"),
                                 QStringLiteral("<null>")}));
    int calls = 0;
    db().forEachRow(QStringLiteral("select 1 from dual where 1=0"), {},
                    [&](const QSqlQuery &) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_THROW(db().forEachRow(QStringLiteral("select * from no_such_table"), {},
                                 [](const QSqlQuery &) {}),
                 DbError);
}

TEST_F(DbTest, ComparedKeysAreEqualWhereTheServerFindsTheTextsEqual)
{
    const struct
    {
        QString a;
        QString b;
    } cases[] = {
        {QStringLiteral("Basic"), QStringLiteral("BASIC  ")},
        {QStringLiteral("emp01"), QStringLiteral("EMP01")},
        {QStringLiteral("  da"), QStringLiteral("  DA ")},
        {QStringLiteral(""), QStringLiteral("   ")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.a.toStdString() + " / " + c.b.toStdString());
        EXPECT_EQ(platform::comparedKey(c.a), platform::comparedKey(c.b));
        EXPECT_EQ(db().singleValue(QStringLiteral("select ?=?"), {c.a, c.b}),
                  QStringLiteral("1"));
    }
    // Leading blanks count, on the server as in the key.
    EXPECT_NE(platform::comparedKey(QStringLiteral(" DA")),
              platform::comparedKey(QStringLiteral("DA")));
    EXPECT_EQ(db().singleValue(QStringLiteral("select ?=?"),
                               {QStringLiteral(" DA"), QStringLiteral("DA")}),
              QStringLiteral("0"));
}

TEST_F(DbTest, AfterALostConnectionTheFailedStatementThrowsAndTheNextReopensIt)
{
    db().exec(QStringLiteral("SET SESSION sql_mode=''"));
    const QString session = db().singleValue(QStringLiteral("select connection_id()"));
    killSharedSession();
    try {
        db().exec(kInsertDepartment, {QStringLiteral("DPTL")});
        FAIL() << "no error";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("The connection to the database was lost.")))
            << e.text().toStdString();
    }
    // The next statement runs on a new session set up as open() sets it up, and the failed
    // insert was not sent again.
    EXPECT_EQ(db().singleValue(kDepartmentName, {QStringLiteral("DPTL")}), QString());
    EXPECT_NE(db().singleValue(QStringLiteral("select connection_id()")), session);
    EXPECT_EQ(db().singleValue(QStringLiteral("select @@session.sql_mode")),
              QStringLiteral("NO_ENGINE_SUBSTITUTION"));
    EXPECT_EQ(db().singleValue(QStringLiteral("select @@collation_connection")),
              QStringLiteral("utf8mb4_general_ci"));
}

TEST_F(DbTest, AConnectionLostInsideATransactionIsReopenedOnlyAfterIt)
{
    {
        Transaction t(db());
        db().exec(kInsertDepartment, {QStringLiteral("DPTM")});
        killSharedSession();
        EXPECT_THROW(db().exec(kInsertDepartment, {QStringLiteral("DPTN")}), DbError);
        // A statement on a new session would run outside the transaction.
        EXPECT_THROW(db().exec(kInsertDepartment, {QStringLiteral("DPTO")}), DbError);
        EXPECT_THROW(t.commit(), DbError);
    }
    for (const QString &code : {QStringLiteral("DPTM"), QStringLiteral("DPTN"),
                               QStringLiteral("DPTO")})
        EXPECT_EQ(db().singleValue(kDepartmentName, {code}), QString()) << code.toStdString();
    Transaction again(db());
    db().exec(kInsertDepartment, {QStringLiteral("DPTP")});
    again.commit();
    EXPECT_EQ(db().singleValue(kDepartmentName, {QStringLiteral("DPTP")}), QStringLiteral("LOST"));
}

TEST_F(DbTest, ThePrivateServerKeepsItsTemporaryFilesInItsOwnFolder)
{
    // scripts/db lays out the server's folder as data/ and tmp/ side by side.
    const QDir data(db().singleValue(QStringLiteral("select @@datadir")));
    EXPECT_EQ(QDir::cleanPath(db().singleValue(QStringLiteral("select @@tmpdir"))),
              QDir::cleanPath(data.absoluteFilePath(QStringLiteral("../tmp"))));
}
