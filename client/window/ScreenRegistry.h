#pragma once
// The screens the frame can show, by id: each id with the function that builds its screen
// inside the frame's screen host. The frame knows no screen class; ingame/Screens.cpp lists them.
#include <QHash>
#include <QString>

#include <functional>

class FrameControls;
class QWidget;

// The ids of the screens, their node names.
namespace screen_ids {
inline const QString kLoading = QStringLiteral("Main");
inline const QString kLogIn = QStringLiteral("LogIn");
inline const QString kLobby = QStringLiteral("Lobby");
inline const QString kBattle = QStringLiteral("BattleScene");
}  // namespace screen_ids

class ScreenRegistry {
 public:
  // Builds the screen anew inside host (F5 rebuilds a screen through it).
  using Maker = std::function<QWidget*(FrameControls& frame, QWidget* host)>;

  // A screen class built as Screen(frame, host).
  template <class Screen>
  static Maker makerOf() {
    return [](FrameControls& frame, QWidget* host) -> QWidget* { return new Screen(frame, host); };
  }

  // Registers (or replaces) the screen of id.
  void add(const QString& id, Maker make) { _makers.insert(id, std::move(make)); }
  // Nothing for an id not registered.
  const Maker* find(const QString& id) const {
    const auto found = _makers.constFind(id);
    return found == _makers.constEnd() ? nullptr : &found.value();
  }

 private:
  QHash<QString, Maker> _makers;
};
