/*
 * Shows and clears the unlock banner of one street, and searches the player's progress for the
 * street to suggest next. For the banner, the static index is set first, OnEnableCustom turns it
 * into a place in cityBanner, and OnDisableCustom hides that place and clears the index. The
 * search starts in CheckCitiesUnlockState and falls through to the star tables, then to the replay
 * event, when no street can be unlocked.
 */
#include "ui/hud/HudBehaviours.h"

#include <memory>

#include "app/mainmenu/MainMenuState.h"
#include "contracts/Contract.h"
#include "contracts/Hud.h"
#include "contracts/LevelReplay.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.get()) g->SetActive(on);
}

// The banner's static index, for the experience logic below this layer.
class EnableCityBannerIndex final : public contracts::Hud {
 public:
  void set_index(int cityId) override { EnableCityBanner::index = cityId; }
};

// Bounds-checked read: outside the list it returns false and leaves out as it was, so callers
// preset out to the value they want for a missing entry.
template <class T>
bool At(const std::vector<T>& list, int i, T& out) {
  if (i < 0 || i >= static_cast<int>(list.size())) return false;
  out = list[static_cast<size_t>(i)];
  return true;
}

// A street with no entry in citiesUnlocked counts as locked.
bool Unlocked(int street) {
  bool unlocked = false;
  return At(Global::citiesUnlocked, street, unlocked) && unlocked;
}

}  // namespace

void InstallHudForRun(engine::Engine& engine) {
  engine.SetStandIn<contracts::Hud>(std::make_shared<EnableCityBannerIndex>());
}

// --- EnableCityBanner ---------------------------------------------------------------------------

void EnableCityBanner::Awake() {
  if (engine::Engine* e = engine::Engine::TryCurrent()) InstallHudForRun(*e);
}

const CityBanner* EnableCityBanner::Current() const {
  if (index < 0 || index >= static_cast<int>(cityBanner.size())) return nullptr;
  return &cityBanner[static_cast<size_t>(index)];
}

void EnableCityBanner::OnEnableCustom() {
  // Street 6 stays 6 and street 8 becomes 7. The lowered value is written back so that
  // OnDisableCustom hides the same banner; each call therefore expects a street id set afresh.
  if (index > kLastStreetInPlace) index -= 1;
  if (index == -1) return;
  const CityBanner* banner = Current();
  if (!banner) {
    engine::Log::Warning("EnableCityBanner: no banner for index " + std::to_string(index));
    return;
  }
  Show(banner->bannerObject, true);
  Show(banner->foodImage, true);
  Show(banner->nameObject, true);
  if (MainMenuState* menu = MainMenuState::instance())
    if (engine::ui::Image* image = menu->unlockScreenImage.get()) image->gameObject()->SetActive(true);
}

void EnableCityBanner::OnDisableCustom() {
  if (index != -1) {
    if (const CityBanner* banner = Current()) {
      Show(banner->bannerObject, false);
      Show(banner->foodImage, false);
      Show(banner->nameObject, false);
    }
  }
  index = -1;
}

// --- EnableStarSound and ShowHUDEvent --------------------------------------------------------------

void EnableStarSound::OnEnable() {
  // The switch is read only here, so a change made while the object is enabled shows at its next
  // enabling.
  if (auto* source = GetComponent<engine::AudioSource>()) source->set_mute(!Global::isSfxOn());
}

void ShowHUDEvent::EnableGO() { Show(_go, true); }
void ShowHUDEvent::DisableGO() { Show(_go, false); }

// --- UI_Flow -------------------------------------------------------------------------------------

void UI_Flow::Awake() {
  if (auto* canvas = GetComponent<engine::ui::Canvas>()) canvas->set_worldCamera(engine::Camera::main());
}

// Integer division: level index 85 gives 85 / 40 = 2, the third street.
int UI_Flow::StreetOfLevel(int levelIndex) { return levelIndex / kLevelsPerStreet; }

int UI_Flow::CheckCitiesUnlockState() {
  const int level = PlayerExperience::PL();
  // A locked street the player's level is too low for does not end the walk. If street 1 needs
  // level 5, street 6 needs level 3 and the player has level 4, the answer is 6. A street without
  // a required level on record is passed over.
  for (int city : CityListAsUnlockingSequence) {
    int required = 0;
    if (!Unlocked(city) && At(Global::unlockCityExperienceLevel, city, required) && level >= required) return city;
  }
  return CheckForCitiesWithLess3StarsInAllLevels();
}

int UI_Flow::CheckForCitiesWithLess3StarsInAllLevels() {
  allLevelsPlayed = false;
  int total = 0;
  for (int i = 0; i < static_cast<int>(CityListAsUnlockingSequence.size()); ++i) {
    // Here i is itself the street id, not a place in the unlocking order; the list holds each id
    // from 0 to 19 once, so its size covers them all. One locked street ends the search with -1.
    if (!Unlocked(i)) return -1;
    int levels = 0;
    At(Global::totalLevelsPerCity, i, levels);
    total += levels;
  }

  const std::vector<int>& stars = Global::starsAchievedPerLevel;
  // The smaller of the two counts keeps the walk inside the star list; if either is 0, top is -1
  // and the loop does not run.
  const int top = std::min(total, static_cast<int>(stars.size())) - 1;
  int unplayed = -1, shortOfThree = -1;
  for (int L = top; L >= 0; --L) {
    // These indices belong to street 14 (590 / 40 = 14). Without the skip, a 0 stored there would
    // count as an unplayed level.
    if (L >= kSkippedLevelsFirst && L <= kSkippedLevelsLast) continue;
    const int s = stars[static_cast<size_t>(L)];
    if (s == 0) {
      unplayed = L;
      break;
    }
    // Walking downwards, the first hit is the highest such level, but the walk goes on because an
    // unplayed level further down takes precedence. With 2 stars at level 85 and 0 at level 50,
    // the answer is street 50 / 40 = 1.
    if ((s == 1 || s == 2) && shortOfThree == -1) shortOfThree = L;
  }
  if (unplayed >= 0) return StreetOfLevel(unplayed);
  if (shortOfThree >= 0) {
    allLevelsPlayed = true;
    return StreetOfLevel(shortOfThree);
  }

  // Every level has three stars: the replay event's star levels are next.
  contracts::LevelReplay& replay = contracts::Get<contracts::LevelReplay>();
  if (!replay.IsEventEnabled()) return -1;

  allLevelsPlayed = false;
  int result = -1;
  for (int city : CityListAsUnlockingSequence) {
    if (!replay.IsCityHasStarLevelData(city)) continue;
    for (int levelNo = kFirstReplayLevel; levelNo <= kLastReplayLevel; ++levelNo) {
      const int earned = replay.GetStarsEarned(city, levelNo);
      if (earned == 0) {
        // An unplayed star level: this street's levels have not all been played,
        // whatever an earlier street of the walk set.
        allLevelsPlayed = false;
        return city;
      }
      // One star replaces any earlier pick, while two stars count only when nothing is picked yet.
      // If streets 0, 1 and 6 have lowest results of 2, 1 and 2 stars, street 1 is returned.
      if (earned == 1 || (earned == 2 && result == -1)) {
        result = city;
        allLevelsPlayed = true;
      }
    }
  }
  return result;
}

// Animation events find these methods by the text given here, so renaming a string breaks the
// clips that use it.
void RegisterHudMethods() {
  engine::MethodRegistry::Register<ShowHUDEvent>("EnableGO", &ShowHUDEvent::EnableGO);
  engine::MethodRegistry::Register<ShowHUDEvent>("DisableGO", &ShowHUDEvent::DisableGO);
}
