/*
 * Loads the game data, the festival data and the daily rewards, keeps their texts in Global and
 * hands them to the systems that parse them. ReadGameDataDocument drives it: ReadDataFromText
 * picks a document through ReadDocument, then ParseGameDataResult fills Global first and runs the
 * numbered steps over it. Errors are logged rather than passed on, and SplashGameDataProgress
 * records how far the loading came.
 */
#include "services/liveops/serverdata/ConfigResponse.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "app/splash/SplashGameData.h"
#include "contracts/Contract.h"
#include "contracts/DailyReward.h"
#include "contracts/Missions.h"
#include "core/crypto/CipherSettings.h"
#include "core/storage/BasicUtilities.h"
#include "core/storage/GameDataTree.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "progression/achievements/AchievementsService.h"
#include "progression/missions/MissionSystemManager.h"
#include "progression/upgrades/catalogue/RVFUpgradeManager.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "state/global/Global.h"

namespace liveops {

namespace {

using Utilities::BasicUtilities;

// Read through the game data's shared tree, so the owners that read the same
// text next do not parse it again.
bool IsJsonObject(const std::string& text) {
  const std::shared_ptr<const engine::JsonNode> tree = Utilities::ReadGameDataTree(text);
  return tree && tree->IsObject();
}

// The mark is added before the hand-over, so if the program stops inside a step, the trail ends
// with that step. An exception ends only its own step: when "200 " throws, the error is logged and
// "300 " still follows.
void Step(const char* mark, const std::function<void()>& hand) {
  SplashGameDataProgress::reachedCounter += mark;
  try {
    hand();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Error: ") + e.what());
  }
}

}  // namespace

std::string ConfigResponse::JsonEncryptionKey() {
  return Corvane::Framework::Cryptography::CipherSettings::serverFileKey();
}

// A stored file that is not a JSON object, such as a cut-off download or an array, falls through
// to the packaged copy. That copy is returned unchecked, and is empty when there is none.
std::string ConfigResponse::ReadDocument(std::string_view name) {
  if (BasicUtilities::CheckIfFileExist(name)) {
    std::string stored = BasicUtilities::ReadTextFile(name, true);
    if (IsJsonObject(stored)) return stored;
    engine::Log::Warning("The downloaded " + std::string(name) +
                         " does not read as a JSON object; the packaged copy is used");
  }
  return engine::Resources::LoadText(name).value_or(std::string());
}

void ConfigResponse::ReadDataFromText() {
  try {
    filename = std::string(kGameDataName);
    ParseGameDataResult(ReadDocument(kGameDataName));
    // Reached only when nothing above threw; errors caught inside a step do not hold it back.
    SplashGameDataProgress::progressCounter = 0.1f;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Error: ") + e.what());
  }
}

void ConfigResponse::LoadingRVFOfflineGameData() {
  Global::rvfGameData = engine::Resources::LoadText(kFestivalGameDataName).value_or(std::string());
  // The truck's catalogue; one that does not read closes the truck's levels
  // and leaves the rest of the game data to read on.
  RVFUpgradeManager::RVFParseUpgradeData(Global::rvfGameData);
}

void ConfigResponse::LoadingDailyRewardData() { Global::dailyRewardData = ReadDocument(kDailyRewardDataName); }

// Both loads must come before the steps, since "200 " reads Global::dailyRewardData. They run
// outside Step, so an exception there skips all the steps and is caught in ReadDataFromText.
void ConfigResponse::ParseGameDataResult(const std::string& json) {
  Global::gameData = json;
  LoadingRVFOfflineGameData();
  LoadingDailyRewardData();
  const std::string& data = Global::gameData;
  Step("100 ", [&] { UpgradeManager::ReadGameDataAtStart(data); });
  // The daily-reward table goes to its owner; the store packs wait in Global.
  Step("200 ", [] { contracts::Get<contracts::DailyReward>().ParseDailyRewardData(Global::dailyRewardData); });
  Step("300 ", [] {});
  Step("400 ", [&] { Products::ParseProductDetails(data); });
  SplashGameDataProgress::reachedCounter += "500 ";
  Step("600 ", [&] {
    if (achievements::AchievementsService* service = achievements::AchievementsService::current())
      service->TakeGameData(data);
  });
  Step("700 ", [&] {
    // The cast gives null both when no missions service exists and when it is another
    // implementation; either way the step passes quietly.
    if (auto* missions = dynamic_cast<MissionSystemManager*>(engine::FindCurrentService<contracts::Missions>()))
      missions->ParseMissionData(data);
  });
  Step("800 ", [&] { FryingPanDetails::ParseDishBurnTime(data); });
  SplashGameDataProgress::reachedCounter += "900 ";
}

// The object can be local because the results live in Global. True means only that some text was
// loaded, not that the steps could parse it.
bool ReadGameDataDocument() {
  ConfigResponse response;
  response.ReadDataFromText();
  return !Global::gameData.empty();
}

}  // namespace liveops
