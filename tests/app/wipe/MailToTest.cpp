/*
 * Pins the text of mailto links: which characters percent-encoding leaves alone, and how address,
 * subject and body are encoded so that text in one cannot start another.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/wipe/MailTo.h"

namespace {

TEST(MailToTest, OnlyUnreservedCharactersStayAsTheyAre) {
  struct Row {
    std::string text;
    std::string encoded;
  };
  // Encoding goes byte by byte: the two UTF-8 bytes of ü become %C3%BC.
  const Row rows[] = {
      {"Request to delete game data.", "Request%20to%20delete%20game%20data."},
      {"A-Z_a.z~09", "A-Z_a.z~09"},
      {"\r\nBcc: x@evil.example", "%0D%0ABcc%3A%20x%40evil.example"},
      {"&cc=a?b#c%d+e/f", "%26cc%3Da%3Fb%23c%25d%2Be%2Ff"},
      {"Grüße", "Gr%C3%BC%C3%9Fe"},
      {"", ""},
  };
  for (const Row& row : rows) EXPECT_EQ(MailTo::PercentEncode(row.text), row.encoded) << row.text;
}

TEST(MailToTest, ASubjectWithALineBreakStaysOneHeader) {
  const std::string link = MailTo::Build("privacy+games@example.com", "Hi\r\nBcc: x", "line 1\nline 2&cc=y");
  EXPECT_EQ(link, "mailto:privacy+games@example.com?subject=Hi%0D%0ABcc%3A%20x&body=line%201%0Aline%202%26cc%3Dy");
  EXPECT_EQ(link.find_first_of("\r\n "), std::string::npos);
}

TEST(MailToTest, AnAddressCannotAddRecipientsOrParameters) {
  // The address keeps its @, but the comma, ? and = are encoded, which leaves one recipient.
  EXPECT_EQ(MailTo::Build("a@b.c,d@e.f?cc=g", "s", "b"), "mailto:a@b.c%2Cd@e.f%3Fcc%3Dg?subject=s&body=b");
}

}  // namespace
