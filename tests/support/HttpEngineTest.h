#pragma once
// A fixture for tests that talk HTTP: the engine of EngineTest with system
// services (main-thread queue, workers) and the scripted HTTP transport, a
// private persistent data folder, and the log captured from the start.
// Subclasses name the classes whose static state must be reset and add what
// must stop around the engine (servers, handlers) through the hooks.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpService.h"
#include "support/EngineTest.h"

namespace testing_support {

class HttpEngineTest : public EngineTest {
 protected:
  // `label` names the data folder ("tarvello-<label>-<test>-<pid>"), so a
  // folder a crash leaves behind says whose it is.
  explicit HttpEngineTest(std::string label) : label_(std::move(label)) {}

  void SetUp() override;
  void TearDown() override;

  // Static state of the classes under test; runs before the engine starts.
  // Subclasses call it again from the tear-down hook that suits them.
  virtual void ResetStatics() {}
  // Tear-down runs: BeforeEngineStops, the engine and log capture go,
  // AfterEngineStops, the shared workers stop, AfterWorkersStop, then the
  // data folder goes.
  virtual void BeforeEngineStops() {}
  virtual void AfterEngineStops() {}
  virtual void AfterWorkersStop() {}

  // Steps frames of dt until done() holds, leaving real work (workers,
  // servers, files) a pause between frames. Fails instead of hanging.
  bool StepUntil(const std::function<bool()>& done, int maxFrames, float dt, std::chrono::microseconds pause);

  engine::LogCapture& log() { return *capture_; }
  std::string DataFile(const std::string& relative) const { return (root_ / "data" / relative).string(); }
  bool DataFileExists(const std::string& relative) const { return std::filesystem::exists(root_ / "data" / relative); }
  static std::string ReadFile(const std::string& path);
  static void WriteFile(const std::string& path, const std::string& text);

  std::filesystem::path root_;
  engine::HttpService* http_ = nullptr;
  engine::FakeHttpTransport* fake = nullptr;
  std::unique_ptr<engine::LogCapture> capture_;

 private:
  std::string label_;
};

}  // namespace testing_support
