/*
 * Gives the consent tests a fresh engine, signal hub and set of outside services, and three
 * records to check against: the signals fired, the engine's log lines and the service log. A test
 * makes the objects it needs with the two Make methods, completes the flow or steps frames, then
 * asks Logged about the engine log, and CallsOf or LinesWithAnId about the service log. Both logs
 * grow from SetUp on, so a count covers the whole test so far. MakeHelper has to come before
 * RunUntilDialog, which watches the dialog it made.
 */
#pragma once
// The consent flow's objects as the agreement scene makes them (the helper
// with its dialog, the attribution wrapper) over the outside services'
// stand-ins with an in-memory service log, the signals they fire recorded,
// and the statics put back between tests.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "core/signals/SignalManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "platform/analytics/OutsideServices.h"
#include "services/analytics/consent/ConsentDialog.h"
#include "services/analytics/consent/ConsentFormHelper.h"
#include "services/analytics/consent/ConsentSignals.h"
#include "services/analytics/singular/SingularWrapper.h"
#include "support/EngineTest.h"

namespace contracts {
// Found by argument-dependent lookup, which is why it sits in the enum's own namespace; a failed
// EXPECT then prints the status name instead of a bare number.
inline void PrintTo(GoogleConsentStatus status, std::ostream* os) { *os << analytics::ConsentStatusName(status); }
}  // namespace contracts

namespace consent_test {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
using contracts::GoogleConsentStatus;
namespace pa = platform::analytics;

struct SignalRecord {
  std::vector<GoogleConsentStatus> completed;
  int resets = 0;
  void OnCompleted(const GoogleConsentCompletedSignal& s) { completed.push_back(s.ConsentStatus); }
  void OnReset(const ConsentResetSignal&) { ++resets; }
};

class ConsentTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ConsentFormHelper::ResetForTests();
    SingularWrapper::ResetForTests();
    Hub::ResetForTests();
    // A fresh fixture object is not enough here: a test may call TearDown and SetUp again in its
    // own body, and the second half must not see the first half's records.
    signals_ = {};
    logs_.clear();
    pa::OutsideServicesSettings settings;
    settings.inMemoryLog = true;
    settings.script = pa::ServiceScript{};
    services_ = &pa::InstallOutsideServices(engine(), settings);
    Hub::Me().SubscribeSignal(&signals_, &SignalRecord::OnCompleted);
    Hub::Me().SubscribeSignal(&signals_, &SignalRecord::OnReset);
    // Captures this, so TearDown has to unsubscribe it before the fixture goes. Lines logged
    // earlier in SetUp are not in logs_.
    logListener_ = engine::Log::Subscribe([this](const engine::LogMessage& m) { logs_.push_back(m.text); });
  }
  void TearDown() override {
    engine::Log::Unsubscribe(logListener_);
    Hub::ResetForTests();
    ConsentFormHelper::ResetForTests();
    SingularWrapper::ResetForTests();
    EngineTest::TearDown();
  }

  pa::OutsideServices& services() { return *services_; }
  pa::UserConsentService& consent() { return services_->consent(); }
  pa::SingularSdk& singular() { return services_->singular(); }

  // The helper with its dialog (hidden root), as the scene builds them.
  ConsentFormHelper* MakeHelper() {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas_Consent");
    dialog_ = canvas->AddComponent<ConsentDialog>();
    engine::GameObject* root = engine::GameObject::Create("ConsentPopUp");
    root->transform()->SetParent(canvas->transform(), false);
    root->SetActive(false);
    dialog_->dialogRoot = root;
    helper_ = engine::GameObject::Create("ConsentFormHelper")->AddComponent<ConsentFormHelper>();
    helper_->dialog = dialog_;
    return helper_;
  }
  SingularWrapper* MakeWrapper() {
    return engine::GameObject::Create("SingularWrapper")->AddComponent<SingularWrapper>();
  }

  // Frames until the dialog shows (false when it does not within `frames`).
  bool RunUntilDialog(int frames = 10) {
    // Looks before each step and once more after the last, so a dialog that opens on the tenth
    // frame still counts, and one already open costs no frame.
    for (int i = 0; i < frames; ++i) {
      if (dialog_ && dialog_->showing()) return true;
      Step();
    }
    return dialog_ && dialog_->showing();
  }
  bool RunUntilCompleted(int frames = 10) {
    for (int i = 0; i < frames && !ConsentFormHelper::IsConsentFlowCompleted(); ++i) Step();
    return ConsentFormHelper::IsConsentFlowCompleted();
  }

  // Lines of the service log that carry the install id (an id went out).
  std::vector<std::string> LinesWithAnId() const {
    std::vector<std::string> out;
    const std::string id = services_->log().installId();
    for (const engine::JsonNode& line : services_->log().lines()) {
      const std::string text = line.Dump();
      // Searches the dumped text, so an id is found in whatever field it sits. The id must not be
      // empty: find would then match every line.
      if (text.find(id) != std::string::npos) out.push_back(text);
    }
    return out;
  }
  size_t CallsOf(const std::string& service, const std::string& call) const {
    return services_->log().LinesOf(service, call).size();
  }
  bool Logged(const std::string& text) const {
    for (const std::string& line : logs_)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  pa::OutsideServices* services_ = nullptr;
  ConsentDialog* dialog_ = nullptr;
  ConsentFormHelper* helper_ = nullptr;
  SignalRecord signals_;
  std::vector<std::string> logs_;
  int logListener_ = 0;
};

}  // namespace consent_test
