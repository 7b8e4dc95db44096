#pragma once
// Argument errors that name the offending parameter, as the list helpers raise
// them. what() is the message alone.

#include <stdexcept>
#include <string>

#include "engine/core/Errors.h"

namespace Vessik::Core::Extensions {

class ArgumentNullException : public std::invalid_argument {
 public:
  ArgumentNullException(std::string paramName, const std::string& message)
      : std::invalid_argument(message), paramName_(std::move(paramName)) {}
  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;
};

class ArgumentOutOfRangeException : public engine::ArgumentOutOfRangeException {
 public:
  ArgumentOutOfRangeException(std::string paramName, const std::string& message)
      : engine::ArgumentOutOfRangeException(message), paramName_(std::move(paramName)) {}
  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;
};

}  // namespace Vessik::Core::Extensions
