#pragma once
// The game's side of the account module as the views' tests see it: a game
// port that records what the views ask of it, a reward record kept in the
// preference store as the game keeps it, the account-login configuration and
// the account client, all registered in the in-house registry.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/cvlogin/CvLoginHandler.h"
#include "core/cvlogin/DIManager.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/remoteconfig/CVLoginFirebaseDataHandler.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/accounts/cvlogin/CvLoginPorts.h"

namespace cvlogintest {

using Corvane::Games::LoginFlow::Modals::CVProgressionData;

struct FakeGame : Corvane::Games::CvLogin::IGameDataWrapper {
  bool backLocked = false;
  int taps = 0;
  std::vector<int> gemsGiven;
  // The record as it stood when the gems were given.
  std::vector<CVProgressionData> recordAtGems;
  std::function<CVProgressionData()> readRecord;
  std::vector<std::function<void()>> trails;  // run by the test: the effect "arrives"
  int startGame = 0;
  std::vector<std::function<void()>> confirmations;
  bool canEnable = true;
  bool oldUser = true;
  std::vector<bool> hud;

  bool IsBackBtnDisabled() override { return backLocked; }
  void set_IsBackBtnDisabled(bool value) override { backLocked = value; }
  void PlayTapSFX() override { ++taps; }
  void SetMainMenuHUD(bool on) override { hud.push_back(on); }
  void GiveGems(int amount) override {
    gemsGiven.push_back(amount);
    if (readRecord) recordAtGems.push_back(readRecord());
  }
  void StartTrailEffect(std::function<void()> onDone) override { trails.push_back(std::move(onDone)); }
  void StartGame() override { ++startGame; }
  void ShowConfirmationPopup(std::function<void()> onYes) override { confirmations.push_back(std::move(onYes)); }
  bool CanEnableCVLogOutButton() override { return canEnable; }
  bool IsOldUser() override { return oldUser; }
  std::string GetLocalizedData(const std::string& key) override { return key; }

  int GemsTotal() const {
    int total = 0;
    for (int g : gemsGiven) total += g;
    return total;
  }
};

// The record under "CVLoginProgress", as the game keeps it, so a new view (a
// restart) reads what an earlier one wrote.
struct PrefsProgression : Corvane::Games::CvLogin::ICVProgressionManager {
  static constexpr const char* kKey = "CVLoginProgress";
  int writes = 0;

  Corvane::Games::LoginFlow::Modals::CVProgressionData CVProgressionData() override {
    const std::string text = engine::PlayerPrefs::GetString(kKey, "");
    return engine::FromJsonOrDefault<Corvane::Games::LoginFlow::Modals::CVProgressionData>(text);
  }
  void set_CVProgressionData(const Corvane::Games::LoginFlow::Modals::CVProgressionData& data) override {
    ++writes;
    engine::PlayerPrefs::SetString(kKey, engine::ToJson(data));
  }
  void DeletePlayerPrefsData() override { engine::PlayerPrefs::DeleteKey(kKey); }
  void ResetGameData() override { set_CVProgressionData({}); }
  void SaveAllProgressionData() override { set_CVProgressionData(CVProgressionData()); }
};

inline std::string LoginRecord(bool active, bool reward, int gems) {
  return std::string(R"({"isActive":)") + (active ? "true" : "false") + R"(,"isRewardEnabled":)" +
         (reward ? "true" : "false") + R"(,"gemsAmount":)" + std::to_string(gems) +
         R"(,"secretKey":"0123456789abcdef0123456789abcdef","ivKey":"abcdef9876543210"})";
}

// The module's services for one test: the ports' fakes, the configuration
// (active, reward on, 7 gems) and the account client.
struct AccountModule {
  std::shared_ptr<FakeGame> game = std::make_shared<FakeGame>();
  std::shared_ptr<PrefsProgression> progression = std::make_shared<PrefsProgression>();
  std::unique_ptr<CVLoginFirebaseDataHandler> config = std::make_unique<CVLoginFirebaseDataHandler>();

  AccountModule() {
    using Vessik::Core::Dependency::DependencyResolver;
    DependencyResolver::Register<Corvane::Games::CvLogin::IGameDataWrapper>(game);
    DependencyResolver::Register<Corvane::Games::CvLogin::ICVProgressionManager>(progression);
    Corvane::Games::CvLogin::DIManager::Register();
    config->SetCVLoginData(LoginRecord(true, true, 7));
    game->readRecord = [p = progression] { return p->CVProgressionData(); };
  }
  std::shared_ptr<Corvane::Games::CvLogin::CvLoginHandler> Login() {
    return Vessik::Core::Dependency::DependencyResolver::Resolve<Corvane::Games::CvLogin::CvLoginHandler>();
  }
  void SignIn(const std::string& id, const std::string& token = "tok", const std::string& type = "Bearer") {
    auto login = Login();
    login->set_CvId(id);
    login->set_AccessToken(token);
    login->set_TokenType(type);
  }
};

}  // namespace cvlogintest
