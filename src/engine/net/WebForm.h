#pragma once
// A form body in the application/x-www-form-urlencoded encoding, built field
// by field. Fields keep the order they
// were added in; a name added twice is sent twice.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace engine {

class WebForm {
 public:
  static constexpr std::string_view kContentType = "application/x-www-form-urlencoded";

  void AddField(std::string_view fieldName, std::string_view value);
  void AddField(std::string_view fieldName, int i);

  // "name=value&name2=value2", each part escaped by Escape.
  std::string text() const;
  std::vector<std::uint8_t> data() const;
  // The request headers the body needs (its Content-Type).
  HttpHeaderList headers() const;
  bool empty() const { return fields_.empty(); }

  // Form escaping of UTF-8 text: letters, digits and "*-._" stay, a blank
  // becomes "+", every other byte "%XX" (upper-case hex).
  static std::string Escape(std::string_view text);

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace engine
