// The store files module: each file served by its version in the shapes the
// game asks for, the published version on the time service's reply, a broken
// version folder neither served nor published, and the authored files naming
// only products the store sells and rewards the reward model pays.

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/bundle/AssetBundle.h"
#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "platform/backend/store/StoreProducts.h"
#include "platform/backend/storefiles/StoreFilesModule.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using nlohmann::ordered_json;
namespace storefiles = platform::backend::storefiles;

std::string AssetsRoot() {
  const char* assets = std::getenv("TARVELLO_ASSETS");
  return assets && *assets ? assets : "assets";
}

// Binary mode keeps a bundle's bytes as they are where text mode would translate line ends. A file
// that cannot be opened gives an empty string, which json::parse then rejects by throwing.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A small group the module accepts: all sections are present, though empty, and one coin pack is
// added. Its sku tells which group came back in a reply.
ordered_json Group(const std::string& coinSku) {
  ordered_json group = ordered_json::object();
  for (std::string_view section : storefiles::kSections) group[std::string(section)] = ordered_json::array();
  group["iapCoinsData"].push_back({{"skuName", coinSku}, {"coinRewarded", "1000"}, {"coinRewardId", "IAP_Coins_1"}});
  return group;
}

// Gives a test its own content folder and back end. Files are written first, then Start brings up
// the server, and requests come last, since client_ is null until Start sets it. SetUp authors
// 2.0.0 but publishes nothing, so a test names the live version itself.
class StoreFilesModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    temp_ = fs::temp_directory_path() / ("tarvello_storefiles_" + std::to_string(rd()) + std::to_string(rd()));
    Author("2.0.0", Group("coin_a"), Group("coin_b"));
  }
  // The client and the back end go before the folder they were using. The error_code form of
  // remove_all reports a failure without throwing.
  void TearDown() override {
    client_.reset();
    backend_.reset();
    std::error_code ec;
    fs::remove_all(temp_, ec);
  }
  // Writes the four files of a version without checking them, so a test can author a broken group
  // on purpose. The bundle is plain text naming its version, which shows the folder a reply came
  // from.
  void Author(const std::string& version, const ordered_json& nonPayer, const ordered_json& payer) {
    const fs::path folder = temp_ / "content" / storefiles::kContentFolder / version;
    fs::create_directories(folder);
    std::ofstream(folder / "NonPayer.json") << nonPayer.dump();
    std::ofstream(folder / "Payer.json") << payer.dump();
    std::ofstream(folder / "ServerControlLocalizedData.csv") << "KEY,English\nMS_Title,Quick Top-up\n";
    std::ofstream(folder / "servercontrolassetbundle", std::ios::binary) << "bundle bytes " << version;
  }
  // Writes the name alone, whether or not that version is whole. The newline must not reach the
  // reply, which is expected to hold "2.0.0" exactly. The folder has to exist first; Author
  // creates it in SetUp.
  void Publish(const std::string& version) {
    std::ofstream(temp_ / "content" / storefiles::kContentFolder / storefiles::kLiveVersionFile) << version << "\n";
  }
  void Start() {
    backend_ = std::make_unique<platform::backend::Backend>(
        platform::backend::BackendSettings{.contentRoot = (temp_ / "content").string(),
                                           .dataFolder = (temp_ / "data").string(),
                                           .modules = platform::backend::Modules({})});
    // Set before Start so that warnings given during start-up reach log_. The callback holds this
    // fixture, so the back end must not outlive it.
    backend_->SetLogger([this](const std::string& line) { log_.push_back(line); });
    ASSERT_GT(backend_->Start(0), 0) << backend_->lastError();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
  }
  // Gives words when there is no version: "no answer" for a failed request or a status other than
  // 200, "absent" for a good reply without the key. A test can so tell a failing time service from
  // one that publishes nothing.
  std::string PublishedVersion() {
    auto res = client_->Get("/services/index.php");
    if (!res || res->status != 200) return "no answer";
    const json reply = json::parse(res->body);
    return reply.contains(storefiles::kVersionKey) ? reply[storefiles::kVersionKey].get<std::string>() : "absent";
  }

  fs::path temp_;
  std::unique_ptr<platform::backend::Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
  std::vector<std::string> log_;
};

TEST_F(StoreFilesModuleTest, ServesEachFileByItsVersionAndPublishesTheLiveOne) {
  Publish("2.0.0");
  Start();
  EXPECT_EQ(PublishedVersion(), "2.0.0");

  auto config = client_->Get("/Game+Config+Sheets/IAP/Android_2.0.0/ServerIAPConfigLive.txt");
  ASSERT_TRUE(config);
  ASSERT_EQ(config->status, 200);
  // Keys keep the order of the reply here. Plain json sorts them, and "NonPayer" sorts before
  // "Payer", so the order checks below would pass whatever order was served.
  const ordered_json document = ordered_json::parse(config->body);
  // The game reads the two groups by position: non-payer first.
  ASSERT_EQ(document.size(), 2u);
  EXPECT_EQ(document.begin().key(), "NonPayer");
  EXPECT_EQ(std::next(document.begin()).key(), "Payer");
  EXPECT_EQ(document["NonPayer"]["iapCoinsData"][0]["skuName"], "coin_a");
  EXPECT_EQ(document["Payer"]["iapCoinsData"][0]["skuName"], "coin_b");

  auto csv = client_->Get("/Game+Config+Sheets/Localisation/V2.0.0/ServerControlLocalizedDataLive.txt");
  ASSERT_TRUE(csv);
  EXPECT_EQ(csv->status, 200);
  EXPECT_EQ(csv->body, "KEY,English\nMS_Title,Quick Top-up\n");

  auto bundle = client_->Get("/Game+Config+Sheets/IAPAssets/Android_2.0.0/servercontrolassetbundleLive");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->status, 200);
  EXPECT_EQ(bundle->body, "bundle bytes 2.0.0");
}

// A version is published first, so a refusal comes from the path and not from an empty module. The
// paths try an unauthored version, a missing prefix, an empty version, the prefix of another file
// kind, and a version that decodes to "../../Store", since %2F is an encoded slash.
TEST_F(StoreFilesModuleTest, AnswersNotFoundForWhatItDoesNotHold) {
  Publish("2.0.0");
  Start();
  for (const char* path : {"/Game+Config+Sheets/IAP/Android_9.9.9/ServerIAPConfigLive.txt",
                           "/Game+Config+Sheets/IAP/2.0.0/ServerIAPConfigLive.txt",
                           "/Game+Config+Sheets/IAP/Android_/ServerIAPConfigLive.txt",
                           "/Game+Config+Sheets/Localisation/Android_2.0.0/ServerControlLocalizedDataLive.txt",
                           "/Game+Config+Sheets/IAPAssets/Android_..%2F..%2FStore/servercontrolassetbundleLive"}) {
    auto res = client_->Get(path);
    ASSERT_TRUE(res) << path;
    EXPECT_NE(res->status, 200) << path;
  }
}

TEST_F(StoreFilesModuleTest, ABrokenVersionIsNeitherServedNorPublished) {
  ordered_json broken = Group("coin_a");
  // The payer group loses a section while the non-payer group stays whole: one bad group is enough
  // to rule out the version.
  broken.erase("offerData");
  Author("3.0.0", Group("coin_a"), broken);
  Publish("3.0.0");
  Start();
  // The time service still answers, but without the key: there is no fallback to 2.0.0 when the
  // live version is broken.
  EXPECT_EQ(PublishedVersion(), "absent");
  auto res = client_->Get("/Game+Config+Sheets/IAP/Android_3.0.0/ServerIAPConfigLive.txt");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 404);
  // The good version beside it is still served.
  res = client_->Get("/Game+Config+Sheets/IAP/Android_2.0.0/ServerIAPConfigLive.txt");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  bool warned = false;
  for (const std::string& line : log_) warned = warned || line.find("offerData") != std::string::npos;
  EXPECT_TRUE(warned) << "the warning names the missing section";
}

// The reward id has a different key in each selling section used here: coinRewardId, gemRewardId
// and rewardId. The offer repeats the coin pack's product and reward, so both lists must still
// hold two entries, compared in order.
TEST(StoreFilesIds, IdsNamedTakesEachProductAndRewardOnceFromTheSellingSections) {
  ordered_json group = Group("coin_a");
  group["iapGemsData"].push_back({{"skuName", "gem_a"}, {"gemRewardId", "IAP_Gems_1"}});
  group["offerData"].push_back({{"skuName", "coin_a"}, {"rewardId", "IAP_Coins_1"}});
  // Popups and slot texts sell nothing.
  group["autoPopupData"].push_back({{"skuName", "not_sold"}});
  const storefiles::NamedIds ids = storefiles::IdsNamed(group);
  EXPECT_EQ(ids.productIds, (std::vector<std::string>{"coin_a", "gem_a"}));
  EXPECT_EQ(ids.rewardIds, (std::vector<std::string>{"IAP_Coins_1", "IAP_Gems_1"}));
}

// The authored and the built-in files: every group of every version, each a
// group of the seven sections, naming only products the back end sells and
// rewards the reward table holds; the published version is served, and each
// bundle holds the popup's background "Bg".
TEST(StoreFilesIds, TheAuthoredAndBuiltInFilesNameOnlyKnownProductsAndRewards) {
  const std::string content = AssetsRoot() + "/content";
  std::vector<std::string> warnings;
  const platform::backend::store::ProductList products = platform::backend::store::LoadProducts(content, warnings);
  const json rewardTable = json::parse(ReadAll(AssetsRoot() + "/resources/Rewards/RewardData.txt"));
  std::set<std::string> rewards;
  for (const json& row : rewardTable["rewardStructure"]) rewards.insert(row["rewardID"].get<std::string>());
  // With an empty product list or reward table the ids below would fail one by one; stopping here
  // shows the cause once.
  ASSERT_FALSE(products.products.empty());
  ASSERT_FALSE(rewards.empty());

  std::vector<std::pair<std::string, ordered_json>> groups;
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> bundles;
  // Drops what LoadProducts reported, so the next check is about the store files alone.
  warnings.clear();
  const storefiles::StoreFiles files = storefiles::LoadStoreFiles(content, warnings);
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  ASSERT_NE(files.liveVersion, storefiles::kNoVersion);
  for (const auto& [version, v] : files.versions) {
    groups.emplace_back(version + " NonPayer", v.nonPayer);
    groups.emplace_back(version + " Payer", v.payer);
    bundles.emplace_back(version, v.bundle);
  }
  const ordered_json builtIn = ordered_json::parse(ReadAll(AssetsRoot() + "/resources/ServerControlData_Android.txt"));
  ASSERT_EQ(builtIn.size(), 2u);
  EXPECT_EQ(builtIn.begin().key(), "NonPayer");
  // The built-in file holds both groups in one document, so they are split by name to go through
  // the same checks as the authored ones.
  for (std::string_view name : storefiles::kGroups) groups.emplace_back("built-in " + std::string(name), builtIn[name]);
  const std::string builtInBundle = ReadAll(AssetsRoot() + "/resources/servercontrolassetbundle_Android.bytes");
  bundles.emplace_back("built-in", std::vector<std::uint8_t>(builtInBundle.begin(), builtInBundle.end()));

  for (const auto& [name, group] : groups) {
    std::string why;
    EXPECT_TRUE(storefiles::IsGroup(group, &why)) << name << ": " << why;
    const storefiles::NamedIds ids = storefiles::IdsNamed(group);
    // A group naming no product would pass the product loop below without a single check.
    EXPECT_FALSE(ids.productIds.empty()) << name;
    for (const std::string& id : ids.productIds) EXPECT_NE(products.Find(id), nullptr) << name << " sells " << id;
    for (const std::string& id : ids.rewardIds) EXPECT_TRUE(rewards.contains(id)) << name << " pays " << id;
  }
  for (const auto& [name, bytes] : bundles) {
    const engine::BundleLoadResult bundle = engine::AssetBundle::Open(bytes);
    ASSERT_TRUE(bundle) << name << ": " << bundle.message;
    EXPECT_TRUE(bundle.bundle->Contains("Bg")) << name;
  }
}

}  // namespace
