/*
 * Plays the battle's theme and effects through players made once in the constructor and owned by
 * this object. play looks up a sound by its enum value, which indexes both kNodes and _players, so
 * the table and the enum must keep the same order. endOfMatch silences the turn sounds before the
 * result sounds.
 */
#include "ingame/battle/BattleSounds.h"

#include <algorithm>

#include "platform/audio/SoundPlayer.h"
#include "singletons/GlobalServices.h"
#include "singletons/SoundManager.h"

namespace {

// A null player marks a sound without a player of its own.
struct Node {
  const char* player;
  const char* sound;
};

// In the order of BattleSounds::Sound; the target sound plays on the three players below.
constexpr std::array<Node, 7> kNodes{{{"SFXPlayerMouse", "sfx_mouse_over"},
                                      {"SFXEnter", "sfx_yahoo"},
                                      {"SFXPlayerStartTurn", "sfx_match_new_turn"},
                                      {"SFXPlayerEndTurn", "sfx_match_turn_end"},
                                      {nullptr, "sfx_skill_select"},
                                      {"SFXWin", "sfx_win"},
                                      {"SFXLose", "sfx_lose"}}};

// Three players let up to three skill selections sound at once.
constexpr std::array<const char*, 3> kTargetPlayers{"SFXPlayer1", "SFXPlayer2", "SFXPlayer3"};

}  // namespace

BattleSounds::BattleSounds(QObject* parent) : QObject(parent) {
  SoundManager& sounds = services().soundManager();
  _theme = sounds.newPlayer(this);
  _theme->setObjectName(QStringLiteral("BattleTheme"));
  for (std::size_t k = 0; k < kNodes.size(); ++k) {
    if (kNodes[k].player == nullptr) continue;
    _players[k] = sounds.newPlayer(this);
    _players[k]->setObjectName(QString::fromLatin1(kNodes[k].player));
  }
  for (std::size_t k = 0; k < kTargetPlayers.size(); ++k) {
    _targetPlayers[k] = sounds.newPlayer(this);
    _targetPlayers[k]->setObjectName(QString::fromLatin1(kTargetPlayers[k]));
  }
}

void BattleSounds::playTheme() { services().soundManager().play(*_theme, QStringLiteral("match_theme")); }

void BattleSounds::play(Sound sound) {
  const auto k = std::size_t(sound);
  SoundPlayer* player = _players[k];
  if (sound == Sound::SkillSelect) {
    const auto free = std::find_if(_targetPlayers.begin(), _targetPlayers.end(),
                                   [](const SoundPlayer* candidate) { return !candidate->playing(); });
    // With all three players busy the new selection stays silent and cuts none of them off.
    if (free == _targetPlayers.end()) return;
    player = *free;
  } else if (sound != Sound::MouseOver && player->playing()) {
    // A sound still running is left to finish; only the mouse sound is played again on every
    // click.
    return;
  }
  services().soundManager().play(*player, QString::fromLatin1(kNodes[k].sound));
}

void BattleSounds::endOfMatch(bool won) {
  _theme->stop();
  // The opposite result's sound is stopped, so a win stops Lose. The mouse sound is not in the
  // list and may ring out.
  for (Sound sound : {Sound::StartTurn, Sound::EndTurn, Sound::Enter, won ? Sound::Lose : Sound::Win}) {
    _players[std::size_t(sound)]->stop();
  }
  for (SoundPlayer* player : _targetPlayers) player->stop();
  play(won ? Sound::Win : Sound::Lose);
}
