#pragma once
// The battle screen's loading gate: it passes once both profiles and the own team have
// loaded and the loading timer has run out, whatever the order. Each step is reported once
// and the gate is weighed again then; passed() comes once.
#include <QObject>

class LoadingGate : public QObject {
  Q_OBJECT
 public:
  enum class Step { OwnProfile, EnemyProfile, OwnTeam, WaitOver };

  explicit LoadingGate(QObject* parent = nullptr) : QObject(parent) {}

  void reached(Step step);
  bool has(Step step) const { return _steps & bit(step); }
  bool isPassed() const { return _passed; }

 signals:
  void passed();

 private:
  static unsigned bit(Step step) { return 1u << unsigned(step); }

  unsigned _steps = 0;
  bool _passed = false;
};
