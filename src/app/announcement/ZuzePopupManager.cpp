/*
 * Decides whether the Zuze popup goes into the popup queue, from a cached remote JSON record and a
 * saved progress JSON record. Remote text is stored first and then parsed from the cache into the
 * handler's record, which the manager reads through a pointer. Progress is never held in memory: a
 * read parses the saved text, and a change rewrites the whole record and then asks for a cloud
 * save.
 */
#include "app/announcement/ZuzePopupManager.h"

#include <optional>

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/PopUps.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Engine.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"

namespace Corvane::Tarvello::ZuzePopup {

// The default JSON must be in place before the body runs, because SetZuzePopupData falls back on
// it when nothing is cached.
ZuzePopupFirebaseDataHandler::ZuzePopupFirebaseDataHandler()
    : rawDefaultDataZuzePopup(engine::ToJson(::Corvane::Tarvello::ZuzePopup::ZuzePopupFirebaseData{})) {
  SetZuzePopupData();
}

std::string ZuzePopupFirebaseDataHandler::FirebaseZuzePopupData() const {
  return Global::CatalogueKey(ZuzePopupFirebaseDataPP).GetString(rawDefaultDataZuzePopup);
}

void ZuzePopupFirebaseDataHandler::set_FirebaseZuzePopupData(std::string_view json) {
  Global::CatalogueKey(ZuzePopupFirebaseDataPP).SetString(json);
}

void ZuzePopupFirebaseDataHandler::SetZuzePopupData() {
  std::optional<::Corvane::Tarvello::ZuzePopup::ZuzePopupFirebaseData> parsed =
      engine::FromJson<::Corvane::Tarvello::ZuzePopup::ZuzePopupFirebaseData>(FirebaseZuzePopupData());
  // The record is replaced as a whole, so a text that fails to parse also drops an earlier
  // enableFeature of false and puts it back to true.
  ZuzePopupFirebaseData = parsed.value_or(::Corvane::Tarvello::ZuzePopup::ZuzePopupFirebaseData{});
}

void ZuzePopupFirebaseDataHandler::ReceiveRemoteData(std::string_view rawJson) {
  // The store comes first because SetZuzePopupData takes its text from the cache; the other way
  // round it would apply the previous text.
  set_FirebaseZuzePopupData(rawJson);
  SetZuzePopupData();
}

// A handler of another class leaves handler_ null, and CanShowZuzePopup then answers false.
ZuzePopupManager::ZuzePopupManager(std::shared_ptr<::ZuzePopupFirebaseDataHandler> handler)
    : handler_(std::dynamic_pointer_cast<ZuzePopupFirebaseDataHandler>(std::move(handler))) {}

const ZuzePopupFirebaseData* ZuzePopupManager::ZuzePopupFirebaseData() const {
  // Points into the handler's own record, so later remote data shows through the same pointer.
  return handler_ ? &handler_->ZuzePopupFirebaseData : nullptr;
}

ZuzePopupProgress ZuzePopupManager::SavedProgress() {
  const std::string text = Global::ZuzePopupProgress();
  if (text.empty()) return {};
  return engine::FromJson<::Corvane::Tarvello::ZuzePopup::ZuzePopupProgress>(text).value_or(
      ::Corvane::Tarvello::ZuzePopup::ZuzePopupProgress{});
}

void ZuzePopupManager::StoreProgress(const ::Corvane::Tarvello::ZuzePopup::ZuzePopupProgress& progress) {
  Global::set_ZuzePopupProgress(engine::ToJson(progress));
}

ZuzePopupProgress ZuzePopupManager::ZuzePopupProgress() const { return SavedProgress(); }

void ZuzePopupManager::set_ZuzePopupProgress(const ::Corvane::Tarvello::ZuzePopup::ZuzePopupProgress& progress) {
  // Stored before the cloud save is asked for, so that the snapshot can carry the new record.
  StoreProgress(progress);
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

void ZuzePopupManager::CheckAndEnableZuzePopup() {
  if (!CanShowZuzePopup()) return;
  contracts::PopUps& queue = contracts::Get<contracts::PopUps>();
  // The flag goes up before the re-read, so that the re-read can find it.
  queue.set_IsZuzePopupEnableForUser(true);
  queue.ReadDetailsForcefully();
}

bool ZuzePopupManager::CanShowZuzePopup() const {
  const auto* remote = ZuzePopupFirebaseData();
  // With enableFeature true and both progress flags false the answer is true; once
  // SetZuzePopupShown has run it is false.
  if (!remote || !remote->enableFeature) return false;
  const auto progress = ZuzePopupProgress();
  return !progress.isNewUser && !progress.hasShownPopup;
}

void ZuzePopupManager::SetNewUser() {
  // Starts from the saved record so that hasShownPopup keeps its value when the whole record is
  // written back.
  auto progress = ZuzePopupProgress();
  progress.isNewUser = true;
  set_ZuzePopupProgress(progress);
}

void ZuzePopupManager::SetZuzePopupShown() {
  auto progress = ZuzePopupProgress();
  progress.hasShownPopup = true;
  set_ZuzePopupProgress(progress);
}

void ZuzePopupDependencies::Initialize() {
  ::DependencyResolver::Register<::ZuzePopupFirebaseDataHandler,
                                 ::Corvane::Tarvello::ZuzePopup::ZuzePopupFirebaseDataHandler>();
  ::DependencyResolver::Register<::ZuzePopupManager, ::Corvane::Tarvello::ZuzePopup::ZuzePopupManager>();
}

std::shared_ptr<ZuzePopupFirebaseDataHandler> ZuzePopupDependencies::ZuzePopupFirebaseDataHandler() {
  return std::dynamic_pointer_cast<::Corvane::Tarvello::ZuzePopup::ZuzePopupFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::ZuzePopupFirebaseDataHandler>());
}

std::shared_ptr<ZuzePopupManager> ZuzePopupDependencies::ZuzePopupManager() {
  return std::dynamic_pointer_cast<::Corvane::Tarvello::ZuzePopup::ZuzePopupManager>(
      ::DependencyResolver::Resolve<::ZuzePopupManager>());
}

}  // namespace Corvane::Tarvello::ZuzePopup
