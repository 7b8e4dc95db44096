#pragma once
// Sprites swapped for the theme's.
//
// A ThemeSpriteReplacer sits on a scene object that shows a sprite (a UI image,
// else a sprite renderer). While the theme is on and its bundle's assets are
// in, it shows the bundle's sprite of the same name as its own (" (Clone)"
// left out of the name); otherwise its original sprite. A theme-only
// replacer's object exists only under the theme: it shows the themed sprite
// or hides.
//
// ThemeSpriteManager keeps the live replacers (each while it is enabled; a
// theme-only one from when it is set up until it is destroyed, so the theme
// can show it after hiding it) and
// refreshes them in one batch: on its first frame when the theme is already
// in, 0.1 s after the bundle's assets arrive, and on demand. Nothing runs per
// frame. It is a scene singleton; creating it runs the theme's start-up check.
//
//   auto* r = logo->gameObject()->AddComponent<ThemeSpriteReplacer>();   // name from its sprite
//   auto* extra = garland->AddComponent<ThemeSpriteReplacer>();
//   extra->SetAsThemeOnlyObject("Theme_Garland");

#include <memory>
#include <string>
#include <vector>

#include "core/singletons/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "services/liveops/themes/ThemesABBundle.h"

namespace Corvane::ThemesAB::SpriteHandlers {

class ThemeSpriteReplacer : public engine::Behaviour {
  TRV_COMPONENT(ThemeSpriteReplacer, "Corvane.ThemesAB.SpriteHandlers.ThemeSpriteReplacer")
 public:
  std::string customSpriteName;
  bool autoDetectSpriteName = true;
  bool isThemeOnlyObject = false;
  bool isDynamicSprite = false;
  engine::ui::Image* imageComponent = nullptr;
  engine::SpriteRenderer* spriteRendererComponent = nullptr;
  engine::SpritePtr originalSprite;
  std::string detectedSpriteName;
  std::shared_ptr<ResourceHandler::ThemesABBundleHandler> bundleHandler;
  std::shared_ptr<LiveOps::Modal::ThemesABLiveOpsManager> liveOpsManager;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ApplyThemeSprite();
  void RevertToOriginal();
  // None leaves the current sprite.
  void SetSprite(engine::SpritePtr sprite);

  // The set-up of its creation (components, original sprite, name), once; for
  // a caller that themes an object that has not been shown yet.
  void SetUp();
  void DetectSpriteName();
  void CacheOriginalSprite();
  // False (logged, the replacer disabled) without an image and a renderer.
  bool InitializeComponents();
  void InitializeManagers();

  bool IsThemeActive() const;
  bool HasBundleData() const;
  engine::SpritePtr GetThemedSprite(const std::string& name) const;
  engine::SpritePtr GetCurrentSprite() const;
  bool IsUsingThemedSprite() const;
  void SetCustomSpriteName(const std::string& name);
  void SetAsThemeOnlyObject(const std::string& name);
  void SetupThemeOnlyMode();
  bool IsThemeOnlyObject() const { return isThemeOnlyObject; }
  void UpdateDynamicSprite();

 private:
  bool setUp_ = false;
};

class ThemeSpriteManager : public Vessik::Engine::Singleton::SingletonAuto<ThemeSpriteManager> {
  TRV_COMPONENT(ThemeSpriteManager, "Corvane.ThemesAB.SpriteHandlers.ThemeSpriteManager")
 public:
  bool autoUpdateOnBundleLoad = true;
  bool debugMode = false;
  int registeredReplacers = 0;
  bool lastThemeStatus = false;
  std::shared_ptr<ResourceHandler::ThemesABBundleHandler> bundleHandler;
  std::shared_ptr<LiveOps::Modal::ThemesABLiveOpsManager> liveOpsManager;

  engine::Event<> OnBatchUpdateStarted;
  engine::Event<> OnBatchUpdateCompleted;
  engine::Event<int> OnReplacerRegistered;
  engine::Event<int> OnReplacerUnregistered;

  // The scene's manager, or null; never creates one.
  static ThemeSpriteManager* Existing() { return live_.get(); }

  void Awake() override;
  void OnDestroy() override;
  void Start() override;

  void RegisterReplacer(ThemeSpriteReplacer* replacer);
  void UnregisterReplacer(ThemeSpriteReplacer* replacer);
  // Registers every replacer on the active objects of the loaded scenes, and
  // the theme-only ones hidden by the theme; the number found.
  int RegisterExistingReplacers();
  std::vector<ThemeSpriteReplacer*> GetRegisteredReplacers() const;
  void ClearRegisteredReplacers();
  void RefreshRegisteredReplacers();

  // The batch refresh; the number of replacers updated.
  int UpdateAllSprites();
  void RevertAllSprites();
  // The theme is on and its bundle is open.
  bool IsThemeActive() const;
  void CheckAndUpdateThemeStatus();

  void LogDebug(const std::string& message) const;
  void LogError(const std::string& message) const;

 private:
  void InitializeManagers();
  std::vector<engine::Ref<ThemeSpriteReplacer>> spriteReplacers_;
  // The instance, kept here too so that replacers leaving during shutdown
  // find it gone without asking the singleton (which warns then).
  static inline engine::Ref<ThemeSpriteManager> live_;
};

}  // namespace Corvane::ThemesAB::SpriteHandlers
