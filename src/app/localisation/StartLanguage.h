#pragma once
// The text language settled at every start from the device language: only a
// device set to either Chinese variant switches to "Chinese" by itself; any
// other supported device language leaves the stored choice as it is (a fresh
// install stores "English"); a device set to English returns to English only
// when the settings asked for it (their language-reset flag); an unsupported
// device language changes nothing.

#include <optional>
#include <string>
#include <string_view>

#include "engine/system/Application.h"

struct StartLanguageDecision {
  // Written under "Language"; nothing: the key is left as it is.
  std::optional<std::string> store;
  // Also selected in the text table (it then reads that column).
  bool selectInTable = false;
  // The settings' reset request has been served.
  bool clearLanguageReset = false;
  bool operator==(const StartLanguageDecision&) const = default;
};

// stored: the saved choice as Global.oldLanguageSelected reads it.
StartLanguageDecision DecideStartLanguage(engine::SystemLanguage device, std::string_view stored, bool languageReset);

// Carries a decision out on the text table and the saved choice.
void ApplyStartLanguage(const StartLanguageDecision& decision);
