#pragma once
// Which addresses a push message or an outside link may open. A push comes
// from outside the game, so its link opens only when it is an https address
// of a host the product's settings name (the packaged resource
// "PushLinkSettings", assets/resources/PushLinkSettings.json):
//
//   {"linkHosts": ["tarvello.example", "www.tarvello.example"]}
//
// Hosts compare whole and without regard to case; an address with a user
// part, a port other than 443, blanks or control characters is refused.
// Without a usable resource no push link opens (with a warning in the log).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace analytics::variants {

inline constexpr const char* kPushLinkSettingsResource = "PushLinkSettings";

class PushLinks {
 public:
  // Applies the resource's text (nullopt: the resource is missing). A text
  // that is not an object with "linkHosts" as a list of texts empties the
  // list and logs a warning.
  static void Apply(const std::optional<std::string>& text);
  // Reads the packaged resource and applies it.
  static void Load();
  static const std::vector<std::string>& hosts();

  // True when `url` is an https address of an allowed host.
  static bool IsAllowed(std::string_view url);
  // Opens `url` in the platform's browser when it is allowed; otherwise logs
  // the refusal under `tag`. True when handed on.
  static bool Open(std::string_view url, std::string_view tag);

  static void ResetForTests();
};

}  // namespace analytics::variants
