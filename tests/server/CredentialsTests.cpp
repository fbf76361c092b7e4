/*
 * Checks password hashing, random tokens and comparison through their results alone, with no
 * server or database. Hashes are compared by verifying, never by hashing again, because two hashes
 * of one password differ.
 */
#include <set>

#include <gtest/gtest.h>

#include "server/Credentials.h"

namespace quorvia::server {
namespace {

TEST(Credentials, PasswordHashVerifiesOnlyTheSamePassword) {
  const auto hashed = hashPassword("correct horse");
  ASSERT_TRUE(hashed);
  EXPECT_EQ(hashed->find("correct horse"), std::string::npos);
  EXPECT_TRUE(verifyPassword(*hashed, "correct horse"));
  EXPECT_FALSE(verifyPassword(*hashed, "correct horsE"));
  EXPECT_FALSE(verifyPassword(*hashed, ""));
  // A stored hash that is empty or malformed must count as a failed match, not as an error.
  EXPECT_FALSE(verifyPassword("", "correct horse"));
  EXPECT_FALSE(verifyPassword("not a hash", "correct horse"));

  const auto again = hashPassword("correct horse");
  ASSERT_TRUE(again);
  EXPECT_NE(*again, *hashed);  // salted
}

TEST(Credentials, RandomHexHasTheAskedLengthAndDoesNotRepeat) {
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    const std::string token = randomHex(16);
    // The argument counts bytes, and each byte is written as two hex digits: 16 bytes give 32
    // characters.
    EXPECT_EQ(token.size(), 32u);
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
    seen.insert(token);
  }
  EXPECT_EQ(seen.size(), 50u);
}

TEST(Credentials, ConstantTimeCompare) {
  EXPECT_TRUE(equalInConstantTime("abc", "abc"));
  EXPECT_TRUE(equalInConstantTime("", ""));
  EXPECT_FALSE(equalInConstantTime("abc", "abd"));
  EXPECT_FALSE(equalInConstantTime("abc", "abcd"));
  EXPECT_EQ(tokenDigest("x"), tokenDigest("x"));
  EXPECT_NE(tokenDigest("x"), tokenDigest("y"));
}

}  // namespace
}  // namespace quorvia::server
