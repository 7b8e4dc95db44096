#pragma once
// The campaigns' objects in the remote-configuration registry, each taking
// over its stand-in (DataHandlerStandIns.h), built on first use:
//
// - KinoaFirebaseHandler: "TRV_Kinoa", its last text cached on the device
//   under "KinoaFirebaseDataData". The constructor applies the cached text (or
//   the defaults), so an offline start has the last online pass's record.
// - TropheeFirebaseDataHandler: "TRV_Trophee", cached under
//   "TropheeFirebaseDataData", the same way.
// - KinoaUserProgressionHandler: the player's campaign progression under
//   "kinoaProgressionPP", loaded once when built and saved only by SaveData.
// - KinoaDataHandler: the view table "Kinoa/KinoaPrefabSO", loaded once.
//
// A remote text that gives no record is logged and changes nothing: the
// handler keeps its record and the device keeps the text it had cached. A
// cached or saved text that does not read is logged and gives the defaults
// (an empty progression) while the text stays on the device until a good
// one replaces it. Main thread.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/remoteconfig/RemoteConfigDataHandler.h"
#include "core/savedkeys/SavedKeys.h"
#include "services/campaigns/CampaignRecords.h"

namespace campaigns {

inline constexpr SavedKey KINOA_FIREBASE_DATA_PP{"KinoaFirebaseDataData", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey TROPHEE_FIREBASE_DATA_PP{"TropheeFirebaseDataData", SavedKeyScope::DeviceOnly};
inline constexpr SavedKey kinoaProgressionPP{"kinoaProgressionPP"};
// The programme's final rewards already paid, one "placement|rewardId" each
// (JSON list): a grant is listed and saved before it is paid.
inline constexpr SavedKey kTropheeRewardsGranted{"TropheeRewardsGranted"};

// The campaigns whose offer reward was paid, by campaign id (JSON list).
inline constexpr SavedKey kKinoaRewardedCampaigns{"KinoaRewardedCampaigns"};

inline constexpr SavedKey kCampaignKeyList[] = {KINOA_FIREBASE_DATA_PP, TROPHEE_FIREBASE_DATA_PP, kinoaProgressionPP,
                                                kTropheeRewardsGranted, kKinoaRewardedCampaigns};
inline constexpr SavedKeyTable kCampaignKeys{"Campaigns", kCampaignKeyList};

// A record handler whose remote text must read before it is cached: a
// damaged value from the server never replaces a good cached one.
template <class TRecord, class TStandIn>
class CheckedRecordHandler : public Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<TRecord, TStandIn> {
 public:
  void ReceiveRemoteData(std::string_view rawJson) override {
    std::optional<TRecord> parsed = engine::FromJson<TRecord>(rawJson);
    if (!parsed) {
      engine::Log::Error("[Kinoa] \"" + this->preferenceKey() +
                         "\": the remote value is no record; the record and its cached text are kept");
      return;
    }
    // The authored defaults (what every ordinary run is served) are what a
    // device without a cached text reads anyway: nothing is written for them.
    if (!SavedKeyName(this->preferenceKey()).Has() && engine::ToJson(*parsed) == this->defaultText()) {
      this->ApplyData();
      return;
    }
    Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<TRecord, TStandIn>::ReceiveRemoteData(rawJson);
  }

 protected:
  explicit CheckedRecordHandler(const SavedKey& key)
      : Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<TRecord, TStandIn>(std::string(key.name)) {}
};

class KinoaFirebaseHandler
    : public CheckedRecordHandler<Corvane::Tarvello::KinoaClient::KinoaFirebaseData, ::KinoaFirebaseHandler> {
 public:
  KinoaFirebaseHandler() : CheckedRecordHandler(KINOA_FIREBASE_DATA_PP) {}
  const Corvane::Tarvello::KinoaClient::KinoaFirebaseData& KinoaFirebaseData() const { return record(); }
  void SetKinoaEventData() { ApplyData(); }
  // The registry's record; the defaults when another object is registered.
  static Corvane::Tarvello::KinoaClient::KinoaFirebaseData Current();
};

class TropheeFirebaseDataHandler
    : public CheckedRecordHandler<Corvane::Tarvello::Trophee::TropheeFirebaseData, ::TropheeFirebaseDataHandler> {
 public:
  TropheeFirebaseDataHandler() : CheckedRecordHandler(TROPHEE_FIREBASE_DATA_PP) {}
  const Corvane::Tarvello::Trophee::TropheeFirebaseData& TropheeEventFirebaseData() const { return record(); }
  void SetTropheeEventData() { ApplyData(); }
  static Corvane::Tarvello::Trophee::TropheeFirebaseData Current();
};

class KinoaUserProgressionHandler : public ::KinoaUserProgressionHandler {
 public:
  KinoaUserProgressionHandler() { LoadData(); }
  // The saved text, or an empty record (logged when the text does not read).
  void LoadData();
  // Writes the record; with synToCloud the cloud copy follows.
  void SaveData(bool synToCloud);
  Corvane::Tarvello::KinoaClient::KinoaProgressionData ProgressionData;
};

}  // namespace campaigns

namespace Corvane::Tarvello::KinoaClient::Controller {

// The view table's reader (the stand-in's name and namespace).
class KinoaDataHandlerImpl : public KinoaDataHandler {
 public:
  // Loads "Kinoa/KinoaPrefabSO" on first use; null while the file is missing
  // or does not read (each later call tries again).
  const Scriptables::KinoaPrefabSO* GetKinoaPrefabSO();
  const Scriptables::KinoaPrefabSO* KinoaPrefabNameSO() { return GetKinoaPrefabSO(); }

 private:
  std::optional<Scriptables::KinoaPrefabSO> kinoaEventPrefabNameSO_;
};

}  // namespace Corvane::Tarvello::KinoaClient::Controller

namespace campaigns {

// Registers the four objects and the popup gate over their stand-ins (once per run: a second
// call keeps the objects it finds).
void RegisterCampaignHandlers();
std::shared_ptr<KinoaUserProgressionHandler> ProgressionHandler();
Corvane::Tarvello::KinoaClient::Controller::KinoaDataHandlerImpl* ViewTable();

}  // namespace campaigns
