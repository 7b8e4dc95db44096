// The starter pack in the running program against the local back end: the
// run's first visit to the city map asks the offers through the contract,
// the art bundle the back end serves is fetched, and the popup built from it
// opens over the map by itself; its close cross closes it, the back key then
// leaves the map's own handling alone, and the popup does not open again in
// the run. Its words read at 12 pixels or more and its cards show whole at
// each size. Its pictures are kept in $TARVELLO_SCREENSHOT_DIR when set. The
// offers' manager reads the shipped "TRV_NewStarterPack" record, on a back-end
// clock inside its window.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/announcement/ZuzePopupManager.h"
#include "content/paths/AwsConstants.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "core/timing/ServerDateTimeSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiModule.h"
#include "program/ProgramWithBackend.h"
#include "program/ReadableScreens.h"
#include "services/offers/starterpack/popups/StarterPackPopupHandler.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"

namespace {

namespace fs = std::filesystem;
namespace sp = offers::starterpack;

struct Size {
  int width;
  int height;
  const char* name;
};

class StarterPackInProgram : public programtest::ProgramWithBackendTest, public ::testing::WithParamInterface<Size> {
 protected:
  StarterPackInProgram() : ProgramWithBackendTest("starterpack-program", "StarterPackInProgram#1") {
    // The shipped bundle, served by the test's back end.
    fs::create_directories(data_.path() + "/EventAssets");
    fs::copy(engine::Paths::assetsPath() + "/content/EventAssets/StarterPack",
             data_.path() + "/EventAssets/StarterPack", fs::copy_options::recursive);
    // The shipped remote configuration, with its starter-pack record.
    fs::copy(engine::Paths::assetsPath() + "/content/RemoteConfig", data_.path() + "/RemoteConfig",
             fs::copy_options::recursive);
  }
  // The back end's clock: 2026-06-15 12:00 UTC, a day and a half into the
  // shipped starter pack's three days (the machine's day may be any).
  platform::backend::ModuleSettings BackendModuleSettings() const override {
    return {.nowUnixSeconds = [] { return std::int64_t{1781524800}; }};
  }
  void BeforeTheProgramStarts() override {
    ::setenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable, server_->baseUrl().c_str(), 1);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    SessionHandler::ResetForTests();
    ::DependencyResolver::ResetForTests();
    sp::StarterPackPopupHandler::ResetForTests();
  }
  void SetUp() override {
    ProgramWithBackendTest::SetUp();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    folder_ = keep && *keep ? keep : data_.path() + "/shots";
    fs::create_directories(folder_);
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    ::unsetenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    sp::StarterPackPopupHandler::ResetForTests();
  }

  // Taps through the start screens to the city map, as a player does.
  bool ReachTheCityMap() {
    engine::SceneManager::LoadScene(program::kFirstScene);
    return StepUntil(
        [] {
          const StateID at = programtest::Screen();
          if (at == StateID::CitySelectionState && !MenuSystem::isBackDisabled) return true;
          for (const char* name : {"ConsentAcceptButton", "AcceptButton", "GuestButton", "PlayButton"})
            if (engine::GameObject* go = engine::GameObject::Find(name); go && go->activeInHierarchy())
              engine::ui::UiDriver::Tap(name);
          return false;
        },
        4000, 1.0f / 30.0f, true);
  }
  void ExpectOnScreen(engine::GameObject* go, const char* name) {
    ASSERT_TRUE(go && go->activeInHierarchy()) << name << " does not show";
    const std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
    ASSERT_TRUE(r) << name;
    EXPECT_GE(r->xMin(), 0) << name << " leaves the screen";
    EXPECT_LE(r->xMax(), GetParam().width) << name << " leaves the screen";
    EXPECT_GE(r->yMin(), 0) << name << " leaves the screen";
    EXPECT_LE(r->yMax(), GetParam().height) << name << " leaves the screen";
  }
  // What a tap at the middle of the object reaches.
  static engine::GameObject* TapTarget(const engine::GameObject* go) {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    const std::optional<engine::Rect> r = go ? engine::ui::ScreenRectOf(go) : std::nullopt;
    if (!events || !r) return nullptr;
    const auto hits = events->RaycastAll(r->center());
    if (hits.empty()) return nullptr;
    return engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(hits.front().gameObject.get());
  }
  static engine::GameObject* Below(engine::GameObject* root, const std::string& name) {
    for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true))
      if (t->gameObject()->name() == name && t->gameObject()->activeInHierarchy()) return t->gameObject();
    return nullptr;
  }

  std::string folder_;
};

TEST_P(StarterPackInProgram, TheRunsFirstCityMapVisitOpensTheStarterPack) {
  programtest::ReturningPastaPlayer(3, 4, 5);
  Global::set_IsDemoLevelCompleted(true);
  // A returning player who has met Zuze's intro already: the popup queue
  // would otherwise put the intro up once the starter pack closes, over the
  // map this test pictures.
  Corvane::Tarvello::ZuzePopup::ZuzePopupProgress metZuze;
  metZuze.hasShownPopup = true;
  Corvane::Tarvello::ZuzePopup::ZuzePopupManager::StoreProgress(metZuze);
  ASSERT_TRUE(ReachTheCityMap()) << "at screen " << static_cast<int>(programtest::Screen());
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  EXPECT_TRUE(offers.HasStarterPackPopupHandler()) << "the menu scene has the popups";
  // The countdowns' alarms read the back end's clock, not the machine's: a
  // device clock past the pack's end would end its countdown at once and
  // leave a bought pack unpaid.
  EXPECT_EQ(LLUtilities::ServerDateTime::Now().Year(), 2026) << "the back end's clock did not reach the program";
  EXPECT_LT(std::abs((Utilities::ServerDateTimeSource::Now() - LLUtilities::ServerDateTime::Now()).TotalSeconds()),
            60.0)
      << "the alarms measure against another clock than the offers";

  sp::StarterPackPopupHandler* popups = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        popups = sp::StarterPackPopupHandler::instance();
        return popups && popups->ShownOfferPopup() != nullptr;
      },
      4000, 1.0f / 30.0f, true))
      << "no starter pack over the map; screen " << static_cast<int>(programtest::Screen())
      << ", popups built: " << (popups ? popups->activeOfferGameObjects.size() : 0);
  EXPECT_TRUE(engine::File::Exists(engine::Paths::persistentDataPath() + "/StarterPack/EventAssets/starterpackbundle"))
      << "fetched from the back end";
  EXPECT_EQ(engine::PlayerPrefs::GetString("StarterPackAssetBundleVersion"), "V_1.0");

  engine::GameObject* popup = popups->ShownOfferPopup();
  EXPECT_EQ(popup->name(), "StarterPackPopup_1");
  EXPECT_TRUE(engine::ShownInHierarchy(popups->offerBG.get())) << "the map is dimmed behind it";
  engine_.Step(1.0f / 60.0f);
  engine::ui::UiModule::UpdateLayout();
  ExpectOnScreen(Below(popup, "StarterPackCloseButton"), "StarterPackCloseButton");
  ExpectOnScreen(Below(popup, "StarterPackTitle"), "StarterPackTitle");
  // Its words read at 12 pixels or more on the portrait window too, where the
  // popup shrank with the window to 6 to 9 pixel countdowns and tags.
  std::string small;
  int read = 0;
  for (const readable::ShownText& t : readable::ShownTexts()) {
    bool within = false;
    for (const engine::GameObject* go = t.text->gameObject(); go && !within; go = go->parentObject())
      within = go == popup;
    if (!within) continue;
    ++read;
    if (t.pixels > 0 && t.pixels < readable::kSmallestReadablePixels - 0.25f)
      small += "\n  " + readable::PathOf(t.text->gameObject()) + " at " + std::to_string(t.pixels) + " px: '" +
               t.text->text() + "'";
  }
  EXPECT_GT(read, 0) << "no text of the popup was read";
  EXPECT_TRUE(small.empty()) << "texts under 12 pixels:" << small;
  for (const char* card : {"StarterPackSlot1", "StarterPackSlot2", "StarterPackSlot3"})
    if (engine::GameObject* go = Below(popup, card)) ExpectOnScreen(go, card);
  const std::string path = folder_ + "/StarterPackOverTheMap_" + std::string(GetParam().name) + ".png";
  ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
  engine::Image shot;
  ASSERT_TRUE(engine::Image::LoadPng(path, shot)) << path;
  EXPECT_EQ(shot.width(), GetParam().width);

  Below(popup, "StarterPackCloseButton")->GetComponent<engine::ui::Button>()->Press();
  engine_.Step(1.0f / 30.0f);
  EXPECT_FALSE(popups->IsAnyOfferPopupActive()) << "the close cross closes it";
  EXPECT_FALSE(offers.StarterPackOnBack()) << "a closed popup leaves the back key alone";
  // The running offer's HUD icon stays on the map.
  engine::ui::UiModule::UpdateLayout();
  ExpectOnScreen(engine::GameObject::Find("StarterPackHudIcon"), "StarterPackHudIcon");
  auto* countdown = engine::ui::UiDriver::Find<engine::ui::Text>("StarterPackHudTimer");
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(countdown->text().rfind("01d:1", 0), 0u)
      << "the offer's end is a day and a half away, not " << countdown->text();
  EXPECT_EQ(TapTarget(engine::GameObject::Find("StarterPackHudIcon")), engine::GameObject::Find("StarterPackHudIcon"))
      << "something covers the starter pack's icon";
  const std::string iconPath = folder_ + "/StarterPackIconOnTheMap_" + std::string(GetParam().name) + ".png";
  ASSERT_TRUE(engine::Screenshot::Capture(iconPath)) << iconPath;
  // Entering the city map again in the same run opens nothing.
  offers.MarkPendingShowOfferOnCitySelectionEnter();
  engine_.Step(1.0f / 30.0f);
  EXPECT_FALSE(popups->IsAnyOfferPopupActive());
}

INSTANTIATE_TEST_SUITE_P(Screens, StarterPackInProgram,
                         ::testing::Values(Size{1280, 720, "1280x720"}, Size{600, 800, "600x800"},
                                           Size{800, 600, "800x600"}, Size{700, 320, "700x320"}),
                         [](const ::testing::TestParamInfo<Size>& size) { return std::string(size.param.name); });

}  // namespace
