/*
 * Supplies replacements for the services that the experience code calls, for tests to install and
 * then inspect. The fake menu hands out real text, image and scene objects, so tests read what the
 * screen would show. The recorders append each call to a public list, some with the player level
 * at that moment, which lets a test prove the order of steps. The fixed ones answer from public
 * fields that a test can change after installing them. Each struct names the contract it
 * implements as Interface, and two of them, RecordingAnalytics and FixedRemoteVariants, implement
 * the same one.
 */
#pragma once
// A main-menu state with real widgets, and recording stand-ins for the screens
// and services the experience calls.

#include <memory>
#include <string>
#include <vector>

#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Hud.h"
#include "contracts/MainMenu.h"
#include "contracts/ScreenHost.h"
#include "contracts/Store.h"
#include "contracts/TextTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/experience/ProgressionFakes.h"

namespace state_test {

// The main-menu state: every widget on its own scene object; the second
// pictures each have one child, hidden at first. `events` records the banner
// and treasury calls in order.
struct FakeMainMenu : contracts::MainMenu {
  using Interface = contracts::MainMenu;
  // Held by value, and xpWidgets returns its address, so the pointer is good only while this fake
  // lives.
  MainMenuStateXpWidgets w;
  std::vector<std::string> events;

  FakeMainMenu() {
    w.playerLevelText = MakeText("playerLevelText");
    w.menuHudPlayerXpLevel = MakeText("menuHudPlayerXpLevel");
    w.inGameHudPlayerXpLevel = MakeText("inGameHudPlayerXpLevel");
    w.menuHudPlayerXpCurrentProgress = MakeText("menuHudPlayerXpCurrentProgress");
    w.inGameHudPlayerXpCurrentProgress = MakeText("inGameHudPlayerXpCurrentProgress");
    w.menuHudPlayerXpProgressBar = MakeImage("menuHudPlayerXpProgressBar");
    w.inGameHudPlayerXpProgressBar = MakeImage("inGameHudPlayerXpProgressBar");
    w.levelUpCoinRewardText = MakeText("levelUpCoinRewardText");
    w.levelUpGoldRewardText = MakeText("levelUpGoldRewardText");
    w.levelUpCoinRewardTextCityUnlock = MakeText("levelUpCoinRewardTextCityUnlock");
    w.levelUpGoldRewardTextCityUnlock = MakeText("levelUpGoldRewardTextCityUnlock");
    w.playerLevelTextCityUnlock = MakeText("playerLevelTextCityUnlock");
    // Turning the label for Arabic works only from middle-left, so the label has to start there.
    w.playerLevelTextCityUnlock->set_alignment(engine::ui::TextAnchor::MiddleLeft);
    w.unlockScreenImage = MakeImage("unlockScreenImage");
    // All three coordinates differ from zero and from each other. A test can then see whether x
    // was set, and whether y and z were copied to another picture.
    w.unlockScreenImage->transform()->set_localPosition({35.0f, 12.0f, 3.0f});
    // Every street gets a sprite of its own, so comparing sprites tells which street was shown.
    // The tests reach up to street 20, and a list shorter than that would be indexed past its end.
    for (int street = 0; street < 24; ++street) {
      w.unlockScreenSprite.push_back(engine::Sprite::Placeholder("street" + std::to_string(street)));
    }
    w.unlockScreenImage2 = MakePicture("unlockScreenImage2");
    w.unlockScreenImage3 = MakePicture("unlockScreenImage3");
    w.unlockScreenDonutStreet = MakePicture("unlockScreenDonutStreet");
    w.unlockPartyBusImage = engine::Sprite::Placeholder("partyBus");
    w.unlockCasinoImage = engine::Sprite::Placeholder("casino");
    w.cruiseRoyalObject = engine::GameObject::Create("cruiseRoyalObject");
    w.cruiseRoyalTextText = MakeText("cruiseRoyalTextText");
    w.nextLevelRewardCoinAmount = MakeText("nextLevelRewardCoinAmount");
    w.nextLevelRewardGemAmount = MakeText("nextLevelRewardGemAmount");
  }

  MainMenuStateXpWidgets* xpWidgets() override { return &w; }
  void UpdateTreasury() override { events.push_back("treasury"); }
  // Despite the Enable in both names, this call is noted as "banner off" and the next as "banner
  // on", after the last part of each name.
  void EnableCityBannerOnDisableCustom() override { events.push_back("banner off"); }
  void EnableCityBannerOnEnableCustom() override { events.push_back("banner on"); }

  static engine::ui::Text* MakeText(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<engine::ui::Text>();
  }
  static engine::ui::Image* MakeImage(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<engine::ui::Image>();
  }
  // Picture and child are both switched off, so a test that finds both on knows that each was
  // activated by the code under test.
  static engine::GameObject* MakePicture(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    engine::GameObject::Create(name + " child", go->transform())->SetActive(false);
    return go;
  }
  // Reads the child's own flag, not whether its parent is shown. It needs an object with at least
  // one child, which MakePicture provides.
  static bool FirstChildActive(const engine::Ref<engine::GameObject>& go) {
    return go->transform()->GetChild(0)->gameObject()->activeSelf();
  }
};

struct RecordingCityBanner : contracts::Hud {
  using Interface = contracts::Hud;
  // Street numbers in the order they were set. Repeats are kept, so the count of announcements
  // shows too.
  std::vector<int> indices;
  void set_index(int cityId) override { indices.push_back(cityId); }
};

struct FixedMenuSystem : contracts::ScreenHost {
  using Interface = contracts::ScreenHost;
  // The starting 0 is neither the main menu's state nor the city selection's, so steps skipped on
  // those two screens run unless a test changes it.
  int state = 0;
  int currentStateID() override { return state; }
};

struct RecordingAnalytics : contracts::Analytics {
  using Interface = contracts::Analytics;
  // A copy of the shared state taken at the moment of sending. Code that resets those globals
  // afterwards cannot alter what a test reads here.
  struct Sent {
    int eventName;
    // Shows whether the report went out before or after the level was raised.
    int levelAtSend;
    // Empty for plain events. Only a currency report carries a source.
    GlobalNullableText sourceType, sourceName;
    std::string gcSourced, pcSourced;
    double coins, gems;  // a currency_sourced report's amounts
    std::string offerID, pitchResult, pitchID;
  };
  std::vector<Sent> sent;
  // Plain events are stored with zero amounts and no source, in the same list as the currency
  // reports, so the order between the two kinds is kept.
  void SendAnalyticsEvent(contracts::AnalyticsEventName name_) override {
    const int eventName = static_cast<int>(name_);
    sent.push_back({eventName, PlayerExperience::PL(), std::nullopt, std::nullopt, Global::gcSourced, Global::pcSourced,
                    0, 0, Global::offerID, Global::pitchResult, Global::pitchID});
  }
  // Type, name and amounts come from the report itself, while the other texts are read from the
  // globals. A test can therefore check that the two agree.
  void SendCurrencySourced(const contracts::CurrencySourcedReport& report) override {
    sent.push_back({static_cast<int>(contracts::AnalyticsEventName::currency_sourced), PlayerExperience::PL(),
                    report.type, report.name, Global::gcSourced, Global::pcSourced, report.coins, report.gems,
                    Global::offerID, Global::pitchResult, Global::pitchID});
  }
};

// The store's controller, with the server store handler once it exists; the
// handler's calls are noted apart.
struct RecordingStore : contracts::Store {
  using Interface = contracts::Store;
  // Off at first, which stands for a store whose server handler has not been created yet.
  bool handlerExists = false;
  // Kept apart from `calls`, so the order within each list is known but not the order between
  // them.
  std::vector<std::string> handlerCalls;
  bool HandlerExists() override { return handlerExists; }
  void set_isRunning(bool running) override { handlerCalls.push_back(running ? "isRunning=true" : "isRunning=false"); }
  void LocalizeData() override { handlerCalls.push_back("LocalizeData"); }
  bool elements = true;
  std::vector<std::string> calls;
  bool hasIAPMenuUIElements() override { return elements; }
  void SetGrid() override { calls.push_back("SetGrid"); }
  // The layout number becomes part of the entry: type 2 is noted as "ReArrangeIAPStack 2".
  void ReArrangeIAPStack(int type) override { calls.push_back("ReArrangeIAPStack " + std::to_string(type)); }
};

struct FixedRemoteVariants : contracts::Analytics {
  using Interface = contracts::Analytics;
  // Both streets start switched off, so a test has to ask for the one it wants announced.
  bool ramen = false, taco = false;
  int iapType = 0;
  bool ramenEnabled() override { return ramen; }
  bool tacoEnabled() override { return taco; }
  int iAP_Type() override { return iapType; }
};

struct RecordingGPAchievements : contracts::Achievements {
  using Interface = contracts::Achievements;
  // Achievement ids as plain numbers, in the order they were checked.
  std::vector<int> checked;
  void CheckGPAchievement(contracts::GPAchievementID id) override { checked.push_back(static_cast<int>(id)); }
};

struct RecordingCloud : contracts::CloudSave {
  using Interface = contracts::CloudSave;
  // The level at each save. A save made before the level-up would record the old number, so this
  // proves the order as well as the count.
  std::vector<int> levelAtSave;
  void SaveAllDataToCloud() override { levelAtSave.push_back(PlayerExperience::PL()); }
};

// Texts read back as "[key]", so a test sees which key was looked up.
struct BracketLocalization : contracts::TextTable {
  using Interface = contracts::TextTable;
  // Texts a test supplies in place of the bracketed form. An empty entry still counts as supplied
  // and is returned as it is.
  std::map<std::string, std::string> texts;
  std::string Get(const std::string& key) override {
    auto it = texts.find(key);
    return it != texts.end() ? it->second : "[" + key + "]";
  }
};

struct RecordingCityMap : contracts::CityMapLive {
  using Interface = contracts::CityMapLive;
  std::vector<bool> calls;
  // Keeps the argument of each call, so an empty list means that the early unlock was not offered
  // at all.
  void CheckEarlyUnlockCondition(bool enableIcon) override { calls.push_back(enableIcon); }
};

}  // namespace state_test
