/*
 * Carries the limited-time deal from its remote text to a running countdown and to paid purchases.
 * SetLTDFirebaseData parses the text and gives the record to the run's offer handler, but the
 * countdown waits until ProcessData finds every start condition met. From then on the scheduler's
 * alarm drives the handler's events and the store's DealTimer. Purchases take a separate path:
 * they read the run's record or the saved one and ignore dates, level and kill switch, so a bundle
 * bought earlier can still be paid.
 */
#include "services/offers/limitedtime/LTDOfferHandler.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "app/popups/PopUpManager.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Rewards.h"
#include "contracts/Session.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "services/offers/limitedtime/LimitedTimeKeys.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/Purchaser.h"
#include "services/store/slots/PackSlots.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace offers::limitedtime {

namespace {

constexpr const char* kLTDTag = "[LTD] ";

// The one owner of the run's handler. Instance hands out a plain pointer from here, which dangles
// after DestroyInstance, so callers look it up each time instead of keeping it.
std::unique_ptr<LTDOfferHandler>& LTDHandlerSlot() {
  static std::unique_ptr<LTDOfferHandler> handler;
  return handler;
}

// The record of this run, else the one saved when a deal was last delivered.
std::optional<LTDFirebaseData> RecordForPurchases() {
  // The result is a copy. Bundle pointers taken from it are good only as long as the caller keeps
  // that copy, which is why the callers below store it in a local first.
  if (LTDOfferHandler* handler = LTDOfferHandler::Instance(); handler && handler->firebaseData)
    return handler->firebaseData;
  const std::string saved = kLimitedTimeKeys["LTDPurchaseRecord"].GetString();
  if (saved.empty()) return std::nullopt;
  return engine::FromJson<LTDFirebaseData>(saved);
}

}  // namespace

void FetchTheDealsProducts() {
  // A store started before the record came does not know its products yet;
  // one not started declares them when it starts.
  store::Purchaser* purchaser = store::Purchaser::Instance();
  // Returning here loses nothing, because the SKUs are worked out anew from the record on the next
  // call.
  if (!purchaser || !purchaser->IsInitialized()) return;
  std::map<std::string, platform::store::ProductType> products;
  // Goes through all the bundles listed, not just the two shown. Skipping products already known
  // lets this be called repeatedly, and the map folds a SKU listed twice into one request.
  for (const std::string& sku : LTDPurchaseCallbackReceiver::ProductIds())
    if (purchaser->GetProductStatusBySkuId(sku) == store::ProductStatus::NotFetched)
      products[sku] = platform::store::ProductType::Consumable;
  if (!products.empty()) purchaser->FetchAdditionalProducts(products);
}

bool StarterPackRuns() {
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  return offers.HasStarterPackOfferHandler() && offers.IsStarterPackActive();
}

// --- The offer handler ---

LTDOfferHandler::~LTDOfferHandler() {
  // Only unsubscribes: the alarm goes with the scene.
  if (offerTimerInstance) {
    // The callbacks given to Schedule capture this handler, and the shared alarm can outlive it;
    // clearing them keeps a later tick from reaching a destroyed object.
    offerTimerInstance->Difference = nullptr;
    offerTimerInstance->OnDone = nullptr;
  }
}

LTDOfferHandler* LTDOfferHandler::Instance() { return LTDHandlerSlot().get(); }

LTDOfferHandler& LTDOfferHandler::EnsureInstance() {
  if (!LTDHandlerSlot()) {
    LTDHandlerSlot() = std::make_unique<LTDOfferHandler>();
    // Looks the handler up at each call instead of capturing it, so the hook may stay installed
    // after DestroyInstance and then answers that there is no time to show.
    store::slots::DealTimer::timeRemaining() = []() -> std::optional<double> {
      const LTDOfferHandler* handler = Instance();
      if (!handler || !handler->IsOfferActive()) return std::nullopt;
      return handler->GetTimeRemaining().TotalSeconds();
    };
  }
  return *LTDHandlerSlot();
}

void LTDOfferHandler::DestroyInstance() { LTDHandlerSlot().reset(); }

// True implies that a record is present; ProcessData relies on this when it dereferences
// firebaseData right after the check.
bool LTDOfferHandler::IsEventActive() const { return firebaseData && !firebaseData->killSwitch; }

// The level itself counts: with the default of 6, a player at level 6 qualifies and one at level 5
// does not.
bool LTDOfferHandler::IsReachedXP() const { return firebaseData && PlayerExperience::PL() >= firebaseData->unlockAtXp; }

bool LTDOfferHandler::IsOfferHasAllRewards() const { return firebaseData && firebaseData->HasRewardData(); }
bool LTDOfferHandler::IsOfferHasProperSkuId() const { return firebaseData && firebaseData->HasProperSkuID(); }
// The list always exists once a record does; an empty one is still a list.
bool LTDOfferHandler::IsOfferHasData() const { return firebaseData.has_value(); }

bool LTDOfferHandler::IsOfferVaild() const {
  const engine::DateTime now = LLUtilities::ServerDateTime::Now();
  return now >= startDate && now <= endDate;
}

// A delivered record is not enough. Both dates start at MinValue and only ProcessData converts
// them, so until it has got that far the date check fails and the deal counts as inactive.
bool LTDOfferHandler::IsOfferActive() const {
  return IsEventActive() && IsOfferVaild() && IsOfferHasData() && IsReachedXP() && IsOfferHasAllRewards() &&
         IsOfferHasProperSkuId();
}

engine::TimeSpan LTDOfferHandler::GetTimeRemaining() const {
  if (!IsOfferActive()) return engine::TimeSpan::Zero;
  return endDate - LLUtilities::ServerDateTime::Now();
}

// Each check leaves without side effects, so a call made too early costs nothing and a later one
// can still start the deal. Once the deal runs, each further call that passes the checks replaces
// the timer.
void LTDOfferHandler::ProcessData() {
  if (!IsEventActive() || !firebaseData->HasRewardData() || !firebaseData->HasProperSkuID()) return;
  if (StarterPackRuns()) return;
  // The dates are compared with the server clock, so nothing is decided before its time has been
  // fetched.
  if (!contracts::Get<contracts::Session>().isServerTimeFetched()) return;
  if (!IsReachedXP()) return;
  // A date given as 0 keeps the one converted before.
  if (firebaseData->endDate != 0)
    endDate = LLUtilities::DateTimeUtilities::GetDateFromUnixStyleValue(firebaseData->endDate);
  if (firebaseData->startDate != 0)
    startDate = LLUtilities::DateTimeUtilities::GetDateFromUnixStyleValue(firebaseData->startDate);
  // Must follow the conversion above, since it compares with the members and not with the record's
  // raw numbers.
  if (!IsOfferVaild()) return;
  FetchTheDealsProducts();
  StartOfferTimer();
  // The flag is static, so the popup is asked for once per run even if the handler is dropped and
  // made again.
  if (!isShownOnce && !StarterPackRuns()) {
    isShownOnce = true;
    PopUpManager::set_IsServerOfferEnabledForUser(true);
  }
}

void LTDOfferHandler::StartOfferTimer() {
  // The old alarm goes first; otherwise two alarms would tick for the same deal after a second
  // ProcessData.
  if (offerTimerInstance) offerTimerInstance->DeleteAlarm();
  offerTimerInstance = Utilities::Scheduler::Schedule(
      startDate, endDate, [this](engine::TimeSpan) { OnTick(); }, {}, [this] { OnEnded(); }, 0.01f, true);
  if (offerTimerInstance) offerTimerInstance->Frequency = 1.0f;
  // Tells the HUD icon to check its visibility again, since a deal can start without a screen
  // change.
  timerUpdated.Invoke();
}

void LTDOfferHandler::OnTick() {
  // A tick can arrive just after the end date; listeners then get zero instead of a negative time.
  engine::TimeSpan left = endDate - LLUtilities::ServerDateTime::Now();
  if (left < engine::TimeSpan::Zero) left = engine::TimeSpan::Zero;
  if (!offerTimerDifference.empty()) offerTimerDifference.Invoke(left);
  // The store's special slots showing the deal's bundles count down with it.
  store::slots::DealTimer::offerTimerDifference().Invoke(left.TotalSeconds());
}

void LTDOfferHandler::OnEnded() {
  // Listeners run while the alarm is still held; it is dropped only after both events.
  offerTimerEnded.Invoke();
  store::slots::DealTimer::offerTimerEnded().Invoke();
  DropAlarm();
}

void LTDOfferHandler::DropAlarm() {
  if (!offerTimerInstance) return;
  // Moving empties the member before anything else happens, so a nested call returns at the check
  // above, and the local keeps the alarm alive until DeleteAlarm has returned.
  std::shared_ptr<Utilities::Scheduler::AlarmInstance> alarm = std::move(offerTimerInstance);
  alarm->Difference = nullptr;
  alarm->OnDone = nullptr;
  alarm->DeleteAlarm();
}

// --- The remote record's handler ---

void LTDFirebaseDataHandler::SetLTDFirebaseData(std::string_view json) {
  // The qualified names are needed: inside this class, LTDFirebaseData is the data member, which
  // hides the type.
  std::optional<offers::limitedtime::LTDFirebaseData> record = offers::limitedtime::LTDFirebaseData::Parse(json);
  if (!record) {
    // An unreadable record switches the deal off for the run; the record
    // saved for purchases stays as it was.
    LTDFirebaseData.reset();
    if (LTDOfferHandler* handler = LTDOfferHandler::Instance()) handler->firebaseData.reset();
    return;
  }
  LTDFirebaseData = record;
  // Has to come before FetchTheDealsProducts, which reads the SKUs from the offer handler's
  // record. It only stores the record; ProcessData starts the deal.
  LTDOfferHandler::EnsureInstance().InitOfferData(*record);
  // Saved only after a successful parse, so the last good record remains for purchases. The text
  // is kept as received and parsed again by RecordForPurchases.
  kLimitedTimeKeys["LTDPurchaseRecord"].SetString(json);
  FetchTheDealsProducts();
  if (!record->HasRewardData())
    engine::Log::Warning(std::string(kLTDTag) + "a bundle's reward id resolves to nothing; the deal stays off");
}

void LTDFirebaseDataHandler::Register() {
  ::DependencyResolver::Register<::LTDFirebaseDataHandler, LTDFirebaseDataHandler>();
}

std::shared_ptr<LTDFirebaseDataHandler> LTDFirebaseDataHandler::Resolve() {
  // Null when the registry holds another kind of handler, such as the base one, so callers need to
  // check.
  return std::dynamic_pointer_cast<LTDFirebaseDataHandler>(::DependencyResolver::Resolve<::LTDFirebaseDataHandler>());
}

// --- The purchase receiver ---

bool LTDPurchaseCallbackReceiver::PaysFor(const std::string& sku) {
  const std::optional<LTDFirebaseData> record = RecordForPurchases();
  if (!record) return false;
  const store::catalogue::SpecialBundleData* bundle = record->GetBundleData(sku);
  // The same two conditions under which OnProcessIAPPurchase pays, so keep them in step.
  return bundle && !contracts::Get<contracts::Rewards>().GetRewardData(bundle->rewardId).empty();
}

std::vector<std::string> LTDPurchaseCallbackReceiver::ProductIds() {
  std::vector<std::string> ids;
  if (const std::optional<LTDFirebaseData> record = RecordForPurchases())
    for (const store::catalogue::SpecialBundleData& bundle : record->offerData)
      if (std::string sku = bundle.GetSkuID(); !sku.empty()) ids.push_back(std::move(sku));
  return ids;
}

bool LTDPurchaseCallbackReceiver::OnProcessIAPPurchase(const std::string& sku) {
  const std::optional<LTDFirebaseData> record = RecordForPurchases();
  if (!record) return false;
  const store::catalogue::SpecialBundleData* bundle = record->GetBundleData(sku);
  if (!bundle) return false;
  const std::vector<contracts::RewardsData> rewards =
      contracts::Get<contracts::Rewards>().GetRewardData(bundle->rewardId);
  // Checked before anything is paid or announced, so a refusal leaves the player's state
  // untouched.
  if (rewards.empty()) {
    engine::Log::Error(std::string(kLTDTag) + "the reward id " + bundle->rewardId + " of " + sku +
                       " resolves to nothing; the purchase is not taken");
    return false;
  }
  // Paying comes before both events, so their listeners already see the rewards granted.
  store::catalogue::IAPCallBackManager::PayBoughtPack(rewards);
  onPurchaseCallback.Invoke(sku);
  // An open store shows the bought bundle's effect at once (a first purchase
  // makes the player a payer, whose packs differ).
  store::catalogue::IAPCallBackManager::updateUI.Invoke();
  return true;
}

}  // namespace offers::limitedtime
