/*
 * Runs the gem bank from saved keys and the remote record. The record gives a tier by level and by
 * payer or non-payer, won levels add gems up to that tier's capacity, and a purchase pays out the
 * saved count, resets the bank and picks the next tier. The gems, the bank's level and its full
 * moment are saved, while the chosen tier lives in the object, so it has to be picked again in
 * each run; IsLive does that on demand. Views follow along through the events changed, dropped and
 * paidOut.
 */
#include "services/offers/piggybank/PiggyBank.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/RemoteConfig.h"
#include "contracts/Session.h"
#include "engine/core/Log.h"
#include "services/liveops/handlers/FeatureRecordHandlers.h"
#include "services/offers/piggybank/PiggyBankKeys.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace offers::piggybank {

namespace {

// A static inside a function is built at its first use, so the order in which other files' statics
// start does not matter.
std::unique_ptr<PiggyBankMaster>& TheRun() {
  static std::unique_ptr<PiggyBankMaster> run;
  return run;
}

contracts::Analytics& Analytics() { return contracts::Get<contracts::Analytics>(); }

// Rounds to two decimals, with ties going to the even digit: 0.125 becomes 12.5, then 12, then
// 0.12, while 0.375 becomes 37.5, then 38, then 0.38.
double RoundHalfEven2(double value) {
  const double scaled = value * 100.0;
  return std::nearbyint(scaled) / 100.0;  // the default rounding mode rounds halves to even
}

}  // namespace

PiggyBankMaster& PiggyBankMaster::Run() {
  if (!TheRun()) TheRun() = std::make_unique<PiggyBankMaster>();
  return *TheRun();
}

// Destroys the old bank together with its events, so a reference taken from Run() earlier dangles
// and its listeners must bind again. The saved keys are untouched.
void PiggyBankMaster::ResetForRun() { TheRun() = std::make_unique<PiggyBankMaster>(); }

// --- Saved state ---

int PiggyBankMaster::TotalGemsCollectedInPiggyBank() {
  return kPiggyBankKeys["TotalGemsCollectedInPiggyBank"].GetInt(0);
}
void PiggyBankMaster::set_TotalGemsCollectedInPiggyBank(int gems) {
  kPiggyBankKeys["TotalGemsCollectedInPiggyBank"].SetInt(gems);
}
// 0 stands for no level saved; SetValuesAccordingToRemoteConfig then uses the player's current
// level.
int PiggyBankMaster::XpForCurrentPiggyBank() { return kPiggyBankKeys["XpForCurrentPiggyBank"].GetInt(0); }
void PiggyBankMaster::set_XpForCurrentPiggyBank(int level) { kPiggyBankKeys["XpForCurrentPiggyBank"].SetInt(level); }
bool PiggyBankMaster::PiggyBankTimerDateSetted() { return kPiggyBankKeys["PiggyBankTimerDateSetted"].GetFlag(); }
void PiggyBankMaster::set_PiggyBankTimerDateSetted(bool value) {
  kPiggyBankKeys["PiggyBankTimerDateSetted"].SetFlag(value);
}
std::string PiggyBankMaster::piggyBankTimerStartTime() { return kPiggyBankKeys["piggyBankTimerStartTime"].GetString(); }
void PiggyBankMaster::set_piggyBankTimerStartTime(const std::string& text) {
  // An empty text deletes the key instead of storing it; ResetPiggyBank clears the full moment
  // this way.
  if (text.empty())
    kPiggyBankKeys["piggyBankTimerStartTime"].Delete();
  else
    kPiggyBankKeys["piggyBankTimerStartTime"].SetString(text);
}

const liveops::handlers::PiggyBankFirebaseData* PiggyBankMaster::Record() {
  const liveops::handlers::PiggyBankFirebaseDataHandler* handler = liveops::handlers::PiggyBank();
  return handler ? &handler->piggyBankFirebaseData() : nullptr;
}

engine::DateTime PiggyBankMaster::Now() {
  return contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp();
}

// --- The bank's rules ---

bool PiggyBankMaster::CheckForPiggyBankUnlockCondition() const {
  const liveops::handlers::PiggyBankFirebaseData* record = Record();
  if (!record || !record->enableFeature) return false;
  // The trigger is tested against the current player level, unlike the tier, which follows the
  // level saved with the bank.
  return record->unlockCondition.IsMet(PlayerExperience::PL(), Global::starsAchievedPerLevel);
}

// Leaves the bank without a tier, so HasTier is false and the next IsLive tries to choose again.
// It raises no event; callers do that where it is wanted.
void PiggyBankMaster::ClearTier() {
  isDataSetForSession = false;
  PiggyBankMinRewardValue = 0;
  PiggyBankMaxRewardValue = 0;
  PiggyBankSKUName.clear();
  PiggyBankUsdValue.clear();
  PiggyBankGemPayOut = 0;
}

bool PiggyBankMaster::SetValuesAccordingToRemoteConfig() {
  const liveops::handlers::PiggyBankFirebaseData* record = Record();
  const bool on = record && record->enableFeature;
  // Done before the early return, so that players with the bank off are registered too, in their
  // own bucket.
  Global::set_experimentID("exp_piggy_bank");
  Global::set_bucketID(on ? "var_piggy_bank_on" : "var_piggy_bank_off");
  Analytics().SendAnalyticsEvent(contracts::AnalyticsEventName::exp_register_player);
  if (!on) {
    ClearTier();
    return false;
  }
  const int saved = XpForCurrentPiggyBank();
  // A bank keeps the level it was started at, so levelling up does not resize it halfway: saved 12
  // with the player now at 20 still picks the tier that holds 12.
  const int level = saved != 0 ? saved : PlayerExperience::PL();
  const liveops::handlers::PiggyBankXPData* tier = nullptr;
  // Both bounds are inclusive and the first match wins: with tiers 1 to 40 and 40 to 80, level 40
  // takes the first.
  for (const liveops::handlers::PiggyBankXPData& t : record->xpDatas)
    if (t.minXp <= level && level <= t.maxXp) {
      tier = &t;
      break;
    }
  if (!tier) {
    engine::Log::Error("[Piggy Bank] Data Missing for Current Xp which is " + std::to_string(level) +
                       ".Cannot set Piggy Bank values");
    ClearTier();
    changed.Invoke();
    return false;
  }
  const bool payer = Global::noOfPurchasesDone() != 0;
  const liveops::handlers::PiggyBankMilestoneData& data = payer ? tier->payerData : tier->nonPayerData;
  // A tier is refused as a whole, before any field is written: a minimum of 50 over a maximum of
  // 40 fails, while equal values pass. The later division by the capacity depends on it being
  // above 0.
  if (data.maxMilestone <= 0 || data.minMilestone > data.maxMilestone || data.androidSkuId.empty()) {
    engine::Log::Error("[Piggy Bank] The tier of levels " + std::to_string(tier->minXp) + " to " +
                       std::to_string(tier->maxXp) + " has no capacity or no product; the bank is off");
    ClearTier();
    changed.Invoke();
    return false;
  }
  if (payer) {
    PiggyBankGemPayOut = record->payerGemFillRate;
    Global::set_Piggy_Bank_Varient_for_FirebaseAnalytics("Payer");
    IsPayerPiggyBankActive = true;
  } else {
    PiggyBankGemPayOut = record->nonPayerGemFillRate;
    Global::set_Piggy_Bank_Varient_for_FirebaseAnalytics("Non Payer");
  }
  PiggyBankMinRewardValue = static_cast<float>(data.minMilestone);
  PiggyBankMaxRewardValue = static_cast<float>(data.maxMilestone);
  PiggyBankSKUName = data.androidSkuId;
  PiggyBankUsdValue = data.defaultUsdValue;
  isDataSetForSession = true;
  // ClearTier leaves this key alone, so ProductIds still lists the last offered product after the
  // tier is dropped.
  kPiggyBankKeys["PiggyBankOfferedProduct"].SetString(PiggyBankSKUName);
  // Raised after the last field is set, since listeners read the tier back from this object.
  changed.Invoke();
  return true;
}

bool PiggyBankMaster::HasTier() const {
  return isDataSetForSession && PiggyBankMaxRewardValue > 0 && !PiggyBankSKUName.empty();
}

bool PiggyBankMaster::IsLive() {
  if (!CheckForPiggyBankUnlockCondition()) return false;
  // The result can be ignored: a failed choice clears the tier, and HasTier then says so.
  if (!isDataSetForSession) SetValuesAccordingToRemoteConfig();
  return HasTier();
}

void PiggyBankMaster::SetTimer() {
  if (!HasTier()) return;
  // The flag keeps the first full moment. Without it a later call would move the start and the
  // countdown would begin again.
  if (TotalGemsCollectedInPiggyBank() < PiggyBankMaxRewardValue || PiggyBankTimerDateSetted()) return;
  set_piggyBankTimerStartTime(Now().ToString());
  set_PiggyBankTimerDateSetted(true);
}

bool PiggyBankMaster::IsPiggyBankClaimable() const {
  const int gems = TotalGemsCollectedInPiggyBank();
  // HasTier is needed here because the minimum is 0 without a tier, and then even an empty bank
  // would pass.
  const bool claimable = HasTier() && gems >= PiggyBankMinRewardValue;
  engine::Log::Info("[Piggy Bank] Gems " + std::to_string(gems) + ", minimum " + NumberText(PiggyBankMinRewardValue) +
                    ", claimable " + (claimable ? "True" : "False"));
  return claimable;
}

bool PiggyBankMaster::IsPiggyBankTimerStartable(bool countdownEnded) const {
  return HasTier() && TotalGemsCollectedInPiggyBank() >= PiggyBankMaxRewardValue && !countdownEnded;
}

std::string PiggyBankMaster::CounterText() const {
  const int gems = TotalGemsCollectedInPiggyBank();
  // With a minimum of 100 and a maximum of 150, 60 gems read "60/100" and 100 gems already read
  // "100/150".
  const float target = gems < PiggyBankMinRewardValue ? PiggyBankMinRewardValue : PiggyBankMaxRewardValue;
  return std::to_string(gems) + "/" + NumberText(target);
}

// Not clamped: OnTapCheat can take the gems past the capacity, so 180 of 150 gives 1.2.
float PiggyBankMaster::FillFraction() const {
  if (!HasTier()) return 0.0f;
  return static_cast<float>(TotalGemsCollectedInPiggyBank()) / PiggyBankMaxRewardValue;
}

PiggyBankMaster::Drop PiggyBankMaster::AddGemsToPiggyBank(float seconds) {
  if (!IsLive()) return Drop::Nothing;
  const int gems = TotalGemsCollectedInPiggyBank();
  if (gems < PiggyBankMaxRewardValue && !PiggyGemsAdded) {
    int now = gems + PiggyBankGemPayOut;
    PiggyGemsAdded = true;
    // The last drop is cut to the capacity: 145 gems plus 10 in a bank of 150 gives 150.
    if (now >= PiggyBankMaxRewardValue) now = static_cast<int>(PiggyBankMaxRewardValue);
    set_TotalGemsCollectedInPiggyBank(now);
    // Must come after the new count is saved, because SetTimer reads the saved gems to see whether
    // the bank is full.
    SetTimer();
    dropped.Invoke(seconds, false);
    changed.Invoke();
    return Drop::Added;
  }
  // gems is the count from before this call, so the drop that fills the bank reports Added and a
  // later call reports AlreadyFull.
  if (gems >= PiggyBankMaxRewardValue) {
    dropped.Invoke(seconds, true);
    return Drop::AlreadyFull;
  }
  // Reached when the bank has room but this level's gems are already in.
  return Drop::Nothing;
}

// --- Purchases ---

std::vector<std::string> PiggyBankMaster::ProductIds() const {
  std::vector<std::string> ids;
  // Skips empty and repeated ids and keeps the order of first appearance.
  const auto add = [&ids](const std::string& id) {
    if (id.empty()) return;
    for (const std::string& have : ids)
      if (have == id) return;
    ids.push_back(id);
  };
  if (const liveops::handlers::PiggyBankFirebaseData* record = Record())
    for (const liveops::handlers::PiggyBankXPData& t : record->xpDatas) {
      add(t.nonPayerData.androidSkuId);
      add(t.payerData.androidSkuId);
    }
  // Comes from the saved keys, so there is something to recognise a purchase by even while
  // Record() is null.
  add(kPiggyBankKeys["PiggyBankOfferedProduct"].GetString());
  return ids;
}

bool PiggyBankMaster::IsPiggyBankProduct(const std::string& sku) const {
  if (sku.empty()) return false;
  for (const std::string& id : ProductIds())
    if (id == sku) return true;
  return false;
}

bool PiggyBankMaster::OnProcessIAPPurchase(const std::string& sku) {
  if (!IsPiggyBankProduct(sku)) return false;
  // The size of the bank the player bought: the one shown in this run, else
  // the bought product's own (the purchase may already count the player a
  // payer, whose bank would be another).
  float capacity = HasTier() ? PiggyBankMaxRewardValue : 0.0f;
  // Without a chosen tier the capacity is looked up by product. If no tier of the record sells it,
  // capacity stays 0 and the bank is reported as half, but the gems paid are the same.
  if (!HasTier())
    if (const liveops::handlers::PiggyBankFirebaseData* record = Record())
      for (const liveops::handlers::PiggyBankXPData& t : record->xpDatas) {
        const liveops::handlers::PiggyBankMilestoneData* bought =
            t.nonPayerData.androidSkuId == sku ? &t.nonPayerData
                                               : (t.payerData.androidSkuId == sku ? &t.payerData : nullptr);
        if (!bought) continue;
        capacity = static_cast<float>(bought->maxMilestone);
        break;
      }
  // Taken before ResetPiggyBank sets the saved count to 0; the payout and its analytics below use
  // this copy.
  const int gems = TotalGemsCollectedInPiggyBank();
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::milestoneNum = RoundHalfEven2(contracts::Get<contracts::RemoteConfig>().GetDefaultValueForSkuId(sku));

  GameManagerWallet::Add(contracts::Currency::Gems, gems, {"Piggy Bank Bought"});
  const bool full = capacity > 0 && gems >= capacity;
  // Read while the full moment is still saved. No known time left counts as ended. With a
  // countdown of 1440 minutes, a bank full for 25 hours has minus one hour left and reports
  // "purchase_after_timer".
  const bool countdownEnded = full && CountdownLeft().value_or(engine::TimeSpan()) <= engine::TimeSpan();
  SendPayoutAnalytics(gems, full);
  Analytics().set_canTrackCurrencySource_VIZ(false);
  GameManagerWallet::ReportSourced(
      0, gems,
      {"Piggy Bank Bought",
       !full ? "piggy_bank_half" : (countdownEnded ? "purchase_after_timer" : "purchase_during_timer")});
  PlayerExperience::IncreaseXPForSourceAndSync();
  engine::Log::Info("[Piggy Bank] Paid " + std::to_string(gems) + " gems for " + sku);
  // Has to sit between the payout and the next tier choice: it saves the current level, which
  // SetValuesAccordingToRemoteConfig then reads.
  ResetPiggyBank();
  // Listeners see an emptied bank that still holds the bought bank's tier.
  paidOut.Invoke();
  // The next bank: a first purchase makes it a payer's.
  SetValuesAccordingToRemoteConfig();
  return true;
}

void PiggyBankMaster::SendPayoutAnalytics(int gems, bool full) {
  Global::piggy_bank_bought = full ? "piggy_bank_full" : "piggy_bank_half";
  Global::piggy_bank_gemsCount = gems;
  // The status, such as "piggy_bank_full_bought", stands just for the two sends below and is then
  // emptied, so later events do not carry it.
  Global::set_Piggy_Bank_Status(*Global::piggy_bank_bought + "_bought");
  Global::piggy_variant = Global::Piggy_Bank_Varient_for_FirebaseAnalytics();
  Analytics().SendFirebaseEvent(contracts::AnalyticsEventName::n_piggy_bank);
  Analytics().SendAnalyticsEvent(contracts::AnalyticsEventName::n_piggy_bank);
  Global::set_Piggy_Bank_Status("");
  GameManagerWallet::AddMonetized(0, gems);
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = "PiggyBank";
}

// Touches the saved state alone; the tier in memory stays until it is chosen again.
void PiggyBankMaster::ResetPiggyBank() {
  set_TotalGemsCollectedInPiggyBank(0);
  set_XpForCurrentPiggyBank(PlayerExperience::PL());
  set_PiggyBankTimerDateSetted(false);
  set_piggyBankTimerStartTime("");
  changed.Invoke();
}

void PiggyBankMaster::OnTapCheat() {
  if (!isDataSetForSession) SetValuesAccordingToRemoteConfig();
  // Added in 64 bits, so repeated fills cannot overflow an int before Held gets the sum.
  set_TotalGemsCollectedInPiggyBank(
      GameManagerWallet::Held(static_cast<int64_t>(TotalGemsCollectedInPiggyBank()) + PiggyBankGemPayOut));
  changed.Invoke();
}

// --- The cloud copy ---

contracts::PiggyBankProgress PiggyBankMaster::Progress() const {
  // The values are matched by position: start time, gems, level. The last offered product is not
  // part of the copy.
  return {piggyBankTimerStartTime(), TotalGemsCollectedInPiggyBank(), XpForCurrentPiggyBank()};
}

void PiggyBankMaster::Restore(const contracts::PiggyBankProgress& progress) {
  set_piggyBankTimerStartTime(progress.piggyBankTimerStartTime);
  // Negative numbers from the copy are raised to 0; for the level that means none saved.
  set_TotalGemsCollectedInPiggyBank(std::max(0, progress.TotalGemsCollectedInPiggyBank));
  set_XpForCurrentPiggyBank(std::max(0, progress.XpForCurrentPiggyBank));
  // The copy carries the full moment without its flag: a moment means it was written.
  set_PiggyBankTimerDateSetted(!progress.piggyBankTimerStartTime.empty());
  // The restored level may belong to another tier, so the present one is no longer valid and the
  // next IsLive chooses afresh.
  isDataSetForSession = false;
  changed.Invoke();
}

// --- The countdown ---

std::optional<engine::TimeSpan> PiggyBankMaster::CountdownLeft() const {
  const std::string text = piggyBankTimerStartTime();
  if (text.empty()) return std::nullopt;
  const engine::DateTime full = Global::ConvertDate(text);
  const engine::DateTime now = Now();
  if (full == engine::DateTime() || now == engine::DateTime()) return std::nullopt;
  const liveops::handlers::PiggyBankFirebaseData* record = Record();
  // Without a record the countdown lasts 1440 minutes, one day.
  const int minutes = record ? record->countdownTimerInMinutes : 1440;
  // Goes negative once the time has passed: full at 10:00 with 30 minutes, read at 10:45, gives
  // minus 15 minutes. Callers have to test for the end themselves.
  return full.AddMinutes(minutes) - now;
}

// Shows the two largest units and drops the rest: 25 hours and 30 minutes read "1d:1h".
std::string PiggyBankMaster::CountdownText(engine::TimeSpan left) {
  if (left.TotalDays() > 1 && left.TotalHours() > 1)
    return std::to_string(left.Days()) + "d:" + std::to_string(left.Hours()) + "h";
  if (left.TotalHours() > 1 && left.TotalMinutes() > 1)
    return std::to_string(left.Hours()) + "h:" + std::to_string(left.Minutes()) + "m";
  if (left.TotalMinutes() > 1 && left.TotalSeconds() > 1)
    return std::to_string(left.Minutes()) + "m:" + std::to_string(left.Seconds()) + "s";
  return std::to_string(left.Seconds()) + "s";
}

std::string PiggyBankMaster::NumberText(float value) {
  if (std::floor(value) == value) return std::to_string(static_cast<long long>(value));
  char buffer[32];
  // %g keeps six significant digits and no trailing zeros, so a float 0.1 prints as "0.1" without
  // its binary noise.
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
  return buffer;
}

}  // namespace offers::piggybank
