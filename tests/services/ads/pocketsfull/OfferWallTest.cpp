// The offer wall's button: while the kill switch is on it is hidden and a
// tap asks for nothing; with it off, a tap opens exactly the address the
// back end signed with its secret for the player's advertising id (the
// device's id where ad tracking is limited), and the log never shows the id.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/registry/DependencyResolver.h"
#include "core/rest/BackendSession.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/crypto/Crypto.h"
#include "engine/system/Application.h"
#include "engine/ui/Selectable.h"
#include "platform/android/AndroidPlatform.h"
#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "services/ads/pocketsfull/OfferWall.h"
#include "support/HttpEngineTest.h"

namespace {

namespace pf = ads::pocketsfull;
using engine::GameObject;

constexpr const char* kKey = "3f2a8c1e-7b4d-4e9a-a1c2-9d8e7f6a5b4c";
// Reaches the address only inside the hash, while the key above travels in it as plain text.
constexpr const char* kSecret = "00112233445566778899aabbccddeeff";
constexpr const char* kAdvertisingId = "38400000-8cf0-11bd-b23e-10b96e4ef00d";
constexpr const char* kDeviceId = "device-7f3e";
constexpr const char* kDeviceModel = "Pixel Test 7";

class OfferWallTest : public testing_support::HttpEngineTest {
 protected:
  OfferWallTest() : HttpEngineTest("offer-wall") {}

  // Also called by hand from BeforeEngineStops, so the next test starts without this one's
  // session, registry or application state.
  void ResetStatics() override {
    BackendSession::ResetForTests();
    ::DependencyResolver::ResetForTests();
    engine::Application::ResetForTests();
  }
  void SetUp() override {
    HttpEngineTest::SetUp();
    // curl takes its proxy from these variables, and a proxy on the developer's machine would
    // catch the requests meant for the local server.
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    http_->UseCurlTransport();
    ::setenv(BackendSession::kDeviceVariable, "wall-device", 1);
    engine::SystemInfo::SetDeviceUniqueIdentifierProvider([] { return std::string(kDeviceId); });
    engine::SystemInfo::set_deviceModel(kDeviceModel);
    engine::Application::SetUrlOpener(opener_);
    engine().SetService<platform::AndroidPlatform>(android_);
    pf::InstallForRun(engine());

    // The settings are filled before Modules is built from them. The back end signs with this key
    // and secret, and Expected computes its hash from the same constants.
    platform::backend::ModuleSettings settings;
    settings.ads.offerWallKey = kKey;
    settings.ads.offerWallSecret = kSecret;
    server_ = std::make_unique<platform::backend::Backend>(
        platform::backend::BackendSettings{.contentRoot = DataFile(""),
                                           .dataFolder = DataFile("backend"),
                                           .modules = platform::backend::Modules(settings)});
    // The address variable is set from baseUrl, so it has to wait until the server has started. A
    // failed start ends SetUp here, and the test body is then not run.
    ASSERT_GT(server_->Start(0), 0) << server_->lastError();
    ::setenv(BackendSession::kAddressVariable, server_->baseUrl().c_str(), 1);
  }
  void BeforeEngineStops() override {
    ::unsetenv(BackendSession::kAddressVariable);
    ::unsetenv(BackendSession::kDeviceVariable);
    // The provider and the two variables belong to the whole process and would otherwise reach the
    // next test.
    engine::SystemInfo::SetDeviceUniqueIdentifierProvider({});
    ResetStatics();
  }
  // The server goes last, so a request still under way while the engine stops has something to
  // talk to.
  void AfterEngineStops() override { server_.reset(); }

  // The store's free section with the button and its handler, as the view builds it.
  pf::PocketsFullHandler* Build() {
    GameObject* section = GameObject::Create("StoreFreeSection");
    GameObject* button = GameObject::Create("OfferWallButton", section->transform());
    button_ = button->AddComponent<engine::ui::Button>();
    auto* handler = section->AddComponent<pf::PocketsFullHandler>();
    handler->offerwallButton = button_;
    // The button was assigned after the component was added. Turning the handler off and on runs
    // its enable step again with the button in place, which is where the button is shown or
    // hidden.
    handler->set_enabled(false);
    handler->set_enabled(true);
    return handler;
  }
  // A tap on the button, and the frames the back end's answer takes.
  void Tap(pf::PocketsFullHandler* handler) {
    button_->onClick.Invoke();
    // A tap that is turned away leaves asking() false, so the wait ends without an answer. The
    // three extra frames let the work that follows an answer finish.
    StepUntil([&] { return !handler->asking(); }, 3000, 1.0f / 60.0f, std::chrono::microseconds(500));
    Step(3);
  }
  // Call it before Build when the button should be visible, since a handler that is already
  // enabled shows the change only after it is enabled again.
  void SwitchOff() { pf::LiveOps()->SetFirebaseData(R"({"killSwitch":false})"); }
  // The hash covers the user id as it is, followed by the secret; only the uid parameter carries
  // the escaped form. The two arguments differ just for ids with characters that need escaping.
  static std::string Expected(const std::string& uid, const std::string& encodedUid) {
    return std::string("https://offerwall.pocketsfull.com/earn?appId=905&key=") + kKey + "&uid=" + encodedUid +
           "&hash=" + engine::crypto::Md5Hex(uid + kSecret);
  }

  std::shared_ptr<engine::RecordingUrlOpener> opener_ = std::make_shared<engine::RecordingUrlOpener>();
  // Shared with the engine's service, so a test can still change the advertising id after SetUp,
  // as long as it does so before Build.
  std::shared_ptr<platform::ScriptedAndroidPlatform> android_ = [] {
    auto p = std::make_shared<platform::ScriptedAndroidPlatform>();
    p->advertisingId = kAdvertisingId;
    return p;
  }();
  // Null until Build has run. The game object owns the button, so this pointer is not deleted
  // here.
  engine::ui::Button* button_ = nullptr;
  std::unique_ptr<platform::backend::Backend> server_;
};

// Empty text leaves the last state standing: true at the start, false after the record that turned
// the switch off. Text that is not JSON, and a record without the field, both turn the switch on
// again.
TEST_F(OfferWallTest, KillSwitchIsOnUntilARecordTurnsItOff) {
  ASSERT_NE(pf::LiveOps(), nullptr) << "the run's install registers the handler";
  struct Case {
    const char* text;
    bool killSwitch;
  };
  // In order: each text after the one before it.
  for (const Case& c : {Case{"", true}, Case{R"({"killSwitch":false})", false}, Case{"", false}, Case{"not json", true},
                        Case{R"({"killSwitch":false})", false}, Case{"{}", true}}) {
    pf::LiveOps()->SetFirebaseData(c.text);
    EXPECT_EQ(pf::KillSwitchOn(), c.killSwitch) << "after '" << c.text << "'";
  }
}

TEST_F(OfferWallTest, KilledWallHidesItsButtonAndATapAsksForNothing) {
  pf::PocketsFullHandler* handler = Build();
  EXPECT_FALSE(button_->gameObject()->activeSelf());
  Tap(handler);
  EXPECT_TRUE(opener_->opened.empty());
  EXPECT_TRUE(log().Contains("switched off"));

  // Switched off remotely: the button shows the next time the store opens.
  SwitchOff();
  handler->set_enabled(false);
  handler->set_enabled(true);
  EXPECT_TRUE(button_->gameObject()->activeSelf());
}

TEST_F(OfferWallTest, TapOpensTheAddressTheBackEndSigned) {
  SwitchOff();
  pf::PocketsFullHandler* handler = Build();
  // The handler took the id while it was being built, before any tap.
  EXPECT_EQ(handler->advertisementId(), kAdvertisingId);
  Tap(handler);
  ASSERT_EQ(opener_->opened.size(), 1u);
  EXPECT_EQ(opener_->opened[0], Expected(kAdvertisingId, kAdvertisingId));

  // A user id that needs escaping reaches the back end whole and is signed as it is.
  handler->SetAdvertisingID("a b&uid=x");
  Tap(handler);
  ASSERT_EQ(opener_->opened.size(), 2u);
  // Left unescaped, the id would end at the ampersand and add a second uid parameter. The space
  // becomes a plus, the ampersand %26 and the equals sign %3D, while the hash is still taken over
  // "a b&uid=x".
  EXPECT_EQ(opener_->opened[1], Expected("a b&uid=x", "a+b%26uid%3Dx"));
}

TEST_F(OfferWallTest, LimitedAdTrackingSendsTheDeviceId) {
  SwitchOff();
  // Must come before Build, because the handler reads the id when it is enabled and falls back to
  // the device's id there.
  android_->advertisingId.reset();  // the client refuses
  pf::PocketsFullHandler* handler = Build();
  EXPECT_EQ(handler->advertisementId(), kDeviceId);
  Tap(handler);
  ASSERT_EQ(opener_->opened.size(), 1u);
  EXPECT_EQ(opener_->opened[0], Expected(kDeviceId, kDeviceId));
}

TEST_F(OfferWallTest, NoBackEndOpensNothing) {
  // With the kill switch off, the tap gets as far as looking for the back end. The server is
  // running, but its address can no longer be found.
  SwitchOff();
  ::unsetenv(BackendSession::kAddressVariable);
  pf::PocketsFullHandler* handler = Build();
  Tap(handler);
  EXPECT_TRUE(opener_->opened.empty());
  EXPECT_TRUE(log().Contains("The back end gave no offer wall address"));
}

TEST_F(OfferWallTest, LogNeverShowsTheUserIdOrTheSecret) {
  SwitchOff();
  pf::PocketsFullHandler* handler = Build();
  Tap(handler);
  EXPECT_TRUE(log().Contains("[PocketsFull] Advertising ID set"));
  // The opened address shows that the whole path ran, so the checks below are made on a log that
  // had the chance to leak.
  EXPECT_EQ(opener_->opened.size(), 1u);
  for (const char* secret : {kAdvertisingId, kSecret, kDeviceModel}) EXPECT_FALSE(log().Contains(secret)) << secret;
}

}  // namespace
