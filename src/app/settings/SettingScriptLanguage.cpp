// The settings screen's language list and the device-language rule.

#include <string>

#include "app/localisation/Localization.h"
#include "app/localisation/ScriptLocalize.h"
#include "app/localisation/UiLocalize.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/settings/SettingScript.h"
#include "app/settings/SettingScriptDetail.h"
#include "contracts/Ads.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Store.h"
#include "contracts/Tutorial.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/system/Application.h"
#include "engine/ui/Canvas.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"

using engine::GameObject;
using namespace settings_detail;

namespace {

constexpr std::string_view kArabic = "Arabic";
// The Arabic language's name as some devices report it.
constexpr std::string_view kArabicReversed = "cibarA";
constexpr std::string_view kArabicNative = "عربى";

void LocalizeServerOffers() {
  contracts::Store& offers = contracts::Get<contracts::Store>();
  offers.set_isRunning(false);
  offers.LocalizeData();
}

void Select(std::string_view name) {
  Global::set_oldLanguageSelected(std::string(name));
  Localization::set_language(name);
}

// The free-gem label of the ad manager's capped-video button.
void RelabelFreeGemButton(bool arabic) {
  GameObject* button = contracts::Get<contracts::Ads>().adEnabledButtton();
  if (!engine::IsAlive(button)) return;
  engine::Transform* labelNode = button->transform()->Find("Bg/Free Gem");
  auto* label = labelNode ? labelNode->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
  if (!label) return;
  std::string text = Localization::Get("freeGems1");
  if (arabic) {
    text = Localization::ArabicFix(text, false);
    AlignForArabic(*label);
  }
  label->set_text(std::move(text));
}

// Hiding and showing a label makes its localiser apply the new text.
void Reshow(const engine::Ref<GameObject>& label) {
  if (!label || !label->activeSelf()) return;
  label->SetActive(false);
  label->SetActive(true);
}

}  // namespace

void SettingScript::SetLanguage() { SetLanguage(engine::ToString(engine::Application::systemLanguage())); }

void SettingScript::SetLanguage(std::string_view device) {
  bool isOneOfTheThirteen = false;
  for (std::string_view name : totalLanguages) isOneOfTheThirteen = isOneOfTheThirteen || name == device;

  if (isOneOfTheThirteen) {
    if (Global::oldLanguageSelected() == device) Select(device);
  } else if (device == "ChineseTraditional" || device == "ChineseSimplified") {
    Select("Chinese");
  } else if (device == kArabic || device == kArabicReversed || device.find(kArabicNative) != std::string_view::npos) {
    languageSelected = Languages::ARABIC;
    Localization::set_language(kArabic);
  } else if (LanguageFromSavedName(Global::oldLanguageSelected())) {
    // A device language the game has no texts for says nothing about the
    // player's choice: the saved one stays, as at every start. The resets
    // keep that choice and ask this rule afterwards, so answering English
    // here would throw it away (a fresh profile's saved choice is English).
    Select(Global::oldLanguageSelected());
  } else {
    Select("English");
  }

  if (std::optional<Languages> saved = LanguageFromSavedName(Global::oldLanguageSelected())) languageSelected = *saved;
  Global::set_SystemOldlanguage(std::string(device));
  LocalizeServerOffers();
}

void SettingScript::OnClickLocalizationOption(int index) {
  if (index < 0 || index >= static_cast<int>(totalLanguages.size())) {
    // Storing a name that is no language would lose the player's choice.
    engine::Log::Warning("The language list has no entry " + std::to_string(index) + "; the language stays \"" +
                         Global::oldLanguageSelected() + "\"");
    return;
  }
  const std::string languageBefore = Global::oldLanguageSelected();

  if (GameObject* cover = contracts::Get<contracts::Store>().thanksGivingLoadingScreen(); engine::IsAlive(cover)) {
    cover->SetActive(true);
    if (auto* canvas = cover->GetComponent<engine::ui::Canvas>()) canvas->set_sortingOrder(kLoadingCoverSortingOrder);
  }
  PlayTap();

  languageSelected = static_cast<Languages>(index);
  Global::set_oldLanguageSelected(std::string(totalLanguages[static_cast<size_t>(index)]));
  ApplyLanguageButtons();
  RelocaliseAfterLanguageChange(languageBefore);
}

void SettingScript::RelocaliseAfterLanguageChange(const std::string& languageBefore) {
  // ScriptLocalize selects the saved language in the text table.
  if (ScriptLocalize* localize = ScriptLocalize::info.get()) localize->OnLocalize();
  if (MainMenuState* menu = MainMenuState::instance(); menu && menu->nextRewardText) {
    if (auto* label = menu->nextRewardText->GetComponent<UiLocalize>()) label->CheckLocalization();
  }

  const bool arabic = Global::oldLanguageSelected() == kArabic;
  // The main menu's next-reward preview, placed for the new language.
  if (MenuSystem* host = MenuSystem::instance()) host->PlaceRewardPreview();

  if (CurrentStateID() == StateID::CitySelectionState) {
    contracts::CityMapLive& cityMap = contracts::Get<contracts::CityMapLive>();
    cityMap.ReLocalizeCityNames();
    cityMap.LocalLizeForSaletext();
    cityMap.LocalizeChallangeText(Global::cityIDForEnableChallenge());
    cityMap.CheckCities();
    cityMap.CheckRamenStreetAbTest();
    cityMap.CheckTacoStreetAbTest();
  }

  RelabelFreeGemButton(arabic);

  if (IsPauseScreenCurrent()) {
    contracts::Get<contracts::Tutorial>().LocalizeAgainOnboarding();
  }

  if (fbLoginSaveDataText) fbLoginSaveDataText->CheckLocalization();
  if (own_.loadingCover) StopCoroutine(own_.loadingCover);
  own_.loadingCover = StartCoroutine(HideLoadingCoverAfter(kLoadingCoverSeconds));

  // Arabic screens are laid out mirrored: leaving Arabic builds the menu anew.
  if (languageBefore == kArabic) {
    Global::previousSceneName = "";
    engine::SceneManager::LoadScene("MainMenu");
  }

  LocalizeServerOffers();
  contracts::Get<contracts::Offers>().LocalizeBestDealOfferLabel();
  Reshow(gpsLogIn);
  Reshow(gpsLogOut);
}

engine::Routine SettingScript::HideLoadingCoverAfter(float seconds) {
  co_yield engine::WaitForSecondsRealtime(seconds);
  DisableLoadingScreen();
}

void SettingScript::DisableLoadingScreen() {
  SetShown(contracts::Get<contracts::Store>().thanksGivingLoadingScreen(), false);
  SetShown(languageSelectionPopUp, false);
}
