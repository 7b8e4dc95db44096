/*
 * Runs the real bundle and popup handlers against a scripted offer source and scripted downloads.
 * Tests write the fields of FakeOfferSource directly, the handlers read them through the
 * interface, and the handlers' own calls come back as displayIndex and processed. The shipped
 * bundle bytes, read once in SetUp, serve both as the file on the device and as the default
 * download reply. A popup test normally sets the offers, calls BuildMenuScene, then LoadContents,
 * and reads the outcome through ShownOffer and BackgroundShown. Static state is cleared when the
 * engine has stopped, so that one test cannot affect the next.
 */
#pragma once
// Fixture of the starter-pack bundle and popup tests: an engine with scripted
// HTTP and a private data folder, the bundle handler registered afresh, an
// offer source the test steers, the menu scene's starter-pack objects (the
// handler and its templates) and a screen host on the city map, and the
// bundle the content server ships.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "content/paths/AwsConstants.h"
#include "core/registry/DependencyResolver.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "scenes/starterpack/StarterPackScenes.h"
#include "services/offers/starterpack/popups/StarterPackBundleHandler.h"
#include "services/offers/starterpack/popups/StarterPackOfferSource.h"
#include "services/offers/starterpack/popups/StarterPackPopupHandler.h"
#include "support/HttpEngineTest.h"

namespace starterpack_test {

namespace sp = offers::starterpack;

// Ends in a slash because BundleUrl appends the path directly. ResetStatics gives the same root to
// the code under test, so its requests match the scripted replies.
inline constexpr const char* kRoot = "https://cdn.example/";
inline constexpr float kFrame = 1.0f / 30.0f;
inline constexpr const char* kDeviceFile = "StarterPack/EventAssets/starterpackbundle";

inline std::string BundleUrl(const std::string& version) {
  return std::string(kRoot) + "EventAssets/StarterPack/Android/" + version + "/starterpackbundle";
}

// The offer manager as the popups read it; every offer active unless listed.
class FakeOfferSource : public sp::StarterPackOfferSource {
 public:
  // Setting this to false empties the version and the offer list that callers see, while the
  // fields keep their values for when it is true again.
  bool record = true;
  bool killSwitch = false;
  std::string version = "V_1.0";
  std::string hash;
  std::vector<sp::StarterPackPopupOffer> offers;
  // Holds positions in offers, not offer ids.
  std::set<int> inactivePositions;
  // Stays -1 until the code under test selects an offer, so a test can tell no selection from
  // position 0.
  int displayIndex = -1;
  int processed = 0;

  bool HasRecord() const override { return record; }
  bool KillSwitch() const override { return killSwitch; }
  std::string BundleVersion() const override { return record ? version : std::string{}; }
  std::string BundleHash() const override { return hash; }
  std::vector<sp::StarterPackPopupOffer> Offers() const override { return record ? offers : decltype(offers){}; }
  bool IsOfferActive(int position) const override { return !killSwitch && !inactivePositions.contains(position); }
  // False for an empty list, and also under the kill switch, since IsOfferActive then refuses each
  // position.
  bool IsAnyOfferActive() const override {
    for (size_t i = 0; i < offers.size(); ++i)
      if (IsOfferActive(static_cast<int>(i))) return true;
    return false;
  }
  void SetCurrentDisplayCycleIndex(int position) override { displayIndex = position; }
  void ProcessData() override { ++processed; }
  // The event belongs to this object, so the pointer is valid only while the source lives.
  engine::Event<int>* OfferTimerEnded() override { return &timerEnded; }
  engine::Event<int> timerEnded;
};

// Leaving out the icon name gives an offer that gets a popup but no icon. Flags not set here keep
// the defaults of the offer type.
inline sp::StarterPackPopupOffer Offer(int id, const std::string& prefab, const std::string& icon = {}) {
  sp::StarterPackPopupOffer offer;
  offer.offerId = id;
  offer.prefabName = prefab;
  offer.eventIconName = icon;
  offer.windowLive = true;
  return offer;
}

class StarterPackTest : public testing_support::HttpEngineTest {
 protected:
  StarterPackTest() : HttpEngineTest("starterpack") {}

  void ResetStatics() override {
    ::DependencyResolver::ResetForTests();
    sp::StarterPackPopupHandler::ResetForTests();
    sp::SetStarterPackOfferSource(nullptr);
    MenuSystem::ResetForTests();
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests(kRoot);
  }
  void SetUp() override {
    HttpEngineTest::SetUp();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // An empty read is stopped right away, because PutBundleOnDevice and Serve treat empty bytes
    // as a request for the shipped ones.
    shipped =
        ReadFile(engine::Paths::assetsPath() + "/content/EventAssets/StarterPack/Android/V_1.0/starterpackbundle");
    ASSERT_FALSE(shipped.empty()) << "the starter-pack bundle is missing from assets/content";
    source = std::make_shared<FakeOfferSource>();
    source->offers = {Offer(11, "StarterPackPopup_1", "StarterPackHudIcon"), Offer(12, "StarterPackPopup_2")};
    sp::SetStarterPackOfferSource(source);
    // The templates the bundle names are the program's own.
    starterpackscene::RegisterStarterPackTemplates();
    sp::StarterPack_BundleHandler::Register();
    bundles = sp::StarterPack_BundleHandler::Resolve();
  }
  // The fixture gives up its own reference before the registry is reset, so it does not keep the
  // bundle handler alive past the engine.
  void BeforeEngineStops() override {
    bundles = nullptr;
    ::DependencyResolver::ResetForTests();
    CoroutineScheduler::ResetForTests();
  }
  void AfterEngineStops() override {
    sp::StarterPackPopupHandler::ResetForTests();
    sp::SetStarterPackOfferSource(nullptr);
    MenuSystem::ResetForTests();
    PopUpManager::ResetForTests();
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    engine::Application::ResetForTests();
    // The saved bundle version is among the preferences; left behind, it would make the next test
    // believe a bundle was already on the device.
    engine::PlayerPrefs::DeleteAll();
  }

  // The menu scene's starter-pack objects and a screen host showing `screen`.
  void BuildMenuScene(StateID screen = StateID::CitySelectionState) {
    host = engine::GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
    host->set_enabled(false);  // the host's own start-up would change screens itself
    host->currentStateID = screen;
    starterpackscene::AddStarterPackToMenuScene(nullptr, host, nullptr);
    popups = sp::StarterPackPopupHandler::instance();
  }
  // The file and the saved version are written separately, so a test can pair the shipped bytes
  // with another version, or damaged bytes with the right one.
  void PutBundleOnDevice(const std::string& savedVersion = "V_1.0", const std::string& bytes = {}) {
    WriteFile(DataFile(kDeviceFile), bytes.empty() ? shipped : bytes);
    engine::PlayerPrefs::SetString("StarterPackAssetBundleVersion", savedVersion);
  }
  bool BundleOnDevice() const { return DataFileExists(kDeviceFile); }
  void Serve(const std::string& version, int status = 200, int delayFrames = 0, const std::string& body = {}) {
    // A given body wins whatever the status. Without one, status 200 sends the shipped bundle and
    // another status, such as 500, sends the text "Server error".
    fake->AddReply(BundleUrl(version), {.status = status,
                                        .body = !body.empty()   ? body
                                                : status == 200 ? shipped
                                                                : "Server error",
                                        .delayFrames = delayFrames});
  }
  int RequestsTo(const std::string& url) const {
    int n = 0;
    for (const auto& r : fake->requests()) n += r.url == url ? 1 : 0;
    return n;
  }
  // The default limit of 600 frames at 1/30 second is 20 seconds of game time.
  bool Until(const std::function<bool()>& done, int maxFrames = 600) {
    return StepUntil(done, maxFrames, kFrame, std::chrono::microseconds(500));
  }
  void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) {
      Step(1, dt);
      // The short real pause gives work on other threads time to move on, which stepping game time
      // alone would not.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
  // Loads the bundle and waits until its contents are loaded.
  bool LoadContents() {
    bool loaded = false;
    auto done = [&loaded] { loaded = true; };
    engine::Event<>::Handler handler(done);
    // Subscribed before the load starts, so contents that are ready at once are not missed.
    bundles->onContentsLoaded += handler;
    bundles->LoadEventBundle(true);
    const bool ok = Until([&loaded] { return loaded; });
    // The handler writes to a local variable, so it is removed on a timeout too; a later event
    // would otherwise write to a variable that no longer exists.
    bundles->onContentsLoaded -= handler;
    return ok;
  }
  // The offer id of the popup shown now; -1 for none.
  int ShownOffer() const {
    // Before BuildMenuScene there is no handler, which also reads as -1.
    engine::GameObject* shown = popups ? popups->ShownOfferPopup() : nullptr;
    return shown ? shown->GetComponent<sp::StarterPackPopupView>()->offerIndex : -1;
  }
  bool BackgroundShown() const { return popups && engine::ShownSelf(popups->offerBG.get()); }

  std::string shipped;
  std::shared_ptr<FakeOfferSource> source;
  std::shared_ptr<sp::StarterPack_BundleHandler> bundles;
  // Neither pointer owns its object. After a test destroys the scene they are stale until
  // BuildMenuScene sets them again.
  MenuSystem* host = nullptr;
  sp::StarterPackPopupHandler* popups = nullptr;
};

}  // namespace starterpack_test
