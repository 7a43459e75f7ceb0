/*
 * Checks how loosely written catalog records are read for drawing. Each reader takes a member only
 * when it has the right form and otherwise gives a fallback, so a bad record still yields a usable
 * value instead of an error.
 */
#include "pictures/CatalogArt.h"

#include <gtest/gtest.h>

namespace {

using wire::Json;

// The last argument, 2, is a position counted from zero, so the fallback id is 3. A whole number
// written as 7.0 is accepted, while 1e300 is refused because no int can hold it.
TEST(CatalogArt, IdIsTheMemberWhenItIsAWholeNumberElseThePosition) {
  const struct {
    Json record;
    int id;
  } cases[] = {
      {Json::parse(R"({"id_character": 7})"), 7},
      {Json::parse(R"({"id_character": 7.0})"), 7},
      {Json::parse(R"({})"), 3},
      {Json::parse(R"({"id_character": 0})"), 3},
      {Json::parse(R"({"id_character": -4})"), 3},
      {Json::parse(R"({"id_character": 2.5})"), 3},
      {Json::parse(R"({"id_character": "7"})"), 3},
      {Json::parse(R"({"id_character": 1e300})"), 3},
      {Json::parse("42"), 3},
  };
  for (const auto& c : cases) EXPECT_EQ(forge::recordId(c.record, "id_character", 2), c.id) << c.record.dump();
}

// Only a # with exactly six hex digits counts. Colour names, a missing digit and a trailing space
// all give the fallback, as does an art member that is not an object.
TEST(CatalogArt, ColourIsTakenOnlyFromAHexText) {
  const QColor fallback(1, 2, 3);
  EXPECT_EQ(forge::artColor(Json::parse(R"({"art": {"color": "#12ab34"}})"), "color", fallback), QColor(0x12, 0xab, 0x34));
  for (const char* text : {R"({"art": {"color": "#12ab3"}})", R"({"art": {"color": "red"}})", R"({"art": {"color": 5}})",
                           R"({"art": {"color": "#12ab34 "}})", R"({"art": "#12ab34"})", R"({"art": {}})", R"({})", "[]"}) {
    EXPECT_EQ(forge::artColor(Json::parse(text), "color", fallback), fallback) << text;
  }
}

// A known name wins over the id. An unknown name, a number and a missing member all lead to the
// same kind for id 8.
TEST(CatalogArt, KindIsNamedOrDerivedFromTheId) {
  EXPECT_EQ(forge::artKind(Json::parse(R"({"art": {"kind": "heal"}})"), "kind", 1), forge::SymbolKind::Heal);
  // Without a known name every id still gets a kind, and the same one each time.
  for (const char* text : {R"({"art": {"kind": "sword"}})", R"({"art": {"kind": 3}})", R"({})"}) {
    EXPECT_EQ(forge::artKind(Json::parse(text), "kind", 8), forge::SymbolKind::Spell) << text;
  }
}

TEST(CatalogArt, TextMembersAreEmptyWhenMissingOrNotText) {
  EXPECT_EQ(forge::textMember(Json::parse(R"({"name": "Ilse"})"), "name"), QString("Ilse"));
  EXPECT_TRUE(forge::textMember(Json::parse(R"({"name": null})"), "name").isEmpty());
  EXPECT_EQ(forge::englishMember(Json::parse(R"({"names": {"en": "Novice", "pt": "Noviço"}})"), "names"), QString("Novice"));
  EXPECT_TRUE(forge::englishMember(Json::parse(R"({"names": "Novice"})"), "names").isEmpty());
}

}  // namespace
