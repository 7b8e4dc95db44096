/*
 * Sends text messages to the receiver object by its name and checks the static state each one
 * leaves behind. Send goes through DeliverNativeMessage, whose result tells whether the named
 * object took the message. That state would carry over from test to test, so the fixture resets it
 * on top of the base run's own setup.
 */
#include <gtest/gtest.h>

#include "ConflictTestSupport.h"
#include "app/popups/IdfaManager.h"
#include "services/cloudsave/conflict/ReceiverForIOS.h"
#include "services/cloudsave/document/CloudDataManager.h"

namespace conflict_test {
namespace {

using cloudsave::DeliverNativeMessage;
using cloudsave::ReceiverForIOS;

class NativeReceiverTest : public ConflictRun {
 protected:
  void SetUp() override {
    ConflictRun::SetUp();
    // The base SetUp has made the receiver by now; this reset leaves the object findable, as the
    // first test expects.
    ReceiverForIOS::ResetForTests();
    IdfaManager::ResetForTests();
    // Starts at false so that the "nothing" message can be seen to turn it on.
    GooglePlayServices::set_isLoadCalled(false);
  }
  void TearDown() override {
    // IdfaPopupClosed may hold a reference to a local of the test body, which is gone by now, so
    // it is dropped before the run is taken down.
    IdfaManager::ResetForTests();
    ConflictRun::TearDown();
  }
  bool Send(const char* method, const std::string& text) {
    return DeliverNativeMessage(ReceiverForIOS::kObjectName, method, text);
  }
};

// The run makes the receiver with its first scene; it answers by its object
// name and outlives scene loads.
TEST_F(NativeReceiverTest, TheReceiverAnswersByNameAcrossScenes) {
  ASSERT_NE(engine::GameObject::Find(ReceiverForIOS::kObjectName), nullptr);
  EXPECT_TRUE(Send("ReceiverMethodForNotificationID", "n-17"));
  EXPECT_EQ(ReceiverForIOS::notificationID, "n-17");
  engine::SceneManager::LoadScene("MainMenu");
  Step(2);
  EXPECT_TRUE(Send("ReceiverMethodForNotificationID", "n-18"));
  EXPECT_EQ(ReceiverForIOS::notificationID, "n-18");
  EXPECT_FALSE(Send("NoSuchMessage", "x"));
  EXPECT_FALSE(DeliverNativeMessage("NoSuchObject", "InitCloudCallback", "true"));
}

TEST_F(NativeReceiverTest, TheCloudStoreSaysNothingOrReady) {
  // True means only that the message was delivered; its text "false" shows in
  // isiCloudInitComplete.
  EXPECT_TRUE(Send("InitCloudCallback", "false"));
  EXPECT_FALSE(ReceiverForIOS::isiCloudInitComplete);
  Send("InitCloudCallback", "true");
  EXPECT_TRUE(ReceiverForIOS::isiCloudInitComplete);

  // No document: the cloud writes may go ahead.
  Send("ReceiverMethod", "nothing");
  EXPECT_TRUE(GooglePlayServices::isLoadCalled());
}

// The status is kept under its key; only "Authorized" is consent. The answer
// goes to the pre-prompt's continuation when the pre-prompt asked.
TEST_F(NativeReceiverTest, TheTrackingAnswerIsKeptAndHandedOn) {
  EXPECT_EQ(ReceiverForIOS::IsTrackingAuthorizationApproved(), ReceiverForIOS::kTrackingNotDetermined);
  EXPECT_FALSE(ReceiverForIOS::IsIOSConsentGiven());
  int continued = 0;
  // Set once for all three rows: an answer clears neither the flag nor the continuation, so
  // continued ends at 3, refusals included.
  IdfaManager::CalledFromShowIdfa = true;
  IdfaManager::IdfaPopupClosed = [&] { ++continued; };
  struct Case {
    const char* status;
    bool consent;
  };
  for (const Case& c : {Case{"ATTrackingManagerAuthorizationStatusAuthorized", true},
                        Case{"ATTrackingManagerAuthorizationStatusDenied", false},
                        Case{"ATTrackingManagerAuthorizationStatusRestricted", false}}) {
    SCOPED_TRACE(c.status);
    Send("TrackingAuthorizationApproved", c.status);
    EXPECT_EQ(ReceiverForIOS::IsTrackingAuthorizationApproved(), c.status);
    EXPECT_EQ(engine::PlayerPrefs::GetString("IsTrackingAuthorizationApproved"), c.status);
    EXPECT_EQ(ReceiverForIOS::IsIOSConsentGiven(), c.consent);
  }
  EXPECT_EQ(continued, 3);
}

}  // namespace
}  // namespace conflict_test
