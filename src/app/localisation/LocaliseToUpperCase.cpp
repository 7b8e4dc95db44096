/*
 * Sets the label's text only on enabling, so a later language change waits for the next enabling.
 */
#include "app/localisation/LocaliseToUpperCase.h"

#include "app/localisation/Localization.h"
#include "app/localisation/UiLocalize.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

void LocaliseToUpperCase::OnEnable() {
  auto* label = GetComponent<engine::ui::Text>();
  if (!label) return;
  // Capitals come after the lookup, as keys match by exact case.
  label->set_text(engine::ui::utf8::ToUpper(Localization::GetWithArabicFix(key)));
  if (Localization::IsArabicSelected()) AlignForArabic(*label);
}
