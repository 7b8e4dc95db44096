#pragma once
// The account-login client. It listens for ReadyToStartGame on the signal hub
// from the moment it is built until it is destroyed; its requests, tokens and
// its reaction to the signal come with the cloud-save and accounts feature.

#include "core/cvlogin/AccountSignals.h"

namespace Corvane::Games::CvLogin {

class CvLoginHandler {
 public:
  CvLoginHandler();
  virtual ~CvLoginHandler();
  CvLoginHandler(const CvLoginHandler&) = delete;
  CvLoginHandler& operator=(const CvLoginHandler&) = delete;

  // The reaction to the game being ready to start; nothing to do until the
  // login flow exists.
  virtual void ReadyToStartGameListener(const Corvane::Games::Signals::ReadyToStartGame& signal) {}
};

}  // namespace Corvane::Games::CvLogin
