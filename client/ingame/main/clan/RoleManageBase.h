#pragma once
// A role editor row of the manage view: a custom role's name, its permission flags "xp",
// "invite" and "manage" and its base role, each change sent on its own; a base role shown
// locked. Filling the row never sends anything.
#include <QFrame>

#include "wire/Json.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTimer;

class RoleManageBase : public QFrame {
  Q_OBJECT
 public:
  static constexpr int kNameDelayMs = 2000;

  explicit RoleManageBase(QWidget* parent = nullptr);
  void initRoleBase(const wire::Json& role);

 signals:
  // The server deleted the role: the page shows the clan again.
  void roleDeleted();
  void failed(const QString& message);

 private slots:
  void _on_XP_toggled(bool on);
  void _on_Invite_toggled(bool on);
  void _on_Manage_toggled(bool on);
  void _on_Name_text_entered();
  void _on_NameTimer_timeout();
  void _on_BaseRole_chosen(int index);
  void _on_Remove_Role_pressed();

 private:
  void fillBasePicker();
  void update(const char* key, const wire::Json& value);

  wire::Json _role;
  bool _updating = false;
  QLineEdit* _name;
  QCheckBox* _xp;
  QCheckBox* _invite;
  QCheckBox* _manage;
  QComboBox* _baseRole;
  QPushButton* _removeRole;
  QTimer* _nameTimer;
};
