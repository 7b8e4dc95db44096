// The manager's start-up language and its load-time report between scenes.

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "app/localisation/Languages.h"
#include "app/localisation/Localization.h"
#include "app/settings/SettingScript.h"
#include "engine/core/Time.h"
#include "engine/system/Application.h"
#include "platform/android/AndroidNative.h"
#include "services/analytics/AnalyticsManager.h"
#include "state/global/Global.h"

namespace analytics {

namespace {

// The Arabic language's name as some devices report it: reversed, or in
// Arabic script.
constexpr std::string_view kArabicReversed = "cibarA";
constexpr std::string_view kArabicNative = "عربى";

// The saved name of the language a device language picks, when it picks one.
std::optional<std::string> PickedLanguage(std::string_view device) {
  if (LanguageFromSavedName(device)) return std::string(device);
  if (device == "ChineseTraditional" || device == "ChineseSimplified") return std::string("Chinese");
  if (device == kArabicReversed || device.find(kArabicNative) != std::string_view::npos) return std::string("Arabic");
  return std::nullopt;
}

// "City1" to "City16": a street's scene.
bool IsStreetScene(std::string_view scene) {
  constexpr std::string_view kPrefix = "City";
  if (scene.substr(0, kPrefix.size()) != kPrefix) return false;
  const std::string_view number = scene.substr(kPrefix.size());
  if (number.empty() || number.front() == '0') return false;
  int street = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), street);
  return error == std::errc() && end == number.data() + number.size() && street >= 1 && street <= 16;
}

// The name of the measured change from the scene left to the scene loaded;
// none for a pair that is not measured under a name of its own.
std::optional<std::string_view> LoadTimeScenario(std::string_view left, std::string_view loaded) {
  if (left == "AgreementScene" && loaded == "Splash") return "splash_to_play";
  if (left == "Splash" && loaded == "MainMenu") return "play_to_city_selection";
  if (left == "MainMenu" && IsStreetScene(loaded)) return "city_map_to_level_map";
  if (IsStreetScene(left) && loaded == "MainMenu") return "level_complete_to_home";
  return std::nullopt;
}

}  // namespace

void AnalyticsManager::ResettingLanguage() {
  ResettingLanguage(engine::ToString(engine::Application::systemLanguage()));
}

void AnalyticsManager::ResettingLanguage(std::string_view deviceLanguage) {
  if (deviceLanguage == "English") return;
  const std::optional<std::string> saved = Global::SystemOldlanguage();
  if (!saved || *saved != deviceLanguage) {
    Global::set_SystemOldlanguage(std::string(deviceLanguage));
    if (const std::optional<std::string> picked = PickedLanguage(deviceLanguage)) {
      Global::set_oldLanguageSelected(*picked);
      Localization::set_language(*picked);
    }
  }
  if (const std::optional<Languages> selected = LanguageFromSavedName(Global::oldLanguageSelected()))
    SettingScript::languageSelected = *selected;
  Global::set_setlanguageOnce(true);
}

void AnalyticsManager::SceneLoadChanged(const std::string& loadedScene) {
  if (Global::previousSceneName.empty()) return;
  if (const std::optional<std::string_view> scenario = LoadTimeScenario(Global::previousSceneName, loadedScene))
    Global::loadTimeScenario = std::string(*scenario);
  Global::loadTime = engine::Time::realtimeSinceStartup() - Global::loadTime;
  if (AndroidNative* bridge = AndroidNative::_instance.get()) Global::loadTimeNetworkType = bridge->GetNetworkType();
  SendAnalyticsEvent(contracts::AnalyticsEventName::load_time_measurement);
}

}  // namespace analytics
