// The PocketsFull offer wall in the running program: the store's full view
// holds its button under the free tiles, hidden while the run's live-ops
// kill switch is on; switched off, a tap opens exactly the address the
// program's back end signed with its secret for this device's id.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/crypto/Crypto.h"
#include "engine/net/WebForm.h"
#include "engine/system/Application.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDriver.h"
#include "program/ProgramWithBackend.h"
#include "services/ads/pocketsfull/OfferWall.h"
#include "state/global/Global.h"

namespace {

using programtest::kFrame;

constexpr const char* kKey = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
constexpr const char* kSecret = "ffeeddccbbaa99887766554433221100";

class OfferWallWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  OfferWallWiringTest() : ProgramWithBackendTest("offer-wall-wiring", "OfferWallWiring#1") {}

  platform::backend::ModuleSettings BackendModuleSettings() const override {
    platform::backend::ModuleSettings settings;
    settings.ads.offerWallKey = kKey;
    settings.ads.offerWallSecret = kSecret;
    return settings;
  }
  void OpenTheFullStore() {
    ASSERT_TRUE(StepUntil([] { return programtest::Shown("CoinPlusButton"); }, 600));
    ASSERT_TRUE(engine::ui::UiDriver::Tap("CoinPlusButton"));
    ASSERT_TRUE(StepUntil([] { return programtest::Shown("StoreScreen"); }, 120)) << "the plus opened no store";
    ASSERT_TRUE(engine::ui::UiDriver::Tap("StoreMoreButton"));
    engine_.Step(kFrame);
    ASSERT_TRUE(programtest::Shown("StoreFullView"));
  }
  void CloseTheStore() {
    ASSERT_TRUE(engine::ui::UiDriver::Tap("StoreCloseButton"));
    ASSERT_TRUE(StepUntil([] { return !programtest::Shown("StoreScreen"); }, 120));
  }
};

TEST_F(OfferWallWiringTest, ButtonShowsOnceTheKillSwitchIsOffAndOpensTheBackEndsAddress) {
  programtest::ReturningPastaPlayer(1, 2, 1);
  Global::set_IsDemoLevelCompleted(true);
  ASSERT_TRUE(ReachTheMenus());
  auto opener = std::make_shared<engine::RecordingUrlOpener>();
  engine::Application::SetUrlOpener(opener);

  OpenTheFullStore();
  ASSERT_NE(engine::GameObject::Find("StoreFreeSection"), nullptr);
  EXPECT_FALSE(programtest::Shown("OfferWallButton")) << "the kill switch is on by default";
  CloseTheStore();

  ads::pocketsfull::PocketsFullLiveOpsHandler* liveOps = ads::pocketsfull::LiveOps();
  ASSERT_NE(liveOps, nullptr) << "the run registers the offer wall's live-ops handler";
  liveOps->SetFirebaseData(R"({"killSwitch":false})");
  OpenTheFullStore();
  ASSERT_TRUE(programtest::Shown("OfferWallButton"));
  // The free section lies below the packs, further down the list than the
  // panel shows: the button is pressed where it is, as after a scroll.
  auto* button = engine::GameObject::Find("OfferWallButton")->GetComponent<engine::ui::Button>();
  ASSERT_NE(button, nullptr);
  button->onClick.Invoke();
  ASSERT_TRUE(StepUntil([&] { return !opener->opened.empty(); }, 5000)) << "no address was opened";

  // No advertising id on the desktop: the device's id is the user id.
  const std::string uid = engine::SystemInfo::deviceUniqueIdentifier();
  ASSERT_FALSE(uid.empty());
  EXPECT_EQ(opener->opened.front(), std::string("https://offerwall.pocketsfull.com/earn?appId=905&key=") + kKey +
                                        "&uid=" + engine::WebForm::Escape(uid) +
                                        "&hash=" + engine::crypto::Md5Hex(uid + kSecret));
  engine::Application::SetUrlOpener(nullptr);
}

}  // namespace
