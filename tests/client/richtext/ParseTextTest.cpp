/*
 * Checks colouring and cutting of BBCode links by ParseText, which gets its colours as JSON from a
 * source function. Skill and tag links take the colour under "s" or "t", while concept links look
 * up their whole code, such as "k3". The source is asked again at each use until it yields a
 * usable table, and that table is then kept. Without one, texts come back unchanged.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "singletons/ParseText.h"

using namespace Qt::Literals::StringLiterals;

// GoogleTest finds this by the namespace of TextPiece, so it stands outside the unnamed namespace
// below. Failed comparisons then show the two texts.
void PrintTo(const TextPiece& piece, std::ostream* out) {
  *out << "{" << piece.resource.toStdString() << " | " << piece.content.toStdString() << "}";
}

namespace {

// The number under "k4" covers a colour that is no text, and "k5" is left out on purpose for the
// concept without a colour. The "c" entry shows that character links stay plain even when a colour
// is there.
const QString kTable =
    uR"({"s":"#e0b050","t":"#7fc8f8","c":"#f0a080","k3":"#c77dff","k9":"#9be564","k4":7})"_s;

ParseText withTable(const QString& table) {
  // The lambda holds its own copy of the table, because the source is called after this function
  // has returned.
  return ParseText([table] { return std::optional<QString>(table); });
}

TEST(ParseText, ColoursEachLinkByItsKind) {
  struct Case {
    QString text;
    QString coloured;
  };
  const Case cases[] = {
      {u""_s, u""_s},
      {u"No links, [b]only[/b] markup."_s, u"No links, [b]only[/b] markup."_s},
      // a tag link with several ids does not fit the pattern
      {u"[url=t1|2]Moon and Tide[/url]"_s, u"[url=t1|2]Moon and Tide[/url]"_s},
      // character links keep their plain markup
      {u"[url=c4]Kael[/url]"_s, u"[url=c4]Kael[/url]"_s},
      {u"Use [url=s12]Ember Cut[/url] first."_s,
       u"Use [color=#e0b050][url=s12]Ember Cut[/url][/color] first."_s},
      {u"[url=t7]Tidecaller[/url]"_s, u"[color=#7fc8f8][url=t7]Tidecaller[/url][/color]"_s},
      // each link ends at its own closing tag: the skill colour stops before the character link
      {u"[url=s12]Ember Cut[/url] belongs to [url=c4]Kael[/url]."_s,
       u"[color=#e0b050][url=s12]Ember Cut[/url][/color] belongs to [url=c4]Kael[/url]."_s},
      {u"[url=s1]One[/url][url=s2]Two[/url]"_s,
       u"[color=#e0b050][url=s1]One[/url][/color][color=#e0b050][url=s2]Two[/url][/color]"_s},
      {u"See [url=s12]Ember Cut"_s, u"See [url=s12]Ember Cut"_s},
      {u"[url=k3]stun[/url] then [url=k9]mend[/url]"_s,
       u"[color=#c77dff][url=k3]stun[/url][/color] then [color=#9be564][url=k9]mend[/url][/color]"_s},
      // a concept without a colour member (or with one that is no text) keeps only its text
      {u"[url=k3]stun[/url], [url=k5]ward[/url], [url=k4]drain[/url]"_s,
       u"[color=#c77dff][url=k3]stun[/url][/color], ward, drain"_s},
      {u"[url=s1]across\ntwo lines[/url]"_s,
       u"[color=#e0b050][url=s1]across\ntwo lines[/url][/color]"_s},
      // a link inside a link: the outer one ends at the first closing tag
      {u"[url=s1]a [url=s2]b[/url] c[/url]"_s,
       u"[color=#e0b050][url=s1]a [url=s2]b[/url][/color] c[/url]"_s},
      {u"stray[/url] [url=s1]x[/url]"_s, u"stray[/url] [color=#e0b050][url=s1]x[/url][/color]"_s},
      // codes other than a letter k, s or t and digits are not coloured
      {u"[url=y1]Guide[/url] [url=l2]Class[/url] [url=s]x[/url] [url=S1]y[/url] [url=7]z[/url]"_s,
       u"[url=y1]Guide[/url] [url=l2]Class[/url] [url=s]x[/url] [url=S1]y[/url] [url=7]z[/url]"_s},
  };
  ParseText parse = withTable(kTable);
  for (const Case& c : cases)
    EXPECT_EQ(parse.parseTextColor(c.text), c.coloured) << c.text.toStdString();
}

TEST(ParseText, CutsTextIntoPlainPiecesAndLinks) {
  struct Case {
    QString text;
    QList<TextPiece> pieces;
  };
  // A link piece carries its whole opening tag as resource and loses its closing tag, while plain
  // text has an empty resource. Character links aren't cut out: they stay, markup included, in the
  // plain piece around them. Adjacent links leave no empty piece between them, but an empty text
  // still gives one empty piece.
  const Case cases[] = {
      {u""_s, {{u""_s, u""_s}}},
      {u"plain"_s, {{u""_s, u"plain"_s}}},
      {u"a [url=s1]b[/url] c"_s, {{u""_s, u"a "_s}, {u"[url=s1]"_s, u"b"_s}, {u""_s, u" c"_s}}},
      {u"[url=k3]x[/url][url=c1]y[/url]"_s,
       {{u"[url=k3]"_s, u"x"_s}, {u""_s, u"[url=c1]y[/url]"_s}}},
      {u"[url=s1]a[/url] [url=c1]b[/url]"_s,
       {{u"[url=s1]"_s, u"a"_s}, {u""_s, u" [url=c1]b[/url]"_s}}},
      {u"[url=t2]open"_s, {{u""_s, u"[url=t2]open"_s}}},
  };
  const ParseText parse = withTable(kTable);
  for (const Case& c : cases)
    EXPECT_EQ(parse.parseBBCode(c.text), c.pieces) << c.text.toStdString();
}

TEST(ParseText, TextsStayUncolouredWithoutAUsableTable) {
  struct Case {
    const char* why;
    std::optional<QString> table;
  };
  // A usable table is a JSON object with texts under both "s" and "t". If either fails, the whole
  // table is refused, so even the valid "k3" colours nothing.
  const Case cases[] = {
      {"manual item not there yet", std::nullopt},
      {"not JSON", u"colours!"_s},
      {"not an object", uR"(["#fff"])"_s},
      {"no skill colour", uR"({"t":"#7fc8f8","k3":"#c77dff"})"_s},
      {"no tag colour", uR"({"s":"#e0b050","k3":"#c77dff"})"_s},
      {"skill colour not a text", uR"({"s":1,"t":"#7fc8f8"})"_s},
  };
  const QString text = u"[url=s1]a[/url] [url=t2]b[/url] [url=k3]c[/url] [url=k8]d[/url]"_s;
  for (const Case& c : cases) {
    int asked = 0;
    ParseText parse([&] {
      ++asked;
      return c.table;
    });
    EXPECT_EQ(parse.parseTextColor(text), text) << c.why;  // concept links keep their markup too
    EXPECT_EQ(parse.parseTextColor(text), text) << c.why;
    // This stands before the direct call of load_color_table(), which may ask the source as well.
    EXPECT_EQ(asked, 2) << c.why << ": asked again at each use until read";
    EXPECT_FALSE(parse.load_color_table()) << c.why;
    EXPECT_TRUE(parse.color_table().isEmpty()) << c.why;
  }
  // A source with nothing to call counts as a table that isn't there.
  ParseText unwired{ParseText::ColorTableSource{}};
  EXPECT_EQ(unwired.parseTextColor(text), text);
}

TEST(ParseText, ReadsTheTableOnceItIsThere) {
  // The source captures this by reference, so each assignment below changes what it would hand out
  // next.
  std::optional<QString> table;
  int asked = 0;
  ParseText parse([&] {
    ++asked;
    return table;
  });
  const QString text = u"[url=s1]a[/url]"_s;
  EXPECT_EQ(parse.parseTextColor(text), text);
  table = kTable;
  EXPECT_EQ(parse.parseTextColor(text), u"[color=#e0b050][url=s1]a[/url][/color]"_s);
  // The table has been read by now, so black must not appear: the first colours stay. The count of
  // 2 is one call that found nothing and one that found kTable.
  table = uR"({"s":"#000000","t":"#000000"})"_s;
  EXPECT_EQ(parse.parseTextColor(text), u"[color=#e0b050][url=s1]a[/url][/color]"_s);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(parse.color_table().value(u"k9"_s), u"#9be564"_s);
  // Members that are no text are dropped one by one without spoiling the table.
  EXPECT_FALSE(parse.color_table().contains(u"k4"_s));
}

TEST(ParseText, HugeAndBrokenTextsEndInLinearWork) {
  ParseText parse = withTable(kTable);
  // These are 1.6 million characters without a closing tag. Searching to the end again from each
  // opener would take quadratic time, which shows as a test that hardly finishes.
  const QString unclosed = u"[url=s1]"_s.repeated(200000);
  EXPECT_EQ(parse.parseTextColor(unclosed), unclosed);

  const QString many = u"[url=k3]x[/url] "_s.repeated(50000);
  const QString coloured = parse.parseTextColor(many);
  EXPECT_EQ(coloured.count(u"[color=#c77dff][url=k3]x[/url][/color]"_s), 50000);

  // The first opener takes the only closing tag, so the other 99,999 openers are content of that
  // one link.
  const QString openers = u"[url=s1]"_s.repeated(100000) + u"[/url]"_s;
  EXPECT_EQ(parse.parseBBCode(openers).size(), 1);
}

}  // namespace
