#pragma once
// The platform's error kinds that game code catches by type: a bad text
// (FormatException, from number, date and Base64 parsing alike), a value that
// does not fit (OverflowException), an argument outside its range.

#include <stdexcept>

namespace engine {

class FormatException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class OverflowException : public std::overflow_error {
 public:
  using std::overflow_error::overflow_error;
};

class ArgumentOutOfRangeException : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

}  // namespace engine
