// A test's own HTTP server listening on a thread of its own.
#pragma once

#include <httplib.h>

#include <chrono>
#include <thread>

namespace testing_support {

// Runs the listening loop of `server` (already bound to its port) on a new
// thread and returns that thread once the loop is running. httplib's stop()
// does nothing before then, so a test that ends at once would otherwise
// leave the loop serving and wait on the thread for ever.
inline std::thread ListenInBackground(httplib::Server& server) {
  std::thread thread([&server] { server.listen_after_bind(); });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server.is_running() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return thread;
}

}  // namespace testing_support
