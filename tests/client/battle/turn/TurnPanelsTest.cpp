// The exchange and round-over panels pressed as a player does: the wanted kind, the plus and
// minus controls, the five-for-one rule, the payment of random costs and their texts.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "TestServices.h"
#include "ingame/battle/turn/ExchangePanel.h"
#include "ingame/battle/turn/RoundOverPanel.h"
#include "ingame/battle/turn/TurnData.h"
#include "wire/CompactJson.h"

using Counts = turn_actions::Counts;
// Qt Test stores table cells by their meta type, so the type must be declared before addColumn and
// QFETCH can carry the four counts.
Q_DECLARE_METATYPE(Counts)

class TurnPanelsTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row,
  // so the two names must be changed together.
  void exchangeTable_data();
  void exchangeTable();
  void wantedKindAgainReturnsTheOffer();
  void exchangeNeedsFiveFreeAndOnceATurn();
  void paymentTable_data();
  void paymentTable();
};

namespace {

// Indexed by kind, 0 to 3. These are object names used for lookup, not the words shown: kind 0 is
// found as Taijutsu but its label reads HAKUDA.
const char* const kNodes[] = {"Taijutsu", "Bloodline", "Ninjutsu", "Genjutsu"};

QPushButton* control(QWidget& panel, int kind, bool plus) {
  // The same kind names occur under several columns, so the search has to go through the column
  // first. Both names must exist, because findChild returns null for an unknown one and the result
  // is used directly.
  QWidget* box = panel.findChild<QWidget*>("Controllers")->findChild<QWidget*>(kNodes[kind]);
  return box->findChild<QPushButton*>(plus ? "Plus" : "Minus");
}

QString markup(QWidget& panel, const char* column, int kind) {
  QWidget* box = panel.findChild<QWidget*>(column)->findChild<QWidget*>(kNodes[kind]);
  // The text is read from the label's markup property with its tags, so the spaces at either end
  // in the expected strings count too.
  return box->findChild<QLabel*>("Label")->property("markup").toString();
}

QString choose(QWidget& panel) { return panel.findChild<QLabel*>("Choose")->property("markup").toString(); }

void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Presses plus on each kind as often as given says.
void offer(QWidget& panel, const Counts& given) {
  for (int kind = 0; kind < 4; ++kind) {
    // Kinds are pressed in index order, so lower kinds fill the offer first and the later presses
    // are the ones that meet a limit.
    for (qint64 n = 0; n < given[kind]; ++n) click(control(panel, kind, true));
  }
}

}  // namespace

void TurnPanelsTest::exchangeTable_data() {
  QTest::addColumn<Counts>("free");
  QTest::addColumn<qint64>("booked");  // random cost booked before
  QTest::addColumn<int>("wanted");
  QTest::addColumn<Counts>("pressed");  // plus presses per kind
  QTest::addColumn<QString>("pool");    // the pool after Exchange
  QTest::addColumn<QString>("action");  // the action added, or empty
  // The pool column lists the four kinds and then the total.
  QTest::newRow("three and two for one") << Counts{3, 2, 0, 0} << qint64(0) << 2 << Counts{3, 2, 0, 0}
                                         << "0,0,1,0,1" << R"({"chakra_exchange":{"0":3,"1":2,"2":0,"3":0,"for":2}})";
  // Six free less one booked leaves a total of five, just enough for the panel to allow an
  // exchange.
  QTest::newRow("booked random cost") << Counts{3, 3, 0, 0} << qint64(1) << 2 << Counts{3, 2, 0, 0} << "0,1,1,0,1"
                                      << R"({"chakra_exchange":{"0":3,"1":2,"2":0,"3":0,"for":2}})";
  // 6 - 5 + 1 = 2: the kind given may also be the kind received.
  QTest::newRow("the wanted kind given too") << Counts{0, 0, 0, 6} << qint64(0) << 3 << Counts{0, 0, 0, 5}
                                             << "0,0,0,2,2" << R"({"chakra_exchange":{"0":0,"1":0,"2":0,"3":5,"for":3}})";
  // Four presses on kind 0 and one on kind 1 make five, and the other three do nothing. The pool
  // becomes 4 - 4 + 1 = 1 and 4 - 1 = 3.
  QTest::newRow("plus stops at five") << Counts{4, 4, 0, 0} << qint64(0) << 0 << Counts{4, 4, 0, 0} << "1,3,0,0,4"
                                      << R"({"chakra_exchange":{"0":4,"1":1,"2":0,"3":0,"for":0}})";
  // Kind 0 holds only two, so its third and fourth presses are ignored and the three of kind 1
  // complete the five.
  QTest::newRow("plus stops at an empty kind") << Counts{2, 3, 0, 0} << qint64(0) << 1 << Counts{4, 3, 0, 0}
                                               << "0,1,0,0,1" << R"({"chakra_exchange":{"0":2,"1":3,"2":0,"3":0,"for":1}})";
  QTest::newRow("four offered exchange nothing") << Counts{3, 2, 0, 0} << qint64(0) << 2 << Counts{3, 1, 0, 0}
                                                 << "3,2,0,0,5" << "";
  // -1 means that no kind button is pressed, and the plus presses then offer nothing.
  QTest::newRow("no kind wanted") << Counts{3, 2, 0, 0} << qint64(0) << -1 << Counts{3, 2, 0, 0} << "3,2,0,0,5" << "";
}

void TurnPanelsTest::exchangeTable() {
  QFETCH(Counts, free);
  QFETCH(qint64, booked);
  QFETCH(int, wanted);
  QFETCH(Counts, pressed);
  QFETCH(QString, pool);
  QFETCH(QString, action);
  TurnData turn;
  turn.startTurn({free[0], free[1], free[2], free[3]});
  if (booked > 0) turn.addUse(turn_actions::useSkill(0, 0, 3), 1, {0, 0, 0, 0, booked});
  ExchangePanel panel(turn);
  panel.show();
  panel.open();
  QVERIFY(panel.exchange_possible());
  // The spies must be attached before Exchange is pressed, as they record only signals sent after
  // their creation.
  QSignalSpy exchanged(&panel, &ExchangePanel::exchanged);
  QSignalSpy closed(&panel, &ExchangePanel::closed);
  if (wanted >= 0) {
    click(panel.findChild<QWidget*>("Chakras")->findChild<QPushButton*>(kNodes[wanted]));
    // Choosing a kind asks for five, shown in red; the number falls with the offer and turns green
    // at 0.
    QCOMPARE(choose(panel), QStringLiteral("[center]CHOOSE [color=#ee3e34]5[/color] RANDOM REIATSU(S)[/center]"));
  }
  offer(panel, pressed);
  if (!action.isEmpty()) {
    QCOMPARE(choose(panel), QStringLiteral("[center]CHOOSE [color=#ade06e]0[/color] RANDOM REIATSU(S)[/center]"));
  }
  click(panel.findChild<QPushButton*>("Exchange"));
  QStringList shown;
  for (const qint64 amount : turn.chakra_pool()) shown.append(QString::number(amount));
  QCOMPARE(shown.join(','), pool);
  QCOMPARE(exchanged.size(), action.isEmpty() ? 0 : 1);
  // Pressing Exchange closes the panel in every row, including those where nothing is exchanged.
  QCOMPARE(closed.size(), 1);
  QCOMPARE(turn.exchanged(), !action.isEmpty());
  QCOMPARE(turn.action_list().empty() ? QString() : QString::fromStdString(wire::compact(turn.action_list().front())),
           action);
}

void TurnPanelsTest::wantedKindAgainReturnsTheOffer() {
  TurnData turn;
  turn.startTurn({3, 2, 0, 0});
  ExchangePanel panel(turn);
  panel.show();
  panel.open();
  QWidget* chakras = panel.findChild<QWidget*>("Chakras");
  click(chakras->findChild<QPushButton*>("Ninjutsu"));
  offer(panel, {2, 1, 0, 0});
  QCOMPARE(markup(panel, "ChakraLeft", 0), QStringLiteral("[right]HAKUDA 1[/right] "));
  QCOMPARE(markup(panel, "ChakraRight", 0), QStringLiteral(" 2 HAKUDA"));
  QCOMPARE(markup(panel, "ChakraRight", 1), QStringLiteral(" 1 KIDOU"));
  // Two and one are offered, so 5 - 3 = 2 are still to be chosen.
  QCOMPARE(choose(panel), QStringLiteral("[center]CHOOSE [color=#ee3e34]2[/color] RANDOM REIATSU(S)[/center]"));
  // Another kind keeps the offer; its button is drawn full white, the others faded.
  click(chakras->findChild<QPushButton*>("Genjutsu"));
  QCOMPARE(markup(panel, "ChakraRight", 0), QStringLiteral(" 2 HAKUDA"));
  // The # directly before the f's tells the two colours apart: the faded one also ends in ffffff,
  // but there the alpha pair 86 follows the #.
  QVERIFY(chakras->findChild<QPushButton*>("Genjutsu")->styleSheet().contains("#ffffff;"));
  QVERIFY(chakras->findChild<QPushButton*>("Ninjutsu")->styleSheet().contains("#86ffffff"));
  // Minus gives one back.
  click(control(panel, 1, false));
  QCOMPARE(markup(panel, "ChakraLeft", 1), QStringLiteral("[right]KIDOU 2[/right] "));
  // The wanted kind again: nothing wanted, everything back.
  click(chakras->findChild<QPushButton*>("Genjutsu"));
  QCOMPARE(markup(panel, "ChakraLeft", 0), QStringLiteral("[right]HAKUDA 3[/right] "));
  QCOMPARE(markup(panel, "ChakraRight", 0), QStringLiteral(" 0 HAKUDA"));
  // With no kind wanted nothing is owed, so the line reads the same as for a full offer of five.
  QCOMPARE(choose(panel), QStringLiteral("[center]CHOOSE [color=#ade06e]0[/color] RANDOM REIATSU(S)[/center]"));
  // Plus does nothing while no kind is wanted.
  click(control(panel, 0, true));
  QCOMPARE(markup(panel, "ChakraRight", 0), QStringLiteral(" 0 HAKUDA"));
}

void TurnPanelsTest::exchangeNeedsFiveFreeAndOnceATurn() {
  TurnData poor;
  poor.startTurn({2, 1, 1, 0});
  ExchangePanel few(poor);
  // open() itself reports that no exchange is possible, so the spy has to exist before the call.
  QSignalSpy impossible(&few, &ExchangePanel::impossible);
  few.open();
  QVERIFY(!few.exchange_possible());
  QCOMPARE(impossible.size(), 1);
  // Five free, but a random cost booked leaves four.
  TurnData booked;
  booked.startTurn({3, 2, 0, 0});
  booked.addUse(turn_actions::useSkill(0, 0, 3), 1, {0, 0, 0, 0, 1});
  ExchangePanel four(booked);
  four.open();
  QVERIFY(!four.exchange_possible());

  TurnData rich;
  rich.startTurn({6, 4, 0, 0});
  ExchangePanel panel(rich);
  panel.show();
  panel.open();
  click(panel.findChild<QWidget*>("Chakras")->findChild<QPushButton*>("Bloodline"));
  // The pool becomes 1, 5, 0, 0 with a total of 6. Enough is left for another five, so the refusal
  // on reopening can only come from the exchange already made.
  offer(panel, {5, 0, 0, 0});
  click(panel.findChild<QPushButton*>("Exchange"));
  QVERIFY(rich.exchanged());
  // A fresh spy counts the second opening alone.
  QSignalSpy again(&panel, &ExchangePanel::impossible);
  panel.open();
  QVERIFY(!panel.exchange_possible());
  QCOMPARE(again.size(), 1);
}

void TurnPanelsTest::paymentTable_data() {
  QTest::addColumn<Counts>("free");
  QTest::addColumn<qint64>("random");
  QTest::addColumn<Counts>("plus");
  QTest::addColumn<Counts>("minus");
  QTest::addColumn<bool>("confirmed");
  QTest::addColumn<QString>("payment");
  QTest::addColumn<QString>("chooseLine");
  const QString green = QStringLiteral("[center]CHOOSE [color=#ade06e]0[/color] RANDOM REIATSU(S)[/center]");
  // With nothing random owed the plus press has no effect, and confirming still sends a payment of
  // four zeros.
  QTest::newRow("nothing random") << Counts{1, 0, 2, 0} << qint64(0) << Counts{1, 0, 0, 0} << Counts{} << true
                                  << R"({"chakra_debt":{"0":0,"1":0,"2":0,"3":0}})" << green;
  // The second press on kind 0 finds it empty, so one of each kind pays the two owed.
  QTest::newRow("two of two kinds") << Counts{1, 1, 0, 0} << qint64(2) << Counts{2, 1, 0, 0} << Counts{} << true
                                    << R"({"chakra_debt":{"0":1,"1":1,"2":0,"3":0}})" << green;
  QTest::newRow("one still owed") << Counts{1, 1, 3, 0} << qint64(2) << Counts{0, 0, 1, 0} << Counts{} << false << ""
                                  << "[center]CHOOSE [color=#ee3e34]1[/color] RANDOM REIATSU(S)[/center]";
  // Two presses on kind 2 cover the debt, so the one on kind 3 must be ignored. Had it counted,
  // the minus would still leave two paid and nothing owed instead of 1.
  QTest::newRow("minus owes again") << Counts{0, 0, 3, 1} << qint64(2) << Counts{0, 0, 2, 1} << Counts{0, 0, 1, 0}
                                    << false << "" << "[center]CHOOSE [color=#ee3e34]1[/color] RANDOM REIATSU(S)[/center]";
}

void TurnPanelsTest::paymentTable() {
  QFETCH(Counts, free);
  QFETCH(qint64, random);
  QFETCH(Counts, plus);
  QFETCH(Counts, minus);
  QFETCH(bool, confirmed);
  QFETCH(QString, payment);
  QFETCH(QString, chooseLine);
  // Declared before the panel, so it is destroyed after it.
  TestServices services;  // the order bar draws the booked skill's icon from the catalog
  TurnData turn;
  turn.startTurn({free[0], free[1], free[2], free[3]});
  if (random > 0) turn.addUse(turn_actions::useSkill(0, 0, 3), 1, {0, 0, 0, 0, random});
  RoundOverPanel panel(turn);
  panel.show();
  panel.open();
  QSignalSpy sent(&panel, &RoundOverPanel::confirmed);
  offer(panel, plus);
  // The minus presses must follow the plus presses, as there is nothing to give back before.
  for (int kind = 0; kind < 4; ++kind) {
    for (qint64 n = 0; n < minus[kind]; ++n) click(control(panel, kind, false));
  }
  QCOMPARE(choose(panel), chooseLine);
  click(panel.findChild<QPushButton*>("Confirm"));
  QCOMPARE(sent.size(), confirmed ? 1 : 0);
  const wire::Json actions = turn.actions();
  const QString first = actions.empty() ? QString() : QString::fromStdString(wire::compact(actions.front()));
  // Without a confirmed payment the first action is the booked skill, which is turned into an
  // empty text to match the table.
  QCOMPARE(first.startsWith("{\"chakra_debt\"") ? first : QString(), payment);
  if (confirmed) {
    // The kinds paid leave the pool.
    for (int kind = 0; kind < 4; ++kind) {
      const qint64 paid = turn_actions::field(actions.front(), std::to_string(kind).c_str());
      // The random cost lowered only the total, so before payment the four kinds still stood at
      // their starting counts and can be compared with them directly.
      QCOMPARE(turn.chakra_pool()[kind], free[kind] - paid);
    }
  }
}

// The widgets need the application object this main creates. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TurnPanelsTest)
#include "TurnPanelsTest.moc"
