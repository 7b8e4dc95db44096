#pragma once
// The catalogue tests' fixture: a fresh engine on a manual clock with its own
// memory preference store, the upgrade catalogue's statics put back before
// and after each test, and the packaged game data at hand.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace upgradetest {

class UpgradeTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetStatics();
    store = std::make_shared<engine::MemoryPreferenceStore>();
    engine().SetService<engine::PreferenceStore>(store);
  }
  void TearDown() override {
    EngineTest::TearDown();
    ResetStatics();
  }
  static void ResetStatics() {
    UpgradeManager::ResetForTests();
    Global::ResetForTests();
    Ingredients::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
  }

  static std::string PackagedGameData() {
    std::optional<std::string> text = engine::Resources::LoadText(UpgradeManager::kGameDataName);
    EXPECT_TRUE(text.has_value()) << "the packaged game data is missing";
    return text.value_or("{}");
  }
  // The scene object as a scene would carry it.
  static UpgradeManager* CreateManager() {
    return engine::GameObject::Create("UpgradeManager")->AddComponent<UpgradeManager>();
  }
  static int SavedInt(const std::string& key) {
    return engine::PlayerPrefs::HasKey(key) ? Global::GetSecureInt(key, -1) : -1;
  }
  // As the game saves it (the checked text).
  static void SaveInt(const std::string& key, int value) {
    engine::PlayerPrefs::SetString(key, Global::ScrambledText(value));
  }

  std::shared_ptr<engine::MemoryPreferenceStore> store;
};

}  // namespace upgradetest
