/*
 * Checks which link targets count as outside web addresses: only http and https, in either letter
 * case, with a host.
 */
#include <gtest/gtest.h>

#include "platform/RichText.h"

namespace {

TEST(OutsideLink, OnlyWebAddressesWithAHost) {
  struct Case {
    const char* href;
    bool outside;
  };
  // "http:triad.example" has no slashes, so the name is a path and the host is empty. The address
  // with a leading blank must be refused as it stands, not trimmed first.
  const Case cases[] = {
      {"http://community.triad.example", true},
      {"https://community.triad.example/forum/?page=2&sort=new", true},
      {"HTTPS://COMMUNITY.TRIAD.EXAMPLE", true},
      {"Http://triad.example:8080/x", true},
      {"ftp://triad.example/file", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@triad.example", false},
      {"data:text/html,hi", false},
      {"http://", false},
      {"https:///no/host", false},
      {"http:triad.example", false},
      {"//triad.example/path", false},
      {"triad.example", false},
      {"/relative/path", false},
      {"s12", false},
      {"", false},
      {" http://triad.example", false},
      {"http://tri ad.example", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RichText::isOutsideLink(QString::fromUtf8(c.href)), c.outside) << c.href;
}

}  // namespace
