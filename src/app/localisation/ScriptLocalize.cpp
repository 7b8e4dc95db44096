#include "app/localisation/ScriptLocalize.h"

#include "app/localisation/Localization.h"
#include "contracts/Contract.h"
#include "contracts/Sound.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Transform.h"
#include "engine/system/Application.h"
#include "engine/ui/Utf8.h"
#include "state/global/Global.h"

namespace {

// Characters as the game counts them (UTF-16 units).
int Utf16Length(std::string_view s) {
  int n = 0;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    n += len == 4 ? 2 : 1;
    i += len;
  }
  return n;
}

void SetLocalised(const engine::Ref<engine::ui::Text>& label, std::string_view key) {
  if (!label) return;
  std::string text = Localization::Get(key);
  if (Localization::IsArabicSelected()) {
    text = Localization::ArabicForLabel(text, false);
    AlignForArabic(*label);
  }
  label->set_text(std::move(text));
}

}  // namespace

void ScriptLocalize::ResetForTests() {
  info = nullptr;
  languageSelected = nullptr;
  websiteUrl.clear();
}

void ScriptLocalize::Awake() { info = this; }

void ScriptLocalize::OnDestroy() {
  if (info.get() == this) info = nullptr;
}

void ScriptLocalize::OnEnable() { initFbImagePos = engine::Vector2(-45.4f, 1.0f); }

void ScriptLocalize::OnLocalize() {
  const std::string saved = Global::oldLanguageSelected();
  Localization::set_language(saved);
  if (currentLanguage) currentLanguage->set_text(engine::ui::utf8::ToUpper(saved));

  if (auto language = LanguageFromSavedName(saved)) {
    SetLocalised(currentLanguage, PickerLabelKey(*language));
    if (auto index = FlagPictureIndex(*language); index && flag && static_cast<size_t>(*index) < languageFlags.size())
      flag->set_sprite(languageFlags[static_cast<size_t>(*index)]);
  }

  SetLocalised(fblogin, "login");
  SetLocalised(fblogout, "logout");
  SetLocalised(fbLogoutDisable, "logout");
  SetLocalised(title, "settings");

  if (dropDownActive && dropDownActive->transform()->childCount() > 3)
    engine::Destroy(dropDownActive->transform()->GetChild(3)->gameObject());

  CorrectImagePositions();
  if (termsOfUseLocalize) termsOfUseLocalize->CheckLocalization();
  if (privacyPolicyLocalize) privacyPolicyLocalize->CheckLocalization();
}

void ScriptLocalize::CorrectImagePositions() {
  const std::string language = Localization::language();
  float step = 6.0f;
  if (language == "Chinese" || language == "Korean")
    step = 2.0f;
  else if (language == "Japanese")
    step = -7.0f;

  std::string text;
  engine::Vector2 offset(0.0f, 0.0f);
  if (fblogin && fblogin->gameObject()->activeSelf()) {
    text = fblogin->text();
  } else {
    if (fblogout) text = fblogout->text();
    Languages picked = languageSelected
                           ? languageSelected()
                           : LanguageFromSavedName(Global::oldLanguageSelected()).value_or(Languages::ENGLISH);
    if (picked == Languages::PORTUGUESE) offset = engine::Vector2(1.0f, 0.0f);
  }

  float x = initFbImagePos.x - step * static_cast<float>(Utf16Length(text) - 6);
  if (x < -76.4f) x = -76.4f;
  x -= offset.x;
  float y = initFbImagePos.y - offset.y;
  for (const auto* icon : {&fbImage, &fbImageDisable})
    if (*icon) (*icon)->transform()->set_localPosition(engine::Vector3(x, y, 0.0f));
}

void ScriptLocalize::LocalizeLanguages() {
  for (auto& entry : languageSelectionTexts)
    if (entry) entry->CheckLocalization();
}

void ScriptLocalize::OnClickGreyDropDown() {
  if (dropDownGrey) dropDownGrey->SetActive(false);
  if (dropDownActive) dropDownActive->SetActive(true);
}

engine::Routine ScriptLocalize::OpenAfterTap(std::string path) {
  // The page opens once the tap has sounded. The sound manager is asked
  // again each frame: the scene may change while the tap plays.
  contracts::Get<contracts::Sound>().PlayButtonTap();
  const std::function<bool()> tapPlaying = [] { return contracts::Get<contracts::Sound>().IsEffectPlaying(); };
  co_yield engine::WaitWhile(tapPlaying);
  if (websiteUrl.empty()) {
    engine::Log::Warning("No web site address is set; the " + path + " page cannot be opened.");
    co_return;
  }
  engine::Application::OpenURL(websiteUrl + path);
}

void ScriptLocalize::GoToPrivacyPolicy() { StartCoroutine(OpenAfterTap("/privacy-policy")); }

void ScriptLocalize::GoToTermsOfUse() { StartCoroutine(OpenAfterTap("/tnc")); }

void Buttons::Start() { OnEnglish(); }

void Buttons::Pick(const char* name, size_t flagIndex) {
  Localization::set_language(name);
  gameObject()->BroadcastMessage("Display");
  if (flagImg && flagIndex < flags.size()) flagImg->set_sprite(flags[flagIndex]);
}

void Buttons::OnEnglish() { Pick("English", 0); }
void Buttons::OnFrench() { Pick("Français", 1); }
void Buttons::OnHindi() { Pick("Hindi", 2); }

void RegisterLocalisationMethods() {
  engine::MethodRegistry::Register<UiLocalize>("Display", &UiLocalize::Display);
  engine::MethodRegistry::Register<Buttons>("OnEnglish", &Buttons::OnEnglish);
  engine::MethodRegistry::Register<Buttons>("OnFrench", &Buttons::OnFrench);
  engine::MethodRegistry::Register<Buttons>("OnHindi", &Buttons::OnHindi);
  engine::MethodRegistry::Register<ScriptLocalize>("OnClickGreyDropDown", &ScriptLocalize::OnClickGreyDropDown);
  engine::MethodRegistry::Register<ScriptLocalize>("GoToPrivacyPolicy", &ScriptLocalize::GoToPrivacyPolicy);
  engine::MethodRegistry::Register<ScriptLocalize>("GoToTermsOfUse", &ScriptLocalize::GoToTermsOfUse);
}
