#pragma once
// The journeys of the built program as the end-to-end tests run them: a
// child `tarvello --headless --autoplay <plan>` on the test's profile folder,
// what it printed read back (its stops, levels, lessons, purchase), and what a
// new start finds in the profile (`--autoplay report`).

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProgram.h"
#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "platform/backend/store/StoreSigningKey.h"
#include "support/TempFolder.h"

namespace e2e {

struct LevelLine {
  int coins = 0, stars = 0, served = 0, customers = 0;
};
struct Saved {
  int stars = 0, coins = 0, gems = 0, unlocked = 0;
  bool operator==(const Saved&) const = default;
};
inline void PrintTo(const Saved& s, std::ostream* os) {
  *os << "stars " << s.stars << ", coins " << s.coins << ", gems " << s.gems << ", unlocked " << s.unlocked;
}

// What one journey printed.
struct Journey {
  int exitCode = -1;
  std::vector<std::string> stops;   // "level map", ...
  std::vector<std::string> scenes;  // the scene each stop showed in
  std::optional<LevelLine> level1;
  std::map<int, LevelLine> levels;   // by level number
  std::vector<std::string> lessons;  // "tapOnPastaMsg", ... as each lesson step showed
  std::vector<std::string> retaps;   // the buttons tapped again because a tap did not take
  // The purchase on the way (--purchase): its answer and the wallet's coins
  // before the HUD's plus was tapped and once the answer came.
  struct Purchase {
    std::string answer;
    int before = 0, after = 0;
    int gemsBefore = 0, gemsAfter = 0;
    std::string sku;  // the pack whose buy button was tapped
    int screen = -1;  // the screen the store's close led back to
  };
  std::optional<Purchase> purchase;
  // The placeholder ad screens closed, by the scene each showed over.
  std::vector<std::string> adScenes;
  // The result screen's earnings booster: its ad tapped, and the coins
  // before the tap and once its outcome was in.
  int boosterTaps = 0;
  struct Booster {
    int before = 0, after = 0;
  };
  std::optional<Booster> booster;
  // The daily errands on the way: the daily reward's day (or the daily
  // quest's row) and the coins before its tap and once it was paid.
  struct DailyPay {
    int number = 0;
    int before = 0, after = 0;
    bool paid = true;  // false: ", nothing paid"
  };
  std::vector<DailyPay> dailyRewards;
  std::vector<DailyPay> dailyQuests;
  std::string output;
  bool Saw(const std::string& lesson) const {
    return std::find(lessons.begin(), lessons.end(), lesson) != lessons.end();
  }
  bool Passed(const std::string& stop) const { return std::find(stops.begin(), stops.end(), stop) != stops.end(); }
  bool ReachedScene(const std::string& scene) const {
    return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
  }
};

// "stop level map (MainMenu, 106.0 s)" -> {"level map", "MainMenu"}.
inline bool ParseStop(const std::string& line, std::string& stop, std::string& scene) {
  if (line.rfind("stop ", 0) != 0) return false;
  const size_t open = line.find(" (");
  const size_t comma = line.find(',', open);
  if (open == std::string::npos || comma == std::string::npos) return false;
  stop = line.substr(5, open - 5);
  scene = line.substr(open + 2, comma - open - 2);
  return true;
}

// A loopback port nothing listens on: bound, read, and let go again.
inline int ClosedLoopbackPort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
    if (s >= 0) close(s);
    return 0;
  }
  close(s);
  return ntohs(a.sin_port);
}

inline std::string LoopbackUrl(int port) { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

class E2E : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(profile_); }

  // The content and time services the child runs against (loopback only).
  void UseContentUrl(const std::string& url) { contentUrl_ = url; }
  // The back end in this process over the given content folder, its data in
  // the test's folder; its time service on a fixed day, so the run does not
  // hang on the machine's date, moved on by MoveBackEndClockOnDays.
  std::unique_ptr<platform::backend::Backend> BackEnd(const std::string& content, std::string data = {}) {
    if (data.empty()) data = folder_.path() + "/backend" + std::to_string(++backends_);
    return std::make_unique<platform::backend::Backend>(platform::backend::BackendSettings{
        .contentRoot = content,
        .dataFolder = std::move(data),
        .modules = platform::backend::Modules({.clock = backendClock_, .ads = backendAds_})});
  }
  // The back ends' time service answers that many days later from now on
  // (between two runs of the program: the player comes back the next day).
  void MoveBackEndClockOnDays(int days) { backendClock_->MoveOnDays(days); }
  // The packaged content folder, served by the back end in this process,
  // its log kept for BackEndLog.
  void ServeTheRealContent() {
    const char* assets = std::getenv("TARVELLO_ASSETS");
    ASSERT_NE(assets, nullptr);
    servedContent_ = std::string(assets) + "/content";
    servedData_ = folder_.path() + "/backend" + std::to_string(++backends_);
    StartTheServedBackEnd();
  }
  // The served back end stopped and started again on the same data folder;
  // with loseTheStoreKey its receipt signing key file is gone in between, as
  // a lost file would be. The next runs find it at its new port.
  void RestartTheBackEnd(bool loseTheStoreKey = false) {
    server_.reset();
    if (loseTheStoreKey) std::filesystem::remove(servedData_ + "/" + platform::backend::store::kSigningKeyFileName);
    StartTheServedBackEnd();
  }
  // The served back end's data folder.
  const std::string& servedData() const { return servedData_; }
  // Every line the served back end logged (its starts and its requests).
  std::string BackEndLog() {
    std::lock_guard lock(backendLog_->mutex);
    std::string all;
    for (const std::string& line : backendLog_->lines) all += line + "\n";
    return all;
  }
  // The game's log of every journey so far (the whole log each run writes to
  // its profile's "tarvello.log"), then what every run wrote to its standard
  // error.
  std::string GameLogs() const {
    std::string all = journeyLogs_;
    for (const std::string& file : stderrFiles_) all += TextOf(file);
    return all;
  }
  static std::string TextOf(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The game services signed in to this account on this device, its saved
  // game kept by the back end's saved-games module. Every device and profile
  // of the test is one player's: they share the platform's account store,
  // which keeps the account's credential.
  void UseAccount(const std::string& account, const std::string& device) {
    env_["TARVELLO_BACKEND_URL"] = contentUrl_;
    env_["TARVELLO_GAME_SERVICES"] = "signed-in";
    env_["TARVELLO_GAME_SERVICES_ACCOUNT"] = account;
    env_["TARVELLO_GAME_SERVICES_STORE"] = folder_.path() + "/gameservices-accounts";
    env_["TARVELLO_DEVICE_ID"] = device;
  }
  // A new profile folder for the next runs.
  void UseNewProfile(const std::string& name) {
    profile_ = folder_.path() + "/" + name;
    std::filesystem::create_directories(profile_);
  }

  std::unique_ptr<ChildProgram> Start(const std::string& plan, const std::vector<std::string>& more = {}) {
    const std::string err = folder_.path() + "/run" + std::to_string(++runs_) + "-" + plan + ".stderr";
    stderrFiles_.push_back(err);
    std::vector<std::string> args{"--headless", "--autoplay", plan};
    args.insert(args.end(), more.begin(), more.end());
    std::map<std::string, std::string> env = env_;
    // The ad network's stand-in signs its reward callbacks with the secret
    // the back ends here check them with, as scripts/play gives both.
    env.emplace(platform::backend::ads::kNetworkSecretVariable, backendAds_.networkSecret);
    env["TARVELLO_DATA_DIR"] = profile_;
    env["TARVELLO_CONTENT_URL"] = contentUrl_;
    env["TARVELLO_TIME_SERVICE_URL"] = contentUrl_;
    return std::make_unique<ChildProgram>(args, env, err);
  }

  static Journey Read(ChildProgram& child) {
    Journey j;
    while (std::optional<std::string> line = child.NextLine()) {
      std::string stop, scene;
      if (ParseStop(*line, stop, scene)) {
        j.stops.push_back(stop);
        j.scenes.push_back(scene);
      }
      LevelLine l;
      int number = 0;
      if (std::sscanf(line->c_str(), "level %d: coins %d, stars %d, customers %d/%d", &number, &l.coins, &l.stars,
                      &l.served, &l.customers) == 5) {
        j.levels[number] = l;
        if (number == 1) j.level1 = l;
      }
      if (line->rfind("lesson ", 0) == 0) j.lessons.push_back(line->substr(7));
      if (line->rfind("retap ", 0) == 0) j.retaps.push_back(line->substr(6));
      if (line->rfind("ad watched (", 0) == 0 || line->rfind("ad skipped (", 0) == 0) {
        const size_t open = line->find('(') + 1;
        j.adScenes.push_back(line->substr(open, line->find(',', open) - open));
      }
      if (line->rfind("result booster ad (", 0) == 0) ++j.boosterTaps;
      Journey::Booster b;
      if (std::sscanf(line->c_str(), "booster ad: coins %d -> %d", &b.before, &b.after) == 2) j.booster = b;
      Journey::DailyPay d;
      d.paid = line->find(", nothing paid") == std::string::npos;
      if (std::sscanf(line->c_str(), "daily reward: day %d coins %d -> %d", &d.number, &d.before, &d.after) == 3)
        j.dailyRewards.push_back(d);
      if (std::sscanf(line->c_str(), "daily quest: quest %d claimed coins %d -> %d", &d.number, &d.before, &d.after) ==
          3)
        j.dailyQuests.push_back(d);
      char answer[16] = {};
      Journey::Purchase p;
      if (std::sscanf(line->c_str(), "purchase %15[a-z]: coins %d -> %d", answer, &p.before, &p.after) == 3) {
        p.answer = answer;
        if (const size_t back = line->find("back on screen "); back != std::string::npos)
          p.screen = std::atoi(line->c_str() + back + 15);
        if (const size_t gems = line->find(", gems "); gems != std::string::npos)
          std::sscanf(line->c_str() + gems, ", gems %d -> %d", &p.gemsBefore, &p.gemsAfter);
        if (const size_t pack = line->find(", pack "); pack != std::string::npos)
          p.sku = line->substr(pack + 7, line->find_first_of(",;", pack + 7) - (pack + 7));
        j.purchase = p;
      }
    }
    j.exitCode = child.Wait();
    j.output = child.Output() + "--- the end of its standard error:\n" + child.ErrorTail();
    return j;
  }

  Journey RunJourney(const std::string& plan = "journey", const std::vector<std::string>& more = {}) {
    auto child = Start(plan, more);
    Journey j = Read(*child);
    journeyLogs_ += TextOf(profile_ + "/tarvello.log");
    return j;
  }

  // What a new start of the program finds in the profile.
  std::optional<Saved> Report() {
    auto child = Start("report");
    std::optional<Saved> saved;
    savedPurchases_.reset();
    while (std::optional<std::string> line = child->NextLine()) {
      Saved s;
      if (std::sscanf(line->c_str(), "saved: level 1 stars %d, coins %d, gems %d, street 1 unlocked to level %d",
                      &s.stars, &s.coins, &s.gems, &s.unlocked) == 4)
        saved = s;
      SavedPurchases p;
      if (std::sscanf(line->c_str(), "saved purchases: %d, spent %lf USD", &p.count, &p.spentUsd) == 2)
        savedPurchases_ = p;
    }
    EXPECT_EQ(child->Wait(), 0) << child->Output() << child->ErrorTail();
    return saved;
  }

  // The purchases the last Report found saved, and the dollars they spent.
  struct SavedPurchases {
    int count = 0;
    double spentUsd = 0;
  };
  std::optional<SavedPurchases> savedPurchases_;

  // A profile that has been through the demo and won level 1.
  Saved WonLevel1() {
    const Journey first = RunJourney();
    EXPECT_EQ(first.exitCode, 0) << first.output;
    const std::optional<Saved> saved = Report();
    EXPECT_TRUE(saved.has_value());
    return saved.value_or(Saved{});
  }

  testing_support::TempFolder folder_{"e2e"};
  std::string profile_ = folder_.path() + "/profile";
  std::string contentUrl_ = LoopbackUrl(ClosedLoopbackPort());
  // More of the child's environment (the back end, the game services' account).
  std::map<std::string, std::string> env_;
  // The back end's ads module (its ad length, the network's callback secret)
  // for the back ends started next.
  platform::backend::ads::AdsSettings backendAds_ = [] {
    platform::backend::ads::AdsSettings ads;
    ads.networkSecret = "the journeys' ad network secret";
    return ads;
  }();
  // The back ends' time service: 06/15/2025 10:30:00 UTC and the days moved on.
  std::shared_ptr<platform::backend::timeservice::Clock> backendClock_ =
      std::make_shared<platform::backend::timeservice::Clock>([] { return std::int64_t{1749983400}; });
  std::unique_ptr<platform::backend::Backend> server_;
  int runs_ = 0;
  int backends_ = 0;

 private:
  void StartTheServedBackEnd() {
    const std::string before = contentUrl_;
    server_ = BackEnd(servedContent_, servedData_);
    server_->SetLogger([log = backendLog_](const std::string& line) {
      std::lock_guard lock(log->mutex);
      log->lines.push_back(line);
    });
    const int port = server_->Start();
    ASSERT_NE(port, 0) << server_->lastError();
    UseContentUrl(LoopbackUrl(port));
    for (auto& [name, value] : env_)
      if (value == before) value = contentUrl_;
  }
  struct Log {
    std::mutex mutex;
    std::vector<std::string> lines;
  };
  std::shared_ptr<Log> backendLog_ = std::make_shared<Log>();
  std::string servedContent_, servedData_;
  std::vector<std::string> stderrFiles_;
  std::string journeyLogs_;
};

// The cloud save played by the built program against the back end in this
// process: the game services signed in to one account, the saved game kept
// by the back end's saved-games module.
class CloudSaveJourney : public E2E {
 protected:
  void SetUp() override {
    E2E::SetUp();
    ServeTheRealContent();
    UseAccount("e2e-account", "e2e-device");
  }
};

}  // namespace e2e
