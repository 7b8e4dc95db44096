#pragma once
// The account module's cloud-script client: a stateless service the module's
// DIManager registers and builds as a plain object. Its calls come with the
// cloud-save and accounts feature.

namespace Corvane::Games::CvLogin {

class CloudScriptHandler {
 public:
  CloudScriptHandler() = default;
  virtual ~CloudScriptHandler() = default;
};

}  // namespace Corvane::Games::CvLogin
