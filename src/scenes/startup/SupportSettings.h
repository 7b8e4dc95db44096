#pragma once
// The maker's contact addresses are settings of the product, not code: the
// packaged resource "SupportSettings" (assets/resources/SupportSettings.json)
// holds them,
//
//   {"supportMailAddress": "support@...", "privacyMailAddress": "privacy@..."}
//
// and the start-up hands them to the settings screen's statics
// (SettingScript::supportMailAddress and privacyMailAddress) before any
// settings screen is created. Without a usable resource both stay empty, and
// the screen then opens no mail (it warns when asked to).

#include <optional>
#include <string>

namespace startup {

inline constexpr const char* kSupportSettingsResource = "SupportSettings";

// Applies the resource's text (nullopt: the resource is missing). A member
// that is absent leaves its address empty; a text that is not a JSON object,
// or a member that is not a JSON text, empties both and logs a warning.
void ApplySupportSettings(const std::optional<std::string>& text);

// Reads the packaged resource and applies it.
void LoadSupportSettings();

}  // namespace startup
