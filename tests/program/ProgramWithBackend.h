#pragma once
// The program in this process against the local back end, started here on
// 127.0.0.1 with every module and its data in the test's folder: the program
// finds it at TARVELLO_BACKEND_URL (its first contact logs in there), with
// more of its environment as a test names it. The ad network's stand-in and
// the back end share a callback secret (TARVELLO_AD_NETWORK_SECRET), as
// scripts/play gives them, unless the test names its own. The proxies of the
// machine are left out, so requests go straight to the loopback.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/rest/BackendSession.h"
#include "engine/storage/Paths.h"
#include "platform/backend/Backend.h"
#include "platform/backend/ads/AdsProtocol.h"
#include "platform/backend/modules/Modules.h"
#include "program/ProgramInProcess.h"

namespace programtest {

class ProgramWithBackendTest : public ProgramInProcessTest {
 protected:
  static constexpr const char* kNetworkSecret = "the program tests' ad network secret";

  ProgramWithBackendTest(const std::string& label, std::string password, std::map<std::string, std::string> env = {})
      : ProgramInProcessTest(label, std::move(password)), env_(std::move(env)) {}

  void SetUp() override {
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    BackendSession::ResetForTests();
    platform::backend::ModuleSettings modules = BackendModuleSettings();
    if (modules.ads.networkSecret.empty()) modules.ads.networkSecret = kNetworkSecret;
    serverSettings_ = platform::backend::BackendSettings{.contentRoot = data_.path(),
                                                         .dataFolder = data_.path() + "/backend",
                                                         .modules = platform::backend::Modules(modules)};
    server_ = std::make_unique<platform::backend::Backend>(serverSettings_);
    BeforeTheBackEndStarts(*server_);
    // On the port kept in its data folder, as scripts/play starts it.
    ASSERT_GT(server_->Start(platform::backend::Backend::kKeptPort), 0) << server_->lastError();
    ::setenv(BackendSession::kAddressVariable, server_->baseUrl().c_str(), 1);
    ::setenv(platform::backend::ads::kNetworkSecretVariable, modules.ads.networkSecret.c_str(), 1);
    for (const auto& [name, value] : env_) ::setenv(name.c_str(), value.c_str(), 1);
    BeforeTheProgramStarts();
    ProgramInProcessTest::SetUp();
  }
  void TearDown() override {
    ProgramInProcessTest::TearDown();
    ::unsetenv(BackendSession::kAddressVariable);
    ::unsetenv(platform::backend::ads::kNetworkSecretVariable);
    for (const auto& [name, value] : env_) ::unsetenv(name.c_str());
    BackendSession::ResetForTests();
    server_.reset();
  }

  // Before the back end starts (its request log).
  virtual void BeforeTheBackEndStarts(platform::backend::Backend& /*backend*/) {}
  // With the back end running, before the program starts (an environment
  // that names the back end's address).
  virtual void BeforeTheProgramStarts() {}
  // The settings of the back end's modules (the ads' length and offer wall).
  virtual platform::backend::ModuleSettings BackendModuleSettings() const { return {}; }

  // The back end's store sells the packaged product list and catalogue: call
  // before SetUp starts it.
  void ServePackagedStore() {
    const std::string content = engine::Paths::assetsPath() + "/content/";
    for (const char* folder : {"Store", "Game+Config+Sheets/IAP"}) {
      std::filesystem::create_directories(data_.path() + "/" + folder);
      std::filesystem::copy(content + folder, data_.path() + "/" + folder,
                            std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    }
  }

  // Stops the back end and starts it again on its data folder while the
  // program runs, as a person restarts scripts/play's back end.
  void RestartBackend() {
    server_.reset();
    server_ = std::make_unique<platform::backend::Backend>(serverSettings_);
    BeforeTheBackEndStarts(*server_);
    ASSERT_GT(server_->Start(platform::backend::Backend::kKeptPort), 0) << server_->lastError();
  }

  std::unique_ptr<platform::backend::Backend> server_;
  platform::backend::BackendSettings serverSettings_;

 private:
  std::map<std::string, std::string> env_;
};

}  // namespace programtest
