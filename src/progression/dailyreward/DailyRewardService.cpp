/*
 * Runs the daily login reward: it counts calendar days into a saved cycle, offers the day's reward
 * in a popup and pays it once per date. CheckDailyReward moves the day on and enables the popup,
 * ShowDailyRewardPopup opens it, and ClaimAmount or the rewarded ad leads to
 * DailyRewardClaimAction, which credits the wallet and records the claim. What must outlive a run
 * sits in saved keys, while flags and timers belong to the popup last attached. Ad and partner
 * answers arrive later, so payment checks the claim again.
 */
#include "progression/dailyreward/DailyRewardService.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/popups/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "contracts/Achievements.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Partners.h"
#include "contracts/PopUps.h"
#include "contracts/Session.h"
#include "contracts/Tutorial.h"
#include "core/net/NetworkUtility.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "progression/dailyreward/DailyRewardKeys.h"
#include "progression/dailyreward/DailyRewardsConfig.h"
#include "progression/dailyreward/DayCount.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "ui/genericui/GenericUi.h"
#include "ui/views/SmallViews.h"

namespace dailyreward {

namespace {

using contracts::GPAchievementID;

constexpr float kCloseDelay = 1.5f;
constexpr float kParticleDelay = 1.5f;
constexpr const char* kActivationTrigger = "Activation";
constexpr engine::Color kActiveButton{0.30f, 0.69f, 0.31f, 1.0f};
constexpr engine::Color kGreyButton{0.50f, 0.52f, 0.56f, 1.0f};

void PlaySound(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

bool Online() { return Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection(); }

// Holds an amount between 0 and 2,147,483,647, so a sum too large stops at the top instead of
// wrapping to a negative one, and a negative result becomes 0.
int32_t Saturated(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

// Widened before multiplying: 1,500,000,000 times 2 is 3,000,000,000 in 64 bits and is then held
// at 2,147,483,647. In 32 bits it would overflow before the clamp could act.
int32_t Times(int32_t amount, int multiplier) { return Saturated(static_cast<int64_t>(amount) * multiplier); }

int32_t Plus(int32_t total, int32_t amount) { return Saturated(static_cast<int64_t>(total) + amount); }

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// Zero ticks stand for "no date" here: a saved text that did not convert, or a clock that is not
// known yet.
bool IsZeroDate(engine::DateTime t) { return t.Ticks() == 0; }

std::string DateText(engine::DateTime t) { return t.ToString(); }

// A saved date, or nothing when the key is absent, empty or does not read
// (logged).
std::optional<engine::DateTime> ReadDate(const SavedKey& key) {
  // The three ways to get nothing look alike to callers, which then treat the date as never saved.
  // That lets SetStartDate and CheckDailyReward write a fresh value over an unreadable one.
  if (!key.Has()) return std::nullopt;
  const std::string text = key.GetString();
  if (text.empty()) return std::nullopt;
  const engine::DateTime date = Global::ConvertDate(text);
  if (IsZeroDate(date)) {
    engine::Log::Warning("Daily reward: the saved \"" + std::string(key.name) + "\" (" + text + ") does not read");
    return std::nullopt;
  }
  return date;
}

// Shows the button as well as setting its state, so a greyed button stays visible.
void SetButton(const engine::Ref<engine::ui::Button>& button, bool live) {
  if (!button) return;
  button->gameObject()->SetActive(true);
  button->set_interactable(live);
  if (auto* image = button->gameObject()->GetComponent<engine::ui::Image>())
    image->set_color(live ? kActiveButton : kGreyButton);
}

void StartLevelUpOrPass() {
  if (!Global::isPlayerLevelUp()) return;
  if (MainMenuState* menu = MainMenuState::instance()) menu->StartCoroutine(menu->ShowPlayerLevelUp());
}

}  // namespace

DailyRewardService* DailyRewardService::Current() {
  // Null when no engine runs, and also when the registered daily reward service is of another
  // class.
  engine::Engine* engine = engine::Engine::TryCurrent();
  return engine ? dynamic_cast<DailyRewardService*>(engine->FindService<contracts::DailyReward>()) : nullptr;
}

DailyRewardService::~DailyRewardService() {
  // The timers' callbacks hold a bare pointer to this service, so they are cancelled before it
  // goes. Ad and partner callbacks cannot be cancelled here and test alive_ instead.
  for (auto& timer : timers_)
    if (timer) timer->DeleteTimer();
}

// --- The clock and the saved cycle ------------------------------------------------------

engine::DateTime DailyRewardService::Now() const { return contracts::Get<contracts::Session>().DailyClock(); }

void DailyRewardService::TakeBackStampsAheadOf(engine::DateTime now) {
  // A claim date taken back to today still counts as a claim. If it says the 12th and the server
  // says the 10th, it becomes the 10th, and IsClaimedToday then refuses a second payment on that
  // date.
  for (const SavedKey* key : {&kDateInitialized, &kLastTimeUserArrived, &kDailyRewardClaimedDate}) {
    const std::optional<engine::DateTime> at = ReadDate(*key);
    if (!at || *at <= now) continue;
    engine::Log::Warning("Daily reward: the saved \"" + std::string(key->name) + "\" (" + at->ToString() +
                         ") lies ahead of the server's time; taken back to " + now.ToString());
    key->SetString(DateText(now));
  }
  // The popup's day stamp is kept by PopUpManager, so it is read and written through it and not
  // through a key of this service.
  if (const std::optional<std::string> stamp = PopUpManager::DayStamp(PopupItemList::DailyRewards)) {
    const std::optional<engine::DateTime> at = PopUpManager::ReadStamp(*stamp);
    if (at && *at > now) PopUpManager::WriteDayStamp(PopupItemList::DailyRewards, now);
  }
}

// Held to 0 through kRewardDays whatever was saved. Day 0 means nothing is due, and day 1 is the
// first row of the table.
int DailyRewardService::userCurrentDayInGame() { return std::clamp(kUserCurrentDayInGame.GetInt(0), 0, kRewardDays); }

bool DailyRewardService::isRewardClaimed() const { return kIsRewardClaimed.GetFlag(); }

// A missing key counts as 1, so this stays true until the first payment writes 0. Gaps before that
// payment do not break the streak.
bool DailyRewardService::isGoingOnlineFirstTime() const { return kIsGoingOnlineFirstTime.GetInt(1) == 1; }

std::optional<engine::DateTime> DailyRewardService::startDate() const { return ReadDate(kDateInitialized); }

std::optional<engine::DateTime> DailyRewardService::lastTimeUserArrived() const {
  return ReadDate(kLastTimeUserArrived);
}

bool DailyRewardService::IsClaimedToday() const {
  std::optional<engine::DateTime> claimed = ReadDate(kDailyRewardClaimedDate);
  // Compares dates, not hours: a claim made at 23:50 no longer counts at 00:10 the next day.
  return claimed && CalendarDaysBetween(*claimed, Now()) == 0;
}

std::optional<engine::DateTime> DailyRewardService::firstLaunchDate() {
  // An absent key gives nothing, while a key that is present but unreadable gives the present
  // time. Callers can so tell a missing date from a damaged one.
  if (!kFirstLaunchDate.Has()) return std::nullopt;
  if (std::optional<engine::DateTime> date = ReadDate(kFirstLaunchDate)) return date;
  return engine::DateTime::Now();
}

void DailyRewardService::set_firstLaunchDate(engine::DateTime date) { kFirstLaunchDate.SetString(DateText(date)); }

void DailyRewardService::SetStartDate(engine::DateTime now) {
  // Keeps a start that reads, so repeated checks do not move the beginning of the cycle.
  if (!startDate()) kDateInitialized.SetString(DateText(now));
}

std::string DailyRewardService::GetDaysPassedForAnalytics() {
  const std::optional<engine::DateTime> start = startDate();
  return std::to_string(start ? CalendarDaysBetween(*start, Now()) : 0);
}

// --- Wiring ------------------------------------------------------------------------

void DailyRewardService::InitializeDependencies() { DailyRewardsDependency::Initialize(); }

void DailyRewardService::DownloadData() {
  if (auto downloader = DailyRewardsDependency::DailyRewardsDataDownloader()) downloader->DownloadData();
}

int DailyRewardService::MultiplyWith() const {
  auto handler = DailyRewardsDependency::DailyRewardsFirebaseDataHandler();
  // Without a handler the multiplier comes from the default of the data record, so a doubled claim
  // still has a factor.
  return handler ? handler->MultiplyWith() : DailyRewardsFirebaseData{}.dailyRewardMultiplyWith;
}

void DailyRewardService::AttachPopup(DailyRewardPopupParts parts) {
  // Pending timers act on parts_, so they are cancelled before the parts are replaced. Otherwise a
  // close meant for the old popup would shut the new one.
  for (auto& timer : timers_)
    if (timer) timer->DeleteTimer();
  timers_.clear();
  parts_ = std::move(parts);
  rewardRecieved_ = false;
  isDaySkipped_ = false;
  showUI_ = false;
  hasDoubleRewardReceived_ = false;
  isAnimPlaying_ = false;
  partnerClaimInFlight_ = false;
  Show(parts_.tooltip, false);
  Show(parts_.loader, false);
  Show(parts_.rewardDoubledParticle, false);
}

// --- The table ---------------------------------------------------------------------

void DailyRewardService::ParseDailyRewardData(const std::string& json) {
  // The first table that reads stays in use, and later calls change nothing.
  if (tableRead_) return;
  std::string why;
  if (std::optional<std::vector<DailyRewardAmount>> table = ParseDailyRewardDataLite(json, &why)) {
    claimAmount_ = std::move(*table);
    tableRead_ = true;
  } else {
    engine::Log::Error("Daily reward: the reward table \"" +
                       std::string(DailyRewardsConstants::DailyRewardsDataFileName) + "\" does not read (" + why +
                       "); using the packaged table");
    // The packaged copy stands in when the given text does not read, and tableFromPackagedCopy_
    // records that it did.
    const std::string packaged =
        engine::Resources::LoadText(DailyRewardsConstants::DailyRewardsDataFileName).value_or(std::string());
    std::string packagedWhy;
    if (std::optional<std::vector<DailyRewardAmount>> fallback = ParseDailyRewardDataLite(packaged, &packagedWhy)) {
      claimAmount_ = std::move(*fallback);
      tableRead_ = true;
      tableFromPackagedCopy_ = true;
    } else {
      engine::Log::Error("Daily reward: the packaged reward table does not read either (" + packagedWhy +
                         "); the daily reward stays closed");
      // tableRead_ stays false here, so the next EnsureTable tries again.
      return;
    }
  }
  // A wrong number of rows is reported and still used. The days without a row are handled where
  // they are read, in TodayRow and ShowDailyRewardPopup.
  if (claimAmount_.size() != kRewardDays)
    engine::Log::Warning("Daily reward: the reward table has " + std::to_string(claimAmount_.size()) + " rows for " +
                         std::to_string(kRewardDays) + " reward days");
}

void DailyRewardService::EnsureTable() {
  if (tableRead_) return;
  // Read on first need, when no call of ParseDailyRewardData has supplied a table yet.
  ParseDailyRewardData(Utilities::BasicUtilities::ReadTextFile(DailyRewardsConstants::DailyRewardsDataFileName, true));
}

const DailyRewardAmount* DailyRewardService::TodayRow() const {
  const int day = std::clamp(kUserCurrentDayInGame.GetInt(0), 0, kRewardDays);
  // Day 1 sits at index 0, so day 0 and days past the table have no row. The result points into
  // claimAmount_, and callers that need it beyond their own call copy it.
  if (day < 1 || day > static_cast<int>(claimAmount_.size())) return nullptr;
  return &claimAmount_[static_cast<size_t>(day - 1)];
}

// --- The daily check -----------------------------------------------------------------

void DailyRewardService::CheckDailyReward() {
  const engine::DateTime now = Now();
  // With no known time the saved cycle is left untouched, since dates counted from zero would
  // wreck it.
  if (IsZeroDate(now)) return;
  // Once the server's time is known, what a device clock wrote ahead of it
  // comes back to it: else the cycle would wait, paying nothing, until the
  // server's calendar reached the device's.
  if (contracts::Get<contracts::Session>().isServerTimeFetched()) TakeBackStampsAheadOf(now);
  EnsureTable();
  if (claimAmount_.empty()) {
    engine::Log::Warning("Daily reward: no reward table; no daily check");
    return;
  }
  rewardRecieved_ = false;
  // Written before the difference is taken, so a player's first check starts the cycle today and
  // gives n = 0.
  SetStartDate(now);
  // Counts from the start of the cycle. With a start on the 1st, the 1st is day 0 with nothing
  // due, a check on the 2nd makes it day 1 and one on the 3rd day 2.
  const int n = CalendarDaysBetween(startDate().value_or(now), now);
  if (n == 0) {
    // Only the dates count: a check later the same date leaves the keys as
    // they are (no write for every entry of the map).
    if (kUserCurrentDayInGame.GetInt(0) != 0) kUserCurrentDayInGame.SetInt(0);
    const std::optional<engine::DateTime> last = lastTimeUserArrived();
    if (!last || CalendarDaysBetween(*last, now) != 0) kLastTimeUserArrived.SetString(DateText(now));
    ResetDailyRewardUI();
  } else {
    // A last arrival that does not read counts as the day before, so the
    // cycle moves on and the key heals.
    const std::optional<engine::DateTime> last = lastTimeUserArrived();
    // Days since the last counted arrival. 0 is a later check on the same date and changes
    // nothing, 1 is the next day, and more is a gap: last seen on the 3rd and back on the 5th
    // gives 2.
    const int g = last ? CalendarDaysBetween(*last, now) : 1;
    if (g >= 1) {
      // A gap breaks the streak once a first reward has been paid. Before that the cycle just
      // moves on.
      isDaySkipped_ = g > 1 && !isGoingOnlineFirstTime();
      Global::set_noOfLevelCompletedInADay(0);
      const int day = userCurrentDayInGame();
      // One step per counted arrival, however long the gap, and held at kRewardDays after day 6.
      kUserCurrentDayInGame.SetInt(day <= 6 ? day + 1 : kRewardDays);
      kLastTimeUserArrived.SetString(DateText(now));
      showUI_ = true;
      // Runs after the day was stored, because a skipped day overrides it with day 1 and a cycle
      // starting now.
      if (isDaySkipped_) {
        Global::set_noOfDaysPlayerPlayed(0);
        ResetUserLoginReward(now);
      } else {
        Global::set_noOfDaysPlayerPlayed(Plus(Global::noOfDaysPlayerPlayed(), 1));
      }
      // Comes after the day count was written, so the achievement is checked against the new
      // number.
      contracts::Get<contracts::Achievements>().CheckGPAchievement(GPAchievementID::playTheGame10DaysInARow);
    }
  }
  engine::Log::Info("Daily reward: checked on " + now.ToString() + ", day " + std::to_string(userCurrentDayInGame()) +
                    (showUI_ ? ", a new day" : ""));
  // The saved claimed flag still speaks of the previous reward until the popup opens, so a new day
  // needs showUI_ to get through. On a later check the flag alone keeps an unclaimed reward open.
  // The claim date has the last word and blocks a second payment on the same date.
  if ((showUI_ || !isRewardClaimed()) && !IsClaimedToday()) {
    SetUI();
  } else {
    contracts::Get<contracts::Offers>().StartPitchTimer();
  }
}

void DailyRewardService::ResetUserLoginReward(engine::DateTime now) {
  kUserCurrentDayInGame.SetInt(1);
  kDateInitialized.SetString(DateText(now));
  // The reset hides the unlock images, so day 1's is shown after it.
  ResetDailyRewardUI();
  if (!parts_.days.empty()) Show(parts_.days[0].unlockImage, true);
}

void DailyRewardService::ResetDailyRewardUI() {
  for (DailyRewardDayItem& item : parts_.days) {
    Show(item.unlockImage, false);
    Show(item.lockImage, true);
  }
}

// --- The popup ------------------------------------------------------------------------

void DailyRewardService::SetRewardValueText() {
  const int day = userCurrentDayInGame();
  for (size_t i = 0; i < parts_.days.size(); ++i) {
    DailyRewardDayItem& item = parts_.days[i];
    // The icons are cleared first because the day may have moved on, and an icon that was coloured
    // may now have to be grey.
    for (auto* icon : {&item.coins, &item.coinsGrey, &item.gems, &item.gemGrey, &item.kCash, &item.kCashGrey})
      Show(*icon, false);
    // Day items beyond the table stay without icons.
    if (i >= claimAmount_.size()) continue;
    const DailyRewardAmount& row = claimAmount_[i];
    // Days already behind the player show grey icons. On day 3 these are indexes 0 and 1.
    const bool before = static_cast<int>(i) < day - 1;
    int32_t amount = 0;
    // A day shows a single currency, with kCash before coins and coins before gems. A row of 500
    // coins and 5 gems shows 500 coins, although the claim pays both.
    if (row.kCash >= 1) {
      amount = row.kCash;
      Show(before ? item.kCashGrey : item.kCash, true);
    } else if (row.coins >= 1) {
      amount = row.coins;
      Show(before ? item.coinsGrey : item.coins, true);
    } else if (row.golds >= 1) {
      amount = row.golds;
      Show(before ? item.gemGrey : item.gems, true);
    } else {
      continue;
    }
    if (item.rewardValueText) item.rewardValueText->set_text(std::to_string(amount));
  }
}

void DailyRewardService::SetPopupShown(bool shown) {
  if (!parts_.dailyRewardPopUp) return;
  // A child of an inactive parent stays invisible, so the parent is switched on first. Hiding
  // leaves it on.
  if (shown && parts_.dailyRewardPopUp->transform()->parent())
    parts_.dailyRewardPopUp->transform()->parent()->gameObject()->SetActive(true);
  parts_.dailyRewardPopUp->SetActive(shown);
}

void DailyRewardService::SetUI() {
  SetRewardValueText();
  // Day 0 takes the steps that would otherwise follow the popup's closing: the map's lessons, the
  // starter offer and the pitch timer start here, as no popup will close to start them.
  if (userCurrentDayInGame() < 1) {
    // Nothing is due: the queue must not open the popup on an earlier flag
    // (it would offer day 1 again).
    PopUpManager::SetEnabledForUser(PopupItemList::DailyRewards, false);
    SetPopupShown(false);
    Global::isShowingDailyReward = false;
    contracts::CityMapLive& live = contracts::Get<contracts::CityMapLive>();
    live.ShowOnBoarding();
    live.ShowCruiseRoyaleOnBoarding();
    ShowOfferPopup();
    contracts::Get<contracts::Offers>().StartPitchTimer();
    return;
  }
  EnableDisableClaimButton();
  // The popup is not opened here. It is enabled for the queue, whose details are then read again
  // so that it learns of the change.
  PopUpManager::SetEnabledForUser(PopupItemList::DailyRewards, true);
  contracts::Get<contracts::PopUps>().ReadDetailsForcefully();
}

void DailyRewardService::EnableDisableClaimButton() {
  SetButton(parts_.btnClaimWithoutAds, !isAnimPlaying_);
  SetButton(parts_.btnClaimDouble, !isAnimPlaying_);
}

void DailyRewardService::GreyClaimButtons() {
  SetButton(parts_.btnClaimWithoutAds, false);
  SetButton(parts_.btnClaimDouble, false);
}

void DailyRewardService::ShowLoader(bool on) { Show(parts_.loader, on); }

void DailyRewardService::UpdateDailyRewardRecieved() {
  if (parts_.menuHUDCoins) parts_.menuHUDCoins->set_text(std::to_string(GameManagerWallet::TC()));
  if (parts_.menuHUDGold) parts_.menuHUDGold->set_text(std::to_string(GameManagerWallet::TG()));
}

void DailyRewardService::ShowDailyRewardPopup() {
  EnsureTable();
  if (claimAmount_.empty()) {
    engine::Log::Warning("Daily reward: no reward table; the popup stays closed");
    return;
  }
  // The day items are built at the first opening and the builder is dropped, so they are made once
  // per attached popup.
  if (parts_.days.empty() && parts_.buildDays) {
    parts_.days = parts_.buildDays();
    parts_.buildDays = nullptr;
  }
  // The day's reward was paid: a second opening that date would clear the
  // claim's flag and pay it again.
  if (IsClaimedToday()) {
    engine::Log::Info("Daily reward: today's reward was paid already; the popup stays closed");
    PopUpManager::SetEnabledForUser(PopupItemList::DailyRewards, false);
    return;
  }
  SetRewardValueText();
  currentTC_ = GameManagerWallet::TC();
  currentTG_ = GameManagerWallet::TG();
  UpdateDailyRewardRecieved();
  int day = kUserCurrentDayInGame.GetInt(0);
  const int rows = static_cast<int>(claimAmount_.size());
  // A day outside the table is brought to the nearest row and saved. With five rows, day 6 becomes
  // day 5, so the row read below exists and the claim pays the same day that is shown.
  if (day < 1 || day > rows) {
    engine::Log::Error("Error userCurrentDayInGame is 0 pls check it !!!!!" + std::to_string(day) + " " +
                       std::to_string(rows));
    day = std::clamp(day, 1, std::min(rows, kRewardDays));
    kUserCurrentDayInGame.SetInt(day);
  }
  engine::Log::Info("userCurrentDayInGame  : " + std::to_string(day));
  EnableDisableClaimButton();
  SetPopupShown(true);
  PlaySound(SoundState::SFX_REWARDED);
  const DailyRewardAmount& row = claimAmount_[static_cast<size_t>(day - 1)];
  Global::gcSourced = std::to_string(row.coins);
  Global::pcSourced = std::to_string(row.golds);
  // Holds the menu's balance display while the popup is open. The ways out of the popup, by
  // payment, error or closing, clear it again, and a new one would have to as well.
  MainMenuState::dontUpdateHUD = true;
  if (static_cast<size_t>(day - 1) < parts_.days.size())
    Show(parts_.days[static_cast<size_t>(day - 1)].unlockImage, true);
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::daily_reward_shown);
  Global::isShowingDailyReward = true;
  // Opens the claim: ClaimAmount and DailyRewardClaimAction pay nothing while this flag is set. It
  // stays below the check for today's claim, which returns before reaching it.
  kIsRewardClaimed.SetFlag(false);
  for (size_t i = 0; i < parts_.days.size(); ++i) {
    // On day 3, indexes 0 and 1 are marked claimed, index 2 is open, and index 3 onwards is
    // locked.
    Show(parts_.days[i].claimedImage, static_cast<int>(i) < day - 1);
    // Only the days still to come carry the lock.
    Show(parts_.days[i].lockImage, static_cast<int>(i) >= day);
  }
}

void DailyRewardService::OnClickCloseButton() {
  // Closing takes the plain reward, so the player does not lose the day. A close with the popup
  // already hidden does nothing.
  if (parts_.dailyRewardPopUp && parts_.dailyRewardPopUp->activeSelf()) ClaimAmount();
}

// --- The claim ---------------------------------------------------------------------

void DailyRewardService::ClaimAmount() {
  PlaySound(SoundState::SFX_BUTTON_TAP);
  // Checked before anything is greyed or recorded, so an offline tap costs the player nothing.
  if (!Online()) {
    if (MainMenuState* menu = MainMenuState::instance()) menu->ShowNoInternetPopup();
    engine::Log::Info("Daily reward: no connection; the popup closes unpaid and the reward stays due");
    InvokeDisableDailyRewardPopup();
    return;
  }
  // The claimed flag is not set while the partner is being asked, so this one stops a second tap
  // from sending a second request.
  if (partnerClaimInFlight_) {
    engine::Log::Info("Daily reward: the partner's answer is still awaited");
    return;
  }
  GreyClaimButtons();
  if (!isRewardClaimed()) {
    // The row is checked before payment because the saved day may lie outside the table. The popup
    // then closes and nothing is recorded.
    const DailyRewardAmount* today = TodayRow();
    if (!today) {
      engine::Log::Error("Daily reward: no row for day " + std::to_string(kUserCurrentDayInGame.GetInt(0)) +
                         "; nothing is paid");
      InvokeDisableDailyRewardPopup();
      return;
    }
    const DailyRewardAmount row = *today;
    // A row without kCash is paid at once. One with it waits for the partner's answer, and its
    // coins and gems wait too.
    if (row.kCash < 1) {
      DailyRewardClaimAction(row, 1);
    } else {
      ShowLoader(true);
      // Set before the request, so that an answer given within the call finds the flag up and
      // clears it.
      partnerClaimInFlight_ = true;
      const int day = userCurrentDayInGame();
      // Day 3 asks for "DailyReward#3".
      const std::string eventId = "DailyReward#" + std::to_string(day);
      // The answer may come after this service or after a change of day. The callback therefore
      // carries its own copies of the row and the day, and a weak pointer that expires with the
      // service.
      contracts::Get<contracts::Partners>().ClaimRewardEvent(eventId, [this, alive = std::weak_ptr<bool>(alive_), row,
                                                                       day](contracts::PartnerRewardAnswer answer) {
        using Outcome = contracts::PartnerRewardAnswer::Outcome;
        if (alive.expired()) return;
        partnerClaimInFlight_ = false;
        ShowLoader(false);
        // The event was asked for one day of the cycle. Paying it after the day has changed would
        // record it against another.
        if (userCurrentDayInGame() != day) {
          engine::Log::Warning("Daily reward: the partner answered for day " + std::to_string(day) +
                               " after the cycle moved on; nothing is paid");
          return;
        }
        // Unavailable and Failed pay nothing and leave the day due. NoToken and Granted pay the
        // row's coins and gems, and the kCash itself is not added to the wallet here.
        switch (answer.outcome) {
          case Outcome::Unavailable:
            DisplayErrorPopup();
            return;
          case Outcome::Failed:
            engine::Log::Error("Error Message for RewardEvent API - " + answer.message);
            DisplayErrorPopup();
            return;
          case Outcome::NoToken:
            // The coins and gems of the row without the partner currency.
            DailyRewardClaimAction(DailyRewardAmount{row.coins, row.golds, 0}, 1);
            return;
          case Outcome::Granted:
            engine::Log::Info("Reward Event API successful. Response data - " + std::to_string(answer.rewardAmount));
            DailyRewardClaimAction(row, 1);
            return;
        }
      });
    }
  }
  // Reached right after the request, without waiting for the partner's answer.
  contracts::Get<contracts::CityMapLive>().CheckNextCarnivalOnSameSession();
}

void DailyRewardService::DisplayErrorPopup() {
  if (MainMenuState* menu = MainMenuState::instance())
    menu->DisplayNotificationPopUp(true, Localization::Get(kErrorPopupTitle), Localization::Get(kErrorPopupText));
  engine::Log::Warning("Daily reward: the partner reward was not granted; nothing is paid and the day stays due");
  // Closes directly and not through InvokeDisableDailyRewardPopup, so the lessons, level-up and
  // offer that follow a normal close do not start on top of the error message.
  SetPopupShown(false);
  Global::isShowingDailyReward = false;
  MainMenuState::dontUpdateHUD = false;
}

// The one place in this service where the reward reaches the wallet. Plain, partner and doubled
// claims meet here, and the return value tells whether anything was paid.
bool DailyRewardService::DailyRewardClaimAction(const DailyRewardAmount& row, int multiplier) {
  // Asked again although callers check, because an ad or partner answer may arrive after another
  // path has paid. The flag covers the opened popup and the date covers the whole day.
  if (isRewardClaimed() || IsClaimedToday()) {
    engine::Log::Info("Daily reward: today's reward was paid already; nothing more is paid");
    return false;
  }
  // Time and day are read once. The stamps written below then agree, and the reports keep the paid
  // day even though the end of the cycle sets the saved one to 0.
  const engine::DateTime now = Now();
  const int day = userCurrentDayInGame();
  // A row of 500 coins at a multiplier of 2 pays 1000, and gems are multiplied the same way.
  const int32_t coins = Times(row.coins, multiplier);
  const int32_t gems = Times(row.golds, multiplier);
  // The claim's record and the payment, set together in this frame.
  PopUpManager::WriteDayStamp(PopupItemList::DailyRewards, now);
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::CoinsEarned, coins);
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::GemsEarned, gems);
  GameManagerWallet::Add(contracts::Currency::Coins, coins, {"Daily Reward Claim"});
  GameManagerWallet::Add(contracts::Currency::Gems, gems, {"Daily Reward Claim"});
  Global::set_totalCoinsCollectedFromDailyReward(Plus(Global::totalCoinsCollectedFromDailyReward(), coins));
  Global::set_totalGemsCollectedFromDailReward(Plus(Global::totalGemsCollectedFromDailReward(), gems));
  kIsRewardClaimed.SetFlag(true);
  kDailyRewardClaimedDate.SetString(DateText(now));
  // From the first payment on, a missed day counts as skipped in CheckDailyReward.
  kIsGoingOnlineFirstTime.SetInt(0);
  PopUpManager::SetEnabledForUser(PopupItemList::DailyRewards, false);
  rewardRecieved_ = true;
  showUI_ = false;
  engine::Log::Info("Daily reward: day " + std::to_string(day) + " paid " + std::to_string(coins) + " coins " +
                    std::to_string(gems) + " gems" +
                    (multiplier > 1 ? " (doubled x" + std::to_string(multiplier) + ")" : std::string()));

  PlayerExperience::IncreaseXPForSourceAndSync();
  GameManagerWallet::AddMonetized(coins, gems);
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = isDaySkipped_ ? "True" : "False";
  GameManagerWallet::ReportSourced(coins, gems, {"Daily Reward Claim", "D " + std::to_string(day)});
  // These checks follow the payment because they concern the totals that it has just raised.
  contracts::Achievements& achievements = contracts::Get<contracts::Achievements>();
  achievements.CheckGPAchievement(GPAchievementID::earn5000CoinsFromDailyReward);
  achievements.CheckGPAchievement(GPAchievementID::collect10GemsFromDailyRewards);
  achievements.CheckGPAchievement(GPAchievementID::Earn20000Coins);
  PlaySound(SoundState::SFX_REWARD_CLAIM);

  if (day >= 1 && static_cast<size_t>(day - 1) < parts_.days.size()) {
    DailyRewardDayItem& item = parts_.days[static_cast<size_t>(day - 1)];
    Show(item.unlockImage, false);
    Show(item.claimedImage, true);
    const std::pair<engine::Ref<engine::GameObject>*, engine::Ref<engine::GameObject>*> icons[] = {
        {&item.coins, &item.coinsGrey}, {&item.gems, &item.gemGrey}, {&item.kCash, &item.kCashGrey}};
    // SetRewardValueText shows at most one icon per day, so the first visible coloured one is
    // turned grey and the search ends.
    for (const auto& [coloured, grey] : icons) {
      if (*coloured && (*coloured)->activeSelf()) {
        Show(*coloured, false);
        Show(*grey, true);
        break;
      }
    }
  }
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  offers.CheckOfferPackTriggerCondition();
  offers.StartPitchTimer();
  // The hold on the display ends before the menu refreshes, so the new balance can appear while
  // the popup is still closing.
  MainMenuState::dontUpdateHUD = false;
  if (MainMenuState* menu = MainMenuState::instance()) menu->UpdateTreasury();
  UpdateDailyRewardRecieved();

  std::vector<int>& keys = Global::listOfKeysToBePushedtoCloud;
  // The -1 entry is added once. If it is already in the list, neither save is started again from
  // here.
  if (std::find(keys.begin(), keys.end(), -1) == keys.end()) {
    keys.push_back(-1);
    contracts::CloudSave& cloud = contracts::Get<contracts::CloudSave>();
    cloud.SavePBGameDataToCloud();
    cloud.SaveAllDataToCloud();
  }
  // The last day ends the cycle: day 0 with today as the start. The rest of this date then counts
  // as n = 0 with nothing due, and a check on the next date begins again at day 1.
  if (day > 6) {
    kUserCurrentDayInGame.SetInt(0);
    kDateInitialized.SetString(DateText(now));
    ResetDailyRewardUI();
    if (!parts_.days.empty()) {
      Show(parts_.days[0].unlockImage, true);
      Show(parts_.days[0].lockImage, true);
    }
  }
  // Leaves the claimed mark in view for 1.5 seconds before the popup goes.
  ClosePopupLater(kCloseDelay);
  return true;
}

void DailyRewardService::ClosePopupLater(float seconds) {
  // Kept in timers_ so that the destructor or a newly attached popup can cancel it, as the
  // callback uses this service directly.
  timers_.push_back(Utilities::Scheduler::Schedule(
      seconds, {}, [this] { InvokeDisableDailyRewardPopup(); }, false));
}

void DailyRewardService::InvokeDisableDailyRewardPopup() {
  isAnimPlaying_ = false;
  // Read before the popup is hidden. It separates the call that really closes it from a later one,
  // such as the timer firing after the popup has already gone.
  const bool wasOpen = parts_.dailyRewardPopUp && parts_.dailyRewardPopUp->activeSelf();
  // Cleared before the message is shown, so a doubled claim is announced once.
  if (hasDoubleRewardReceived_) {
    hasDoubleRewardReceived_ = false;
    if (auto ui = Corvane::Tarvello::Generi::Ui::GenericUiDependencies::GenericUi())
      ui->ShowPopup("Congratulations! You have received " + std::to_string(MultiplyWith()) + "x Daily Reward.", false,
                    nullptr);
  }
  SetPopupShown(false);
  Global::isShowingDailyReward = false;
  MainMenuState::dontUpdateHUD = false;
  // The steps below belong to a real closing. Without this return a second call would start the
  // lessons, the level-up and the offer again.
  if (!wasOpen) return;
  contracts::CityMapLive& live = contracts::Get<contracts::CityMapLive>();
  live.ShowOnBoarding();
  live.ShowCruiseRoyaleOnBoarding();
  StartLevelUpOrPass();
  ShowOfferPopup();
}

void DailyRewardService::ShowOfferPopup() {
  if (contracts::Get<contracts::Tutorial>().onBoardingPlaying()) return;
  const int latest = Global::latestLevelUnlocked.empty() ? 1 : Global::latestLevelUnlocked[0];
  // The starter pack needs a level above 1 and either a level above 18 or a counted day of play.
  // Level 5 with no counted day does not get it, level 5 with one does, and level 19 does in both
  // cases. An empty level list counts as level 1.
  if (latest > 1 && (latest > 18 || Global::noOfDaysPlayerPlayed() > 0))
    contracts::Get<contracts::Offers>().set_canShowStarterPack(true);
}

// --- The doubled claim -----------------------------------------------------------------

void DailyRewardService::OnDoubleRewardButtonTap() {
  const bool online = Online();
  // The tooltip appears on a tap whether or not an ad can follow, and its text tells the two cases
  // apart.
  if (parts_.tooltipText) parts_.tooltipText->set_text(Localization::Get(online ? "streakTooltip4" : "streakTooltip3"));
  Show(parts_.tooltip, true);
  timers_.push_back(Utilities::Scheduler::Schedule(
      2.5f, {}, [this] { Show(parts_.tooltip, false); }, false));
  // No ad is started when its reward could not be paid: offline, already claimed, or with a
  // partner request open that may still pay the day.
  if (!online || isRewardClaimed() || IsClaimedToday() || partnerClaimInFlight_) return;
  // Both claim buttons stay grey during the ad, so the plain claim cannot be taken meanwhile. An
  // ad that ends without a reward makes them live again.
  GreyClaimButtons();
  contracts::Get<contracts::Ads>().ShowRewardedAd(
      contracts::AdPlacement::Daily_Reward, [this, alive = std::weak_ptr<bool>(alive_)](bool granted) {
        if (alive.expired()) return;
        if (granted) {
          OnDailyRewardAdWatched();
          return;
        }
        engine::Log::Info("Daily reward: the doubling ad ended without a reward; the claim stays open");
        EnableDisableClaimButton();
      });
}

void DailyRewardService::OnDailyRewardAdWatched() {
  const DailyRewardAmount* today = TodayRow();
  // The state is checked anew because time passes during an ad, and the day may have been paid or
  // the saved day may have lost its row.
  if (!today || isRewardClaimed() || IsClaimedToday()) {
    engine::Log::Info("Daily reward: a doubling ad arrived with no reward due; nothing is paid");
    return;
  }
  // Set before the payment, and read when the popup closes to show the message about the
  // multiplied reward.
  hasDoubleRewardReceived_ = true;
  const int m = MultiplyWith();
  const int day = userCurrentDayInGame();
  // Paid in the frame the back end's grant arrives; the animation follows.
  // The partner currency is not doubled and the partner is not asked.
  PlaySound(SoundState::SFX_BUTTON_TAP);
  const DailyRewardAmount row = *today;
  if (day >= 1 && static_cast<size_t>(day - 1) < parts_.days.size()) {
    DailyRewardDayItem& item = parts_.days[static_cast<size_t>(day - 1)];
    if (item.animator) item.animator->SetTrigger(kActivationTrigger);
    // Takes the currency the day item displays, coins before gems. A row with kCash shows that
    // amount instead, which is not doubled, so its text is left alone.
    const int32_t c = row.coins != 0 ? row.coins : row.golds;
    if (item.rewardValueText && row.kCash < 1) {
      // The doubled amount counts up where the text carries a counter, and
      // is written at once where it does not.
      engine::Ref<engine::ui::Text> label = item.rewardValueText;
      if (auto* counter = label->gameObject()->GetComponent<Corvane::Tarvello::Utilities::NumberAnimator>()) {
        // Counts from the plain amount to the multiplied one, for example 500 to 1000. The start
        // is held at 0 or more, since a negative number turned unsigned would become huge.
        counter->AnimateCount(static_cast<uint64_t>(std::max(c, 0)), static_cast<uint64_t>(Times(c, m)),
                              [label](uint64_t v) {
                                if (label) label->set_text(std::to_string(v));
                              });
      } else {
        label->set_text(std::to_string(Times(c, m)));
      }
    }
  }
  // The amounts are multiplied inside, so the row is passed as it stands, with kCash set to 0.
  DailyRewardClaimAction(DailyRewardAmount{row.coins, row.golds, 0}, m);
  timers_.push_back(Utilities::Scheduler::Schedule(
      kParticleDelay, {}, [this] { Show(parts_.rewardDoubledParticle, true); }, false));
  contracts::Get<contracts::CityMapLive>().CheckNextCarnivalOnSameSession();
}

void InstallDailyRewardForRun(engine::Engine& engine) {
  auto service = std::make_shared<DailyRewardService>();
  // The remote record's handler in place of its stand-in, before the
  // dispatcher resolves it.
  DailyRewardsDependency::Initialize();
  engine.SetService<contracts::DailyReward>(service);
}

}  // namespace dailyreward
