#pragma once
// The persistent starter pack: a sale of real-money starter packs that comes
// back in windows of three days (on the session's server clock) until the
// player buys one of its packs. Between two windows lies a gap of days set by
// the time service. A window's packs come from the variant's data file; the
// list in force changes with each day of the window, and every window after
// the first uses the second cycle's lists.
//
// One object for the run (Instance()), made by the offers' install. It owns
// the saved state, the countdown (one tick a second of real time), the
// automatic showings (through the popup queue's starter-pack switch), the
// offer tiles in the store's special-offer grid and the purchase: a buy asks
// the store, and the pack is paid only when the store's purchase chain hands
// over a purchase the back end found valid, once per transaction, saved in
// the same frame, before the store is told the purchase is done.
//
// The popup and the floating offer button are views of the menu scene; they
// attach themselves as PersistentPackViews.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Offers.h"
#include "engine/core/GameObject.h"
#include "engine/text/DateTime.h"
#include "services/offers/persistentpack/PersistentPackData.h"

namespace engine {
class Engine;
}

namespace offers::persistentpack {

// The popup and the floating offer button, as the menu scene builds them.
class PersistentPackViews {
 public:
  virtual ~PersistentPackViews() = default;
  // Fills the popup from the list in force (its first three packs: coins,
  // gems, combo); the popup is made when first shown.
  virtual void FillPopup(const std::vector<PersistentPackCycleData>& list) = 0;
  virtual void ShowPopup() = 0;
  virtual void HidePopup() = 0;
  virtual bool IsPopupShown() const = 0;
  virtual void SetPopupTimer(const std::string& text) = 0;
  // The floating button and its countdown.
  virtual void ShowFloatingButton(bool shown) = 0;
  virtual void SetFloatingTimer(const std::string& text) = 0;
  // Takes the language just chosen.
  virtual void LocalizeLabels() = 0;
};

class PersistentStarterPackSystem {
 public:
  explicit PersistentStarterPackSystem(engine::Engine& engine);
  static PersistentStarterPackSystem* Instance();

  // --- Saved state ---
  contracts::PersistentStarterPackValues savedValues() const;
  void set_savedValues(const contracts::PersistentStarterPackValues& values);
  int TotalLevelsPlayed() const;
  // Saves the count; while a window's countdown has started, the popup
  // queue's starter-pack item is due on each tenth level and not on the others.
  void set_TotalLevelsPlayed(int value);
  int LastLostLevel() const;
  // The same level lost twice in a row (wins in between do not count)
  // raises IsLevelLostTwoTimes.
  void set_LastLostLevel(int value);
  bool IsLevelLostTwoTimes() const { return isLevelLostTwoTimes_; }
  void set_IsLevelLostTwoTimes(bool value) { isLevelLostTwoTimes_ = value; }
  bool IsPersistentOfferAvailable() const;
  bool IsPurchasedPersistentStarterPack() const;

  // --- Run values ---
  bool shouldShowDailySurfacingPopup = false;
  bool checkAfterSixthLevel = false;
  bool fromAutoPopup = false;
  bool calledFromPopup = false;
  bool callingFromOfferStack = false;
  bool isTimerRunning() const { return isTimerRunning_; }
  bool isOfferTimerEnded() const { return isOfferTimerEnded_; }
  // Gates the popup; nothing changes it in the game.
  bool isPersistentStarterPackEnabled = true;

  // --- Data ---
  PersistentStarterPackType Variant() const;
  // Reads the variant's data file: the localized copy in the persistent
  // folder when there is one, else the packaged file. A text that does not
  // read keeps the sale off, with a log line.
  void LoadData();
  // The lists are read the first time they are needed, not at launch.
  void EnsureData() const {
    if (!dataRead_) const_cast<PersistentStarterPackSystem*>(this)->LoadData();
  }
  const std::optional<PersistentStarterPack>& data() const {
    EnsureData();
    return data_;
  }
  const std::string& dataText() const { return dataText_; }
  bool fileExistAtPersistentPath() const { return fileExistAtPersistentPath_; }
  PersistentPackCycle persistentStarterPackCycle() const { return cycle_; }
  // The list in force (the product does not choose it).
  const std::vector<PersistentPackCycleData>& GetCycleDataBySku(const std::string& sku) const;
  // The store's localized prices into the data text, written as the
  // persistent copy (once, while the data came from the package).
  void UpdatePriceToLocal();
  void WriteFilesToLocal(const std::string& text);

  // --- The sale ---
  // StartPackTimer after `seconds` (0: at the next frame).
  void CheckPersistentOfferTrigger(float seconds);
  // Starts, resumes or refuses a window, then asks for the automatic showings.
  void StartPackTimer();
  // Ends the current window (or state): tiles gone, popup closed.
  void DisableOffer();
  // One countdown tick (the run's frame hook calls it each second).
  void Tick();
  // The store's server offer data arrived: for the new starter pack's group
  // a check at the next frame, for any other group the sale's end.
  void OnServerOfferData();
  // The remaining time of the running window; none while none runs.
  std::optional<engine::TimeSpan> Remaining() const;

  // --- Views ---
  void AttachViews(PersistentPackViews* views);
  void DetachViews(PersistentPackViews* views) {
    if (views_ == views) views_ = nullptr;
  }
  PersistentPackViews* views() const { return views_; }
  void EnableOfferPopup();
  void CloseOfferPopup();
  void LocalizeBestDealOfferLabel();
  // The tiles in the store's special-offer grid ("PersistentPackTile1"...),
  // in list order.
  void InstantiatePersistentOfferObjects();
  void DestroyAllPersistentOfferStacks();
  const std::vector<engine::Ref<engine::GameObject>>& offerStackElements() const { return tiles_; }
  const std::vector<PersistentPackCycleData>& offerStackElementData() const { return tileData_; }

  // --- Purchase ---
  // Asks the store for the product; a tile's tap sets callingFromOfferStack first.
  void BuyConsumable(const std::string& sku);
  // The store's purchase chain: whether a valid purchase of `sku` is this
  // sale's, paying it when it is. A transaction pays one pack, however many
  // tiles show the product.
  bool ClaimPurchase(const std::string& sku);
  // Whether the sale would pay `sku` now.
  bool Pays(const std::string& sku) const;

 private:
  engine::DateTime Now() const;
  bool Online() const;
  bool ServerTimeFetched() const;
  bool RightStarterPackType() const;
  bool ScreenAllowsShowing() const;
  bool QuestsScreenOpen() const;
  // Marks the sale bought when the store counts the player a payer; true
  // when it is bought.
  bool MarkBoughtForAPayer();
  // Ends a running window of a bought sale.
  void EndBoughtWindow();
  void SetPersistentPackCycle();
  void StartCounting();
  void FirstCountdownStep();
  void RequestAutoPopup();
  void AutomaticShowings();
  void CheckOnlineOffline();
  void SetLocalizedPrices();
  const PersistentPackCycleData* FindPack(const std::string& sku) const;
  void PayPack(const PersistentPackCycleData& pack, size_t tileIndex);
  void Update(float unscaledDelta);

  engine::Engine& engine_;
  PersistentPackViews* views_ = nullptr;
  std::optional<PersistentStarterPack> data_;
  bool dataRead_ = false;
  std::string dataText_;
  std::optional<PersistentStarterPackType> loadedVariant_;
  bool fileExistAtPersistentPath_ = false;
  PersistentPackCycle cycle_ = PersistentPackCycle::EscalateCycle1Day1;
  bool isTimerRunning_ = false;
  bool isOfferTimerEnded_ = false;
  bool isLevelLostTwoTimes_ = false;
  std::optional<engine::TimeSpan> rememberedRemaining_;
  std::optional<float> triggerIn_;
  bool pendingAutoPopup_ = false;
  // The store's server-control handler whose data arrivals are followed.
  const void* followedServerData_ = nullptr;
  float sinceTick_ = 0;
  std::vector<engine::Ref<engine::GameObject>> tiles_;
  std::vector<PersistentPackCycleData> tileData_;
  engine::Ref<engine::GameObject> tileGrid_;

  friend void InstallPersistentPackForRun(engine::Engine& engine);
};

}  // namespace offers::persistentpack
