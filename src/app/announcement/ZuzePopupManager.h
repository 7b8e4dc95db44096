#pragma once
// The decision behind the one-time Zuze introduction: the remote switch, the
// saved progress record, and whether the popup is queued.
//
// Both objects take over the remote-configuration registry's stand-ins
// (::ZuzePopupFirebaseDataHandler, ::ZuzePopupManager):
// ZuzePopupDependencies::Initialize, run after DataDependencies::Initialize,
// maps the stand-ins' types to the classes below, so the registry's properties
// build these; ZuzePopupDependencies hands them out with their own types.
//
//   auto zuze = ZuzePopupDependencies::ZuzePopupManager();
//   zuze->CheckAndEnableZuzePopup();   // on every city map entry
//   zuze->SetNewUser();                // the first level's coffee-drop step

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "engine/json/JsonRecord.h"

namespace Corvane::Tarvello::ZuzePopup {

// The remote switch, under the remote-configuration key "TRV_ZuzePopup".
struct ZuzePopupFirebaseData {
  TRV_JSON_FIELDS(ZuzePopupFirebaseData, enableFeature)
  bool enableFeature = true;
};

// The saved progress, JSON under "ZuzePopupProgress"; the cloud snapshot
// carries it as well.
struct ZuzePopupProgress {
  TRV_JSON_FIELDS(ZuzePopupProgress, isNewUser, hasShownPopup)
  // The player met the first-level step that marks new players.
  bool isNewUser = false;
  bool hasShownPopup = false;
};

class ZuzePopupFirebaseDataHandler : public ::ZuzePopupFirebaseDataHandler {
 public:
  static constexpr std::string_view RemoteConfigKey = "TRV_ZuzePopup";
  static constexpr std::string_view ZuzePopupFirebaseDataPP = "ZuzePopupFirebaseData";

  // Parses whatever is cached, so the switch is usable offline from the start.
  ZuzePopupFirebaseDataHandler();

  const std::string rawDefaultDataZuzePopup;
  ::Corvane::Tarvello::ZuzePopup::ZuzePopupFirebaseData ZuzePopupFirebaseData;

  // The cached remote JSON, or the default JSON while nothing is cached.
  std::string FirebaseZuzePopupData() const;
  void set_FirebaseZuzePopupData(std::string_view json);
  // Parses the cached JSON; a text that gives no record leaves a default
  // record (the popup allowed).
  void SetZuzePopupData();

  // The dispatcher's new text: cached, then applied.
  void ReceiveRemoteData(std::string_view rawJson) override;
};

class ZuzePopupManager : public ::ZuzePopupManager {
 public:
  static constexpr std::string_view ZuzePopupProgressPP = "ZuzePopupProgress";

  using Dependencies = std::tuple<::ZuzePopupFirebaseDataHandler>;
  explicit ZuzePopupManager(std::shared_ptr<::ZuzePopupFirebaseDataHandler> handler);

  // The handler's record; null while the registry has no such handler.
  const ::Corvane::Tarvello::ZuzePopup::ZuzePopupFirebaseData* ZuzePopupFirebaseData() const;

  // The saved record; a missing or unreadable text gives a fresh one.
  ::Corvane::Tarvello::ZuzePopup::ZuzePopupProgress ZuzePopupProgress() const;
  // Saves the record and asks for a cloud save.
  void set_ZuzePopupProgress(const ::Corvane::Tarvello::ZuzePopup::ZuzePopupProgress& progress);
  // The saved record and its store without a cloud save (the cloud copy's
  // capture and restore), with or without the manager.
  static ::Corvane::Tarvello::ZuzePopup::ZuzePopupProgress SavedProgress();
  static void StoreProgress(const ::Corvane::Tarvello::ZuzePopup::ZuzePopupProgress& progress);

  // Raises the queue's flag for the popup and has the queue re-read, when the
  // rule allows it.
  void CheckAndEnableZuzePopup();
  // Switched on remotely, never shown, and the player is not a new one.
  bool CanShowZuzePopup() const;
  void SetNewUser();
  void SetZuzePopupShown();

 private:
  std::shared_ptr<ZuzePopupFirebaseDataHandler> handler_;
};

class ZuzePopupDependencies {
 public:
  // Re-maps the registry's two stand-ins to the classes above.
  static void Initialize();
  // The shared objects; null before the registries know them.
  static std::shared_ptr<::Corvane::Tarvello::ZuzePopup::ZuzePopupFirebaseDataHandler> ZuzePopupFirebaseDataHandler();
  static std::shared_ptr<::Corvane::Tarvello::ZuzePopup::ZuzePopupManager> ZuzePopupManager();
};

}  // namespace Corvane::Tarvello::ZuzePopup
