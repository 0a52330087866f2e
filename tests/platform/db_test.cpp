/*
 * Exercises the platform Db wrapper against a live MySQL server through the QMYSQL driver: bound
 * values, row readers, error wording, transaction guards, session setup, reopening of lost
 * sessions, lock waits, deadlocks and statement preparation. Most tests run on the fixture's db()
 * connection, while the helpers in the anonymous namespace use Db::shared(). Other sessions come
 * from separately named Db objects or from the workstation helpers, which run a callback on a
 * connection of their own. Rows are inserted with the fixed name 'LOST', so reading back 'LOST' or
 * an empty text shows whether a row exists and was left unchanged.
 */
#include "support/heldtables.h"
#include "support/testdb.h"
#include "support/user_builders.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlError>

#include <chrono>
#include <functional>
#include <thread>

using platform::Db;
using platform::DbError;
using platform::Transaction;

namespace {

// Only the department code is bound. The name is always 'LOST', which later reads compare against.
const QString kInsertDepartment = QStringLiteral(
    "insert into hr_department (comp_code,dept_code,dept_name) values ('QM',?,'LOST')");
// singleValue gives an empty text when no row matches, so an empty result means the department is
// absent.
const QString kDepartmentName =
    QStringLiteral("select dept_name from hr_department where dept_code=?");
// The new name is bound first and the code second, so the values in each call's list must follow
// that order.
const QString kRenameDepartment =
    QStringLiteral("update hr_department set dept_name=? where dept_code=?");
// Sent as plain text, so that reading them prepares no statement.
const QString kStatementsPrepared = QStringLiteral(
    "select variable_value from information_schema.session_status where "
    "variable_name='COM_STMT_PREPARE'");
// Read with the prepared counter: prepared minus closed is the number of statements this session
// still holds.
const QString kStatementsClosed = QStringLiteral(
    "select variable_value from information_schema.session_status where "
    "variable_name='COM_STMT_CLOSE'");

// A counter of the server's status for this session.
qlonglong sessionStatus(const QString &statement)
{
    // Both counters are read from information_schema as a single value and converted to a number,
    // so two readings can be subtracted.
    return Db::shared().singleValue(statement).toLongLong();
}

// What a connection of its own saw when this one ended its session while a statement of it
// waited for a row that this one holds.
struct KilledMidStatement
{
    QString error;        // the waiting statement's error
    QString readAfter;    // the statement after it
    int renamedAfter = 0; // the waiting statement sent again, which the lost session had kept
    // connection_id() read before and after the kill; values that differ show that the later
    // statements ran on a new session.
    QString sessionBefore;
    QString sessionAfter;
};

// The order matters. The shared connection locks the row, the other connection's rename starts
// waiting on it, its session is killed, and only then is the lock released.
KilledMidStatement killMidStatement(const QString &code)
{
    // The other thread writes these fields, and they are read only after join(), so the two
    // threads never touch them at the same time.
    KilledMidStatement seen;
    // The guard keeps the row lock for the whole kill, so the other connection's rename is still
    // waiting when its session ends.
    Transaction held(Db::shared());
    // "for update" takes a lock on the row that lasts until the transaction ends.
    Db::shared().query(kDepartmentName + QStringLiteral(" for update"), {code});
    // The callback runs on the other workstation's own connection and captures code and seen by
    // reference. That is valid because join() happens before this function returns.
    userbuilders::OtherWorkstation other([&](Db &own) {
        // Runs a statement on the session before it is killed, so the session has already been
        // used when it is lost.
        own.singleValue(kDepartmentName, {code});
        seen.sessionBefore = own.singleValue(QStringLiteral("select connection_id()"));
        try {
            // Blocks on the locked row until the kill ends the session; the resulting DbError is
            // caught so the callback can go on.
            own.exec(kRenameDepartment, {QStringLiteral("KILLED"), code});
        } catch (const DbError &e) {
            seen.error = e.text();
        }
        // The held transaction changed nothing, so this read on the reopened session should still
        // give 'LOST'.
        seen.readAfter = own.singleValue(kDepartmentName, {code});
        // exec returns the number of rows changed; 1 shows the rename was carried out on the new
        // session.
        seen.renamedAfter = own.exec(kRenameDepartment, {QStringLiteral("AGAIN"), code});
        seen.sessionAfter = own.singleValue(QStringLiteral("select connection_id()"));
    });
    // Killing before the update waits would end an idle session, which is a different case from a
    // session lost mid-statement.
    EXPECT_TRUE(other.waitForLockWait()) << "the update never waited";
    // The other connection's id is bound, so only its session ends and the shared one keeps
    // running.
    Db::shared().exec(QStringLiteral("KILL CONNECTION ?"), {other.connectionId()});
    // Must come before join(). Otherwise the thread's second rename would wait on the still-held
    // row, and join() would block.
    held.commit();
    other.join();
    // An empty error means nothing escaped the callback besides the DbError it caught itself.
    EXPECT_EQ(other.error(), QString());
    return seen;
}

// The error a rename of the department on the shared connection fails with; one of the
// program's own (code 0) when it goes through.
DbError renameFailure(const QString &code)
{
    try {
        Db::shared().exec(kRenameDepartment, {QStringLiteral("RENAMED"), code});
    } catch (const DbError &e) {
        return e;
    }
    // Returned instead of thrown, so a rename that succeeds shows up in the caller's code check
    // instead of passing unnoticed.
    return DbError(QStringLiteral("The rename went through."));
}

} // namespace

// The name mixes a single quote, double quotes and a trailing backslash, so a statement built by
// pasting text would break. Bound values must come back exactly as typed.
TEST_F(DbTest, BoundValuesKeepQuotesAndBackslashesAsTyped)
{
    const QString name = QStringLiteral("O'Brien \"bonus\" \\");
    db().exec(QStringLiteral("insert into hr_department (comp_code,dept_code,dept_name) values (?,?,?)"),
              {QStringLiteral("QM"), QStringLiteral("DPTX"), name});
    EXPECT_EQ(db().singleValue(QStringLiteral("select dept_name from hr_department where dept_code=?"),
                               {QStringLiteral("DPTX")}),
              name);
}

// Field names are looked up without regard to case, and a NULL reads as an empty text while isNull
// tells it apart. Reading past the last row throws.
TEST_F(DbTest, ReaderMatchesFieldNamesWithoutCaseAndSeesNull)
{
    platform::Reader r = db().query(
        QStringLiteral("select 'a' as Unit_Code, null as emp_type_Code union all select 'b', 'x'"));
    // ASSERT stops the test here, because reading a field with no current row would throw.
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.text(QStringLiteral("unit_code")), QStringLiteral("a"));
    EXPECT_TRUE(r.isNull(QStringLiteral("EMP_TYPE_CODE")));
    EXPECT_EQ(r.text(QStringLiteral("emp_type_code")), QString());
    r.next();
    // Reads by column position: column 1 of the second row is the 'x' in place of the first row's
    // null.
    EXPECT_EQ(r.text(1), QStringLiteral("x"));
    r.next();
    EXPECT_TRUE(r.eof());
    // Past the last row, reading throws DbError instead of returning an empty text.
    EXPECT_THROW(r.text(0), DbError);
}

// Both cases give the same empty text, so a caller that must tell a missing row from a NULL has to
// use a Reader and isNull.
TEST_F(DbTest, SingleValueIsEmptyForNoRowAndForNull)
{
    EXPECT_EQ(db().singleValue(QStringLiteral("select 1 from dual where 1=0")), QString());
    EXPECT_EQ(db().singleValue(QStringLiteral("select null")), QString());
}

// The server's words say what went wrong; the driver's ("QMYSQL: Unable to prepare statement")
// only which call failed, and are never shown.
TEST_F(DbTest, AnErrorSaysTheServersWordsAlone)
{
    // fails must throw a DbError. words is matched against the whole error text, and code is the
    // server's error number.
    struct Case
    {
        const char *what;
        std::function<void()> fails;
        const char *words; // the whole text, as a pattern
        int code;
    };
    // The backslash escapes the dot for the regular expression. The name is the session's default
    // database, which is checked below.
    const char *noTable = R"(Table 'hr0910\.no_such_table' doesn't exist)";
    const Case cases[] = {
        {"a statement on a missing table",
         [] { Db::shared().query(QStringLiteral("select * from no_such_table")); }, noTable,
         1146},
        {"a statement with bound values on a missing table",
         [] { Db::shared().query(QStringLiteral("select * from no_such_table where a=?"), {1}); },
         noTable, 1146},
        {"a change on a missing table",
         [] { Db::shared().exec(QStringLiteral("delete from no_such_table where a=?"), {1}); },
         noTable, 1146},
        {"a refused sign-in",
         [] {
             // Copies the test's connection settings, changes only the password, and opens a
             // separately named connection so the shared one is untouched.
             platform::ConnectionParams refused = testdb::params();
             refused.password = QStringLiteral("not the password");
             Db(QStringLiteral("refused")).open(refused);
         },
         R"(Access denied for user 'root'@'[^']+' \(using password: YES\))", 1045},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.fails();
            // Reached only when the call returned normally, which counts as a failure.
            ADD_FAILURE() << "no error";
        } catch (const DbError &e) {
            // anchoredPattern requires the whole text to match, so any driver words in front of
            // the server's words would fail the test.
            const QRegularExpression words(QRegularExpression::anchoredPattern(c.words));
            EXPECT_TRUE(words.match(e.text()).hasMatch()) << e.text().toStdString();
            EXPECT_EQ(e.code(), c.code);
        }
    }
}

// Needs no server, because errorWords works on a QSqlError alone. When the server's text is empty,
// a fixed sentence is chosen by the error's type. Statement and unknown errors share one sentence.
TEST(DbErrorWordsTest, AFailureTheServerGaveNoWordsForIsSaidInPlainOnes)
{
    struct Case
    {
        const char *driver;
        QSqlError::ErrorType type;
        const char *words;
    };
    const Case cases[] = {
        {"QMYSQL: Unable to connect", QSqlError::ConnectionError,
         "The connection to the database server could not be made, and the server gave no "
         "reason."},
        {"QMYSQL: Unable to prepare statement", QSqlError::StatementError,
         "The database server did not carry out the statement, and gave no reason."},
        {"QMYSQL: Unable to commit transaction", QSqlError::TransactionError,
         "The database server did not begin, save or undo the transaction, and gave no "
         "reason."},
        {"QMYSQL: Unable to fetch data", QSqlError::UnknownError,
         "The database server did not carry out the statement, and gave no reason."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.driver);
        // A text of only a blank counts as no text, just like an empty one.
        for (const QString &server : {QString(), QStringLiteral(" ")}) {
            // The arguments are the driver's text, the server's text and the error type.
            const QSqlError error(QString::fromUtf8(c.driver), server, c.type);
            EXPECT_EQ(platform::errorWords(error), QString::fromUtf8(c.words));
        }
    }
}

// A guard that goes out of scope without commit() undoes its insert, and the same insert under a
// guard that commits is kept. Counting the rows before and after shows both.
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

// The inner guard is left without committing, which undoes the whole transaction, so the outer
// commit throws instead of saving half the work.
TEST_F(DbTest, InnerRollbackMakesTheOuterCommitFail)
{
    Transaction outer(db());
    {
        Transaction inner(db());
    }
    EXPECT_THROW(outer.commit(), DbError);
}

// commitAndChain saves what came before and opens a new transaction at once. The separate
// "onlooker" session can only see committed rows, so what it reads shows which inserts were saved.
TEST_F(DbTest, AChainedCommitKeepsWhatCameBeforeAndTheGuardUndoesOnlyWhatCameAfter)
{
    // Seen from another session: what a chained commit committed is there for everyone.
    Db other(QStringLiteral("onlooker"));
    other.open(testdb::params());
    // Reads on the onlooker's own session; an empty text means that session cannot see the row.
    const auto seen = [&other](const char *code) {
        return other.singleValue(kDepartmentName, {QString::fromLatin1(code)});
    };
    {
        Transaction t(db());
        db().exec(kInsertDepartment, {QStringLiteral("DPTA")});
        t.commitAndChain();
        EXPECT_TRUE(db().inTransaction());
        EXPECT_EQ(seen("DPTA"), QStringLiteral("LOST"));
        db().exec(kInsertDepartment, {QStringLiteral("DPTB")});
        t.commitAndChain();
        db().exec(kInsertDepartment, {QStringLiteral("DPTC")});
        // DPTC comes after the last chain point and is not yet committed, so the other session
        // cannot see it.
        EXPECT_EQ(seen("DPTC"), QString());
    }
    // Leaving the guard ends the chained transaction and undoes DPTC.
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(seen("DPTA"), QStringLiteral("LOST"));
    EXPECT_EQ(seen("DPTB"), QStringLiteral("LOST"));
    EXPECT_EQ(seen("DPTC"), QString());
    // After the last commit nothing is open: a statement then commits on its own.
    {
        // A chain followed by commit: DPTD is committed by commit(), and DPTE runs with no guard,
        // so it commits on its own.
        Transaction t(db());
        t.commitAndChain();
        db().exec(kInsertDepartment, {QStringLiteral("DPTD")});
        t.commit();
    }
    db().exec(kInsertDepartment, {QStringLiteral("DPTE")});
    EXPECT_EQ(seen("DPTD"), QStringLiteral("LOST"));
    EXPECT_EQ(seen("DPTE"), QStringLiteral("LOST"));
}

// commitAndChain throws with no transaction open, and also on an inner guard. When the inner guard
// ends, it undoes the outer work as well.
TEST_F(DbTest, OnlyTheOutermostOpenTransactionIsChained)
{
    EXPECT_THROW(db().commitAndChain(), DbError);
    Transaction outer(db());
    db().exec(kInsertDepartment, {QStringLiteral("DPTF")});
    {
        Transaction inner(db());
        EXPECT_THROW(inner.commitAndChain(), DbError);
    }
    // The inner guard took the outer transaction with it.
    EXPECT_THROW(outer.commitAndChain(), DbError);
    // DPTF, inserted under the outer guard, is gone once the inner guard has undone the
    // transaction.
    EXPECT_EQ(db().singleValue(kDepartmentName, {QStringLiteral("DPTF")}), QString());
}

// open() sets the session's SQL mode to exactly NO_ENGINE_SUBSTITUTION with no strict flags, the
// utf8mb4 character set, and hr0910 as the default database.
TEST_F(DbTest, SessionUsesLenientModeAndUtf8)
{
    EXPECT_EQ(db().singleValue(QStringLiteral("select @@session.sql_mode")),
              QStringLiteral("NO_ENGINE_SUBSTITUTION"));
    EXPECT_EQ(db().singleValue(QStringLiteral("select @@character_set_connection")),
              QStringLiteral("utf8mb4"));
    EXPECT_EQ(db().singleValue(QStringLiteral("select database()")), QStringLiteral("hr0910"));
}

// placeholders(n) gives n question marks joined by commas, and nothing for 0. The second code
// carries a quote, which is bound as part of the value instead of ending a literal.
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

// The callback gets the query positioned on each row in turn. The bound value fills the first row,
// a NULL stays NULL, no rows means no calls, and a failing statement throws DbError.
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

// comparedKey must give equal keys exactly where the server's comparison says the texts are equal.
// The cases cover case differences, trailing blanks, and an empty text against blanks alone.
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
        // The server answers a comparison with 1 or 0, read here as text.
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
    // The SQL mode is cleared first, so seeing NO_ENGINE_SUBSTITUTION later proves the new session
    // went through open()'s setup.
    db().exec(QStringLiteral("SET SESSION sql_mode=''"));
    const QString session = db().singleValue(QStringLiteral("select connection_id()"));
    // Ends the shared connection's session on the server while the client still thinks it is open.
    testdb::killSharedSession();
    try {
        // This first statement after the kill fails. Its error text starts with the
        // lost-connection sentence.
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
    // The new session also gets open()'s utf8mb4_general_ci collation.
    EXPECT_EQ(db().singleValue(QStringLiteral("select @@collation_connection")),
              QStringLiteral("utf8mb4_general_ci"));
}

// The server restarted while the clerk read the screen: his next press works.
TEST_F(DbTest, ASessionEndedWhileTheConnectionSatIdleIsOpenedAgainForTheNextStatement)
{
    // Unlike the test above, no statement fails here: after the kill and the pause, the next
    // insert simply goes through on a reopened session.
    const QString session = db().singleValue(QStringLiteral("select connection_id()"));
    testdb::killSharedSession();
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    db().exec(kInsertDepartment, {QStringLiteral("DPTI")});
    EXPECT_EQ(db().singleValue(kDepartmentName, {QStringLiteral("DPTI")}), QStringLiteral("LOST"));
    EXPECT_NE(db().singleValue(QStringLiteral("select connection_id()")), session);
}

// Work that keeps something in its session (the salary work's hold) never goes on in another.
TEST_F(DbTest, WhileASessionIsPinnedALostSessionIsNotOpenedAgain)
{
    {
        // While the pin lives, a lost session is not reopened. The loop sends two statements to
        // show the second one is refused too, not only the first.
        const Db::SessionPin pin(db());
        testdb::killSharedSession();
        for (int statement = 0; statement < 2; ++statement) {
            try {
                db().singleValue(QStringLiteral("select 1"));
                ADD_FAILURE() << "statement " << statement << " ran on a new session";
            } catch (const DbError &e) {
                EXPECT_TRUE(
                    e.text().startsWith(QStringLiteral("The connection to the database was lost.")))
                    << e.text().toStdString();
            }
        }
    }
    // Once the pin is gone, the next statement reopens the session and runs.
    EXPECT_EQ(db().singleValue(QStringLiteral("select 1")), QStringLiteral("1"));
}

// The session is lost while a guard is open, so every statement and the commit under that guard
// throw. Nothing sent under it is saved, including DPTM, which was sent before the kill.
TEST_F(DbTest, AConnectionLostInsideATransactionIsReopenedOnlyAfterIt)
{
    {
        Transaction t(db());
        db().exec(kInsertDepartment, {QStringLiteral("DPTM")});
        testdb::killSharedSession();
        EXPECT_THROW(db().exec(kInsertDepartment, {QStringLiteral("DPTN")}), DbError);
        // A statement on a new session would run outside the transaction.
        EXPECT_THROW(db().exec(kInsertDepartment, {QStringLiteral("DPTO")}), DbError);
        EXPECT_THROW(t.commit(), DbError);
    }
    for (const QString &code : {QStringLiteral("DPTM"), QStringLiteral("DPTN"),
                               QStringLiteral("DPTO")})
        EXPECT_EQ(db().singleValue(kDepartmentName, {code}), QString()) << code.toStdString();
    // After the guard ends, a new transaction opens a new session and commits normally.
    Transaction again(db());
    db().exec(kInsertDepartment, {QStringLiteral("DPTP")});
    again.commit();
    EXPECT_EQ(db().singleValue(kDepartmentName, {QStringLiteral("DPTP")}), QStringLiteral("LOST"));
}

// Whoever holds the row, another workstation or the administrator's work on its table, a
// statement that waits for it in vain says so in the program's words and changes nothing.
TEST_F(DbTest, AWaitForAHeldRecordThatRunsOutSaysWhoseWorkMayHoldIt)
{
    // Each holder in kHolders holds this one row in turn. The shared rename times out with
    // kLockWaitTimeout and the same program sentence, and the row keeps its name.
    const QString code = QStringLiteral("DPTH");
    db().exec(kInsertDepartment, {code});
    for (const testdb::HolderCase &c : testdb::kHolders) {
        SCOPED_TRACE(c.name);
        // held and wait live only for one pass of the loop, so each holder's hold, and the
        // shortened wait, ends before the next holder starts.
        const testdb::HeldElsewhere held(c.holder, QStringLiteral("hr0910.hr_department"),
                                         QStringLiteral("dept_code"), code);
        const testdb::ShortLockWaits wait;
        // With the wait shortened, the rename gives up on the held row instead of waiting the full
        // time.
        const DbError failed = renameFailure(code);
        EXPECT_EQ(failed.code(), platform::kLockWaitTimeout);
        EXPECT_EQ(failed.text(),
                  QStringLiteral("The database stopped waiting for a record that the work of "
                                 "another workstation, or the administrator's (a change of the "
                                 "database or a backup, say), holds. Try again when that work has "
                                 "ended."));
    }
    EXPECT_EQ(db().singleValue(kDepartmentName, {code}), QStringLiteral("LOST"));
}

// The server waits a day for a table that a change of the database or a backup holds; the
// program's sessions wait as long as they do for a record, then say who may hold it.
TEST_F(DbTest, ASessionWaitsForAHeldTableAsLongAsForAHeldRecord)
{
    // A fresh connection shows what open() sets, not anything an earlier test changed. If
    // innodb_lock_wait_timeout is 50, both queries must give "50/50".
    platform::Db fresh(QStringLiteral("fresh"));
    fresh.open(testdb::params());
    EXPECT_EQ(fresh.singleValue(QStringLiteral("select concat(@@session.lock_wait_timeout, '/', "
                                               "@@session.innodb_lock_wait_timeout)")),
              fresh.singleValue(QStringLiteral("select concat(@@session.innodb_lock_wait_timeout, "
                                               "'/', @@session.innodb_lock_wait_timeout)")));
}

// This connection and another each wait for a row the other holds, and the server undoes this
// one's whole transaction. The error says so in the program's words, and nothing sent after it
// under the same guard is written on its own outside the transaction: the statements and the
// commit are refused, and the next transaction goes through.
TEST_F(DbTest, ADeadlockUndoesTheWholeTransactionAndNothingAfterItUnderTheGuardIsWritten)
{
    // This transaction locks first, and the other connection locks second, then waits for first,
    // while this one waits for second. The other's twenty inserts give its transaction more
    // changed rows than this one's single rename, and the server undoes this connection's
    // transaction.
    const QString first = QStringLiteral("DPTA");
    const QString second = QStringLiteral("DPTB");
    const QString after = QStringLiteral("DPTC");
    db().exec(kInsertDepartment, {first});
    db().exec(kInsertDepartment, {second});
    {
        Transaction t(db());
        db().exec(kRenameDepartment, {QStringLiteral("BEFORE"), first});
        userbuilders::CrossingWorkstation other(
            [&](Db &own) {
                for (int n = 0; n < 20; ++n)
                    own.exec(kInsertDepartment, {QStringLiteral("DPTW%1").arg(n)});
                own.exec(kRenameDepartment, {QStringLiteral("OTHER"), second});
            },
            [&](Db &own) { own.exec(kRenameDepartment, {QStringLiteral("OTHER"), first}); });
        // holding() must be true before this rename, so the other connection already holds second
        // when the rename asks for it.
        ASSERT_TRUE(other.holding());
        const DbError failed = renameFailure(second);
        EXPECT_EQ(failed.code(), platform::kDeadlock);
        EXPECT_EQ(failed.text(),
                  QStringLiteral("Nothing of the change under way was saved: it and the work of "
                                 "another workstation each waited for a record that the other "
                                 "held, and the database undid this change so that the other "
                                 "could go on. Press the same button again to make the change."));
        // crossed() shows that the other connection's own rename of first went on once this
        // transaction was undone.
        EXPECT_TRUE(other.crossed()) << other.error().toStdString();
        // After the deadlock the guard refuses further statements, so this insert cannot run on
        // its own outside a transaction.
        EXPECT_THROW(db().exec(kInsertDepartment, {after}), DbError);
        EXPECT_THROW(t.commit(), DbError);
    }
    // The BEFORE rename of first was undone with the rest of the transaction.
    for (const QString &code : {first, second})
        EXPECT_EQ(db().singleValue(kDepartmentName, {code}), QStringLiteral("LOST"));
    EXPECT_EQ(db().singleValue(kDepartmentName, {after}), QString());
    // A new guard works normally after the refused one has ended.
    Transaction again(db());
    db().exec(kRenameDepartment, {QStringLiteral("AGAIN"), first});
    again.commit();
    EXPECT_EQ(db().singleValue(kDepartmentName, {first}), QStringLiteral("AGAIN"));
}

// The rename is killed mid-statement: it fails with the lost-connection sentence, and the
// following statements run on a new session. The final read shows the AGAIN rename made there was
// saved.
TEST_F(DbTest, ASessionEndedWhileItsStatementRunsIsLostAndTheNextStatementReopensIt)
{
    db().exec(kInsertDepartment, {QStringLiteral("DPTK")});
    const KilledMidStatement seen = killMidStatement(QStringLiteral("DPTK"));
    EXPECT_TRUE(seen.error.startsWith(QStringLiteral("The connection to the database was lost.")))
        << seen.error.toStdString();
    // A new session, whose statements are prepared on it: the ones the lost session had
    // prepared went with it.
    EXPECT_EQ(seen.readAfter, QStringLiteral("LOST"));
    EXPECT_EQ(seen.renamedAfter, 1);
    EXPECT_NE(seen.sessionAfter, seen.sessionBefore);
    EXPECT_EQ(db().singleValue(kDepartmentName, {QStringLiteral("DPTK")}),
              QStringLiteral("AGAIN"));
}

// The connection kills its own session (1927) or only its own statement (1317). Only the first
// case brings the lost-connection sentence and a new session; in both cases the server's own words
// stay in the text.
TEST_F(DbTest, AnErrorThatEndsTheSessionReopensItAndOneThatLeavesItKeepsIt)
{
    const struct
    {
        const char *name;
        QString statement; // given this session's id
        QString serverText;
        bool lost;
    } cases[] = {
        {"the session ended in the middle of its statement (1927)",
         QStringLiteral("KILL CONNECTION ?"), QStringLiteral("Connection was killed"), true},
        {"the statement interrupted, the session kept (1317)", QStringLiteral("KILL QUERY ?"),
         QStringLiteral("Query execution was interrupted"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString session = db().singleValue(QStringLiteral("select connection_id()"));
        try {
            // The session's own id is bound, so each case hits the connection that sends it.
            db().exec(c.statement, {session.toLongLong()});
            ADD_FAILURE() << "no error";
        } catch (const DbError &e) {
            EXPECT_TRUE(e.text().contains(c.serverText)) << e.text().toStdString();
            EXPECT_EQ(e.text().startsWith(QStringLiteral("The connection to the database was lost.")),
                      c.lost)
                << e.text().toStdString();
        }
        // The connection id after the error differs from the one before only in the case where the
        // session was lost.
        EXPECT_EQ(db().singleValue(QStringLiteral("select connection_id()")) != session, c.lost);
    }
}

// Three runs of an update raise the session's prepare counter by 1, and three runs of a select
// raise it by 3. Then a hundred different texts leave at most 64 statements open.
TEST_F(DbTest, AStatementThatWritesIsPreparedOnceForItsTextAndOneThatReadsForEachUse)
{
    db().exec(kInsertDepartment, {QStringLiteral("DPTR")});
    const struct
    {
        const char *name;
        QString statement;
        platform::Params params;
        qlonglong preparedForThree;
    } cases[] = {
        {"an update, kept", kRenameDepartment, {QStringLiteral("R"), QStringLiteral("DPTR")}, 1},
        {"a select, whose rows the client library would hold", kDepartmentName,
         {QStringLiteral("DPTR")}, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The counters are read as plain text, so reading them adds nothing to the counts they
        // report.
        const qlonglong before = sessionStatus(kStatementsPrepared);
        for (int i = 0; i < 3; ++i)
            db().exec(c.statement, c.params);
        EXPECT_EQ(sessionStatus(kStatementsPrepared) - before, c.preparedForThree);
    }
    // Texts made anew for each call (an "in" list of every length) are not all kept.
    for (int n = 1; n <= 100; ++n)
        db().exec(QStringLiteral("update hr_department set dept_name='R' where dept_code in (%1)")
                      .arg(platform::placeholders(n)),
                  platform::Params(n, QStringLiteral("DPTR")));
    EXPECT_LE(sessionStatus(kStatementsPrepared) - sessionStatus(kStatementsClosed), 64);
}

// While forEachRow walks the rows of a text, the same text is run again by query() and by a nested
// forEachRow. The outer rows stay intact, and each outer row adds the four inner values.
TEST_F(DbTest, AStatementSentWhileForEachRowReadsTheSameTextLeavesItsRowsAlone)
{
    // Bound numbers come back as numbers: a column of a bare "?" is as wide as the server
    // guessed it when the statement was prepared.
    const QString pair =
        QStringLiteral("select cast(? as signed) as n union all select cast(? as signed)");
    QStringList outer;
    QStringList inner;
    db().forEachRow(pair, {1, 2}, [&](const QSqlQuery &row) {
        outer << row.value(0).toString();
        // rows() gives every row as a list of values; the first value of each is the number.
        const platform::Reader r = db().query(pair, {10, 20});
        for (const QVariantList &values : r.rows())
            inner << values.value(0).toString();
        db().forEachRow(pair, {30, 40},
                        [&](const QSqlQuery &nested) { inner << nested.value(0).toString(); });
    });
    EXPECT_EQ(outer, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    const QStringList once{QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"),
                           QStringLiteral("40")};
    // Two outer rows, each adding 10, 20, 30 and 40, so the inner list holds the four values
    // twice.
    EXPECT_EQ(inner, once + once);
    // A statement that returns rows is prepared for each use, so the text answers again.
    EXPECT_EQ(db().singleValue(pair, {5, 6}), QStringLiteral("5"));
}

TEST_F(DbTest, ThePrivateServerKeepsItsTemporaryFilesInItsOwnFolder)
{
    // scripts/db lays out the server's folder as data/ and tmp/ side by side.
    const QDir data(db().singleValue(QStringLiteral("select @@datadir")));
    // cleanPath resolves the "..", so the temporary folder must be the tmp folder beside the data
    // folder, whatever trailing separators the server reports.
    EXPECT_EQ(QDir::cleanPath(db().singleValue(QStringLiteral("select @@tmpdir"))),
              QDir::cleanPath(data.absoluteFilePath(QStringLiteral("../tmp"))));
}
