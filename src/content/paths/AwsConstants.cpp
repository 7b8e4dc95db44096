/*
 * Finds the root address of the content endpoint, checks it and keeps it for the process. BaseUrl
 * calls Resolve on first use, which passes the environment variable and then the packaged setting
 * through NormalizeBaseUrl before it falls back to the default. TimeServiceUrl applies the same
 * check to its own variable but reads it on every call, and uses BaseUrl when that gives nothing.
 */
#include "content/paths/AwsConstants.h"

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/LogQuote.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"

namespace Corvane::Tarvello::AWS {
namespace {

// Guards g_baseUrl. Resolve runs while it is held and the mutex is not recursive, so nothing
// Resolve calls may call BaseUrl.
std::mutex g_mutex;
std::optional<std::string> g_baseUrl;

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

bool IsLoopback(std::string_view host) {
  std::string lower;
  for (char c : host) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "127.0.0.1" || lower == "localhost" || lower == "[::1]";
}

std::optional<std::string> FromSettingsFile() {
  std::optional<std::string> text = engine::Resources::LoadText(AwsConstants::kSettingsResource);
  if (!text) return std::nullopt;
  engine::JsonNode root;
  std::string error;
  const std::string where = "packaged resource \"" + std::string(AwsConstants::kSettingsResource) + "\"";
  if (!engine::JsonNode::ParseStrict(*text, root, &error) || !root.IsObject()) {
    engine::Log::Error("Content settings: the " + where + " is not a JSON object " + error);
    return std::nullopt;
  }
  const engine::JsonNode* member = root.Find(AwsConstants::kSettingsMember);
  // The member is optional, so its absence is not logged; a member of the wrong type is.
  if (!member) return std::nullopt;
  if (!member->IsString()) {
    engine::Log::Error("Content settings: \"" + std::string(AwsConstants::kSettingsMember) + "\" in the " + where +
                       " must be a text");
    return std::nullopt;
  }
  return member->text();
}

std::string Resolve() {
  std::string why;
  if (const char* env = std::getenv(AwsConstants::kBaseUrlVariable); env && *env) {
    if (auto url = AwsConstants::NormalizeBaseUrl(env, &why)) return *url;
    engine::Log::Error(std::string("Content settings: $") + AwsConstants::kBaseUrlVariable + " is not used: " + why);
  }
  if (auto setting = FromSettingsFile()) {
    if (auto url = AwsConstants::NormalizeBaseUrl(*setting, &why)) return *url;
    engine::Log::Error("Content settings: \"" + std::string(AwsConstants::kSettingsMember) + "\" is not used: " + why);
  }
  // Returned without passing NormalizeBaseUrl, so the constant itself must be usable and end in
  // "/".
  return AwsConstants::kDefaultBaseUrl;
}

}  // namespace

std::optional<std::string> AwsConstants::NormalizeBaseUrl(std::string_view url, std::string* why) {
  auto fail = [&](std::string reason) -> std::optional<std::string> {
    if (why) *why = std::move(reason) + ": \"" + engine::LogQuote(url, 64) + "\"";
    return std::nullopt;
  };
  for (char c : url) {
    // The cast keeps bytes from 0x80 up out of this test; as negative chars they would count as
    // below 0x20.
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return fail("blanks or control characters");
  }
  const bool https = StartsWithNoCase(url, "https://");
  const bool http = !https && StartsWithNoCase(url, "http://");
  if (!https && !http) return fail("not an http or https address");
  const std::string_view rest = url.substr(https ? 8 : 7);
  // Without a slash this is npos, and the authority is then the whole rest.
  const std::size_t hostEnd = rest.find('/');
  const std::string_view authority = rest.substr(0, hostEnd);
  if (authority.empty()) return fail("no host");
  // A password in the address would sit in the clear in settings and logs.
  if (authority.find('@') != std::string_view::npos) return fail("a user name or password in the address");
  // Callers append a path to the root, and after a query or fragment it would become part of that
  // instead.
  if (url.find('?') != std::string_view::npos || url.find('#') != std::string_view::npos) {
    return fail("a query or fragment in the address");
  }
  std::string_view host = authority;
  // An IPv6 host has colons of its own, so it is cut after "]" and not at the first colon:
  // "[::1]:38421" gives "[::1]". The brackets stay because IsLoopback compares with them.
  if (host.front() == '[') {
    const std::size_t close = host.find(']');
    if (close == std::string_view::npos) return fail("an unclosed [ in the host");
    host = host.substr(0, close + 1);
  } else if (const std::size_t colon = host.find(':'); colon != std::string_view::npos) {
    host = host.substr(0, colon);
  }
  // An authority such as ":8080" is not empty, but nothing is left of it once the port is cut off.
  if (host.empty()) return fail("no host");
  if (http && !IsLoopback(host)) return fail("plain http is only for this machine; use https");
  std::string out(url);
  if (out.back() != '/') out += '/';
  return out;
}

std::string AwsConstants::TimeServiceUrl() {
  std::string root;
  if (const char* configured = std::getenv(kTimeServiceUrlVariable); configured && *configured) {
    std::string why;
    if (std::optional<std::string> usable = NormalizeBaseUrl(configured, &why))
      root = *usable;
    else
      engine::Log::Error(std::string(kTimeServiceUrlVariable) + " is not a usable address (" + why +
                         "); the content address serves the time service");
  }
  // Empty means the variable was unset or refused, since a normalized address has at least its
  // scheme.
  if (root.empty()) root = BaseUrl();
  return root + kTimeServicePath;
}

std::string AwsConstants::BaseUrl() {
  std::lock_guard lock(g_mutex);
  // Resolving under the lock lets simultaneous first callers share one result; the returned copy
  // is made before the lock is released.
  if (!g_baseUrl) g_baseUrl = Resolve();
  return *g_baseUrl;
}

void AwsConstants::SetBaseUrlForTests(std::string_view url) {
  std::string why;
  // Checked before the lock and the assignment, so a refused address throws and leaves the current
  // root as it was.
  auto normal = NormalizeBaseUrl(url, &why);
  if (!normal) throw std::invalid_argument("Content settings: " + why);
  std::lock_guard lock(g_mutex);
  g_baseUrl = *normal;
}

void AwsConstants::ResetForTests() {
  std::lock_guard lock(g_mutex);
  g_baseUrl.reset();
}

}  // namespace Corvane::Tarvello::AWS
