// Skills: their owner's sorted base skills, substitute links that come out the same from the
// cache and from the server, and FreeAll.
#include <QtTest>

#include "TestServices.h"
#include "data/characters/Characters.h"
#include "data/skills/Skills.h"
#include "singletons/FileManager.h"
#include "wire/Digest.h"

using wire::RecordKind;

namespace {

// Skill 1 stands in for skill 2, which has the higher id: the pair the cache delivers in
// the "wrong" order.
wire::Json substitute() {
  // The owner is 4 in both records of the pair, so the tests that use them call loadOwner with 4
  // first.
  wire::Json skill = skillRecord(1, 4);
  skill["substitute"] = 1;
  skill["replace_back"] = 2;
  return skill;
}

// The other half of the pair: skill 2 names skill 1 in replace_to, as skill 1 names skill 2 in
// replace_back.
wire::Json replaced() {
  wire::Json skill = skillRecord(2, 4);
  skill["replace_to"] = 1;
  return skill;
}

// Creates the character and answers its fetch by hand with a record matching the hash it was
// created with. It runs before the skills load, since a skill whose owner does not exist gets no
// owner link.
void loadOwner(GlobalServices& services, qint64 id) {
  const wire::Json owner = characterRecord(id);
  Character* character = services.characters().newCharacter(id, hashOf(RecordKind::Character, owner));
  character->_request_response(textOf(withHash(RecordKind::Character, owner)));
}

}  // namespace

// Two kinds of link are checked: a skill joins the baseSkills of its owner, and skills point to
// each other by replace_to and replace_back. The tests vary where the records come from and in
// what order they arrive, and expect the same links each time.
class SkillLinksTest : public QObject {
  Q_OBJECT
 private slots:
  void baseSkillsStaySortedById();
  void substitutesLinkAlikeFromCacheAndServer_data();
  void substitutesLinkAlikeFromCacheAndServer();
  void hashTextWritesNullOwnerAndEmptyReplacements();
  void unknownOwnerMakesNoLink();
  void freeAllDropsEveryLink();
};

void SkillLinksTest::baseSkillsStaySortedById() {
  TestServices services;
  loadOwner(*services, 4);
  // Added out of order, so that plain appending would give 9, 2, 5 and fail.
  for (qint64 id : {9, 2, 5}) {
    const wire::Json skill = skillRecord(id, 4);
    Skill* created = services->skills().newSkill(id, hashOf(RecordKind::Skill, skill));
    created->_request_response(textOf(withHash(RecordKind::Skill, skill)));
  }

  Character* owner = services->characters().getCharacter(4);
  QList<qint64> ids;
  for (const auto& skill : owner->baseSkills) ids << skill->getID();
  QCOMPARE(ids, (QList<qint64>{2, 5, 9}));
  QCOMPARE(services->skills().getSkill(9)->_owner.data(), owner);
}

void SkillLinksTest::substitutesLinkAlikeFromCacheAndServer_data() {
  QTest::addColumn<bool>("substituteCached");
  QTest::addColumn<bool>("replacedCached");
  // Matters only if both records are fetched: reversing one reply or none changes nothing.
  QTest::addColumn<bool>("replacedAnswersFirst");
  QTest::newRow("both cached") << true << true << false;
  QTest::newRow("both fetched, substitute answers first") << false << false << false;
  QTest::newRow("both fetched, replaced answers first") << false << false << true;
  QTest::newRow("substitute cached, replaced fetched") << true << false << false;
  QTest::newRow("replaced cached, substitute fetched") << false << true << false;
}

void SkillLinksTest::substitutesLinkAlikeFromCacheAndServer() {
  QFETCH(bool, substituteCached);
  QFETCH(bool, replacedCached);
  QFETCH(bool, replacedAnswersFirst);
  TestServices services;
  loadOwner(*services, 4);
  FileManager& files = services->fileManager();
  // Cache files have to exist before loadSkills runs; a skill without one waits for its reply.
  if (substituteCached)
    files.saveDataFile(wire::RecordKind::Skill, 1, textOf(withHash(RecordKind::Skill, substitute())));
  if (replacedCached) files.saveDataFile(wire::RecordKind::Skill, 2, textOf(withHash(RecordKind::Skill, replaced())));

  Skills& skills = services->skills();
  // List position gives the ids 1 and 2, so the replace_back of skill 1 names a skill listed after
  // it.
  skills.loadSkills(wire::Json::array(
      {hashOf(RecordKind::Skill, substitute()).toStdString(), hashOf(RecordKind::Skill, replaced()).toStdString()}));
  Skill* one = skills.getSkill(1);
  Skill* two = skills.getSkill(2);
  QVector<std::pair<Skill*, wire::Json>> replies;
  if (!substituteCached) replies.append({one, substitute()});
  if (!replacedCached) replies.append({two, replaced()});
  if (replacedAnswersFirst) std::reverse(replies.begin(), replies.end());
  for (const auto& [skill, record] : replies) skill->_request_response(textOf(withHash(RecordKind::Skill, record)));

  QVERIFY(skills.updating().isEmpty());
  QCOMPARE(one->replace_back.data(), two);
  QCOMPARE(two->replace_to.data(), one);
  // Each record names one partner, so the opposite pointers stay null: a link is not mirrored onto
  // the other member.
  QCOMPARE(one->replace_to.data(), nullptr);
  QCOMPARE(two->replace_back.data(), nullptr);
}

void SkillLinksTest::hashTextWritesNullOwnerAndEmptyReplacements() {
  TestServices services;
  const wire::Json skill = skillRecord(3, nullptr);
  // id, name, en, pt, owner, tags, chakra, cooldown, classes, substitute, replace_to,
  // replace_back, targetType, targetMultiple, canUse
  const std::string text = "3" "Cinder Arc" "A sweeping cut." "Um corte amplo." "Null" "2" "1|0|0|0|0" "1"
                           "1|2|0|0|0" "0" "" "" "4" "0" "1";
  // The pieces are joined with no separator. A null owner contributes the word Null, while the
  // empty replacements contribute nothing. Writing either one differently would change the digest,
  // and the record would no longer match.
  const QString digest = QString::fromStdString(wire::md5Hex(text));
  QCOMPARE(hashOf(RecordKind::Skill, skill), digest);

  Skill* created = services->skills().newSkill(3, digest);
  created->_request_response(textOf(withHash(RecordKind::Skill, skill)));
  QVERIFY(created->loaded());
  QCOMPARE(created->getOwner(), std::nullopt);
  QCOMPARE(created->getReplaceTo(), QString());
  QCOMPARE(created->getReplaceBack(), QString());
  QCOMPARE(created->getChakra(), QStringLiteral("1|0|0|0|0"));
  QCOMPARE(created->getClasses(), QStringLiteral("1|2|0|0|0"));
  QCOMPARE(created->getCooldown(), 1);
  QCOMPARE(created->getTargetType(), 4);
  QCOMPARE(created->getCanUse(), 1);
  QCOMPARE(created->getSkillpicOffset(), QPoint(150, 0));
  QCOMPARE(created->getEffectpicOffset(), QPoint(52, 0));
}

void SkillLinksTest::unknownOwnerMakesNoLink() {
  TestServices services;
  // No character 99 exists. That costs the skill its owner link but does not keep it from loading.
  const wire::Json skill = skillRecord(1, 99);
  Skill* created = services->skills().newSkill(1, hashOf(RecordKind::Skill, skill));
  created->_request_response(textOf(withHash(RecordKind::Skill, skill)));
  QVERIFY(created->loaded());
  QCOMPARE(created->_owner.data(), nullptr);
}

void SkillLinksTest::freeAllDropsEveryLink() {
  TestServices services;
  loadOwner(*services, 4);
  FileManager& files = services->fileManager();
  // Both records come from the cache, so the skills are loaded and linked when loadSkills returns,
  // without any reply.
  files.saveDataFile(wire::RecordKind::Skill, 1, textOf(withHash(RecordKind::Skill, substitute())));
  files.saveDataFile(wire::RecordKind::Skill, 2, textOf(withHash(RecordKind::Skill, replaced())));
  Skills& skills = services->skills();
  skills.loadSkills(wire::Json::array(
      {hashOf(RecordKind::Skill, substitute()).toStdString(), hashOf(RecordKind::Skill, replaced()).toStdString()}));
  // QPointer turns null when its object is destroyed, so the checks after FreeAll can look at it;
  // a raw pointer would dangle.
  QPointer<Skill> one = skills.getSkill(1);
  QPointer<Character> owner = services->characters().getCharacter(4);
  QCOMPARE(owner->baseSkills.size(), 2);

  skills.FreeAll();
  QVERIFY(skills.records().empty());
  QVERIFY(one.isNull());
  // The owner's list keeps its length of 2 but both entries are null, so code walking baseSkills
  // after this must test each entry.
  QVERIFY(owner->baseSkills.size() == 2 && owner->baseSkills[0].isNull() && owner->baseSkills[1].isNull());

  services->characters().FreeAll();
  QVERIFY(services->characters()._characters().empty());
  QVERIFY(owner.isNull());
}

QTEST_MAIN(SkillLinksTest)
#include "SkillLinksTest.moc"
