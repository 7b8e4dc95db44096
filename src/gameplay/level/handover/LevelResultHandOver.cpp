/*
 * Takes a level from its end to its opened result screen, settling coins, experience, bonus and
 * reports on the way. ShowResultSreen sends waiting customers off and picks a route, and
 * StartSequence lets one coroutine at a time run it. Each sequence marks the payment as due,
 * waits, books the counter, pays in a single step, waits again and opens the screen. Two flags
 * carry the state between those steps: payDue_ says the coins are still owed, holdsSaving_ says
 * preference commits are held back. OnDestroy and OnApplicationQuit read both, so a sequence cut
 * short at either wait is still settled exactly once.
 */
#include "gameplay/level/handover/LevelResultHandOver.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/sound/SoundManager.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapStatics.h"
#include "contracts/Contract.h"
#include "contracts/Customers.h"
#include "contracts/DailyChallenge.h"
#include "contracts/LevelHandOver.h"
#include "contracts/LevelReplay.h"
#include "contracts/LevelResult.h"
#include "contracts/LevelScreen.h"
#include "contracts/Missions.h"
#include "contracts/Social.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Festival.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/storage/PreferenceHolds.h"
#include "engine/text/Format.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/handover/HandOverLinks.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"

// The session's hand-over, served while the component is registered.
class LevelResultHandOverService final : public contracts::LevelHandOver {
 public:
  explicit LevelResultHandOverService(LevelResultHandOver* owner) : owner_(owner) {}
  void ShowResultSreen(int customersWent) override {
    if (owner_) owner_->ShowResultSreen(customersWent);
  }

 private:
  // Tested before the call, so a hand-over request that arrives after the component has gone does
  // nothing.
  engine::Ref<LevelResultHandOver> owner_;
};

namespace {

int Street() { return Global::cityID; }
bool IsFestivalStreet() { return Street() > GameManager::kLastNormalStreet; }

void PlaySFX(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

bool IsShown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

// The first gold star being shown is what the normal sequence takes as a win; an empty star list
// or a missing manager counts as not won.
bool FirstStarLit(GameManager* manager) {
  return manager && !manager->goldStar.empty() && IsShown(manager->goldStar[0]);
}
// The challenge sequence's counterpart of FirstStarLit: there the gold ticket marks the win.
bool TicketLit(GameManager* manager) { return manager && IsShown(manager->goldTicketEnable); }

int Hearts() {
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  return festival.heartsCollected();
}

// Reads a list entry with a fallback for a negative or too large index, so the per-street and
// per-level tables may be shorter than the game's numbering. With three entries, index 2 gives the
// last one and index 3 or -1 gives the fallback.
template <class T>
T At(const std::vector<T>& list, int i, T fallback) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : fallback;
}

void SetText(engine::ui::Text* label, const std::string& text) {
  if (engine::IsAlive(label)) label->set_text(text);
}

// The parent is switched together with the object, because an active object under an inactive
// parent still does not show.
void SetShownWithParent(engine::GameObject* go, bool shown) {
  if (!engine::IsAlive(go)) return;
  go->SetActive(shown);
  if (engine::Transform* parent = go->transform()->parent()) parent->gameObject()->SetActive(shown);
}

// Which coin display is refreshed after each booked stack; None leaves the display alone while the
// coins still count.
enum class CoinUpdate { Coins, ChallengeCoins, None };

// Books every coin stack still shown on the counter; true when one was booked.
bool BookCounterCoins(GameManager* manager, bool countLevelXp, CoinUpdate update) {
  if (!manager) return false;
  bool booked = false;
  // Only stacks that are shown and carry a CoinValue count. Each one is hidden and its experience
  // zeroed once booked, so a second pass over the same list adds nothing for it.
  for (const auto& stack : manager->coins) {
    if (!IsShown(stack)) continue;
    auto* value = stack->GetComponent<CoinValue>();
    if (!value) continue;
    booked = true;
    LevelEarnings& run = LevelEarnings::OfThisRun();
    run.Collect(*value);
    PlayerExperience::set_PX(PlayerExperience::PX() + value->XP);
    Global::set_totalXPEarned(Global::totalXPEarned() + value->XP);
    if (countLevelXp) Global::totalXpEarnedPerLevel += value->XP;
    // Read after Collect, so the display shows the run's total with this stack included.
    if (update == CoinUpdate::Coins) manager->UpdateCoins(run.coins());
    if (update == CoinUpdate::ChallengeCoins) manager->UpdateChallengeCoins(run.coins());
    value->XP = 0;
    value->placeID = -1;
    SetShownWithParent(stack.get(), false);
  }
  return booked;
}

void SwitchOffKitchenParticles() {
  if (Street() != LevelResultHandOver::kPastaStreet && Street() != LevelResultHandOver::kPizzaStreet) return;
  contracts::Get<contracts::StreetKitchen>().DisableAllParticles();
}

void SetEarnedLabel(GameManager* manager) {
  // Festival streets are measured in hearts, so their label shows hearts; the other streets show
  // the coins of the run.
  if (manager && manager->currentEarnLabel)
    manager->currentEarnLabel->set_text(
        std::to_string(IsFestivalStreet() ? Hearts() : LevelEarnings::OfThisRun().coins()));
}

// The currency_sourced report of the level's coins, named by the street.
void ReportCoinSource(const char* source, int amount, int pitchID, std::optional<int> earnedStars) {
  // A level pays coins only; the gems' total stays as it is (a new player's
  // unstored, not a stored 0).
  Global::set_monetizedGCCollection(Global::monetizedGCCollection() + amount);
  const std::string street = contracts::Get<contracts::CityMapStatics>().cityNamesForAnalytics(Street()).value_or("");
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = std::to_string(pitchID);
  // Without a star count the value of the previous report stays. The bonus report relies on this:
  // it follows the level's own report and keeps the stars set there.
  if (earnedStars) Global::earnedStars = *earnedStars;
  GameManagerWallet::ReportSourced(amount, 0, {source, street});
}

void SendEvent(contracts::AnalyticsEventName eventName) {
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(eventName);
}

std::optional<int> Stars(GameManager* manager) { return manager ? manager->noOfGoldAchieved : 0; }

void SendLevelOutcome(GameManager* manager) {
  // One gold star is enough for a win; without a manager the level is reported as failed.
  const bool won = manager && manager->noOfGoldAchieved >= 1;
  SendEvent(won ? LevelAnalyticsEvent::swrve_Level_Won : LevelAnalyticsEvent::swrve_Level_Failed);
}

void SwitchOffLevelButtons() {
  contracts::LevelScreen& inGame = contracts::Get<contracts::LevelScreen>();
  if (engine::ui::Selectable* pause = inGame.pauseButton(); engine::IsAlive(pause)) pause->set_interactable(false);
  engine::GameObject* mission = inGame.missionButton();
  // The mission button's Selectable sits on its first child, so the child count must be checked
  // before GetChild(0).
  if (!engine::IsAlive(mission) || mission->transform()->childCount() == 0) return;
  if (auto* button = mission->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Selectable>())
    button->set_interactable(false);
}

void PlaySuccessParticle() {
  engine::ParticleSystem* particle = contracts::Get<contracts::LevelResult>().levelSuccessParticle();
  if (!engine::IsAlive(particle)) return;
  SetShownWithParent(particle->gameObject(), true);
  particle->Play(true);
}

void CheckAchievement(contracts::CustomAchievementsIDs id) {
  contracts::Get<contracts::Achievements>().CheckAchievements(id);
}

// The won level's effects and achievements (withLevelCount: the 200-levels one too).
void Celebrate(bool withLevelCount) {
  PlaySuccessParticle();
  PlaySFX(SoundState::SFX_CROWD_CHEER);
  contracts::Get<contracts::Achievements>().CheckGPAchievement(
      contracts::GPAchievementID::completeWithoutMakingAnyOfMainDish);
  Global::isMainDishMadeInKitchen = false;
  // The margin is measured against the first target: with a target of 300, 500 coins reach it and
  // 499 do not.
  if (LevelEarnings::OfThisRun().coins() - LevelData::levelTarget[0] >= LevelResultHandOver::kBigWinMargin) {
    Global::isEarningDifferenceFromTargetIs200 = true;
    CheckAchievement(contracts::CustomAchievementsIDs::earn200MoreCoinsThanTheTargetScore);
  }
  // Raised before the check below, so a check that reads the day's counter finds this win in it.
  Global::set_noOfLevelCompletedInADay(Global::noOfLevelCompletedInADay() + 1);
  CheckAchievement(contracts::CustomAchievementsIDs::complete20LevelsInADay);
  if (withLevelCount) CheckAchievement(contracts::CustomAchievementsIDs::Complete200Levels);
}

void ClearTutorialMark() {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  if (tutorial.onBoardingPlaying()) tutorial.set_onBoardingPlaying(false);
}

void CountLevelPlayedForRateUs() {
  contracts::Social& rateUs = contracts::Get<contracts::Social>();
  rateUs.IncrementLevelsPlayed(1);
  rateUs.IncrementNativeLevelsPlayed(1);
}

void OpenResultScreen() {
  MenuSystem::isBackDisabled = true;
  if (MenuSystem* host = MenuSystem::instance()) host->changeState(StateID::LevelResultState, false);
}

bool IsStarLevel(int levelNo) { return contracts::Get<contracts::LevelReplay>().IsStarLevel(Street(), levelNo); }

int StarsEarnedOnStarLevel(int levelNo) {
  return contracts::Get<contracts::LevelReplay>().GetStarsEarned(Street(), levelNo);
}

// The stars this level had before it was played.
int SavedStarsOfThisLevel(bool starLevel) {
  // Star levels are looked up by their number within the street, other levels by
  // GameManager::levelNumber as an index into the list over all streets. The answer is the old
  // star count only until the result screen records the level, so callers must ask before that.
  if (starLevel) return StarsEarnedOnStarLevel(Global::levelNumber);
  return At(Global::starsAchievedPerLevel, GameManager::levelNumber, 0);
}

bool IsBonusLevel(int levelNo) {
  return std::find(Global::bonusLevel.begin(), Global::bonusLevel.end(), levelNo) != Global::bonusLevel.end();
}

// The bonus levels of the street already earned, the level just played included
// when it was won for the first time.
int CountEarnedBonusLevels(GameManager* manager, bool starLevel) {
  const int street = Street();
  const int perStreet = At(Global::totalLevelsPerCity, street, 0);
  // Level replay adds its star levels behind the street's normal ones, so the walk may go further:
  // a street of 40 levels is walked up to 50. It stops at the level just played in either case.
  const int limit = perStreet + (starLevel ? LevelResultHandOver::kStarLevelsPerStreet : 0);
  // The win is not in the saved stars yet, so a lit star together with 0 saved stars identifies a
  // first win.
  const bool wonFirstTime = FirstStarLit(manager) && SavedStarsOfThisLevel(starLevel) == 0;
  int earned = 0;
  for (int i = 1; i <= Global::levelNumber && i <= limit; ++i) {
    if (!IsBonusLevel(i)) continue;
    bool hasStars;
    if (IsStarLevel(i)) {
      hasStars = StarsEarnedOnStarLevel(i) > 0 || (i == Global::levelNumber && wonFirstTime);
    } else {
      // The list holds all streets one after another while level numbers start at 1: street 2 with
      // 40 levels per street and level 5 gives index 2 * 40 + 5 - 1 = 84.
      hasStars = At(Global::starsAchievedPerLevel, street * perStreet + i - 1, 0) > 0 || wonFirstTime;
    }
    if (hasStars) ++earned;
  }
  return earned;
}

std::string ArabicReady(std::string text, engine::ui::Text* label) {
  // Text in other languages passes through unchanged. For Arabic a label aligned middle-left is
  // also moved to middle-right; other alignments stay, so filling the same label again changes
  // nothing more.
  if (Global::oldLanguageSelected() != "Arabic") return text;
  if (engine::IsAlive(label) && label->alignment() == engine::ui::TextAnchor::MiddleLeft)
    label->set_alignment(engine::ui::TextAnchor::MiddleRight);
  return Localization::ArabicFix(text, false);
}

void FillBonusLabels(bool starLevel) {
  contracts::LevelResult& screen = contracts::Get<contracts::LevelResult>();
  const int street = Street();
  // The number of bonus levels already earned doubles as the position of the next one, since the
  // list counts from 0: with 2 earned, entry 2 is the third bonus level.
  const int idx = At(Global::bonusLevelIndexPerCity, street, 0);
  contracts::LevelReplay& replay = contracts::Get<contracts::LevelReplay>();
  const int bonusLevels = street == LevelResultHandOver::kSevenBonusStreet ? 7
                          : replay.IsEventEnabled()                        ? LevelResultHandOver::kBonusLevelsWithReplay
                                                                           : LevelResultHandOver::kBonusLevels;
  std::string status;
  std::string info;
  // Both limits are needed: the street's own number of bonus levels decides when all are earned,
  // and the list's size keeps the read below in range.
  if (idx < bonusLevels && idx < static_cast<int>(Global::bonusLevel.size())) {
    int next = Global::bonusLevel[static_cast<size_t>(idx)];
    if (starLevel) next = replay.GetStarLevelNumber(street, next);

    status = Localization::Get(starLevel ? "LR_Bonus_Star_1" : "completedLvl") + " " + std::to_string(next);
    info = Localization::Get("earnRewardEvery5lvls");
  } else {
    status = Localization::Get("completed");
    info = Localization::Get("earnedAllBonus");
  }
  engine::ui::Text* statusLabel = screen.bonusStatusLabel();
  engine::ui::Text* infoLabel = screen.bonusInfoPopupLabel();
  SetText(statusLabel, ArabicReady(status, statusLabel));
  SetText(infoLabel, ArabicReady(info, infoLabel));
}

// The progression bonus of a bonus level won for the first time; 0 otherwise.
int PayableBonus(GameManager* manager, bool starLevel) {
  // Pays only on the first win, judged by the lit star and the stars saved before this level. A
  // replayed or lost level leaves here before the bonus index is touched.
  if (!FirstStarLit(manager) || SavedStarsOfThisLevel(starLevel) != 0) return 0;
  const auto& levels = Global::bonusLevel;
  const auto found = std::find(levels.begin(), levels.end(), Global::levelNumber);
  if (found == levels.end()) return 0;
  const int street = Street();
  // The position in the list of bonus levels is also the column of the street's coin row: if the
  // list began 5, 10, 15, level 10 would read column 1.
  const int column = static_cast<int>(found - levels.begin());
  // Checked before the index is raised, so a street without a coin row pays 0 and its index stays
  // as it was. A row that is merely too short also pays 0, but the index still moves on and is
  // saved.
  if (street < 0 || street >= static_cast<int>(Global::bonusLevelCoinAmount.size())) return 0;
  const int bonus = At(Global::bonusLevelCoinAmount[static_cast<size_t>(street)], column, 0);
  if (street < static_cast<int>(Global::bonusLevelIndexPerCity.size()))
    ++Global::bonusLevelIndexPerCity[static_cast<size_t>(street)];
  Global::SaveLevelBonusIndex();
  return bonus;
}

void ShowBonusAmount(int coins, int bonus) {
  contracts::LevelResult& screen = contracts::Get<contracts::LevelResult>();
  if (engine::ui::Text* amount = screen.bonusAmountLabel(); engine::IsAlive(amount)) {
    // The amount and the lock exclude each other: a bonus of 0 hides the amount and shows the
    // lock. The lock is touched only while the amount label exists.
    amount->gameObject()->SetActive(bonus != 0);
    if (engine::GameObject* lock = screen.bonusLockImage(); engine::IsAlive(lock)) lock->SetActive(bonus == 0);
    amount->set_text(std::to_string(bonus));
  }
  // Set even without a bonus label: 300 coins with a bonus of 50 show 350, and with no bonus 300.
  // This is what the level brought, not the player's whole balance.
  SetText(screen.totalBalanceLabel(), std::to_string(coins + bonus));
}

}  // namespace

// ------------------------------------------------------------------ registration

LevelResultHandOver* LevelResultHandOver::instance(const engine::SourceLocation& caller) {
  // Searches the scene only while no component is registered, and keeps what it finds. The result
  // can still be null, so callers have to test it.
  if (!_instance) _instance = engine::FindObjectOfType<LevelResultHandOver>();
  return engine::NoteIfMissing<LevelResultHandOver>(_instance.get(), "LevelResultHandOver::instance", caller);
}

void LevelResultHandOver::ResetForTests() { _instance = nullptr; }

void LevelResultHandOver::Awake() {
  // A second component removes itself before installing the service, so the first one stays the
  // only hand-over served.
  if (_instance && _instance.get() != this) {
    engine::Destroy(this);
    return;
  }
  _instance = this;
  InstallService();
}

void LevelResultHandOver::OnDestroy() {
  // At most one of these two has work to do: during the first wait the payment is due and nothing
  // is held, during the second the payment is made and saving is held. Both clear their flag, so a
  // quit followed by destruction settles once.
  PayWhatIsDue();
  SaveWithTheResult();
  RemoveService();
  // A duplicate removed in Awake also comes through here and must not clear the registration of
  // the component that stays.
  if (_instance.get() == this) _instance = nullptr;
}

void LevelResultHandOver::OnApplicationQuit() {
  PayWhatIsDue();
  SaveWithTheResult();
  _instance = nullptr;
}

void LevelResultHandOver::HoldSavingUntilTheResult() {
  // The flag pairs each hold with one release, so repeated calls cannot leave the store held or
  // release a hold that this object did not take.
  if (holdsSaving_) return;
  holdsSaving_ = true;
  engine::HoldPreferenceCommits();
}

void LevelResultHandOver::SaveWithTheResult() {
  if (!holdsSaving_) return;
  holdsSaving_ = false;
  engine::ReleasePreferenceCommits();
}

void LevelResultHandOver::ExpectPayment() {
  payDue_ = true;
  counterAtEnd_.clear();
  // The list is copied because the payment may be made while the level is being torn down, when
  // the GameManager may no longer be there to ask.
  if (GameManager* manager = GameManager::instance()) counterAtEnd_ = manager->coins;
}

int LevelResultHandOver::PaymentOwed() {
  // The flag is read before it is cleared: the first call after ExpectPayment takes the run's
  // coins, and further calls return 0, as does a call with no payment expected.
  const bool paid = !payDue_;
  payDue_ = false;
  // A quit's payment came first; the sequence's own step pays nothing again.
  return paid ? 0 : LevelEarnings::OfThisRun().TakePayment();
}

void LevelResultHandOver::PayWhatIsDue() {
  if (!payDue_) return;
  payDue_ = false;
  // The level is left (a tap on the pause screen, a quit) before its sequence
  // paid: the coins collected and those still lying on the counter are
  // credited now, without the sequence's show.
  for (const auto& stack : counterAtEnd_) {
    if (!IsShown(stack)) continue;
    auto* value = stack->GetComponent<CoinValue>();
    if (!value) continue;
    LevelEarnings::OfThisRun().Collect(*value);
    PlayerExperience::set_PX(PlayerExperience::PX() + value->XP);
    Global::set_totalXPEarned(Global::totalXPEarned() + value->XP);
    // Zeroed so that this stack's experience cannot be credited a second time.
    value->XP = 0;
  }
  counterAtEnd_.clear();
  // Taken after the loop, so the coins just collected from the counter are part of the payment.
  const int coins = LevelEarnings::OfThisRun().TakePayment();
  GameManagerWallet::Add(contracts::Currency::Coins, coins, {"Level Earnings"});
  // Festival coins enter the balance but not the total of coins earned, which matches the festival
  // sequence.
  if (!IsFestivalStreet()) GameManagerWallet::AddToTotal(GameManagerWallet::Total::CoinsEarned, coins);
  engine::Log::Info("[LevelResult] the level was left before its result: " + std::to_string(coins) + " coins credited");
}

void LevelResultHandOver::InstallService() {
  service_.service = std::make_shared<LevelResultHandOverService>(this);
  service_.installed.Install<contracts::LevelHandOver>(service_.service);
}

void LevelResultHandOver::RemoveService() {
  // The registration goes first, so no lookup can reach the service while it is being dropped.
  service_.installed.RemoveAll();
  service_.service.reset();
}

// ------------------------------------------------------------------ the hand-over

void LevelResultHandOver::ShowResultSreen(int customersWent) {
  GameManager* manager = GameManager::instance();
  SendWaitingCustomersAway(customersWent);
  if (ServerDataHandler::OpenDemoLevel()) {
    // Play stays on for the demo's result tutorial.
  } else {
    GameManager::canGoInside = false;
  }
  if (Street() == kMissionStreet) {
    contracts::Get<contracts::Missions>().CheckMissions();
  }

  // The order of these tests decides the route: a challenge or seasonal event wins over the demo
  // level, and the demo over the street. The demo starts no sequence here; it only marks its
  // customers as done, and ShowResultScreen starts the normal sequence later.
  if (LevelData::IsChallengeEnabled() || LevelData::IsSeasonalEventRunning()) {
    StartSequence(EnableChallangeResultScreen());
  } else if (ServerDataHandler::OpenDemoLevel()) {
    if (manager) manager->allCustDone = true;
  } else if (!IsFestivalStreet()) {
    contracts::DailyChallenge& partner = contracts::Get<contracts::DailyChallenge>();
    // The partner challenge takes over only when it is unlocked, its bonus is withdrawn and
    // retries are left. In the other cases the normal sequence runs.
    if (!partner.IsUnlockConditionMet() || !partner.IsBonusKcashWithdrawn()) {
      StartSequence(EnableResultScreen());
    } else if (partner.isRetryExhausted()) {
      // The mark is used up and saved before the normal result, so it diverts only this one
      // hand-over.
      partner.set_isRetryExhausted(false);
      partner.SaveData(true);
      StartSequence(EnableResultScreen());
    } else {
      // No sequence starts on this path, so no payment is marked as due here either.
      HandleDailyChallengePopups();
    }
  } else {
    StartSequence(EnableRVFResultScreen());
  }

  const float remaining = manager ? manager->timeRemaining : 0.0f;
  // The time used is the level timer less what remains: 300 with 170 left gives 130, which counts,
  // while 150 left gives exactly 150, which does not. The counter is raised only from 2 or less,
  // so this line takes it no higher than 3.
  if (Street() == kQuickClearStreet && LevelData::levelTimer - remaining < kQuickClearSeconds &&
      Global::NoOfLevelClearedInLesstime() <= kQuickClearMaxBefore) {
    Global::set_NoOfLevelClearedInLesstime(Global::NoOfLevelClearedInLesstime() + 1);
  }
  engine::Log::Info(engine::Format("{0}remaining time{1}", LevelData::levelTimer, remaining));
}

void LevelResultHandOver::SendWaitingCustomersAway(int customersWent) {
  CustomerHandler* customers = CustomerHandler::instance();
  // When as many customers have gone as the level has, nobody is waiting and there is nothing to
  // send away.
  if (!customers || customersWent == static_cast<int>(customers->customerDetails.size())) return;
  GameManager* manager = GameManager::instance();
  for (const auto& character : customers->Customers) {
    if (!character) continue;
    auto* move = character->GetComponent<MoveCustomer>();
    if (!move || !move->enabled() || move->customerDetail.empty() || !move->customerDetail[0]) continue;
    const CustomerDetail& d = *move->customerDetail[0];
    // Only customers who have ordered, are not served and still have waiting time are sent off
    // here; the others are left to their own movement.
    if (d.isOrdered && d.isSpawned && !d.isServed && !d.isWaitingTimeOver) {
      const int number = move->customerNumber;
      if (manager && number >= 0 && number < static_cast<int>(manager->customerSpriteHandler.size())) {
        // The sprites go back to the character's default sorting layer before the walk out; a
        // customer number without an entry gets the layer named Default.
        const std::string layer = At(Global::defaultCharacterLayer, number, std::string("Default"));
        for (const auto& sprite : manager->customerSpriteHandler[static_cast<size_t>(number)].sprites)
          if (sprite) sprite->set_sortingLayerName(layer);
      }
      move->isGoing = true;
      // The second target is used when there is one; with a shorter list the customer keeps the
      // target it had.
      if (move->customerGoingTarget.size() > 1) move->target = move->customerGoingTarget[1];
      const auto& totals = customers->customerDetailsForTotal;
      const auto& live = customers->customerDetails;
      if (d.id >= 0 && d.id < static_cast<int>(totals.size()) && d.id < static_cast<int>(live.size()) &&
          totals[static_cast<size_t>(d.id)] && live[static_cast<size_t>(d.id)]) {
        const CustomerDetail& loaded = *totals[static_cast<size_t>(d.id)];
        const CustomerDetail& now = *live[static_cast<size_t>(d.id)];
        // The loaded details less the live ones give the progress: a waiting time of 40 with 15
        // left is a delay of 25, and 3 items ordered with 1 open means 2 served. These are single
        // globals, so with several waiting customers the last one's figures remain.
        Global::delayInDelivery = loaded.waitingTime - now.waitingTime;
        Global::totalItemsOrdered = loaded.numberOfItemOrdered;
        Global::totalItemsServed = loaded.numberOfItemOrdered - now.numberOfItemOrdered;
      }
    } else if (d.isSpawned && d.isOrderedSpecialItem && !d.isServedSpecialItem) {
      // Reached by spawned customers without an open main order: a special item they ordered and
      // never got is removed from them.
      contracts::Get<contracts::Customers>().DestroySpecialItem(*character);
    }
  }
}

void LevelResultHandOver::StartSequence(engine::Routine routine) {
  if (sequence_.IsRunning()) {
    engine::Log::Warning("[LevelResult] a result sequence already runs; the level is not handed over twice");
    return;
  }
  GameManager* manager = GameManager::instance();
  // The sequence runs on the GameManager where there is one, so it belongs to the level's session;
  // this component is only the fallback host.
  engine::Behaviour* host = manager ? static_cast<engine::Behaviour*>(manager) : this;
  sequence_ = host->StartCoroutine(std::move(routine));
}

void LevelResultHandOver::ShowResultScreen() { StartSequence(EnableResultScreen()); }

void LevelResultHandOver::HandleDailyChallengePopups() {
  contracts::DailyChallenge& partner = contracts::Get<contracts::DailyChallenge>();
  partner.ShowConnectingScreen();
  partner.CompleteChallenge(partner.levelWinStatus());
}

void LevelResultHandOver::GoToMenu() {
  const int street = Street();
  // Streets 0 to 4 and 6 to 15 have their kitchen progress reset on leaving; street 5 and those
  // from 16 on are left alone.
  const bool resets = (street >= 0 && street <= 4) || (street >= 6 && street <= 15);
  if (resets) {
    contracts::Get<contracts::StreetKitchen>().ResetProgress();
  }
  if (GameManager* manager = GameManager::instance()) manager->currentCustomerDetails.clear();
  Global::previousSceneName.clear();
  engine::SceneManager::LoadScene(kMenuSceneName);
}

// ------------------------------------------------------------------ the sequences

engine::Routine LevelResultHandOver::EnableResultScreen() {
  // Must come before the wait: a level left during that second is paid only because the payment is
  // already marked as due.
  ExpectPayment();
  co_yield engine::WaitForSeconds(kFirstWaitSeconds);
  GameManager* manager = GameManager::instance();
  const int street = Street();

  // Step A.
  HoldSavingUntilTheResult();
  // From here to the next wait the step runs without a pause, so the counter, the payment, the
  // bonus and the reports all see the same state.
  if (street == kGrillMissionStreet) {
    contracts::Get<contracts::Missions>().CheckMissionForEmptyGrill();
  }
  if (BookCounterCoins(manager, true, CoinUpdate::Coins)) PlaySFX(SoundState::SFX_COIN_PICK);
  SwitchOffKitchenParticles();
  SetEarnedLabel(manager);

  const bool starLevel = IsStarLevel(Global::levelNumber);
  if (street >= 0 && street < static_cast<int>(Global::bonusLevelIndexPerCity.size()))
    Global::bonusLevelIndexPerCity[static_cast<size_t>(street)] = CountEarnedBonusLevels(manager, starLevel);
  FillBonusLabels(starLevel);
  const int bonus = PayableBonus(manager, starLevel);

  // The run's coins feed the labels and reports, while the amount owed feeds the wallet. They
  // differ when leaving has already paid: the screen can still show 300 while 0 is added.
  const int coins = LevelEarnings::OfThisRun().coins();
  const int owed = PaymentOwed();
  GameManagerWallet::Add(contracts::Currency::Coins, owed + bonus, {"Level Earnings"});
  GameManager::bonus = bonus;
  engine::Log::Info("[LevelResult] the level pays " + std::to_string(owed + bonus) +
                    " coins; they are saved with its result");
  ReportCoinSource("Level Complete Reward", coins + bonus, Global::levelNumber, Stars(manager));
  SendLevelOutcome(manager);
  if (bonus >= 1) {
    // Reported to the in-house module once, inside the level's coins above.
    contracts::Get<contracts::Analytics>().set_canTrackCurrencySource_VIZ(false);
    ReportCoinSource("Progression Bonus", bonus, Global::levelNumber, std::nullopt);
  }
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::CoinsEarned, owed + bonus);
  ShowBonusAmount(coins, bonus);
  if (manager) manager->isInterruptable = false;
  // Comes after the counter is booked, so the experience of those last stacks is included.
  PlayerExperience::CalculatePlayerExperience();
  SwitchOffLevelButtons();
  const bool won = FirstStarLit(manager);
  if (won) Celebrate(true);

  co_yield engine::WaitForSeconds(kSecondWaitSeconds);

  // Step B.
  if (FirstStarLit(GameManager::instance())) PlaySFX(SoundState::SFX_STARS_FALL);
  MenuSystem::isBackDisabled = true;
  ClearTutorialMark();
  CountLevelPlayedForRateUs();
  OpenResultScreen();
  // Released last, once the screen has been opened; an earlier release would let the coins be
  // stored ahead of the level's stars and unlock.
  SaveWithTheResult();
}

engine::Routine LevelResultHandOver::EnableChallangeResultScreen() {
  ExpectPayment();
  co_yield engine::WaitForSeconds(kFirstWaitSeconds);
  GameManager* manager = GameManager::instance();
  const int street = Street();
  // A value of -1 means that no street is set for the challenge. The coins are then paid as usual,
  // but neither the challenge display nor the street's challenge total changes.
  const bool perLocation = Global::cityIDForEnableChallenge() != -1;

  HoldSavingUntilTheResult();
  // The experience counts towards the player here but not towards the per-level total, and no
  // pick-up sound follows.
  BookCounterCoins(manager, false, perLocation ? CoinUpdate::ChallengeCoins : CoinUpdate::None);
  SwitchOffKitchenParticles();
  SetEarnedLabel(manager);
  const int coins = LevelEarnings::OfThisRun().coins();
  const int owed = PaymentOwed();
  GameManagerWallet::Add(contracts::Currency::Coins, owed, {"Level Earnings"});
  ReportCoinSource("Challenge Level Complete Reward", coins, Global::challangeLevelNumber, Stars(manager));
  SendLevelOutcome(manager);
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::CoinsEarned, owed);
  if (manager) manager->isInterruptable = false;
  SetText(contracts::Get<contracts::LevelResult>().totalBalanceLabel(), std::to_string(coins));
  // The street is checked against the list before its total is raised and saved. The total takes
  // the run's coins, not the amount owed.
  if (perLocation && street >= 0 && street < static_cast<int>(Global::totalCoinsEarnedPerChallengeLocation.size())) {
    Global::totalCoinsEarnedPerChallengeLocation[static_cast<size_t>(street)] += coins;
    Global::SaveChallTotCoins(street);
  }
  PlayerExperience::CalculatePlayerExperience();
  SwitchOffLevelButtons();
  // The challenge celebration leaves out the check for 200 completed levels.
  if (TicketLit(manager)) Celebrate(false);

  co_yield engine::WaitForSeconds(kSecondWaitSeconds);

  if (TicketLit(GameManager::instance())) PlaySFX(SoundState::SFX_STARS_FALL);
  OpenResultScreen();
  SaveWithTheResult();
}

engine::Routine LevelResultHandOver::EnableRVFResultScreen() {
  ExpectPayment();
  co_yield engine::WaitForSeconds(kFirstWaitSeconds);
  GameManager* manager = GameManager::instance();

  HoldSavingUntilTheResult();
  if (BookCounterCoins(manager, false, CoinUpdate::None)) PlaySFX(SoundState::SFX_COIN_PICK);
  if (manager) manager->isInterruptable = false;
  // Credited before the wait: a player who quits during it keeps the level's coins.
  GameManagerWallet::Add(contracts::Currency::Coins, PaymentOwed(), {"Level Earnings"});
  PlayerExperience::CalculatePlayerExperience();
  SwitchOffLevelButtons();
  // A festival level is judged by hearts against the first target; coins play no part in winning
  // it.
  const bool reached = Hearts() >= LevelData::levelTarget[0];
  if (reached) {
    PlaySuccessParticle();
    PlaySFX(SoundState::SFX_CROWD_CHEER);
  }

  co_yield engine::WaitForSeconds(kSecondWaitSeconds);

  // Hearts are read again after the wait rather than taken from the earlier result. This sequence
  // has a sound for a missed target where the other two have one for a win.
  if (Hearts() < LevelData::levelTarget[0]) PlaySFX(SoundState::SFX_GAMEOVER);
  MenuSystem::isBackDisabled = true;
  ClearTutorialMark();
  // Given the run's total rather than the amount owed, and opened before the menu changes to the
  // result state.
  contracts::Get<contracts::Festival>().OpenResultScreenPopup(LevelEarnings::OfThisRun().coins());
  CountLevelPlayedForRateUs();
  OpenResultScreen();
  SaveWithTheResult();
}
