#include <gtest/gtest.h>

#include "assets/BBCode/CharacterEffect.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(CharacterEffect, DrawsEveryGlyphAsA) {
  struct Case {
    QString text;
    QString drawn;
  };
  const Case cases[] = {
      {u""_s, u""_s},
      {u"Kael"_s, u"aaaa"_s},
      {u"a b!"_s, u"aaaa"_s},              // blanks and signs are glyphs too
      {u"two\nlines"_s, u"aaa\naaaaa"_s},  // a line break is not
      {u"e\u0301\u0301"_s, u"a"_s},        // combining marks join their letter
      {QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"), u"a"_s},  // emoji and its tone
      {QString::fromUtf8("\xE6\x9C\x88\xE5\xBD\xB1"), u"aa"_s},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CharacterEffect::apply(c.text), c.drawn) << c.text.toStdString();
}

}  // namespace
