// The normal track of the level map: each level button's look and stars, the
// glow on the next playable level, where the truck stands and whether it
// jumps, where the teleport puff waits, and scrolling the row to a level.

#include <string>

#include "contracts/StreetIds.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "progression/levelmap/LevelMapAutoScrollHandler.h"
#include "progression/levelmap/LevelMapDetail.h"
#include "progression/levelmap/LevelMapRules.h"
#include "progression/levelmap/LevelSelection.h"
#include "state/global/Global.h"

using namespace levelmap_detail;
using engine::GameObject;

namespace {}  // namespace

// Redraws the whole normal track from the saved stars. The order matters: the button list is
// rebuilt first because DrawLevel looks buttons up in it, and the truck comes last because
// DrawLevel sets the nextLevelNo that PlaceTruck compares with currentLevelNo. Festival streets
// leave at once, before any table is indexed.
void LevelSelection::CheckLevelProgression() {
  const int street = Global::cityID;
  if (street < 0 || street > levelmap::kLastStreet) return;
  const int base = levelmap::StreetBaseSlot(street);

  // Button k belongs to levelDetails[k] by position alone, so the order in which the tag search
  // returns the buttons decides which level each one is drawn for.
  levelButtons.clear();
  for (GameObject* button : GameObject::FindGameObjectsWithTag(kLevelButtonTag)) levelButtons.emplace_back(button);

  const int shown = levelmap::LevelsInData(street);
  for (int k = 0; k < static_cast<int>(levelDetails.size()); ++k) {
    DrawLevel(street, base, k);
    // A level the data lacks cannot be played: its button looks locked.
    if (k < shown && k < static_cast<int>(levelButtons.size()) && !levelmap::LevelInData(street, k))
      SetButtonSprite(levelButtons[k].get(), disabledButtonSprite);
  }
  PlaceTruck(street);
  SetItemUnlockUI(street);
}

// Level 0 has no level before it and is never locked here; any other level is open once slot - 1
// has a star. With stars 3, 1, 0, 0 the first two buttons are enabled, index 2 is unlocked and
// takes the glow, the scroll and nextLevelNo, and index 3 is locked. Levels are drawn in rising
// order, so if several are open without stars, the last one keeps the glow and the pointer.
void LevelSelection::DrawLevel(int street, int base, int k) {
  LevelDetails& level = levelDetails[k];
  const int slot = base + k;
  const int stars = levelmap::StarsAt(slot);
  GameObject* truck = level.truckObj.get();
  // On the space street the callout's holder sits one parent higher than on other streets, hence
  // the second step up.
  auto hideCallout = [&] {
    if (!truck) return;
    GameObject* holder = ParentOf(truck);
    if (street == levelmap::kSpaceStreet) holder = ParentOf(holder);
    if (holder) DailyChallenge().HideLevelCallout(holder->transform());
  };

  // Each redraw starts from a hidden truck and no stars, so nothing from an earlier drawing stays.
  // PlaceTruck shows the one truck that is needed afterwards.
  SetShown(truck, false);
  hideCallout();
  for (auto& star : level.starsAchieved) SetShown(star.get(), false);
  for (int i = 0; i < stars && i < static_cast<int>(level.starsAchieved.size()); ++i)
    SetShown(level.starsAchieved[i].get(), true);

  GameObject* button = k < static_cast<int>(levelButtons.size()) ? levelButtons[k].get() : nullptr;
  if (k == 0) {
    if (button) {
      // Nothing won yet: both pointers go back to 0, so PlaceTruck finds them equal and starts no
      // jump.
      if (stars < 1) {
        engine::Log::Info("Index = " + std::to_string(k));
        SetButtonSprite(button, unlockedButtonSprite);
        Global::currentLevelNo[street] = 0;
        Global::nextLevelNo[street] = 0;
        if (!OnBoardingPlaying()) MoveGlowOnto(button);
        SetScrollPosition(0);
      } else {
        SetButtonSprite(button, enabledButtonSprite);
        SetShown(truck, false);
      }
    }
  } else if (levelmap::StarsAt(slot - 1) < 1) {
    // Locked: the previous level has no star. Beyond the space street's 30
    // levels the scene's own look stays.
    if (button && (street != levelmap::kSpaceStreet || k < levelmap::kSpaceStreetLevels))
      SetButtonSprite(button, disabledButtonSprite);
    SetShown(level.disabledStars.get(), false);
    SetShown(truck, false);
    hideCallout();
    // Leaving here keeps the disabled stars hidden; the last line of the method would show them
    // again.
    return;
  } else if (button) {
    if (stars < 1) {
      SetButtonSprite(button, unlockedButtonSprite);
      Global::nextLevelNo[street] = k;
      MoveGlowOnto(button);
      SetScrollPosition(k);
    } else {
      SetButtonSprite(button, enabledButtonSprite);
      // The last playable slot, not the last reserved one: the space street with base 560 ends at
      // 560 + 30 - 1 = 589.
      const int lastSlot = base + levelmap::StreetLevelCount(street) - 1;
      if (slot == lastSlot) {
        if (Replay().IsStarLevelHandOverDue(street)) {
          // The star levels take the scroll: their active level, else the
          // last one completed.
          Replay().OnLevelSelectionLoaded();
          const int starIndex = Replay().StarLevelScrollIndex(street);
          if (starIndex >= 0) SetScrollPosition(starIndex);
        } else {
          SetScrollPosition(k);
        }
        SetShown(levelGlow.get(), false);
        SetShown(smokeEffect.get(), false);
        SetShown(truck, false);
      }
    }
  }
  SetShown(level.disabledStars.get(), true);
}

// There is a single glow, moved from place to place. It becomes a sibling of the button, under the
// button's parent.
void LevelSelection::MoveGlowOnto(GameObject* button) {
  GameObject* glow = levelGlow.get();
  GameObject* place = ParentOf(button);
  if (!glow || !place) return;
  AttachKeepingLocalXY(glow, place->transform());
  // First among its siblings, so it draws behind the button.
  glow->transform()->SetAsFirstSibling();
  glow->SetActive(true);
}

// The references write straight into Global, and TruckTeleportEffect later reads the same two
// entries. Equal pointers mean the truck stands still; different ones mean it jumps from current
// to next.
void LevelSelection::PlaceTruck(int street) {
  const int levels = levelmap::StreetLevelCount(street);
  const int count = static_cast<int>(levelDetails.size());
  int& current = Global::currentLevelNo[street];
  int& next = Global::nextLevelNo[street];
  auto truckAt = [&](int level) -> GameObject* {
    return level >= 0 && level < count ? levelDetails[level].truckObj.get() : nullptr;
  };

  // A fully won street has no truck. Both pointers get the same value, so no jump is pending.
  if (levels > 0 && levelmap::WonLevels(street) >= levels) {
    SetShown(smokeEffect.get(), false);
    SetShown(truckAt(current), false);
    SetShown(teleportEffect ? teleportEffect->gameObject() : nullptr, false);
    current = Global::totalLevelsPerCity[street];
    next = Global::totalLevelsPerCity[street];
    return;
  }
  // Saved pointers from an old or tampered save are held to the street's levels.
  current = levelmap::ClampIndex(current, levels);
  next = levelmap::ClampIndex(next, levels);
  // ClampIndex lets current equal the level count, which is no real level, and levelDetails may
  // hold fewer entries than the street has levels. In both cases there is no truck to place.
  if (current == levels || current >= count) {
    SetShown(smokeEffect.get(), false);
    SetShown(teleportEffect ? teleportEffect->gameObject() : nullptr, false);
    return;
  }
  // The truck jumps one level at most, however many were won since.
  if (current != next && next > 0) current = next - 1;

  GameObject* truck = truckAt(current);
  if (!truck) return;
  AttachSmokeTo(truck);
  truck->SetActive(true);
  PlaceTeleportOver(street, truck);
  PutTruckPicture(street, current);

  // When a jump starts, the eligibility question is left to TruckTeleportEffect, which asks it
  // after the truck has landed.
  if (current == next) {
    AskDailyChallengeEligibility();
  } else {
    // Two jumps at once would both move the truck and write currentLevelNo, so the running one is
    // stopped first.
    if (truckJump_.IsRunning()) StopCoroutine(truckJump_);
    truckJump_ = StartCoroutine(TruckTeleportEffect());
  }
}

void LevelSelection::AttachSmokeTo(GameObject* truck) {
  if (engine::IsAlive(truck)) AttachKeepingLocalXY(smokeEffect.get(), truck->transform());
}

// On the balloon street the picture belongs to a child of the truck, and the smoke is left as it
// is. Elsewhere the truck carries the picture itself and the smoke is turned on, but only if the
// level has a picture.
void LevelSelection::PutTruckPicture(int street, int level) {
  if (level < 0 || level >= static_cast<int>(levelDetails.size())) return;
  LevelDetails& details = levelDetails[level];
  GameObject* truck = details.truckObj.get();
  if (!truck || details.truckImage.empty()) return;
  GameObject* carrier = truck;
  if (street == levelmap::kBalloonStreet) {
    engine::Transform* balloon = truck->transform()->Find(kBalloonChildName);
    carrier = balloon ? balloon->gameObject() : nullptr;
  } else {
    SetShown(smokeEffect.get(), true);
  }
  if (carrier)
    if (auto* image = carrier->GetComponent<engine::ui::Image>()) image->set_sprite(details.truckImage.front());
}

void LevelSelection::PlaceTeleportOver(int street, GameObject* truck) {
  if (!teleportEffect || !engine::IsAlive(truck)) return;
  engine::Transform* effect = teleportEffect->transform();
  // The effect must share the truck's parent before the position is copied, because the truck's
  // local position only has meaning under that parent.
  effect->SetParent(truck->transform()->parent(), false);
  const float rise = street == levelmap::kBalloonStreet ? kTeleportRiseBalloon : kTeleportRise;
  const engine::Vector3 at = truck->transform()->localPosition();
  effect->set_localPosition({at.x, at.y + rise, 0});
}

void LevelSelection::AskDailyChallengeEligibility() {
  contracts::DailyChallenge& challenge = DailyChallenge();
  const bool locked = challenge.HasLockedLevels();
  const bool started = challenge.isKGenAPIInitiated();
  if (locked && !started) {
    challenge.CheckEligibility();
    return;
  }
  engine::Log::Info(std::string("[Daily Challenge] Eligibility API not being Invoked because Has Locked Levels - ") +
                    TrueFalse(locked) + "\n isKgenApiInitiated - " + TrueFalse(started));
}

// Moves the puff over the truck's saved place without playing it or changing a pointer. The
// carnival, festival and normal tracks each keep their own pointer, so the track is settled first.
void LevelSelection::ParkTeleportEffect(int street) {
  auto truckIn = [](const std::vector<LevelDetails>& details, int level) -> GameObject* {
    return level >= 0 && level < static_cast<int>(details.size()) ? details[level].truckObj.get() : nullptr;
  };
  if (levelmap::ChallengeCondition(street)) {
    const int level = Global::challangeCurrentLevelNo[street];
    if (GameObject* truck = truckIn(challengeLevelDetails, level)) PlaceTeleportOver(street, truck);
    return;
  }
  if (street > levelmap::kLastStreet) {
    const int slot = street - contracts::kFestivalStreet;
    // A festival slot outside the table becomes -1, which truckIn answers with null, so the effect
    // stays where it was.
    const int level =
        slot >= 0 && slot < static_cast<int>(Global::currentRVFLevelNo.size()) ? Global::currentRVFLevelNo[slot] : -1;
    // The festival truck always rises the usual height.
    if (GameObject* truck = truckIn(levelDetails, level)) PlaceTeleportOver(0, truck);
    return;
  }
  if (street < 0) return;
  const int levels = levelmap::StreetLevelCount(street);
  // PlaceTruck leaves the pointer of a fully won street past its last level; without this exit
  // that normal state could be logged as an error below.
  if (levels > 0 && levelmap::WonLevels(street) >= levels) return;
  const int level = Global::currentLevelNo[street];
  if (GameObject* truck = truckIn(levelDetails, level)) {
    PlaceTeleportOver(street, truck);
  } else {
    engine::Log::Error("Error: Global.currentLevelNo[Global.cityID] Is greater than the leveldetails length " +
                       std::to_string(level));
  }
}

void LevelSelection::SetScrollPosition(int levelIndex) {
  // A league level, when there is one, replaces whatever index the caller asked for.
  if (std::optional<int> league = Leagues().LeagueLevelFor(Global::cityID)) levelIndex = *league;

  if (LevelMapAutoScrollHandler::OnSetScrollPosition) LevelMapAutoScrollHandler::OnSetScrollPosition(levelIndex);
}

void LevelSelection::SetScrollPositionFor14(int levelIndex) {
  const int entry = levelmap::SpaceStreetScrollEntry(levelIndex);
  // Entries run from 0 to 6, so a list with fewer than seven positions leaves the row unmoved for
  // the entries it lacks. Index 10 is level 11 and uses entry 2.
  if (!scrollGrid || entry >= static_cast<int>(scrollXPosCity14.size())) return;
  engine::Transform* row = scrollGrid->transform();
  const engine::Vector3 p = row->localPosition();
  row->set_localPosition({scrollXPosCity14[entry], p.y, 0});
}
