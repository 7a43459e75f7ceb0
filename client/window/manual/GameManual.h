#pragma once
// The game manual panel ("Mid/Screen/Menus/GameManual"): three tabs, the eight overview pages
// with the rank names, the character and skill browser, and the terminology of concepts. It
// is filled once per run by ready(); from then on F1 and the Game manual button open it. Every
// link of its texts goes through followLink, which the info boxes use as well.
#include <QFrame>
#include <QHash>
#include <QList>

#include <functional>
#include <memory>

class Character;
class ManualBrowser;
class QLabel;
class QPushButton;
class QScrollArea;
class Skill;

namespace Ui {
class GameManual;
}

class GameManual : public QFrame {
  Q_OBJECT
 public:
  enum Tab { kOverviewTab = 0, kCharactersTab = 1, kTerminologyTab = 2 };

  explicit GameManual(QWidget* parent = nullptr);
  ~GameManual() override;

  bool _loaded = false;

  // Fills the panel once per run; the log-in screen calls it each time it opens.
  void ready();
  void updateManual();
  void loadTerminology();

  void _on_OverviewButton_pressed(int what);
  // Shows the terminology at concept "k" + n; does not open the panel.
  void displayConcept(const QString& tag);
  // The overview links "y1" (Missions page) and "y2" (Ingame page at 730), shown without
  // changing the selected tab; other links do nothing here.
  void _on_Term_meta_clicked(const QString& meta);
  // Character and skill by record or id: each opens the panel when the record exists.
  bool displayCharacter(const Character* character);
  bool displayCharacter(qint64 id);
  bool displaySkill(const Skill* skill, bool from_owner = false);
  bool displaySkill(qint64 id, bool from_owner = false);
  void filter_tags(const QList<qint64>& tags);
  // Any link of the markup: returns whether it showed something in the manual, which the
  // caller then opens. A mission link asks for the missions panel instead.
  bool followLink(const QString& code);
  void _on_character_meta_clicked(const QString& meta) { followLink(meta); }
  void _on_Close_pressed() { hide(); }

  int selectedTab() const;
  ManualBrowser& browser() const { return *_browser; }

 signals:
  // The panel is ready to be opened: the frame clears f1_blocked and readies the missions list.
  void readied();
  // A character or skill was shown: the frame opens the panel.
  void openRequested();
  // A mission link was pressed: the frame opens the missions panel.
  void missionRequested(qint64 mission);

 protected:
  // Keeps an asked-for scroll position while the page is laid out.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void buildOverview();
  void selectTab(int tab);
  QLabel* richLabel(QWidget* parent, const QString& name);
  // Scrolls area to position now and again whenever its page is laid out anew, until the
  // player scrolls it or the panel closes: the position depends on the laid-out heights.
  void setScroll(QScrollArea* area, std::function<int()> position);
  void watchScroll(QScrollArea* area);

  std::unique_ptr<Ui::GameManual> ui;
  ManualBrowser* _browser;
  QList<QPushButton*> _overviewButtons;
  QList<QScrollArea*> _overviewPages;
  QList<QLabel*> _concepts;
  QHash<QScrollArea*, std::function<int()>> _scrollAnchors;
};
