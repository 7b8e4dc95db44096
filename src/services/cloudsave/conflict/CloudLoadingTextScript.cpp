/*
 * Each enabling places the dots for the current language, hides them and starts a routine that
 * chooses between a tip and the "loading" word. When the word is shown, a second routine lights
 * the dots in an endless loop that only disabling stops. The language name's place in kLanguages
 * selects the dots' position.
 */
#include "services/cloudsave/conflict/CloudLoadingTextScript.h"

#include <array>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/settings/SettingScript.h"
#include "engine/system/Random.h"
#include "services/cloudsave/conflict/DataConflictManager.h"
#include "state/global/Global.h"

namespace cloudsave {
namespace {

// The order is data: a name's index is also its index in the scene's parentPos, so "German" uses
// entry 2. Inserting a name in the middle would shift every later language.
constexpr std::array<std::string_view, 12> kLanguages = {"English", "Chinese",    "German",  "Spanish",
                                                         "French",  "Indonesian", "Italian", "Japanese",
                                                         "Korean",  "Portuguese", "Russian", "Arabic"};

void Show(const engine::Ref<engine::GameObject>& dot, bool shown) {
  if (dot) dot->SetActive(shown);
}

bool Arabic() { return Global::oldLanguageSelected() == "Arabic"; }

}  // namespace

int CloudLoadingTextScript::LanguageNumber(std::string_view language) {
  for (size_t i = 0; i < kLanguages.size(); ++i)
    if (kLanguages[i] == language) return static_cast<int>(i);
  return -1;
}

void CloudLoadingTextScript::ResetDotPosition(std::string_view language) {
  const int n = LanguageNumber(language);
  // The negative test comes before the cast, which would turn -1 into a huge index. With only
  // eight positions, "Korean" (8) leaves the dots where they are.
  if (n < 0 || !parentDot || static_cast<size_t>(n) >= parentPos.size()) return;
  parentDot->transform()->set_localPosition(parentPos[static_cast<size_t>(n)]);
}

void CloudLoadingTextScript::OnEnable() {
  ResetDotPosition(Global::oldLanguageSelected());
  // Disabling can stop a round with some dots still lit, so they are cleared before a new one.
  SetDots(false);
  StartCoroutine(DisplayLoadingText());
}

void CloudLoadingTextScript::OnDisable() { StopAllCoroutines(); }

void CloudLoadingTextScript::SetDots(bool shown) {
  Show(dot1, shown);
  Show(dot2, shown);
  Show(dot3, shown);
}

std::string CloudLoadingTextScript::LoadingWord() {
  // The table's word carries an ellipsis of its own; the three dots stand in for it.
  std::string word = Localization::Get("loading");
  while (!word.empty() && word.back() == '.') word.pop_back();
  // The dots are stripped before the Arabic shaping, while they are still at the end of the text:
  // "Loading..." becomes "Loading".
  return Arabic() ? Localization::ArabicFix(word, false) : word;
}

void CloudLoadingTextScript::ShowLoadingWord() {
  if (!loadingText) return;
  loadingText->set_text(LoadingWord());
  if (Arabic() && loadingText->alignment() == engine::ui::TextAnchor::MiddleLeft)
    loadingText->set_alignment(engine::ui::TextAnchor::MiddleRight);
}

engine::Routine CloudLoadingTextScript::DisplayLoadingText() {
  const int tips = static_cast<int>(loadingTextData.Tips.size());
  const int tip = tips > 0 ? engine::Random::Range(0, tips) : -1;
  // A tip needs all three: a level was picked, the back flag is clear and there is at least one
  // tip.
  if (!MenuSystem::isLevelClicked || isBackPressedForLoading || tip < 0) {
    if (tipText) tipText->set_text("");
    ShowLoadingWord();
    StartCoroutine(LoadingAnimation());
    co_return;
  }
  if (tipText) tipText->set_text(TipPicker::TipText(tip));
  // In English the tip stands alone; other languages show the loading word and its dots beside it.
  if (SettingScript::languageSelected == Languages::ENGLISH || Global::oldLanguageSelected() == "English") {
    if (loadingText) loadingText->set_text("");
    SetDots(false);
  } else {
    ShowLoadingWord();
    StartCoroutine(LoadingAnimation());
  }
  co_yield engine::WaitForSeconds(0.5f);
}

// Round after round until the object is switched off (OnDisable stops it).
engine::Routine CloudLoadingTextScript::LoadingAnimation() {
  // One round takes 1.4 seconds: dots light at 0.2, 0.5 and 0.9, go out together at 1.1, and the
  // next round starts after a further 0.3.
  for (;;) {
    co_yield engine::WaitForSeconds(0.2f);
    // Read once per round, so a language change in mid-round cannot light the same end dot twice.
    const bool rightToLeft = Arabic();
    Show(rightToLeft ? dot3 : dot1, true);
    co_yield engine::WaitForSeconds(0.3f);
    Show(dot2, true);
    co_yield engine::WaitForSeconds(0.4f);
    Show(rightToLeft ? dot1 : dot3, true);
    co_yield engine::WaitForSeconds(0.2f);
    SetDots(false);
    co_yield engine::WaitForSeconds(0.3f);
  }
}

void set_isBackPressedForLoading(bool value) { CloudLoadingTextScript::isBackPressedForLoading = value; }

}  // namespace cloudsave
