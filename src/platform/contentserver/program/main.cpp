// tarvello_content_server: serves a content folder on 127.0.0.1 until stopped.
//
//   tarvello_content_server [--root <folder>] [--port <n>] [--quiet]
//
// --root defaults to the assets folder's "content"; --port 0 (the default)
// takes a free port. Besides the folder it answers the time service (GET
// /services/index.php) with this machine's current time, so the session's
// server clock works against it too, and takes the developer log console's
// uploads (POST /gists; with TARVELLO_LOG_UPLOAD_TOKEN set, only those that
// carry that token). Once serving it prints one line to standard output,
//   listening on http://127.0.0.1:<port>
// which scripts read to learn the address (point the game at it with
// TARVELLO_CONTENT_URL). Requests are logged to standard error unless --quiet.
// Runs until SIGINT or SIGTERM; exit status 0 after a clean stop, 1 when it
// cannot serve, 2 on wrong usage.

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/storage/Paths.h"
#include "platform/contentserver/ContentServer.h"
#include "platform/contentserver/LogUploadRoute.h"

int main(int argc, char** argv) {
  std::string root;
  int port = 0;
  bool quiet = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--root" && i + 1 < argc) {
      root = argv[++i];
    } else if (arg == "--port" && i + 1 < argc) {
      char* end = nullptr;
      const long value = std::strtol(argv[++i], &end, 10);
      if (!end || *end != '\0' || value < 0 || value > 65535) {
        std::cerr << "tarvello_content_server: --port takes 0 to 65535\n";
        return 2;
      }
      port = static_cast<int>(value);
    } else if (arg == "--quiet") {
      quiet = true;
    } else {
      std::cerr << "usage: tarvello_content_server [--root <folder>] [--port <n>] [--quiet]\n";
      return 2;
    }
  }
  if (root.empty()) root = engine::Paths::assetsPath() + "/content";

  // Block the stop signals before any thread starts, so only sigwait sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  platform::ContentServer server(root);
  const char* uploadToken = std::getenv("TARVELLO_LOG_UPLOAD_TOKEN");
  auto uploads = platform::LogUploadRoute::Add(server, uploadToken ? uploadToken : "");
  if (!quiet) server.SetLogger([](const std::string& line) { std::cerr << line << "\n"; });
  const int bound = server.Start(port);
  if (bound == 0) {
    std::cerr << "tarvello_content_server: " << server.lastError() << "\n";
    return 1;
  }
  std::cerr << "serving " << root << "\n";
  std::printf("listening on http://%s:%d\n", platform::ContentServer::kHost, bound);
  std::fflush(stdout);

  int signal = 0;
  sigwait(&stopSignals, &signal);
  server.Stop();
  return 0;
}
