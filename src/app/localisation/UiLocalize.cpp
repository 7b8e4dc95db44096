/*
 * Writes the text for a key into the label on the same object. Display shows it on start, on
 * enabling and on request, while Update polls the saved language. Both record that language in
 * prevLang, so Update does nothing until the saved name differs from the last one handled.
 */
#include "app/localisation/UiLocalize.h"

#include "app/localisation/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "state/global/Global.h"

void AlignForArabic(engine::ui::Text& label) {
  if (label.alignment() == engine::ui::TextAnchor::MiddleLeft) label.set_alignment(engine::ui::TextAnchor::MiddleRight);
}

void UiLocalize::TakeLabel() { resultText = GetComponent<engine::ui::Text>(); }

void UiLocalize::Start() {
  TakeLabel();
  Display();
}

void UiLocalize::OnEnable() {
  TakeLabel();
  Display();
}

void UiLocalize::Display() {
  const std::string saved = Global::oldLanguageSelected();
  Localization::set_language(saved);
  if (!key.empty() && resultText) {
    std::string text = formatNLocalize ? Localization::LocalizeAndReplaceVal(key) : Localization::Get(key);
    if (Localization::IsArabicSelected()) {
      text = Localization::ArabicForLabel(text, false);
      AlignForArabic(*resultText);
    }
    resultText->set_text(std::move(text));
  }
  // Recorded even when the key is empty or the label missing, so Update does not take an already
  // handled language for a change.
  prevLang = saved;
}

void UiLocalize::Update() {
  if (!LocalizeOnChangeLang) return;
  const std::string saved = Global::oldLanguageSelected();
  if (saved == prevLang) return;
  if (resultText) {
    // The plain text on purpose: this path never consulted the format switch.
    std::string text = Localization::Get(key);
    if (Localization::IsArabicSelected()) {
      text = Localization::ArabicForLabel(text, true);
      AlignForArabic(*resultText);
    }
    resultText->set_text(std::move(text));
  }
  prevLang = saved;
}

void UiLocalize::CheckLocalization() {
  engine::Transform* parent = transform()->parent();
  if (parent && !parent->gameObject()->activeSelf()) return;
  // Covers a call that comes before Start or OnEnable has taken the label.
  if (!resultText) TakeLabel();
  Display();
}
