// The events' bundle download popup, once over a probe event: the panels and
// the progress as the bundle's handler tells them, closed by itself once the
// bundle is in (also when it was in already as it opened), kept open on the
// no-connection panel by a fetch that brought nothing, and its close button,
// which opens nothing after it and does nothing while the back key is held.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "events/bundles/EventBundleHandler.h"
#include "events/kit/EventDownloadPopup.h"
#include "events/kit/EventView.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using events::bundles::EventBundleHandler;

struct ProbeEvent {
  std::unique_ptr<EventBundleHandler> bundle;
  bool loaded = false;
};
// The popup is made through AddComponent, which is given no event, so it reads the fixture's event
// through this pointer. Null stands for an event that is not served: EventBundle() then gives null
// and BundleLoaded() false.
ProbeEvent* probeEvent = nullptr;

struct ProbeDownloadPopup : events::kit::EventDownloadPopup<events::kit::EventView> {
  TRV_COMPONENT(ProbeDownloadPopup, "Tests.EventKit.ProbeDownloadPopup")

 protected:
  EventBundleHandler* EventBundle() const override { return probeEvent ? probeEvent->bundle.get() : nullptr; }
  bool BundleLoaded() const override { return probeEvent && probeEvent->loaded; }
  std::string DownloadingText() const override { return "Fetching"; }
};

class EventDownloadPopupTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    event_.bundle =
        std::make_unique<EventBundleHandler>(events::bundles::kRaceBundle, [] { return std::string("V_1.0"); });
    probeEvent = &event_;
    GameObject* root = GameObject::Create("ProbeDownload");
    // Inactive until Open(), so the panels and the text are all assigned before the popup is first
    // shown.
    root->SetActive(false);
    popup_ = root->AddComponent<ProbeDownloadPopup>();
    downloading_ = GameObject::Create("DownloadPanel");
    downloading_->transform()->SetParent(root->transform());
    offline_ = GameObject::Create("NoInternetPanel");
    offline_->transform()->SetParent(root->transform());
    offline_->SetActive(false);
    popup_->downloadPanel = downloading_;
    popup_->noInternetPanel = offline_;
    popup_->progressText = GameObject::Create("Progress")->AddComponent<engine::ui::Text>();
    popup_->progressText->transform()->SetParent(downloading_->transform());
  }
  void TearDown() override {
    // A static flag that one test sets; left true, it would keep the close button dead in the
    // tests that follow.
    MenuSystem::isBackDisabled = false;
    probeEvent = nullptr;
    EngineTest::TearDown();
  }

  void Open() {
    // The count rises when the popup closes with the bundle in; closing by the button leaves it at
    // 0.
    popup_->ShowPopup([this] { ++opened_; });
  }
  // Both flags are compared, so a state with both panels up or both down counts as neither
  // Downloading() nor Offline(). activeSelf reads a panel's own switch, whether or not its root is
  // active.
  bool Downloading() const { return downloading_->activeSelf() && !offline_->activeSelf(); }
  bool Offline() const { return !downloading_->activeSelf() && offline_->activeSelf(); }
  std::string Progress() const { return popup_->progressText->text(); }

  ProbeEvent event_;
  ProbeDownloadPopup* popup_ = nullptr;
  GameObject* downloading_ = nullptr;
  GameObject* offline_ = nullptr;
  int opened_ = 0;
};

TEST_F(EventDownloadPopupTest, ItFollowsTheHandlersPanelsAndProgressAndClosesOnceTheBundleIsIn) {
  Open();
  ASSERT_TRUE(popup_->IsGameobjectActive());
  EXPECT_TRUE(Downloading());
  EXPECT_EQ(Progress(), events::bundles::DownloadProgressText("Fetching", 0.0f));

  event_.bundle->progress.Invoke(0.42f);
  EXPECT_EQ(Progress(), events::bundles::DownloadProgressText("Fetching", 0.42f));
  event_.bundle->showNoInternetPanel();
  EXPECT_TRUE(Offline());
  event_.bundle->showDownloadPanel();
  EXPECT_TRUE(Downloading());

  // A fetch that brought nothing keeps it open on the no-connection panel.
  event_.bundle->onDone.Invoke();
  EXPECT_TRUE(popup_->IsGameobjectActive());
  EXPECT_TRUE(Offline());
  EXPECT_EQ(opened_, 0);

  // The flag has to be set before onDone is raised: onDone carries no result, and the popup asks
  // BundleLoaded() to tell a bundle that is in from a fetch that brought nothing.
  event_.loaded = true;
  event_.bundle->onDone.Invoke();
  EXPECT_FALSE(popup_->IsGameobjectActive());
  EXPECT_EQ(opened_, 1) << "its close callback opens the event";

  // Closed, it hears the handler no more.
  EXPECT_FALSE(event_.bundle->showDownloadPanel);
  EXPECT_FALSE(event_.bundle->showNoInternetPanel);
  // Raised after closing: had the popup still listened, the text would have moved on from 0.42.
  event_.bundle->progress.Invoke(0.9f);
  event_.bundle->onDone.Invoke();
  EXPECT_EQ(Progress(), events::bundles::DownloadProgressText("Fetching", 0.42f));
  EXPECT_EQ(opened_, 1);
}

TEST_F(EventDownloadPopupTest, ABundleInAlreadyAsItOpensClosesItOnTheNextFrame) {
  event_.loaded = true;
  Open();
  EXPECT_TRUE(popup_->IsGameobjectActive());
  // The popup is still up when ShowPopup returns; the closing needs a frame, so the test steps
  // before looking again.
  Step();
  EXPECT_FALSE(popup_->IsGameobjectActive());
  EXPECT_EQ(opened_, 1);
}

TEST_F(EventDownloadPopupTest, TheCloseButtonOpensNothingAfterItAndWaitsWhileTheBackKeyIsHeld) {
  Open();
  MenuSystem::isBackDisabled = true;
  popup_->OnCloseButtonTap();
  EXPECT_TRUE(popup_->IsGameobjectActive()) << "held back key";

  MenuSystem::isBackDisabled = false;
  popup_->OnCloseButtonTap();
  EXPECT_FALSE(popup_->IsGameobjectActive());
  EXPECT_EQ(opened_, 0);
  // With the bundle now in, onDone would count an opening if the popup still listened and held its
  // callback, so a count of 0 shows that closing by the button ended that.
  event_.loaded = true;
  event_.bundle->onDone.Invoke();
  EXPECT_EQ(opened_, 0) << "a download ending later opens nothing";
}

TEST_F(EventDownloadPopupTest, AnEventNotServedShowsTheDownloadPanelAndStillCloses) {
  // Set before Open(), so the popup finds no handler to attach to and has to come up and close
  // without one.
  probeEvent = nullptr;
  Open();
  EXPECT_TRUE(Downloading());
  popup_->OnCloseButtonTap();
  EXPECT_FALSE(popup_->IsGameobjectActive());
  EXPECT_EQ(opened_, 0);
}

}  // namespace
