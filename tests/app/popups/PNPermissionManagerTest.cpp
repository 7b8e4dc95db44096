// The notification permission popup: when the check queues it (every
// permission status, the don't-show and Later choices, the street count and
// event starts), what the popup shows, and what its buttons do with each
// permission status.

#include <gtest/gtest.h>

#include "PopupTestSupport.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "platform/android/AndroidPlatform.h"

namespace popups_test {
namespace {

using Status = platform::NotificationPermissionStatus;

// Builds the manager by hand around a scripted Android layer: a test sets the permission status in
// the layer, asks for a check or presses a button, and reads the saved flags, the views and the
// journal. The manager sits on an object of its own, so hiding the popup view leaves it running.
class PermissionTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    engine::Application::SetPlatformForTests(engine::RuntimePlatform::Android);
    layer = std::make_shared<platform::ScriptedAndroidPlatform>();
    // The layer is registered before AndroidNative and the manager are created, so both find it
    // from their first moment on.
    engine().SetService<platform::AndroidPlatform>(layer);
    engine::GameObject::Create("AndroidNative")->AddComponent<AndroidNative>();

    popupView = engine::GameObject::Create("PnPermissionPopup");
    popupView->SetActive(false);
    permission = engine::GameObject::Create("PNPermissionManager")->AddComponent<PNPermissionManager>();
    permission->pnPermissionPopup = popupView;
    // The close button has a container of its own. The tests look at the container's active state,
    // not the button's, to tell whether closing is offered.
    auto* closeContainer = engine::GameObject::Create("CloseContainer", popupView->transform());
    permission->btnClose =
        engine::GameObject::Create("Close", closeContainer->transform())->AddComponent<engine::ui::Button>();
    permission->btnLater =
        engine::GameObject::Create("Later", popupView->transform())->AddComponent<engine::ui::Button>();
    permission->btnOk = engine::GameObject::Create("Ok", popupView->transform())->AddComponent<engine::ui::Button>();
    permission->toggleDontShowAgain =
        engine::GameObject::Create("DontShow", popupView->transform())->AddComponent<engine::ui::Toggle>();
    // As the view binds it.
    permission->toggleDontShowAgain->onValueChanged.AddListener(
        [this](bool) { permission->OnDontShowToggleValueChanged(); });
  }

  // A level won above player level 3, then the city map is entered.
  void RequestedCheck(bool fromEvent = false) {
    // The request is used up by the check, so it is raised again for each call. The event mark is
    // only ever raised here, never lowered, which lets a test see whether the check itself cleared
    // it.
    PNPermissionManager::checkForPnPermission = true;
    if (fromEvent) PNPermissionManager::checkForEvent = true;
    permission->CheckPnPermissionPopup(fromEvent);
  }
  // Being queued is a saved flag of the popup queue, not a state of the manager. It stays set
  // until something clears it, so tests that check repeatedly call Unqueue in between.
  bool Queued() const { return PopUpManager::IsPushPermisssionEnabledForUser(); }
  void Unqueue() { PopUpManager::set_IsPushPermisssionEnabledForUser(false); }
  bool Shown(engine::Component* c) const { return c->gameObject()->activeSelf(); }
  engine::GameObject* CloseContainer() const { return permission->btnClose->gameObject()->parentObject(); }

  std::shared_ptr<platform::ScriptedAndroidPlatform> layer;
  engine::GameObject* popupView = nullptr;
  PNPermissionManager* permission = nullptr;
};

// The loop covers the status numbers 0 to 5, and Allowed is the one that must leave the flag off.
// Without Unqueue the flag set by one status would make the next one pass by itself.
TEST_F(PermissionTest, CheckQueuesThePopupForEveryStatusButAllowed) {
  for (int status = 0; status <= 5; ++status) {
    SCOPED_TRACE(PNPermissionManager::StatusName(status));
    Unqueue();
    layer->permission = static_cast<Status>(status);
    RequestedCheck();
    EXPECT_EQ(Queued(), status != static_cast<int>(Status::Allowed));
    EXPECT_FALSE(PNPermissionManager::checkForPnPermission);  // one check per request
  }
}

TEST_F(PermissionTest, CheckNeedsARequestAndHonoursDontShow) {
  layer->permission = Status::Denied;
  permission->CheckPnPermissionPopup(false);  // nothing requested it
  EXPECT_FALSE(Queued());
  // The second check is requested, so the don't-show choice is the only thing left that can hold
  // it back.
  PNPermissionManager::set_IsPnPermissionDontShowSelected(true);
  RequestedCheck();
  EXPECT_FALSE(Queued());
}

TEST_F(PermissionTest, CheckGathersTheQueueAtOnce) {
  layer->permission = Status::NotRequested;
  Details(PopupItemList::PushPermission, PopupLocation::ShowPopupCityMapOrLevelMap, 1, true);
  PopUp* entry = popupView->AddComponent<PopUp>();
  entry->popUpName = PopupItemList::PushPermission;
  manager->popUpList = {entry};
  // The test never calls for a gathering itself: the entry is already in the queue when the check
  // returns, although no screen has changed.
  RequestedCheck();
  ASSERT_EQ(Queue(), std::vector<PopupItemList>{PopupItemList::PushPermission});

  // The record's location allows the city map, so this switch lets the queued entry take its turn;
  // opening it also lowers the queued flag.
  GoTo(StateID::CitySelectionState);
  Settle();
  EXPECT_TRUE(popupView->activeSelf());
  EXPECT_FALSE(Queued());
  // Once a day: the same day it is not queued to open again.
  popupView->SetActive(false);
  RequestedCheck();
  Settle();
  EXPECT_FALSE(popupView->activeSelf());
}

TEST_F(PermissionTest, LaterIsAskedAgainOnlyWhenTheStreetCountChangesOrAnEventStarts) {
  layer->permission = Status::Denied;
  // With Later chosen, a request alone is not enough: the street count must differ from the saved
  // one or an event must have started.
  PNPermissionManager::set_IsPnPermissionLaterSelected(true);
  Global::totalCitiesImplemented = 20;

  RequestedCheck();  // no count saved yet (16) and 20 streets
  EXPECT_TRUE(Queued());
  // The check saves the count it compared, so 20 is the new base. The next check compares 20 with
  // 20 and stays quiet, and 21 asks again.
  EXPECT_EQ(PNPermissionManager::PnPermissionTotalCitiesImplementedLast(), 20);

  Unqueue();
  RequestedCheck();  // same count
  EXPECT_FALSE(Queued());
  EXPECT_FALSE(PNPermissionManager::checkForEvent);

  // The count is still 20, so only the event mark can explain the asking. The check then clears
  // the mark, and one event start asks once.
  RequestedCheck(true);  // an event start asks again
  EXPECT_TRUE(Queued());
  EXPECT_FALSE(PNPermissionManager::checkForEvent);

  Unqueue();
  Global::totalCitiesImplemented = 21;  // new streets
  RequestedCheck();
  EXPECT_TRUE(Queued());
  EXPECT_EQ(PNPermissionManager::PnPermissionTotalCitiesImplementedLast(), 21);
}

// The event start reopens the question only for a player who put it off. Here Later was never
// chosen, so even a requested check with status Denied queues nothing and leaves the event mark
// raised.
TEST_F(PermissionTest, EventStartDoesNotAskAPlayerWhoNeverChoseLater) {
  layer->permission = Status::Denied;
  RequestedCheck(true);
  EXPECT_FALSE(Queued());
  EXPECT_TRUE(PNPermissionManager::checkForEvent);  // until the next level result clears it
}

TEST_F(PermissionTest, ToggleIsOfferedFromTheSecondShowing) {
  // The first showing saves that the popup was shown. That flag is read at the next showing, which
  // is why the toggle is hidden now and offered after Later and a second opening.
  permission->ShowPnPermissionPopup();
  EXPECT_TRUE(popupView->activeSelf());
  EXPECT_FALSE(Shown(permission->toggleDontShowAgain.get()));
  EXPECT_TRUE(Shown(permission->btnOk.get()));
  EXPECT_TRUE(Shown(permission->btnLater.get()));
  EXPECT_FALSE(CloseContainer()->activeSelf());
  EXPECT_TRUE(PNPermissionManager::IsPnPermissionPopupShownOnce());
  // The saved time is text with the month before the day and a 24-hour clock.
  EXPECT_EQ(PNPermissionManager::PnPopupShownDateTime(), "03/10/2026 18:00:00");

  permission->OnLaterButtonTapped();
  EXPECT_FALSE(popupView->activeSelf());
  EXPECT_TRUE(PNPermissionManager::IsPnPermissionLaterSelected());
  EXPECT_FALSE(PNPermissionManager::IsPnPermissionDontShowSelected());

  permission->ShowPnPermissionPopup();
  EXPECT_TRUE(Shown(permission->toggleDontShowAgain.get()));
  EXPECT_FALSE(permission->toggleDontShowAgain->isOn());
}

TEST_F(PermissionTest, ToggleOnThenCloseOrBackMeansNeverAskAgain) {
  for (bool useBackKey : {false, true}) {
    SCOPED_TRACE(useBackKey ? "back key" : "close button");
    PNPermissionManager::set_IsPnPermissionDontShowSelected(false);
    // Marked as shown before, since the toggle is hidden at a first showing.
    PNPermissionManager::set_IsPnPermissionPopupShownOnce(true);
    permission->ShowPnPermissionPopup();
    // Setting the toggle fires its listener, which calls OnDontShowToggleValueChanged; that call
    // swaps Ok and Later for the close button.
    permission->toggleDontShowAgain->set_isOn(true);
    // Only the close button is left.
    EXPECT_TRUE(CloseContainer()->activeSelf());
    EXPECT_FALSE(Shown(permission->btnOk.get()));
    EXPECT_FALSE(Shown(permission->btnLater.get()));
    if (useBackKey) {
      permission->OnBackButtonTapped();
    } else {
      permission->OnCloseButtonTapped();
    }
    EXPECT_FALSE(popupView->activeSelf());
    EXPECT_TRUE(PNPermissionManager::IsPnPermissionDontShowSelected());
    EXPECT_FALSE(PNPermissionManager::IsPnPermissionLaterSelected());
    Unqueue();
    // Denied would normally queue the popup, so the flag staying off is the work of the don't-show
    // choice alone.
    layer->permission = Status::Denied;
    RequestedCheck();
    EXPECT_FALSE(Queued());
  }
}

// The toggle is off, so the back key acts as the Later button; with the toggle on it acts as the
// close button.
TEST_F(PermissionTest, BackKeyWithLaterShownChoosesLater) {
  permission->ShowPnPermissionPopup();
  permission->OnBackButtonTapped();
  EXPECT_TRUE(PNPermissionManager::IsPnPermissionLaterSelected());
  EXPECT_FALSE(popupView->activeSelf());
}

TEST_F(PermissionTest, OkDoesWhatEachStatusNeeds) {
  struct Case {
    Status status;
    bool asksPlatform;
    bool opensSettings;
  } cases[] = {
      {Status::NotRequested, true, false},    {Status::Allowed, false, false},
      {Status::Denied, false, true},          {Status::DeniedDontAskAgain, false, true},
      {Status::RequestPending, false, false}, {Status::NotificationsBlockedForApp, false, false},
  };
  for (const Case& c : cases) {
    const std::string name = PNPermissionManager::StatusName(static_cast<int>(c.status));
    SCOPED_TRACE(name);
    // Made inside the loop, so each status is judged by its own messages and not by those of an
    // earlier one.
    engine::LogCapture log;
    journal.calls.clear();
    layer->settingsOpened = 0;
    layer->permission = c.status;
    permission->ShowPnPermissionPopup();
    permission->OnOkButtonTapped();
    EXPECT_FALSE(popupView->activeSelf());  // always closes
    EXPECT_TRUE(log.Contains("[Notification] AndroidNative - AreNotificationsEnabled - Permission Status " + name));
    EXPECT_EQ(journal.Has("notifications.CheckForLocalPushPermissions"), c.asksPlatform);
    EXPECT_EQ(layer->settingsOpened, c.opensSettings ? 1 : 0);
    // The answer to a platform request comes in a later frame. After two steps the chosen status
    // is logged, and only in the case that asked.
    Step(2);
    EXPECT_EQ(log.Contains("[Notification] Status chosen by player Allowed"), c.asksPlatform);
  }
}

TEST_F(PermissionTest, OneManagerIsLive) {
  auto* second = engine::GameObject::Create("Second");
  // The raw pointer is of no use once the object is destroyed; the reference turns false instead.
  // The second manager removes itself, and the first stays the instance.
  engine::Ref<engine::GameObject> secondRef = second;
  second->AddComponent<PNPermissionManager>();
  Step();
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(PNPermissionManager::Instance(), permission);
  engine::Destroy(permission->gameObject());
  Step();
  EXPECT_EQ(PNPermissionManager::Instance(), nullptr);
}

}  // namespace
}  // namespace popups_test
