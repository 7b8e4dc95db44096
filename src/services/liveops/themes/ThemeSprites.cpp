/*
 * Swaps scene sprites for the theme bundle's and puts the originals back when the theme is off. A
 * replacer records its original sprite and name once, joins the manager when enabled and applies
 * the right sprite itself; the manager later repeats ApplyThemeSprite over its whole set when the
 * theme status changes. Both hold the bundle handler and the live-ops manager, and treat a missing
 * one as no theme. The original must be recorded before a themed sprite is set, or there would be
 * nothing to go back to. Theme-only replacers stay registered while hidden, since the batch is
 * what shows them again.
 */
#include "services/liveops/themes/ThemeSprites.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "services/liveops/themes/ThemesABManager.h"
#include "services/liveops/themes/ThemesDependencies.h"

namespace Corvane::ThemesAB::SpriteHandlers {

namespace {

// Removes every occurrence, so a copy of a copy still finds its sprite: "Logo (Clone) (Clone)"
// becomes "Logo (Clone)" and then "Logo".
std::string WithoutClone(std::string name) {
  constexpr std::string_view kClone = " (Clone)";
  for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone)) name.erase(at, kClone.size());
  return name;
}

}  // namespace

// --- ThemeSpriteReplacer ------------------------------------------------------------------------

void ThemeSpriteReplacer::Awake() { SetUp(); }

void ThemeSpriteReplacer::SetUp() {
  if (setUp_) return;
  // Set before the components are looked for, so a failed set-up is not repeated and its error is
  // logged once.
  setUp_ = true;
  if (!InitializeComponents()) return;
  CacheOriginalSprite();
  DetectSpriteName();
}

void ThemeSpriteReplacer::OnEnable() {
  SetUp();
  // SetUp may just have disabled this replacer for want of a component, and then it must not
  // register.
  if (!enabled()) return;
  if (ThemeSpriteManager* manager = ThemeSpriteManager::Me()) manager->RegisterReplacer(this);
  InitializeManagers();
  // Registering does not refresh the sprite, so a replacer enabled after the last batch catches up
  // here.
  ApplyThemeSprite();
}

void ThemeSpriteReplacer::OnDisable() {
  // A theme-only object is hidden by the theme itself; it stays in the set so
  // that the batch after the assets arrive can show it.
  if (isThemeOnlyObject) return;
  if (ThemeSpriteManager* manager = ThemeSpriteManager::Existing()) manager->UnregisterReplacer(this);
}

void ThemeSpriteReplacer::OnDestroy() {
  // Theme-only replacers leave the set here, as OnDisable keeps them in. For the others this is
  // usually a second call, which finds nothing to remove.
  if (ThemeSpriteManager* manager = ThemeSpriteManager::Existing()) manager->UnregisterReplacer(this);
}

bool ThemeSpriteReplacer::InitializeComponents() {
  if (!imageComponent) imageComponent = gameObject()->GetComponent<engine::ui::Image>();
  if (!spriteRendererComponent) spriteRendererComponent = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (imageComponent || spriteRendererComponent) return true;
  engine::Log::Error("[ThemeSpriteReplacer] " + gameObject()->name() + " has neither an image nor a sprite renderer");
  set_enabled(false);
  return false;
}

// Only empty pointers are filled, so repeated calls are cheap and a handler that was not there
// earlier is picked up later. An exception is logged and goes no further; the replacer then
// behaves as if the theme were off.
void ThemeSpriteReplacer::InitializeManagers() {
  try {
    if (!bundleHandler) bundleHandler = ThemesDependencies::BundleHandler();
    if (!liveOpsManager) liveOpsManager = ThemesDependencies::LiveOpsManager();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[ThemeSpriteReplacer] Failed to initialize managers: ") + e.what());
  }
}

void ThemeSpriteReplacer::CacheOriginalSprite() {
  if (isThemeOnlyObject) {
    originalSprite = nullptr;
  } else if (imageComponent && imageComponent->sprite()) {
    originalSprite = imageComponent->sprite();
  } else if (spriteRendererComponent) {
    originalSprite = spriteRendererComponent->sprite();
  }
}

void ThemeSpriteReplacer::DetectSpriteName() {
  // Switching detection off without giving a custom name still falls through to detection. A
  // theme-only object never does, because its own picture has been cleared.
  if (isThemeOnlyObject || (!autoDetectSpriteName && !customSpriteName.empty())) {
    detectedSpriteName = customSpriteName;
    return;
  }
  if (!imageComponent) InitializeComponents();
  std::string name;
  if (imageComponent && imageComponent->sprite())
    name = imageComponent->sprite()->name();
  else if (spriteRendererComponent && spriteRendererComponent->sprite())
    name = spriteRendererComponent->sprite()->name();
  // An object without a sprite, or with an unnamed one, keeps the name found earlier.
  if (!name.empty()) detectedSpriteName = WithoutClone(name);
}

// Looks at the live-ops flag alone, whereas the manager's method of the same name also requires an
// open bundle. Here HasBundleData covers that part.
bool ThemeSpriteReplacer::IsThemeActive() const { return liveOpsManager && liveOpsManager->LiveOpsData.isThemeEnabled; }

bool ThemeSpriteReplacer::HasBundleData() const { return bundleHandler && bundleHandler->IsBundleLoaded(); }

engine::SpritePtr ThemeSpriteReplacer::GetThemedSprite(const std::string& name) const {
  return bundleHandler ? bundleHandler->GetSprite(name) : nullptr;
}

engine::SpritePtr ThemeSpriteReplacer::GetCurrentSprite() const {
  if (imageComponent) return imageComponent->sprite();
  if (spriteRendererComponent) return spriteRendererComponent->sprite();
  return nullptr;
}

bool ThemeSpriteReplacer::IsUsingThemedSprite() const {
  if (isThemeOnlyObject) return gameObject()->activeInHierarchy() && IsThemeActive();
  const engine::SpritePtr current = GetCurrentSprite();
  // Compares sprite pointers, not names, since the themed sprite carries the same name as the
  // original.
  return IsThemeActive() && HasBundleData() && current && current != originalSprite;
}

// Without a name nothing changes, not even a theme-only object's visibility. If the theme is on
// but the bundle has no "Logo", an ordinary object named "Logo" gets its original back and a
// theme-only one is hidden.
void ThemeSpriteReplacer::ApplyThemeSprite() {
  if (detectedSpriteName.empty()) return;
  const bool themed = IsThemeActive() && HasBundleData();
  const engine::SpritePtr sprite = themed ? GetThemedSprite(detectedSpriteName) : nullptr;
  if (!isThemeOnlyObject) {
    SetSprite(sprite ? sprite : originalSprite);
    return;
  }
  if (sprite) {
    // The sprite goes in before the object is activated, so it never appears empty. Activation can
    // run OnEnable, which calls this method again; that inner call finds the object active and
    // goes no deeper.
    SetSprite(sprite);
    if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
  } else if (gameObject()->activeInHierarchy()) {
    gameObject()->SetActive(false);
  }
}

void ThemeSpriteReplacer::SetSprite(engine::SpritePtr sprite) {
  // This also makes restoring a null original harmless: the object keeps what it shows.
  if (!sprite) return;
  if (imageComponent)
    imageComponent->set_sprite(std::move(sprite));
  else if (spriteRendererComponent)
    spriteRendererComponent->set_sprite(std::move(sprite));
}

// The replacer stays registered and keeps its name, so a later batch can theme it again.
void ThemeSpriteReplacer::RevertToOriginal() {
  if (!isThemeOnlyObject) {
    SetSprite(originalSprite);
  } else if (gameObject()->activeInHierarchy()) {
    gameObject()->SetActive(false);
  }
}

// The original sprite is left alone, so with the theme off the object still shows the game's own
// art. Switching detection off keeps a later DetectSpriteName from replacing the given name.
void ThemeSpriteReplacer::SetCustomSpriteName(const std::string& name) {
  customSpriteName = name;
  detectedSpriteName = name;
  autoDetectSpriteName = false;
  ApplyThemeSprite();
}

void ThemeSpriteReplacer::SetAsThemeOnlyObject(const std::string& name) {
  // Set before the object is deactivated below, because OnDisable tests this flag to decide
  // whether the replacer leaves the manager's set.
  isThemeOnlyObject = true;
  customSpriteName = name;
  autoDetectSpriteName = false;
  // Creation may already have cached the object's own picture, and a theme-only object has none to
  // return to.
  originalSprite = nullptr;
  SetupThemeOnlyMode();
  // Hidden now, so it never wakes by itself: it joins the scene's manager
  // here, or that manager's first frame finds it.
  if (ThemeSpriteManager* manager = ThemeSpriteManager::Existing()) manager->RegisterReplacer(this);
  // OnEnable may not run on the hidden object, so the handlers are fetched here. If the bundle is
  // already open, the next call shows the object at once.
  InitializeManagers();
  ApplyThemeSprite();
}

// The picture is cleared on the component directly, since SetSprite ignores null.
void ThemeSpriteReplacer::SetupThemeOnlyMode() {
  if (!imageComponent && !spriteRendererComponent) InitializeComponents();
  if (imageComponent)
    imageComponent->set_sprite(nullptr);
  else if (spriteRendererComponent)
    spriteRendererComponent->set_sprite(nullptr);
  gameObject()->SetActive(false);
  detectedSpriteName = customSpriteName;
  engine::Log::Info("[ThemeSpriteReplacer] " + gameObject()->name() +
                    " set up as theme-only object with sprite: " + customSpriteName);
}

// Opt-in refresh: the call does nothing unless isDynamicSprite is set.
void ThemeSpriteReplacer::UpdateDynamicSprite() {
  if (isDynamicSprite) ApplyThemeSprite();
}

// --- ThemeSpriteManager -------------------------------------------------------------------------

void ThemeSpriteManager::Awake() {
  SingletonAuto::Awake();
  // A second manager stops here, so it neither takes over live_ nor runs the theme check again.
  if (Singleton<ThemeSpriteManager>::Me() != this) return;
  // Set before the theme check, so code run by that check already finds this manager through
  // Existing().
  live_ = this;
  if (Manager::ThemesABManager* themes = Manager::ThemesABManager::Me()) themes->CheckThemeStatus();
  InitializeManagers();
}

void ThemeSpriteManager::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the real instance.
  if (live_.get() == this) live_ = nullptr;
  SingletonAuto::OnDestroy();
}

void ThemeSpriteManager::InitializeManagers() {
  try {
    // Unlike the replacer's version, this fetches both handlers afresh on each call.
    bundleHandler = ThemesDependencies::BundleHandler();
    liveOpsManager = ThemesDependencies::LiveOpsManager();
    LogDebug("Managers initialized successfully");
  } catch (const std::exception& e) {
    LogError(std::string("Failed to initialize managers: ") + e.what());
  }
}

void ThemeSpriteManager::Start() {
  // Registration comes first so that the status check below has a full set to refresh.
  const int found = RegisterExistingReplacers();
  LogDebug("Registered " + std::to_string(found) + " existing sprite replacers");
  CheckAndUpdateThemeStatus();
}

// Adding is idempotent: a replacer already in the set changes no count and raises no event. That
// matters because OnEnable, SetAsThemeOnlyObject and the scene search can all bring the same one.
void ThemeSpriteManager::RegisterReplacer(ThemeSpriteReplacer* replacer) {
  if (!replacer) return;
  for (const auto& ref : spriteReplacers_)
    if (ref.get() == replacer) return;
  spriteReplacers_.emplace_back(replacer);
  registeredReplacers = static_cast<int>(spriteReplacers_.size());
  OnReplacerRegistered.Invoke(registeredReplacers);
  LogDebug("Registered sprite replacer: " + replacer->gameObject()->name());
}

void ThemeSpriteManager::UnregisterReplacer(ThemeSpriteReplacer* replacer) {
  if (!replacer) return;
  auto it = std::find_if(spriteReplacers_.begin(), spriteReplacers_.end(),
                         [replacer](const engine::Ref<ThemeSpriteReplacer>& ref) { return ref.get() == replacer; });
  // Leaving twice is harmless, and the event fires only for a real removal.
  if (it == spriteReplacers_.end()) return;
  spriteReplacers_.erase(it);
  registeredReplacers = static_cast<int>(spriteReplacers_.size());
  OnReplacerUnregistered.Invoke(registeredReplacers);
  LogDebug("Unregistered sprite replacer: " + replacer->gameObject()->name());
}

int ThemeSpriteManager::RegisterExistingReplacers() {
  int found = 0;
  for (ThemeSpriteReplacer* replacer : engine::FindObjectsOfType<ThemeSpriteReplacer>(true)) {
    // Those on active objects, and the theme-only ones the theme keeps hidden.
    if (!replacer->enabled() || (!replacer->gameObject()->activeInHierarchy() && !replacer->IsThemeOnlyObject()))
      continue;
    RegisterReplacer(replacer);
    // Counts matches, not additions, so replacers that had already registered themselves are
    // included.
    ++found;
  }
  return found;
}

// Entries whose replacer is gone are skipped, so the list can be shorter than registeredReplacers
// until the next batch removes them.
std::vector<ThemeSpriteReplacer*> ThemeSpriteManager::GetRegisteredReplacers() const {
  std::vector<ThemeSpriteReplacer*> out;
  for (const auto& ref : spriteReplacers_)
    if (ThemeSpriteReplacer* r = ref.get()) out.push_back(r);
  return out;
}

// Empties the set without raising OnReplacerUnregistered, so listeners that follow the count
// through events do not hear of it.
void ThemeSpriteManager::ClearRegisteredReplacers() {
  spriteReplacers_.clear();
  registeredReplacers = 0;
  LogDebug("Cleared all registered sprite replacers");
}

// Rebuilds the set from the scene, raising OnReplacerRegistered for each addition. It applies no
// sprites; that takes a separate UpdateAllSprites.
void ThemeSpriteManager::RefreshRegisteredReplacers() {
  ClearRegisteredReplacers();
  const int found = RegisterExistingReplacers();
  LogDebug("Refreshed and found " + std::to_string(found) + " sprite replacers");
}

int ThemeSpriteManager::UpdateAllSprites() {
  // An empty set raises neither the started nor the completed event.
  if (spriteReplacers_.empty()) {
    LogDebug("No sprite replacers registered for update");
    return 0;
  }
  OnBatchUpdateStarted.Invoke();
  LogDebug("Starting batch update for " + std::to_string(spriteReplacers_.size()) + " sprite replacers");
  int updated = 0;
  // A replacer the refresh hides leaves the set while it runs: walk a copy.
  const std::vector<engine::Ref<ThemeSpriteReplacer>> batch = spriteReplacers_;
  for (const auto& ref : batch) {
    ThemeSpriteReplacer* replacer = ref.get();
    if (!replacer) continue;
    // An ordinary hidden replacer applies its sprite when it is enabled again, so it can wait. A
    // theme-only one must be handled while hidden, or nothing would bring it back.
    if (!replacer->IsThemeOnlyObject() && !replacer->gameObject()->activeInHierarchy()) continue;
    // One failing replacer is logged and left out of the count, and the rest of the batch goes on.
    try {
      replacer->ApplyThemeSprite();
      // Counts calls that returned, including those that left the sprite as it was.
      ++updated;
    } catch (const std::exception& e) {
      engine::Log::Error("[ThemeSpriteManager] Error updating sprite replacer " + replacer->gameObject()->name() +
                         ": " + e.what());
    }
  }
  // Drops entries whose replacer has been destroyed. It runs before the completed event, so
  // listeners read the corrected count.
  std::erase_if(spriteReplacers_, [](const engine::Ref<ThemeSpriteReplacer>& ref) { return !ref; });
  registeredReplacers = static_cast<int>(spriteReplacers_.size());
  OnBatchUpdateCompleted.Invoke();
  LogDebug("Batch update completed. Updated " + std::to_string(updated) + " sprite replacers");
  return updated;
}

// Hidden replacers are reverted too. lastThemeStatus is not touched, so while the theme stays on
// CheckAndUpdateThemeStatus sees no change; UpdateAllSprites brings the themed sprites back.
void ThemeSpriteManager::RevertAllSprites() {
  const std::vector<engine::Ref<ThemeSpriteReplacer>> batch = spriteReplacers_;
  for (const auto& ref : batch) {
    ThemeSpriteReplacer* replacer = ref.get();
    if (!replacer) continue;
    try {
      replacer->RevertToOriginal();
    } catch (const std::exception& e) {
      engine::Log::Error("[ThemeSpriteManager] Error reverting sprite replacer " + replacer->gameObject()->name() +
                         ": " + e.what());
    }
  }
  LogDebug("Reverted " + std::to_string(spriteReplacers_.size()) + " sprite replacers to original");
}

bool ThemeSpriteManager::IsThemeActive() const {
  return liveOpsManager && liveOpsManager->LiveOpsData.isThemeEnabled && bundleHandler &&
         bundleHandler->IsBundleLoaded();
}

// Acts only on a change. lastThemeStatus starts false, so a first check without an open bundle
// does nothing; once the bundle is open the status turns true and a batch themes the set, and if
// the theme is later switched off another batch restores the originals.
void ThemeSpriteManager::CheckAndUpdateThemeStatus() {
  const bool status = IsThemeActive();
  if (status == lastThemeStatus) return;
  // Stored before the batch, so a listener that calls this again from a batch event returns at
  // once.
  lastThemeStatus = status;
  LogDebug(std::string("Theme status changed to: ") + (status ? "True" : "False"));
  if (autoUpdateOnBundleLoad) UpdateAllSprites();
}

void ThemeSpriteManager::LogDebug(const std::string& message) const {
  if (debugMode) engine::Log::Info("[ThemeSpriteManager] " + message);
}

// Errors are logged whatever debugMode says.
void ThemeSpriteManager::LogError(const std::string& message) const {
  engine::Log::Error("[ThemeSpriteManager] " + message);
}

}  // namespace Corvane::ThemesAB::SpriteHandlers
