#pragma once
// The account module's dependency manager: maps the module's two services in
// the in-house registry and builds them on request.

#include "core/registry/DIManagerBase.h"

namespace Corvane::Games::CvLogin {

class DIManager : public Corvane::Games::Abstraction::DIManagerBase {
 public:
  using DIManagerBase::Register;

  // Maps CvLoginHandler and CloudScriptHandler to themselves; builds nothing.
  static void Register();
  // Resolves CvLoginHandler, then CloudScriptHandler, which builds each once.
  static void ForceResolve();
};

}  // namespace Corvane::Games::CvLogin
