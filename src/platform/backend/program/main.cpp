// tarvello_backend: the local back end, serving until stopped.
//
//   tarvello_backend [--root <folder>] [--data <folder>] [--host <address>] [--port <n>]
//                    [--ad-seconds <n>] [--clock-offset <seconds>] [--otp-file <path>]
//                    [--authored-offer-windows] [--quiet]
//   tarvello_backend [--data <folder>] --place-order <e-mail> <sku>[,<sku>...]
//   tarvello_backend [--data <folder>] --send-support-gift <player> <file> [--days <n>]
//
// --root is the content folder (default: the assets folder's "content"),
// served as the content delivery network serves it. --data is the back end's
// own data folder, which holds its file "backend.sqlite" (default: beside
// the game's persistent data folder, with "-backend" added to its name, so
// wiping the game's folder leaves the stand-in servers' data alone), its log
// and its port. --host is the address to listen on,
// 127.0.0.1 unless given: anything else lets other machines in, and the
// session tokens travel over plain HTTP. Without --port it listens on the
// port kept in the data folder ("port"; the first start there takes a free
// one), so a game still running finds it again at the same address after a
// restart on the same folder; --port 0 takes any free port, kept nowhere.
// Beside the folder it answers the routes of its modules
// (modules/Modules.cpp): the time service (GET /services/index.php) with
// this machine's current time, and the log console's uploads (POST /gists,
// with a token from POST /session). Once serving it prints one line to
// standard output,
//   listening on http://127.0.0.1:<port>
// which scripts read to learn the address (point the game at it with
// TARVELLO_CONTENT_URL and TARVELLO_TIME_SERVICE_URL, and its clients with
// TARVELLO_BACKEND_URL). --ad-seconds is how long a rewarded ad must run
// before the ads module records its reward (default 5); the ad network's
// reward callbacks are checked with the secret in TARVELLO_AD_NETWORK_SECRET,
// else in the data folder's file "ad-network-secret" (the network's stand-in
// in the game signs with the same setting; without it no rewarded ad is
// paid). --clock-offset moves
// the time service's clock by that many seconds from this machine's (86400:
// the next day), to try the game's daily features; it is a start option
// only, never reachable over the network. The starter pack's and the deal's
// windows are served in each install's own week, from the day of its first
// fetch, so whatever day a player comes they meet the starter pack, then the
// deal; --authored-offer-windows serves their authored dates instead. The offer wall's
// partner settings come from the environment: TARVELLO_POCKETSFULL_KEY (the
// partner key), TARVELLO_POCKETSFULL_SECRET (the hashing secret, kept out of
// the command line, where every user of the machine could read it) and
// TARVELLO_POCKETSFULL_HOST (the wall's https host); without the key and the
// secret the wall's address is refused. The e-mail account service sends no
// mail: each one-time code it makes is written to the --otp-file (by default
// "otp.txt" in the data folder; the latest code alone, mode 0600), where a
// person or the bot reads it; the log never carries a code. --place-order writes one paid web-shop order for the
// account of that e-mail address (skus "gems" and "Coins", the web shop's
// packs; one pack per sku named, a sku may be named twice) into the data
// folder, prints its order id and exits: the game grants it at its next
// look at the web shop. --send-support-gift is customer support's tool: it
// reads the repair record in the file (one JSON object: "gc", "pc",
// "progressLocation", "progressLevel", "playerLevel", "xp",
// "lrProgressLocation", "lrProgressLevel"; or that record as "data" beside
// "enable" and "clear", accounts::SendSupportGift), puts it in that player's inbox as
// a "CustomerSupport" gift claimable for --days days (30 unless given; 1 to
// 365), prints its message id and exits: the game checks and applies it at
// its next inbox read, once. No route reaches it. While serving, everything it logs (each answered
// request, the modules' warnings) goes to "backend.log" in the data folder,
// rotated (BackendLog.h: the last five starts or 8 MB files beside it, as
// backend.log.1 to .5), and to standard error unless --quiet; no line
// carries a token.
// Runs until SIGINT or SIGTERM; exit status 0 after a clean stop, 1 when it
// cannot serve, 2 on wrong usage.

#include <signal.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/Paths.h"
#include "platform/backend/Backend.h"
#include "platform/backend/BackendLog.h"
#include "platform/backend/accounts/AccountsModule.h"
#include "platform/backend/cvaccounts/CvAccountsModule.h"
#include "platform/backend/modules/Modules.h"
#include "platform/backend/webshop/WebShopModule.h"

namespace {

constexpr const char* kUsage =
    "usage: tarvello_backend [--root <folder>] [--data <folder>] [--host <address>] [--port <n>]"
    " [--ad-seconds <n>] [--clock-offset <seconds>] [--otp-file <path>] [--authored-offer-windows] [--quiet]\n"
    "       tarvello_backend [--data <folder>] --place-order <e-mail> <sku>[,<sku>...]\n"
    "       tarvello_backend [--data <folder>] --send-support-gift <player> <file> [--days <n>]\n";

// The ad network's secret kept in the data folder (scripts/play makes it
// there and hands the game the same), for a start without the setting: a
// back end restarted by hand checks the callbacks as before. Empty when
// there is none.
std::string NetworkSecretOfTheDataFolder(const std::string& dataFolder) {
  std::ifstream in(dataFolder + "/" + platform::backend::ads::kNetworkSecretFileName);
  std::string secret;
  std::getline(in, secret);
  while (!secret.empty() && std::isspace(static_cast<unsigned char>(secret.back()))) secret.pop_back();
  return secret;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// Writes one paid order for the account of the address; the exit status.
int PlaceOrder(platform::backend::BackendSettings settings, const std::string& email, const std::string& skus) {
  std::vector<platform::backend::webshop::OrderItem> items;
  std::size_t begin = 0;
  while (begin <= skus.size()) {
    const std::size_t comma = std::min(skus.find(',', begin), skus.size());
    const std::string sku = skus.substr(begin, comma - begin);
    const auto item = platform::backend::webshop::CatalogueItem(sku);
    if (!item) {
      std::cerr << "tarvello_backend: the web shop sells \"gems\" and \"Coins\", not \"" << sku << "\"\n";
      return 2;
    }
    items.push_back(*item);
    begin = comma + 1;
  }
  platform::backend::Backend backend(std::move(settings));
  if (!backend.OpenData()) {
    std::cerr << "tarvello_backend: " << backend.lastError() << "\n";
    return 1;
  }
  const auto account = platform::backend::cvaccounts::AccountIdForEmail(backend, email);
  if (!account) {
    std::cerr << "tarvello_backend: no account has that e-mail address in " << backend.database().filePath()
              << "; register it in the game first\n";
    return 1;
  }
  const std::int64_t order = platform::backend::webshop::PlaceOrder(backend, *account, items);
  std::printf("order %lld placed for account %s\n", static_cast<long long>(order), account->c_str());
  return 0;
}

// Puts customer support's repair record of the file in the player's inbox;
// the exit status.
int SendSupportGift(platform::backend::BackendSettings settings, const std::string& player, const std::string& file,
                    long long days) {
  std::ifstream in(file);
  if (!in) {
    std::cerr << "tarvello_backend: cannot read " << file << "\n";
    return 1;
  }
  const nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
  if (data.is_discarded() || !data.is_object()) {
    std::cerr << "tarvello_backend: " << file << " does not hold one JSON object\n";
    return 2;
  }
  platform::backend::Backend backend(std::move(settings));
  if (!backend.OpenData()) {
    std::cerr << "tarvello_backend: " << backend.lastError() << "\n";
    return 1;
  }
  const std::int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  try {
    const auto gift =
        platform::backend::accounts::SendSupportGift(backend.database(), player, data, now + days * 24 * 60 * 60);
    std::printf("support gift %s sent to player %s, claimable for %lld days\n", gift.messageId.c_str(), player.c_str(),
                days);
  } catch (const std::invalid_argument& e) {
    std::cerr << "tarvello_backend: " << e.what() << " in " << backend.database().filePath() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  platform::backend::BackendSettings settings;
  int port = platform::backend::Backend::kKeptPort;
  bool quiet = false;
  platform::backend::ModuleSettings moduleSettings;
  moduleSettings.liveOfferWindows = true;
  long long clockOffset = 0;
  std::string placeOrderEmail;
  std::string placeOrderSkus;
  std::string supportPlayer;
  std::string supportFile;
  long long supportDays = platform::backend::accounts::kSupportGiftSeconds / (24 * 60 * 60);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--root" && hasValue) {
      settings.contentRoot = argv[++i];
    } else if (arg == "--data" && hasValue) {
      settings.dataFolder = argv[++i];
    } else if (arg == "--host" && hasValue) {
      settings.host = argv[++i];
    } else if (arg == "--port" && hasValue) {
      char* end = nullptr;
      const long value = std::strtol(argv[++i], &end, 10);
      if (!end || *end != '\0' || value < 0 || value > 65535) {
        std::cerr << "tarvello_backend: --port takes 0 to 65535\n";
        return 2;
      }
      port = static_cast<int>(value);
    } else if (arg == "--ad-seconds" && hasValue) {
      char* end = nullptr;
      const long value = std::strtol(argv[++i], &end, 10);
      if (!end || *end != '\0' || value < 0 || value > 3600) {
        std::cerr << "tarvello_backend: --ad-seconds takes 0 to 3600\n";
        return 2;
      }
      moduleSettings.ads.adSeconds = static_cast<int>(value);
    } else if (arg == "--clock-offset" && hasValue) {
      // Ten years either way is more than any trial needs.
      constexpr long long kLimit = 10LL * 366 * platform::backend::timeservice::Clock::kDaySeconds;
      char* end = nullptr;
      const long long value = std::strtoll(argv[++i], &end, 10);
      if (!end || *end != '\0' || value < -kLimit || value > kLimit) {
        std::cerr << "tarvello_backend: --clock-offset takes seconds within ten years\n";
        return 2;
      }
      clockOffset = value;
    } else if (arg == "--otp-file" && hasValue) {
      settings.oneTimeCodeFile = argv[++i];
    } else if (arg == "--place-order" && i + 2 < argc) {
      placeOrderEmail = argv[++i];
      placeOrderSkus = argv[++i];
    } else if (arg == "--send-support-gift" && i + 2 < argc) {
      supportPlayer = argv[++i];
      supportFile = argv[++i];
    } else if (arg == "--days" && hasValue) {
      char* end = nullptr;
      const long long value = std::strtoll(argv[++i], &end, 10);
      if (!end || *end != '\0' || value < 1 || value > 365) {
        std::cerr << "tarvello_backend: --days takes 1 to 365\n";
        return 2;
      }
      supportDays = value;
    } else if (arg == "--authored-offer-windows") {
      moduleSettings.liveOfferWindows = false;
    } else if (arg == "--quiet") {
      quiet = true;
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }
  if (settings.contentRoot.empty()) settings.contentRoot = engine::Paths::assetsPath() + "/content";
  if (settings.dataFolder.empty()) settings.dataFolder = engine::Paths::persistentDataPath() + "-backend";
  if (settings.oneTimeCodeFile.empty()) settings.oneTimeCodeFile = settings.dataFolder + "/otp.txt";
  moduleSettings.ads.networkSecret = Environment(platform::backend::ads::kNetworkSecretVariable);
  if (moduleSettings.ads.networkSecret.empty())
    moduleSettings.ads.networkSecret = NetworkSecretOfTheDataFolder(settings.dataFolder);
  moduleSettings.ads.offerWallKey = Environment(platform::backend::ads::kOfferWallKeyVariable);
  moduleSettings.ads.offerWallSecret = Environment(platform::backend::ads::kOfferWallSecretVariable);
  if (std::string host = Environment(platform::backend::ads::kOfferWallHostVariable); !host.empty())
    moduleSettings.ads.offerWallHost = std::move(host);
  if (clockOffset != 0) {
    auto clock = std::make_shared<platform::backend::timeservice::Clock>();
    clock->SetOffsetSeconds(clockOffset);
    moduleSettings.clock = std::move(clock);
  }
  settings.modules = platform::backend::Modules(moduleSettings);
  if (!placeOrderEmail.empty()) return PlaceOrder(std::move(settings), placeOrderEmail, placeOrderSkus);
  if (!supportPlayer.empty()) return SendSupportGift(std::move(settings), supportPlayer, supportFile, supportDays);

  // Block the stop signals before any thread starts, so only sigwait sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  platform::backend::BackendLog log;
  std::string logError;
  if (!log.Open(settings.dataFolder, {}, &logError)) {
    std::cerr << "tarvello_backend: " << logError << "\n";
    return 1;
  }
  const auto say = [&log, quiet](const std::string& line) {
    log.Write(line);
    if (!quiet) std::cerr << line << "\n";
  };
  platform::backend::Backend backend(settings);
  backend.SetLogger(say);
  const int bound = backend.Start(port);
  if (bound == 0) {
    log.Write("cannot serve: " + backend.lastError());
    std::cerr << "tarvello_backend: " << backend.lastError() << "\n";
    return 1;
  }
  // The start's own lines reach standard error even when --quiet.
  const auto tell = [&log](const std::string& line) {
    log.Write(line);
    std::cerr << line << "\n";
  };
  if (settings.host != platform::ContentServer::kHost)
    tell("tarvello_backend: listening on " + settings.host + ", not only this machine: tokens travel in the clear");
  tell("serving " + settings.contentRoot + ", data in " + backend.database().filePath() + ", log in " + log.path());
  log.Write("listening on " + backend.baseUrl().substr(0, backend.baseUrl().size() - 1));
  std::printf("listening on %s\n", backend.baseUrl().substr(0, backend.baseUrl().size() - 1).c_str());
  std::fflush(stdout);

  int signal = 0;
  sigwait(&stopSignals, &signal);
  backend.Stop();
  log.Write("stopped");
  return 0;
}
