#pragma once
// The PocketsFull offer wall: a button opens the partner's page in the
// browser, at the address the back end signs for the user id the game names
// (its advertising id when it may be used, else this device's id). The hash
// that proves the address is the game's is made by the back end with the
// partner's secret (a setting of the back end, never held by the game:
// GET /ads/offerwall/url, AdsProtocol.h). The partner rewards the completed
// offers itself; the game grants nothing for them.
//
// The live-ops record "TRV_PocketsFull" carries the kill switch, on by
// default: while it is on, the button is hidden and a tap does nothing. The
// remote-configuration pass does not hand that key to anyone, so the switch
// stays on unless SetFirebaseData is given a record that turns it off.
//
// Neither the advertising id nor the device's model or name is written to
// the log: only that an id was set, and where it came from.

#include <optional>
#include <string>
#include <string_view>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/json/JsonRecord.h"

namespace engine {
class Engine;
namespace ui {
class Button;
}
}  // namespace engine

namespace ads::pocketsfull {

struct PocketsFullLiveOpsData {
  TRV_JSON_FIELDS(PocketsFullLiveOpsData, killSwitch)
  bool killSwitch = true;
};

// The registry's object for "PocketsFullLiveOpsHandler".
class PocketsFullLiveOpsHandler : public ::PocketsFullLiveOpsHandler {
 public:
  const PocketsFullLiveOpsData& LiveOpsData() const { return liveOpsData_; }
  // An absent or empty text changes nothing; otherwise the text is read into
  // the record and logged; a text that gives no record keeps the kill switch on.
  void SetFirebaseData(std::string_view rawJson);
  void ReceiveRemoteData(std::string_view rawJson) override { SetFirebaseData(rawJson); }

 private:
  PocketsFullLiveOpsData liveOpsData_;
};

// The run's live-ops handler (the registry's), or null before the run's install.
PocketsFullLiveOpsHandler* LiveOps();
// The kill switch as the run holds it: on without a handler.
bool KillSwitchOn();

// The scene component behind the offer wall's button. The button is wired
// while the handler is enabled and shown only while the kill switch is off.
class PocketsFullHandler : public engine::Behaviour {
 public:
  TRV_COMPONENT(PocketsFullHandler, "Corvane.PocketsFull.Manager.PocketsFullHandler")
  engine::Ref<engine::ui::Button> offerwallButton;

  // The user id the wall's address is asked for: the advertising id when
  // the platform gives one (not limited, not empty), else this device's id.
  const std::string& advertisementId() const { return advertisementId_; }
  void SetAdvertisingID(const std::string& id);

  // The button's tap: the back end's address for the user id, opened with
  // the platform's link opener on a later frame. Nothing while the kill
  // switch is on, in the scene "MergeGame", or while an address is on its way.
  void OnOfferWallButtonClicked();
  bool asking() const { return asking_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The advertising id, else the device's id.
  std::string GetAdvertisingID();
  void ShowButton();

  std::string advertisementId_;
  bool asking_ = false;
};

void InstallForRun(engine::Engine& engine);

}  // namespace ads::pocketsfull
