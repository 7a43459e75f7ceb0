/*
 * Sets up the services that the panel tests run on, then offers ready-made JSON for members,
 * skills and effects. The constructor logs the player in, loads the catalogs from the content
 * pack, points the atlases at its pictures, copies the client pictures to where the file manager
 * looks for them and ends with a match on the player's turn. The JSON builders are static and
 * return fresh values, so a test can change one key without touching another test's data. Time
 * moves when a test calls frames().
 */
#include "PanelFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fstream>

#include "TestRecords.h"
#include "data/characters/Characters.h"
#include "data/renderbackground/RenderBackgrounds.h"
#include "data/skills/Skills.h"
#include "data/users/Users.h"
#include "platform/FrameClock.h"
#include "singletons/BattleManager.h"
#include "singletons/LoggedUser.h"

namespace {

// The path comes from the build as a string literal; without that definition this file does not
// compile.
const QString kPack = QStringLiteral(TRIAD_CONTENT_PACK);

std::vector<wire::Json> catalog(const char* kind) {
  std::ifstream file((kPack + QStringLiteral("/catalog/%1.json").arg(QLatin1String(kind))).toStdString());
  // The last argument turns exceptions off: a missing or broken file gives a value that is no
  // array, and so an empty catalog. A wrong path therefore shows up later, as characters or skills
  // that are not found.
  const wire::Json records = wire::Json::parse(file, nullptr, false);
  return records.is_array() ? std::vector<wire::Json>(records.begin(), records.end()) : std::vector<wire::Json>();
}

QString picture(const char* name) { return kPack + QStringLiteral("/pictures/%1").arg(QLatin1String(name)); }

}  // namespace

PanelFixture::PanelFixture() {
  GlobalServices& globals = *_services;
  globals.loggedUser().current_user =
      globals.users().getUserWithData(kPlayer, &_listener, &Listener::finished, userObject(kPlayer));
  loadCached(globals, globals.characters(), wire::RecordKind::Character, catalog("characters"),
             &Characters::loadCharacters);
  loadCached(globals, globals.skills(), wire::RecordKind::Skill, catalog("skills"), &Skills::loadSkills);
  loadCached(globals, globals.renderBackgrounds(), wire::RecordKind::RenderBackground, catalog("render_backgrounds"),
             &RenderBackgrounds::loadRenderBackgrounds);
  Characters& characters = globals.characters();
  characters.facepics.setFile(picture("facepics.png"));
  characters.renderpics.setFile(picture("renderpics.png"));
  characters.trfacepics.setFile(picture("tr_facepics.png"));
  characters.trrenderpics.setFile(picture("tr_renderpics.png"));
  characters.render_backgroundpics.setFile(picture("renderpic_background.png"));
  globals.skills().skillpics.setFile(picture("skillpics.png"));
  globals.skills().effectpics.setFile(picture("effectpics.png"));
  for (const char* name : {"dead_character", "character_target", "skill_use"}) {
    const QString target = globals.fileManager().getAssetPath(QString::fromLatin1(name));
    // The folder has to exist before the copy, as QFile::copy() does not create it. It does not
    // overwrite either: a picture already at the target stays as it is.
    QDir().mkpath(QFileInfo(target).path());
    QFile::copy(kPack + QStringLiteral("/client_assets/%1.png").arg(QLatin1String(name)), target);
  }
  setMyTurn(true);
}

void PanelFixture::setMyTurn(bool mine) {
  BattleManager& battle = services().battleManager();
  battle.set_during_match(true);
  const wire::Json player{{"id_user", kPlayer}, {"team", wire::Json::array()}, {"chakra_pool", {0, 0, 0, 0}}};
  const wire::Json opponent{{"id_user", kOpponent}, {"team", wire::Json::array()}, {"chakra_pool", {0, 0, 0, 0}}};
  // The player stands first in users_state, so turn 0 is the player's and 1 the opponent's. Both
  // teams are empty, as the tests hand members to the panels directly.
  battle.set_matchState({{"users_state", {player, opponent}}, {"turn", mine ? 0 : 1}});
}

void PanelFixture::frames(int count, double dt) {
  // With the defaults one step of 10 s covers 200 health at the slowest bar speed of 20, more than
  // a full bar, and a later frame draws the result.
  for (int frame = 0; frame < count; ++frame) services().frameClock().step(dt);
}

wire::Json PanelFixture::skillEntry(qint64 id) {
  return {{"id_skill", id},          {"chakra", {0, 0, 0, 0, 0}}, {"classes", {1, 0, 0, 0, 0}},
          {"current_cooldown", 0},   {"cooldown", 1},             {"targetType", 8},
          {"targetMultiple", false}, {"canUse", true}};
}

wire::Json PanelFixture::member(double health) {
  // There is no "dta", "tr" or "tbr" here; a test that needs one adds it.
  return {{"id_character", kCharacter},
          {"health", health},
          {"effects", wire::Json::array()},
          {"skills", {skillEntry(1), skillEntry(2), skillEntry(3), skillEntry(4)}}};
}

wire::Json PanelFixture::effect(qint64 picture, const std::string& title, qint64 ownerSlot) {
  return {{"owner_slot", ownerSlot},
          {"reuse", false},
          {"multiple", false},
          {"effect_pic_id", picture},
          {"id_effect", picture * 10},
          {"stacks", 1},
          {"subeffects", {{{"title", title}, {"descriptions", {"Takes 10 damage."}}, {"turns", 2}}}}};
}
