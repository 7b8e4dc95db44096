// The placeholder ad screen in the running program: the ads module's install
// hands every ad the mediation stand-in shows to the ad sheet, over the
// menus, a scene load while it is up opens it again on the new scene, and
// the sheet's close button decides the ad's outcome: after its countdown the
// reward comes, before it the ad is hidden without one. Screenshots of the
// sheet over the menu at 1280x720 and 600x800 go to the test's folder, or to
// $TARVELLO_SCREENSHOT_DIR, where they are kept.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/adsheet/AdSheet.h"
#include "autoplay/Journey.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "platform/ads/MediationClient.h"
#include "program/ProgramWithBackend.h"
#include "state/global/Global.h"

namespace {

namespace mediation = platform::ads;

// Fixture for both tests below. Their callbacks append to events_, and the test body steps the
// program until the expected entry is there, so an ad goes through load, "loaded", show, and then
// whatever the sheet's close button brings.
class AdSheetWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  // The script entry names "wiring-unit", the same unit the tests load and the callbacks filter
  // on; a different name on either side would leave events_ empty and the waits would run out.
  AdSheetWiringTest()
      : ProgramWithBackendTest("adsheet-wiring", "AdSheetWiringPassword#1",
                               {{mediation::kScriptVariable, "wiring-unit:delay=0,seconds=1"}}) {}

  void TearDown() override {
    // The callbacks capture this fixture, so they must be gone before it is destroyed. A token of
    // 0 means the test ended before it subscribed, for instance when the menus were not reached.
    if (token_) mediation::Unsubscribe(token_);
    ProgramWithBackendTest::TearDown();
  }

  std::vector<std::string> events_;
  int token_ = 0;
};

// Gives an empty string while there is no timer object or it has no text, so it can be polled on
// frames without a sheet.
std::string TimerText() {
  engine::GameObject* timer = engine::GameObject::Find("AdSheetTimer");
  auto* text = timer ? timer->GetComponent<engine::ui::Text>() : nullptr;
  return text ? text->text() : "";
}

TEST_F(AdSheetWiringTest, TheRunsAdsShowOnTheSheetAndItsCloseButtonDecidesTheReward) {
  programtest::ReturningPastaPlayer(1, 2, 1);
  Global::set_IsDemoLevelCompleted(true);
  ASSERT_TRUE(ReachTheMenus());
  mediation::Callbacks callbacks;
  callbacks.onRewardedAdLoaded = [this](const std::string& unit, const mediation::AdInfo&) {
    if (unit == "wiring-unit") events_.push_back("loaded");
  };
  callbacks.onRewardedAdReceivedReward = [this](const std::string& unit, const mediation::Reward&,
                                                const mediation::AdInfo&) {
    if (unit == "wiring-unit") events_.push_back("reward");
  };
  callbacks.onRewardedAdHidden = [this](const std::string& unit, const mediation::AdInfo&) {
    if (unit == "wiring-unit") events_.push_back("hidden");
  };
  token_ = mediation::Subscribe(std::move(callbacks));

  // Both passes use the same unit and subscription, so each one clears the log and loads its ad
  // anew.
  for (const bool waitForTheEnd : {true, false}) {
    SCOPED_TRACE(waitForTheEnd ? "closed after the countdown" : "closed before it");
    events_.clear();
    mediation::LoadRewardedAd("wiring-unit");
    ASSERT_TRUE(StepUntil([&] { return !events_.empty(); }));
    // Drops "loaded", so that from here an empty log means neither a reward nor a hide has been
    // reported.
    events_.clear();
    mediation::ShowRewardedAd("wiring-unit", "Free_Coins");
    ASSERT_TRUE(StepUntil([] { return programtest::Shown("AdSheet"); })) << "the ad is shown on the sheet";
    EXPECT_NE(adsheet::Shown(), nullptr);
    EXPECT_NE(TimerText(), "Ad finished");
    // The menu scene loads again under the ad: the sheet goes with the old
    // scene and comes back on the new one.
    const engine::Ref<engine::GameObject> first = adsheet::Shown();
    int loads = 0;
    // Kept in a variable because Remove needs the delegate that Add was given. It counts into
    // loads by reference, and loads lives for one pass only.
    const engine::Delegate<engine::Scene&, engine::LoadSceneMode> watch(
        [&](engine::Scene&, engine::LoadSceneMode) { ++loads; });
    engine::SceneManager::sceneLoaded().Add(watch);
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
    // All three are needed: the load has happened, the old sheet's object is gone (its Ref tests
    // false), and a sheet is up again. Checking only for a sheet would already be true before the
    // reload.
    ASSERT_TRUE(StepUntil([&] { return loads > 0 && !first && adsheet::Shown(); }));
    engine::SceneManager::sceneLoaded().Remove(watch);
    EXPECT_TRUE(programtest::Shown("AdSheet"));
    if (waitForTheEnd) {
      ASSERT_TRUE(StepUntil([] { return TimerText() == "Ad finished"; }, 20000));
    }
    // Holds in both passes: even with the countdown finished, the reward is reported only after
    // the tap on close.
    EXPECT_TRUE(events_.empty()) << "the ad is up until the player closes it";
    ASSERT_TRUE(engine::ui::UiDriver::Tap("AdSheetClose"));
    // Waits for "hidden" as the last entry, because after a full countdown "reward" comes first
    // and a wait for any event could stop there.
    ASSERT_TRUE(StepUntil([&] { return !events_.empty() && events_.back() == "hidden"; }));
    EXPECT_FALSE(programtest::Shown("AdSheet"));
    // Comparing the whole log also catches a doubled event, a wrong order, or a reward in the
    // early-close pass.
    EXPECT_EQ(events_,
              waitForTheEnd ? (std::vector<std::string>{"reward", "hidden"}) : (std::vector<std::string>{"hidden"}));
  }
}

struct ShotSize {
  int width;
  int height;
};

// Runs the fixture once per screen size, each run with its own start of the program.
class AdSheetOverTheMenuShot : public AdSheetWiringTest, public ::testing::WithParamInterface<ShotSize> {};

TEST_P(AdSheetOverTheMenuShot, CoversTheMenuWithItsCloseButtonWithinReach) {
  // The size is set before the menus are reached, so the menu is already up at this size when the
  // ad covers it.
  engine::Screen::SetSize(GetParam().width, GetParam().height);
  programtest::ReturningPastaPlayer(1, 2, 1);
  Global::set_IsDemoLevelCompleted(true);
  ASSERT_TRUE(ReachTheMenus());
  mediation::Callbacks callbacks;
  callbacks.onRewardedAdLoaded = [this](const std::string& unit, const mediation::AdInfo&) {
    if (unit == "wiring-unit") events_.push_back("loaded");
  };
  // Only loading is listened to here; events_ serves just to tell when the ad can be shown.
  token_ = mediation::Subscribe(std::move(callbacks));
  mediation::LoadRewardedAd("wiring-unit");
  ASSERT_TRUE(StepUntil([&] { return !events_.empty(); }));
  mediation::ShowRewardedAd("wiring-unit", "Level_Earning_Booster");
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("AdSheet"); }));
  engine_.Step(1.0f / 60.0f);

  const std::vector<autoplay::Tappable> reachable = autoplay::VisibleTappables();
  const auto named = [&](const char* name) {
    return std::any_of(reachable.begin(), reachable.end(),
                       [&](const autoplay::Tappable& t) { return t.object->name() == name; });
  };
  EXPECT_TRUE(named("AdSheetClose")) << "the bot can tap the close button";
  // This loop would pass on an empty list, which is why the close button is looked for first.
  // Together they say that it is the one thing within reach.
  for (const autoplay::Tappable& t : reachable)
    EXPECT_EQ(t.object->name(), "AdSheetClose") << t.path << " is reachable under the ad";

  // An unset and an empty variable are treated alike: the picture then goes under the test's own
  // data folder.
  const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
  const std::string folder = keep && *keep ? keep : data_.path() + "/shots";
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/adsheet_over_menu_" + std::to_string(GetParam().width) + "x" +
                           std::to_string(GetParam().height) + ".png";
  ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
  // Reads the file back from disk, which shows that it is a readable PNG with the size asked for.
  engine::Image shot;
  ASSERT_TRUE(engine::Image::LoadPng(path, shot)) << path;
  EXPECT_EQ(shot.width(), GetParam().width);
  EXPECT_EQ(shot.height(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, AdSheetOverTheMenuShot, ::testing::Values(ShotSize{1280, 720}, ShotSize{600, 800}),
                         [](const ::testing::TestParamInfo<ShotSize>& size) {
                           // Makes the test name's suffix, such as "1280x720". GoogleTest needs
                           // these suffixes to be unique and made of letters, digits and
                           // underscores, so a new ShotSize must differ from the others in width
                           // or height.
                           return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

}  // namespace
