#pragma once
// The own turn's working data: the energy still free, the costs booked by the chosen skills,
// the exchange and payment made, and the ordered uses (skills chosen and effects re-used),
// each with the skill whose picture stands for it. Its "actions" list is what the turn sends.
#include <QtGlobal>

#include <vector>

#include "ingame/battle/panels/ChakraPool.h"
#include "ingame/battle/turn/TurnActions.h"
#include "wire/Json.h"

class TurnData {
 public:
  struct Use {
    wire::Json action;
    qint64 skillId = 0;
    // What choosing it booked (nothing for a re-use).
    ChakraPool cost{};
  };

  // A fresh turn over the four free counts of the own player state; their sum is the total.
  void startTurn(const wire::Json& freeCounts);
  // Nothing chosen, nothing free.
  void clear();

  const ChakraPool& chakra_pool() const { return _chakraPool; }
  const ChakraPool& debt_pool() const { return _debtPool; }
  const std::vector<wire::Json>& action_list() const { return _actionList; }
  const std::vector<Use>& skill_list() const { return _skillList; }
  bool exchanged() const { return _exchanged; }

  // A chosen skill, last in the order; its cost is booked.
  void addUse(const wire::Json& action, qint64 skillId, const ChakraPool& cost);
  // An effect re-use, unless the same action is already there.
  void addReuse(const wire::Json& action, qint64 skillId);
  // Takes out every skill use of the character in that absolute slot and releases its cost.
  void removeUsesOf(qint64 who);

  // Five given for one of wanted: the free kinds become kept, plus one wanted; the total is
  // their sum less the booked random cost. False (nothing changed) for a second exchange or
  // anything but five given.
  bool exchange(const turn_actions::Counts& kept, const turn_actions::Counts& given, qint64 wanted);
  // The random costs paid: the free kinds become kept. Replaces an earlier payment.
  void pay(const turn_actions::Counts& kept, const turn_actions::Counts& paid);
  // Takes the payment back into the free kinds (a submission that did not go through).
  void dropPayment();

  // Moves the use at index one place earlier or later; false when it cannot move.
  bool move(std::size_t index, bool earlier);

  // The list the turn sends: the exchange, the payment, then the uses in their order.
  wire::Json actions() const;

 private:
  // A cost (four kinds and the random part) leaves the free pool for the booked one, and back.
  void book(const ChakraPool& cost);
  void release(const ChakraPool& cost);

  ChakraPool _chakraPool{};
  ChakraPool _debtPool{};
  std::vector<wire::Json> _actionList;
  std::vector<Use> _skillList;
  bool _exchanged = false;
};
