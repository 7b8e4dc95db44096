/*
 * Draws a street's star-level buttons and turns a tap on one into a level start. The handler's
 * Init asks the service for the street's plan, gives each button its level, state and stars, and
 * records the active level; SetStarLevelScroll relies on that record to scroll and to start the
 * truck's jump. A button's taps end in TryLoadLevel, which checks the feature, the stars and the
 * previous level in turn before it begins the transition. The street comes from Global::cityID
 * throughout.
 */
#include "events/levelreplay/ui/StarLevelSelection.h"

#include <algorithm>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "events/levelreplay/LevelReplayConfig.h"
#include "events/levelreplay/LevelReplayService.h"
#include "events/levelreplay/ui/LevelReplayViews.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelMapAutoScrollHandler.h"
#include "state/global/Global.h"

namespace events::levelreplay::ui {

namespace {

constexpr const char* kTag = "[LevelReplay] ";

void Show(engine::GameObject* go, bool on) {
  if (engine::IsAlive(go)) go->SetActive(on);
}

void PlaySound(SoundState sound) {
  if (SoundManager* player = SoundManager::instance()) player->PlaySFX(sound, false);
}

// Under a new parent at its local x and y, z 0, and shown.
void PutSmokeOn(engine::GameObject* smoke, engine::GameObject* truck) {
  // Both objects are needed; with either gone the smoke stays where and as it is.
  if (!engine::IsAlive(smoke) || !engine::IsAlive(truck)) return;
  smoke->transform()->SetParent(truck->transform(), false);
  const engine::Vector3 p = smoke->transform()->localPosition();
  smoke->transform()->set_localPosition({p.x, p.y, 0});
  smoke->SetActive(true);
}

}  // namespace

// --- One button ------------------------------------------------------------------

void StarLevelSelection::Init(ButtonState state, int savedStars) {
  levelState = state;
  // Everything is hidden first because a button is redrawn many times: stars or a truck from an
  // earlier street or state would otherwise stay on view.
  for (const auto& star : stars) Show(star.get(), false);
  Show(starsHolder.get(), false);
  Show(truckObj.get(), false);
  // A state without a picture leaves the button's present one in place.
  if (engine::ui::Image* image = levelButtonImg.get())
    if (const engine::SpritePtr& sprite = buttonSprites[static_cast<size_t>(state)]) image->set_sprite(sprite);
  Show(starsHolder.get(), state == ButtonState::Active || state == ButtonState::Completed);
  // Stars light from the first on, and only when exactly three are wired: savedStars 2 shows
  // indexes 0 and 1, and 5 is capped to all three.
  if (savedStars >= 1 && stars.size() == 3)
    for (int i = 0; i < std::min(savedStars, 3); ++i) Show(stars[static_cast<size_t>(i)].get(), true);
  // Reads level, so the caller must set it before Init, as the handler does.
  if (StarLevelNodeHandler* node = starLevelNodeHandler.get())
    node->SetStarLevelNode(Global::cityID, level, state == ButtonState::Active || state == ButtonState::Completed);
}

void StarLevelSelection::OnEnable() {
  // The truck's button is looked up once, before the listeners are added, and kept, so OnDisable
  // removes the listener from the same button.
  if (!truckButton && truckObj) truckButton = truckObj->GetComponent<engine::ui::Button>();
  if (engine::ui::Button* button = levelButton.get())
    button->onClick.AddListener(engine::Delegate<>::Bind(this, &StarLevelSelection::OnTapLevelBtn));
  if (engine::ui::Button* button = truckButton.get())
    button->onClick.AddListener(engine::Delegate<>::Bind(this, &StarLevelSelection::OnTapTruckBtn));
}

void StarLevelSelection::OnDisable() {
  if (engine::ui::Button* button = levelButton.get())
    button->onClick.RemoveListener(engine::Delegate<>::Bind(this, &StarLevelSelection::OnTapLevelBtn));
  if (engine::ui::Button* button = truckButton.get())
    button->onClick.RemoveListener(engine::Delegate<>::Bind(this, &StarLevelSelection::OnTapTruckBtn));
}

void StarLevelSelection::OnTapLevelBtn() {
  if (engine::ui::Button* button = levelButton.get())
    if (auto* animator = button->gameObject()->GetComponent<engine::Animator>()) animator->Play(animPressed);
  TryLoadLevel(level);
}

void StarLevelSelection::OnTapTruckBtn() { TryLoadLevel(level); }

void StarLevelSelection::TryLoadLevel(int levelNo) {
  LevelReplayService* manager = Manager();
  const int street = Global::cityID;
  // A tap while a level is being opened, or without the feature, starts nothing.
  if (!manager || Global::isGamePlayState || !manager->IsCityHasStarLevelDataAndActiveAndUnlocked(street)) return;
  // The choice is recorded before the star and previous-level checks, so these three values are
  // set after a refused tap as well.
  Global::levelNumber = levelNo;
  Global::levelNumberForLRAnalytics = levelNo;
  MenuSystem::isLevelClicked = true;

  // A level with no known requirement counts as not playable. With 44 required, 42 collected stars
  // are refused and 44 are enough.
  const std::optional<int> required = manager->GetRequiredStars(street, levelNo);
  const bool playable = required && manager->GetTotalStarsCollectedInCity(street) >= *required;
  if (!playable) {
    PlaySound(SoundState::SFX_BUTTON_TAP_DISABLE);
    engine::Log::Info(std::string(kTag) + "star level " + std::to_string(levelNo) + " of street " +
                      std::to_string(street) + " needs " + manager->GetStarProgressForLevel(street, levelNo) +
                      " stars");
    LevelReplayabilityUiManager::Instance().OpenStarLevelLockedScreen(street, levelNo);
    return;
  }
  // A street whose carnival run is entered and which was not chosen through
  // the play button is the carnival's: its star levels wait (the result
  // screen reads a star level's end by the same rule).
  const bool carnivalsStreet = street >= 0 && street < static_cast<int>(Global::isChallengeEnabled.size()) &&
                               Global::isChallengeEnabled[static_cast<size_t>(street)] &&
                               !CitySelectionState::isPlayButtonClicked;
  // Reached only with enough stars, so this refusal gives the sound alone and opens no locked
  // screen.
  if (!manager->IsPreviousLevelCompleted(street, levelNo) || carnivalsStreet) {
    PlaySound(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }

  PlaySound(SoundState::SFX_BUTTON_TAP);
  // Set before the transition starts, so that a second tap on the button or the truck stops at the
  // first check above.
  Global::isGamePlayState = true;
  if (MenuSystem* host = MenuSystem::instance()) host->CloudStateTransition(0);
  if (!Global::isSuperChefGameMode && !Global::isPelbinEventGameMode)
    if (SoundManager* sound = SoundManager::instance()) sound->StartCoroutine(sound->GraduallyReduceBGVol());
  Global::loadDelay = engine::Time::realtimeSinceStartup();
  // The street's entry is tracked once: only star level 1 triggers it, and the flag set here keeps
  // a later start of that level from tracking it again. The "begin" event below goes out on every
  // start.
  if (!manager->HasStarLevelStartTracked(street) && manager->GetStarLevelNumber(street, levelNo) == 1) {
    manager->SetStarLevelStartTracked(street);
    manager->TrackStarLevelEntry(street);
  }
  manager->TrackStarLevel(street, levelNo, "begin");
}

// --- The street's star levels ------------------------------------------------------

void LevelReplayabilityLevelSelectionHandler::OnEnable() {
  // Both subscriptions depend on the service being there, and subscribed_ remembers that they were
  // made, so OnDisable undoes only what was added. The service is fetched afresh there because it
  // may be gone by then.
  if (LevelReplayService* manager = Manager()) {
    manager->levelSelectionLoaded.Add(
        engine::Delegate<>::Bind(this, &LevelReplayabilityLevelSelectionHandler::SetStarLevelScroll));
    MenuSystem::OnStateChanged.Add(
        engine::Delegate<StateID>::Bind(this, &LevelReplayabilityLevelSelectionHandler::OnStateChanged));
    subscribed_ = true;
  }
  // Runs without a service too, in which case Init hides the places.
  Refresh();
}

void LevelReplayabilityLevelSelectionHandler::OnDisable() {
  if (subscribed_) {
    if (LevelReplayService* manager = Manager())
      manager->levelSelectionLoaded.Remove(
          engine::Delegate<>::Bind(this, &LevelReplayabilityLevelSelectionHandler::SetStarLevelScroll));
    MenuSystem::OnStateChanged.Remove(
        engine::Delegate<StateID>::Bind(this, &LevelReplayabilityLevelSelectionHandler::OnStateChanged));
    subscribed_ = false;
  }
  // Outside the subscribed_ block, so a running jump is stopped however the handler was enabled.
  if (truck_.IsRunning()) StopCoroutine(truck_);
}

void LevelReplayabilityLevelSelectionHandler::OnStateChanged(StateID) { Refresh(); }

void LevelReplayabilityLevelSelectionHandler::Refresh() {
  Init();
  // Init decides shown_ anew, so a street without star levels ends here and is not scrolled.
  if (shown_) SetStarLevelScroll();
}

void LevelReplayabilityLevelSelectionHandler::HideAll() {
  for (const auto& button : starLevels)
    if (button) Show(button->gameObject(), false);
  // Resetting activeLevel with shown_ keeps a level of the former street from being used as a
  // scroll target or for the truck.
  activeLevel = -1;
  shown_ = false;
}

void LevelReplayabilityLevelSelectionHandler::Init() {
  LevelReplayService* manager = Manager();
  const int street = Global::cityID;
  if (!manager || !manager->IsCityHasStarLevelDataAndActiveAndUnlocked(street)) {
    // A jump in progress belongs to the places about to be hidden, so it is stopped first.
    if (shown_ && truck_.IsRunning()) StopCoroutine(truck_);
    HideAll();
    return;
  }
  const int normal = NormalLevelsOf(street);
  const StarTrackPlan plan = manager->StarTrack(street);
  // Placed one step on from the street's last normal level.
  engine::ui::RectTransform* last =
      normal >= 1 && normal <= static_cast<int>(normalPlaces.size()) ? normalPlaces[normal - 1].get() : nullptr;
  float rowEnd = 0;
  // An unset button is skipped but still uses up its index, so the others keep their level and
  // position. With 40 normal levels, the button at index 2 gets level 43 and stands three
  // placeSteps after the last normal place; its y is left alone.
  for (size_t i = 0; i < starLevels.size(); ++i) {
    StarLevelSelection* button = starLevels[i].get();
    if (!button) continue;
    engine::GameObject* placeObject = button->gameObject();
    Show(placeObject, true);
    auto* place = engine::ui::RectTransform::Of(placeObject);
    if (last && place) {
      const engine::Vector2 at = last->anchoredPosition();
      place->set_anchoredPosition({at.x + placeStep * static_cast<float>(i + 1), place->anchoredPosition().y});
      // The place's right edge: x 4300, pivot 0.5 and width 80 give 4300 + 0.5 * 80 = 4340. Each
      // pass overwrites it, so the last placed button decides.
      rowEnd = place->anchoredPosition().x + (1 - place->pivot().x) * place->sizeDelta().x;
    }
    button->level = normal + static_cast<int>(i) + 1;
    // Buttons beyond the plan's states are drawn as InActive.
    const ButtonState state = i < plan.states.size() ? plan.states[i] : ButtonState::InActive;
    button->Init(state, manager->GetStarsEarned(street, button->level));
  }
  // The row ends after the last star level, with the margin it starts with.
  if (engine::ui::RectTransform* r = row.get(); r && last && !normalPlaces.empty() && normalPlaces.front()) {
    engine::ui::RectTransform* first = normalPlaces.front().get();
    // The gap left of the first normal place: x 100, pivot 0.5 and width 80 give 60. Added to a
    // rowEnd of 4340, the row becomes 4400 wide.
    const float margin = first->anchoredPosition().x - first->pivot().x * first->sizeDelta().x;
    r->set_sizeDelta({rowEnd + margin, r->sizeDelta().y});
  }
  // activeStar counts from 1 within the star levels, activeLevel within the street: star 3 after
  // 40 normal levels is level 43. A plan with no active star gives -1.
  activeLevel = plan.activeStar >= 1 ? normal + plan.activeStar : -1;
  if (engine::GameObject* glow = glowObj.get()) {
    StarLevelSelection* active = plan.activeStar >= 1 && plan.activeStar <= static_cast<int>(starLevels.size())
                                     ? starLevels[static_cast<size_t>(plan.activeStar - 1)].get()
                                     : nullptr;
    if (active) {
      glow->transform()->SetParent(active->transform(), false);
      glow->transform()->SetAsFirstSibling();
      glow->transform()->set_localPosition({0, 0, 0});
      // Behind the button's face, where the face stands.
      if (engine::ui::Image* face = active->levelButtonImg.get())
        if (auto* glowRect = engine::ui::RectTransform::Of(glow))
          glowRect->set_anchoredPosition(face->rectTransform()->anchoredPosition());
      glow->SetActive(true);
    } else {
      glow->SetActive(false);
    }
  }
  shown_ = true;
}

// Also called straight from levelSelectionLoaded, when nothing may have been drawn yet, so it
// tries Init once and gives up if the street still shows no star levels.
void LevelReplayabilityLevelSelectionHandler::SetStarLevelScroll() {
  if (!shown_) Init();
  if (!shown_) return;
  LevelReplayService* manager = Manager();
  int target = activeLevel;
  // The loop has no early exit, so the last completed button in list order wins. With none
  // completed the target stays -1 and the map is not scrolled.
  if (target < 0)
    for (const auto& button : starLevels)
      if (button && button->levelState == ButtonState::Completed) target = button->level;
  if (target >= 1 && LevelMapAutoScrollHandler::OnSetScrollPosition)
    LevelMapAutoScrollHandler::OnSetScrollPosition(target - 1);
  // Stopped before a new start, so two jumps never move the truck and smoke at once.
  if (truck_.IsRunning()) StopCoroutine(truck_);
  // Beyond the places being shown, the truck needs an active event and a handler active in the
  // scene.
  if (manager && activeLevel >= 1 && manager->IsEventActive() && gameObject()->activeInHierarchy())
    truck_ = StartCoroutine(TruckRoutine());
}

// The place before a star level may be a normal one. With 40 normal levels, level 41 gives
// normalTrucks[39], while level 43 looks at 42 and gives the truck of starLevels[1]. Out of range
// gives null.
engine::GameObject* LevelReplayabilityLevelSelectionHandler::TruckBefore(int level) const {
  const int street = Global::cityID;
  const int normal = NormalLevelsOf(street);
  const int before = level - 1;
  if (before > normal) {
    const size_t i = static_cast<size_t>(before - normal - 1);
    return i < starLevels.size() && starLevels[i] ? starLevels[i]->truckObj.get() : nullptr;
  }
  return before >= 1 && before <= static_cast<int>(normalTrucks.size())
             ? normalTrucks[static_cast<size_t>(before - 1)].get()
             : nullptr;
}

engine::Routine LevelReplayabilityLevelSelectionHandler::TruckRoutine() {
  LevelReplayService* manager = Manager();
  const int street = Global::cityID;
  // Street and level are copied, so a redraw during the waits does not change which jump is being
  // played or saved.
  const int level = activeLevel;
  // Level 43 after 40 normal levels gives index 2. A level not above the normal count wraps to a
  // huge unsigned value and fails the size check, so the routine ends.
  const size_t index = static_cast<size_t>(level - NormalLevelsOf(street) - 1);
  StarLevelSelection* active = index < starLevels.size() ? starLevels[index].get() : nullptr;
  if (!manager || !active) co_return;
  engine::GameObject* truck = active->truckObj.get();
  // The truck has already reached this level or a later one, so it is shown at once without the
  // jump.
  if (manager->GetTruckLastPos(street) >= level) {
    Show(truck, true);
    co_return;
  }
  co_yield engine::WaitForSeconds(kJumpStartDelay);
  engine::GameObject* from = TruckBefore(level);
  Show(from, true);
  PutSmokeOn(smokeEffect.get(), from);
  PlaySound(SoundState::SFX_TRUCK_POOF);
  co_yield engine::WaitForSeconds(kJumpVanishSeconds);
  Show(smokeEffect.get(), false);
  Show(from, false);
  Show(truck, true);
  PutSmokeOn(smokeEffect.get(), truck);
  PlaySound(SoundState::SFX_TRUCK_POOF);
  // Saved as soon as the truck has arrived, before the last wait. A routine stopped earlier leaves
  // the old position, so the next one plays the jump again; stopped later, it does not repeat.
  manager->SetTruckLastPos(street, level);
  co_yield engine::WaitForSeconds(kJumpSettleSeconds);
  Show(smokeEffect.get(), false);
}

}  // namespace events::levelreplay::ui
