#pragma once
// The one place for state that two requests must agree on. Every domain reaches its data
// through this interface, so another database can stand behind it.
#include <functional>

namespace server::store {

class Store {
 public:
  virtual ~Store() = default;

  // Runs work as one transaction: everything it changed lands together, or nothing when it
  // throws (the exception goes on to the caller).
  virtual void transaction(const std::function<void()>& work) = 0;

  // The number of the last migration applied.
  virtual int schemaVersion() = 0;
};

}  // namespace server::store
