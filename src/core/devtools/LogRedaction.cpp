#include "core/devtools/LogRedaction.h"

#include <regex>

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "core/devtools/DevToolKeys.h"

namespace DevTools {

namespace {

void ReplaceAll(std::string& text, const std::string& what, std::string_view with) {
  if (what.empty()) return;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

// A secret-sounding name, its separator (quotes, ':' or '=', runs of them as
// in "Playfab ID =====" lines) and the value up to a quote, a space or a
// delimiter. Every repeat is bounded: the library's matcher recurses per
// character, and a log line of one endless word must not exhaust the stack.
const std::regex& NamedValue() {
  static const std::regex pattern(
      R"(((?:[A-Za-z0-9_\-]{0,40}(?:token|password|passwd|pwd|secret|api[_\- ]?key|playfab[_\- ]?id|session[_\- ]?ticket)[A-Za-z0-9_\-]{0,40})[ \t]{0,8}"?[ \t]{0,8}[:=]{1,40}[ \t]{0,8}"?)([^"\s,;&}\[\]][^"\s,;&}\]]{0,4096}))",
      std::regex::icase | std::regex::optimize);
  return pattern;
}

const std::regex& BearerValue() {
  static const std::regex pattern(R"((bearer|token)[ \t]{1,8}([A-Za-z0-9_\-\.=+/]{4,4096}))", std::regex::icase);
  return pattern;
}

}  // namespace

std::string LogRedaction::Redact(std::string_view text, const std::vector<std::string>& secrets) {
  std::string out(text);
  for (const std::string& secret : secrets) {
    if (secret.size() >= kShortestSecret) ReplaceAll(out, secret, kMark);
  }
  out = std::regex_replace(out, BearerValue(), std::string("$1 ") + kMark);
  out = std::regex_replace(out, NamedValue(), std::string("$1") + kMark);
  return out;
}

std::vector<std::string> LogRedaction::KnownSecrets() {
  std::vector<std::string> secrets;
  for (const char* key : {"SavedPlayfabID", "TrvFirebaseToken", "TrvTokenForAbTest"}) {
    std::string value = kDevToolKeys.at(key).GetString();
    if (!value.empty()) secrets.push_back(std::move(value));
  }
  std::string id = contracts::Get<contracts::CloudSave>().PlayfabID();
  if (!id.empty()) secrets.push_back(std::move(id));
  return secrets;
}

}  // namespace DevTools
