/*
 * Keeps the free and booked energy in step with the turn's choices. Both pools hold the four kinds
 * at 0-3; index 4 is the free total in one and the booked random cost in the other. Choosing and
 * taking back a skill move its cost between them, while an exchange or payment rewrites the free
 * kinds and leaves an action behind. actions() then joins both lists.
 */
#include "ingame/battle/turn/TurnData.h"

#include <algorithm>

#include "wire/CompactJson.h"

namespace {

constexpr std::size_t kKinds = 4;

}  // namespace

// Clearing first lets the total add up from zero: counts 2, 1, 0, 3 give 6.
void TurnData::startTurn(const wire::Json& freeCounts) {
  clear();
  const ChakraPool counts = chakraFrom(freeCounts);
  for (std::size_t kind = 0; kind < kKinds; ++kind) {
    _chakraPool[kind] = counts[kind];
    _chakraPool[kKinds] += counts[kind];
  }
}

void TurnData::clear() { *this = TurnData(); }

// The free total loses the random part and each kind's part. With 6 free, a cost of one of kind 0
// and two random leaves 3, and the booked random cost grows by 2.
void TurnData::book(const ChakraPool& cost) {
  for (std::size_t i = 0; i <= kKinds; ++i) {
    _debtPool[i] += cost[i];
    _chakraPool[i] -= cost[i];
    if (i < kKinds) _chakraPool[kKinds] -= cost[i];
  }
}

void TurnData::release(const ChakraPool& cost) {
  for (std::size_t i = 0; i <= kKinds; ++i) {
    _debtPool[i] -= cost[i];
    _chakraPool[i] += cost[i];
    if (i < kKinds) _chakraPool[kKinds] += cost[i];
  }
}

void TurnData::addUse(const wire::Json& action, qint64 skillId, const ChakraPool& cost) {
  _skillList.push_back({action, skillId, cost});
  book(cost);
}

void TurnData::addReuse(const wire::Json& action, qint64 skillId) {
  const std::string text = wire::compact(action);
  const bool there =
      std::any_of(_skillList.begin(), _skillList.end(), [&](const Use& use) { return wire::compact(use.action) == text; });
  if (!there) _skillList.push_back({action, skillId});
}

// Re-uses by the same character stay, and the remaining uses keep their order.
void TurnData::removeUsesOf(qint64 who) {
  std::vector<Use> kept;
  for (Use& use : _skillList) {
    const bool his = turn_actions::kindOf(use.action) == turn_actions::kUseSkill &&
                     turn_actions::field(use.action, "who") == who;
    if (his) {
      release(use.cost);
    } else {
      kept.push_back(std::move(use));
    }
  }
  _skillList = std::move(kept);
}

// With kept 1, 0, 2, 0, kind 1 wanted and 2 random booked, the free kinds become 1, 1, 2, 0 and
// the total 3 + 1 - 2 = 2.
bool TurnData::exchange(const turn_actions::Counts& kept, const turn_actions::Counts& given, qint64 wanted) {
  qint64 offered = 0;
  for (const qint64 units : given) offered += units;
  if (_exchanged || offered != 5 || wanted < 0 || wanted >= qint64(kKinds)) return false;
  qint64 total = 0;
  for (std::size_t kind = 0; kind < kKinds; ++kind) {
    _chakraPool[kind] = kept[kind] + (qint64(kind) == wanted ? 1 : 0);
    total += kept[kind];
  }
  _chakraPool[kKinds] = total + 1 - _debtPool[kKinds];
  _exchanged = true;
  _actionList.push_back(turn_actions::exchange(given, wanted));
  return true;
}

// The total stays as it is, since booking already took the random cost from it.
void TurnData::pay(const turn_actions::Counts& kept, const turn_actions::Counts& paid) {
  dropPayment();
  for (std::size_t kind = 0; kind < kKinds; ++kind) _chakraPool[kind] = kept[kind];
  _actionList.push_back(turn_actions::payment(paid));
}

void TurnData::dropPayment() {
  for (const wire::Json& action : _actionList) {
    if (turn_actions::kindOf(action) != turn_actions::kPayment) continue;
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
      // A missing count reads as -1; the floor at 0 keeps it from taking energy away.
      _chakraPool[kind] += std::max<qint64>(0, turn_actions::field(action, std::to_string(kind).c_str()));
    }
  }
  std::erase_if(_actionList,
                [](const wire::Json& action) { return turn_actions::kindOf(action) == turn_actions::kPayment; });
}

bool TurnData::move(std::size_t index, bool earlier) {
  if (_skillList.size() < 2 || index >= _skillList.size()) return false;
  if (earlier ? index == 0 : index + 1 == _skillList.size()) return false;
  std::swap(_skillList[index], _skillList[earlier ? index - 1 : index + 1]);
  return true;
}

// Sorted by kind, not by when they were made: an exchange added after a payment still goes out
// first.
wire::Json TurnData::actions() const {
  wire::Json list = wire::Json::array();
  for (const std::string& kind : {turn_actions::kExchange, turn_actions::kPayment}) {
    for (const wire::Json& action : _actionList) {
      if (turn_actions::kindOf(action) == kind) list.push_back(action);
    }
  }
  for (const Use& use : _skillList) list.push_back(use.action);
  return list;
}
