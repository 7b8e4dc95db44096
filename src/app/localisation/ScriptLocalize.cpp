#include "app/localisation/ScriptLocalize.h"

#include <algorithm>

#include "app/localisation/Localization.h"
#include "contracts/Contract.h"
#include "contracts/Sound.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Transform.h"
#include "engine/system/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"
#include "state/global/Global.h"

namespace {

// Room between the icon and the words it goes with, and between the icon and
// the end of its button.
constexpr float kIconGap = 10.0f;

// Where the label's words start, in its parent's units: the box's left edge
// plus the indent of its widest laid-out line (where an empty text would
// start when nothing is laid out).
float WordsLeft(const engine::ui::Text& label) {
  const engine::ui::RectTransform* rect = label.rectTransform();
  const engine::Rect box = rect->rect();
  const engine::ui::TextLayout layout = label.ComputeLayout();
  float indent = box.width * static_cast<float>(static_cast<int>(label.alignment()) % 3) * 0.5f;
  if (!layout.lines.empty() && layout.pixelsPerUnit > 0) {
    indent = box.width;
    for (const engine::ui::TextLine& line : layout.lines) indent = std::min(indent, line.x / layout.pixelsPerUnit);
  }
  return rect->transform()->localPosition().x + box.xMin() + indent;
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

  // Its own words, not the game services' "signIn": in some languages the
  // two read the same.
  SetLocalised(fblogin, "loginWithFacebook");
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
  // The icon sits just left of the shown label's words, as the label lays
  // them out in the current language, never past its button's left end.
  engine::ui::Text* shown = fblogin && fblogin->gameObject()->activeSelf() ? fblogin.get() : fblogout.get();
  if (!shown) return;
  const float wordsLeft = WordsLeft(*shown);
  for (const auto* icon : {&fbImage, &fbImageDisable}) {
    if (!*icon) continue;
    engine::Transform* t = (*icon)->transform();
    const auto* iconRect = engine::ui::RectTransform::Of(icon->get());
    const float half = iconRect ? iconRect->rect().width / 2.0f : 0.0f;
    float x = wordsLeft - kIconGap - half;
    if (const auto* button = t->parent() ? engine::ui::RectTransform::Of(t->parent()->gameObject()) : nullptr)
      x = std::max(x, button->rect().xMin() + kIconGap + half);
    t->set_localPosition(engine::Vector3(x, initFbImagePos.y, 0.0f));
  }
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
