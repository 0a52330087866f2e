/*
 * Checks that admin::splitStatements cuts SQL text at each semicolon that stands outside a quoted
 * text, a backquoted name or a comment. Each statement loses its semicolon and the blanks around
 * it, and a piece that holds nothing but comments or blanks yields no statement. A comment stays
 * inside the text of the statement it precedes. A backslash escapes inside quoted texts but not
 * inside backquoted names, and "--" begins a comment only when a blank follows it, so "1--1" is
 * not a comment.
 */
#include "admin/statements.h"

#include <gtest/gtest.h>

TEST(Statements, ASemicolonEndsAStatementOnlyOutsideQuotesNamesAndComments)
{
    struct Case
    {
        const char *name;
        const char *text;
        QStringList statements;
    };
    const Case cases[] = {
        {"two statements", "SELECT 1; SELECT 2;", {"SELECT 1", "SELECT 2"}},
        {"the last without its semicolon", "SELECT 1;\nSELECT 2\n", {"SELECT 1", "SELECT 2"}},
        {"a text", "INSERT INTO t VALUES ('a;b'); SELECT 1",
         {"INSERT INTO t VALUES ('a;b')", "SELECT 1"}},
        {"a doubled quote", "SELECT 'it''s;'; SELECT 2", {"SELECT 'it''s;'", "SELECT 2"}},
        {"an escaped quote", R"(SELECT 'a\';b'; SELECT 2)", {R"(SELECT 'a\';b')", "SELECT 2"}},
        {"a backslash at a text's end", R"(SELECT 'a\\'; SELECT ';')",
         {R"(SELECT 'a\\')", "SELECT ';'"}},
        {"a double-quoted text", R"(SELECT "x;\"y"; SELECT 2)", {R"(SELECT "x;\"y")", "SELECT 2"}},
        {"a quoted name", "SELECT `a;b\\` FROM t; SELECT 2", {"SELECT `a;b\\` FROM t", "SELECT 2"}},
        {"a dash comment", "SELECT 1 -- one; two\n; SELECT 2",
         {"SELECT 1 -- one; two", "SELECT 2"}},
        {"two dashes without a blank", "SELECT 1--1; SELECT 2", {"SELECT 1--1", "SELECT 2"}},
        {"a hash comment", "# a; b\nSELECT 1;", {"# a; b\nSELECT 1"}},
        {"a block comment", "SELECT /* a; 'b */ 1; SELECT 2", {"SELECT /* a; 'b */ 1", "SELECT 2"}},
        {"comments alone", "-- a comment;\n/* another; */\n;\n  ;", {}},
        {"a comment at the end", "SELECT 1;\n-- the end", {"SELECT 1"}},
        {"quotes inside a comment", "-- it's\nSELECT 'x';", {"-- it's\nSELECT 'x'"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The whole list must match, count and order included.
        EXPECT_EQ(admin::splitStatements(QString::fromUtf8(c.text)), c.statements);
    }
}
