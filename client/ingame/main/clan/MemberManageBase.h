#pragma once
// A member row of the manage view: the name, a remove button and a role picker, enabled by
// the member's base role against the player's own. A removal or a role change shows on the
// row only once the server has stored it.
#include <QFrame>
#include <QList>

#include "wire/Json.h"

class QComboBox;
class QLabel;
class QPushButton;

class MemberManageBase : public QFrame {
  Q_OBJECT
 public:
  explicit MemberManageBase(QWidget* parent = nullptr);
  void initMemberBase(const wire::Json& member, const QList<wire::Json>& roles);

 signals:
  // The server refused a change or could not be reached.
  void failed(const QString& message);

 private slots:
  void _on_Remove_pressed();
  void _on_RolePicker_chosen(int index);

 private:
  wire::Json _member;
  QList<wire::Json> _roles;
  QLabel* _name;
  QPushButton* _remove;
  QComboBox* _picker;
};
