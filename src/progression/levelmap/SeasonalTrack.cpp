// The seasonal event's track on the level map: entering it, drawing its 15
// levels in the event's art, the truck's teleport, the completion fireworks
// and the reward popup; and the answers the result screen reaches it by.

#include "progression/levelmap/SeasonalTrack.h"

#include <algorithm>
#include <functional>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Social.h"
#include "contracts/events/SeasonalEvent.h"
#include "engine/core/Engine.h"
#include "engine/core/MethodRegistry.h"
#include "engine/ui/Canvas.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelMapDetail.h"
#include "progression/levelmap/LevelMapRules.h"
#include "progression/levelmap/LevelSelection.h"
#include "state/global/Global.h"

using namespace levelmap_detail;
using engine::GameObject;
using levelmap::kSeasonalLevels;

namespace {

// After a teleport the balloon's puff sits below it.
constexpr float kBalloonTeleportDrop = -26.0f;

contracts::SeasonalEvent& Seasonal() { return contracts::Get<contracts::SeasonalEvent>(); }

// An index outside the star table reads as 0 stars, so a list that is empty or shorter than the
// track makes the remaining levels count as not won.
int SeasonalStars(int level) {
  const std::vector<int>& stars = Global::starsAchievedPerSeasonalEvent;
  return level >= 0 && level < static_cast<int>(stars.size()) ? stars[level] : 0;
}

// The event art's sprite of that name goes on the image; without it the image keeps its own.
void PutEventSprite(engine::ui::Image* image, const std::string& name) {
  if (!engine::IsAlive(image)) return;
  if (engine::SpritePtr sprite = Seasonal().spriteDictForEvent(name)) image->set_sprite(sprite);
}

// Returns null for a dead object, and PutEventSprite accepts that, so callers chain the two
// without checking first.
engine::ui::Image* ImageOf(GameObject* go) {
  return engine::IsAlive(go) ? go->GetComponent<engine::ui::Image>() : nullptr;
}

engine::ui::Image* CandyOf(GameObject* holder) { return ImageOf(EventMarkerOf(holder)); }

// Answers the result screen's calls for the seasonal track with the live map.
class SeasonalTrackAnswers final : public contracts::SeasonalEvent {
 public:
  // The result screen runs in the street's scene, where no level map is: the
  // fireworks (and the reward popup after them) wait for the next map.
  void CallSeasonalEventParticleCoroutine() override {
    // With a live map the fireworks start at once and no debt is recorded.
    if (LevelSelection* map = LevelSelection::instance()) {
      map->CallSeasonalEventParticleCoroutine();
      return;
    }
    // The flag is static, so it outlives this scene until a map's PlayOwedSeasonalFireworks or
    // ShowSeasonalTrack clears it.
    LevelSelection::seasonalFireworksOwed = true;
  }
  bool IsSeasonalEventRewardPopupShown() override {
    LevelSelection* map = LevelSelection::instance();
    return map && ShownInHierarchy(map->SeasonalEventRewardPopup.get());
  }
  void ClaimSeasonalReward() override {
    // A claim made while no map is live is dropped; unlike the fireworks, it is not kept for
    // later.
    if (LevelSelection* map = LevelSelection::instance()) map->ClaimSeasonalReward();
  }
};

}  // namespace

namespace levelmap {

void InstallSeasonalTrackAnswers(engine::Engine& engine) {
  engine.SetStandIn<contracts::SeasonalEvent>(std::make_shared<SeasonalTrackAnswers>());
}

contracts::SeasonalEvent& SeasonalTrackPart() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static SeasonalTrackAnswers part;
  return part;
}

}  // namespace levelmap

// The order matters: the event's stars and level pointers are loaded before
// CheckSeasonalEventLevelProgression, which draws the rows and places the truck from the global
// state.
void LevelSelection::ShowSeasonalTrack() {
  for (engine::Animator* lights : {Light1AnimatorForEvent.get(), Light2AnimatorForEvent.get()})
    if (engine::IsAlive(lights) && seasonalEventAnimator) lights->set_runtimeAnimatorController(seasonalEventAnimator);
  ChangeBgColorForSeasonalEvent();
  Global::LoadEventStarsAchievedPerLevel();
  Global::LoadEventCurrentLevelOfCities();
  SetShownWithParent(levelSelectChallangeScreen.get(), true);
  CheckSeasonalEventLevelProgression();
  // This entry decides about the fireworks itself, so an older debt is cleared first; left set, it
  // would let PlayOwedSeasonalFireworks run them a second time.
  seasonalFireworksOwed = false;
  if (!playParticleOnce) StartCoroutine(EnableSeasonalEventCompletedParticle());
}

void LevelSelection::PlayOwedSeasonalFireworks() {
  if (!seasonalFireworksOwed) return;
  // Cleared before the call, so one debt gives one run however often this is called.
  seasonalFireworksOwed = false;
  CallSeasonalEventParticleCoroutine();
}

void LevelSelection::ChangeBgColorForSeasonalEvent() {
  for (const LevelImageForChangeColorForEvent& entry : levelImageForChangeColorForEvent)
    if (engine::ui::Image* image = entry.images.get()) image->set_color(entry.color);
}

// Draws each row from the stars and finds the level to play next on the way. With stars on levels
// 0 to 3 only, those four get the won look, level 4 gets the unlocked look and sets next to 4, and
// levels 5 and up are locked. If current is still 3, the truck is drawn there and a jump to 4 is
// started.
void LevelSelection::CheckSeasonalEventLevelProgression() {
  const int street = Global::cityID;
  const LevelButtonSpriteForEvent& looks = levelButtonSpriteForEvent;
  // The list is rebuilt on each drawing. Buttons are matched to levels by position alone, so the
  // tagged objects have to be found in level order.
  levelButtonsChallenge.clear();
  for (GameObject* button : GameObject::FindGameObjectsWithTag(kChallengeLevelButtonTag))
    levelButtonsChallenge.emplace_back(button);

  // The shorter of the 15 levels and the scene's own rows sets the limit, so truckAt gives null
  // for an index such as 15 or -1.
  const int count = std::min(kSeasonalLevels, static_cast<int>(challengeLevelDetails.size()));
  auto truckAt = [&](int level) -> GameObject* {
    return level >= 0 && level < count ? challengeLevelDetails[level].truckObj.get() : nullptr;
  };
  // Saved pointers from an old or tampered save are held to the track.
  int& current = Global::seasonalEventCurrentLevelNo;
  // Both names are references, so each write to current or next below changes the global state
  // directly.
  int& next = Global::seasonalEventNextLevelNo;
  current = levelmap::ClampIndex(current, kSeasonalLevels);
  next = levelmap::ClampIndex(next, kSeasonalLevels);

  for (int i = 0; i < count; ++i) {
    LevelDetails& level = challengeLevelDetails[i];
    GameObject* holder = level.disabledStars.get();
    const int stars = SeasonalStars(i);
    // Each truck is hidden first; the one that marks the player's place is shown after the loop.
    SetShown(level.truckObj.get(), false);
    // The carnival's drawing of the same row hides the marker.
    SetShown(EventMarkerOf(holder), true);
    // Grey goes on first and colour replaces it from one star up, so a marker coloured by an
    // earlier drawing is reset and a missing coloured sprite leaves the grey one.
    PutEventSprite(CandyOf(holder), SeasonalEventCandyGreyName);
    if (!level.starsAchieved.empty()) SetShown(level.starsAchieved.front().get(), false);
    if (stars >= 1) PutEventSprite(CandyOf(holder), SeasonalEventCandyColName);

    // With fewer tagged buttons than rows the button is null; the row still draws its marker, but
    // it cannot set next or take the glow.
    GameObject* button = i < static_cast<int>(levelButtonsChallenge.size()) ? levelButtonsChallenge[i].get() : nullptr;
    // A level stays locked until the one before it has a star. The continue skips the line at the
    // end of the loop that shows the holder.
    if (i > 0 && SeasonalStars(i - 1) < 1) {
      if (button) PutEventSprite(ImageOf(button), looks.disableButtonName);
      SetShown(holder, false);
      SetShown(level.truckObj.get(), false);
      continue;
    }
    if (button && i > 0) {
      // Open but not yet won: this is the level to play, so it takes the glow and the scroll
      // position as well as the next pointer.
      if (stars < 1) {
        PutEventSprite(ImageOf(button), looks.unlockButtonName);
        next = i;
        MoveGlowOnto(button);
        SetScrollPositionForChallangeLevel(i);
      } else {
        PutEventSprite(ImageOf(button), looks.enableButtonName);
        // With index 14 won there is no later level for the glow to move to, so it is switched off
        // and the view rests on the end of the track.
        if (i == kSeasonalLevels - 1) {
          SetScrollPositionForChallangeLevel(i);
          SetShown(levelGlow.get(), false);
          SetShown(smokeEffect.get(), false);
          SetShown(level.truckObj.get(), false);
        }
      }
    } else if (button) {
      // An unwon first level puts both pointers at 0. They are then equal, so no jump starts
      // below. The glow is held back while onboarding plays.
      if (stars < 1) {
        PutEventSprite(ImageOf(button), looks.unlockButtonName);
        current = 0;
        next = 0;
        if (!OnBoardingPlaying()) MoveGlowOnto(button);
        SetScrollPositionForChallangeLevel(0);
      } else {
        PutEventSprite(ImageOf(button), looks.enableButtonName);
        SetShown(level.truckObj.get(), false);
      }
    }
    SetShown(holder, true);
  }

  GameObject* effect = teleportEffect ? teleportEffect->gameObject() : nullptr;
  if (current == kSeasonalLevels) {
    SetShown(smokeEffect.get(), false);
    SetShown(truckAt(current), false);
    SetShown(effect, false);
    return;
  }
  // The truck is put exactly one level behind next, whatever gap was saved: current 2 with next 5
  // becomes 4, so the jump covers a single level.
  if (current != next && next >= 1) current = next - 1;
  GameObject* truck = truckAt(current);
  if (!truck) return;
  AttachSmokeTo(truck);
  truck->SetActive(true);
  const std::vector<engine::SpritePtr>& pictures = challengeLevelDetails[current].SeasonaltruckImage;
  if (engine::ui::Image* image = ImageOf(truck); image && !pictures.empty()) image->set_sprite(pictures.front());
  // The puff is placed over the truck's present spot, where the jump's first burst plays; the
  // routine moves it to the new level later.
  PlaceTeleportOver(street, truck);
  SetShown(smokeEffect.get(), street != levelmap::kBalloonStreet);

  if (current != next) {
    // A jump still under way is stopped first, so that two routines never advance the pointer and
    // move the same puff together.
    if (truckJump_.IsRunning()) StopCoroutine(truckJump_);
    truckJump_ = StartCoroutine(SeasonalEventTruckTeleportEffect());
  }
}

// Plays the jump in timed steps: a puff over the old truck, the pointer moved, a puff at the new
// place, the new truck shown, then the save. The pointers are read again after the opening waits
// because a redraw can change them meanwhile.
engine::Routine LevelSelection::SeasonalEventTruckTeleportEffect() {
  const int street = Global::cityID;
  const std::function<GameObject*(int)> truckAt = [this](int level) -> GameObject* {
    const int count = std::min(kSeasonalLevels, static_cast<int>(challengeLevelDetails.size()));
    return level >= 0 && level < count ? challengeLevelDetails[level].truckObj.get() : nullptr;
  };
  co_yield engine::WaitForSeconds(kJumpStartDelay);
  // The jump holds here while the menu has its back key disabled, then waits a little longer
  // before anything moves.
  const engine::WaitUntil backEnabled([] { return !MenuSystem::isBackDisabled; });
  co_yield backEnabled;
  co_yield engine::WaitForSeconds(kJumpSettleDelay);
  // A drawing since the jump began may have moved the pointers off the track.
  if (!truckAt(Global::seasonalEventNextLevelNo)) co_return;

  if (teleportEffect) {
    teleportEffect->gameObject()->SetActive(true);
    teleportEffect->Play();
  }
  PlayPoof();
  // The old truck is hidden once the puff has started, so it disappears behind the burst.
  SetShown(truckAt(Global::seasonalEventCurrentLevelNo), false);
  co_yield engine::WaitForSeconds(kJumpVanishSeconds);

  // The pointer moves in memory here and is saved only at the end of the routine.
  Global::seasonalEventCurrentLevelNo = Global::seasonalEventNextLevelNo;
  const int current = Global::seasonalEventCurrentLevelNo;
  GameObject* truck = truckAt(current);
  if (!truck) co_return;
  if (teleportEffect) {
    engine::Transform* puff = teleportEffect->transform();
    // The puff joins the new truck's parent without keeping its world position, so the truck's
    // local position can be used for it directly, plus the vertical offset.
    puff->SetParent(truck->transform()->parent(), false);
    const float rise = street == levelmap::kBalloonStreet ? kBalloonTeleportDrop : kTeleportRise;
    const engine::Vector3 at = truck->transform()->localPosition();
    puff->set_localPosition({at.x, at.y + rise, 0});
    teleportEffect->gameObject()->SetActive(true);
    // Stopping before playing makes the second burst start anew after the first one.
    teleportEffect->Stop();
    teleportEffect->Play();
  }
  PlayPoof();
  co_yield engine::WaitForSeconds(kJumpAppearSeconds);

  AttachSmokeTo(truck);
  SetShown(smokeEffect.get(), street != levelmap::kBalloonStreet);
  truck->SetActive(true);
  const std::vector<engine::SpritePtr>& pictures = challengeLevelDetails[current].SeasonaltruckImage;
  if (engine::ui::Image* image = ImageOf(truck); image && !pictures.empty()) image->set_sprite(pictures.front());
  // Without an effect the wait is 0 seconds, and the clean-up and save below still run.
  co_yield engine::WaitForSeconds(teleportEffect ? teleportEffect->main().duration : 0.0f);

  if (teleportEffect) {
    teleportEffect->Stop();
    teleportEffect->gameObject()->SetActive(false);
  }
  // Hides the first other truck that is still shown and stops there, so that the new truck is left
  // as the player's marker.
  for (int level = 0; level < kSeasonalLevels; ++level) {
    GameObject* other = truckAt(level);
    if (other && other != truck && other->activeSelf()) {
      other->SetActive(false);
      break;
    }
  }
  Global::SaveEventCurrentLevelOfCities();
}

engine::Routine LevelSelection::EnableSeasonalEventCompletedParticle() {
  // The completion test is passed as a function, not as its present value, so the shared routine
  // can ask when it needs the answer.
  return EventTrackFireworks([] { return Global::isSeasonalEventCompleted(); },
                             &LevelSelection::EnableSeasonalEventRewardPopup);
}

// Starts the routine whatever playParticleOnce says; only ShowSeasonalTrack looks at that flag
// first.
void LevelSelection::CallSeasonalEventParticleCoroutine() { StartCoroutine(EnableSeasonalEventCompletedParticle()); }

void LevelSelection::EnableSeasonalEventRewardPopup() {
  // Completion is tested here as well, so a direct call cannot open the popup for an unfinished
  // event.
  if (!Global::isSeasonalEventCompleted()) return;
  GameObject* popup = SeasonalEventRewardPopup.get();
  SetShownWithParent(popup, true);
  if (engine::IsAlive(popup))
    if (auto* canvas = popup->GetComponent<engine::ui::Canvas>())
      canvas->set_sortingOrder(levelmap::kEventRewardPopupOrder);
  SetShown(productObject.get(), true);
  // The amounts are only displayed from the global state; nothing is added to the player's balance
  // here.
  SetText(seasonalEventRewardCoinText.get(), std::to_string(Global::seasonalEventCoinRewarded));
  SetText(seasonalEventRewardGemText.get(), std::to_string(Global::seasonalEventGemRewarded));
}

void LevelSelection::ClaimSeasonalReward() {
  if (!Global::isSeasonalEventCompleted()) return;
  Seasonal().set_IsSeasonalEventClicked(0);
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  MenuSystem* host = MenuSystem::instance();
  // The challenge panel and the friends display belong to city selection, so they are touched only
  // while that is the current state.
  if (host && host->currentStateID == StateID::CitySelectionState) {
    if (CitySelectionState* city = CitySelectionState::instance())
      SetShown(city->stats.challangestatScreen.get(), false);
    contracts::Get<contracts::Social>().SetCityFriendsUI();
  }
  Global::set_IsChallengeTimerStarted(false);
  // The method is found by this string, so renaming DisableSeasonalRewardPopup means changing it
  // here too. The delay keeps the popup open for a moment after the tap.
  Invoke("DisableSeasonalRewardPopup", kChallengeRewardCloseDelay);
}

void LevelSelection::DisableSeasonalRewardPopup() {
  SetShownWithParent(SeasonalEventRewardPopup.get(), false);
  // Set ahead of the transition, so that whatever it opens can already read the flag.
  Global::loadCitySelectionStateFromIngame = true;
  if (MenuSystem* host = MenuSystem::instance()) host->CloudStateTransition(0);
}
