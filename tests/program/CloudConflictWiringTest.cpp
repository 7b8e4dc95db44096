// The conflict folder in the running program: the registry hands out the
// multi-device check itself, the native message receiver answers by its
// object name on the menus, and the curtain carries the loading text.

#include <gtest/gtest.h>

#include "ProgramInProcess.h"
#include "app/menusystem/MenuSystem.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "services/cloudsave/conflict/CloudLoadingTextScript.h"
#include "services/cloudsave/conflict/DataConflictManager.h"
#include "services/cloudsave/conflict/ReceiverForIOS.h"

namespace {

class CloudConflictWiringTest : public programtest::ProgramInProcessTest {
 protected:
  CloudConflictWiringTest() : ProgramInProcessTest("cloud-conflict", "CloudConflictPassword#1") {}
  void SetUp() override {
    ProgramInProcessTest::SetUp();
    programtest::ReturningPastaPlayer(6, 7, 10);
  }
};

TEST_F(CloudConflictWiringTest, TheCheckTheReceiverAndTheLoadingTextAreThereOnTheMenus) {
  ASSERT_TRUE(ReachTheMenus());
  EXPECT_NE(cloudsave::DataConflictManager::Shared(), nullptr) << "the registry still hands out the stand-in";

  cloudsave::ReceiverForIOS::notificationID = "null";
  EXPECT_TRUE(cloudsave::DeliverNativeMessage(cloudsave::ReceiverForIOS::kObjectName, "ReceiverMethodForNotificationID",
                                              "wired-1"));
  EXPECT_EQ(cloudsave::ReceiverForIOS::notificationID, "wired-1");

  MenuSystem* host = engine::FindObjectOfType<MenuSystem>(true);
  ASSERT_NE(host, nullptr);
  ASSERT_TRUE(host->cloudObject);
  auto* text = host->cloudObject->GetComponentInChildren<cloudsave::CloudLoadingTextScript>(true);
  ASSERT_NE(text, nullptr) << "the curtain has no loading text";
  EXPECT_FALSE(text->loadingTextData.Tips.empty()) << "a level pick needs a tip to show";
}

}  // namespace
