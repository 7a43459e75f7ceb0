#pragma once
// The manual's "Characters and Skills" tab: the filtered, searchable list of every character
// as face tiles, and the character page with its description, tags and skills, each skill with
// its description, classes, cooldown, energy cost and the arrows to its alternate forms.
#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

#include "window/manual/ManualFilter.h"

class Character;
class QComboBox;
class QLabel;
class Skill;
struct TagFilterBoxes;

namespace Ui {
class ManualBrowser;
}

class ManualBrowser : public QWidget {
  Q_OBJECT
 public:
  explicit ManualBrowser(QWidget* parent = nullptr);
  ~ManualBrowser() override;

  // Fills the tag boxes from the tag catalog and builds the list.
  void ready();

  // Each shows its record on the character page and returns whether there was one to show.
  bool displayCharacter(const Character* character);
  bool displaySkill(const Skill* skill, bool from_owner = false);
  // Resets the tag boxes, selects the box entry of each tag by its type, makes a "tag:"
  // search of the first type-7 tag and shows the list.
  void filter_tags(const QList<qint64>& tags);

  void updateFilters();
  void loadCharacterList(const QList<Character*>& characters);
  ManualFilterChoice filterChoice() const;

 signals:
  // A link of one of the tab's texts was pressed.
  void linkClicked(const QString& code);
  // A tile or an arrow asks for a character or a skill: the manual shows it and opens.
  void characterRequested(const Character* character);
  void skillRequested(const Skill* skill, bool from_owner);

 private slots:
  void _on_Back_pressed();
  void _on_Facepic_pressed();
  void _on_SkillLeftArrow_pressed();
  void _on_SkillRightArrow_pressed();

 private:
  TagFilterBoxes tagBoxes() const;
  void showRichText(QLabel* label, const QString& markup);
  void showTagsPanel();
  QString tagText(const Character& character) const;
  void fillSkillTiles(const Character& character);

  std::unique_ptr<Ui::ManualBrowser> ui;
  QPointer<const Skill> prev;
  QPointer<const Skill> next;
};
