/*
 * Checks admin::Secrets::read when standard input is a pipe. PipedInput fills a pipe, makes it
 * standard input for its lifetime, and puts the old input back when it goes. Each read takes one
 * line as a password, and bytes no password can hold come back as a refusal with an empty
 * password.
 */
#include "admin/secrets.h"

#include <QByteArray>
#include <QString>

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace std::literals;

namespace {

// The name each refusal opens with.
const QString kNamed = QStringLiteral("the password of tarvelo at 127.0.0.1");

// Standard input of this process is a pipe that holds INPUT and then ends, while it lives, as
// when a script pipes the passwords to a command.
class PipedInput
{
public:
    explicit PipedInput(std::string_view input)
    {
        // The whole input is written before anything reads it, so it must fit in the pipe's
        // buffer. Closing the writing end is what lets the reader see the end of the input.
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        EXPECT_EQ(write(ends[1], input.data(), input.size()), ssize_t(input.size()));
        close(ends[1]);
        // The old standard input is kept so the destructor can restore it. After dup2 the reading
        // end is open as descriptor 0, so its own descriptor can be closed.
        m_saved = dup(STDIN_FILENO);
        dup2(ends[0], STDIN_FILENO);
        close(ends[0]);
    }
    ~PipedInput()
    {
        dup2(m_saved, STDIN_FILENO);
        close(m_saved);
    }
    // A copy would restore the old input twice and close m_saved twice.
    PipedInput(const PipedInput &) = delete;
    PipedInput &operator=(const PipedInput &) = delete;

private:
    int m_saved = -1;
};

} // namespace

TEST(SecretsTest, APipedLineLosesItsLineEndAndNothingElse)
{
    struct Case
    {
        const char *what;
        std::string_view input;
        std::vector<std::string_view> passwords; // read one after the other
    };
    // Only a final "\n" or "\r\n" is removed. A lone "\r", blanks, a tab and a byte order mark all
    // stay, and no input at all gives an empty password with no refusal. The last case reads three
    // passwords, one line each, from one pipe.
    const Case cases[] = {
        {"a line feed", "plain\n"sv, {"plain"sv}},
        {"a carriage return and a line feed", "written on Windows\r\n"sv,
         {"written on Windows"sv}},
        {"a carriage return inside", "a\rb\n"sv, {"a\rb"sv}},
        {"a carriage return before the line end", "a\r\r\n"sv, {"a\r"sv}},
        {"a carriage return at the end of the input", "a\r"sv, {"a\r"sv}},
        {"no line end", "last"sv, {"last"sv}},
        {"blanks and a tab at the ends", " \tx \n"sv, {" \tx "sv}},
        {"an empty line", "\n"sv, {""sv}},
        {"no input", ""sv, {""sv}},
        {"a byte order mark first", "\xef\xbb\xbfmark\n"sv, {"\xef\xbb\xbfmark"sv}},
        {"letters beyond ASCII", "pässwörd €\n"sv, {"pässwörd €"sv}},
        {"a line each", "first\r\nsecond\nthird"sv, {"first"sv, "second"sv, "third"sv}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const PipedInput input(c.input);
        for (const std::string_view password : c.passwords) {
            const admin::Secret read = admin::Secrets::read(QStringLiteral("unseen: "), kNamed);
            EXPECT_EQ(read.refusal, QString());
            EXPECT_EQ(read.password.toUtf8(), QByteArray(password.data(), password.size()));
        }
    }
}

TEST(SecretsTest, BytesNoPasswordCanHoldAreRefused)
{
    struct Case
    {
        const char *what;
        std::string_view input;
        const char *refusal;
    };
    const char *notUtf8 = "the password of tarvelo at 127.0.0.1 is not written in UTF-8. Nothing "
                          "was changed.";
    const char *nul = "the password of tarvelo at 127.0.0.1 holds a NUL byte, which no password "
                      "can hold. Nothing was changed.";
    // The string is split after "\xe9" because a hex escape would otherwise take the following 'f'
    // as a digit as well.
    const Case cases[] = {
        {"a byte of Latin-1", "chi\xe9" "f\n"sv, notUtf8},
        {"a sequence cut short at the end", "chef\xc3\n"sv, notUtf8},
        {"a sequence cut short at the end of the input", "chef\xc3"sv, notUtf8},
        {"an overlong slash", "a\xc0\xaf" "b\n"sv, notUtf8},
        {"a surrogate", "a\xed\xa0\x80" "b\n"sv, notUtf8},
        {"a NUL inside", "pass\0word\n"sv, nul},
        {"a NUL after it", "password\0\n"sv, nul},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const PipedInput input(c.input);
        const admin::Secret read = admin::Secrets::read(QStringLiteral("unseen: "), kNamed);
        EXPECT_EQ(read.refusal, QString::fromUtf8(c.refusal));
        EXPECT_EQ(read.password, QString());
    }
}
