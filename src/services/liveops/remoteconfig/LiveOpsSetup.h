#pragma once
// The one dispatch pass of remote configuration. On RemoteConfigActivatedSignal
// it reads every key the game knows, in a fixed order (entries()), strips the
// experiment envelope around each value, records the player's experiment and
// variant, hands each payload to the handler of the feature that owns it
// through the registry (RemoteConfigDataHandler::ReceiveRemoteData to store
// and apply a new text, ApplyStoredData to apply the cached one), sets the
// A/B switches, and at the end starts the data downloads.
//
// Each entry runs guarded: an error in one is logged with its key and the pass
// goes on, so one broken handler costs neither the keys after it nor the
// downloads. A value that cannot be read, or that comes empty, never replaces
// what was saved: its handler applies its cached text (or keeps its record).
// A pass counts once per run (isDataUpdated) unless updateDataMultipleTime.
//
// An envelope ("{" first) is a JSON object: "runningStatus" (a bool, required),
// when true "experimentName" and "variantName" (stored as Global's
// experimentID and bucketID and registered for analytics with the event
// exp_register_player, at once when GameStateLabs is ready, else one frame
// after the back end's player id arrives), and "experimentData", the payload
// (an object member is written back as JSON text). Any other value is a raw
// payload passed on as it is.
//
// The A/B switch keys' names are data: KeysToFetch, read from the content
// folder's "RemoteConfig/KeysToFetch.json" (a JSON array of at least 17 texts);
// positions 0, 1, 2, 5, 6, 7, 8 and 11 to 16 are read.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/remoteconfig/IVarWrapper.h"

struct PlayfabIDCreated;
struct RemoteConfigActivatedSignal;
struct RemoteConfigFetchedSignal;

namespace liveops {

class LiveOpsSetup {
 public:
  static constexpr const char* kKeysToFetchFile = "RemoteConfig/KeysToFetch.json";
  static constexpr std::size_t kKeysToFetchCount = 17;
  static constexpr std::size_t kPreviewLength = 80;
  static constexpr std::size_t kPlanePreviewLength = 100;

  // How an entry treats the online flag and an empty payload.
  enum class Gate {
    Plane,         // always read; stored and applied
    ABSwitch,      // online only; the text stored in Global, then its switch
    Direct,        // online only; a handler's record stored and applied
    DirectFlag,    // online only; a plain record parsed here into Global's flags
    Online,        // read and stored online; applied in any case
    OnlineOnly,    // nothing offline
    OnlineIfText,  // read online, stored when not empty, applied in any case
    Always,        // read and handed over in any case
    AlwaysIfText,  // read in any case; stored and applied when it has text
    AlwaysStored,  // read in any case, stored, applied
  };
  struct Entry {
    std::string key;
    Gate gate = Gate::Online;
  };

  // The deferred registration is armed at most once per run.
  static inline bool _expRegisterPlayerDeferred = false;

  // keysToFetch: the A/B switch keys' names (LoadKeysToFetch).
  LiveOpsSetup(std::shared_ptr<IVarWrapper> remoteConfig, std::vector<std::string> keysToFetch);
  ~LiveOpsSetup();
  LiveOpsSetup(const LiveOpsSetup&) = delete;
  LiveOpsSetup& operator=(const LiveOpsSetup&) = delete;

  // The authored KeysToFetch; empty, with a warning naming why, when the file
  // is missing, unreadable or holds fewer than 17 texts.
  static std::vector<std::string> LoadKeysToFetch(const std::string& contentRoot);
  static std::vector<std::string> KeysToFetchFrom(const std::string& text, std::string* why);

  // Subscribes the two listeners (also done when made).
  void Init();

  void RemoteConfigFetchedSignalListener(const RemoteConfigFetchedSignal&);
  void RemoteConfigActivatedSignalListener(const RemoteConfigActivatedSignal&);

  // One dispatch pass.
  void DataAssignmentAndDebug();
  // The payload of one key; nothing for an empty value, an unreadable one, or
  // an envelope that cannot be read.
  std::optional<std::string> FetchDataFromRemoteConfig(std::string_view key);
  // The key's text; nothing (logged) when reading it fails.
  std::optional<std::string> GetStringValue(std::string_view key);
  // Runs one entry's action; an error is logged with the key and swallowed.
  void RunRcBlock(std::string_view key, const std::function<void()>& action);
  // "[RC] <key> FETCHED len=<n> at <time> preview=<preview>".
  static std::string LogRcFetched(std::string_view key, const std::optional<std::string>& fetched,
                                  std::size_t maxPreviewLen);
  // The first maxLength characters and "..." when longer.
  static std::string Preview(std::string_view text, std::size_t maxLength);
  // Applies one A/B switch ("Global." and the property's name).
  void ProcessData(std::string_view variableName);
  // Starts the data downloads, in order; each guarded. Sets isDataUpdated.
  void DownloadAllRequiredData();

  void DeferExpRegisterPlayerUntilVIZReady();
  void OnPlayfabIDCreatedForExpRegisterPlayer(const PlayfabIDCreated&);
  // Each frame: a pass waiting for the handlers, the deferred registration's
  // one-frame wait.
  void Tick();

  // The 75 entries of a pass, in order.
  std::vector<Entry> entries() const;

  std::shared_ptr<IVarWrapper> remoteConfig;
  bool isDataUpdated = false;
  bool updateDataMultipleTime = false;
  bool updateDataOnActivate = true;
  bool updateDataOnFetch = false;
  std::vector<std::string> KeysToFetch;
  // The content delivery network's base address, for the merge event's files.
  std::string contentBaseUrl;
  // Downloads the registry holds no object for yet (the dynamic level and
  // product data, the daily rewards, the race bots' scores, the star haul,
  // the player profiles): their features add a starter here; run in order
  // after the carnival's.
  std::vector<std::function<void()>> dynamicDownloads;
  // Whether the registry of handlers is set up (the session handler's start-up
  // registrations); a pass asked for before waits for it, checked each frame.
  // The registry's own answer when empty.
  std::function<bool()> handlersReady;
  // The online flag, asked anew at each key (MenuSystem's check).
  std::function<bool()> isOnline;

 private:
  void ApplyEntry(const Entry& entry);
  void ApplyABSwitch(std::string_view key, std::string_view property);
  void ApplyFlagRecord(std::string_view key);
  void RegisterExperiment();
  bool Online() const;
  bool HandlersReady() const;

  bool subscribed_ = false;
  bool playfabSubscribed_ = false;
  bool passWaiting_ = false;
  int sendAtFrame_ = -1;  // the deferred registration's frame, -1 when none waits
  // The registry's change stamp when it last held no data handlers (0: not known).
  mutable uint64_t handlersMissingAt_ = 0;
};

}  // namespace liveops
