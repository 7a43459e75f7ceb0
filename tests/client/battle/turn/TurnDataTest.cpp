// The turn's working data and its wire forms: each action kind as the server reads it, the
// booking of costs, the exchange, the payment, the order of the uses and the re-use actions
// a state offers.
#include <gtest/gtest.h>

#include "ingame/battle/turn/ReuseActions.h"
#include "ingame/battle/turn/TurnActions.h"
#include "ingame/battle/turn/TurnData.h"
#include "wire/CompactJson.h"

namespace {

// Comparing the whole serialised text makes key order count as well as values: who, what, to is
// not alphabetical, so the forms below also pin the order in which the keys are written.
std::string text(const wire::Json& value) { return wire::compact(value); }

TEST(TurnActions, EachKindInItsWireForm) {
  struct Case {
    wire::Json action;
    const char* form;
  };
  // The all-zero payment still writes its four keys; it is a different thing from sending no
  // payment at all. The last row passes a negative target, which goes out unchanged.
  const Case cases[] = {
      {turn_actions::exchange({3, 2, 0, 0}, 2), R"({"chakra_exchange":{"0":3,"1":2,"2":0,"3":0,"for":2}})"},
      {turn_actions::payment({0, 1, 0, 2}), R"({"chakra_debt":{"0":0,"1":1,"2":0,"3":2}})"},
      {turn_actions::payment({0, 0, 0, 0}), R"({"chakra_debt":{"0":0,"1":0,"2":0,"3":0}})"},
      {turn_actions::useSkill(3, 2, 1), R"({"use_skill":{"who":3,"what":2,"to":1}})"},
      {turn_actions::useEffect(0, 14, 9001, 4), R"({"use_effect":{"who":0,"what":14,"effectID":9001,"to":4}})"},
      {turn_actions::useEffect(5, 7, 12, -2), R"({"use_effect":{"who":5,"what":7,"effectID":12,"to":-2}})"},
  };
  for (const Case& one : cases) EXPECT_EQ(text(one.action), one.form);
}

TEST(TurnData, BookingAndCancellingRestoreBothPools) {
  TurnData turn;
  turn.startTurn({2, 1, 0, 0});
  // startTurn takes four counts, and the pool adds their sum as a fifth entry: 2 + 1 = 3.
  EXPECT_EQ(turn.chakra_pool(), (ChakraPool{2, 1, 0, 0, 3}));
  turn.addUse(turn_actions::useSkill(0, 1, 4), 2, {1, 0, 0, 0, 1});
  // The fifth entry of a cost is energy of no particular kind. It lowers only the total, so kind 0
  // goes from 2 to 1 while the total drops by both units, 3 - 1 - 1 = 1. From then on the total
  // may be less than the sum of the four kinds.
  EXPECT_EQ(turn.chakra_pool(), (ChakraPool{1, 1, 0, 0, 1}));
  // In the debt pool the fifth entry holds only the random part still owed, not a sum.
  EXPECT_EQ(turn.debt_pool(), (ChakraPool{1, 0, 0, 0, 1}));
  turn.removeUsesOf(0);
  EXPECT_EQ(turn.chakra_pool(), (ChakraPool{2, 1, 0, 0, 3}));
  EXPECT_EQ(turn.debt_pool(), (ChakraPool{0, 0, 0, 0, 0}));
  EXPECT_TRUE(turn.skill_list().empty());
}

// Slot 0 owns both a re-use and a skill here, so removing by slot alone would take too much. Only
// the skill may go, and the debt left is exactly the cost booked by slot 1.
TEST(TurnData, CancellingOneCharacterKeepsTheOthersAndTheReuses) {
  TurnData turn;
  turn.startTurn({3, 3, 3, 3});
  turn.addReuse(turn_actions::useEffect(0, 7, 70, -1), 7);
  turn.addUse(turn_actions::useSkill(0, 0, 3), 1, {1, 0, 0, 0, 0});
  turn.addUse(turn_actions::useSkill(1, 2, 4), 7, {0, 1, 0, 0, 1});
  turn.removeUsesOf(0);
  ASSERT_EQ(turn.skill_list().size(), 2u);
  EXPECT_EQ(text(turn.skill_list()[0].action), R"({"use_effect":{"who":0,"what":7,"effectID":70,"to":-1}})");
  EXPECT_EQ(text(turn.skill_list()[1].action), R"({"use_skill":{"who":1,"what":2,"to":4}})");
  EXPECT_EQ(turn.debt_pool(), (ChakraPool{0, 1, 0, 0, 1}));
}

TEST(TurnData, ExchangeTable) {
  struct Case {
    turn_actions::Counts free;
    ChakraPool cost;  // booked before the exchange
    turn_actions::Counts given;
    qint64 wanted;
    bool made;
    ChakraPool pool;
  };
  // Five must be given for one. In the first row 3 + 2 go and one of kind 2 comes. In the second,
  // six less five plus one leaves two, and the booked random unit brings the total to 1. The
  // refused rows give four, give six, or want kind 4 when the kinds run from 0 to 3, and their
  // pools stay as they were.
  const Case cases[] = {
      {{3, 2, 0, 0}, {}, {3, 2, 0, 0}, 2, true, {0, 0, 1, 0, 1}},
      // A booked random cost of 1 comes off the new total.
      {{3, 3, 0, 0}, {0, 0, 0, 0, 1}, {3, 2, 0, 0}, 2, true, {0, 1, 1, 0, 1}},
      {{3, 2, 0, 0}, {}, {3, 1, 0, 0}, 2, false, {3, 2, 0, 0, 5}},
      {{3, 3, 0, 0}, {}, {3, 3, 0, 0}, 1, false, {3, 3, 0, 0, 6}},
      {{5, 0, 0, 0}, {}, {5, 0, 0, 0}, 4, false, {5, 0, 0, 0, 5}},
  };
  for (const Case& one : cases) {
    TurnData turn;
    turn.startTurn({one.free[0], one.free[1], one.free[2], one.free[3]});
    if (one.cost != ChakraPool{}) turn.addUse(turn_actions::useSkill(0, 0, 3), 1, one.cost);
    turn_actions::Counts kept{};
    // What is kept is worked out from the pool after booking, so kept and given add up to the pool
    // even in the refused rows. The refusal then comes from the amount given or the kind wanted,
    // not from a mismatch.
    for (std::size_t k = 0; k < 4; ++k) kept[k] = turn.chakra_pool()[k] - one.given[k];
    EXPECT_EQ(turn.exchange(kept, one.given, one.wanted), one.made);
    EXPECT_EQ(turn.chakra_pool(), one.pool);
    EXPECT_EQ(turn.exchanged(), one.made);
    EXPECT_EQ(turn.action_list().size(), one.made ? 1u : 0u);
  }
}

TEST(TurnData, OneExchangeATurn) {
  TurnData turn;
  turn.startTurn({10, 0, 0, 0});
  EXPECT_TRUE(turn.exchange({5, 0, 0, 0}, {5, 0, 0, 0}, 1));
  // After the first exchange the pool is 5 and 1, which this call splits correctly into five given
  // and one kept. Having exchanged already is the only thing left to refuse it.
  EXPECT_FALSE(turn.exchange({1, 0, 0, 0}, {4, 1, 0, 0}, 2));
  EXPECT_EQ(turn.chakra_pool(), (ChakraPool{5, 1, 0, 0, 6}));
}

TEST(TurnData, ActionsSendExchangeThenPaymentThenUsesInOrder) {
  TurnData turn;
  turn.startTurn({4, 2, 1, 0});
  turn.addReuse(turn_actions::useEffect(1, 9, 90, 1), 9);
  turn.addUse(turn_actions::useSkill(0, 0, 3), 1, {1, 0, 0, 0, 1});
  turn.addUse(turn_actions::useSkill(2, 1, 5), 10, {0, 0, 0, 0, 0});
  // The list holds the re-use, then slot 0, then slot 2. Moving index 2 earlier swaps the two
  // skills, which is why slot 2 comes before slot 0 in the text below.
  ASSERT_TRUE(turn.move(2, true));
  // Booking leaves 3, 2, 1, 0 with a total of 5. Giving 3 and 2 for one of kind 0 leaves 1, 0, 1,
  // 0, and that one unit then pays the random cost.
  ASSERT_TRUE(turn.exchange({0, 0, 1, 0}, {3, 2, 0, 0}, 0));
  turn.pay({0, 0, 1, 0}, {1, 0, 0, 0});
  EXPECT_EQ(text(turn.actions()),
            R"([{"chakra_exchange":{"0":3,"1":2,"2":0,"3":0,"for":0}},)"
            R"({"chakra_debt":{"0":1,"1":0,"2":0,"3":0}},)"
            R"({"use_effect":{"who":1,"what":9,"effectID":90,"to":1}},)"
            R"({"use_skill":{"who":2,"what":1,"to":5}},)"
            R"({"use_skill":{"who":0,"what":0,"to":3}}])");
  // A payment taken back returns its energy; the turn then sends none.
  turn.dropPayment();
  // The kinds add up to 2 but the total is 1, because the booked random cost is owed again once
  // its payment is dropped.
  EXPECT_EQ(turn.chakra_pool(), (ChakraPool{1, 0, 1, 0, 1}));
  EXPECT_EQ(text(turn.actions()).find("chakra_debt"), std::string::npos);
}

TEST(TurnData, MovesByOnePlace) {
  struct Case {
    std::size_t index;
    bool earlier;
    bool moved;
    std::vector<qint64> order;
  };
  const Case cases[] = {
      {2, false, false, {1, 2, 3}},  // U3 to the right
      {0, true, false, {1, 2, 3}},   // U1 to the left
      {1, false, true, {1, 3, 2}},   // U2 to the right
      {1, true, true, {2, 1, 3}},    // U2 to the left
  };
  for (const Case& one : cases) {
    TurnData turn;
    turn.startTurn({0, 0, 0, 0});
    // The ids 1 to 3 go to slots 0 to 2 and cost nothing, so the empty pool is enough and only the
    // order is tested.
    for (qint64 id = 1; id <= 3; ++id) turn.addUse(turn_actions::useSkill(id - 1, 0, 3), id, {});
    EXPECT_EQ(turn.move(one.index, one.earlier), one.moved);
    std::vector<qint64> order;
    for (const TurnData::Use& use : turn.skill_list()) order.push_back(use.skillId);
    EXPECT_EQ(order, one.order);
  }
  TurnData single;
  single.addUse(turn_actions::useSkill(0, 0, 3), 1, {});
  // With a single use there is no neighbour to change places with, so the move is refused.
  EXPECT_FALSE(single.move(0, false));
}

wire::Json effect(qint64 owner, bool reuse, bool multiple, qint64 id) {
  // The picture id is offset by 30 so that it can't be confused with the effect id: effect 1 must
  // give "what" 31 and "effectID" 1.
  return {{"owner_slot", owner}, {"effect_pic_id", 30 + id}, {"id_effect", id},
          {"reuse", reuse},      {"multiple", multiple},     {"stacks", 1}};
}

TEST(ReuseActions, OnlyThePlayersReusableEffects) {
  const wire::Json member{{"health", 50},
                          {"effects",
                           {effect(0, true, false, 1), effect(4, true, false, 2), effect(1, false, false, 3),
                            effect(2, true, true, 4)}}};
  // With the player first, owners 0 and 2 are his and owner 4 is not; owner 1 is his too, but that
  // effect isn't reusable. A plain effect targets the slot passed in, here 1, while a multiple one
  // on his own side targets -2.
  const std::vector<TurnData::Use> own = reuse_actions::of(member, 1, true, true);
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(text(own[0].action), R"({"use_effect":{"who":0,"what":31,"effectID":1,"to":1}})");
  EXPECT_EQ(own[0].skillId, 31);
  EXPECT_EQ(text(own[1].action), R"({"use_effect":{"who":2,"what":34,"effectID":4,"to":-2}})");
  // The same effects on an enemy panel, the player second: only the effect of slot 4 is his.
  const std::vector<TurnData::Use> enemy = reuse_actions::of(member, 1, false, false);
  ASSERT_EQ(enemy.size(), 1u);
  EXPECT_EQ(text(enemy[0].action), R"({"use_effect":{"who":4,"what":32,"effectID":2,"to":1}})");
}

TEST(ReuseActions, AMultipleEffectOnTwoCharactersGivesOneAction) {
  TurnData turn;
  const wire::Json first{{"effects", {effect(0, true, true, 8)}}};
  const wire::Json second{{"effects", {effect(0, true, true, 8)}}};
  for (const auto& [member, slot] : {std::pair{first, 0}, std::pair{second, 1}}) {
    for (const TurnData::Use& use : reuse_actions::of(member, slot, true, true)) turn.addReuse(use.action, use.skillId);
  }
  // Both carriers yield the same action, since -2 replaces their slot, and the second addReuse
  // must not lengthen the list. Without the multiple flag the targets 0 and 1 differ, so both
  // actions stay.
  ASSERT_EQ(turn.skill_list().size(), 1u);
  EXPECT_EQ(turn_actions::field(turn.skill_list()[0].action, "to"), -2);
  // Not multiple: one action per carrier.
  TurnData each;
  for (const int slot : {0, 1}) {
    const wire::Json member{{"effects", {effect(0, true, false, 8)}}};
    for (const TurnData::Use& use : reuse_actions::of(member, slot, true, true)) each.addReuse(use.action, use.skillId);
  }
  EXPECT_EQ(each.skill_list().size(), 2u);
}

TEST(ReuseActions, BadEntriesGiveNothing) {
  // These cover a null member, an array, effects that are text, and a list holding a number, a
  // null, an entry without an owner and one whose owner is text. The last two are marked reusable,
  // so that flag alone must not be enough.
  const wire::Json members[] = {
      wire::Json(), wire::Json::array(), wire::Json{{"effects", "x"}},
      wire::Json{{"effects", {1, nullptr, wire::Json{{"reuse", true}}, wire::Json{{"reuse", true}, {"owner_slot", "a"}}}}}};
  for (const wire::Json& member : members) EXPECT_TRUE(reuse_actions::of(member, 0, true, true).empty());
}

}  // namespace
