/*
 * Turns the packaged JSON text into the two mail addresses kept as SettingScript statics. The
 * loader passes the optional text on to the apply step, which parses it and reads both members
 * into locals before it assigns either static. A failed parse or a member of the wrong type ends
 * in a warning and an early return.
 */
#include "scenes/startup/SupportSettings.h"

#include "app/settings/SettingScript.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"

namespace startup {

namespace {

constexpr const char* kSupportMember = "supportMailAddress";
constexpr const char* kPrivacyMember = "privacyMailAddress";

void Warn(const std::string& what) {
  engine::Log::Warning("Support settings: the packaged resource \"" + std::string(kSupportSettingsResource) + "\" " +
                       what + "; no support or privacy mail can be sent");
}

// The text of a member; false when the member is there but is no text.
bool TakeText(const engine::JsonNode& root, const char* name, std::string& out) {
  const engine::JsonNode* member = root.Find(name);
  // An absent member counts as success and leaves out untouched, which is empty for both callers.
  if (!member) return true;
  if (!member->IsString()) return false;
  out = member->text();
  return true;
}

}  // namespace

void ApplySupportSettings(const std::optional<std::string>& text) {
  // Cleared before parsing, so a failed second call also drops the addresses of an earlier one.
  SettingScript::supportMailAddress.clear();
  SettingScript::privacyMailAddress.clear();
  engine::JsonNode root;
  if (std::string why; !engine::JsonNode::ParseObjectText(text, root, why)) {
    Warn(why);
    return;
  }
  std::string support;
  std::string privacy;
  // With a text for support and the number 5 for privacy, the support local is filled but neither
  // static is set.
  if (!TakeText(root, kSupportMember, support) || !TakeText(root, kPrivacyMember, privacy)) {
    Warn("must hold the addresses as JSON texts");
    return;
  }
  SettingScript::supportMailAddress = support;
  SettingScript::privacyMailAddress = privacy;
}

void LoadSupportSettings() { ApplySupportSettings(engine::Resources::LoadText(kSupportSettingsResource)); }

}  // namespace startup
