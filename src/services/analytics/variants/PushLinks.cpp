/*
 * Keeps one process-wide list of lower-case host names and tests links against it. Load hands the
 * packaged text to Apply, which fills the list; IsAllowed cuts a link down to its host with
 * HttpsHost and looks that up, and Open passes on only what IsAllowed accepts. The list is empty
 * until an Apply succeeds, so a link tested earlier is refused.
 */
#include "services/analytics/variants/PushLinks.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "engine/system/Application.h"

namespace analytics::variants {

namespace {

std::vector<std::string>& Hosts() {
  static std::vector<std::string> hosts;
  return hosts;
}

std::string LowerHost(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

void Warn(const std::string& what) {
  engine::Log::Warning("Push links: the packaged resource \"" + std::string(kPushLinkSettingsResource) + "\" " + what +
                       "; no push link opens");
}

// The host of an https address, lower case; nothing when the address is not
// a plain https one.
std::optional<std::string> HttpsHost(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (url.size() <= kScheme.size() || LowerHost(url.substr(0, kScheme.size())) != kScheme) return std::nullopt;
  // The whole address is scanned, not just the host. A backslash is refused because browsers may
  // read it as a slash and so see another host than the one cut out below.
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f || c == '\\') return std::nullopt;
  std::string_view rest = url.substr(kScheme.size());
  const size_t end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  if (authority.find('@') != std::string_view::npos) return std::nullopt;
  // "Shop.example:443" gives "shop.example"; "shop.example:" has an empty port and is refused.
  if (const size_t colon = authority.find(':'); colon != std::string_view::npos) {
    if (authority.substr(colon + 1) != "443") return std::nullopt;
    authority = authority.substr(0, colon);
  }
  if (authority.empty()) return std::nullopt;
  return LowerHost(authority);
}

}  // namespace

void PushLinks::Apply(const std::optional<std::string>& text) {
  // Cleared first, so each early return below leaves no host allowed.
  Hosts().clear();
  engine::JsonNode root;
  if (std::string why; !engine::JsonNode::ParseObjectText(text, root, why)) {
    Warn(why);
    return;
  }
  const engine::JsonNode* list = root.Find("linkHosts");
  if (!list || !list->IsArray()) {
    Warn("has no list \"linkHosts\"");
    return;
  }
  // Gathered aside, so one bad entry cannot leave half a list in force.
  std::vector<std::string> hosts;
  for (const engine::JsonNode& host : list->items()) {
    if (!host.IsString() || host.text().empty()) {
      Warn("must hold the hosts as JSON texts");
      return;
    }
    hosts.push_back(LowerHost(host.text()));
  }
  Hosts() = std::move(hosts);
}

void PushLinks::Load() { Apply(engine::Resources::LoadText(kPushLinkSettingsResource)); }

const std::vector<std::string>& PushLinks::hosts() { return Hosts(); }

bool PushLinks::IsAllowed(std::string_view url) {
  const std::optional<std::string> host = HttpsHost(url);
  if (!host) return false;
  const std::vector<std::string>& hosts = Hosts();
  return std::find(hosts.begin(), hosts.end(), *host) != hosts.end() && engine::Application::IsOpenableUrl(url);
}

bool PushLinks::Open(std::string_view url, std::string_view tag) {
  if (!IsAllowed(url)) {
    engine::Log::Warning(std::string(tag) + " a link that is not an allowed https address was not opened");
    return false;
  }
  return engine::Application::OpenURL(std::string(url));
}

void PushLinks::ResetForTests() { Hosts().clear(); }

}  // namespace analytics::variants
