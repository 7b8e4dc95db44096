/*
 * Gives each announcement test a fresh engine in which server, clock, analytics and address opener
 * are replaced by controllable or recording ones. SetUp installs these replacements and creates
 * the popup's manager; a test then prepares the device's file or the scripted replies and calls
 * Start, which caches a record and builds the handlers over it. LoadAndOffer drives frames until
 * the bundle is loaded and its popup offered, after which the lookup helpers inspect or press what
 * the player would see. Preferences carry record, progress and bundle version between these steps,
 * so what a handler should find has to be stored before Start.
 */
#pragma once
// Fixture of the announcement tests: an engine with scripted HTTP and a
// private data folder, the announcements' objects registered afresh, the
// popup's template of the menu scene, a fixed server clock, a recording
// address opener and analytics, and the bundle the content server ships.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/paths/AwsConstants.h"
#include "contracts/Analytics.h"
#include "core/registry/DependencyResolver.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/ui/Selectable.h"
#include "scenes/announcements/AnnouncementScenes.h"
#include "services/notifications/announcements/AnnouncementHandlers.h"
#include "services/notifications/announcements/AnnouncementViews.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "support/HttpEngineTest.h"

namespace announcements_test {

namespace an = notifications::announcements;

inline constexpr const char* kRoot = "https://cdn.example/";
inline constexpr float kFrame = 1.0f / 30.0f;
// The server's now: 2027-01-10 12:00:00 UTC.
inline constexpr int64_t kNow = 1799582400;

// Spells out the full address by hand, so that a test comparing a request with it also checks the
// path the code under test builds, version folder included.
inline std::string BundleUrl(const std::string& version) {
  return std::string(kRoot) + "EventAssets/Announcement/Android/" + version + "/announcementbundle";
}

// One button report: the action and the pop-up's id and name.
struct Report {
  std::string action;
  std::string popUpId;
  std::string popUpName;
};

class RecordingAnalytics : public contracts::Analytics {
 public:
  void SendFirebaseEvent(contracts::AnalyticsEventName event, int, int, const std::vector<double>&,
                         const std::vector<std::string>&, const std::string& popUpId,
                         const std::string& popUpName) override {
    // The action is not an argument of the event: it is read from a global at the moment of
    // sending. The sender has to set that global first, and an unset one is recorded as an empty
    // action. Other events are ignored.
    if (event == contracts::AnalyticsEventName::n_ui_button_click)
      reports.push_back({Global::ui_button_click.value_or(""), popUpId, popUpName});
  }
  // Keeps the order of arrival, so a test can check that the show was reported before the tap that
  // closed the popup.
  std::vector<std::string> Actions() const {
    std::vector<std::string> actions;
    for (const Report& r : reports) actions.push_back(r.action);
    return actions;
  }
  std::vector<Report> reports;
};

// An announcement of the given id and type, live around kNow.
inline an::AnnouncementInfo Info(const std::string& saveId,
                                 an::AnnouncemnentType type = an::AnnouncemnentType::ImageNDecs) {
  // Leaves the repeat type, the button count and the addresses at their defaults; tests that
  // depend on those set them themselves.
  an::AnnouncementInfo info;
  info.saveId = saveId;
  info.titleKey = "title_" + saveId;
  info.descriptionKey = "desc_" + saveId;
  info.ctaKey = "cta_" + saveId;
  info.displayType = type;
  info.startTime = kNow - 3600;
  info.endTime = kNow + 3600;
  info.mainImageName = "Announcement_Event";
  return info;
}

inline an::AnnouncementFirebaseData Record(std::vector<an::AnnouncementInfo> list,
                                           const std::string& version = "V_1.0") {
  an::AnnouncementFirebaseData record;
  record.enableFeature = true;
  // Below the level 5 that SetUp gives the player, so the feature is open unless a test lowers the
  // level or clears the switch.
  record.unlockAtXp = 2;
  record.bundleVersion = version;
  record.announcementInfo = std::move(list);
  return record;
}

class AnnouncementsTest : public testing_support::HttpEngineTest {
 protected:
  AnnouncementsTest() : HttpEngineTest("announcements") {}

  // These objects outlive a single test in the same process, so they are cleared before the new
  // engine uses them. The base address is replaced here too, so that requests go to the address
  // the scripted replies are registered under.
  void ResetStatics() override {
    ::DependencyResolver::ResetForTests();
    an::AnnouncementUiManager::ResetForTests();
    an::ResetClockForTests();
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests(kRoot);
  }
  void SetUp() override {
    HttpEngineTest::SetUp();
    // Connection is set in two places: the engine's own reachability here, and the clock's online
    // function below, which tests flip through a member.
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    shipped =
        ReadFile(engine::Paths::assetsPath() + "/content/EventAssets/Announcement/Android/V_1.0/announcementbundle");
    // A fatal check in SetUp skips the test body, so a missing asset gives this message instead of
    // a string of timeouts.
    ASSERT_FALSE(shipped.empty()) << "the announcement bundle is missing from assets/content";
    opener = std::make_shared<engine::RecordingUrlOpener>();
    engine::Application::SetUrlOpener(opener);
    analytics = std::make_shared<RecordingAnalytics>();
    engine().SetService<contracts::Analytics>(analytics);
    // The functions capture the fixture and read its members on each call, so a test can go
    // offline or lose the server time halfway. They must not outlive the fixture, which is why
    // AfterEngineStops resets the clock.
    an::SetClockForTests({.online = [this] { return online; },
                          .serverNow = [] { return Global::ConvertTimestampToDateTimeUTC(kNow); },
                          .serverTimeFetched = [this] { return timeFetched; }});
    PlayerExperience::set_PL(5);
    announcementsscene::RegisterAnnouncementTemplate();
    ui = engine::GameObject::Create("AnnouncementUiManager")->AddComponent<an::AnnouncementUiManager>();
  }
  // Registry and scheduler are emptied while the engine still runs, so that what they release can
  // still use it.
  void BeforeEngineStops() override {
    ::DependencyResolver::ResetForTests();
    CoroutineScheduler::ResetForTests();
  }
  void AfterEngineStops() override {
    an::AnnouncementUiManager::ResetForTests();
    an::ResetClockForTests();
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    engine::Application::ResetForTests();
    // Preferences hold the record, the progress and the bundle version; left in place, they would
    // decide the next test's outcome.
    engine::PlayerPrefs::DeleteAll();
  }

  // The run's objects, as the notifications install them, over what the
  // preferences cache; the record is cached first when given.
  void Start(const std::optional<an::AnnouncementFirebaseData>& record = std::nullopt) {
    ::DependencyResolver::ResetForTests();
    // Has to come before the registration, because the new handlers start from the cached record.
    // A second Start in one test replaces the handlers but keeps progress and bundle version, much
    // like a restart of the app.
    if (record) engine::PlayerPrefs::SetString("FirebaseAnnouncementDataPp", engine::ToJson(*record));
    an::RegisterAnnouncementHandlers();
    data = an::AnnouncementFirebaseDataHandler::Resolve();
    manager = an::AnnouncementManager::Resolve();
    bundles = an::AnnouncementBundleHandler::Resolve();
  }
  // The shipped bytes are written whatever version is named; passing another one than the record's
  // is how a test creates a mismatch.
  void PutBundleOnDevice(const std::string& savedVersion = "V_1.0") {
    WriteFile(DataFile("Announcement/EventAssets/announcementbundle"), shipped);
    engine::PlayerPrefs::SetString("AnnouncementAssetBundleVersion", savedVersion);
  }
  bool BundleOnDevice() const { return DataFileExists("Announcement/EventAssets/announcementbundle"); }
  void Serve(const std::string& version, int status = 200) {
    fake->AddReply(BundleUrl(version), {.status = status, .body = status == 200 ? shipped : "Server error"});
  }
  // Gives up after 600 frames of a thirtieth of a second, which is 20 seconds of engine time, and
  // returns false, so callers have to check the result.
  bool Until(const std::function<bool()>& done) { return StepUntil(done, 600, kFrame, std::chrono::microseconds(500)); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Step(1, kFrame);
      // The short real pause lets work on other threads move on, which stepping engine time alone
      // would not do.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
  // Loads the bundle and waits for the popup to be offered.
  bool LoadAndOffer() {
    bool offered = false;
    auto done = [&offered] { offered = true; };
    // Attached before the load starts, so an offer raised early is not missed.
    bundles->onPopupOffered += engine::Event<>::Handler(done);
    bundles->LoadEventBundle();
    return Until([&offered] { return offered; });
  }
  engine::GameObject* Popup() const { return ui->announcementObj ? ui->announcementObj->gameObject() : nullptr; }
  // The active object of that name below the popup.
  engine::GameObject* Shown(const std::string& name) const {
    engine::GameObject* root = Popup();
    if (!root) return nullptr;
    // The search includes inactive objects and the filter then asks for activity in the whole
    // hierarchy, so a part that is itself active below a hidden popup does not count as shown.
    for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true))
      if (t->gameObject()->name() == name && t->gameObject()->activeInHierarchy()) return t->gameObject();
    return nullptr;
  }
  bool Press(const std::string& name) {
    engine::GameObject* go = Shown(name);
    // A button the player could not see cannot be pressed; the false return lets the test fail
    // there instead of on a null object.
    if (!go) return false;
    go->GetComponent<engine::ui::Button>()->Press();
    return true;
  }
  an::AnnouncementProgressData Progress() const { return manager->AnnouncementProgressData(); }

  std::string shipped;
  bool online = true;
  bool timeFetched = true;
  std::shared_ptr<engine::RecordingUrlOpener> opener;
  std::shared_ptr<RecordingAnalytics> analytics;
  // A plain pointer: the component belongs to its game object in the engine, not to the fixture.
  an::AnnouncementUiManager* ui = nullptr;
  std::shared_ptr<an::AnnouncementFirebaseDataHandler> data;
  std::shared_ptr<an::AnnouncementManager> manager;
  std::shared_ptr<an::AnnouncementBundleHandler> bundles;
};

}  // namespace announcements_test
