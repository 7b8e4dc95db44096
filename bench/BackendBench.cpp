// The local back end under load: its main routes at 1, 8 and 64 clients, each
// beside a plain file of the same size served by the same server, in one run
// on one machine, so the ratio between the two holds however loaded the
// machine is. How to run it and the figures: docs/PERFORMANCE.md.
//
//   tarvello_backend_bench [--content assets/content] [--seconds 2] [--clients 1,8,64] [--routes download,...]
//       (--routes: only the routes whose names hold one of the words)
//   tarvello_backend_bench --handle upload --count 20   one route's requests
//       in-process, for callgrind (see BenchHandled); also download, config,
//       products, time
//
// Every client keeps its connection, as the game's does. A route's figures:
// requests a second, p50 and p99 of the time to its answer, the back end's
// CPU per request (the process's CPU less the clients' threads'), and
// failures (no answer, or not the status the route gives).

#include <httplib.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "platform/backend/savedgames/SavedGamesProtocol.h"
#include "platform/backend/store/StoreProtocol.h"
#include "platform/backend/timeservice/TimeServiceModule.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::backend::Backend;

constexpr const char* kFetchPath = "/v1/projects/tarvello-local/namespaces/firebase:fetch";
constexpr const char* kSnapshot = "/games/v1/snapshots/TRV_GAME_DATA";
// A cloud save's size.
constexpr std::size_t kSaveBytes = 270 * 1024;

double CpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

// The text of a cloud save: Base64 of bytes that do not repeat.
std::string SaveText(std::uint32_t seed) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::mt19937 random(seed);
  std::string text(kSaveBytes, 'A');
  for (char& c : text) c = kAlphabet[random() % 64];
  return text;
}

// One client's identity on the back end.
struct Client {
  std::string playerToken;
  std::string saveToken;
  std::string install;
};

struct Route {
  std::string name;
  int status = 200;
  // Sends one request on the client's connection.
  std::function<httplib::Result(httplib::Client&, const Client&)> send;
};

struct Figures {
  double perSecond = 0;
  double p50Ms = 0;
  double p99Ms = 0;
  double cpuMicrosPerRequest = 0;
  std::size_t requests = 0;
  std::size_t failures = 0;
};

bool Answered(const Route& route, const httplib::Result& res) { return res && res->status == route.status; }

Figures Run(int port, const Route& route, const std::vector<Client>& clients, int count, double seconds) {
  std::vector<std::vector<double>> latencies(static_cast<std::size_t>(count));
  std::vector<double> clientCpu(static_cast<std::size_t>(count), 0.0);
  std::atomic<std::size_t> failures{0};
  std::atomic<bool> go{false};
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < count; ++i) {
    threads.emplace_back([&, i] {
      httplib::Client http("127.0.0.1", port);
      http.set_keep_alive(true);
      // As the game's client (libcurl) does: a request's headers and body
      // leave at once.
      http.set_tcp_nodelay(true);
      http.set_connection_timeout(5);
      http.set_read_timeout(10);
      const Client& who = clients[static_cast<std::size_t>(i) % clients.size()];
      // The connection is made before the clock starts.
      if (!Answered(route, route.send(http, who))) ++failures;
      ++ready;
      while (!go) std::this_thread::yield();
      const double cpuStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
      const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
      auto& mine = latencies[static_cast<std::size_t>(i)];
      while (true) {
        const auto start = std::chrono::steady_clock::now();
        if (start >= end) break;
        if (!Answered(route, route.send(http, who))) ++failures;
        mine.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      }
      clientCpu[static_cast<std::size_t>(i)] = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpuStart;
    });
  }
  while (ready < count) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const double processStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  const auto wallStart = std::chrono::steady_clock::now();
  go = true;
  for (std::thread& t : threads) t.join();
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  const double processCpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart;

  std::vector<double> all;
  for (const auto& mine : latencies) all.insert(all.end(), mine.begin(), mine.end());
  std::sort(all.begin(), all.end());
  Figures f;
  f.requests = all.size();
  f.failures = failures;
  if (all.empty()) return f;
  double clientsCpu = 0;
  for (double c : clientCpu) clientsCpu += c;
  f.perSecond = static_cast<double>(all.size()) / wall;
  f.p50Ms = all[all.size() / 2];
  f.p99Ms = all[std::min(all.size() - 1, all.size() * 99 / 100)];
  f.cpuMicrosPerRequest = std::max(0.0, processCpu - clientsCpu) * 1e6 / static_cast<double>(all.size());
  return f;
}

int Status(const httplib::Result& res) { return res ? res->status : -1; }

// The content folder: the given one's entries (the modules' data) and the
// plain files the comparison serves.
fs::path MakeContent(const fs::path& temp, const fs::path& source) {
  const fs::path content = temp / "content";
  fs::create_directories(content);
  for (const auto& entry : fs::directory_iterator(source))
    fs::create_directory_symlink(fs::absolute(entry.path()), content / entry.path().filename());
  return content;
}

std::string SignIn(httplib::Client& http, const std::string& account) {
  const json body{{"account", account}, {"credential", std::string(40, 'c') + account}};
  auto res = http.Post(platform::backend::savedgames::kSignInPath, body.dump(), "application/json");
  if (!res || res->status != 200) return {};
  return json::parse(res->body)["token"].get<std::string>();
}

std::string CommitBody(const std::string& data) {
  return "{\"data\":\"" + data + "\",\"lastModifiedMillis\":" + std::to_string(platform::backend::SystemMillis()) +
         ",\"description\":\"street 3\",\"playedTimeMillis\":123456}";
}

// The requests callgrind counts: run with
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*BenchHandled*'
//     tarvello_backend_bench --handle upload --count 20     (one line)
// and divide the instructions by the count. In-process (Backend::Handle): the
// back end's own work, without the sockets.
__attribute__((noinline)) int BenchHandled(Backend& backend, const platform::ContentRequest& request, int count) {
  int ok = 0;
  for (int i = 0; i < count; ++i) ok += backend.Handle(request).status == 200;
  return ok;
}

int Handled(const fs::path& temp, const fs::path& source, const std::string& route, int count) {
  Backend backend({.contentRoot = MakeContent(temp, source).string(),
                   .dataFolder = (temp / "data").string(),
                   .modules = platform::backend::Modules({.liveOfferWindows = true})});
  backend.SetLogger([](const std::string&) {});
  if (!backend.OpenData()) {
    std::fprintf(stderr, "the back end does not open: %s\n", backend.lastError().c_str());
    return 1;
  }
  auto request = [](const char* method, std::string path, std::string body = {}) {
    platform::ContentRequest r;
    r.method = method;
    r.path = std::move(path);
    r.body = std::move(body);
    r.contentType = "application/json";
    return r;
  };
  platform::ContentRequest signIn = request("POST", platform::backend::savedgames::kSignInPath,
                                            json{{"account", "bench"}, {"credential", std::string(40, 'c')}}.dump());
  const std::string saves = "Bearer " + json::parse(backend.Handle(signIn).body)["token"].get<std::string>();
  const std::string player =
      "Bearer " + json::parse(backend.Handle(request("POST", Backend::kSessionPath)).body)["token"].get<std::string>();
  platform::ContentRequest put = request("PUT", kSnapshot, CommitBody(SaveText(7)));
  put.authorization = saves;
  backend.Handle(put);  // the slot, for a download
  platform::ContentRequest asked;
  if (route == "upload") {
    asked = put;
  } else if (route == "download") {
    asked = request("GET", kSnapshot);
    asked.authorization = saves;
  } else if (route == "config") {
    asked = request("POST", kFetchPath, json{{"appInstanceId", "bench-install"}}.dump());
  } else if (route == "products") {
    asked = request("GET", platform::backend::store::kProductsPath);
    asked.authorization = player;
  } else if (route == "time") {
    asked = request("GET", platform::backend::timeservice::kPath);
  } else {
    std::fprintf(stderr, "--handle takes upload, download, config, products or time\n");
    return 2;
  }
  backend.Handle(asked);  // what a first call makes (an install's row, a built reply)
  const int ok = BenchHandled(backend, asked, count);
  std::printf("%d of %d %s requests answered 200\n", ok, count, route.c_str());
  return ok == count ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path source = "assets/content";
  double seconds = 2;
  std::vector<int> counts{1, 8, 64};
  std::string handle;
  int count = 20;
  std::vector<std::string> only;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const std::string value = argv[i + 1];
    if (option == "--content") {
      source = value;
    } else if (option == "--seconds") {
      seconds = std::atof(value.c_str());
    } else if (option == "--handle") {
      handle = value;
    } else if (option == "--count") {
      count = std::atoi(value.c_str());
    } else if (option == "--routes") {
      std::stringstream list(value);
      for (std::string word; std::getline(list, word, ',');) only.push_back(word);
    } else if (option == "--clients") {
      counts.clear();
      std::stringstream list(value);
      for (std::string n; std::getline(list, n, ',');) counts.push_back(std::atoi(n.c_str()));
    } else {
      std::fprintf(stderr, "unknown option %s\n", option.c_str());
      return 2;
    }
  }
  if (!fs::is_directory(source)) {
    std::fprintf(stderr, "no content folder at %s (run from the repository, or give --content)\n", source.c_str());
    return 2;
  }
  std::random_device rd;
  const fs::path temp = fs::temp_directory_path() / ("tarvello_backend_bench_" + std::to_string(rd()));
  struct Cleanup {
    fs::path path;
    ~Cleanup() {
      std::error_code ec;
      fs::remove_all(path, ec);
    }
  } cleanup{temp};
  if (!handle.empty()) return Handled(temp, source, handle, count);

  const fs::path content = MakeContent(temp, source);
  Backend backend({.contentRoot = content.string(),
                   .dataFolder = (temp / "data").string(),
                   .modules = platform::backend::Modules({.liveOfferWindows = true})});
  backend.SetLogger([](const std::string&) {});
  const int port = backend.Start(0);
  if (port == 0) {
    std::fprintf(stderr, "the back end does not start: %s\n", backend.lastError().c_str());
    return 1;
  }

  // As many identities as the most clients, each with its own saved game.
  const int most = *std::max_element(counts.begin(), counts.end());
  std::vector<Client> clients;
  const std::string save = SaveText(1);
  {
    httplib::Client http("127.0.0.1", port);
    for (int i = 0; i < most; ++i) {
      Client c;
      auto session = http.Post(Backend::kSessionPath);
      if (!session || session->status != 201) {
        std::fprintf(stderr, "no session\n");
        return 1;
      }
      c.playerToken = json::parse(session->body)["token"].get<std::string>();
      c.saveToken = SignIn(http, "bench" + std::to_string(i));
      c.install = "bench-install-" + std::to_string(i);
      httplib::Headers headers{{"Authorization", "Bearer " + c.saveToken}};
      if (Status(http.Put(kSnapshot, headers, CommitBody(save), "application/json")) != 200) {
        std::fprintf(stderr, "no first save\n");
        return 1;
      }
      clients.push_back(std::move(c));
    }
  }
  auto player = [](const Client& c) { return httplib::Headers{{"Authorization", "Bearer " + c.playerToken}}; };
  auto saves = [](const Client& c) { return httplib::Headers{{"Authorization", "Bearer " + c.saveToken}}; };
  const std::vector<Route> routes{
      {"time service", 200,
       [](httplib::Client& h, const Client&) { return h.Get(platform::backend::timeservice::kPath); }},
      {"remote configuration", 200,
       [](httplib::Client& h, const Client& c) {
         return h.Post(kFetchPath, json{{"appInstanceId", c.install}}.dump(), "application/json");
       }},
      {"store products", 200,
       [player](httplib::Client& h, const Client& c) {
         return h.Get(platform::backend::store::kProductsPath, player(c));
       }},
      {"cloud-save download", 200, [saves](httplib::Client& h, const Client& c) { return h.Get(kSnapshot, saves(c)); }},
      {"cloud-save upload", 200,
       [saves, &save](httplib::Client& h, const Client& c) {
         return h.Put(kSnapshot, saves(c), CommitBody(save), "application/json");
       }},
  };

  std::printf("load average before: %s\n", LoadAverage().c_str());
  std::printf("%-22s %4s %8s %10s %10s %7s %8s %8s %10s %9s %6s\n", "route", "N", "bytes", "req/s", "file req/s",
              "ratio", "p50 ms", "p99 ms", "file p99", "CPU us", "fails");
  for (const Route& route : routes) {
    if (!only.empty() && std::none_of(only.begin(), only.end(), [&](const std::string& word) {
          return route.name.find(word) != std::string::npos;
        }))
      continue;
    // The reply's size (the upload's body's), and a plain file of that size.
    std::size_t bytes = CommitBody(save).size();
    if (route.name != "cloud-save upload") {
      httplib::Client probe("127.0.0.1", port);
      const httplib::Result res = route.send(probe, clients[0]);
      bytes = res ? res->body.size() : 0;
    }
    const std::string file = "bench-" + std::to_string(bytes) + ".bin";
    std::ofstream(content / file, std::ios::binary) << std::string(bytes, 'x');
    const Route plain{"file", 200, [path = "/" + file](httplib::Client& h, const Client&) { return h.Get(path); }};
    for (int n : counts) {
      const Figures served = Run(port, route, clients, n, seconds);
      const Figures reference = Run(port, plain, clients, n, seconds);
      std::printf("%-22s %4d %8zu %10.0f %10.0f %7.2f %8.3f %8.3f %10.3f %9.1f %6zu\n", route.name.c_str(), n, bytes,
                  served.perSecond, reference.perSecond,
                  reference.perSecond > 0 ? served.perSecond / reference.perSecond : 0.0, served.p50Ms, served.p99Ms,
                  reference.p99Ms, served.cpuMicrosPerRequest, served.failures + reference.failures);
      std::fflush(stdout);
    }
  }
  std::printf("load average after: %s\n", LoadAverage().c_str());
  backend.Stop();
  return 0;
}
