// The carnival track of the level map: the plan of its levels and truck from
// the saved challenge stars, its drawing, the truck's teleport, the row's
// scroll, the completion check with its reward, the fireworks and the reward
// popup. The carnival challenge (contracts::Carnival) pays and marks the run;
// the track shows it.

#include "progression/levelmap/CarnivalTrack.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "progression/carnival/CarnivalChallenge.h"
#include "progression/levelmap/LevelMapDetail.h"
#include "progression/levelmap/LevelMapRules.h"
#include "progression/levelmap/LevelSelection.h"
#include "state/global/Global.h"

using namespace levelmap_detail;
using engine::GameObject;

namespace levelmap {

// Levels are zero-based, so level 7 gives entry 1 and level 8 entry 2. A negative level falls into
// entry 0, and the result never leaves 0 to 3.
int ChallengeScrollEntry(int level) {
  if (level <= 2) return 0;
  if (level <= 7) return 1;
  if (level <= 12) return 2;
  return 3;
}

// Walks the levels once to settle their looks, then corrects the truck's position against the
// level to play next. Example with stars {3, 1, 0, 0}, four levels drawn with four buttons, saved
// current 0 and next 1: levels 0 and 1 are Won, level 2 is Next and takes next, glow and scroll,
// level 3 is Locked. The truck is then put at 1 and teleports to 2. It touches no globals, so the
// caller has to store current and next.
ChallengeTrackPlan PlanChallengeTrack(const std::vector<int>& stars, int drawn, int buttons, int current, int next,
                                      bool tutorialPlaying) {
  ChallengeTrackPlan plan;
  const int n = static_cast<int>(stars.size());
  // Reads 0 outside the list, so a level drawn beyond the saved stars counts as not won.
  auto starsOf = [&](int i) { return i >= 0 && i < n ? stars[static_cast<size_t>(i)] : 0; };
  // An old or tampered save cannot put the truck off the track.
  plan.current = std::clamp(current, 0, n);
  // When the walk finds no level to play next, this saved value is the one that stands.
  plan.next = std::clamp(next, 0, n);
  for (int i = 0; i < drawn; ++i) {
    ChallengeLevelPlan level;
    level.starShown = starsOf(i) > 0;
    const bool button = i < buttons;
    // A level opens only once the one before it has a star; level 0 is always open. A locked level
    // keeps its holder hidden and leaves next, glow and scroll alone.
    if (i > 0 && starsOf(i - 1) < 1) {
      level.look = ChallengeLook::Locked;
      level.styled = button;
      plan.levels.push_back(level);
      continue;
    }
    if (button) {
      level.styled = true;
      if (starsOf(i) < 1) {
        level.look = ChallengeLook::Next;
        // With the first level still unwon the truck belongs at the start, whatever position was
        // saved.
        if (i == 0) plan.current = 0;
        plan.next = i;
        if (i > 0 || !tutorialPlaying) plan.glowLevel = i;
        plan.scrollLevel = i;
      } else {
        level.look = ChallengeLook::Won;
        if (i > 0 && i + 1 == n) {
          plan.scrollLevel = i;
          plan.lastLevelWon = true;
        }
      }
    } else {
      // Without a button a level gets only its look and holder. It does not become next, and
      // neither glow nor scroll goes to it, since those are set in the branch above.
      level.look = starsOf(i) > 0 ? ChallengeLook::Won : ChallengeLook::Next;
    }
    level.holderShown = true;
    plan.levels.push_back(level);
  }
  // Nor ahead of the level it is to play next.
  if (plan.current > plan.next) plan.current = plan.next;
  // Current can equal n only if next does too, because of the cap just above. A street with no
  // levels (n = 0) also ends here.
  if (plan.current == n) {
    plan.finished = true;
    return plan;
  }
  // The truck moves one level at most, however many were won since.
  if (plan.current != plan.next && plan.next >= 1) plan.current = plan.next - 1;
  // With current 0 and next 3 the line above has made current 2, so the jump goes from 2 to 3.
  // With next 0 the cap has already brought current to 0 and there is no jump.
  plan.teleport = plan.current != plan.next;
  return plan;
}

// The result has n entries even if the save is shorter: slots the save lacks stay 0 and read as
// not won. A street outside the table gives an empty list, a negative count is taken as 0.
std::vector<int> ChallengeStars(int street) {
  if (street < 0 || street >= static_cast<int>(Global::totalChallengeLevelsPerCity.size())) return {};
  const int n = std::max(0, Global::totalChallengeLevelsPerCity[static_cast<size_t>(street)]);
  std::vector<int> stars(static_cast<size_t>(n), 0);
  for (int i = 0; i < n; ++i) {
    // The save is one flat list, street after street: street 2 with n = 5 reads slots 10 to 14.
    const int slot = street * n + i;
    if (slot < static_cast<int>(Global::starsAchievedPerChallangeLevel.size()))
      stars[static_cast<size_t>(i)] = Global::starsAchievedPerChallangeLevel[static_cast<size_t>(slot)];
  }
  return stars;
}

// A table value of 25 at factor 1.5 gives 37.5 and so 37. A street outside a table earns 0 of that
// currency, so a short gem table does not affect the coins.
ChallengeReward ChallengeRewardFor(int street, float factor) {
  auto at = [street](const std::vector<int>& table) {
    return street >= 0 && street < static_cast<int>(table.size()) ? table[static_cast<size_t>(street)] : 0;
  };
  ChallengeReward reward;
  reward.coins = static_cast<int>(factor * static_cast<float>(at(Global::challengeCoinRewarded)));
  reward.gems = static_cast<int>(factor * static_cast<float>(at(Global::challengeGemRewarded)));
  return reward;
}

}  // namespace levelmap

namespace {

// Null when the object answering for the carnival contract is not a CarnivalChallenge; both
// callers then leave without touching hooks or reward.
carnival::CarnivalChallenge* Carnival() {
  return dynamic_cast<carnival::CarnivalChallenge*>(&contracts::Get<contracts::Carnival>());
}

// Looks up the street anew at each call, so a routine that asks after a wait gets the answer for
// the street selected by then.
bool CompletedHere() {
  const int s = Global::cityID;
  return s >= 0 && s < static_cast<int>(Global::isChallangeCompleted.size()) &&
         Global::isChallangeCompleted[static_cast<size_t>(s)];
}

// The map's calls from the result screen and the carnival reach the live map only.
void AttachToCarnival(LevelSelection* map) {
  carnival::CarnivalChallenge* challenge = Carnival();
  if (!challenge) return;
  // The hooks can be called after the map is gone, so they hold this reference and test it at each
  // call instead of keeping the raw pointer. Attaching again replaces the hooks, which makes the
  // map attached last the one they reach.
  engine::Ref<LevelSelection> weak(map);
  // The map copies the text onto its track each frame it is shown.
  challenge->trackHooks.showCountdown = [](const std::string& text) { LevelSelection::challengeTimeRemaining = text; };
  // The result tells the challenge whether a map was there to start the fireworks.
  challenge->trackHooks.playCompletionParticles = [weak] {
    LevelSelection* m = weak.get();
    if (m) m->CallChallengeParticleCoroutine();
    return m != nullptr;
  };
  challenge->trackHooks.rewardPopupShown = [weak] { return weak && weak->IsChallengeRewardPopupShown(); };
  challenge->trackHooks.claimReward = [weak] {
    if (LevelSelection* m = weak.get()) m->ClaimChallangeReward();
  };
}

}  // namespace

// The argument is ignored and the street comes from Global::cityID. Stars and truck positions are
// loaded before the drawing because the plan is built from them.
void LevelSelection::ShowChallengeTrack(int /*street*/) {
  AttachToCarnival(this);
  Global::LoadChallangeStarsAchievedPerLevel();
  Global::LoadChallangeCurrentLevelOfCities();
  SetShownWithParent(levelSelectChallangeScreen.get(), true);
  CheckChallengeLevelProgression();
  const int street = Global::cityID;
  // A timer of 0 is not started here.
  if (street >= 0 && street < static_cast<int>(Global::challangeTimer.size()) &&
      Global::challangeTimer[static_cast<size_t>(street)] != 0)
    contracts::Get<contracts::Carnival>().StartChallangeTimer(street);
  // Started for uncompleted streets as well: the routine checks completion after its delay and
  // ends without effect. The flag is set once fireworks have played, so showing the track again
  // does not repeat them.
  if (!playParticleOnce) StartCoroutine("EnableChallengeCompletedParticle", EnableChallengeCompletedParticle());
}

// Builds the plan from the saved state and applies it to the scene objects, then writes the
// corrected truck position back to the globals. It can be run again at will, since it collects the
// buttons afresh and resets each level. The street check comes first because the street indexes
// the position arrays further down.
void LevelSelection::CheckChallengeLevelProgression() {
  const int street = Global::cityID;
  if (street < 0 || street > levelmap::kLastStreet) return;
  levelButtonsChallenge.clear();
  // Buttons are paired with levels by the order found: entry i is taken as the button of level i.
  for (GameObject* button : GameObject::FindGameObjectsWithTag(kChallengeLevelButtonTag))
    levelButtonsChallenge.emplace_back(button);

  const int drawn = static_cast<int>(challengeLevelDetails.size());
  const levelmap::ChallengeTrackPlan plan = levelmap::PlanChallengeTrack(
      levelmap::ChallengeStars(street), drawn, static_cast<int>(levelButtonsChallenge.size()),
      Global::challangeCurrentLevelNo[street], Global::challangeNextLevelNo[street], OnBoardingPlaying());
  auto truckAt = [this](int level) -> GameObject* {
    return level >= 0 && level < static_cast<int>(challengeLevelDetails.size())
               ? challengeLevelDetails[static_cast<size_t>(level)].truckObj.get()
               : nullptr;
  };

  for (int i = 0; i < drawn; ++i) {
    const levelmap::ChallengeLevelPlan& look = plan.levels[static_cast<size_t>(i)];
    LevelDetails& level = challengeLevelDetails[static_cast<size_t>(i)];
    // Each truck is hidden here and at most one is shown again below, so a redraw never leaves two
    // on the track.
    SetShown(level.truckObj.get(), false);
    GameObject* star = level.starsAchieved.empty() ? nullptr : level.starsAchieved.front().get();
    SetShown(star, look.starShown);
    // The row is the seasonal track's too; its candy marker is not the carnival's.
    SetShown(EventMarkerOf(level.disabledStars.get()), false);
    GameObject* button = i < static_cast<int>(levelButtonsChallenge.size()) ? levelButtonsChallenge[i].get() : nullptr;
    // A level the carnival's data lacks (or holds a bad record for) cannot be
    // played: its button looks locked, as on the city track.
    const bool inData = levelmap::ChallengeLevelInData(street, i);
    if (!inData && look.look != levelmap::ChallengeLook::Locked && button)
      engine::Log::Error("Carnival level " + std::to_string(i + 1) + " of street " + std::to_string(street) +
                         " is missing or bad in the level data: its button is shown unavailable");
    if (look.styled) {
      SetButtonSprite(button, look.look == levelmap::ChallengeLook::Locked || !inData ? disabledButtonSprite
                              : look.look == levelmap::ChallengeLook::Next            ? unlockedButtonSprite
                                                                                      : enabledButtonSprite);
    }
    SetShown(level.disabledStars.get(), look.holderShown);
  }
  if (plan.glowLevel >= 0 && plan.glowLevel < static_cast<int>(levelButtonsChallenge.size())) {
    if (GameObject* place = ParentOf(levelButtonsChallenge[plan.glowLevel].get()); place && levelGlow) {
      AttachKeepingLocalXY(levelGlow.get(), place->transform());
      levelGlow->transform()->SetAsFirstSibling();
      levelGlow->SetActive(true);
    }
  }
  // The plan may name no glow level at this point, and the glow would otherwise stay under the
  // button it last marked.
  if (plan.lastLevelWon) {
    SetShown(levelGlow.get(), false);
    SetShown(smokeEffect.get(), false);
  }
  if (plan.scrollLevel >= 0) SetScrollPositionForChallangeLevel(plan.scrollLevel);

  // Stored before the jump starts, because the teleport routine takes both ends of the jump from
  // these globals and not from the plan.
  Global::challangeCurrentLevelNo[street] = plan.current;
  Global::challangeNextLevelNo[street] = plan.next;
  GameObject* effect = teleportEffect ? teleportEffect->gameObject() : nullptr;
  if (plan.finished) {
    SetShown(smokeEffect.get(), false);
    SetShown(truckAt(plan.current), false);
    SetShown(effect, false);
    return;
  }
  GameObject* truck = truckAt(plan.current);
  if (!truck) return;
  AttachKeepingLocalXY(smokeEffect.get(), truck->transform());
  truck->SetActive(true);
  const LevelDetails& details = challengeLevelDetails[static_cast<size_t>(plan.current)];
  // The balloon street shows no smoke, and its image is left alone here; the teleport routine sets
  // it on a child of the truck.
  if (street == levelmap::kBalloonStreet) {
    SetShown(smokeEffect.get(), false);
  } else {
    if (!details.truckImage.empty())
      if (auto* image = truck->GetComponent<engine::ui::Image>()) image->set_sprite(details.truckImage.front());
    SetShown(smokeEffect.get(), true);
  }
  if (teleportEffect) {
    engine::Transform* at = teleportEffect->transform();
    // The effect goes under the truck's own parent first, so that the truck's local position,
    // raised by the offset, means the same place for both.
    at->SetParent(truck->transform()->parent(), false);
    const float rise = street == levelmap::kBalloonStreet ? kTeleportRiseBalloon : kTeleportRise;
    const engine::Vector3 p = truck->transform()->localPosition();
    at->set_localPosition({p.x, p.y + rise, 0});
  }
  if (plan.teleport) {
    // Only one jump may run, or two routines would hide and show trucks against each other. A
    // redraw in mid-jump therefore starts it over.
    if (challengeTruckJump_.IsRunning()) StopCoroutine(challengeTruckJump_);
    challengeTruckJump_ = StartCoroutine(ChallangeTruckTeleportEffect());
  }
}

// Moves the row sideways only and keeps its height. If the scene lists fewer positions than the
// entry needs, the row stays where it is.
void LevelSelection::SetScrollPositionForChallangeLevel(int levelID) {
  const int entry = levelmap::ChallengeScrollEntry(levelID);
  if (!challangeScrollGrid || entry >= static_cast<int>(challangeScrollXPos.size())) return;
  engine::Transform* row = challangeScrollGrid->transform();
  const engine::Vector3 p = row->localPosition();
  row->set_localPosition({challangeScrollXPos[static_cast<size_t>(entry)], p.y, 0});
}

// Plays the jump in steps: wait, vanish at the old level, move the position, appear at the new
// level, clean up, save. The street is fixed at the start so the whole jump works on one street's
// position, but the levels are read again after the waits, as a redraw may have changed them.
engine::Routine LevelSelection::ChallangeTruckTeleportEffect() {
  const int street = Global::cityID;
  const std::function<GameObject*(int)> truckAt = [this](int level) -> GameObject* {
    return level >= 0 && level < static_cast<int>(challengeLevelDetails.size())
               ? challengeLevelDetails[static_cast<size_t>(level)].truckObj.get()
               : nullptr;
  };
  co_yield engine::WaitForSeconds(kJumpStartDelay);
  // The jump holds off while the back button is disabled, then waits a little longer.
  const engine::WaitUntil backEnabled([] { return !MenuSystem::isBackDisabled; });
  co_yield backEnabled;
  co_yield engine::WaitForSeconds(kJumpSettleDelay);
  if (street < 0 || street > levelmap::kLastStreet) co_return;
  // A drawing since the teleport began may have moved the pointers off the track.
  if (!truckAt(Global::challangeNextLevelNo[street])) co_return;

  if (teleportEffect) {
    teleportEffect->gameObject()->SetActive(true);
    teleportEffect->Play();
  }
  PlayPoof();
  SetShown(truckAt(Global::challangeCurrentLevelNo[street]), false);
  co_yield engine::WaitForSeconds(kJumpVanishSeconds);

  // Moved only after the old truck has vanished. If the jump is stopped earlier, current is still
  // behind next and the next drawing plans the same jump again.
  Global::challangeCurrentLevelNo[street] = Global::challangeNextLevelNo[street];
  const int current = Global::challangeCurrentLevelNo[street];
  GameObject* truck = truckAt(current);
  if (!truck) co_return;
  const float rise = street == levelmap::kBalloonStreet ? kTeleportRiseBalloon : kTeleportRise;
  if (teleportEffect) {
    engine::Transform* at = teleportEffect->transform();
    at->SetParent(truck->transform()->parent(), false);
    const engine::Vector3 p = truck->transform()->localPosition();
    at->set_localPosition({p.x, p.y + rise, 0});
    teleportEffect->gameObject()->SetActive(true);
    // The effect may still be playing from the departure, so it is stopped to make Play start it
    // from the beginning.
    teleportEffect->Stop();
    teleportEffect->Play();
  }
  PlayPoof();
  co_yield engine::WaitForSeconds(kJumpAppearSeconds);

  AttachKeepingLocalXY(smokeEffect.get(), truck->transform());
  truck->SetActive(true);
  const LevelDetails& details = challengeLevelDetails[static_cast<size_t>(current)];
  GameObject* carrier = truck;
  if (street == levelmap::kBalloonStreet) {
    SetShown(smokeEffect.get(), false);
    // On this street the image belongs to the named child; without that child no image is set.
    engine::Transform* balloon = truck->transform()->Find(kBalloonChildName);
    carrier = balloon ? balloon->gameObject() : nullptr;
  } else {
    SetShown(smokeEffect.get(), true);
  }
  if (carrier && !details.truckImage.empty())
    if (auto* image = carrier->GetComponent<engine::ui::Image>()) image->set_sprite(details.truckImage.front());
  co_yield engine::WaitForSeconds(teleportEffect ? teleportEffect->main().duration : 0.0f);

  if (teleportEffect) {
    teleportEffect->Stop();
    teleportEffect->gameObject()->SetActive(false);
  }
  // The drawing leaves one truck shown at most, so the search ends at the first other one it
  // finds.
  for (int level = 0; level < static_cast<int>(challengeLevelDetails.size()); ++level) {
    GameObject* other = challengeLevelDetails[static_cast<size_t>(level)].truckObj.get();
    if (level != current && ShownSelf(other)) {
      other->SetActive(false);
      break;
    }
  }
  // Saved only now, so a jump cut short is not recorded as done by this routine.
  Global::SaveChallangeCurrentLevelOfCities();

  co_yield LeagueStarAfterJump(&LevelSelection::challengeLevelDetails, 0);
}

// Handles two cases: fireworks still owed for a reward already paid, and a reward that is due now.
// In the first the fireworks routine opens the popup at its end; in the second the popup opens at
// once, and only if PayReward returns true.
void LevelSelection::CheckChallengeCompleted() {
  AttachToCarnival(this);
  carnival::CarnivalChallenge* challenge = Carnival();
  if (!challenge) return;
  // The reward the result screen paid while this map was not loaded plays its
  // fireworks now; another street's map leaves them to the completed street's.
  if (challenge->completionParticlesPending && CompletedHere()) {
    // Cleared before the routine starts, so a second check during the fireworks does not start
    // them again.
    challenge->completionParticlesPending = false;
    StartCoroutine("EnableChallengeCompletedParticle", EnableChallengeCompletedParticle());
  }
  if (!challenge->PayReward()) return;
  EnableChallangeRewardPopup();
}

// The completion test and the popup are passed in, so the sequence itself is tied to no particular
// track. The test runs after the delay and not before it. Without a particle system the sound, the
// wait and the popup still happen.
engine::Routine LevelSelection::EventTrackFireworks(bool (*completed)(), void (LevelSelection::*rewardPopup)()) {
  co_yield engine::WaitForSeconds(kChallengeParticleDelay);
  if (!completed()) co_return;
  engine::ParticleSystem* particles = challengeCompletedParticle.get();
  if (particles) {
    SetShownWithParent(particles->gameObject(), true);
    particles->Play();
  }
  playParticleOnce = true;
  PlaySfx(SoundState::SFX_FIREWORK);
  co_yield engine::WaitForSeconds(kChallengeParticleSeconds);
  // The particle system may have been destroyed during the wait, so the raw pointer is tested
  // before it is used again.
  if (engine::IsAlive(particles)) {
    particles->Stop();
    SetShownWithParent(particles->gameObject(), false);
  }
  (this->*rewardPopup)();
}

engine::Routine LevelSelection::EnableChallengeCompletedParticle() {
  return EventTrackFireworks(CompletedHere, &LevelSelection::EnableChallangeRewardPopup);
}

void LevelSelection::CallChallengeParticleCoroutine() {
  StartCoroutine("EnableChallengeCompletedParticle", EnableChallengeCompletedParticle());
}

// Does nothing unless the current street is completed. The amounts are worked out again from
// street and multiplier and not handed over by the payment, so both have to use the same factor.
// Despite its name the multiplier is passed as a plain factor, where 1.5 means half as much again.
void LevelSelection::EnableChallangeRewardPopup() {
  if (!CompletedHere()) return;
  GameObject* popup = challengeRewardPopup.get();
  SetShownWithParent(popup, true);
  if (popup)
    if (auto* canvas = popup->GetComponentInParent<engine::ui::Canvas>(true)) {
      canvas->set_overrideSorting(true);
      canvas->set_sortingOrder(kChallengeRewardSortingOrder);
    }
  SetShown(productObject.get(), true);
  // The whole amounts the wallet received.
  const levelmap::ChallengeReward reward =
      levelmap::ChallengeRewardFor(Global::cityID, Global::carnivalChallengeRewardMultipierInPercent);
  if (challengeRewardCoinText) challengeRewardCoinText->set_text(std::to_string(reward.coins));
  if (challengeRewardGemText) challengeRewardGemText->set_text(std::to_string(reward.gems));
}

bool LevelSelection::IsChallengeRewardPopupShown() const { return ShownSelf(challengeRewardPopup.get()); }

// The timer flag is cleared at once, while the popup stays open for a short delay after the tap.
void LevelSelection::ClaimChallangeReward() {
  if (!CompletedHere()) return;
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  Global::set_IsChallengeTimerStarted(false);
  // The map is a parameter and not a capture: the lambda object is gone when this method returns,
  // but the coroutine keeps its own copy of its parameters across the wait.
  auto close = [](LevelSelection* map) -> engine::Routine {
    co_yield engine::WaitForSeconds(kChallengeRewardCloseDelay);
    map->DisableChallangeRewardPopup();
  };
  StartCoroutine("DisableChallangeRewardPopup", close(this));
}

void LevelSelection::DisableChallangeRewardPopup() {
  SetShownWithParent(challengeRewardPopup.get(), false);
  // Set before the transition begins, so that whatever it runs already finds the flag.
  Global::loadCitySelectionStateFromIngame = true;
  if (MenuSystem* host = MenuSystem::instance()) host->CloudStateTransition(0);
}
