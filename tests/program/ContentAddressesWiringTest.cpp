// The addresses the running program builds against the content the local
// back end serves: the packaged content folder and remote configuration with
// every feature's record switched on, a returning player's visit to the city
// map, a street's level map and the city map again. Every address asked is
// served (no 404), the party-bus sheet and the rolling offers' bundle among
// them; both used to be asked under folders the content does not have
// ("PartyBus/1.0/", the time service's version without its "V_"; and
// "Android/v_1.0/", the rolling offers' default record's version), an error
// line every session. The rolling offers' default record names its bundle's
// folder as the content does, too.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/paths/AwsConstants.h"
#include "core/net/LLServerDateTime.h"
#include "core/net/ServerTime.h"
#include "core/registry/DependencyResolver.h"
#include "engine/storage/Paths.h"
#include "platform/backend/ContentServer.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "platform/store/StoreClient.h"
#include "program/ProgramWithBackend.h"
#include "services/offers/rollingoffers/RollingOffersBundle.h"
#include "services/offers/rollingoffers/RollingOffersModel.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Every record switched on: its kill switch off, each of its feature
// switches on.
void SwitchOn(json& record) {
  json& data =
      record.contains("experimentData") && record["experimentData"].is_object() ? record["experimentData"] : record;
  if (!data.is_object()) return;
  for (auto& [name, value] : data.items()) {
    if (!value.is_boolean()) continue;
    if (name == "killSwitch") value = false;
    const bool aSwitch = name.rfind("enable", 0) == 0 || name == "isActive" || name == "featureEnabled" ||
                         (name.rfind("is", 0) == 0 && name.find("Enabled") != std::string::npos);
    if (aSwitch) value = true;
  }
}

class ContentAddressesWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  ContentAddressesWiringTest()
      : ProgramWithBackendTest("content-addresses", "ContentAddressesPassword#1",
                               {{platform::store::kScriptVariable, "init=ok"}}) {
    fs::copy(engine::Paths::assetsPath() + "/content", data_.path(), fs::copy_options::recursive);
  }
  void BeforeTheBackEndStarts(platform::backend::Backend& backend) override {
    backend.SetLogger([this](const std::string& line) {
      std::lock_guard lock(mutex_);
      lines_.push_back(line);
    });
  }
  void BeforeTheProgramStarts() override {
    std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
    const json values = json::parse(in);
    for (const auto& [key, text] : values.items()) {
      if (!text.is_string()) continue;
      json record = json::parse(text.get<std::string>(), nullptr, false);
      if (!record.is_object()) continue;
      SwitchOn(record);
      platform::backend::remoteconfig::SetValue(server_->database(), key, record.dump());
    }
    // The content and the time service are the test's back end; the run
    // starts as a new process would.
    ::setenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable, server_->baseUrl().c_str(), 1);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    SessionHandler::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    Corvane::Engine::Utilities::ServerTime::ResetForTests();
    DependencyResolver::ResetForTests();
    offers::rollingoffers::RollingOffersBundleHandler::ResetForTests();
    platform::store::ResetForTests();
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    ::unsetenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    offers::rollingoffers::RollingOffersBundleHandler::ResetForTests();
    platform::store::ResetForTests();
  }

  // The requests answered so far ("GET /a/b 200").
  std::vector<std::string> Lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  bool Asked(const std::string& line) {
    for (const std::string& l : Lines())
      if (l == line) return true;
    return false;
  }
  // Frames on the wall clock until `done`, as the back end answers in real time.
  bool RunUntil(const std::function<bool()>& done, int frames = 6000) {
    return StepUntil(done, frames, 1.0f / 30.0f, true);
  }
  void Visit(StateID screen) {
    MenuSystem::instance()->changeState(screen, false);
    ASSERT_TRUE(RunUntil([screen] { return programtest::Screen() == screen && !MenuSystem::isBackDisabled; }))
        << "not on screen " << static_cast<int>(screen) << " but " << static_cast<int>(programtest::Screen());
    // What the screen's entry asks for has time to come.
    RunUntil([] { return false; }, 300);
  }

  std::mutex mutex_;
  std::vector<std::string> lines_;
};

TEST_F(ContentAddressesWiringTest, EveryAddressAJourneyWithEveryFeatureOnAsksIsServed) {
  // A returning player at level 10: every feature's level is reached.
  programtest::ReturningPastaPlayer(3, 4, 10);
  Global::set_IsDemoLevelCompleted(true);
  engine::SceneManager::LoadScene(program::kFirstScene);
  ASSERT_TRUE(RunUntil([] {
    const StateID at = programtest::Screen();
    if ((at == StateID::MainMenuState || at == StateID::CitySelectionState) && !MenuSystem::isBackDisabled) return true;
    for (const char* name : {"ConsentAcceptButton", "AcceptButton", "GuestButton"})
      if (engine::GameObject* go = engine::GameObject::Find(name); go && go->activeInHierarchy())
        engine::ui::UiDriver::Tap(name);
    return false;
  })) << "at screen "
      << static_cast<int>(programtest::Screen());
  if (programtest::Screen() != StateID::CitySelectionState) Visit(StateID::CitySelectionState);
  const std::string partyBus = "GET /Game+Config+Sheets/PartyBus/V_1.0/PartyBus_Sheet.txt 200";
  const std::string rollingOffers = "GET /EventAssets/RollingOffers/Android/V_1.0/rollingoffersbundle 200";
  EXPECT_TRUE(RunUntil([&] { return Asked(partyBus) && Asked(rollingOffers); }))
      << "the city map's entry did not fetch the party-bus sheet and the rolling offers' bundle";
  Visit(StateID::LevelSelectionState);
  Visit(StateID::CitySelectionState);

  int asked = 0;
  for (const std::string& line : Lines()) {
    if (line.rfind("GET ", 0) != 0) continue;
    ++asked;
    EXPECT_EQ(line.find(" 404"), std::string::npos) << "an address the content does not have: " << line;
  }
  EXPECT_GT(asked, 10) << "the journey fetched next to nothing";
}

TEST(ContentAddresses, TheRollingOffersBundleOfEveryRecordVersionIsInTheContentFolder) {
  // The default record's version ("v_1.0"), the packaged record's ("V_1.0").
  const std::string content = engine::Paths::assetsPath() + "/content";
  std::ifstream in(content + "/" + platform::backend::remoteconfig::kValuesFile);
  const json values = json::parse(in);
  const json packaged = json::parse(values.at("TRV_RollingOffers").get<std::string>())["experimentData"];
  Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests("http://127.0.0.1:38421/");
  for (const std::string& version : {offers::rollingoffers::RollingOffersLiveOpsData{}.assetBundleVersion,
                                     packaged["assetBundleVersion"].get<std::string>()}) {
    SCOPED_TRACE(version);
    const std::string url = offers::rollingoffers::RollingOffersBundleURL().GetURL(version);
    const std::string path = url.substr(std::string("http://127.0.0.1:38421").size());
    EXPECT_TRUE(platform::ContentServer::ResolvePath(content, path)) << url << " is not served";
  }
  Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
}

}  // namespace
