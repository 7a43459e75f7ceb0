/*
 * Drives the battle rules as plain values, without a server or a store: a test builds a match with
 * duel, passes it to playTurn with a list of actions and reads the match that comes back. The
 * match passed in stays as it was, so a test can probe a refused turn and then go on from the same
 * value. Players must alternate, since a turn from the player not on turn is refused; played
 * insists that a turn is taken, and answered lets the second player pass. Skills come from the
 * shared book, except where a test builds its own or loads the content pack.
 */
#include "server/core/battle/Rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "BattleBook.h"
#include "server/core/battle/MatchEnd.h"
#include "server/core/catalog/CatalogLoader.h"
#include "server/core/battle/Conditions.h"
#include "server/core/battle/MatchState.h"
#include "wire/CompactJson.h"

namespace {

using namespace battle_book;
using server::battle::Match;
using server::battle::playTurn;

const server::battle::SkillBook kBook = book();
// Ten seconds after the turn start that duel sets, so a renewed start time can be told from the
// old one.
constexpr long long kNow = 1010;

// Plays a turn that must be taken.
Match played(const Match& match, long long player, const Json& actions, long long now = kNow) {
  const auto outcome = playTurn(match, player, actions, kBook, now);
  EXPECT_TRUE(outcome.match) << outcome.refusal << " for " << wire::compact(actions);
  // After a refusal the unchanged match is handed back, so the failure is reported with its reason
  // and the test does not read an empty optional.
  return outcome.match.value_or(match);
}

// An empty turn of the second player, so the first acts again.
Match answered(const Match& match) { return played(match, kSecond, Json::array()); }

// One row of the refusal table. The set-up, when there is one, alters a fresh duel; the player
// defaults to the one on turn at turn 0.
struct Refused {
  const char* name;
  std::function<void(Match&)> setUp;
  Json actions;
  long long player = kFirst;
};

TEST(BattleRules, UnsoundTurnsAreRefused) {
  // Slots 0 to 2 are the first player's team, 3 to 5 the second's; use takes the acting slot, the
  // index in its skill list and the target slot. The exchange of huge energy adds up to exactly 5,
  // as 2^40 + (5 - 2^40), so checking the sum alone would let it through. The row with the
  // invulnerable target plays a whole turn in its set-up, which is why the second player acts
  // there.
  const std::vector<Refused> cases{
      {"not on turn", {}, Json::array(), kSecond},
      {"no player of the match", {}, Json::array(), 99},
      {"actions no list", {}, Json::object()},
      {"unknown action", {}, Json::array({Json{{"use_magic", {{"who", 0}}}}})},
      {"action of two names", {}, Json::array({Json{{"use_skill", 1}, {"chakra_debt", 2}}})},
      {"slot of the enemy", {}, Json::array({use(3, 0, 4)})},
      {"slot out of range", {}, Json::array({use(7, 0, 4)})},
      {"skill index out of range", {}, Json::array({use(0, 4, 4)})},
      {"negative skill index", {}, Json::array({use(0, -1, 4)})},
      {"target outside the mask", {}, Json::array({use(0, 0, 1)})},
      {"target slot out of range", {}, Json::array({use(0, 0, 9)})},
      {"self skill aimed at an ally", {}, Json::array({use(0, 3, 1)})},
      {"two skills of one character", {}, Json::array({use(0, 0, 3), use(0, 2, 4)})},
      {"skill on cooldown", [](Match& m) { m.at(0).skills[1].cooldown = 1; }, Json::array({use(0, 1, 3), pay(1, 0, 0, 0)})},
      {"defeated user", [](Match& m) { m.at(0).health = 0; }, Json::array({use(0, 0, 3)})},
      {"defeated target", [](Match& m) { m.at(3).health = 0; }, Json::array({use(0, 0, 3)})},
      {"unaffordable with a payment", [](Match& m) { m.sides[0].energy = {0, 5, 5, 5}; },
       Json::array({pay(0, 0, 0, 0), use(0, 0, 3)})},
      {"payment short of the random cost", {}, Json::array({pay(0, 0, 0, 0), use(0, 1, 3)})},
      {"payment above the random cost", {}, Json::array({pay(1, 1, 0, 0), use(0, 1, 3)})},
      {"payment with an extra kind", {}, Json::array({Json{{"chakra_debt", {{"0", 1}, {"1", 0}, {"2", 0}, {"3", 0}, {"4", 0}}}}, use(0, 1, 3)})},
      {"negative payment", {}, Json::array({pay(-1, 2, 0, 0), use(0, 1, 3)})},
      {"payment beyond the pool", [](Match& m) { m.sides[0].energy = {0, 1, 0, 0}; }, Json::array({pay(0, 1, 0, 0), use(0, 1, 3)})},
      {"two payments", {}, Json::array({pay(0, 0, 0, 0), pay(0, 0, 0, 0)})},
      {"exchange of four", {}, Json::array({trade(2, 2, 0, 0, 3)})},
      {"exchange of six", {}, Json::array({trade(3, 3, 0, 0, 2)})},
      {"exchange with negative energy", {}, Json::array({trade(6, -1, 0, 0, 2)})},
      {"exchange of huge energy", {}, Json::array({trade(1LL << 40, 5 - (1LL << 40), 0, 0, 2)})},
      {"exchange beyond the pool", [](Match& m) { m.sides[0].energy = {2, 2, 0, 0}; }, Json::array({trade(3, 2, 0, 0, 1)})},
      {"exchange for no kind", {}, Json::array({trade(5, 0, 0, 0, 4)})},
      {"two exchanges", {}, Json::array({trade(5, 0, 0, 0, 1), trade(0, 5, 0, 0, 2)})},
      {"invulnerable target", [](Match& m) { m = played(m, kFirst, Json::array({use(0, 3, 0)})); },
       Json::array({use(3, 2, 0)}), kSecond},
      {"use_effect of no effect", {}, Json::array({Json{{"use_effect", {{"who", 0}, {"what", kBrand}, {"effectID", 5}, {"to", 3}}}}})},
      {"ended match", [](Match& m) { m.winner = kSecond; }, Json::array()},
  };
  for (const Refused& each : cases) {
    // Dodge stands at index 3 in place of the default Guard, because the row with the invulnerable
    // target uses it.
    Match match = duel({kStrike, kBlast, kPierce, kDodge});
    if (each.setUp) each.setUp(match);
    // Only the refusal is checked, not its reason, so a new row should differ from a sound turn in
    // a single point; a second fault would hide whether the named one is caught.
    EXPECT_FALSE(playTurn(match, each.player, each.actions, kBook, kNow).match) << each.name;
  }
}

TEST(BattleRules, ASkillHitsPaysItsCostStartsItsCooldownAndPassesTheTurn) {
  const Match after = played(duel(), kFirst, Json::array({pay(0, 0, 1, 0), use(0, 1, 4)}));
  EXPECT_EQ(after.at(4).health, 85);
  // Blast's fixed KIDOU comes off the second kind, and the payment names the third kind for its
  // random unit: 5, 5, 5, 5 becomes 5, 4, 4, 5.
  EXPECT_EQ(after.sides[0].energy, (std::array<long long, 4>{5, 4, 4, 5}));
  EXPECT_EQ(after.at(0).skills[1].cooldown, 1);
  EXPECT_EQ(after.turn, 1);
  EXPECT_EQ(after.turnStartTime, kNow);
  // The coming player gets one energy per living character.
  long long income = 0;
  // Each kind began at 5, so the surplus over all four is the income. The test fixes the total,
  // not which kinds it falls on.
  for (const long long units : after.sides[1].energy) income += units - 5;
  EXPECT_EQ(income, 3);
  // The cooldown holds through the user's next turn and is gone on the one after.
  const Match next = answered(after);
  EXPECT_EQ(next.at(0).skills[1].cooldown, 1);
  // The payment is the one that was taken before and the pool still covers it, so the cooldown
  // alone refuses this turn.
  EXPECT_FALSE(playTurn(next, kFirst, Json::array({pay(0, 0, 1, 0), use(0, 1, 4)}), kBook, kNow).match);
  const Match later = answered(played(next, kFirst, Json::array()));
  EXPECT_EQ(later.at(0).skills[1].cooldown, 0);
}

TEST(BattleRules, AnExchangeGivesFiveForOneBeforeTheCostsArePaid) {
  Match match = duel();
  match.sides[0].energy = {0, 5, 0, 0};
  // Without a payment in the list, a skill that cannot be paid drops out and the turn is still
  // taken, so there is a match to read here. With a payment the same shortage refuses the turn, as
  // the table above shows.
  EXPECT_FALSE(playTurn(match, kFirst, Json::array({use(0, 0, 3)}), kBook, kNow).match->at(3).health < 100);
  const Match after = played(match, kFirst, Json::array({trade(0, 5, 0, 0, 0), use(0, 0, 3)}));
  EXPECT_EQ(after.at(3).health, 80);
  // Five KIDOU become one HAKUDA, which Strike spends: 0, 5 turns into 1, 0 and then 0, 0. The
  // income of the passed turn goes to the other player.
  EXPECT_EQ(after.sides[0].energy, (std::array<long long, 4>{0, 0, 0, 0}));
}

TEST(BattleRules, AClockEndedTurnPaysRandomCostsFromTheLargestKindAndDropsWhatItCannotPay) {
  Match match = duel({kSoak, kBlast, kStrike, kGuard});
  match.sides[0].energy = {1, 2, 0, 0};
  // Soak takes its 2 random from KIDOU, then HAKUDA (a tie goes to the lower kind); Blast pays
  // its KIDOU and finds nothing left for its random unit, so it drops out.
  const Match after = played(match, kFirst, Json::array({use(0, 0, 3), use(1, 1, 3)}));
  // Soak takes the pool from 1, 2 to 1, 1 and then 0, 1. Blast drops out whole, so the KIDOU meant
  // for it stays in the pool, it deals no damage and its cooldown does not start.
  EXPECT_EQ(after.sides[0].energy, (std::array<long long, 4>{0, 1, 0, 0}));
  EXPECT_EQ(after.at(3).health, 95);
  EXPECT_EQ(after.at(1).skills[1].cooldown, 0);
}

TEST(BattleRules, StunsStopTheirClassesButNotUniqueSkills) {
  Match match = duel({kMeleeStun, kFullStun, kStrike, kUniqueJab});
  match = played(match, kFirst, Json::array({use(0, 0, 3), use(1, 1, 4)}));
  const auto& strike = *kBook.of(kStrike);
  const auto& jab = *kBook.of(kUniqueJab);
  const auto& fullStun = *kBook.of(kFullStun);
  EXPECT_FALSE(server::battle::canUse(match, kBook, 3, strike));
  EXPECT_TRUE(server::battle::canUse(match, kBook, 3, jab));
  EXPECT_TRUE(server::battle::canUse(match, kBook, 3, fullStun));  // an Energy Mental skill
  // The stun on slot 4 names no classes, so it stops even the Unique skill that the class stun on
  // slot 3 lets through.
  EXPECT_FALSE(server::battle::canUse(match, kBook, 4, jab));
  // A stunned skill refuses the whole turn, unlike one that merely cannot be paid.
  EXPECT_FALSE(playTurn(match, kSecond, Json::array({use(3, 2, 0)}), kBook, kNow).match);
  // The stun ends when its user's next turn begins.
  match = answered(match);
  EXPECT_TRUE(server::battle::canUse(match, kBook, 3, strike));
}

TEST(BattleRules, InvulnerabilityKeepsOutEnemiesOnly) {
  Match match = duel({kDodge, kMend, kStrike, kSweep});
  match = played(match, kFirst, Json::array({use(0, 0, 0)}));
  EXPECT_FALSE(playTurn(match, kSecond, Json::array({use(3, 2, 0)}), kBook, kNow).match);
  // The sweep must be aimed at a slot that can be targeted, so it names slot 1; its damage then
  // goes to every enemy it can reach.
  match = played(match, kSecond, Json::array({use(3, 3, 1)}));
  EXPECT_EQ(match.at(0).health, 100);  // the sweep passes over it
  EXPECT_EQ(match.at(1).health, 90);
  match = played(match, kFirst, Json::array({use(1, 1, 0)}));  // an ally may still reach it
  match = answered(match);
  EXPECT_TRUE(server::battle::invulnerability(match.at(0), kBook).empty());
}

TEST(BattleRules, ShieldsAbsorbDamageReductionCutsOnlyPlainDamageAndAfflictionPassesBoth) {
  Match match = duel({kGuard, kStrike, kPierce, kBurn});
  match = played(match, kFirst, Json::array({use(0, 0, 0)}));
  // Strike has no random cost, so its payment is all zeros. Listing one still matters: if Strike
  // could not be paid, the turn would be refused and played would report it, where otherwise the
  // skill would silently drop out.
  match = played(match, kSecond, Json::array({use(3, 1, 0), pay(0, 0, 0, 0)}));  // 20 - 10 reduction: shield 25 -> 15
  EXPECT_EQ(match.at(0).health, 100);
  match = played(match, kFirst, Json::array());
  match = played(match, kSecond, Json::array({use(4, 2, 0), use(5, 3, 0)}));
  // The reduction has ended; 15 piercing empties the shield; 10 affliction goes straight through.
  EXPECT_EQ(match.at(0).health, 90);
  EXPECT_TRUE(match.at(0).effects.size() == 1);  // only the burn is left
  // The burn repeats at the start of its owner's next turn, then ends.
  match = answered(played(match, kFirst, Json::array()));
  // The hit on use counts as the first of Burn's two: 100 to 90 then, 90 to 80 now. One more round
  // must therefore leave 80.
  EXPECT_EQ(match.at(0).health, 80);
  match = answered(played(match, kFirst, Json::array()));
  EXPECT_EQ(match.at(0).health, 80);
  EXPECT_TRUE(match.at(0).effects.empty());
}

TEST(BattleRules, AUseWhileItsEffectLastsAddsAStackAndRenewsIt) {
  Match match = duel({kBrand, kStrike, kPierce, kGuard});
  match = played(match, kFirst, Json::array({use(0, 0, 3)}));
  match = answered(match);
  match = played(match, kFirst, Json::array({use(1, 1, 3), pay(0, 0, 0, 0)}));
  EXPECT_EQ(match.at(3).health, 100 - 10 - 25);  // the strike takes 5 more
  match = answered(match);
  ASSERT_EQ(match.at(3).effects.size(), 1u);
  // Kept to show that the second use grows this entry instead of putting a new one beside it.
  const long long id = match.at(3).effects[0].id;
  // Brand used again by its owner: a second stack, 10 more damage on each hit.
  match = played(match, kFirst, Json::array({use(0, 0, 3)}));
  EXPECT_EQ(match.at(3).effects[0].stacks, 2);
  EXPECT_EQ(match.at(3).effects[0].id, id);
  EXPECT_EQ(match.at(3).health, 65 - 15);  // the hit comes before the new stack
  match = played(answered(match), kFirst, Json::array({use(1, 1, 3), pay(0, 0, 0, 0)}));
  // Two stacks add 5 each, so Strike deals 20 + 2 x 5 = 30. This is turn 6, three of the owner's
  // turns after the first use, so the raised damage also shows that the second use on turn 4
  // renewed the 3 turns.
  EXPECT_EQ(match.at(3).health, 50 - 30);
}

TEST(BattleRules, AReusableEffectIsUsedAgainOncePerTurnAtNoCost) {
  Match match = duel({kBrand, kStrike, kPierce, kGuard});
  match = answered(played(match, kFirst, Json::array({use(0, 0, 3)})));
  const long long id = match.at(3).effects.at(0).id;
  const Json reuse{{"use_effect", {{"who", 0}, {"what", kBrand}, {"effectID", id}, {"to", 3}}}};
  // A repeat within one list refuses the turn as a whole; the first of the two is not applied
  // either.
  EXPECT_FALSE(playTurn(match, kFirst, Json::array({reuse, reuse}), kBook, kNow).match);
  // Slot 1 belongs to the same player but did not place the effect, and that is enough for a
  // refusal.
  const Json foreign{{"use_effect", {{"who", 1}, {"what", kBrand}, {"effectID", id}, {"to", 3}}}};
  EXPECT_FALSE(playTurn(match, kFirst, Json::array({foreign}), kBook, kNow).match);
  match = played(match, kFirst, Json::array({reuse}));
  EXPECT_EQ(match.at(3).health, 90 - 15);  // 10 damage and the 5 it is vulnerable to
}

TEST(BattleRules, DefeatClearsEffectsAndARevivalBringsTheCharacterBack) {
  Match match = duel({kRaise, kStrike, kBurn, kGuard});
  match.at(3).health = 15;
  // The order of the list matters: Burn takes 15 to 5 and leaves a lasting effect, then Strike's
  // 20 defeats the target. Defeat thus has an effect to clear, and health stops at 0 instead of
  // going to -15.
  match = played(match, kFirst, Json::array({use(0, 2, 3), use(1, 1, 3), pay(0, 0, 0, 0)}));
  EXPECT_EQ(match.at(3).health, 0);
  EXPECT_TRUE(match.at(3).effects.empty());
  const Json state = server::battle::stateOf(match, kBook, kNow);
  EXPECT_TRUE(state["users_state"][1]["team"][0]["dta"].get<bool>());  // its allies can raise it
  // A defeated character cannot use even its own Raise, so the revival below has to come from slot
  // 4.
  EXPECT_FALSE(server::battle::canUse(match, kBook, 3, *kBook.of(kRaise)));
  match = played(match, kSecond, Json::array({use(4, 0, 3)}));
  EXPECT_EQ(match.at(3).health, 40);
}

TEST(BattleRules, TransformationAndSubstitutionLastTheirTurnsAndTheSkillComesBack) {
  Match match = duel({kStrike, kKindle, kPierce, kGuard});
  match = played(match, kFirst, Json::array({use(0, 1, 0)}));
  // users_state is indexed by side and team by place, so this is slot 0; slot 3 would be side 1,
  // place 0.
  Json state = server::battle::stateOf(match, kBook, kNow)["users_state"][0]["team"][0];
  EXPECT_EQ(state["tr"], 1);
  EXPECT_EQ(state["tbr"], 7);
  EXPECT_EQ(state["skills"][0]["id_skill"], kEmber);
  match = answered(match);
  // An action names a place in the skill list, not a skill, so index 0 reaches Ember while it
  // stands in for Strike.
  match = played(match, kFirst, Json::array({use(0, 0, 3)}));  // Ember, which restores Strike at once
  EXPECT_EQ(match.at(3).health, 65);
  EXPECT_EQ(match.at(0).skills[0].id, kStrike);
  // Transformation and substitution are separate effects: giving Strike back early leaves the form
  // in place.
  EXPECT_EQ(server::battle::formOf(match.at(0), kBook), 1);
  // This leads to turn 6, by which the 2 turns counted from turn 0 have run out. The state then
  // gives null, not 0, for the form and its background.
  match = answered(played(answered(match), kFirst, Json::array()));
  state = server::battle::stateOf(match, kBook, kNow)["users_state"][0]["team"][0];
  EXPECT_TRUE(state["tr"].is_null());
  EXPECT_TRUE(state["tbr"].is_null());
}

TEST(BattleRules, CooldownIncreasesAndEnergyDrain) {
  Match match = duel({kSlow, kSap, kStrike, kGuard});
  match = played(match, kFirst, Json::array({use(0, 0, 3), use(1, 1, 4)}));
  // None of these skills was used, yet each now waits. The second player's turn has already begun
  // here, so a cooldown of 1 blocks them for that turn.
  for (const auto& owned : match.at(3).skills) EXPECT_EQ(owned.cooldown, 1);
  // 20 held, 1 HAKUDA drained, then 3 of income when the second player's turn begins.
  long long held = 0;
  for (const long long units : match.sides[1].energy) held += units;
  EXPECT_EQ(held, 20 - 1 + 3);
}

TEST(BattleRules, TheMatchEndsWhenATeamIsDefeated) {
  Match match = duel({kStrike, kBurn, kPierce, kGuard});
  // Each side is left with one living character at 10 health, so a single defeat decides the
  // match.
  for (int slot = 0; slot < 6; ++slot) match.at(slot).health = slot == 0 || slot == 3 ? 10 : 0;
  // The last enemy falls to the acting player's skill.
  const Match won = played(match, kFirst, Json::array({use(0, 2, 3)}));
  ASSERT_TRUE(won.winner);
  EXPECT_EQ(*won.winner, kFirst);
  EXPECT_FALSE(playTurn(won, kSecond, Json::array(), kBook, kNow).match);
  // A burn that ends the acting player's last character when its owner's turn begins.
  match.at(0).health = 15;
  match = played(match, kFirst, Json::array());
  match = played(match, kSecond, Json::array({use(3, 1, 0)}));
  EXPECT_EQ(match.at(0).health, 5);
  EXPECT_FALSE(match.winner);
  // Burn took 15 to 5 on use. Its second hit comes as the second player's turn begins, so the
  // first player loses on passing an empty turn.
  match = played(match, kFirst, Json::array());
  ASSERT_TRUE(match.winner);
  EXPECT_EQ(*match.winner, kSecond);
}

TEST(BattleRules, AStalledTurnPassesOnlyAfterNinetySeconds) {
  const Match match = duel();
  // The turn began at 1000: at 1090 it is exactly 90 seconds old and stays, at 1091 it is 91 and
  // passes. The limit itself does not count as stalled.
  EXPECT_FALSE(server::battle::passStalledTurn(match, kBook, 1090));
  const auto passed = server::battle::passStalledTurn(match, kBook, 1091);
  ASSERT_TRUE(passed);
  EXPECT_EQ(passed->turn, 1);
  EXPECT_FALSE(server::battle::passStalledTurn(*passed, kBook, 1091));  // a second nudge does nothing
}

TEST(BattleRules, ASurrenderHandsTheWinToTheOtherPlayer) {
  // Turn 0 belongs to the first player, so a surrender does not need its player to be on turn.
  const auto ended = server::battle::surrender(duel(), kSecond);
  ASSERT_TRUE(ended);
  EXPECT_EQ(ended->winner, kFirst);
  // An ended match yields nothing, so a late surrender by the winner cannot turn the result round.
  EXPECT_FALSE(server::battle::surrender(*ended, kFirst));
  EXPECT_FALSE(server::battle::surrender(duel(), 99));
}

TEST(BattleRules, AMatchReplaysExactlyFromItsSeedAndActions) {
  const std::vector<std::pair<long long, Json>> turns{
      {kFirst, Json::array({use(0, 0, 3), use(1, 2, 4)})},
      {kSecond, Json::array({use(3, 3, 3), use(4, 0, 1)})},
      {kFirst, Json::array({trade(2, 1, 1, 1, 0), use(2, 1, 5)})},
      {kSecond, Json::array()},
  };
  const auto replay = [&] {
    std::vector<Json> states;
    // Each replay starts from an equal duel with the same seed and clock. Chance taken from
    // anywhere but the match itself could make the two lists differ.
    Match match = duel();
    for (const auto& [player, actions] : turns) {
      match = played(match, player, actions);
      states.push_back(server::battle::stateOf(match, kBook, kNow));
    }
    return states;
  };
  EXPECT_EQ(replay(), replay());
  // And a state read back plays on as the value it came from.
  Match match = duel();
  for (const auto& [player, actions] : turns) {
    const Match direct = played(match, player, actions);
    // Plays the same turn from the state's JSON form. A field lost in stateOf or matchOf shows up
    // here as soon as the turn depends on it.
    const Match reread = played(server::battle::matchOf(server::battle::stateOf(match, kBook, kNow)), player, actions);
    EXPECT_EQ(server::battle::stateOf(direct, kBook, kNow), server::battle::stateOf(reread, kBook, kNow));
    match = direct;
  }
}

TEST(BattleRules, StreaksAndLadderExperience) {
  // The two directions are not alike: a loss drops any winning streak straight to -1, as 4 does
  // here, while a win takes only one step out of a losing streak, from -3 to -2.
  const struct {
    long long streak;
    bool won;
    long long after;
  } streaks[] = {{-3, true, -2}, {4, false, -1}, {-2, false, -3}, {0, true, 1}, {0, false, -1}, {2, true, 3}};
  for (const auto& each : streaks) EXPECT_EQ(server::battle::streakAfter(each.streak, each.won), each.after);
  // Equal levels give 25 and cost 15. A stronger winner moves less, 13 and 7 for level 5 over 1,
  // and a weaker one more, 49 and 30 for level 1 over 9.
  const struct {
    int winner, loser;
    long long gained, lost;
  } results[] = {{1, 1, 25, 15}, {5, 1, 13, 7}, {1, 9, 49, 30}, {30, 1, 10, 5}};
  for (const auto& each : results) {
    const auto experience = server::battle::ladderExperience(each.winner, each.loser);
    EXPECT_EQ(experience.gained, each.gained) << each.winner << " beats " << each.loser;
    EXPECT_EQ(experience.lost, each.lost) << each.winner << " beats " << each.loser;
  }
}

TEST(BattleRules, AControlSkillEndsWhenItsUserIsStunnedUnlessUniqueAgainstAClassStun) {
  using server::battle::Match;
  // The third field of the classes sets these two apart, 0 here and 1 for the next, just as it
  // separates Strike from Unique Jab; both have 3 in the fourth.
  const Json cage = skill(40, "0|0|0|0|0", "2|3|0|3|1", 56,
                          {{{"type", "stun"}, {"target", "target"}, {"turns", 3}, {"classes", {4}}}});
  const Json vow = skill(41, "0|0|0|0|0", "2|3|1|3|1", 56, {{{"type", "stun"}, {"target", "target"}, {"turns", 3}}});
  const Json stun = skill(42, "0|0|0|0|0", "2|3|0|1|1", 56,
                          {{{"type", "stun"}, {"target", "target"}, {"turns", 1}, {"classes", {5}}}});
  const server::battle::SkillBook controls(Json::array({cage, vow, stun}));
  Match match = duel({40, 41, 42});
  // playTurn is called directly because played uses the shared book, which does not hold skills 40
  // to 42.
  match = *playTurn(match, kFirst, Json::array({use(0, 0, 3), use(1, 1, 4)}), controls, kNow).match;
  ASSERT_EQ(match.at(3).effects.size(), 1u);
  ASSERT_EQ(match.at(4).effects.size(), 1u);
  // A class stun on both users: the plain Control skill breaks, the Unique one holds.
  match = *playTurn(match, kSecond, Json::array({use(3, 2, 0), use(5, 2, 1)}), controls, kNow).match;
  // The effects lie on slots 3 and 4 while the new stuns hit their users, 0 and 1, so ending one
  // has to reach from the user to the target.
  EXPECT_TRUE(match.at(3).effects.empty());
  EXPECT_EQ(match.at(4).effects.size(), 1u);
}

TEST(BattleRules, EveryEffectOfThePackIsOneTheRulesCarryOut) {
  const std::filesystem::path pack = TRIAD_CONTENT_DIR;
  if (!std::filesystem::exists(pack / "forge.stamp")) GTEST_SKIP() << "the content pack is not built: " << pack;
  const auto catalog = server::catalog::loadCatalog(pack);
  const server::battle::SkillBook rules(catalog.skillSources);
  for (const Json& record : catalog.skillSources) {
    // Looked up again by id, so a record that did not make it into the book gives null and stops
    // the test before its effects are read.
    const auto* skill = rules.of(record["id_skill"].get<long long>());
    ASSERT_NE(skill, nullptr);
    for (const auto& effect : skill->effects) EXPECT_TRUE(effect.known()) << skill->name << ": " << effect.type;
  }
}

}  // namespace
