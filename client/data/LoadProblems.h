#pragma once
// What kept the start-up from finishing, in the order it happened. The loading screen shows
// it once nothing is under way any more.
#include <QString>
#include <QStringList>

class LoadProblems {
 public:
  void report(const QString& problem);
  const QStringList& all() const { return _problems; }
  void clear() { _problems.clear(); }

 private:
  QStringList _problems;
};
