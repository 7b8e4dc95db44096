// The result of a replayed star level, and the analytics events of a street
// completed and of the pasta street's milestone levels.

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/popups/PNPermissionManager.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "contracts/LevelReplay.h"
#include "contracts/Offers.h"
#include "contracts/PopUps.h"
#include "contracts/Session.h"
#include "contracts/events/StarCollectEvent.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/text/Number.h"
#include "gameplay/level/session/GameManager.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/results/LevelResultHelpers.h"
#include "progression/results/LevelResultState.h"
#include "progression/results/ResultsLinks.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

using namespace levelresult;

namespace {

// The gem flight of the piggy bank after a star level is won, in seconds.
constexpr float kReplayPiggyGemFlightSeconds = 5.0f;

// A dead or missing component gives null instead of being dereferenced, so scene references can be
// listed without a check at each place.
engine::GameObject* ObjectOf(engine::Component* c) { return engine::IsAlive(c) ? c->gameObject() : nullptr; }
template <class C>
engine::GameObject* ObjectOf(const engine::Ref<C>& c) {
  return ObjectOf(c.get());
}

// The scale is set outright, not multiplied, so a second call with the same flag changes nothing,
// and passing false undoes an earlier mirroring. Any other scale the object had is lost, since y
// and z also become 1. Scales multiply down the hierarchy: a mirrored child under one mirrored
// ancestor gets -1 * -1 = 1 and reads the normal way round.
void SetMirrored(engine::GameObject* go, bool mirrored) {
  if (!engine::IsAlive(go)) return;
  go->transform()->set_localScale({mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
}

void TrackCustomEvent(const std::string& name) {
  contracts::Get<contracts::Analytics>().TrackEvent(name, std::nullopt, true);
}

void SendFacebookEvent(const std::string& name) { contracts::Get<contracts::Analytics>().SendFacebookEvents(name); }

// One street-completed name per street that has one; empty for the others.
std::string StreetCompletedEventName(int street) {
  // The position in this table is the street number, so the order must not change: entry 0 is the
  // pasta street, entry 14 the space street and entry 16 the taco street, matching kSpaceStreet
  // and kTacoStreet. A new name belongs at the end.
  static const char* const kNames[] = {
      "street_completed_pasta_street",     "street_completed_pizza_street",      "street_completed_tex_mex",
      "street_completed_bakers_street",    "street_completed_sandwich_street",   "street_completed_oriental_street",
      "street_completed_bbq_street",       "street_completed_breakfast_street",  "street_completed_waffle_street",
      "street_completed_icecream_street",  "street_completed_bubble_tea_street", "street_completed_fish_n_chips_street",
      "street_completed_bratwurst_street", "street_completed_tapas_street",      "street_completed_space_street",
      "street_completed_ramen_street",     "street_completed_taco_street",       "street_completed_tandoor_street",
      "street_completed_brazil_street",    "street_completed_popcorn_street",
  };
  // Taken from the table itself, so the range check below follows when a name is added. With
  // twenty names, streets 0 to 19 have one; street 20 or -1 gives the empty string.
  constexpr int kCount = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));
  return street >= 0 && street < kCount ? kNames[street] : "";
}

// One row per level that is reported. The index counts from zero while the names count from one,
// so index 4 carries the level_05 names.
struct PastaMilestone {
  int index;               // GameManager.levelNumber on the pasta street
  // Must be a string, never null, because the sender reads its first character to tell whether it
  // is empty.
  const char* customName;  // the custom and catalogue name; empty: only the Facebook event
  const char* facebookName;
  std::optional<contracts::AnalyticsEventName> firebaseEvent;
};

// The rows are static, so the returned pointer stays valid after the call. An index without a row,
// such as 5, gives null, which callers must check.
const PastaMilestone* PastaMilestoneAt(int index) {
  static const PastaMilestone kMilestones[] = {
      {1, "", "pasta_street_level_02_completed", std::nullopt},
      {4, "pasta_street_level_05_completed", "pasta_street_level_05_completed",
       contracts::AnalyticsEventName::pasta_street_level_05_completed},
      // The Facebook name of level 10 is its own.
      {9, "pasta_street_level_10_completed", "pasta_n_level_10_completed",
       contracts::AnalyticsEventName::pasta_street_level_10_completed},
      {14, "pasta_street_level_15_completed", "pasta_street_level_15_completed",
       contracts::AnalyticsEventName::pasta_street_level_15_completed},
      {19, "pasta_street_level_20_completed", "pasta_street_level_20_completed",
       contracts::AnalyticsEventName::pasta_street_level_20_completed},
      {24, "pasta_street_level_25_completed", "pasta_street_level_25_completed",
       contracts::AnalyticsEventName::pasta_street_level_25_completed},
      {39, "pasta_street_level_40_completed", "pasta_street_level_40_completed",
       contracts::AnalyticsEventName::pasta_street_level_40_completed},
  };
  for (const PastaMilestone& m : kMilestones) {
    if (m.index == index) return &m;
  }
  return nullptr;
}

}  // namespace

// --- The star-level result -------------------------------------------------------------

void LevelResultState::SetLevelReplayData() {
  // OnEnter returns right after this method, so what the star level needs shown, recorded and
  // tracked has to happen here. The street and level are read once and identify the level in the
  // LevelReplay calls below.
  const int street = Global::cityID;
  const int level = Global::levelNumber;

  SetShown(bgOverlay, true);
  Global::levelNumberForLRAnalytics = Global::levelNumber;

  // On a re-entry the animator is switched off so that the opening animation does not run again.
  // The flag is still false during the first pass and is set only after the stars are displayed
  // further down.
  if (isAnimatedOnce) {
    if (engine::IsAlive(resultScreenAnimator)) resultScreenAnimator->set_enabled(false);
  } else {
    if (engine::IsAlive(resultScreenAnimator)) resultScreenAnimator->set_enabled(true);
    // Mirroring is done on the first pass only; later entries keep the scales set then.
    const bool arabic = Global::oldLanguageSelected() == "Arabic";
    engine::GameObject* missionHolder = ParentOf(ParentOf(ObjectOf(missionButton)));
    for (engine::GameObject* go :
         {ParentOf(ObjectOf(levelStatus)), resultScreen.get(), buttonsParent.get(), bonusInfoPopup.get(), missionHolder,
          ObjectOf(totalBalanceLabel), ObjectOf(scoreLabel), ObjectOf(tipsEarned), ObjectOf(customersServed),
          ObjectOf(scoreText), ObjectOf(tipsEarnedLable), ObjectOf(customersServedLable), ObjectOf(totalBalanceText),
          ObjectOf(youEarnedText), ObjectOf(bonusAmountLabel), ObjectOf(bonusStatusLabel), bonusHelpButton.get(),
          ObjectOf(rewardAmount)}) {
      SetMirrored(go, arabic);
    }
  }

  if (SoundManager* sound = SoundManager::instance()) {
    sound->RemoveAllSFXFromList();
    sound->DecreaseBGVolume(0.5f);
  }

  SetShown(ParentOf(resultScreen), true);
  SetShown(resultScreen, true);
  MenuSystem::isBackDisabled = false;
  contracts::Get<contracts::Leagues>().ShowCommonLevelcomplete();

  if (engine::IsAlive(tipsEarned)) tipsEarned->set_text(engine::ToString(Global::tipEarnedInCurrentLevel));
  if (engine::IsAlive(customersServed)) {
    customersServed->set_text(engine::ToString(Global::noOfCustomersServedInCurrentLevel) + "/" +
                              engine::ToString(Global::totalNoOfCustomers));
  }

  if (!IsSuperChefMode() && CitySelectionState::isPlayButtonClicked) CheckforCityCompletion();

  // The count comes from the gold stars still active in the level session: with two of three
  // active it is 2. Without a session it stays 0. A star beyond the result screen's own list is
  // still counted but has no picture to show.
  int count = 0;
  if (GameManager* session = GameManager::instance()) {
    for (size_t i = 0; i < session->goldStar.size(); ++i) {
      engine::GameObject* star = session->goldStar[i].get();
      if (!star || !star->activeSelf()) continue;
      isLevelFailed = false;
      if (i < resultScreenStars.size()) SetShown(resultScreenStars[i], true);
      ++count;
    }
  }

  // The star animation belongs to the first pass. The flag is set even when no star was won, so a
  // later entry does not start it either.
  if (!isAnimatedOnce) {
    if (count > 0) DisplayStars(count);
    isAnimatedOnce = true;
    if (engine::IsAlive(missionButton)) missionButton->set_interactable(false);
  }

  // The buttons have their own flag, separate from isAnimatedOnce, and slide through the same
  // once-only choice.
  if (isResultButtonAnimated) {
    if (engine::IsAlive(buttonsParentAnimator)) buttonsParentAnimator->set_enabled(false);
  } else {
    isResultButtonAnimated = true;
    if (engine::IsAlive(buttonsParentAnimator)) buttonsParentAnimator->set_enabled(true);
  }

  if (MenuSystem::CheckInternetConnection()) {
    StartCoroutine(contracts::Get<contracts::Session>().GetServerTime());
  }

  // The star frames are made visible here; a failed level repaints these same frames below.
  for (const auto& frame : startDisable) SetShown(frame, true);

  // The star-collect jar.
  contracts::StarCollectEvent& starCollect = contracts::Get<contracts::StarCollectEvent>();
  if (starCollect.isStarCollectEventOn()) starCollect.UpdateJar(false);
  contracts::LevelReplay& replay = contracts::Get<contracts::LevelReplay>();
  // The earlier record has to be read before SetStarsEarned stores the new count further down, or
  // the gain could no longer be worked out. With 1 star before and 3 now, 2 stars are sent to the
  // jar; an equal or lower result sends none.
  const int before = replay.GetStarsEarned(street, level);
  if (before < count) {
    engine::GameObject* jar = starCollect.jarObjectLevelResult();
    // Stars fly only to a jar that is visible on screen, and only while the event's timer has
    // started.
    if (engine::IsAlive(jar) && jar->activeInHierarchy()) {
      starCollect.UpdateJar(false);
      if (starCollect.IsStarCollectEventTimerStarted()) starCollect.InstantiateStarsForAnim(count - before);
    }
  }

  if (isLevelFailed) {
    // isSoundPlayed keeps the game-over sound from repeating when the screen is entered again.
    if (!isSoundPlayed && playSound) {
      isSoundPlayed = true;
      if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_GAMEOVER, false);
    }
    // Frames and red silhouettes are paired by index; a frame without a matching sprite keeps the
    // one it has.
    for (size_t i = 0; i < startDisable.size(); ++i) {
      engine::GameObject* frame = startDisable[i].get();
      if (!engine::IsAlive(frame) || i >= redStarSilheoute.size()) continue;
      if (auto* image = frame->GetComponent<engine::ui::Image>()) image->set_sprite(redStarSilheoute[i]);
    }
    SetShown(buttonsParent, true);
    if (engine::IsAlive(levelRibben)) levelRibben->set_sprite(levelRibbenRed);
    ShowText(levelStatus, Localization::Get("levelFailed"));
    if (engine::IsAlive(levelStatus)) levelStatus->set_color(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  } else {
    contracts::Get<contracts::Offers>().AddGemsToPiggyBank(kReplayPiggyGemFlightSeconds);
    const int starLevel = replay.GetStarLevelNumber(street, level);
    ShowText(levelStatus, Localization::Get("LR_ResultScreen_1") + " " + engine::ToString(starLevel) + " " +
                              Localization::Get("completed"));
    // Above 3 means from player level 4 on, the same threshold as kPnPermissionPlayerLevel on the
    // normal result path.
    if (PlayerExperience::PL() > 3) PNPermissionManager::checkForPnPermission = true;
  }

  SetShown(challengeStartTicketDisable, false);
  SetShown(buttonsParent, true);

  // Stored only now, after the jar has used the earlier record. The count is passed on every
  // entry, including when it is 0 or no better than before.
  replay.SetStarsEarned(street, level, count);
  if (replay.HasUnclaimedPostCardInAllCities()) {
    contracts::Get<contracts::PopUps>().set_IsPostCardPieceEarnEnabledForUser(true);
  }
  // The street's mark is checked first and set before the event is sent, so re-entering the result
  // does not report the street twice.
  if (!replay.HasStarLevelCompletedTracked(street) && replay.IsLastStarLevel(street, level)) {
    replay.SetStarLevelCompletedTracked(street);
    replay.TrackStarLevelComplete(street, isLevelFailed);
  }
  // The last argument is true for exactly three stars; one or two stars report false.
  if (!replay.IsPostCardClaimed(street, level)) replay.TrackStarLevelPostCard(street, level, count == 3);
  replay.TrackStarLevel(street, level, "complete");
}

// --- Street completed ----------------------------------------------------------------------

void LevelResultState::FireAdditionalStreetCompletedEvents() {
  // Streets without a name in the table stop at the empty check and send nothing.
  const std::string name = StreetCompletedEventName(Global::cityID);
  if (name.empty()) return;
  if (Global::cityID == 0) engine::Log::Error("AE:: FireAdditionalStreetCompletedEvents  : " + name);
  TrackCustomEvent(name);
}

// --- Pasta-street milestones -----------------------------------------------------------------

void LevelResultState::TrackAdditionalPastaStreetLevelCompleteEvents() {
  // A standard exception thrown while reporting is logged and ends here, so a failing event does
  // not break off the caller's work.
  try {
    const int cityIdForAnalytics = Global::cityID + 1;
    const int levelForAnalytics = Global::levelNoForAnalytics();
    // The street is not checked here: index 4 matches whatever street is being played, so this
    // must be called for the pasta street only.
    const PastaMilestone* milestone = PastaMilestoneAt(GameManager::levelNumber);
    if (!milestone) return;
    // Reads the first character, which is the terminator for an empty name. Index 1 therefore
    // sends only its Facebook event, while index 9 sends the custom event, the differently named
    // Facebook event and the Firebase event, the last with city number 1 for street 0.
    if (*milestone->customName) TrackCustomEvent(milestone->customName);
    SendFacebookEvent(milestone->facebookName);
    if (milestone->firebaseEvent)
      contracts::Get<contracts::Analytics>().SendFirebaseEvent(*milestone->firebaseEvent, cityIdForAnalytics,
                                                               levelForAnalytics);
  } catch (const std::exception& e) {
    engine::Log::Error(engine::Format("EVENTS:: Exception tracking pasta street level tracking  : {0}", e.what()));
  }
}
