#pragma once
// A service's work under way, kept only as a count: the loading screen waits until the
// lists it watches are empty.
#include <functional>

class PendingList {
 public:
  explicit PendingList(int initial) : _size(initial), _initial(initial) {}

  void add() { ++_size; }
  void remove() {
    if (_size == 0) return;
    if (--_size == 0 && onEmpty) onEmpty();
  }
  int size() const { return _size; }
  bool isEmpty() const { return _size == 0; }
  // Back to the starting count, for a new start-up.
  void reset() { _size = _initial; }

  // Runs each time the last element goes.
  std::function<void()> onEmpty;

 private:
  int _size;
  int _initial;
};
