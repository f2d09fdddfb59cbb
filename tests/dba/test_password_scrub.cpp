// Messages never show a server's password, and blank only the password's own fields: a
// short password's letters elsewhere in the message stay as they are.
#include <gtest/gtest.h>

#include "dba/pg_connection.h"

namespace {

TEST(PasswordScrub, OnlyThePasswordFieldsAreBlanked) {
    struct Case {
        std::string message, secret, shown;
    };
    const std::vector<Case> cases = {
        {"cannot connect to server postgresql://desk:s3cret@host/base: timeout", "s3cret",
         "cannot connect to server postgresql://desk:***@host/base: timeout"},
        {"postgres://a:a@a/a?host=a", "a", "postgres://a:***@a/a?host=a"},
        {"host=a dbname=a password=a user=a", "a", "host=a dbname=a password=*** user=a"},
        {"host=x password = 'it\\'s a' port=1", "it's a", "host=x password = '***' port=1"},
        {"\"postgresql:///b?user=u&password=p&host=/run\"", "p", "\"postgresql:///b?user=u&password=***&host=/run\""},
        {"invalid percent-encoded token: \"p%zz\"", "p%zz", "invalid percent-encoded token: \"***\""},
        {"password authentication failed for user \"e\"", "e", "password authentication failed for user \"***\""},
        {"password authentication failed for user \"desk\"", "e", "password authentication failed for user \"desk\""},
        {"no password here: postgresql://desk@host/base", "", "no password here: postgresql://desk@host/base"},
    };
    for (const Case& c : cases) EXPECT_EQ(dba::pg::withoutPassword(c.message, c.secret), c.shown) << c.message;
}

}  // namespace
