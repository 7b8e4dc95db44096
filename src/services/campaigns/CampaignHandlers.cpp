/*
 * Binds the campaign classes into the dependency registry and gives typed access to them.
 * RegisterCampaignHandlers maps each base type to its campaign class; the Current functions,
 * ProgressionHandler and ViewTable then resolve the base type and cast down, so they find a
 * campaign object only while that mapping stands. Player progress moves between ProgressionData
 * and its saved key through LoadData and SaveData.
 */
#include "services/campaigns/CampaignHandlers.h"

#include <typeindex>

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "services/campaigns/PopupConditions.h"

namespace campaigns {
namespace {

using Corvane::Tarvello::KinoaClient::KinoaFirebaseData;
using Corvane::Tarvello::KinoaClient::KinoaProgressionData;
using Corvane::Tarvello::KinoaClient::Controller::KinoaDataHandlerImpl;
using Corvane::Tarvello::Trophee::TropheeFirebaseData;

// Whether the registry maps StandIn to Impl already (a second registration
// would drop the object built, with the record it holds).
template <class StandIn, class Impl>
void RegisterOnce() {
  const auto& types = ::DependencyResolver::types();
  const auto mapped = types.find(std::type_index(typeid(StandIn)));
  // Both the key and the class must match: a base type mapped to some other class is registered
  // anew.
  if (mapped != types.end() && mapped->second.implementation == typeid(Impl)) return;
  ::DependencyResolver::Register<StandIn, Impl>();
}

}  // namespace

KinoaFirebaseData KinoaFirebaseHandler::Current() {
  auto handler =
      std::dynamic_pointer_cast<KinoaFirebaseHandler>(::DependencyResolver::Resolve<::KinoaFirebaseHandler>());
  // The type is written in full because the method of the same name hides it inside this class.
  // The record is returned by value, so a caller's copy does not follow later remote data.
  return handler ? handler->KinoaFirebaseData() : Corvane::Tarvello::KinoaClient::KinoaFirebaseData{};
}

TropheeFirebaseData TropheeFirebaseDataHandler::Current() {
  // The cast gives null when the registry holds another class, and the caller then gets a default
  // record.
  auto handler = std::dynamic_pointer_cast<TropheeFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::TropheeFirebaseDataHandler>());
  return handler ? handler->TropheeEventFirebaseData() : TropheeFirebaseData{};
}

// A repeated call replaces ProgressionData whole, so changes that were not saved are lost.
void KinoaUserProgressionHandler::LoadData() {
  const std::string text = kinoaProgressionPP.GetString();
  engine::Log::Info("[Kinoa] PlayerProgression data - " + text);
  if (text.empty()) {
    ProgressionData = {};
    return;
  }
  std::optional<KinoaProgressionData> read = engine::FromJson<KinoaProgressionData>(text);
  if (!read) {
    // The text stays saved: only a SaveData writes over it.
    engine::Log::Error("[Kinoa] PlayerProgression data does not read; the campaigns start from an empty record");
    ProgressionData = {};
    return;
  }
  ProgressionData = std::move(*read);
}

void KinoaUserProgressionHandler::SaveData(bool synToCloud) {
  // Written before the cloud save is asked for; in the other order the upload could carry the
  // previous text.
  kinoaProgressionPP.SetString(engine::ToJson(ProgressionData));
  if (synToCloud) contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

void RegisterCampaignHandlers() {
  RegisterOnce<::KinoaFirebaseHandler, KinoaFirebaseHandler>();
  RegisterOnce<::TropheeFirebaseDataHandler, TropheeFirebaseDataHandler>();
  RegisterOnce<::KinoaUserProgressionHandler, KinoaUserProgressionHandler>();
  RegisterOnce<Corvane::Tarvello::KinoaClient::Controller::KinoaDataHandler, KinoaDataHandlerImpl>();
  RegisterOnce<::KinoaPopupConditionChecker, KinoaPopupConditionChecker>();
}

std::shared_ptr<KinoaUserProgressionHandler> ProgressionHandler() {
  // Null when another class is registered, so callers must test the result.
  return std::dynamic_pointer_cast<KinoaUserProgressionHandler>(
      ::DependencyResolver::Resolve<::KinoaUserProgressionHandler>());
}

// The shared pointer ends with the return statement, so the raw pointer lives only as long as the
// registry's own hold. Registering the type again could end it, which RegisterOnce avoids. Null
// when the cast fails.
KinoaDataHandlerImpl* ViewTable() {
  // The registry keeps the object for the run.
  return std::dynamic_pointer_cast<KinoaDataHandlerImpl>(
             ::DependencyResolver::Resolve<Corvane::Tarvello::KinoaClient::Controller::KinoaDataHandler>())
      .get();
}

}  // namespace campaigns

namespace Corvane::Tarvello::KinoaClient::Controller {

const Scriptables::KinoaPrefabSO* KinoaDataHandlerImpl::GetKinoaPrefabSO() {
  // A filled optional means the table was read. It is not assigned again after that, so the
  // pointers given out stay good for this object's life. A failed read leaves it empty and is
  // logged on each call.
  if (kinoaEventPrefabNameSO_) return &*kinoaEventPrefabNameSO_;
  const std::optional<std::string> text = engine::Resources::LoadText(KINOA_SO_PATH);
  if (!text) {
    engine::Log::Warning("[Kinoa] The view table \"" + std::string(KINOA_SO_PATH) + "\" is missing");
    return nullptr;
  }
  std::optional<Scriptables::KinoaPrefabSO> read = engine::FromJson<Scriptables::KinoaPrefabSO>(*text);
  if (!read) {
    engine::Log::Error("[Kinoa] The view table \"" + std::string(KINOA_SO_PATH) + "\" does not read");
    return nullptr;
  }
  kinoaEventPrefabNameSO_ = std::move(*read);
  return &*kinoaEventPrefabNameSO_;
}

}  // namespace Corvane::Tarvello::KinoaClient::Controller
