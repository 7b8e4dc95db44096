#pragma once
// A fresh engine and preference store, the app's data folder in a throwaway
// folder, the device online, and the log recorded.

#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace liveopstest {

class HandlerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
    engine::Paths::set_persistentDataPath(data_.path());
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    log_ = std::make_unique<engine::LogCapture>();
  }
  void TearDown() override {
    log_.reset();
    engine::Application::ResetForTests();
    engine::Paths::ResetForTests();
    Global::ResetForTests();
    EngineTest::TearDown();
  }

  testing_support::TempFolder data_{"liveops-handlers"};
  std::unique_ptr<engine::LogCapture> log_;
};

}  // namespace liveopstest
