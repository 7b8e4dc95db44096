#pragma once
// The rolling offers' front (RollingOffersManager): it owns the progression,
// the event manager and the countdown, takes the live-ops record, and turns a
// truck's claim into a grant.
//
// A claim goes by the truck's type: a free truck is granted at once; an ad
// truck is granted once the ads flow reports that the back end granted the
// showing of "Rolling_Offers"; a golden truck only starts the store's
// purchase, and is granted when the store's purchase chain hands this
// feature's receiver a validated purchase of its product. The receiver pays
// the offer of the product bought (the pending golden truck when it carries
// that product, else the first offer of the chain that does), once per
// transaction, in the call itself; a product whose rewards do not resolve is
// not taken, so the store never records a purchase that brought nothing.
//
// A grant advances the saved chain by one when the offer granted is the one
// at the front; the trucks on screen then play their feedback, and the
// screen rolls the chain once the claim's animation has ended.
//
// One manager for the run, an engine service (Instance()).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Rewards.h"
#include "services/offers/rollingoffers/RollingOffersEvent.h"
#include "services/offers/rollingoffers/RollingOffersLiveOps.h"
#include "services/offers/rollingoffers/RollingOffersModel.h"

namespace engine {
class Engine;
}

namespace offers::rollingoffers {

// What the feature asks of the rest of the game; each member is the game's
// own unless a test replaces it.
struct RollingOffersBinding {
  std::function<engine::DateTime()> now;
  std::function<bool()> hasInternetConnection;
  std::function<PlayerStanding()> player;
  std::function<std::vector<contracts::RewardsData>(const std::string& rewardId)> rewardsFor;
  std::function<void(const std::vector<contracts::RewardsData>&)> giveRewards;
  // The ads flow for "Rolling_Offers": told true once the back end granted
  // the showing, false when it ended without a reward.
  std::function<void(std::function<void(bool granted)>)> showAd;
  std::function<bool()> isAdReady;
  std::function<void()> loadAd;
  // Starts the store's purchase (its start first when needed).
  std::function<void(const std::string& skuId)> buy;
  // The store learns of products named after it started.
  std::function<void(const std::vector<std::string>& skuIds)> fetchProducts;
  std::function<void()> saveToCloud;
  // The popup queue: the main screen's switch is set and the list rebuilt.
  std::function<void()> queueAutoPopup;
  // The bundle: whether it is open, whether its saved version differs from
  // the record's, and its load (in the background).
  std::function<bool()> isBundleLoaded;
  std::function<bool()> isBundleVersionMismatch;
  std::function<void(bool inBackground)> loadBundle;
  // The bundle's pictures are loaded: the main screen is made and handed to
  // the popup queue.
  std::function<void()> onBundleLoaded;
};
RollingOffersBinding GameBinding();

class RollingOffersManager {
 public:
  explicit RollingOffersManager(RollingOffersBinding binding = GameBinding());
  ~RollingOffersManager();

  static RollingOffersManager* Instance();
  static void InstallForRun(engine::Engine& engine);

  // The record in use (the live-ops handler's, else the defaults).
  const RollingOffersLiveOpsData& LiveOpsData() const;
  RollingOffersProgressionHandler& ProgressionHandler() { return progression_; }
  const RollingOffersProgressionHandler& ProgressionHandler() const { return progression_; }
  RollingOffersEventManager& EventManager() { return *eventManager_; }
  RollingOffersTimerHandler& TimerHandler() { return timer_; }
  RollingOffersBinding& binding() { return binding_; }

  // While the main screen has not opened by itself in this run.
  bool CanShowPopup() { return !progression_.ProgressionData().isAutoPopupShownOnEventStart; }
  void CheckAndEnableRollingOffersPopup();
  // Each entry to the city map.
  void CheckForRollingOfferEventRunning();
  // The popup queue showed the main screen.
  void MarkAutoPopupShownOnEventStart();
  // The developer panel's reset: a fresh record, saved and synced.
  void ResetProgressionData();

  // A truck's claim (RollingOfferStartClaimProcess).
  void OnRollingOfferStartClaimProcess(const RollingOfferStartClaimProcess& process);
  // Grants the offer and advances the chain when it is the front offer.
  void DistributeRewards(const std::optional<OffersData>& offer);

  // The store's purchase chain: true when the product was a rolling offer's,
  // granted in this call.
  bool OnProcessIAPPurchase(const std::string& skuId);
  // It would be paid now: an offer of the chain carries it and its rewards
  // resolve.
  bool PaysFor(const std::string& skuId) const;
  // The products of the golden trucks.
  std::vector<std::string> ProductIds() const;

  // The record's products the store has not been told of are fetched.
  void TakeRecord();

 private:
  const OffersData* OfferForPurchase(const std::string& skuId) const;
  void OnAdClosed(bool granted);

  RollingOffersBinding binding_;
  mutable std::shared_ptr<RollingOffersLiveOpsHandler> handler_;
  RollingOffersProgressionHandler progression_;
  RollingOffersTimerHandler timer_;
  std::unique_ptr<RollingOffersEventManager> eventManager_;
  std::vector<std::string> fetchedIds_;
  bool adInFlight_ = false;
};

// The rolling offers' receiver in the store's purchase chain (after the
// store catalogue, before the no-ads offer): it answers for the products of
// the golden trucks through the run's manager, which grants the bought offer
// in the same call and then fires RollingOfferPuchaseSuccessSignal, which
// the golden trucks on the screen answer. Stateless; false while the
// rolling offers have no manager.
class RollingOffersPurchaseCallbackReceiver {
 public:
  static bool OnProcessIAPPurchase(const std::string& skuId);
  static bool PaysFor(const std::string& skuId);
  static std::vector<std::string> ProductIds();
};

}  // namespace offers::rollingoffers
