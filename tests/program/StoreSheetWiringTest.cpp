// The platform store's purchase sheet in the running program: the store
// module's install points the store at the run's back end and has a waiting
// purchase open the sheet over the menus, where the player can tap its
// buttons (nothing covers them) and the back key cancels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/Journey.h"
#include "core/rest/BackendSession.h"
#include "engine/input/Input.h"
#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "platform/store/StoreClient.h"
#include "platform/store/StoreTestSupport.h"
#include "program/ProgramInProcess.h"

namespace {

namespace sheetstore = platform::store;
namespace backend = platform::backend;
using store_test::Recorder;

// Runs the program against its own back end, whose store module is replaced by a fake, and drives
// one scripted purchase to its end. SetUp starts that back end before the program, because the
// program learns its address from an environment variable. AwaitSheet brings a purchase to the
// open sheet and empties the recorder's events, so what a test reads next is the purchase's
// outcome. Tap and the back key go through the input feed and need engine steps to take effect.
class StoreSheetWiringTest : public programtest::ProgramInProcessTest {
 protected:
  StoreSheetWiringTest() : ProgramInProcessTest("storesheet-wiring", "StoreSheetWiringPassword1") {}

  void SetUp() override {
    // HTTP libraries commonly read these variables; a proxy set on the machine could take the
    // requests meant for the local back end.
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(v);
    BackendSession::ResetForTests();
    sheetstore::ResetForTests();
    std::vector<backend::BackendModule> modules = backend::Modules({});
    // The stock store module goes before the fake's is added, so the back end is not given both.
    std::erase_if(modules, [](const backend::BackendModule& m) { return m.name == "store"; });
    modules.push_back(fake_.Module());
    server_ = std::make_unique<backend::Backend>(backend::BackendSettings{
        .contentRoot = data_.path(), .dataFolder = data_.path() + "/backend", .modules = std::move(modules)});
    // Port 0 lets the system choose a free port, so the address can be exported only after the
    // start.
    ASSERT_GT(server_->Start(0), 0) << server_->lastError();
    ::setenv(BackendSession::kAddressVariable, server_->baseUrl().c_str(), 1);
    ProgramInProcessTest::SetUp();
    programtest::ReturningPastaPlayer(6, 7, 10);
  }
  void TearDown() override {
    listener_.reset();
    ProgramInProcessTest::TearDown();
    sheetstore::ResetForTests();
    ::unsetenv(BackendSession::kAddressVariable);
    BackendSession::ResetForTests();
    // The server goes last, once the program that talks to it has been torn down.
    server_.reset();
  }

  // The store started by the test's listener, and a purchase of the coins
  // waiting on the sheet.
  Recorder& AwaitSheet() {
    sheetstore::SetScript(sheetstore::ParseScript("init=ok;buy=sheet"));
    listener_ = std::make_shared<Recorder>();
    sheetstore::StoreConfiguration config;
    config.AddProduct("coinpack_5.1", sheetstore::ProductType::Consumable);
    sheetstore::Initialize(listener_, config);
    EXPECT_TRUE(StepUntil([&] { return !listener_->events.empty(); }, 3000, 1.0f / 60, true));
    EXPECT_EQ(listener_->events, std::vector<std::string>{"initialized"});
    listener_->events.clear();
    // Without a controller no purchase starts, and the wait for the sheet below reports the
    // failure.
    if (listener_->controller) listener_->controller->InitiatePurchase("coinpack_5.1");
    EXPECT_TRUE(StepUntil([&] { return Tappable("StoreSheetBuy") != nullptr; }, 600, 1.0f / 60, true));
    return *listener_;
  }

  // The tappable object named `name`, as a player would reach it now.
  static const autoplay::Tappable* Tappable(const std::string& name) {
    // Static so that the returned pointer outlives the call; the next call refills the list, so
    // use a result before looking up another name.
    static std::vector<autoplay::Tappable> shown;
    shown = autoplay::VisibleTappables();
    for (const autoplay::Tappable& t : shown)
      if (t.object && t.object->name() == name) return &t;
    return nullptr;
  }

  static std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (const autoplay::Tappable& t : autoplay::VisibleTappables()) paths.push_back(t.path);
    return paths;
  }

  void Tap(const std::string& name) {
    const autoplay::Tappable* t = Tappable(name);
    ASSERT_TRUE(t) << name << " cannot be tapped";
    const engine::Vector2 centre = t->screen.center();
    engine::InputFeed::PointerMove(centre);
    engine::InputFeed::PointerDown(centre);
    // Press and release fall in separate frames, so the program sees the button held for one step.
    engine_.Step(1.0f / 60);
    engine::InputFeed::PointerUp(centre);
    engine_.Step(1.0f / 60);
  }

  // Declared before server_, so it is destroyed after the server that was given its module.
  store_test::FakeStore fake_;
  std::unique_ptr<backend::Backend> server_;
  std::shared_ptr<Recorder> listener_;
};

TEST_F(StoreSheetWiringTest, TheSheetOpensOverTheMenusAndItsButtonsAnswerThePurchase) {
  ASSERT_TRUE(ReachTheMenus());
  Recorder& r = AwaitSheet();
  for (const char* name : {"StoreSheetCancel", "StoreSheetFail"})
    EXPECT_TRUE(Tappable(name)) << name << " is covered or off the screen";
  Tap("StoreSheetBuy");
  EXPECT_TRUE(StepUntil([&] { return !r.events.empty(); }, 3000, 1.0f / 60, true));
  // Comparing the whole list also catches a second, unexpected event.
  EXPECT_EQ(r.events, std::vector<std::string>{"purchase coinpack_5.1 GPA.1"});
  EXPECT_FALSE(Tappable("StoreSheetBuy"));
}

TEST_F(StoreSheetWiringTest, TheBackKeyCancelsTheSheetOverTheMenus) {
  ASSERT_TRUE(ReachTheMenus());
  // The condition is never true, so all 60 steps run, one game second, before the menus are
  // recorded.
  StepUntil([] { return false; }, 60, 1.0f / 60, true);
  const std::vector<std::string> menus = Paths();
  ASSERT_FALSE(menus.empty());
  Recorder& r = AwaitSheet();
  engine::InputFeed::KeyDown(engine::KeyCode::Escape);
  engine_.Step(1.0f / 60);
  engine::InputFeed::KeyUp(engine::KeyCode::Escape);
  engine_.Step(1.0f / 60);
  EXPECT_TRUE(StepUntil([&] { return !r.events.empty(); }, 600, 1.0f / 60, true));
  EXPECT_EQ(r.events, std::vector<std::string>{"failed coinpack_5.1 UserCancelled"});
  StepUntil([] { return false; }, 60, 1.0f / 60, true);
  // The paths are compared in order, so a menu that also reacted to the key by changing its
  // buttons would fail here.
  EXPECT_EQ(Paths(), menus) << "the back key closed the sheet and did nothing else";
}

}  // namespace
