/*
 * Fills the registry in two steps: Register maps both services without building them, and
 * ForceResolve then builds those not built yet.
 */
#include "core/cvlogin/DIManager.h"

#include "core/cvlogin/CloudScriptHandler.h"
#include "core/cvlogin/CvLoginHandler.h"

namespace Corvane::Games::CvLogin {

void DIManager::Register() {
  DIManagerBase::Register<CvLoginHandler>();
  DIManagerBase::Register<CloudScriptHandler>();
}

void DIManager::ForceResolve() {
  Resolve<CvLoginHandler>();
  Resolve<CloudScriptHandler>();
}

}  // namespace Corvane::Games::CvLogin
