#pragma once
// The game's side of the merge module's port: the module starts only while
// the device is online and the session knows the server's time, and is tried
// again when the run's first server time arrives. Starting takes the three
// remote records from their handler, sets the in-house server clock (and the
// clock option the core record names) and reads the progression kept on the
// device. Each save writes the progression on the device at once; nothing
// here adds experience or asks for a cloud save per change.
//
// The player's data wipe deletes the kept progression (the record in memory
// stays as it is until the next start).
//
// Once started, a schedule pass runs at once, on every screen change of the
// game and when the device is back online: when the player reaches the
// download trigger or the unlock trigger, the data document is fetched (once
// accepted it is not fetched again this run), then the generic bundle, then
// the schedule decides the active event (a new one starts, a dropped one is
// force-closed, an ended one leads to the end flow) and the HUD icon is told
// to show or to go. A document or bundle that fails keeps the event closed
// and is asked for again on the next pass.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/text/DateTime.h"
#include "events/merge/data/EventCoreData.h"
#include "events/merge/data/LiveOpsRecords.h"
#include "events/merge/energy/LiveOpsSettings.h"
#include "events/merge/flow/MergeEventProgression.h"
#include "events/merge/port/EventSchedule.h"

namespace events {
class EventRunHooks;
}
namespace contracts {
struct RewardsData;
}
namespace Vessik::Engine::AssetHandler {
class IAssetHandler;
}
namespace Corvane::Modules::MergeEvent {
class ResourcesManager;
}
namespace Corvane::Modules::EnergySystem::Handlers {
class EnergyHandler;
}

namespace events::merge {

class MergeEventPort {
 public:
  struct Host {
    std::function<bool()> online;
    std::function<bool()> serverTimeFetched;
    // The server's time (the leagues' clock, set by the session).
    std::function<engine::DateTime()> serverNow;
    // The player's level, which the download and unlock triggers compare.
    std::function<int64_t()> playerLevel;
    // The asset handler the bundles come through (one for the run when unset).
    std::shared_ptr<Vessik::Engine::AssetHandler::IAssetHandler> assetHandler;
    // The game's run hooks (the first server time, screen changes, the wipe);
    // off in tests that drive the port themselves.
    bool hearRun = true;
  };
  static Host Game();

  explicit MergeEventPort(Host host = Game());
  ~MergeEventPort();

  // Starts the module when the host allows it; true once started.
  bool Init();
  bool IsInitialized() const { return initialized_; }

  Corvane::Modules::MergeEvent::Progression::Modals::MergeEventProgression& EventData() { return eventData_; }
  const Corvane::Modules::MergeEvent::MergeEventLiveOpsInfo& CoreLiveOpsInfo() const { return core_; }
  const Corvane::Modules::EnergySystem::LiveOps::LiveOpsSettings& EnergySystemLiveOpsInfo() const { return energy_; }
  const Corvane::Modules::MergeEvent::ExtensionDealLiveOpsInfo& ExtensionDealLiveOpsInfo() const { return extension_; }

  // The schedule pass (see the top of the file); nothing before the start.
  void HandlePreDownload();
  bool IsUnlocked() const;
  bool IsGenericDownload() const;
  bool IsMetaDownloaded() const { return isMetaDownloaded_; }
  // The active event's id; 0 while none runs.
  uint8_t EventId() const { return eventId_; }
  const Corvane::Modules::MergeEvent::EventMeta* CurrentEventMeta() const;
  Corvane::Modules::MergeEvent::ResourcesManager& Resources() { return *resources_; }
  // The active event's energy wallet; none without an active event or with
  // the energy settings off.
  Corvane::Modules::EnergySystem::Handlers::EnergyHandler* EnergySystem() { return energySystem_.get(); }
  // The schedule over the port's records and the kept document.
  Corvane::Modules::MergeEvent::EventSchedule Schedule();
  // Whole seconds since 1970 of the module's clock.
  static int64_t ClockNow();

  // The event's own bundle and the played events' sticker bundles; the local
  // path of the main bundle. Progress and the end come through the two events.
  std::string LoadAssets(uint8_t eventId);
  // The generic and the active event's bundles and every played event's stickers are here.
  bool IsAssetReady() const;
  engine::Event<float> AssetDownloadProgressEvent;
  engine::Event<bool, std::string> AssetDownloadCompleteEvent;
  // The HUD icon's two signals: an event is active (show it), none is (hide it).
  engine::Event<> CreateHudIconSignal;
  engine::Event<> DestroyHudIconSignal;
  // An event's end came: the end flow waits in the game's popup queue.
  engine::Event<> EndFlowRequested;

  // --- The end of the running event (its end screens close it) ---
  // The end flow's first screen: the unclaimed rewards, else the
  // completion, the extension deal or the expiry.
  Corvane::Modules::MergeEvent::EndScreen EndFlowScreen();
  // The running event marked Expired (its computed end kept) or Completed
  // (ended now); either leaves no active event and is kept with the cloud copy.
  void ExpireCurrentEvent();
  void CompleteCurrentEvent();
  // Whether another event can follow once the cool-down (minutes) is over.
  bool CoolDownCheckForNextEvent(int64_t& coolDownInMinutes);

  // --- The tutorial: the main chain's steps and the energy's trigger step ---
  // The chain's step for `screen` (the module's EventScreen number) once the
  // chain has reached it (the step after the last completed); else none.
  const Corvane::Modules::MergeEvent::RootFtueStep* GetRootFtueStep(int screen) const;
  // The chain moves on by one (kept with the cloud copy).
  void CompleteRootFtueStep();
  // Ends the step on screen (the overlay lowers what it raised).
  void HideFtueStep();
  const Corvane::Modules::MergeEvent::RootFtueStep* GetNextRootFtueStep(int screen);
  // Runs the checks a spend of energy asked for in the frame before: the
  // energy's trigger step for the new balance shows once per event.
  void TickTutorial();

  // --- The module's analytics, through the game's free-named events ---
  // The metrics and attributes fill "custom_metric_1".. and
  // "custom_attrib_1".. (four of each at least: 0 and "null" when not given).
  void TrackEvent(const std::string& eventName, const std::vector<double>& metrics,
                  const std::vector<std::string>& attributes);
  // "ui_btn_click" with the event's id, the button and the screen (and the
  // street's analytics id when asked).
  void TrackUiButtonClick(const std::string& button, const std::string& screen, bool sendCityNumber = false);
  // "currency_sourced": the amounts (coins, gems, tokens, energy), then
  // "merge_event", the event's id and the energy's source and purchase kind
  // when given.
  void TrackCurrencySource(int64_t coins, int64_t gems, int64_t token, int64_t energy,
                           const std::string& energySource = {}, const std::string& energyPurchaseType = {});

  // --- The host's wallet for the module's prices (0 coins, 1 gems) ---
  // Another currency logs a warning: balance 0, nothing taken.
  int64_t GetCurrencyWalletBalance(int currencyType) const;
  // Takes the price through the rewards' DeductCurrencies; refused (false,
  // nothing taken) when the balance does not cover it or the value is below 1.
  bool DeductCurrencyWalletBalance(int currencyType, int value);
  enum class RefillResult { Bought, NotEnough, NothingToBuy };
  // One energy refill at the energy settings' price: refillCount units (the
  // units up to the maximum when the settings name none), over the maximum
  // when bought; nothing is taken when the wallet is short or the wallet of
  // energy is full with nothing named to buy.
  RefillResult PurchaseEnergyRefill();

  // --- Rewards into the game (module types 0 coins, 1 gems, 4 No-Burn, 5 Jukebox) ---
  // The game's reward of a milestone as (module type, count); a group's
  // first entry, (-1, 0) for a group the game does not know.
  std::pair<int, int64_t> GetRewardInfo(const Corvane::Modules::MergeEvent::MilestoneReward& reward) const;
  // Pays through the rewards' GiveRewards; false (nothing paid) for a count
  // below 1, a module type without a game reward, or an unknown group.
  bool HandleReward(int rewardType, int64_t count);
  bool HandleReward(const std::string& rewardGroupId);
  bool HandleReward(const Corvane::Modules::MergeEvent::MilestoneReward& reward);
  // An unlocked milestone of the running event, paid once: its record turns
  // Claimed and is kept before the payment; false when it is not Unclaimed.
  bool ClaimMilestone(int rewardId);

  // Writes the progression on the device; `canUpdateToCloud` marks the save
  // points whose change the cloud copy takes at the level's end or on leaving.
  void SaveProgression(bool canUpdateToCloud);
  void ResetPreferenceSignal();
  // The cloud copy: the held progression for the snapshot, and a restored
  // copy that reads replacing it (kept on the device, no upload asked).
  std::string ReadLocalDataToSaveInCloud() const { return eventData_.ToString(); }
  void UpdateDataFromCloud(const std::string& json);

 private:
  Host host_;
  bool initialized_ = false;
  Corvane::Modules::MergeEvent::MergeEventLiveOpsInfo core_;
  Corvane::Modules::EnergySystem::LiveOps::LiveOpsSettings energy_;
  Corvane::Modules::MergeEvent::ExtensionDealLiveOpsInfo extension_;
  Corvane::Modules::MergeEvent::Progression::Modals::MergeEventProgression eventData_;
  std::unique_ptr<Corvane::Modules::MergeEvent::ResourcesManager> resources_;
  std::unique_ptr<Corvane::Modules::EnergySystem::Handlers::EnergyHandler> energySystem_;
  std::vector<Corvane::Modules::MergeEvent::EventMeta> noEvents_;
  bool isMetaDownloaded_ = false;
  bool wasOnline_ = false;
  uint8_t eventId_ = 0;
  int previousCheckEventId_ = -1;
  int totalDownload_ = 0;
  int completeDownload_ = 0;
  std::vector<uint8_t> eventIdsToDownloadStickers_;
  std::unique_ptr<events::EventRunHooks> hooks_;
  uint32_t lastEnergyBalance_ = 0;
  bool energyTriggerCheckDue_ = false;
  // The energy's trigger step on screen, until its tap.
  std::optional<Corvane::Modules::MergeEvent::TriggerFtue> triggerFtueStep_;
  bool listeningToTutorial_ = false;

  void OnMetaDataDownloaded(bool status);
  void CheckCurrentInfo();
  void InitializeEnergySystem();
  void OnEnergyCountChanged();
  void CheckForTheEnergyTriggerFtue();
  void OnTryToCheckNextFtue();
  // The HUD button's countdown ended: an ended event's button goes and its end flow is asked for.
  void OnCheckForEventExpire();
  void CloseRunningEvent();
  void TrackRewardSources(const std::vector<contracts::RewardsData>& granted);
  void OnEventDownloadProgress(float p);
  void DownloadNextSticker();
};

}  // namespace events::merge
