/*
 * Drives the consent flow as a chain of asynchronous steps: an information request, the form if
 * the service requires one, then the reading of the outcome. A flow that is answered and not
 * overtaken ends in CompleteConsentFlow, which stores the outcome in the shared statics and fires
 * the signal. The count flowRun_ ties callbacks to their flow, so a reset or a newer flow silences
 * those of an older one. Each step looks the service up again, as it may be gone by the time a
 * callback runs.
 */
#include "services/analytics/consent/ConsentFormHelper.h"

#include <string>

#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "platform/analytics/OutsideServices.h"
#include "services/analytics/consent/ConsentDialog.h"
#include "services/analytics/consent/ConsentSignals.h"

namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
using contracts::GoogleConsentStatus;
using platform::analytics::ConsentStatus;
using platform::analytics::FormError;
using platform::analytics::UserConsentService;

UserConsentService* Service() {
  platform::analytics::OutsideServices* services = platform::analytics::OutsideServices::Current();
  return services ? &services->consent() : nullptr;
}

// The service reports a plain int: 0 to 3 are written by name, while a 7 is logged as "7" instead
// of being cast to a status that does not exist.
std::string StatusText(const UserConsentService& service) {
  const int value = service.consentStatusValue();
  if (value >= 0 && value <= 3) return platform::analytics::ToString(static_cast<ConsentStatus>(value));
  return std::to_string(value);
}

}  // namespace

ConsentFormHelper* ConsentFormHelper::instance(const engine::SourceLocation& caller) {
  return engine::NoteIfMissing<ConsentFormHelper>(instance_.get(), "ConsentFormHelper::instance", caller);
}

void ConsentFormHelper::Awake() {
  ConsentFormHelper* live = instance_.get();
  if (live && live != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
  engine::DontDestroyOnLoad(gameObject());
}

// A copy turned away in Awake does nothing here even if its Start still runs, and started_ keeps
// the live helper from beginning a second flow.
void ConsentFormHelper::Start() {
  if (instance_.get() != this || started_) return;
  started_ = true;
  BeginConsentFlow();
}

// Only the live helper clears the pointer; a copy removing itself must leave the first one
// reachable.
void ConsentFormHelper::OnDestroy() {
  if (instance_.get() == this) instance_ = nullptr;
}

void ConsentFormHelper::OnApplicationQuit() { instance_ = nullptr; }

void ConsentFormHelper::BeginConsentFlow() {
  const std::uint64_t run = ++flowRun_;
  UserConsentService* service = Service();
  if (!service) {
    engine::Log::Warning("[Google Consent] - no consent service in this run: the flow ends as failed");
    CompleteConsentFlow(GoogleConsentStatus::Failed);
    return;
  }
  // The service shows the game's dialog as its form.
  engine::Ref<ConsentDialog> form = dialog;
  // Set before the request, so the form has a presenter when it is due. The function holds a Ref,
  // so a dialog destroyed in the meantime reads as null and the form is still answered, as a
  // decline, instead of leaving the flow waiting.
  service->SetFormPresenter([form](std::function<void(bool accepted)> answer) {
    if (ConsentDialog* d = form.get()) {
      d->Show(std::move(answer));
      return;
    }
    engine::Log::Warning("[Google Consent] - no consent dialog to show: the form counts as declined");
    answer(false);
  });
  platform::analytics::ConsentRequestParameters request;
  request.tagForUnderAgeOfConsent = underAgeConsent;
  engine::Log::Info("[Google Consent] - ConsentRequestParameters about to be invoked");
  service->RequestConsentInfoUpdate(request, [run](const std::optional<FormError>& error) {
    // Example: flow 1 is waiting, a reset raises flowRun_ to 2 and the flow it begins raises it to
    // 3, so the answer carrying 1 is dropped.
    if (run != flowRun_) return;
    engine::Log::Info("[Google Consent] - OnConsentInfoUpdated");
    if (error) {
      CompleteConsentFlow(GoogleConsentStatus::Failed);
      engine::Log::Error("[Google Consent] - OnConsentInfoUpdated: => " + error->message);
      return;
    }
    OnConsentInfoUpdated(run);
  });
}

void ConsentFormHelper::OnConsentInfoUpdated(std::uint64_t run) {
  UserConsentService* service = Service();
  if (!service) {
    CompleteConsentFlow(GoogleConsentStatus::Failed);
    return;
  }
  engine::Log::Info("[Google Consent] - 1 => ConsentStatus: " + StatusText(*service));
  service->LoadAndShowConsentFormIfRequired([run](const std::optional<FormError>& error) {
    if (run != flowRun_) return;
    if (error) {
      CompleteConsentFlow(GoogleConsentStatus::Failed);
      engine::Log::Error("[Google Consent] - " + error->message);
      return;
    }
    OnConsentFormDone();
  });
}

void ConsentFormHelper::OnConsentFormDone() {
  UserConsentService* service = Service();
  if (!service) {
    CompleteConsentFlow(GoogleConsentStatus::Failed);
    return;
  }
  engine::Log::Info("[Google Consent] - 2 => ConsentStatus: " + StatusText(*service));
  engine::Log::Info("[Google Consent] - Consent String:: " + service->additionalConsentString());
  CompleteConsentFlow(Outcome());
}

// Permission to request ads is tested before the status: Obtained without that permission gives
// Declined, where the switch alone would give Received.
GoogleConsentStatus ConsentFormHelper::Outcome() {
  UserConsentService* service = Service();
  // Ads may not be requested: the player said no, whatever status comes with it.
  if (!service || !service->CanRequestAds()) return GoogleConsentStatus::Declined;
  // Switching on the int lets a value outside the enum reach the default and count as Unknown,
  // which does not allow ids.
  switch (service->consentStatusValue()) {
    case static_cast<int>(ConsentStatus::Unknown):
      return GoogleConsentStatus::Unknown;
    case static_cast<int>(ConsentStatus::NotRequired):
      return GoogleConsentStatus::NotRequired;
    case static_cast<int>(ConsentStatus::Required):
      return GoogleConsentStatus::Required;
    case static_cast<int>(ConsentStatus::Obtained):
      return GoogleConsentStatus::Received;
    default:
      return GoogleConsentStatus::Unknown;
  }
}

// Both statics are written before the signal goes out, so a listener that reads them sees the same
// outcome as the signal carries.
void ConsentFormHelper::CompleteConsentFlow(GoogleConsentStatus status) {
  lastKnownConsentStatus_ = status;
  isConsentFlowCompleted_ = true;
  engine::Log::Info("[Google Consent] - consent flow completed: " + std::string(analytics::ConsentStatusName(status)));
  GoogleConsentCompletedSignal signal;
  signal.ConsentStatus = status;
  Hub::Me().Fire(signal);
}

// The order matters. The count goes up first, so late answers of the old flow are ignored; the
// dialog is dismissed without answering; and the state is back to Unknown before listeners hear
// the signal. Only then does the live helper begin again; without one the flow stays uncompleted.
void ConsentFormHelper::ResetConsentInfo() {
  ++flowRun_;
  ConsentFormHelper* live = instance_.get();
  if (live && live->dialog) live->dialog->Dismiss();
  if (UserConsentService* service = Service()) service->Reset();
  isConsentFlowCompleted_ = false;
  lastKnownConsentStatus_ = GoogleConsentStatus::Unknown;
  engine::Log::Info("[Google Consent] - consent reset: not received until the form is answered again");
  Hub::Me().Fire(ConsentResetSignal{});
  if (live) live->BeginConsentFlow();
}

// The count goes up instead of back to 0: restarting at 1 would let a callback left from an
// earlier flow 1 pass as current.
void ConsentFormHelper::ResetForTests() {
  isConsentFlowCompleted_ = false;
  lastKnownConsentStatus_ = GoogleConsentStatus::Unknown;
  ++flowRun_;
  instance_ = nullptr;
}
