// The bot's reading of the bubble-tea street, against the built scene
// "City11" (the kitchen does not set the stations up outside a level: they
// are put in each state by hand, as the kitchen and its stations show them):
// for a customer's order it picks the gesture a quick player picks, found
// under the names the scene gives its stations, and the gesture each lesson
// step of the first level asks for; the steamer is held, not tapped.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ReaderTestSupport.h"
#include "autoplay/Readers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/makers/BobaSteamer.h"
#include "gameplay/appliances/makers/DessertMakers.h"
#include "gameplay/appliances/ovens/PretzelOvenMaker.h"
#include "gameplay/kitchen/bubbletea/BubbleTeaKitchenManager.h"
#include "scenes/bubbleteastreet/BubbleTeaStreet.h"
#include "scenes/bundledstreets/BundledStreetTestSupport.h"

namespace {

using engine::GameObject;
using LessonStep = InGameBoardingIDs;

constexpr int kLmch = 476, kLmchWcr = 477, kLmchBoba = 478, kLmchBobaWcr = 480, kCups = 525;
constexpr int kLime = 4;

class BubbleTeaReaderTest : public bundledstreettest::BundledStreetTest {
 protected:
  void SetUp() override {
    BundledStreetTest::SetUp();
    Global::cityID = bubbleteastreet::kStreet;
    Global::isGamePlayState = true;
    tea = bubbleteastreet::BuildBubbleTeaStreet({.withScreenHost = false});
    // What the kitchen shows at the start of a level with level 0 bought:
    // the glass stack, the lime source, the whipped cream.
    tea.glassChunk[0][0]->SetActive(true);
    tea.lime_MatchaChunk[0]->SetActive(true);
    tea.whippedCreameChunk[0][0]->SetActive(true);
  }
  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    BubbleTeaKitchenManager::ResetForTests();
    JuiceMaker::ResetForTests();
    BobaSteamer::ResetForTests();
    PretzelOvenMaker::ResetForTests();
  }

  // A glass on the first place with the named layers.
  void Glass(const std::vector<const char*>& layers) {
    autoplaytest::LayPlate(tea.glass[0], tea.art.glassEmptySprite[0], layers);
  }
  // The lime blender started: its empty jug gone.
  void Blending() { tea.juiceMaker->juiceMakers[kLime].juiceMakerJuiceEmpty->SetActive(false); }
  // The lime juice ready in its jug.
  void JuiceReady() {
    Blending();
    GameObject* jug = tea.juiceJugs[kLime];
    jug->SetActive(true);
    jug->GetComponent<engine::BoxCollider>()->set_enabled(true);
    jug->transform()->GetChild(0)->gameObject()->SetActive(true);
  }
  void Portion() { tea.boba[0]->SetActive(true); }

  autoplay::Counter Wanting(std::vector<int> wants) {
    autoplay::Counter c = autoplay::SeeCounter(BubbleTeaKitchenManager::kFortuneCookiesId);
    c.customers.push_back({tea.customers[0], std::move(wants), 1.0f});
    return c;
  }
  bubbleteastreet::BubbleTeaStreet tea;
};

TEST_F(BubbleTeaReaderTest, ForEachOrderThePlayersNextGestureOnTheStationsItNames) {
  struct Case {
    const char* what;
    std::vector<int> wants;
    std::function<void()> arrange;
    std::string gesture;
  };
  const std::vector<Case> cases = {
      {"a tea from nothing: a glass", {kLmch}, [] {}, "tap GlassChunk_0"},
      {"a glass standing: its blender on", {kLmch}, [this] { Glass({}); }, "tap Lime_Matcha_0"},
      {"the juice blending, nothing else to add: nothing to do",
       {kLmch},
       [this] {
         Glass({});
         Blending();
       },
       "none"},
      {"the juice ready: into the glass",
       {kLmch},
       [this] {
         Glass({});
         JuiceReady();
       },
       "drag Lime_Matcha_Juice (JuiceMakerJug4) -> Glass1"},
      {"boba wanted and none steamed: the steamer held",
       {kLmchBoba},
       [this] { Glass({"Lmch"}); },
       "tap BobaSteamerBody"},
      {"a portion steamed: into the glass",
       {kLmchBoba},
       [this] {
         Glass({"Lmch"});
         Portion();
       },
       "drag Boba_1 (BobaSteamer) -> Glass1"},
      {"whipped cream wanted",
       {kLmchWcr},
       [this] { Glass({"Lmch"}); },
       "drag WhippedCream_0 (WhippedCreamLevel_0) -> Glass1"},
      {"a finished tea: to the customer",
       {kLmchBobaWcr},
       [this] {
         Glass({"Lmch", "Boba", "Wcr"});
       },
       "drag Glass1 (GlassPlaces) -> Customer1"},
      {"a tea no order takes, and no place free: into the bin",
       {kLmch},
       [this] { Glass({"Tlv"}); },
       "drag Glass1 (GlassPlaces) -> DustBin"},
      {"cups on their stand: straight to the customer",
       {kCups},
       [this] { tea.cupChunk[0][0]->SetActive(true); },
       "drag Cup_0 (CupStand_0) -> Customer1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case on a fresh street.
    TearDown();
    SetUp();
    c.arrange();
    EXPECT_EQ(autoplaytest::ChooseOn(bubbleteastreet::kStreet, Wanting(c.wants)), c.gesture);
  }
}

// A tap on the steamer keeps the finger on it for a portion's steaming time;
// every other tap lifts at once.
TEST_F(BubbleTeaReaderTest, TheSteamerIsHeldLongEnoughForAPortion) {
  Glass({"Lmch"});
  auto reader = autoplay::ReaderFor(bubbleteastreet::kStreet);
  ASSERT_NE(reader, nullptr);
  reader->See();
  const autoplay::Gesture hold = reader->Choose(Wanting({kLmchBoba}));
  ASSERT_EQ(autoplaytest::Say(hold), "tap BobaSteamerBody");
  EXPECT_GE(hold.holdSeconds, 5.0f) << "the longest steaming time of a portion";
  TearDown();
  SetUp();
  Glass({});
  reader->See();
  EXPECT_EQ(reader->Choose(Wanting({kLmch})).holdSeconds, 0.0f);
}

// The first level's lesson builds a lime-matcha tea with boba and whipped
// cream in the first glass; each step that asks for a gesture asks for the
// one its hand shows, the others are read and tapped on.
TEST_F(BubbleTeaReaderTest, EachLessonStepOfTheFirstLevelAsksForItsOwnGesture) {
  struct Case {
    LessonStep step;
    std::function<void()> arrange;
    std::string gesture;
  };
  const std::vector<Case> cases = {
      {LessonStep::LetsmakeBubbleTea, [] {}, "asks nothing"},
      {LessonStep::TapOnLimematcha, [] {}, "tap Lime_Matcha_0"},
      {LessonStep::WaitForLimeJuice, [] {}, "asks nothing"},
      {LessonStep::TapOnglass, [] {}, "tap GlassChunk_0"},
      {LessonStep::DragLimemtchaOnGlass,
       [this] {
         Glass({});
         JuiceReady();
       },
       "drag Lime_Matcha_Juice (JuiceMakerJug4) -> Glass1"},
      {LessonStep::CustomerWantsSomeBoba, [] {}, "asks nothing"},
      {LessonStep::TapAndHoldOnBoba, [this] { Glass({"Lmch"}); }, "tap BobaSteamerBody"},
      {LessonStep::DragBobaToGlass,
       [this] {
         Glass({"Lmch"});
         Portion();
       },
       "drag Boba_1 (BobaSteamer) -> Glass1"},
      {LessonStep::DragWhippedcream,
       [this] {
         Glass({"Lmch", "Boba"});
       },
       "drag WhippedCream_0 (WhippedCreamLevel_0) -> Glass1"},
      {LessonStep::ServerLimeTeaToCustomer,
       [this] {
         Glass({"Lmch", "Boba", "Wcr"});
       },
       "drag Glass1 (GlassPlaces) -> Customer1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(InGameBoarding::ToString(c.step));
    TearDown();
    SetUp();
    c.arrange();
    EXPECT_EQ(autoplaytest::LessonOn(bubbleteastreet::kStreet, c.step, Wanting({kLmchBobaWcr})), c.gesture);
  }
}

}  // namespace
