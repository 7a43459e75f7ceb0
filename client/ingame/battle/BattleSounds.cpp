#include "ingame/battle/BattleSounds.h"

#include "platform/audio/SoundPlayer.h"
#include "singletons/GlobalServices.h"
#include "singletons/SoundManager.h"

namespace {

struct Node {
  const char* player;
  const char* sound;
};

// In the order of BattleSounds::Sound.
constexpr std::array<Node, 7> kNodes{{{"SFXPlayerMouse", "sfx_mouse_over"},
                                      {"SFXEnter", "sfx_yahoo"},
                                      {"SFXPlayerStartTurn", "sfx_match_new_turn"},
                                      {"SFXPlayerEndTurn", "sfx_match_turn_end"},
                                      {"SFXPlayer1", "sfx_skill_select"},
                                      {"SFXWin", "sfx_win"},
                                      {"SFXLose", "sfx_lose"}}};

}  // namespace

BattleSounds::BattleSounds(QObject* parent) : QObject(parent) {
  SoundManager& sounds = services().soundManager();
  _theme = sounds.newPlayer(this);
  _theme->setObjectName(QStringLiteral("BattleTheme"));
  for (std::size_t k = 0; k < kNodes.size(); ++k) {
    _players[k] = sounds.newPlayer(this);
    _players[k]->setObjectName(QString::fromLatin1(kNodes[k].player));
  }
}

void BattleSounds::playTheme() { services().soundManager().play(*_theme, QStringLiteral("match_theme")); }

void BattleSounds::play(Sound sound) {
  const auto k = std::size_t(sound);
  if (sound != Sound::MouseOver && _players[k]->playing()) return;
  services().soundManager().play(*_players[k], QString::fromLatin1(kNodes[k].sound));
}

void BattleSounds::endOfMatch(bool won) {
  _theme->stop();
  for (Sound sound : {Sound::StartTurn, Sound::EndTurn, Sound::SkillSelect, Sound::Enter, won ? Sound::Lose : Sound::Win}) {
    _players[std::size_t(sound)]->stop();
  }
  play(won ? Sound::Win : Sound::Lose);
}
