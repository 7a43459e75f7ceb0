// Character records: the hash test, the getters and look-up by id.
#include <QtTest>

#include "TestServices.h"
#include "data/characters/Characters.h"
#include "singletons/FileManager.h"
#include "wire/Digest.h"

using wire::RecordKind;

// Creates characters with newCharacter, which takes an id and the digest the server's table lists,
// and checks when their records are accepted and what the getters make of them. A record comes
// either from a data file saved before the character is created or from a reply handed to
// _request_response afterwards. In both cases its digest has to agree with the table, so the tests
// take hashOf from the finished record. The last test leaves records aside and checks only how an
// id is turned into a character.
class CharacterTest : public QObject {
  Q_OBJECT
 private slots:
  void cachedRecordPassesOnlyWithItsDigestAndOwnHash_data();
  void cachedRecordPassesOnlyWithItsDigestAndOwnHash();
  void gettersReadTheRecord();
  void gettersTolerateOddMembers();
  void getCharacterTakesTextOrNumber();
};

void CharacterTest::cachedRecordPassesOnlyWithItsDigestAndOwnHash_data() {
  QTest::addColumn<QString>("ownHash");
  QTest::addColumn<QString>("tableHash");
  QTest::addColumn<bool>("passes");
  // The example record's nine field texts 7, A, x, y, 1|3, 2, True, 0 and 5, joined.
  const QString digest = QString::fromStdString(wire::md5Hex("7Axy1|32True05"));
  // A well-formed digest of another text, so the failing rows differ from the passing one in value
  // and not in form. Each of them spoils one of the two hashes and leaves the other right.
  const QString other = QString::fromStdString(wire::md5Hex("something else"));
  QTest::newRow("both match") << digest << digest << true;
  QTest::newRow("own hash differs") << other << digest << false;
  QTest::newRow("table digest differs") << digest << other << false;
}

void CharacterTest::cachedRecordPassesOnlyWithItsDigestAndOwnHash() {
  QFETCH(QString, ownHash);
  QFETCH(QString, tableHash);
  QFETCH(bool, passes);
  TestServices services;
  // The record has no member with the value 0, yet the digest text has a 0 in eighth place: a
  // member left out still takes part, with a default. The boolean true enters the text as True.
  const wire::Json record{{"id_character", 7}, {"name", "A"},        {"descriptions", {{"en", "x"}, {"pt", "y"}}},
                          {"tags", "1|3"},     {"position", 2},      {"public", true},
                          {"default_renderbg", 5}, {"hash", ownHash.toStdString()}};
  // The file has to be there before newCharacter, which reads the cache during the call: loaded()
  // is checked straight after it, without a turn of the event loop.
  services->fileManager().saveDataFile(wire::RecordKind::Character, 7, textOf(record));

  Character* character = services->characters().newCharacter(7, tableHash);

  QCOMPARE(character->loaded(), passes);
  // A refused file is not counted as loaded. The count stays 0 and one request is queued in its
  // place.
  QCOMPARE(services.filesLoaded(), passes ? 1 : 0);
  QCOMPARE(services.queuedRequests(), passes ? 0 : 1);  // a stale record is fetched again
}

void CharacterTest::gettersReadTheRecord() {
  TestServices services;
  wire::Json record = characterRecord(14);
  // Set before hashOf and withHash run, so that both hashes are those of the changed record.
  record["secret"] = 1;
  Character* character = services->characters().newCharacter(14, hashOf(RecordKind::Character, record));
  character->_request_response(textOf(withHash(RecordKind::Character, record)));
  QVERIFY(character->loaded());

  QCOMPARE(character->getID(), 14);
  QCOMPARE(character->getName(), QStringLiteral("Ember Vale"));
  QCOMPARE(character->getDescription(), QStringLiteral("A swordswoman of the ash roads."));
  QCOMPARE(character->getDescription("pt"), QStringLiteral("Uma espadachim das estradas de cinza."));
  QCOMPARE(character->getTags(), QStringLiteral("1|3"));
  QCOMPARE(character->getPosition(), 2);
  QVERIFY(character->isPublic());
  QVERIFY(character->isSecret());
  QCOMPARE(character->getDefaultRenderBG(), 5);
  // Character 14 has index 13, which at twelve per row is column 1 of row 1. That gives (90, 90)
  // for face cells and (105, 140) for the larger render cells.
  QCOMPARE(character->getFacepicOffset(), QPoint(90, 90));
  QCOMPARE(character->getRenderpicOffset(), QPoint(105, 140));

  const struct {
    wire::Json id;
    // The record's tags are 1|3. Tag 13 must fail, which a search that merely dropped the
    // separator would not ensure, and an empty or null id matches nothing. The number 3.0 and the
    // text "3" both mean tag 3.
    bool has;
  } tags[] = {{1, true}, {"3", true}, {3.0, true}, {13, false}, {"", false}, {nullptr, false}};
  for (const auto& tag : tags) QVERIFY2(character->hasTag(tag.id) == tag.has, tag.id.dump().c_str());
}

// The hash is taken over the odd members as they are, so the record is accepted and the conversion
// is left to the getters. A number becomes text, a numeric text becomes a number, null becomes 0,
// and descriptions that are no object give an empty text.
void CharacterTest::gettersTolerateOddMembers() {
  TestServices services;
  const wire::Json record{{"id_character", 1}, {"name", 5},          {"descriptions", "not an object"},
                          {"tags", 7},         {"position", "3"},    {"public", 0},
                          {"secret", false},   {"default_renderbg", nullptr}};
  Character* character = services->characters().newCharacter(1, hashOf(RecordKind::Character, record));
  character->_request_response(textOf(withHash(RecordKind::Character, record)));

  QCOMPARE(character->getName(), QStringLiteral("5"));
  QCOMPARE(character->getDescription(), QString());
  // A bare number counts as a list of one tag.
  QVERIFY(character->hasTag(7));
  QCOMPARE(character->getPosition(), 3);
  QVERIFY(!character->isPublic());
  QVERIFY(!character->isSecret());
  QCOMPARE(character->getDefaultRenderBG(), 0);
}

void CharacterTest::getCharacterTakesTextOrNumber() {
  TestServices services;
  Characters& characters = services->characters();
  // Three hashes make three characters with the ids 1 to 3. Their records need not load, since
  // only the look-up is tested.
  characters.loadCharacters(wire::Json::array({"a", "b", "c"}));
  QCOMPARE(characters._characters().size(), std::size_t{3});
  // The container is keyed by id, so at(2) is character 2 and not the third one.
  Character* second = characters._characters().at(2).get();

  QCOMPARE(characters.getCharacter("2"), second);
  QCOMPARE(characters.getCharacter(2.0), second);
  QCOMPARE(characters.getCharacter(2), second);
  QCOMPARE(characters.getCharacter(4), nullptr);
  QCOMPARE(characters.getCharacter("two"), nullptr);
  // A fraction is refused rather than cut down to 2, while 2.0 above is whole and accepted. A
  // boolean is not taken as 1.
  QCOMPARE(characters.getCharacter(2.5), nullptr);
  QCOMPARE(characters.getCharacter(true), nullptr);
}

QTEST_MAIN(CharacterTest)
#include "CharacterTest.moc"
