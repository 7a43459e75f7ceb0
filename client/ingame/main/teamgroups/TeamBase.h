#pragma once
// One saved team in the group editor: its name field, the faces of its three characters and
// the buttons that choose it as the current team or remove it.
#include <QFrame>

#include <memory>

#include "wire/Json.h"

namespace Ui {
class TeamBase;
}

class TeamBase : public QFrame {
  Q_OBJECT
 public:
  explicit TeamBase(QWidget* parent = nullptr);
  ~TeamBase() override;

  void initTeamBase(const wire::Json& entry);

 signals:
  void renamed(const QString& name);
  void selectPressed();
  void removePressed();

 private:
  std::unique_ptr<Ui::TeamBase> ui;
};
