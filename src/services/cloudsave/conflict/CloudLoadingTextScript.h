#pragma once
// The text on the cloud curtain while a screen change is covered: a tip when
// the player has just picked a level, otherwise the localized "loading" with
// three dots lighting up one after another (right to left in Arabic). Each
// enabling starts over with the dots hidden; disabling stops the routines.

#include <string>
#include <string_view>
#include <vector>

#include "app/tips/LoadingTips.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace cloudsave {

class CloudLoadingTextScript : public engine::Behaviour {
  TRV_COMPONENT(CloudLoadingTextScript, "CloudLoadingTextScript")

 public:
  // Scene data; only Tips is read (the number of tips).
  LoadingTextData loadingTextData;
  engine::Ref<engine::ui::Text> tipText;
  engine::Ref<engine::ui::Text> loadingText;
  engine::Ref<engine::GameObject> dot1;
  engine::Ref<engine::GameObject> dot2;
  engine::Ref<engine::GameObject> dot3;
  engine::Ref<engine::ui::RectTransform> parentDot;
  // The dots' parent's local position per language number (LanguageNumber).
  std::vector<engine::Vector3> parentPos;
  int tipNo = 0;

  // When set, no tip is shown; the level map clears it whenever it opens.
  static inline bool isBackPressedForLoading = false;

  // 0 "English" ... 11 "Arabic"; -1 for any other name (Hindi among them).
  static int LanguageNumber(std::string_view language);
  void ResetDotPosition(std::string_view language);
  // The localized "loading" without its own trailing dots, shaped in Arabic.
  static std::string LoadingWord();

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine DisplayLoadingText();
  engine::Routine LoadingAnimation();
  void ShowLoadingWord();
  void SetDots(bool shown);
};

}  // namespace cloudsave
