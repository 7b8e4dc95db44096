/*
 * Puts the web shop's objects in place for the run and gives its screens a narrow view of the
 * orders. The adapter keeps no state of its own: each question resolves the current manager and
 * passes through to its record, its saved progress or its flags. While none resolves, questions
 * get an empty or false answer and commands do nothing, so the screens need no check of their own.
 */
#include "services/store/webshop/WebshopInstall.h"

#include <memory>
#include <vector>

#include "services/store/webshop/XsollaFirebaseDataHandler.h"
#include "services/store/webshop/XsollaManager.h"
#include "services/store/webshopui/WebShopGame.h"
#include "state/experience/PlayerExperience.h"

namespace store::webshop {

namespace {

// What the web shop's screens read of its orders: the manager's record and
// its saved progress.
class OrdersForTheScreens final : public webshopui::IWebShopGame {
 public:
  // Copied field by field into the screens' own type, so the caller's record does not change when
  // a later one replaces the manager's. Without a manager the caller gets the type's default
  // values.
  webshopui::XsollaScreenRecord Record() override {
    webshopui::XsollaScreenRecord record;
    std::shared_ptr<XsollaManager> manager = XsollaManager::Resolve();
    if (!manager) return record;
    const auto& data = manager->FirebaseData();
    record.enableFeature = data.enableFeature;
    record.unlockAtXp = data.unlockAtXp;
    record.bundleVersion = data.bundleVersion;
    record.rewardScreenPopupName = data.rewardScreenPopupName;
    record.iapScreenPopupName = data.iapScreenPopupName;
    record.corvaneScreenPopupName = data.corvaneScreenPopupName;
    record.siteUrl = data.siteUrl;
    return record;
  }
  // The record judges the experience read at the moment of the call, so the answer can change
  // between two calls as the player progresses.
  bool IsFeatureActive() override {
    std::shared_ptr<XsollaManager> manager = XsollaManager::Resolve();
    return manager && manager->FirebaseData().IsFeatureActive(PlayerExperience::PL());
  }
  // An empty list can mean either no manager or no rewards to show; the caller cannot tell the two
  // apart.
  std::vector<contracts::RewardsData> GetRewardsToDisplay() override {
    std::shared_ptr<XsollaManager> manager = XsollaManager::Resolve();
    return manager ? manager->XsollaProgress().ProgressionData().GetRewardsToDisplay()
                   : std::vector<contracts::RewardsData>{};
  }
  void SaveProgress(bool syncToCloud) override {
    if (std::shared_ptr<XsollaManager> manager = XsollaManager::Resolve())
      manager->XsollaProgress().SaveData(syncToCloud);
  }
  void LoadProgress() override {
    if (std::shared_ptr<XsollaManager> manager = XsollaManager::Resolve()) manager->XsollaProgress().LoadData();
  }
  bool isHudIntroDone() override {
    std::shared_ptr<XsollaManager> manager = XsollaManager::Resolve();
    return manager && manager->isHudIntroDone();
  }
  bool isPackIntroDone() override {
    std::shared_ptr<XsollaManager> manager = XsollaManager::Resolve();
    return manager && manager->isPackIntroDone();
  }
  void CheckAndEnableXsollaPopup() override {
    if (std::shared_ptr<XsollaManager> manager = XsollaManager::Resolve()) manager->CheckAndEnableXsollaPopup();
  }
  bool IsLoggedIn() override {
    std::shared_ptr<XsollaManager> manager = XsollaManager::Resolve();
    return manager && manager->IsLoggedIn();
  }
};

}  // namespace

// Nothing here uses the engine. The adapter can be handed over without a manager in existence,
// since it looks one up only when a screen asks.
void InstallForRun(engine::Engine& /*engine*/) {
  XsollaFirebaseDataHandler::Register();
  XsollaManager::Register();
  webshopui::SetWebShopGame(std::make_shared<OrdersForTheScreens>());
}

}  // namespace store::webshop
