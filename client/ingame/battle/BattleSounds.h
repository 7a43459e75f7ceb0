#pragma once
// The battle screen's sound players: the looping match theme and one player per interface
// sound, each named as its node; the target sound has three players so that quick presses
// overlap. A sound missing from the client's sounds plays nothing.
#include <QObject>

#include <array>

class SoundPlayer;

class BattleSounds : public QObject {
  Q_OBJECT
 public:
  enum class Sound { MouseOver, Enter, StartTurn, EndTurn, SkillSelect, Win, Lose };

  explicit BattleSounds(QObject* parent = nullptr);

  void playTheme();
  // The click sound starts again on every click; the target sound takes the first of its
  // players that is free, and none when all three play; the others are left alone while playing.
  void play(Sound sound);
  // A result is shown: the theme, the turn sounds and the other result's sound stop, and the
  // result's own sound plays unless it is playing.
  void endOfMatch(bool won);

 private:
  SoundPlayer* _theme;
  std::array<SoundPlayer*, 7> _players{};
  std::array<SoundPlayer*, 3> _targetPlayers{};
};
