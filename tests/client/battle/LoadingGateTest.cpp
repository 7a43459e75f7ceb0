// The loading gate in every order of its steps: it passes once, when the last of both
// profiles, the own team and the loading timer comes, and a step reported again changes nothing.
#include <QSignalSpy>
#include <QtTest>

#include "ingame/battle/LoadingGate.h"

using Step = LoadingGate::Step;
Q_DECLARE_METATYPE(QList<Step>)

class LoadingGateTest : public QObject {
  Q_OBJECT
 private slots:
  void passesWithTheLastStep_data();
  void passesWithTheLastStep();
};

void LoadingGateTest::passesWithTheLastStep_data() {
  QTest::addColumn<QList<Step>>("steps");
  QTest::newRow("timer last") << QList<Step>{Step::OwnProfile, Step::OwnTeam, Step::EnemyProfile, Step::WaitOver};
  QTest::newRow("timer first") << QList<Step>{Step::WaitOver, Step::EnemyProfile, Step::OwnProfile, Step::OwnTeam};
  QTest::newRow("enemy last") << QList<Step>{Step::OwnProfile, Step::WaitOver, Step::OwnTeam, Step::EnemyProfile};
  QTest::newRow("a step twice") << QList<Step>{Step::OwnProfile, Step::OwnProfile, Step::WaitOver, Step::WaitOver,
                                               Step::EnemyProfile, Step::OwnTeam};
}

void LoadingGateTest::passesWithTheLastStep() {
  QFETCH(QList<Step>, steps);
  LoadingGate gate;
  QSignalSpy passed(&gate, &LoadingGate::passed);
  for (qsizetype k = 0; k < steps.size(); ++k) {
    gate.reached(steps[k]);
    const bool last = k == steps.size() - 1;
    QCOMPARE(gate.isPassed(), last);
    QCOMPARE(passed.count(), last ? 1 : 0);
  }
  gate.reached(Step::WaitOver);
  QCOMPARE(passed.count(), 1);
}

QTEST_GUILESS_MAIN(LoadingGateTest)
#include "LoadingGateTest.moc"
