#pragma once
// What the user records read of the session: who is logged in, and the key that every
// user-specific request carries as "sk".
#include "wire/Json.h"

class User;

class Session {
 public:
  // The logged-in player's record; null without one.
  virtual const User* loggedUser() const = 0;
  // The session key as a request sends it: null without a session.
  virtual wire::Json skValue() const = 0;

 protected:
  ~Session() = default;
};
