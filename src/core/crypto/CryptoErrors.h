#pragma once
// The error kinds the string cipher family raises, with the fixed texts its
// callers show or match. what() is the message alone; an argument error also
// names the argument it is about.

#include <stdexcept>
#include <string>

namespace Corvane::Framework::Cryptography {

class ArgumentException : public std::invalid_argument {
 public:
  explicit ArgumentException(const std::string& message, std::string paramName = {})
      : std::invalid_argument(message), paramName_(std::move(paramName)) {}
  // Empty when the error names no argument.
  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;
};

class NotSupportedException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class IndexOutOfRangeException : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

}  // namespace Corvane::Framework::Cryptography
