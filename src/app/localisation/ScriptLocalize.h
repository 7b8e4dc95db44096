#pragma once
// The language panel of the settings screen: the current language with its
// flag, the login/logout and title labels, the social icon placed beside its
// label, the language list and the two legal links.

#include <functional>
#include <string>
#include <vector>

#include "app/localisation/Languages.h"
#include "app/localisation/UiLocalize.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ScriptLocalize : public engine::Behaviour {
 public:
  TRV_COMPONENT(ScriptLocalize, "ScriptLocalize")

  static inline engine::Ref<ScriptLocalize> info;
  // The settings screen's picked language (its languageSelected); when unset,
  // the language of the saved name.
  static inline std::function<Languages()> languageSelected;
  // The maker's web site, set by the build; the links add "/privacy-policy"
  // and "/tnc". Empty: the links stay closed (with a warning).
  static inline std::string websiteUrl;

  engine::Ref<engine::ui::Text> fblogin;
  engine::Ref<engine::ui::Text> fblogout;
  engine::Ref<engine::ui::Text> fbLogoutDisable;
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::ui::Text> currentLanguage;
  engine::Ref<engine::GameObject> fbImage;
  engine::Ref<engine::GameObject> fbImageDisable;
  engine::Ref<engine::GameObject> dropDownGrey;
  engine::Ref<engine::GameObject> dropDownActive;
  engine::Vector2 initFbImagePos{-45.4f, 1.0f};
  engine::Ref<engine::ui::Image> flag;
  std::vector<engine::SpritePtr> languageFlags;
  std::vector<engine::Ref<UiLocalize>> languageSelectionTexts;
  engine::Ref<UiLocalize> termsOfUseLocalize;
  engine::Ref<UiLocalize> privacyPolicyLocalize;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void OnLocalize();
  void CorrectImagePositions();
  void LocalizeLanguages();
  void OnClickGreyDropDown();
  void GoToPrivacyPolicy();
  void GoToTermsOfUse();

  static void ResetForTests();

 private:
  engine::Routine OpenAfterTap(std::string path);
};

// The language test widget: three buttons that pick English, French (by a
// name the table does not have) or Hindi and show the matching flag.
class Buttons : public engine::Behaviour {
 public:
  TRV_COMPONENT(Buttons, "Buttons")

  std::vector<engine::SpritePtr> flags;  // three
  engine::Ref<engine::ui::Image> flagImg;

  void Start() override;
  void OnEnglish();
  void OnFrench();
  void OnHindi();

 private:
  void Pick(const char* name, size_t flagIndex);
};

// Registers the methods reached by name (the message "Display", the widget's
// buttons). Called once by the program's start-up and by tests.
void RegisterLocalisationMethods();
