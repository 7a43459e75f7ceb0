// What each link code opens, and where the terminology scrolls for a concept.
#include <gtest/gtest.h>

#include "singletons/LinkCode.h"
#include "window/manual/ConceptScroll.h"

namespace {

using LinkCode::Kind;

struct Case {
  const char* code;
  Kind kind;
  qint64 id;
  QList<qint64> tags;
};

// Empty parts between bars are dropped, so "t4||9|" gives 4 and 9. Of the y links just 1 and 2 are
// overview pages, a bare number is a mission, and a letter without a plain number after it is
// Other.
TEST(LinkCode, ReadsEveryKindOfLink) {
  const Case cases[] = {
      {"c12", Kind::Character, 12, {}},   {"s7", Kind::Skill, 7, {}},
      {"t4", Kind::Tags, 0, {4}},         {"t4|9", Kind::Tags, 0, {4, 9}},
      {"t4||9|", Kind::Tags, 0, {4, 9}},  {"t", Kind::Tags, 0, {}},
      {"k3", Kind::Concept, 3, {}},       {"y1", Kind::Overview, 1, {}},
      {"y2", Kind::Overview, 2, {}},      {"y3", Kind::Other, 3, {}},
      {"l13", Kind::Class, 13, {}},       {"42", Kind::Mission, 42, {}},
      {"c", Kind::Other, 0, {}},          {"cx", Kind::Other, 0, {}},
      {"s-1", Kind::Other, 0, {}},        {"Vela", Kind::Other, 0, {}},
      {"https://a.example/", Kind::Other, 0, {}}, {"", Kind::Other, 0, {}},
  };
  for (const Case& c : cases) {
    const LinkCode::Link link = LinkCode::read(QString::fromLatin1(c.code));
    EXPECT_EQ(link.kind, c.kind) << c.code;
    // The id of an Other link is left open, but its tags must still be empty.
    if (c.kind != Kind::Other) EXPECT_EQ(link.id, c.id) << c.code;
    EXPECT_EQ(link.tags, c.tags) << c.code;
  }
}

TEST(ConceptScroll, FortyFivePlusTenAndTheHeightOfEachEarlierEntry) {
  const QList<int> heights = {40, 25, 60};
  EXPECT_EQ(conceptScrollPosition(1, heights), 45);
  EXPECT_EQ(conceptScrollPosition(2, heights), 45 + 10 + 40);
  EXPECT_EQ(conceptScrollPosition(3, heights), 45 + (10 + 40) + (10 + 25));
  // One past the last entry is still accepted and gives the end of the list: 45 + 50 + 35 + 70 =
  // 200.
  EXPECT_EQ(conceptScrollPosition(4, heights), 45 + 50 + 35 + 70);
}

// Numbers below 1 count as the first entry and too large ones as the place after the last: 9 with
// two entries gives 130. An empty list gives 45.
TEST(ConceptScroll, NumbersOutsideTheListStayInside) {
  const QList<int> heights = {40, 25};
  EXPECT_EQ(conceptScrollPosition(0, heights), 45);
  EXPECT_EQ(conceptScrollPosition(-3, heights), 45);
  EXPECT_EQ(conceptScrollPosition(9, heights), 45 + 50 + 35);
  EXPECT_EQ(conceptScrollPosition(2, {}), 45);
}

}  // namespace
