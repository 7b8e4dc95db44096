/*
 * Layers an HTTP setup over EngineTest: the data folder and static state come first, then the
 * engine, and last the log capture, services and fake transport that need it. Tear-down works back
 * through these around the subclass hooks, and StepUntil drives frames while other threads work.
 */
#include "support/HttpEngineTest.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "engine/storage/Paths.h"
#include "engine/system/SystemServices.h"
#include "engine/system/ThreadPool.h"
#include "support/TempFolder.h"

namespace testing_support {

void HttpEngineTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process id keeps test programs running at the same time out of each other's folders.
  root_ = std::filesystem::temp_directory_path() /
          ("tarvello-" + label_ + "-" + FolderSafe(info->name()) + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_ / "data");
  engine::Paths::ResetForTests();
  engine::Paths::set_persistentDataPath((root_ / "data").string());
  ResetStatics();
  EngineTest::SetUp();
  capture_ = std::make_unique<engine::LogCapture>();  // after the log was reset
  engine::InstallSystemServices(engine());
  http_ = &engine::HttpService::Install(engine());
  fake = &http_->UseFakeTransport();
}

void HttpEngineTest::TearDown() {
  BeforeEngineStops();
  capture_.reset();
  EngineTest::TearDown();
  AfterEngineStops();
  engine::ThreadPool::ShutdownShared();
  AfterWorkersStop();
  engine::Paths::ResetForTests();
  std::filesystem::remove_all(root_);
}

bool HttpEngineTest::StepUntil(const std::function<bool()>& done, int maxFrames, float dt,
                               std::chrono::microseconds pause) {
  for (int i = 0; i < maxFrames; ++i) {
    // Asked before stepping, so a condition that already holds runs no frame.
    if (done()) return true;
    Step(1, dt);
    std::this_thread::sleep_for(pause);
  }
  // ADD_FAILURE does not end the test, so callers check the result before relying on the
  // condition.
  ADD_FAILURE() << "condition not reached after " << maxFrames << " frames";
  return false;
}

// A file that cannot be opened reads as empty text.
std::string HttpEngineTest::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void HttpEngineTest::WriteFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace testing_support
