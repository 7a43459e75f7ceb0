// The global link colouring reads its table from manual item 23 once the manual has it.
#include <QtTest>

#include "TestServices.h"
#include "data/manual/ManualItems.h"
#include "singletons/ParseText.h"

// The same ParseText object is asked twice, before and after the manual is loaded, so a first
// failure must not stick.
class ParseTextLinkColoursTest : public QObject {
  Q_OBJECT
 private slots:
  void tableComesFromManualItem23();
};

void ParseTextLinkColoursTest::tableComesFromManualItem23() {
  TestServices services;
  ParseText& parseText = services->parseText();
  QVERIFY(!parseText.load_color_table());  // no manual yet

  std::vector<wire::Json> manual;
  // Items 1 to 22 hold plain text. The list has to end at exactly 23, because back() below is
  // taken as item 23.
  for (qint64 id = 1; id <= 23; ++id) manual.push_back({{"id_manual_item", id}, {"description", "page"}});
  // The table is JSON inside a text member.
  manual.back()["description"] = R"({"s": "#ff8800", "t": "#3388ff"})";
  loadCached(*services, services->manualItems(), wire::RecordKind::ManualItem, manual, &ManualItems::loadManual);
  QVERIFY(parseText.load_color_table());
  QCOMPARE(parseText.color_table().value("s"), "#ff8800");
}

QTEST_MAIN(ParseTextLinkColoursTest)
#include "ParseTextLinkColoursTest.moc"
