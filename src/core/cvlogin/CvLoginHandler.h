#pragma once
// The account-login client. It listens for ReadyToStartGame on the signal hub
// from the moment it is built until it is destroyed; its requests, tokens and
// its reaction to the signal come with the cloud-save and accounts feature.

#include <string>
#include <utility>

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

  // The account's saved values; empty when nothing is stored.
  const std::string& CvId() const { return cvId_; }
  void set_CvId(std::string value) { cvId_ = std::move(value); }
  const std::string& EmailId() const { return emailId_; }
  void set_EmailId(std::string value) { emailId_ = std::move(value); }
  const std::string& AccessToken() const { return accessToken_; }
  void set_AccessToken(std::string value) { accessToken_ = std::move(value); }
  const std::string& TokenType() const { return tokenType_; }
  void set_TokenType(std::string value) { tokenType_ = std::move(value); }
  const std::string& EnteredEmailID() const { return enteredEmailId_; }
  void set_EnteredEmailID(std::string value) { enteredEmailId_ = std::move(value); }
  const std::string& tempCVID() const { return tempCvId_; }
  void set_tempCVID(std::string value) { tempCvId_ = std::move(value); }
  bool SetCvIdToPlayfabPlayerData() const { return setCvIdToPlayfab_; }
  void set_SetCvIdToPlayfabPlayerData(bool value) { setCvIdToPlayfab_ = value; }
  // Logs the account out: the id and every token are emptied.
  void Logout() {
    cvId_.clear();
    accessToken_.clear();
    tokenType_.clear();
  }

 private:
  std::string cvId_, emailId_, accessToken_, tokenType_, enteredEmailId_, tempCvId_;
  bool setCvIdToPlayfab_ = false;
};

}  // namespace Corvane::Games::CvLogin
