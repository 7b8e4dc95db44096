// The delivery event's screens as the game opens them through the event's
// serving object: without the event's bundle nothing but the download popup
// opens and each refused kind is logged by its name; the back key goes to the
// screen opened last only and to none while a screen's animation blocks it;
// a screen already open stays as it is with its first close action; a screen
// closed any way leaves the open list and runs its action once; the
// announcement reaches the popup queue only once made, hidden; the close
// button closes the copy; and a new scene starts with nothing made or open.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopupTypes.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "engine/bundle/BundlePacker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Selectable.h"
#include "events/vored/VoredService.h"
#include "events/vored/VoredViewsPort.h"
#include "events/vored/ui/VoredEventUiManager.h"
#include "scenes/voredviews/VoredViewTemplates.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace events::vored::ui {
namespace {

using K = contracts::VoredEventPopup;

// Takes the place of the cloud save, so that a save asked for during a test ends here and nothing
// is sent. No test reads whether it was called.
struct QuietCloud : contracts::CloudSave {
  void SaveAllDataToCloud() override {}
};

// A bundle of one file: what the event's screens need is that one is there.
engine::AssetBundlePtr SomeBundle(const std::string& folder) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // packer finds the text already on disk. A named stream would still hold the file open, perhaps
  // empty, while the folder is packed.
  std::ofstream(std::filesystem::path(folder) / "note.txt") << "vored";
  engine::BundlePackResult packed = engine::PackFolder(folder);
  // EXPECT and not ASSERT, because a fatal assertion needs a void function and this one returns
  // the bundle. A failed pack is reported and the load is still tried with whatever bytes came
  // back.
  EXPECT_TRUE(packed.ok()) << packed.error;
  return engine::AssetBundle::LoadFromMemory(std::move(packed.bytes));
}

class VoredEventUiTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    log_ = std::make_unique<engine::LogCapture>();
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine().SetService<contracts::CloudSave>(std::make_shared<QuietCloud>());
    // The world's answers are fixed: one clock reading, always online, level 9, a default
    // configuration, and a random pick that returns its lower bound, so random(2, 7) gives 2. No
    // result then hangs on the machine's time, network or chance.
    VoredWorld w;
    w.now = [] { return int64_t{1'704'103'200}; };
    w.online = [] { return true; };
    w.playerLevel = [] { return 9; };
    w.config = [] { return VoredEventFirebaseData{}; };
    w.random = [](int lo, int) { return lo; };
    w.enableAnnouncement = [] {};
    service_ = std::make_shared<VoredService>(std::move(w));
    engine().SetService<contracts::VoredEvent>(service_);
    engine::SceneManager::RegisterScene("Elsewhere", [] {});
    voredviews::RegisterVoredViewTemplates();
    VoredEventUiManager::InstallForRun();
    // The flag is static and outlives a test that stops while it is set. Clearing it here and in
    // TearDown keeps one test from blocking the back key in the next.
    MenuSystem::isBackDisabled = false;
  }
  void TearDown() override {
    MenuSystem::isBackDisabled = false;
    VoredViewsPort::Install(nullptr);
    service_.reset();
    log_.reset();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }

  // Puts a packed bundle straight into the service, with no download. SetUp does not call it, so a
  // test that leaves it out runs in the state without a bundle.
  void BundleLoaded() { service_->bundle().bundleData = SomeBundle(folder_.path()); }
  static VoredEventUiManager& Ui() { return VoredEventUiManager::Instance(); }
  contracts::VoredEvent& Event() { return *service_; }
  // Null means the kind was never made; a screen that is made but hidden also counts as not open.
  // One still playing its exit clip is active and therefore counts as open.
  static bool Open(K kind) {
    VoredEventUIView* view = Ui().GetPopUp(kind);
    return view != nullptr && view->IsGameobjectActive();
  }
  // A screen's exit clip played out.
  void Exited() { Step(30); }

  testing_support::TempFolder folder_{"vored-ui"};
  std::unique_ptr<engine::LogCapture> log_;
  std::shared_ptr<VoredService> service_;
};

TEST_F(VoredEventUiTest, WithoutTheBundleOnlyTheDownloadPopupOpensAndEachRefusedKindIsLoggedByName) {
  const struct {
    K kind;
    const char* name;
  } refused[] = {{K::mainScreen, "mainScreen"},
                 {K::infoScreen, "infoScreen"},
                 {K::announcementScreen, "announcementScreen"},
                 {K::rewardScreen, "rewardScreen"},
                 {K::milestoneRewardScreen, "milestoneRewardScreen"}};
  int answered = 0;
  for (const auto& r : refused) {
    // Cleared for each kind so that the count of one covers this call alone; otherwise the second
    // kind would find two errors.
    log_->Clear();
    Event().ShowPopup(r.kind, [&] { ++answered; });
    EXPECT_FALSE(Ui().HasPopupLoaded(r.kind)) << r.name;
    // Fatal on purpose of the next check: back() on an empty message list would be undefined.
    ASSERT_EQ(log_->Count(engine::LogType::Error), 1u) << r.name;
    EXPECT_EQ(log_->messages().back().text,
              std::string("Error : Vored Event popup is not assigned properly for ") + r.name);
  }
  EXPECT_FALSE(Ui().IsAnyPopupActive());
  EXPECT_EQ(answered, 0) << "a screen that cannot be made drops its close action";
  Ui().PreLoadAutoPopups();
  EXPECT_TRUE(Event().GetPopUpForAutoPopup().empty());

  Event().ShowPopup(K::downloadPopup, nullptr);
  EXPECT_TRUE(Open(K::downloadPopup)) << "its template is the app's own";
  EXPECT_TRUE(Ui().IsAnyPopupActive());
  // No Exited() follows, because this popup is expected to be gone as soon as the key returns,
  // while the main and info screens stay open until their exit clip ends.
  EXPECT_TRUE(Event().OnBack());
  EXPECT_FALSE(Ui().IsAnyPopupActive());
}

TEST_F(VoredEventUiTest, TheBackKeyClosesOnlyTheScreenOpenedLastAndNoneWhileAnAnimationBlocksIt) {
  BundleLoaded();
  // Names are added in closing order, so the final {"info", "main"} shows both the order and that
  // each action ran once.
  std::vector<std::string> closed;
  Event().ShowPopup(K::mainScreen, [&] { closed.push_back("main"); });
  Event().ShowPopup(K::infoScreen, [&] { closed.push_back("info"); });
  ASSERT_TRUE(Open(K::mainScreen) && Open(K::infoScreen));

  MenuSystem::isBackDisabled = true;
  EXPECT_FALSE(Event().OnBack());
  EXPECT_TRUE(Open(K::infoScreen)) << "refused while blocked";
  MenuSystem::isBackDisabled = false;

  EXPECT_TRUE(Event().OnBack());
  EXPECT_TRUE(Open(K::infoScreen)) << "leaving through its exit clip";
  // The main screen is still open below, so a false here also shows that a second press does not
  // fall through to it.
  EXPECT_FALSE(Event().OnBack()) << "the key is held while the exit plays";
  Exited();
  EXPECT_EQ(closed, (std::vector<std::string>{"info"}));
  EXPECT_TRUE(Open(K::mainScreen)) << "the screen below stays";
  EXPECT_TRUE(Event().OnBack());
  Exited();
  EXPECT_FALSE(Event().OnBack()) << "nothing open takes the key";
  EXPECT_EQ(closed, (std::vector<std::string>{"info", "main"}));
}

TEST_F(VoredEventUiTest, OpeningAnOpenScreenChangesNothingAndItsFirstCloseActionStays) {
  BundleLoaded();
  int first = 0, second = 0;
  Event().ShowPopup(K::mainScreen, [&] { ++first; });
  // The two counters tell the outcomes apart: a replaced action would end as 0 and 1, a chained
  // one as 1 and 1, the kept first one as 1 and 0.
  Event().ShowPopup(K::mainScreen, [&] { ++second; });
  EXPECT_EQ(Ui().ShownPopups().size(), 1u) << "listed once";
  EXPECT_TRUE(Event().OnBack());
  Exited();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(Ui().IsAnyPopupActive());
}

TEST_F(VoredEventUiTest, AScreenClosedAnyWayLeavesTheOpenListAndRunsItsActionOnce) {
  BundleLoaded();
  int closed = 0;
  Event().ShowPopup(K::mainScreen, nullptr);
  Event().ShowPopup(K::infoScreen, [&] { ++closed; });
  VoredEventUIView* info = Ui().GetPopUp(K::infoScreen);
  // Closes without the exit clip: the action has run and the list has shrunk by the time the call
  // returns, so the checks need no Exited().
  info->DisablePopup();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Ui().ShownPopups(), (std::vector<VoredEventUIView*>{Ui().GetPopUp(K::mainScreen)}));
  info->DisablePopup();
  EXPECT_EQ(closed, 1) << "a second close runs no action";

  // The close button of the made copy closes the copy.
  VoredEventUIView* main = Ui().GetPopUp(K::mainScreen);
  // Searched under the made copy, so the click goes through the copy's own button. This screen was
  // opened with a null close action, so the close must also cope with having none to run.
  auto* close = main->gameObject()->GetComponentInChildren<engine::ui::Button>();
  ASSERT_NE(close, nullptr);
  close->onClick.Invoke();
  Exited();
  EXPECT_FALSE(main->IsGameobjectActive());
  EXPECT_FALSE(Ui().IsAnyPopupActive());
}

TEST_F(VoredEventUiTest, EachScreenDrawsThroughTheScenesMainCameraWhenItOpens) {
  BundleLoaded();
  // Made and tagged before the first screen opens, because the camera is expected on the canvas
  // right after ShowPopup, with no step between.
  auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  camera->gameObject()->set_tag("MainCamera");
  for (K kind : {K::mainScreen, K::infoScreen, K::downloadPopup}) {
    Event().ShowPopup(kind, nullptr);
    VoredEventUIView* view = Ui().GetPopUp(kind);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->canvas.get(), nullptr) << "its own canvas";
    EXPECT_EQ(view->canvas.get()->worldCamera(), camera);
  }
}

TEST_F(VoredEventUiTest, TheAnnouncementReachesTheQueueHiddenOnceMadeAndANewSceneStartsEmpty) {
  BundleLoaded();
  EXPECT_TRUE(Event().GetPopUpForAutoPopup().empty()) << "nothing before the preload";
  Ui().PreLoadAutoPopups();
  // These raw pointers are compared only before the scene change below; afterwards the popups they
  // point to may be gone, so they must not be read.
  const std::vector<PopUp*> entries = Event().GetPopUpForAutoPopup();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]->popUpName, PopupItemList::VoredEventAnnouncement);
  EXPECT_FALSE(Open(K::announcementScreen)) << "handed over hidden";
  EXPECT_EQ(Event().GetPopUpForAutoPopup(), entries) << "one entry, not a new one each time";

  // Gives the scene change an open screen to clear as well as the hidden announcement.
  Event().ShowPopup(K::mainScreen, nullptr);
  engine::SceneManager::LoadScene("Elsewhere");
  Step(2);
  EXPECT_FALSE(Ui().IsAnyPopupActive());
  EXPECT_FALSE(Ui().HasPopupLoaded(K::announcementScreen));
  EXPECT_TRUE(Event().GetPopUpForAutoPopup().empty());
}

}  // namespace
}  // namespace events::vored::ui
