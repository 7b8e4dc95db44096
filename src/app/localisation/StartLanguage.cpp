/*
 * Splits the start-up language choice in two: a decision computed from its arguments, then a step
 * that writes it to the text table and the saved choice.
 */
#include "app/localisation/StartLanguage.h"

#include "app/localisation/Languages.h"
#include "app/localisation/Localization.h"
#include "state/global/Global.h"

StartLanguageDecision DecideStartLanguage(engine::SystemLanguage device, std::string_view stored, bool languageReset) {
  using engine::SystemLanguage;
  if (device == SystemLanguage::ChineseSimplified || device == SystemLanguage::ChineseTraditional)
    return {"Chinese", true, false};
  if (device == SystemLanguage::English) {
    if (languageReset) return {"English", true, true};
    return {};
  }
  auto language = LanguageFromSavedName(engine::ToString(device));
  if (!language) return {};  // not a language of the table
  // A stored name equal to the device language's own also selects the table column; a different
  // one is merely written back unchanged.
  if (SavedName(*language) == stored) return {std::string(stored), true, false};
  return {std::string(stored), false, false};
}

void ApplyStartLanguage(const StartLanguageDecision& decision) {
  if (!decision.store) return;
  if (decision.selectInTable) Localization::set_language(*decision.store);
  Global::set_oldLanguageSelected(*decision.store);
}
