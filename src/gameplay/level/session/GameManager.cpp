/*
 * Runs a level from its first frame to the hand-over. Awake stores the manager and installs the
 * adapter that answers other screens, Start resets the run, and LevelTicks then drives
 * GameManagerUpdate. That step goes through clock, customer count, pending coin losses, bar and
 * stars, and last the end test, which calls EndLevel. The static canGoInside gates the clock and
 * the end test; outside the demo EndLevel clears it, so one ending is not handled twice. Bar
 * updates repeat until the fill has caught up with the earnings. GamePlayTimer is separate and
 * raises a one-second event.
 */
#include "gameplay/level/session/GameManager.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/sound/SoundManager.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Ads.h"
#include "contracts/Boosters.h"
#include "contracts/Contract.h"
#include "contracts/Customers.h"
#include "contracts/DailyChallenge.h"
#include "contracts/ExtraTimeBooster.h"
#include "contracts/KitchenHelpers.h"
#include "contracts/Leagues.h"
#include "contracts/LevelHandOver.h"
#include "contracts/LevelResult.h"
#include "contracts/LevelScreen.h"
#include "contracts/LevelSession.h"
#include "contracts/PauseScreen.h"
#include "contracts/RemoteConfig.h"
#include "contracts/ScreenHost.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Festival.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SuperChef.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "gameplay/level/session/LevelRandom.h"
#include "gameplay/level/session/LevelTicks.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

// What the screen host and the pause screen ask of the session, served while this manager is the
// registered one.
class GameManagerHostLinks final : public contracts::LevelSession {
 public:
  explicit GameManagerHostLinks(GameManager* manager) : manager_(manager) {}
  bool isInterruptable() override { return manager_ && manager_->isInterruptable; }
  int coinsCollected() override { return LevelEarnings::OfThisRun().coins(); }
  int challangeLevelNumber() override { return GameManager::challangeLevelNumber; }
  // The pause screen's quit.
  void ClearCurrentCustomerDetails() override {
    // Clears the list on the manager itself; while play is on, the next frame fills it again from
    // GetCustomerToBeCome.
    if (manager_) manager_->currentCustomerDetails.clear();
  }
  void ResetCoinLabel() override {
    if (manager_) manager_->ResetCoinLabel();
  }

 private:
  engine::Ref<GameManager> manager_;
};

namespace {

int Street() { return Global::cityID; }
bool IsFestivalStreet() { return Street() > GameManager::kLastNormalStreet; }
bool IsDemoLevel() { return ServerDataHandler::OpenDemoLevel(); }

int CurrentStateID() { return contracts::Get<contracts::ScreenHost>().currentStateID(); }

int HeartsCollected() {
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  return festival.heartsCollected();
}

// Compared before it is copied into the label: the clock's text stands for a
// second of frames.
void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  engine::ui::Text* shown = label.get();
  if (shown && shown->text() != text) shown->set_text(text);
}

// A count the HUD shows every frame: written only when it reads otherwise.
void SetNumber(const engine::Ref<engine::ui::Text>& label, int value) {
  engine::ui::Text* text = label.get();
  if (!text) return;
  // The longest int, -2147483648, takes 11 characters, so the conversion fits and its error code
  // need not be read.
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const std::string_view shown(digits, static_cast<size_t>(end - digits));
  if (text->text() != shown) text->set_text(std::string(shown));
}

// The level clock's "mm:ss", formatted again only when its second changes.
const std::string& ClockText(int minutes, int seconds) {
  // The text is cached across calls under its total seconds: 1 minute 5 gives key 65. The start
  // value -1 matches no clock time, because RunClock leaves before formatting a negative one. The
  // returned reference points at this shared string, which the next change of second overwrites,
  // so a caller that needs the old text must copy it.
  static int shown = -1;
  static std::string text;
  const int key = minutes * 60 + seconds;
  if (key != shown) {
    text = engine::Format("{0:00}:{1:00}", minutes, seconds);
    shown = key;
  }
  return text;
}

// An index outside the list gives null instead of reading past the end, so a scene with fewer than
// three stars or a missing stack does not break the loops that count by index.
engine::GameObject* At(const std::vector<engine::Ref<engine::GameObject>>& objects, int i) {
  return i >= 0 && i < static_cast<int>(objects.size()) ? objects[static_cast<size_t>(i)].get() : nullptr;
}

// A lit star or ticket bursts the particle effect that is its first child.
void Burst(engine::GameObject* mark) {
  if (!engine::IsAlive(mark) || mark->transform()->childCount() == 0) return;
  engine::Transform* child = mark->transform()->GetChild(0);
  auto* particles = child ? child->gameObject()->GetComponent<engine::ParticleSystem>() : nullptr;
  if (!particles) return;
  particles->Stop(true);
  particles->Play(true);
}

void PlaySFX(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

engine::GameObject* InGameTicket() { return contracts::Get<contracts::LevelScreen>().goldTicketEnable(); }

}  // namespace

// ------------------------------------------------------------------ registration

GameManager* GameManager::instance(const engine::SourceLocation& caller) {
  if (!_instance) _instance = engine::FindObjectOfType<GameManager>();
  return engine::NoteIfMissing<GameManager>(_instance.get(), "GameManager::instance", caller);
}

void GameManager::ResetForTests() {
  LevelEarnings::OfThisRun().Start();
  bonus = 0;
  levelNumber = 0;
  challangeLevelNumber = 0;
  seasonalEventLevelNumber = 0;
  coinsLost = 0;
  canGoInside = true;
  isChangeDone = false;
  _instance = nullptr;
}

void GameManager::Awake() {
  // A second manager removes itself here, before it can replace the stored one or install links
  // over those already serving.
  if (_instance && _instance.get() != this) {
    engine::Destroy(this);
    return;
  }
  _instance = this;
  InstallLinks();
}

void GameManager::OnEnable() {
  // Keeps a duplicate that is on its way out from registering a second tick, which would run the
  // level step twice per frame.
  if (_instance && _instance.get() != this) return;
  LevelTicks::Start(LevelTick::Session, this, &GameManager::GameManagerUpdate);
}

void GameManager::OnDisable() { LevelTicks::Stop(this); }

void GameManager::OnDestroy() {
  // Also runs for a duplicate, whose links are empty because Awake returned before installing
  // them. The stored reference is cleared only by its owner, so the end of a duplicate leaves the
  // real manager in place.
  RemoveLinks();
  if (_instance.get() == this) _instance = nullptr;
}

void GameManager::OnApplicationQuit() { _instance = nullptr; }

void GameManager::InstallLinks() {
  links_.links = std::make_shared<GameManagerHostLinks>(this);
  links_.installed.Install<contracts::LevelSession>(links_.links);
}

void GameManager::RemoveLinks() {
  // The service is withdrawn before the adapter is released, so the registry does not outlast the
  // slot's own hold on it.
  links_.installed.RemoveAll();
  links_.links.reset();
}

// ------------------------------------------------------------------ level start

void GameManager::Start() {
  inGameCoinHitAnimation = engine::FindObjectOfType<InGameCoinHitAnimation>();
  ResetCoinLabel();

  isInterruptable = true;
  LevelEarnings::OfThisRun().Start();
  // This switch is static and the previous level normally leaves it false, so it has to be set
  // anew at each level start.
  canGoInside = LevelData::IsLevelReady();
  if (!canGoInside) engine::Log::Error("[GameManager] The level has no level data; play stays off");
  currentCustomerDetails.clear();
  demoLevelEnded_ = false;

  // The list grows to match the characters and is not cut down. Index i means the same character
  // in both lists, so a character that is not set keeps an empty entry instead of shifting the
  // ones after it.
  if (customerSpriteHandler.size() < customersObj.size()) customerSpriteHandler.resize(customersObj.size());
  for (size_t i = 0; i < customersObj.size(); ++i) {
    customerSpriteHandler[i].sprites.clear();
    if (!customersObj[i]) continue;
    for (engine::SpriteRenderer* r : customersObj[i]->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      customerSpriteHandler[i].sprites.emplace_back(r);
    }
  }

  isStarSoundPlayed.fill(false);
  SetBoosterStatusOnStart();

  // The star's parent is hidden, not the star alone, so the whole mark disappears and later
  // switching of the star itself does not bring it back.
  if (IsFestivalStreet()) {
    for (const auto& star : goldStar) {
      if (star && star->transform()->parent()) engine::SetShown(star->transform()->parent()->gameObject(), false);
    }
  }
}

// Off already (a new profile's missing key reads so): nothing to write.
void GameManager::SetBoosterStatusOnStart() {
  if (Global::isBoosterEnabledForUser()) Global::set_isBoosterEnabledForUser(false);
}

void GameManager::UpdateTextOnLevelLoad() {
  if (GameManager* manager = instance())
    SetText(manager->totalCustomerRemainingLabel, std::to_string(LevelData::maxCustomer));
}

InGameBoardingIDs GameManager::DemoEndStep() {
  return LevelEarnings::OfThisRun().coins() >= LevelData::levelTarget[0] ? kLevelResultHandOnBoarding
                                                                         : kLevelResultRetryOnBoarding;
}

bool GameManager::RandomBoolean() { return LevelRandom::value() >= 0.5f; }

// ------------------------------------------------------------------ the frame

void GameManager::GameManagerUpdate() {
  const int state = CurrentStateID();
  // Counted before the state test below, so time spent in other states, such as a pause, is
  // included.
  if (state != kLevelResultStateID) levelTimeCounter += engine::Time::unscaledDeltaTime();
  if (state != kInGameStateID) return;

  contracts::Customers& customers = contracts::Get<contracts::Customers>();
  if (canGoInside) RunClock();

  // The tutorial's hand is what leads a new player on to the result (once
  // the last coins are picked up, or when the clock runs out). The clock may
  // run out under another of the demo's steps, which ends with the level: the
  // demo's lessons play from its start, so waiting for none to play left a
  // lost demo with no way on.
  if (IsDemoLevel() && allCustDone && timeRemaining < 0.0f) {
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    const InGameBoardingIDs current = tutorial.currentBoardingID();
    // Once one of the two result steps is showing, this block does nothing more; without the test
    // the step would be displayed again on every frame.
    if (current != kLevelResultHandOnBoarding && current != kLevelResultRetryOnBoarding) {
      if (current != InGameBoardingIDs::defaultID) tutorial.HideInGameOnBoarding(current);
      tutorial.DisplayInGameOnBoarding(DemoEndStep());
      tutorial.set_onBoardingPlaying(true);
    }
  }

  if (canGoInside) {
    // A null answer leaves the last list standing. The comparison saves copying an unchanged list
    // each frame.
    if (const std::vector<int>* placed = customers.GetCustomerToBeCome()) {
      if (*placed != currentCustomerDetails) currentCustomerDetails = *placed;
    }
  }

  const int went = CountCustomersGone();
  totalCustomerRemaining = std::max(totalCustomerRemaining, 0);
  SetNumber(totalCustomerRemainingLabel, totalCustomerRemaining);

  if (coinsLost > 0) {
    // The loss comes off the earnings in full, while the tip share stops at zero: with 5 in tips
    // and 8 lost, the tips become 0 and TakeOff still gets 8. Clearing coinsLost afterwards keeps
    // the same loss from being charged again next frame.
    Global::tipEarnedInCurrentLevel = std::max(Global::tipEarnedInCurrentLevel - coinsLost, 0);
    LevelEarnings::OfThisRun().TakeOff(coinsLost);
    coinsLost = 0;
  }

  const int coinsCollected = LevelEarnings::OfThisRun().coins();
  // preCoinsCollected catches up only when the bar has arrived, not when the coins change. Until
  // then this test stays true and the update runs each frame, which is what animates the bar.
  if (preCoinsCollected != coinsCollected) {
    if (IsChallengeLevel() || LevelData::IsSeasonalEventRunning()) {
      UpdateChallengeCoins(coinsCollected);
    } else if (!IsFestivalStreet()) {
      UpdateCoins(coinsCollected);
    }
  }
  if (IsFestivalStreet()) {
    const int hearts = HeartsCollected();
    if (preHeartCollected != hearts) UpdateHearts(hearts);
  }
  SetNumber(currentEarnLabel, IsFestivalStreet() ? HeartsCollected() : coinsCollected);
  customersWentForShowResult = went;

  // Without HasCustomers an empty table would count as finished, since 0 gone equals 0 listed.
  const bool allGone = customers.HasCustomers() && went == customers.customerDetailsCount();
  const bool ended = canEndLevel || allGone || timeRemaining < 0.0f;
  // The demo level's result keeps play on for its tutorial; it ends once.
  if (canGoInside && ended && !(IsDemoLevel() && demoLevelEnded_)) EndLevel(went);
}

void GameManager::RunClock() {
  contracts::Customers& customers = contracts::Get<contracts::Customers>();
  timeRemaining = LevelData::levelTimer - customers.time();
  // The negative value stays stored, because the end test and the demo's tutorial step read it as
  // time being up. The label keeps its last text.
  if (timeRemaining < 0.0f) return;

  // Fractions are cut off: 75.8 seconds left reads 01:15, and the last part-second reads 00:00
  // while play still runs.
  const int secs = static_cast<int>(timeRemaining);
  const int minutes = secs / 60;
  const int seconds = secs % 60;
  // 0 doubles as "nothing captured", so mm:00 -> (mm-1):59 counts no tick.
  if (preSec == 0) preSec = seconds;
  // With 15 captured, the first frame at 14 counts one tick and clears the capture; the frame
  // after that captures 14. A long frame that skips several seconds still counts one.
  if (preSec != seconds) {
    customers.set_timeCount(customers.timeCount() + 1);
    preSec = 0;
  }

  const std::string& clock = ClockText(minutes, seconds);
  SetText(remainingTimeLabel, clock);
  if (Global::isSuperChefGameMode) {
    contracts::Get<contracts::SuperChef>().UpdateTimeInHUD(clock);
  }
  if (Global::isPelbinEventGameMode) {
    contracts::Get<contracts::PelbinEvent>().UpdateTimeInHUD(clock);
  }
  // Once per arrival at 00:10, again only after the clock left it (bought time).
  if (minutes == 0 && seconds == 10 && lastClockText_ != clock) {
    contracts::Get<contracts::KitchenHelpers>().ShowNotification();
  }
  // Stored after the comparison above; stored earlier, the text would always equal itself and the
  // alert would not show.
  lastClockText_ = clock;
}

// Sets totalCustomerRemaining as a side effect and returns how many have left. With 10 customers
// listed, 4 spawned and 3 gone, 6 remain to come and the result is 3.
int GameManager::CountCustomersGone() {
  contracts::Customers& customers = contracts::Get<contracts::Customers>();
  const int live = customers.customerDetailsCount();
  const int totals = customers.customerDetailsForTotalCount();
  totalCustomerRemaining = live;
  int went = 0;
  // The tally covers only the length both lists share. With either list empty nothing is tallied,
  // so all listed customers count as still to come and none as gone.
  if (const int both = std::min(totals, live); both > 0) {
    const contracts::Customers::LiveTally tally = customers.TallyLive(both);
    totalCustomerRemaining -= tally.spawned;
    went = tally.went;
  }
  if (totals > live)
    engine::Log::Error(
        "[Customer_Debug] customerDetailsForTotal/customerDetails count mismatch in GameManagerUpdate. i=" +
        std::to_string(live) + ", customerDetailsForTotal.Count=" + std::to_string(totals) +
        ", customerDetails.Count=" + std::to_string(live));
  return went;
}

bool GameManager::IsChallengeLevel() const { return LevelData::IsChallengeEnabled(); }

// ------------------------------------------------------------------ the end

void GameManager::EndLevel(int customersWent) {
  // Set before any branch can return, so the demo's end is marked as handled whichever way the
  // method leaves.
  if (IsDemoLevel()) demoLevelEnded_ = true;
  // Customers who were served but had not paid count toward the result: 18 coins earned plus 4
  // owed compares as 22 with the first target. The sum is used for the decisions here and is not
  // booked.
  const int collected = IsFestivalStreet()
                            ? HeartsCollected()
                            : contracts::Get<contracts::Customers>().CoinAmountForServedCustomerWhoDidNotPaid() +
                                  LevelEarnings::OfThisRun().coins();
  const int firstTarget = LevelData::levelTarget[0];
  const bool belowTarget = collected < firstTarget;

  contracts::ExtraTimeBooster& extraTime = contracts::Get<contracts::ExtraTimeBooster>();
  const bool offerEnabled = extraTime.enableFeature();
  // Leaving through the pause menu reports neither a win nor a loss to the daily challenge, and it
  // also rules out the extra-time offer below.
  const bool abandoned = contracts::Get<contracts::PauseScreen>().isMenuButtonClicked();
  if (!abandoned) {
    contracts::Get<contracts::DailyChallenge>().SetLevelWinStatus(belowTarget ? "LOST" : "WON");
  }

  const bool demo = IsDemoLevel();
  // This offer needs the clock to have run out. A level that ends because all customers have gone
  // with time left falls through to the next choice.
  if (Global::isBoosterEnabledForUser() && timeRemaining <= 0.0f && belowTarget && !demo) {
    if (contracts::Boosters& boost = contracts::Get<contracts::Boosters>(); boost.HasHandler()) {
      canGoInside = false;
      boost.EnableBoostPopUp();
      return;
    }
  }
  // The offer is on only while the booster is in the scene.
  if (offerEnabled && !abandoned && belowTarget && !demo) {
    contracts::Get<contracts::Leagues>().EnableIcon();
    canGoInside = false;
    extraTime.OpenExtraTimeBoosterPopUp();
    return;
  }
  contracts::Leagues& leagues = contracts::Get<contracts::Leagues>();
  if ((leagues.IsPlayingLeaderboardLevel() || leagues.IsPlayingRandomLeaderboardLevel()) && !demo) {
    // Booking comes first because it runs UpdateCoins, which refreshes noOfGoldAchieved. With
    // targets 20, 30 and 40, a stack that lifts the coins from 15 to 25 earns the first star in
    // time for the test below. The stacks stay booked even when no offer follows.
    CollectCoinForETbooster();
    // collected already counted the coins just booked.
    if (noOfGoldAchieved >= 1 && collected < LevelData::levelTarget[2] && leagues.HasExtraTimeBooster()) {
      leagues.EnableIcon();
      canGoInside = false;
      leagues.EnableExtratimeBooster(noOfGoldAchieved);
      return;
    }
  }

  ShowResultSreen(customersWent);
}

void GameManager::ShowResultSreen(int customersWent) {
  // The session's part of the hand-over; the sequences belong to the result screen.
  if (IsDemoLevel()) {
    // Play stays on in the demo; this flag is what lets GameManagerUpdate bring up the closing
    // tutorial step once the clock is below zero.
    allCustDone = true;
  } else {
    canGoInside = false;
  }
  contracts::Get<contracts::LevelHandOver>().ShowResultSreen(customersWent);
}

void GameManager::CheckLevelEndScenario() {
  // Withdrawn first, so a disabled feature or a level outside the range leaves no earlier request
  // standing. A request made from UpdateCoins during the frame step is seen by the end test of
  // that same frame.
  canEndLevel = false;
  const contracts::ForcedWinData data = contracts::Get<contracts::RemoteConfig>().ForcedWinLiveOpsData();
  if (!data.featureEnabled) return;
  engine::Log::Info(
      engine::Format("[Forced Win] Current City - {0} and current level number - {1}", Street(), Global::levelNumber));
  // The forced win covers the first street's first levels only.
  if (Street() == 0 && data.levelCount >= Global::levelNumber) canEndLevel = true;
}

void GameManager::CollectCoinForETbooster() {
  contracts::Customers& customers = contracts::Get<contracts::Customers>();
  // The index serves as both stack and counter place, so it must not be changed by skipping or
  // compacting entries.
  for (int i = 0; i < static_cast<int>(coins.size()); ++i) {
    engine::GameObject* coin = At(coins, i);
    // A hidden stack holds nothing to collect, and its place is left alone.
    if (!engine::ShownSelf(coin)) continue;
    if (auto* value = coin->GetComponent<CoinValue>()) {
      LevelEarnings::OfThisRun().Collect(*value);
      PlayerExperience::set_PX(PlayerExperience::PX() + value->XP);
      Global::set_totalXPEarned(Global::totalXPEarned() + value->XP);
      // Run after each stack, so stars and their count follow at once; the bar moves by no more
      // than one step per call.
      UpdateCoins(LevelEarnings::OfThisRun().coins());
      // Cleared after it has gone into both totals, so the same experience cannot be given twice.
      value->XP = 0;
      value->placeID = -1;
    }
    coin->SetActive(false);
    // Done for a shown stack even when it carries no CoinValue, so the place does not stay
    // blocked.
    customers.FreePlaceAfterCoinsCollected(i);
  }
}

// ------------------------------------------------------------------ coins, stars and hearts

void GameManager::ResetCoinLabel() {
  SetText(currentEarnLabel, "0");
  if (progressBar) progressBar->set_fillAmount(0.0f);
  for (int i = 0; i < 3; ++i) engine::SetShown(At(goldStar, i), false);
  engine::SetShown(goldTicketEnable.get(), false);
  engine::SetShown(InGameTicket(), false);
  // The truck's level counts hearts where every other level counts coins.
  engine::SetShown(earnedCoinIcon.get(), !IsFestivalStreet());
  // The pair is used only when both icons are set; with one missing, both are hidden instead of
  // showing half of the switch.
  if (IsFestivalStreet() && greyHeart && redHeart) {
    SetHeartIcon(true);
  } else {
    engine::SetShown(greyHeart.get(), false);
    engine::SetShown(redHeart.get(), false);
  }
  SetText(totalCustomerRemainingLabel, "");
  SetText(remainingTimeLabel, "");
}

void GameManager::CommonCoinSteps(int coinsAmount) {
  // Tips are taken out for the score label and the ad reward alike: 50 coins with 8 in tips pass
  // on 42.
  const int earned = coinsAmount - Global::tipEarnedInCurrentLevel;
  contracts::Get<contracts::LevelResult>().set_scoreLabel(coinsAmount >= 1 ? std::to_string(earned) : "0");
  contracts::Get<contracts::Ads>().GetRewardAmountForLevelEarningBooster(earned);
}

// Turns the amount into a fill from 0 to 1, capped at full: 30 of 40 gives 0.75, which takes about
// 150 calls from empty. Returns true once the bar has settled, which tells the caller it may
// record the amount as shown.
bool GameManager::StepBar(int amount, int divisor) {
  float target;
  if (divisor > 0) {
    target = std::min(static_cast<float>(amount) * 100.0f / static_cast<float>(divisor), 100.0f) / 100.0f;
  } else {
    target = amount > 0 ? 1.0f : 0.0f;  // no target to fill toward
  }
  // Without a bar the amount counts as settled at once; otherwise the caller would repeat its
  // update on every frame.
  if (!progressBar) return true;
  if (progressBar->fillAmount() < target) {
    // The last step may pass the target slightly. The next call then finds the fill no longer
    // below it and sets the exact value, which is also how a fall in coins drops the bar in one
    // go.
    progressBar->set_fillAmount(progressBar->fillAmount() + kBarStep);
    return false;
  }
  progressBar->set_fillAmount(target);
  return true;
}

void GameManager::UpdateCoins(int coinsAmount) {
  const int n = coinsAmount;
  CommonCoinSteps(n);
  const auto& target = LevelData::levelTarget;
  // The demo's divisor changes the bar alone; the stars below still go by the level's own targets.
  const int divisor = IsDemoLevel() && Street() != kDemoBarExceptionStreet ? kDemoBarTarget : target[2];
  if (StepBar(n, divisor)) preCoinsCollected = LevelEarnings::OfThisRun().coins();

  // Light the stars reached, the highest target first; only the top star of
  // the level reached bursts.
  auto light = [this](int upTo) {
    // Read before the loop lights the star, since afterwards it would look shown already and no
    // burst would play. A jump straight to the third target lights all three stars but bursts the
    // third alone.
    const bool wasHidden = !engine::ShownSelf(At(goldStar, upTo));
    for (int i = 0; i <= upTo; ++i) engine::SetShown(At(goldStar, i), true);
    if (wasHidden) Burst(At(goldStar, upTo));
    noOfGoldAchieved = upTo + 1;
  };
  if (n >= target[2]) {
    light(2);
    CheckLevelEndScenario();
  } else if (n >= target[1]) {
    light(1);
  } else if (n >= target[0]) {
    light(0);
  }

  // Settle the stars above the level reached; only its own sound plays.
  if (n < target[0]) {
    for (int i = 0; i < 3; ++i) engine::SetShown(At(goldStar, i), false);
    noOfGoldAchieved = 0;
    isStarSoundPlayed.fill(false);
  } else if (n < target[1]) {
    engine::SetShown(At(goldStar, 1), false);
    engine::SetShown(At(goldStar, 2), false);
    noOfGoldAchieved = 1;
    isStarSoundPlayed[1] = isStarSoundPlayed[2] = false;
    // This method runs on many frames while the bar climbs, so the flag limits the sound to one
    // play per arrival.
    if (!isStarSoundPlayed[0]) {
      PlaySFX(SoundState::SFX_STAR_IN_GAME_1);
      isStarSoundPlayed[0] = true;
    }
  } else if (n < target[2]) {
    engine::SetShown(At(goldStar, 2), false);
    noOfGoldAchieved = 2;
    isStarSoundPlayed[2] = false;
    if (!isStarSoundPlayed[1]) {
      PlaySFX(SoundState::SFX_STAR_IN_GAME_2);
      isStarSoundPlayed[1] = true;
    }
  } else if (!isStarSoundPlayed[2]) {
    PlaySFX(SoundState::SFX_STAR_IN_GAME_3);
    isStarSoundPlayed[2] = true;
  }
}

// A challenge has a single goal, so the first target serves for both the bar and the ticket.
void GameManager::UpdateChallengeCoins(int coinsAmount) {
  const int n = coinsAmount;
  CommonCoinSteps(n);
  const int target = LevelData::levelTarget[0];
  if (StepBar(n, target)) preCoinsCollected = LevelEarnings::OfThisRun().coins();

  if (n >= target) {
    const bool wasHidden = !engine::ShownSelf(goldTicketEnable.get());
    engine::SetShown(goldTicketEnable.get(), true);
    engine::SetShown(InGameTicket(), true);
    if (wasHidden) Burst(goldTicketEnable.get());
    noOfGoldAchieved = 1;
  }
  if (n < target) {
    engine::SetShown(goldTicketEnable.get(), false);
    engine::SetShown(InGameTicket(), false);
    noOfGoldAchieved = 0;
    // The ticket shares the third star's sound and its flag. Clearing it below the target lets the
    // sound play again once the coins return.
    isStarSoundPlayed[2] = false;
  } else if (noOfGoldAchieved == 1 && !isStarSoundPlayed[2]) {
    PlaySFX(SoundState::SFX_STAR_IN_GAME_3);
    isStarSoundPlayed[2] = true;
  }
}

void GameManager::UpdateHearts(int heartAmount) {
  if (!IsFestivalStreet()) return;
  // Negative counts are stored as 0, while the bar is still given the amount as passed.
  heartsProgress = static_cast<float>(std::max(heartAmount, 0));
  const int target = LevelData::levelTarget[0];
  if (StepBar(heartAmount, target)) preHeartCollected = HeartsCollected();
  // The icon follows the hearts directly and does not wait for the bar: with a target of 10, 9
  // hearts show grey and 10 show red, even while the fill is still climbing.
  if (greyHeart && redHeart) SetHeartIcon(HeartsCollected() < target);
}

void GameManager::SetHeartIcon(bool isGreyHeart) {
  engine::SetShown(greyHeart.get(), isGreyHeart);
  engine::SetShown(redHeart.get(), !isGreyHeart);
}

// ------------------------------------------------------------------ the play timer

void GamePlayTimer::Start() { StartTimer(); }

void GamePlayTimer::StartTimer() { StartCoroutine(Tick()); }

engine::Routine GamePlayTimer::Tick() {
  while (true) {
    // The wait comes before the event, so listeners hear the first tick a second after the loop
    // starts, not at once.
    co_yield engine::WaitForSeconds(1.0f);  // scaled: stands still while paused
    if (!scaledTimerEvent.empty()) scaledTimerEvent.Invoke();
  }
}
