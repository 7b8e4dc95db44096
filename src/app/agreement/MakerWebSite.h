#pragma once
// The maker's legal pages, opened from the agreement scene, the loading scene
// and the settings' language panel. The site's address is a build setting
// (ScriptLocalize::websiteUrl); only the paths are the game's.

#include <string_view>

inline constexpr std::string_view kPrivacyPolicyPath = "/privacy-policy";
inline constexpr std::string_view kTermsOfUsePath = "/tnc";

// Opens the page in the device's browser. Without an address nothing opens
// and a warning is logged: false.
bool OpenMakerWebPage(std::string_view path);
