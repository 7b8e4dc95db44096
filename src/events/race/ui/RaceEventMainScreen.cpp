/*
 * Runs the race's hub and plays out on the track what changed since it was last seen. The handler
 * subscribes to the manager's events and then starts the lanes; lane 0 raises
 * playerTruckAnimEnded, at once or after its drive, and that leads to CheckForEventEnd, which
 * opens the reward screen or brings on the event's end. When the reward screen closes,
 * rewardScreenClosed closes the hub too. Saved progress is read as a copy, changed and written
 * back with SetProgress, so two copies must not be held across each other's saves. The player's
 * drive and the buttons share MenuSystem::isBackDisabled.
 */
#include "events/race/ui/RaceEventMainScreen.h"

#include <algorithm>
#include <exception>
#include <string>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "app/popups/PopUpManager.h"
#include "app/popups/PopupTypes.h"
#include "app/sound/SoundManager.h"
#include "core/storage/Utility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/system/Random.h"
#include "engine/text/TimeSpan.h"
#include "events/race/RaceManager.h"
#include "events/race/ui/RaceEventRoundPopups.h"
#include "events/race/ui/RaceEventUIManager.h"
#include "events/streak/StreakManager.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelSelection.h"
#include "state/global/Global.h"

namespace events::race::ui {

namespace {

using K = contracts::RaceEventPopup;
using events::streak::StreakManager;

// The festival truck and the streets past it are no race streets.
constexpr int kStreetCount = 24;
// The space street's last level.
constexpr int kThirtyLevelStreet = 14;
// Levels are numbered from 0, so the thirtieth has index 29.
constexpr int kThirtyLevelStreetLastIndex = 29;

// Checks a signed index before it is cast to size_t; -1 is refused here instead of turning into a
// huge index.
template <class T>
bool At(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size());
}

bool Unlocked(int city) {
  return At(Global::citiesUnlocked, city) && Global::citiesUnlocked[static_cast<size_t>(city)];
}
bool Downloaded(int city) {
  return At(Global::citiesDownloaded, city) && Global::citiesDownloaded[static_cast<size_t>(city)];
}
bool Completed(int city) { return StreakManager::HasLastLevelCompletedInCity(city); }

void PlayMusic(SoundState music) {
  if (SoundManager* sound = SoundManager::instance()) {
    sound->StopBGSound();
    sound->PlayBGSound(music);
  }
}

// A score's share of the track; nothing below one can of fuel.
float ShareOfTrack(int score, int requiredFuel) {
  // 30 cans of 120 give 0.25. The result may pass 1, as 150 of 120 gives 1.25, so callers limit it
  // themselves. A required amount of zero or less gives 0 and avoids the division.
  return score >= 1 && requiredFuel > 0 ? static_cast<float>(score) / static_cast<float>(requiredFuel) : 0.0f;
}

void OrangeLog(const std::string& line) { engine::Log::Info("<color=orange>" + line + "</color>"); }

}  // namespace

// --- The main screen ---

void RaceEventMainScreen::OnEnable() {
  RaceManager* race = Manager();
  if (!race) return;
  race->eventActiveTimer.Add(engine::Delegate<int64_t>::Bind(this, &RaceEventMainScreen::OnEventTimerUpdate));
  race->rewardScreenClosed.Add(engine::Delegate<>::Bind(this, &RaceEventMainScreen::OnRewardScreenClosed));
  // Fills the clock at once; otherwise it would keep its old text until the next timer event.
  OnEventTimerUpdate(race->GetRemainingSeconds());
  InitRoundInfo();
  EnableMenuHud(false);
  CheckAndShowInfoScreen();
  // Opened by the icon while the queue held its turn: the turn goes, or the
  // queue would wait behind it for a round that has moved on.
  if (PopUpManager* queue = PopUpManager::Instance()) queue->RemoveFromAutoPopup(PopupItemList::RaceEventMainScreen);
  PopUpManager::set_IsRaceEventMainScreenEnableForUser(false);
  race->isMainScreenSeenOnce = true;
  PlayMusic(SoundState::BG_MUSIC_RACEEVENT);
}

void RaceEventMainScreen::OnDisable() {
  if (RaceManager* race = Manager()) {
    race->eventActiveTimer.Remove(engine::Delegate<int64_t>::Bind(this, &RaceEventMainScreen::OnEventTimerUpdate));
    race->rewardScreenClosed.Remove(engine::Delegate<>::Bind(this, &RaceEventMainScreen::OnRewardScreenClosed));
  }
  EnableMenuHud(true);
  if (SoundManager* sound = SoundManager::instance()) {
    sound->StopRaceBGSound();
    sound->PlayBGSound(SoundState::BG_MUSIC_MAIN);
  }
}

void RaceEventMainScreen::InitRoundInfo() {
  RaceManager* race = Manager();
  const auto round = race ? race->GetCurrentRoundData() : std::nullopt;
  if (round && roundInfo) roundInfo->set_text(RoundLine(round->roundId, round->roundNameKey));
}

void RaceEventMainScreen::CheckAndShowInfoScreen() {
  RaceManager* race = Manager();
  if (!race) return;
  RaceEventProgress progress = RaceManager::Progress();
  if (!progress.isInfoShown) {
    RaceEventUIManager::Instance().ShowPopup(K::infoScreen, nullptr);
    progress.isInfoShown = true;
  }
  // Stamped at each opening, not only the first, and saved together with isInfoShown in the one
  // write below.
  progress.lastSeenMainScreen = race->world().now();
  RaceManager::SetProgress(progress);
}

void RaceEventMainScreen::OnEventTimerUpdate(int64_t secondsLeft) {
  // A remainder below zero is shown as zero.
  if (timerTxt)
    timerTxt->set_text(Vessik::Core::Utilities::Utility::ToTimeFormatTwoDigit(
        engine::TimeSpan::FromSeconds(static_cast<double>(std::max<int64_t>(secondsLeft, 0)))));
}

void RaceEventMainScreen::OnRewardScreenClosed() { OnBack(); }

void RaceEventMainScreen::OnClickCloseButton() {
  if (MenuSystem::isBackDisabled) return;
  PlayTap();
  OnBack();
}

void RaceEventMainScreen::OnClickInfoButton() {
  if (MenuSystem::isBackDisabled) return;
  PlayTap();
  RaceEventUIManager::Instance().ShowPopup(K::infoScreen, nullptr);
}

void RaceEventMainScreen::OnClickPlayButton() {
  if (MenuSystem::isBackDisabled) return;
  PlayTap();
  OnPlayButtonTap();
}

void RaceEventMainScreen::OpenStatsScreen(int cityId) {
  OrangeLog("OnPlayButtonTap Trying to load Stats Screen");
  // Raised before the map is asked to open the street, so that anything SetStatScreen sets off
  // already finds it.
  CitySelectionState::isPlayButtonClicked = true;
  if (CitySelectionState* map = CitySelectionState::instance()) map->SetStatScreen(cityId);
  OnBack();
}

// The rules run from the strictest to the loosest, and the first street that fits ends the search.
// Scans go upward from street 0, so the lowest number wins. For example, if street 3 was played
// last and is unlocked, downloaded and not completed, 3 is returned and no scan runs.
std::optional<int> RaceEventMainScreen::StreetToPlay(const std::vector<int>& defaultsCity) {
  // The smaller of the two bounds, so a short unlock list is not read past its end.
  const int streets = std::min<int>(kStreetCount, static_cast<int>(Global::citiesUnlocked.size()));
  auto firstWhere = [streets](auto&& fits) -> std::optional<int> {
    for (int c = 0; c < streets; ++c)
      if (fits(c)) return c;
    return std::nullopt;
  };
  const auto unlockedAndDownloaded = [](int c) { return Unlocked(c) && Downloaded(c); };

  // With -1 there is no last-played street, and the whole block is skipped.
  if (CitySelectionState::LastPlayedCityID() != -1) {
    if (!Unlocked(CitySelectionState::LastPlayedCityID())) {
      // latestCityUnlocked counts from 1 and streets from 0: a value of 5 gives street 4. Both 0,
      // which gives -1, and 25, which gives 24, fall back to street 0.
      int last = Global::latestCityUnlocked - 1;
      if (last < 0 || last >= kStreetCount) last = 0;
      CitySelectionState::set_LastPlayedCityID(last);
    }
    // Read again, because the lines above may just have replaced it.
    const int last = CitySelectionState::LastPlayedCityID();
    if (!Completed(last) && Downloaded(last) && Unlocked(last)) return last;
    if (const auto c = firstWhere(unlockedAndDownloaded)) return c;
  }
  const int latest = Global::latestCityUnlocked - 1;
  // A latestCityUnlocked of 0 gives -1 here, which the first test rejects before it is used as a
  // street.
  if (latest >= 0 && !Completed(latest) && Downloaded(latest)) return latest;
  // This scan and the next matter when there was no last-played street. After the block above has
  // fallen through, no street is both unlocked and downloaded, so neither finds one.
  if (const auto c = firstWhere([&](int s) { return !Completed(s) && unlockedAndDownloaded(s); })) return c;
  if (const auto c = firstWhere(unlockedAndDownloaded)) return c;
  // The defaults are taken in list order, and here a street need not be downloaded.
  for (int c : defaultsCity)
    if (Unlocked(c) && !Completed(c)) return c;
  const bool anyDone =
      std::any_of(defaultsCity.begin(), defaultsCity.end(), [](int c) { return Unlocked(c) && Completed(c); });
  // anyDone is false for an empty list, so the random index is drawn only when there is something
  // to index.
  if (anyDone)
    return defaultsCity[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(defaultsCity.size())))];
  return std::nullopt;
}

int RaceEventMainScreen::LevelToPlay(int cityId) {
  const int level = StreakManager::GetNextPlayableLevel(cityId);
  // -1 is the answer for a street with no level left to earn stars on.
  if (level != -1) return level;
  // Every level starred: the street's last one.
  if (cityId == kThirtyLevelStreet) return kThirtyLevelStreetLastIndex;
  // Turns a count into an index: 40 levels give 39. A street outside the table gives level 0.
  return At(Global::totalLevelsPerCity, cityId) ? Global::totalLevelsPerCity[static_cast<size_t>(cityId)] - 1 : 0;
}

void RaceEventMainScreen::OnPlayButtonTap() {
  PlayTap();
  if (MenuSystem::isBackDisabled) return;
  MenuSystem* menu = MenuSystem::instance();
  // Without a menu the state is taken as InGameState, which matches neither map below, so the tap
  // just closes the screen.
  const StateID state = menu ? menu->currentStateID : StateID::InGameState;
  if (state == StateID::CitySelectionState) {
    // No street fits: the screen stays.
    if (const auto street = StreetToPlay(DefaultsCity)) OpenStatsScreen(*street);
    return;
  }
  if (state == StateID::LevelSelectionState) {
    // Picked while the screen is still open; the level map gets the number only after OnBack.
    const int level = LevelToPlay(Global::cityID);
    if (StreakManager::GetNextPlayableLevel(Global::cityID) != -1) OrangeLog("OnPlayButtonTap Trying to load Level");
    OnBack();
    if (LevelSelection* levels = LevelSelection::instance()) levels->SelectLevel(level);
    return;
  }
  OrangeLog("OnPlayButtonTap Failed in all cases");
  OnBack();
}

// --- The info popup ---

void RaceEventInfoScreen::OnClickCloseButton() {
  if (MenuSystem::isBackDisabled) return;
  PlayTap();
  OnBack();
}

// --- A lane ---

void RaceEventTrack::OnDisable() {
  // A drive ends with its screen, and so does the back key's hold.
  if (truckCoroutine_) StopCoroutine(truckCoroutine_);
  // The stopped routine never reaches its own last lines, so the handle is cleared here; IsDriving
  // reads it.
  truckCoroutine_ = {};
  // Only the lane that took the hold gives it back; the other lanes' disabling leaves the shared
  // flag alone.
  if (holdsBack_) MenuSystem::isBackDisabled = false;
  holdsBack_ = false;
}

// Moves the truck along x only and keeps its y. With the start at -300 and the finish at 500, a
// fraction of 0.25 gives -300 + 0.25 * 800 = -100. Fractions outside 0 to 1 stop at the start or
// the finish.
void RaceEventTrack::PlaceAt(float fraction) {
  engine::ui::RectTransform* truck = truckObj.get();
  engine::ui::RectTransform* start = startPos.get();
  engine::ui::RectTransform* finish = finalPos.get();
  if (!truck || !start || !finish) return;
  const float f = std::clamp(fraction, 0.0f, 1.0f);
  engine::Vector2 at = truck->anchoredPosition();
  const float from = start->anchoredPosition().x;
  at.x = from + f * (finish->anchoredPosition().x - from);
  truck->set_anchoredPosition(at);
}

void RaceEventTrack::UpdateTruckPos(int curScore, int requiredFuel) { PlaceAt(ShareOfTrack(curScore, requiredFuel)); }

void RaceEventTrack::SetFuelCollected(int collectFuel, int requiredFuel) {
  // The shown amount stops at the requirement: 130 of 120 reads "120/120". The inner max keeps the
  // upper bound from falling below the lower one, which std::clamp requires.
  if (fuelCountTxt)
    fuelCountTxt->set_text(std::to_string(std::clamp(collectFuel, 0, std::max(requiredFuel, 0))) + "/" +
                           std::to_string(requiredFuel));
}

void RaceEventTrack::SetParicipantName(const std::string& paricipantName) {
  if (playerTxt) playerTxt->set_text(paricipantName);
  // The first letter whole, however many bytes it takes.
  if (playerInitialTxt && !paricipantName.empty()) {
    // In UTF-8 each byte after a character's first has the form 10xxxxxx, which the mask tests. A
    // two-byte letter such as É stops the loop at n = 2; cutting at one byte would leave invalid
    // text.
    size_t n = 1;
    while (n < paricipantName.size() && (static_cast<unsigned char>(paricipantName[n]) & 0xC0) == 0x80) ++n;
    playerInitialTxt->set_text(paricipantName.substr(0, n));
  }
}

void RaceEventTrack::SetTruckIcon(int truckImgId) {
  RaceManager* race = Manager();
  if (!race || !truckIcon) return;
  const auto& icons = race->data().truckIcons.truckIcons;
  // An id outside the icon list leaves the current picture in place.
  if (!At(icons, truckImgId)) return;
  truckIcon->set_sprite(engine::Sprites::Get(icons[static_cast<size_t>(truckImgId)]));
}

void RaceEventTrack::DisableTrophy() {
  if (trophyParent) trophyParent->SetActive(false);
  for (auto& trophy : trophyObjs)
    if (trophy) trophy->SetActive(false);
}

void RaceEventTrack::EnableTrophy(int pos) {
  // Places count from 0, so with three trophies place 3 or a negative place hides the holder.
  // Trophies already on are not switched off here, which is why UpdateRacePosition calls
  // DisableTrophy first.
  if (!At(trophyObjs, pos)) {
    if (trophyParent) trophyParent->SetActive(false);
    return;
  }
  if (trophyParent) trophyParent->SetActive(true);
  if (auto& trophy = trophyObjs[static_cast<size_t>(pos)]) trophy->SetActive(true);
}

void RaceEventTrack::UpdateRacePosition() {
  DisableTrophy();
  RaceEventProgress progress = RaceManager::Progress();
  RaceEventRoundProgress* round = progress.GetCurrentRound();
  if (!round || !At(round->participantData, trackId)) return;
  // A reference into the local progress copy, so the change to prevPosition below is kept only
  // through SetProgress.
  RaceEventParticipantData& racer = round->participantData[static_cast<size_t>(trackId)];
  EnableTrophy(racer.curPosition);
  // Runs for a new place among the first three, up or down: a move from 3 to 2 or from 0 to 1
  // triggers it, one from 2 to 3 does not.
  if (racer.curPosition <= 2 && racer.curPosition != racer.prevPosition)
    if (engine::Animator* effect = trophyEffect.get()) effect->SetTrigger("TrophySwitch");
  // Remembered so that opening the track again with the same place does not play the effect a
  // second time.
  racer.prevPosition = racer.curPosition;
  RaceManager::SetProgress(progress);
}

// Brings one lane up to date: the truck, the fuel text, the name, the icon and the trophy. A
// trackId without a racer in the round changes nothing in the lane but still raises
// updateIconIndicator.
void RaceEventTrack::InitTrack() {
  try {
    RaceManager* race = Manager();
    RaceEventProgress progress = RaceManager::Progress();
    RaceEventRoundProgress* round = progress.GetCurrentRound();
    const auto roundData = race ? race->GetCurrentRoundData() : std::nullopt;
    if (!round || !roundData) return;
    if (At(round->participantData, trackId)) {
      RaceEventParticipantData& racer = round->participantData[static_cast<size_t>(trackId)];
      const int required = roundData->requiredFuel;
      if (racer.score == racer.prevScore) {
        UpdateTruckPos(racer.score, required);
        // Nothing to drive, so the player's lane reports the end at once; without this the check
        // for a won round or an ended event would not run on such an opening.
        if (trackId == 0) race->playerTruckAnimEnded.Invoke();
      } else {
        if (truckCoroutine_) StopCoroutine(truckCoroutine_);
        truckCoroutine_ = StartCoroutine(StartMovingTruck(racer.prevScore, racer.score, required));
        // The drive received the old score as an argument, so it can be overwritten now. A screen
        // closed in mid-drive therefore does not repeat the drive next time.
        racer.prevScore = racer.score;
        // Must come before UpdateRacePosition, which loads and saves a copy of its own; saving
        // this older copy afterwards would bring back the old prevPosition.
        RaceManager::SetProgress(progress);
      }
      SetFuelCollected(racer.score, required);
      // The player's own lane reads in the player's language; the saved
      // name is the record's.
      SetParicipantName(racer.uniqueId == 0 ? Localization::GetWithArabicFix("racePlayerName") : racer.userName);
      SetTruckIcon(racer.truckId);
      UpdateRacePosition();
    }
    race->updateIconIndicator.Invoke();
  } catch (const std::exception& e) {
    // Caught lane by lane, so one that throws does not keep the handler's loop from starting the
    // rest.
    engine::Log::Error(std::string("Error: ") + e.what());
  }
}

// Waits a second at the old place, then drives to the new one. From 30 to 90 cans of 120 at a
// truckSpeed of 0.5, t goes from 0.25 to 0.75 in about one second. If the score went down, the
// loop does not run and the truck is put straight at its target.
engine::Routine RaceEventTrack::StartMovingTruck(int prevScore, int score, int requiredScore) {
  if (trackId == 0) {
    MenuSystem::isBackDisabled = true;
    holdsBack_ = true;
  }
  // Puts the truck back at its old place before the wait, so the drive starts from there.
  UpdateTruckPos(prevScore, requiredScore);
  co_yield engine::WaitForSeconds(1.0f);
  // Past the finish the truck stands at it; the drive ends there.
  const float target = std::min(ShareOfTrack(score, requiredScore), 1.0f);
  if (engine::Animator* truck = truckAnim.get()) truck->SetTrigger("Accelerate");
  for (float t = ShareOfTrack(prevScore, requiredScore); t <= target;) {
    PlaceAt(t);
    // A frame that took no time still moves the truck, so the drive ends.
    t += truckSpeed * std::max(engine::Time::deltaTime(), 1.0f / 240.0f);
    co_yield nullptr;
  }
  // The loop's last step usually falls a little short of the target, so the truck is set exactly
  // on it.
  PlaceAt(target);
  if (engine::Animator* truck = truckAnim.get()) truck->SetTrigger("Idle");
  // Cleared before the event below, so a listener that asks IsDriving gets false.
  truckCoroutine_ = {};
  if (trackId == 0) {
    // Gives up only this lane's claim; isBackDisabled itself is released in CheckForEventEnd,
    // which the event reaches. A later OnDisable then leaves the flag alone.
    holdsBack_ = false;
    if (RaceManager* race = Manager()) race->playerTruckAnimEnded.Invoke();
  }
}

// --- The track ---

bool RaceEventTrackHandler::IsNoProgressInRound() {
  RaceManager* race = Manager();
  if (!race || !race->GetCurrentRoundData()) return false;
  const RaceEventProgress progress = RaceManager::Progress();
  const RaceEventRoundProgress* round = progress.GetCurrentRound();
  // Round data without a saved round counts as no progress and plays "Entry"; with no race or no
  // round data the answer above is false.
  if (!round) return true;
  return std::none_of(round->participantData.begin(), round->participantData.end(),
                      [](const RaceEventParticipantData& p) { return p.score != 0; });
}

void RaceEventTrackHandler::OnEnable() {
  RaceManager* race = Manager();
  if (!race) return;
  // Comes before the lanes start, because they pick their trophies by curPosition.
  race->CalculatePosition();
  PopUpManager::set_IsRaceEventMainScreenEnableForUser(false);
  // Subscribed before the lanes are started: a player's lane with no new fuel raises this event
  // inside InitTrack, and a later subscription would miss it.
  race->playerTruckAnimEnded.Add(engine::Delegate<>::Bind(this, &RaceEventTrackHandler::OnPlayerTruckAnimEnded));
  race->eventEnded.Add(engine::Delegate<>::Bind(this, &RaceEventTrackHandler::OnEventTimerEnded));
  if (engine::Animator* screen = mainScreenAnimator.get())
    screen->SetTrigger(IsNoProgressInRound() ? "Entry" : "Progress");
  for (auto& lane : raceEventTracks)
    if (RaceEventTrack* track = lane.get()) track->InitTrack();
}

void RaceEventTrackHandler::OnDisable() {
  if (RaceManager* race = Manager()) {
    race->playerTruckAnimEnded.Remove(engine::Delegate<>::Bind(this, &RaceEventTrackHandler::OnPlayerTruckAnimEnded));
    race->eventEnded.Remove(engine::Delegate<>::Bind(this, &RaceEventTrackHandler::OnEventTimerEnded));
  }
  PopUpManager::set_IsRaceEventMainScreenEnableForUser(false);
}

void RaceEventTrackHandler::OnPlayerTruckAnimEnded() { CheckForEventEnd(); }

// Decides what follows once the player's truck stands. A won round goes ahead of the event's end,
// so a reward earned just before time ran out is still shown.
void RaceEventTrackHandler::CheckForEventEnd() {
  MenuSystem::isBackDisabled = false;
  isWaitingForAnimation = false;
  RaceManager* race = Manager();
  if (!race) return;
  // Places count from 0, so 2 is third.
  if (race->IsUserCompletedRound() && race->GetPlayerPosition() <= 2) {
    // Set before the popup opens, so an eventEnded arriving from then on returns early and does
    // not close the reward screen.
    isWaitingForAnimation = true;
    RaceEventUIManager::Instance().ShowPopup(K::rewardScreen, nullptr);
  } else if (race->IsEventEnded()) {
    OnEventTimerEnded();
  }
}

void RaceEventTrackHandler::OnEventTimerEnded() {
  if (isWaitingForAnimation) return;
  RaceEventUIManager::Instance().ForceCloseAllPopup();
  // Raised before the queue is made to read its details again, so that reading can already find
  // it.
  PopUpManager::set_IsRaceEventOverEnableForUser(true);
  if (PopUpManager* queue = PopUpManager::Instance()) queue->ReadDetailsForcefully();
}

}  // namespace events::race::ui
