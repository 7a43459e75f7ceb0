/*
 * Writes each problem to the log as a warning and keeps it in arrival order, duplicates included.
 */
#include "data/LoadProblems.h"

#include <QDebug>

void LoadProblems::report(const QString& problem) {
  qWarning().noquote() << problem;
  _problems.append(problem);
}
