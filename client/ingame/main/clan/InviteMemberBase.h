#pragma once
// A pending-invitation row of the manage view: the invited player's name and level, a button
// that opens the player's profile, and cancel, which takes the row away once the server
// withdrew the invitation.
#include <QFrame>

#include "wire/Json.h"

class LevelLine;
class QPushButton;

class InviteMemberBase : public QFrame {
  Q_OBJECT
 public:
  explicit InviteMemberBase(QWidget* parent = nullptr);
  void initInviteMember(const wire::Json& invitation);

 signals:
  void profilePressed(const QString& name);
  void failed(const QString& message);

 private slots:
  void _on_Cancel_pressed();

 private:
  wire::Json _invitation;
  QPushButton* _name;
  LevelLine* _level;
  QPushButton* _cancel;
};
