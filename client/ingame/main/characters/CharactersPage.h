#pragma once
// The characters page of the lobby: the roster this player may see in a grid of 18 faces a
// page, narrowed by the search text and the filter boxes; a double press on a face adds the
// character to the team. Other pages show a character, a skill or a tag selection here.
#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class Character;
class Infobox;
class LobbyControls;
class QComboBox;
class Skill;
struct TagFilterBoxes;
class UserInfo;

namespace Ui {
class CharactersPage;
}

class CharactersPage : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kPerPage = 18;

  CharactersPage(LobbyControls& lobby, UserInfo& team, QWidget* parent = nullptr);
  ~CharactersPage() override;

  // The page's start: the visible roster, its boxes, the first character shown, then the
  // lobby's home page.
  void ready();

  void displayCharacter(Character* character);
  void displaySkill(Skill* skill);
  void loadCharactersFilterTags(const QList<qint64>& tags);
  void update_characters_page();
  void update_filters();
  Infobox& infobox() const { return *_infobox; }

 signals:
  // What the info box shows.
  void characterInfoShown(Character* character);
  void skillInfoShown(Skill* skill);

 protected:
  // Fits the faces to the grid whenever the grid's width changes.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  void _on_PageLeft_pressed();
  void _on_PageRight_pressed();
  void _on_Filter_selected();
  void _on_ClearFilters_pressed();
  void _on_Slot_pressed(Character* character);

 private:
  void placeInfobox();
  void setCharacters();
  void fillBoxes();
  TagFilterBoxes tagBoxes() const;
  bool passesFilters(const Character& character) const;
  void refilterFromFirstPage();
  void startCounting();
  void stopCounting();
  void onFrame(double seconds);
  QList<QComboBox*> boxes() const;
  // The face size that fits six faces across the grid's width.
  int faceSize() const;
  void fitFaces();

  std::unique_ptr<Ui::CharactersPage> ui;
  LobbyControls& _lobby;
  Infobox* _infobox;
  UserInfo& _team;
  QList<QPointer<Character>> _characters;
  QList<QPointer<Character>> _characters_to_draw;
  int _current_page = 0;
  int _max_page = -1;
  // The face pressed last, by character id; forgotten on every redraw.
  std::optional<qint64> _double_click_slot;
  double _double_click_slot_delta = 0.0;
  bool _counting = false;
};
