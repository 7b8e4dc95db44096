#include "core/cvlogin/CvLoginHandler.h"

#include "core/signals/SignalManager.h"

namespace Corvane::Games::CvLogin {

namespace {
Vessik::Core::SignalSystem::SignalManager& Hub() {
  return Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me();
}
}  // namespace

CvLoginHandler::CvLoginHandler() { Hub().SubscribeSignal(this, &CvLoginHandler::ReadyToStartGameListener); }

// The hub holds a plain pointer to this object, so the subscription must not
// outlive it.
CvLoginHandler::~CvLoginHandler() { Hub().UnsubscribeSignal(this, &CvLoginHandler::ReadyToStartGameListener); }

}  // namespace Corvane::Games::CvLogin
