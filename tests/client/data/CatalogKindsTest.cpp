// The smaller catalog kinds: their first ids, getters and atlas cells.
#include <QtTest>

#include "TestServices.h"
#include "data/classes/Classes.h"
#include "data/manual/ManualItems.h"
#include "data/ranks/Ranks.h"
#include "data/renderbackground/RenderBackgrounds.h"
#include "data/tags/Tags.h"
#include "data/titles/Titles.h"
#include "data/CatalogService.h"
#include "singletons/FileManager.h"

using wire::Json;
using wire::RecordKind;

namespace {

// Loads small sets of records through loadCached and reads them back through the getters of their
// catalogs, with zero queued requests as the sign that nothing had to be fetched. Each test has
// its own TestServices, so counts of files and requests start afresh. The last two tests load
// nothing: they walk the list of catalog services and check its members, its first entry and which
// of them hold the start-up.
Json names(const char* en, const char* pt) { return {{"en", en}, {"pt", pt}}; }

}  // namespace

class CatalogKindsTest : public QObject {
  Q_OBJECT
 private slots:
  void titlesCountFromZero();
  void gettersOfEachKind();
  void everyKindIsOneCatalogServiceAndCharactersComeFirst();
  void onlyRenderBackgroundsLetTheStartUpGoWithoutThem();
};

// Titles are numbered from 0, unlike the other kinds here, whose records begin at 1. Two records
// therefore have the ids 0 and 1, and id 2 is already past the end and answers a null pointer.
void CatalogKindsTest::titlesCountFromZero() {
  TestServices services;
  Titles& titles = services->titles();
  loadCached(*services, titles, RecordKind::Title,
             {{{"id_title", 0}, {"names", names("Newcomer", "Novato")}},
              {{"id_title", 1}, {"names", names("Lamplighter", "Acendedor")}}},
             &Titles::loadTitles);
  // An empty list means that no title is still waiting to load, so the getters below can be read
  // without running the event loop.
  QVERIFY(titles.updating().isEmpty());
  QCOMPARE(services.queuedRequests(), 0);
  QCOMPARE(titles.getTitle(0)->getName(), QStringLiteral("Newcomer"));
  // The id may be text as well as a number. The language argument picks the name, and leaving it
  // out gives the English one.
  QCOMPARE(titles.getTitle("1")->getName("pt"), QStringLiteral("Acendedor"));
  QCOMPARE(titles.getTitle(2), nullptr);
}

void CatalogKindsTest::gettersOfEachKind() {
  TestServices services;
  // Seven ranks are needed to reach the second row of the atlas, which has six cells to a row.
  loadCached(*services, services->ranks(), RecordKind::Rank,
             {{{"id_rank", 1}, {"names", names("Ember", "Brasa")}},
              {{"id_rank", 2}, {"names", names("Flare", "Chama")}},
              {{"id_rank", 3}, {"names", names("Blaze", "Fogo")}},
              {{"id_rank", 4}, {"names", names("Pyre", "Pira")}},
              {{"id_rank", 5}, {"names", names("Beacon", "Farol")}},
              {{"id_rank", 6}, {"names", names("Sunfire", "Sol")}},
              {{"id_rank", 7}, {"names", names("Nova", "Nova")}}},
             &Ranks::loadRanks);
  loadCached(*services, services->tags(), RecordKind::Tag,
             {{{"id_tag", 1}, {"names", names("Harbour", "Porto")}, {"type", 2}}}, &Tags::loadTags);
  loadCached(*services, services->classes(), RecordKind::Class,
             {{{"id_class", 1}, {"names", names("Melee", "Corpo a corpo")}}}, &Classes::loadClasses);
  loadCached(*services, services->manualItems(), RecordKind::ManualItem,
             {{{"id_manual_item", 1}, {"description", "[b]Welcome[/b]"}}}, &ManualItems::loadManual);
  std::vector<Json> backgrounds;
  // The public member is 1 for odd ids and 0 for even ones, so record 9 is public and record 10 is
  // not. Ten records are made because the atlas has nine cells to a row, and the tenth is the
  // first to wrap.
  for (qint64 id = 1; id <= 10; ++id) backgrounds.push_back({{"id_render_background", id}, {"public", id % 2}});
  loadCached(*services, services->renderBackgrounds(), RecordKind::RenderBackground, backgrounds,
             &RenderBackgrounds::loadRenderBackgrounds);
  QCOMPARE(services.queuedRequests(), 0);
  // Each record counts as one file: seven ranks, one tag, one class, one manual item and ten
  // backgrounds make 20.
  QCOMPARE(services.filesLoaded(), 7 + 1 + 1 + 1 + 10);

  Rank* rank = services->ranks().getRank(7);
  QCOMPARE(rank->getID(), 7);
  QCOMPARE(rank->getName(), QStringLiteral("Nova"));
  // Rank 7 has index 6, which is column 0 of row 1, so x is 0 and y is 196. Rank 2 has index 1 and
  // stays in the first row at x 196.
  QCOMPARE(rank->getRankpicOffset(), QPoint(0, 196));
  QCOMPARE(services->ranks().getRank(2)->getRankpicOffset(), QPoint(196, 0));
  Tag* tag = services->tags().getTag(1);
  QCOMPARE(tag->getName("pt"), QStringLiteral("Porto"));
  QCOMPARE(tag->getType(), 2);
  QCOMPARE(services->classes().getClass(1)->getName(), QStringLiteral("Melee"));
  QCOMPARE(services->manualItems().getManualItem(1)->getDescription(), QStringLiteral("[b]Welcome[/b]"));
  RenderBackground* tenth = services->renderBackgrounds().getRenderBackground(10);
  QVERIFY(!tenth->getPublic());
  QVERIFY(services->renderBackgrounds().getRenderBackground(9)->getPublic());
  // Background 10 has index 9; at nine per row that is column 0 of row 1, one cell height of 90
  // down.
  QCOMPARE(tenth->getRenderbackgroundOffset(), QPoint(0, 90));
  QCOMPARE(services->renderBackgrounds()._RenderBackgrounds().size(), std::size_t{10});
}

// Missions name characters as rewards and skills join their owners, so characters load first.
void CatalogKindsTest::everyKindIsOneCatalogServiceAndCharactersComeFirst() {
  TestServices services;
  QList<RecordKind> kinds;
  for (const CatalogService* catalog : services->catalogs()) kinds << catalog->kind();
  // A size of nine together with a count of one for each of the nine kinds below rules out a
  // missing, doubled or extra catalog. Adding a kind means changing both the number and the list.
  QCOMPARE(kinds.size(), 9);
  QCOMPARE(kinds.first(), RecordKind::Character);
  for (RecordKind kind : {RecordKind::Character, RecordKind::Skill, RecordKind::Rank, RecordKind::Title, RecordKind::Tag,
                          RecordKind::Class, RecordKind::ManualItem, RecordKind::RenderBackground, RecordKind::Mission}) {
    QCOMPARE(kinds.count(kind), 1);
  }
}

void CatalogKindsTest::onlyRenderBackgroundsLetTheStartUpGoWithoutThem() {
  TestServices services;
  for (const CatalogService* catalog : services->catalogs()) {
    // The expected value is worked out from the kind, so a catalog added later must hold the
    // start-up too or this comparison fails.
    QCOMPARE(catalog->holdsStartup(), catalog->kind() != RecordKind::RenderBackground);
  }
}

QTEST_MAIN(CatalogKindsTest)
#include "CatalogKindsTest.moc"
