#pragma once
// A value of a time-service reply that cannot be read as its type: the reply
// handling logs it with its key and leaves that key out. Internal to the
// session service.

#include <stdexcept>

class SessionReplyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
