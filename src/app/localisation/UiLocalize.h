#pragma once
// Puts the localised text of `key` into the label on the same object, in the
// saved language, whenever enabled, and (with LocalizeOnChangeLang) again on
// the first frame after the saved language changed.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class UiLocalize : public engine::Behaviour {
 public:
  TRV_COMPONENT(UiLocalize, "UiLocalize")

  std::string key;
  bool formatNLocalize = false;
  bool LocalizeOnChangeLang = false;
  engine::Ref<engine::ui::Text> resultText;
  std::string prevLang;

  void Start() override;
  void OnEnable() override;
  void Update() override;

  // Shows the label again when the parent of this object is switched on
  // itself (its own flag; its parents' do not matter). A root object counts
  // as switched on.
  void CheckLocalization();

  // Shows the text in the saved language (also reached by the message
  // "Display"; see RegisterLocalisationMethods).
  void Display();

 private:
  void TakeLabel();
};

// Arabic labels read from the right: middle-left becomes middle-right, any
// other alignment is left alone.
void AlignForArabic(engine::ui::Text& label);
