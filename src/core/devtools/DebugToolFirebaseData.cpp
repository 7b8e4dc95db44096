#include "core/devtools/DebugToolFirebaseData.h"

#include <cctype>
#include <string>

#include "engine/core/Log.h"

namespace DevTools {

namespace {
bool Blank(std::string_view text) {
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  return true;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}
}  // namespace

bool DebugToolFirebaseData::IsDebugEnabledForUser(std::string_view playFabID) const {
  engine::Log::Info("Playfab ID =============== " + std::string(playFabID));
  if (playFabIds.empty() || Blank(playFabID)) return false;
  for (const std::string& id : playFabIds)
    if (EqualsIgnoringCase(id, playFabID)) return true;
  return false;
}

}  // namespace DevTools
