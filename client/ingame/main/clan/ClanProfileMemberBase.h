#pragma once
// A member row of a role block on the clan's profile: name, level, when the member joined and
// what experience the member brought; its button opens the member's profile.
#include <QFrame>

#include "wire/Json.h"

class LevelLine;
class QLabel;
class QPushButton;

class ClanProfileMemberBase : public QFrame {
  Q_OBJECT
 public:
  explicit ClanProfileMemberBase(QWidget* parent = nullptr);
  void initMemberBase(const wire::Json& member);

 signals:
  void profilePressed(const QString& name);

 private:
  QPushButton* _name;
  LevelLine* _level;
  QLabel* _joined;
  QLabel* _contribution;
  QString _memberName;
};
