/*
 * Wires the offer wall's button to a request for a page address and opens that page in the
 * browser. Awake settles which user id to use, OnEnable and OnDisable attach and detach the tap,
 * and the tap asks the back end and handles the answer in a callback. The kill switch is read
 * through the registry's live-ops handler each time it is needed, so the handler must be
 * registered before the button can show.
 */
#include "services/ads/pocketsfull/OfferWall.h"

#include <exception>
#include <memory>
#include <utility>

#include "app/sound/SoundManager.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/net/WebForm.h"
#include "engine/system/Application.h"
#include "engine/ui/Selectable.h"
#include "platform/android/AndroidPlatform.h"
#include "platform/backend/ads/AdsProtocol.h"
#include "services/ads/claims/AdsBackend.h"

namespace ads::pocketsfull {
namespace {

namespace protocol = platform::backend::ads;

constexpr const char* kTag = "[PocketsFull] ";

// Gives an empty string when the reply is no object, has no "url" or holds something other than
// text there. The caller's prefix test turns that empty string down like any other unusable
// address.
std::string ReplyUrl(const engine::JsonNode& reply) {
  const engine::JsonNode* url = reply.IsObject() ? reply.Find("url") : nullptr;
  return url && url->IsString() ? url->text() : std::string();
}

}  // namespace

void PocketsFullLiveOpsHandler::SetFirebaseData(std::string_view rawJson) {
  if (rawJson.empty()) return;
  engine::Log::Info(std::string(kTag) + "Firebase Data " + std::string(rawJson));
  std::optional<PocketsFullLiveOpsData> parsed = engine::FromJson<PocketsFullLiveOpsData>(rawJson);
  if (!parsed)
    engine::Log::Warning("[RC] The value of \"TRV_PocketsFull\" gives no record; the offer wall stays switched off");
  // A text that cannot be parsed replaces the whole record with a default one instead of keeping
  // the previous one, so an earlier "off" does not outlive it.
  liveOpsData_ = parsed.value_or(PocketsFullLiveOpsData{});
}

// The cast goes from the registry's base type to this namespace's class of the same name, and
// gives null when the registered object is of another type. The pointer is borrowed, so callers do
// not delete it.
PocketsFullLiveOpsHandler* LiveOps() {
  return dynamic_cast<PocketsFullLiveOpsHandler*>(::DependencyResolver::Resolve<::PocketsFullLiveOpsHandler>().get());
}

bool KillSwitchOn() {
  const PocketsFullLiveOpsHandler* handler = LiveOps();
  return handler == nullptr || handler->LiveOpsData().killSwitch;
}

void PocketsFullHandler::Awake() { SetAdvertisingID(GetAdvertisingID()); }

// A missing engine, a missing Android service, a refusal and an empty answer all leave the id
// empty here, and each then ends at the device's own identifier.
std::string PocketsFullHandler::GetAdvertisingID() {
  std::string id;
  engine::Engine* engine = engine::Engine::TryCurrent();
  if (platform::AndroidPlatform* android = engine ? engine->FindService<platform::AndroidPlatform>() : nullptr) {
    try {
      // The client refuses (throws) while ad tracking is limited.
      id = android->getAdvertisingId();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Error fetching Android GAID: ") + e.what());
    }
  }
  if (!id.empty()) return id;
  return engine::SystemInfo::deviceUniqueIdentifier();
}

void PocketsFullHandler::SetAdvertisingID(const std::string& id) {
  advertisementId_ = id;
  // The id itself and the device's model and name stay out of the log.
  engine::Log::Info(std::string(kTag) + (id.empty() ? "No user id set" : "Advertising ID set"));
  engine::Log::Info(std::string(kTag) + "Ready for offer wall requests");
}

void PocketsFullHandler::OnEnable() {
  // OnDisable has to name the same object and method as this delegate for the listener to be found
  // and removed.
  if (engine::ui::Button* b = offerwallButton.get(); engine::IsAlive(b))
    b->onClick.AddListener(
        engine::Delegate<>::Bind<PocketsFullHandler>(this, &PocketsFullHandler::OnOfferWallButtonClicked));
  ShowButton();
}

void PocketsFullHandler::OnDisable() {
  if (engine::ui::Button* b = offerwallButton.get(); engine::IsAlive(b))
    b->onClick.RemoveListener(
        engine::Delegate<>::Bind<PocketsFullHandler>(this, &PocketsFullHandler::OnOfferWallButtonClicked));
}

// The switch is read only at this moment: a record that arrives while the button is showing does
// not hide it. For that reason the tap checks the switch again and calls this to bring the button
// up to date.
void PocketsFullHandler::ShowButton() {
  if (engine::ui::Button* b = offerwallButton.get(); engine::IsAlive(b)) b->gameObject()->SetActive(!KillSwitchOn());
}

void PocketsFullHandler::OnOfferWallButtonClicked() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
  if (engine::SceneManager::GetActiveScene().name() == "MergeGame") return;
  if (KillSwitchOn()) {
    engine::Log::Info(std::string(kTag) + "The offer wall is switched off");
    ShowButton();
    return;
  }
  // Set from the request until its answer, so repeated taps do not send further requests.
  if (asking_) return;
  const std::string userId = advertisementId_.empty() ? GetAdvertisingID() : advertisementId_;
  if (userId.empty()) {
    engine::Log::Warning(std::string(kTag) + "No user id for the offer wall; nothing is opened");
    return;
  }
  asking_ = true;
  const std::string path = std::string(protocol::kOfferWallPath) + "?" + std::string(protocol::kOfferWallUserParam) +
                           "=" + engine::WebForm::Escape(userId);
  // The answer may come after the component is gone, so the callback holds a Ref and tests it
  // instead of using a bare this.
  engine::Ref<PocketsFullHandler> self(this);
  claims::AskBackend("GET", path, nullptr, [self](int status, const engine::JsonNode& reply, const std::string& error) {
    // Cleared before the address is looked at, so a failed answer leaves the button ready for
    // another try.
    if (PocketsFullHandler* handler = self.get()) handler->asking_ = false;
    const std::string url = status == 200 ? ReplyUrl(reply) : std::string();
    if (url.rfind("https://", 0) != 0) {
      engine::Log::Warning(std::string(kTag) + "The back end gave no offer wall address (" +
                           (status ? "status " + std::to_string(status) : error) + "); nothing is opened");
      return;
    }
    engine::Log::Info(std::string(kTag) + "Opening the offer wall");
    engine::Application::OpenURL(url);
  });
}

void InstallForRun(engine::Engine& /*engine*/) {
  ::DependencyResolver::Register<::PocketsFullLiveOpsHandler, PocketsFullLiveOpsHandler>();
}

}  // namespace ads::pocketsfull
