// The pasta street's lessons that the first levels' walk passes by, each
// brought up in the program's own wiring as a player meets it, at a desktop
// and a phone size: the first customer's welcome, the first coffee order
// (a player who has made the first pasta plays level 1) and the burnt sauce
// (a pan left on the fire until it burns). The lesson walk looks at every
// frame (the hand on what the step names, the drag hint from its source to
// its target, nothing covering either, the message box off the HUD), and
// each step must be passed by the gesture its hint shows, well before a
// step that waits would time out by itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "autoplay/Journey.h"
#include "autoplay/LessonHint.h"
#include "autoplay/LevelRun.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"
#include "program/LessonWalk.h"
#include "program/ProgramInProcess.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "scenes/pastastreet/PastaStreetLevel.h"
#include "scenes/wafflestreet/WaffleStreetLevel.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

// A namespace of its own: the program tests build as one unit, whose
// unnamed namespace holds the other tests' helpers.
namespace laterlessonhands {

// The walk and what the steps name, shared with the other lesson walks.
using namespace lessonwalk;  // NOLINT(google-build-using-namespace)

// The waffle street's stations its later lessons name: the first shown piece
// under `root` named from `prefix`, depth first (a station by upgrade level
// shows only its level's piece), and a piece that draws (its picture on).
GameObject* Deep(const GameObject* root, const std::string& prefix,
                 const std::function<bool(GameObject*)>& also = nullptr) {
  if (!Shown(root)) return nullptr;
  GameObject* found = nullptr;
  root->WalkDepthFirst(false, [&](const GameObject& go) {
    auto* candidate = const_cast<GameObject*>(&go);
    if (&go == root || !Shown(candidate) || !StartsWith(go.name(), prefix) || (also && !also(candidate))) return true;
    found = candidate;
    return false;
  });
  return found;
}
bool Draws(const GameObject* go) {
  if (!Shown(go)) return false;
  const auto* picture = go->GetComponent<engine::SpriteRenderer>();
  return picture == nullptr || picture->enabled();
}
GameObject* WaffleSlab() { return Child(Kitchen(), "WaffleSlab"); }
// The slab once its dish holds `layer` ("W" the waffle, "I" the ice cream).
GameObject* SlabWith(const char* layer) { return Draws(Child(WaffleSlab(), layer)) ? WaffleSlab() : nullptr; }
// A plate place whose dish is laid, or holds `layer` when one is named.
GameObject* PlateWith(const std::string& layer) {
  return ShownChild(Child(Kitchen(), "Plates"), "Plate", [&layer](GameObject* p) {
    GameObject* item = Child(p, "Item");
    return !Shown(Child(p, "Lock")) && (layer.empty() ? Draws(item) : Draws(Child(item, layer)));
  });
}
// The top waffle of the maker's stack: the one that takes a touch.
GameObject* BakedWaffle() {
  return ShownChild(Child(Kitchen(), "WaffleStack"), "Waffle_", [](GameObject* w) {
    const auto* body = w->GetComponent<engine::Collider>();
    return body != nullptr && body->enabled();
  });
}
GameObject* IceCreamTub() { return Deep(Child(Kitchen(), "IcecreamTray"), "IceCream_"); }
GameObject* Syrup(const char* tray, const char* prefix) { return Deep(Child(Kitchen(), tray), prefix); }
GameObject* WafflePlates() { return Deep(Child(Kitchen(), "PlateStack"), "PlateChunk_"); }

// What the steps walked here name.
const Named_* LaterStep(Step step) {
  static const std::vector<Named_> steps = {
      {Step::firstCustomerCameMsg, Hint::Tap, "the customer", CustomerAtTheCounter, nullptr},
      {Step::customerWantsCoffeeMsg, Hint::Tap, "the coffee machine",
       [] { return Child(Kitchen(), "BeverageManager"); }, nullptr},
      {Step::coffeeReadyTapAndHandOverMsg, Hint::Drag, "the coffee to the customer", ReadyDrink, CustomerOrderingDrink},
      {Step::dropCoffeeHereMsg, Hint::Tap, "the customer", CustomerOrderingDrink, nullptr},
      {Step::sauceBurnedMsg, Hint::Drag, "the burnt sauce to the bin", [] { return PanLooking("Burn"); },
       [] { return Child(Kitchen(), "DustBin"); }},
      {Step::dropSauceInDustbinMsg, Hint::Drag, "the burnt sauce to the bin", [] { return PanLooking("Burn"); },
       [] { return Child(Kitchen(), "DustBin"); }},
      // The decor screen's welcome, which a tap anywhere passes: no hand on a
      // card, where a tap would seem to buy what the welcome does not, and
      // the cards it is about in sight.
      {Step::buyExteriorUpgrades,
       Hint::None,
       "the decor screen's welcome",
       nullptr,
       nullptr,
       {"GridPos/Item_1", "GridPos/Item_2", "GridPos/Item_3"}},
      // The level map's prompt to the decor screen (texts-screens).
      {Step::tapHereForExteriorUpgrade, Hint::Tap, "the level map's decor button",
       [] { return Named("LevelSelectScreen/ExteriorUpgradeButton"); }, nullptr},
      // The decor screen's first visit (decor-lesson): the lesson's own row
      // chosen, its price, its install's timer (the guide and the box leave
      // it in sight), its install for gems.
      {Step::selectAnExteriorItem, Hint::Tap, "the lesson's decoration", [] { return Named("TutorialItem/ItemImage"); },
       nullptr},
      {Step::purchaseExteriorItem, Hint::Tap, "the lesson's decoration's price",
       [] { return Named("TutorialItem/Price/UpgradeButton"); }, nullptr},
      {Step::waitForExteriorItemDelivery,
       Hint::None,
       "the install's timer",
       nullptr,
       nullptr,
       {"TutorialItem/Timer", "TutorialItem/InstantInstallButton"}},
      {Step::instantExteriorItemDelivery, Hint::Tap, "the install for gems",
       [] { return Named("TutorialItem/InstantInstallButton"); }, nullptr},
      // The level map's prompt to the kitchen screen (prompt-hud).
      {Step::tapHereForUpgrade, Hint::Tap, "the level map's kitchen button",
       [] { return Named("LevelSelectScreen/UpgradeButton"); }, nullptr},
      // The waffle street's later lessons: the dome plates where they unlock,
      // the waffle with ice cream and strawberry syrup of level 15 and the
      // ice cream with blueberry syrup of level 25.
      {Step::DomePlate, Hint::Tap, "an open dome plate",
       [] { return Deep(Child(Kitchen(), "DomePlates"), "DomeBase", Draws); }, nullptr},
      {Step::TapOnIceCream_Level15, Hint::Tap, "the ice-cream tub", IceCreamTub, nullptr},
      {Step::PrepareSomeWaffle_Level15, Hint::Tap, "the waffle maker", [] { return Child(Kitchen(), "WaffleMaker"); },
       nullptr},
      {Step::WaitWaffleForCooking_Level15, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::DragWaffleOnTable_Level15, Hint::Drag, "a baked waffle onto the slab", BakedWaffle, WaffleSlab},
      {Step::PlaceWaffleToTable_Level15, Hint::Drag, "a baked waffle onto the slab", BakedWaffle, WaffleSlab},
      {Step::DragStrawberySyrupOnTable_Level15, Hint::Drag, "the strawberry syrup onto the waffle",
       [] { return Syrup("StrawberrySyrupTray", "StrawberrySyrup_"); }, [] { return SlabWith("W"); }},
      {Step::PlaceStrawberySyrupOnTable_Level15, Hint::Drag, "the strawberry syrup onto the waffle",
       [] { return Syrup("StrawberrySyrupTray", "StrawberrySyrup_"); }, [] { return SlabWith("W"); }},
      {Step::DishReady_level15, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::TapOnPlateChuck_level15, Hint::Tap, "the plates", WafflePlates, nullptr},
      {Step::DragWaffleToPlate_level15, Hint::Drag, "the dish onto the plate", [] { return SlabWith("W"); },
       [] { return PlateWith(""); }},
      {Step::PlaceWaffleOnPlate_level15, Hint::Drag, "the dish onto the plate", [] { return SlabWith("W"); },
       [] { return PlateWith(""); }},
      {Step::ServeWaffleToCustomer_level15, Hint::Drag, "the plate to the customer who ordered it",
       [] { return PlateWith("W"); }, CustomerOrderingDish({"WISs"})},
      {Step::TapOnIceCreamAgain, Hint::Drag, "a scoop of ice cream onto the slab", IceCreamTub, WaffleSlab},
      {Step::DragBlueberrySyrup, Hint::Drag, "the blueberry syrup onto the ice cream",
       [] { return Syrup("BlueberrySyrupTray", "BlueberrySyrup_"); }, [] { return SlabWith("I"); }},
      {Step::DragBlueberrySyrupOnTable, Hint::Drag, "the blueberry syrup onto the ice cream",
       [] { return Syrup("BlueberrySyrupTray", "BlueberrySyrup_"); }, [] { return SlabWith("I"); }},
      // "Put the ice cream on a plate and drag it to the customer": the
      // plates tapped while none is laid, the slab's dish onto the plate,
      // then the plate to the customer.
      {Step::DragIceCreamDishToCustomer,
       Hint::Drag,
       "the ice cream onto a plate, then the plate to the customer who ordered it",
       [] {
         GameObject* plate = PlateWith("I");
         return plate ? plate : SlabWith("I");
       },
       [] { return PlateWith("I") ? CustomerOrderingDish({"IBs"})() : PlateWith(""); },
       {},
       WafflePlates},
  };
  for (const Named_& n : steps)
    if (n.step == step) return &n;
  return nullptr;
}

// How long each lesson step stayed, in seconds of the player's clock, from
// the frame its message showed to the frame another step (or none) took
// its place.
class StepClock {
 public:
  void Look() {
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    const Step step = tutorial.currentBoardingID();
    const bool shown = Shown(tutorial.inGameOnBoardingObj(step));
    const std::string name = shown ? InGameBoarding::ToString(step) : std::string();
    if (name == current_) return;
    const float now = engine::Time::unscaledTime();
    if (!current_.empty() && !lasted_.count(current_)) lasted_[current_] = now - since_;
    current_ = name;
    since_ = now;
  }
  // How long the step lasted; none while it still shows or never did.
  std::optional<float> Lasted(Step step) const {
    auto found = lasted_.find(InGameBoarding::ToString(step));
    return found == lasted_.end() ? std::nullopt : std::optional<float>(found->second);
  }

 private:
  std::string current_;
  float since_ = 0;
  std::map<std::string, float> lasted_;
};

struct Size {
  int width;
  int height;
};

// What the decor lesson's price step showed while its finger was on the
// screen: the frames looked at and what the finger's tip was not where it
// should be (off the buy button, or over the price's texts and pictures).
struct PriceLook {
  int frames = 0;
  std::vector<std::string> faults;
};
void LookAtTheFingerOnThePrice(PriceLook& look) {
  GameObject* ripple = GameObject::Find("Tapping_Hand/Corrected Tapping Palm/Tap With Ripple");
  GameObject* buy = Named("TutorialItem/Price/UpgradeButton");
  if (!Shown(ripple) || !buy) return;
  const std::optional<engine::Rect> tip = engine::ui::ScreenRectOf(ripple), button = engine::ui::ScreenRectOf(buy);
  if (!tip || !button) return;
  ++look.frames;
  auto fault = [&look](const std::string& what) {
    if (look.faults.size() < 5) look.faults.push_back(what);
  };
  if (!button->Contains(tip->center())) fault("the finger's tip is off the buy button");
  // The price (coins, gems or "FREE" with their pictures) lies over the buy
  // button on the card's price plate.
  int prices = 0;
  for (const engine::ui::Text* price :
       buy->transform()->parent()->gameObject()->GetComponentsInChildren<engine::ui::Text>()) {
    if (price->text().empty()) continue;
    ++prices;
    std::vector<const GameObject*> parts{price->gameObject()};
    for (const auto& icon : price->transform()->childObjects()) parts.push_back(icon.get());
    for (const GameObject* part : parts) {
      const std::optional<engine::Rect> drawn = engine::ui::ScreenRectOf(part);
      if (drawn && tip->Overlaps(*drawn))
        fault("the finger's tip covers " + part->name() + " of \"" + price->text() + "\"");
    }
  }
  if (prices == 0) fault("the buy button shows no price");
}

class LaterLessonHandsJourney : public programtest::ProgramInProcessTest, public ::testing::WithParamInterface<Size> {
 protected:
  LaterLessonHandsJourney() : ProgramInProcessTest("later-lesson-hands", "LaterLessonHands#1") {}

  // Plays a pasta street level with the bot doing only what the lessons'
  // hints show, the walk and the step clock looking at every frame, for at
  // most `seconds` of game time.
  autoplay::LevelOutcome Play(autoplay::LevelChoice level, float seconds) {
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    autoplay::PlayOptions play = play_;
    play.followLessons = true;
    play.bot.followLessonHints = true;
    float played = 0;
    play.frame = [this, &played, seconds](float& stepped) {
      if (beforeFrame_) beforeFrame_(stepped);
      if (played > seconds || !StepFrame(stepped)) return false;
      played += stepped;
      walk_.Look();
      clock_.Look();
      return true;
    };
    return autoplay::PlayLevel(level, play);
  }

  // Each step showed, lasted less than a step that waits for nothing lasts
  // (the lessons' longest wait is 6 s), and the walk found no fault.
  void ExpectPassedByTheirGestures(const std::vector<Step>& steps) {
    const std::vector<std::string> seen = walk_.Seen();
    for (Step step : steps) {
      const std::string name = InGameBoarding::ToString(step);
      EXPECT_NE(std::find(seen.begin(), seen.end(), name), seen.end())
          << name << " never showed; seen: " << ::testing::PrintToString(seen);
      const std::optional<float> lasted = clock_.Lasted(step);
      ASSERT_TRUE(lasted.has_value()) << name << " was never passed";
      EXPECT_LT(*lasted, 4.0f) << name << " was not passed by the gesture its hint shows (it lasted " << *lasted
                               << " s)";
    }
    const std::vector<std::string> faults = walk_.Faults();
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << ::testing::PrintToString(faults);
  }

  LessonWalk walk_{LaterStep, "", 51};
  StepClock clock_;
  autoplay::PlayOptions play_;                      // what a test sets before Play
  std::function<void(float stepped)> beforeFrame_;  // the player's own touches, before each frame
};

// "Your first customer is here!" points at the customer: the tap there,
// which the bot makes a second after the message shows, passes it.
TEST_P(LaterLessonHandsJourney, TheFirstCustomersWelcomeIsPassedByATapOnTheCustomer) {
  Play({true, 0}, 20.0f);
  ExpectPassedByTheirGestures({Step::firstCustomerCameMsg});
}

// The first coffee order of level 1, for a player who has made the demo's
// pasta: tap the machine, drag the coffee to the customer.
TEST_P(LaterLessonHandsJourney, TheFirstCoffeeOrderIsTaughtOnTheMachineAndTheCustomer) {
  programtest::ReturningPastaPlayer(0, 1, 1);
  Global::set_isPastaOnBoardingDone(true);
  Global::set_isCoffeeOnBoardingDone(false);
  walk_ = LessonWalk(LaterStep, "", 52);  // its pictures after the welcome's
  const autoplay::LevelOutcome outcome = Play({false, 1}, 60.0f);
  EXPECT_TRUE(outcome.started) << autoplay::Describe(outcome);
  ExpectPassedByTheirGestures({Step::customerWantsCoffeeMsg, Step::coffeeReadyTapAndHandOverMsg});
}

// The burnt sauce, for a player who has learnt the rest of level 1: the
// player puts a red sauce on the fire and leaves it. The bot only follows
// the hints (it serves no one), so the sauce cooks and burns on the
// kitchen's own clock; "Oh no! The sauce burnt." points from the burnt pan
// to the bin, and the drag there passes it and the bin step it brings.
TEST_P(LaterLessonHandsJourney, TheBurntSauceIsTaughtFromThePanToTheBin) {
  programtest::ReturningPastaPlayer(1, 2, 2);
  pastastreet::MarkLessonsDone();
  Global::set_isBurnedPastaOnBoardingDone(false);
  walk_ = LessonWalk(LaterStep, "", 54);  // its pictures after the coffee's
  bool started = false;
  float sinceStart = 0;
  int sauceTap = 0;  // the player's tap on the red sauce: 1 pressed, 2 released
  play_.onStarted = [&started] { started = true; };
  play_.bot.untaughtWaitSeconds = 1e9f;
  beforeFrame_ = [&](float stepped) {
    if (!started) return;
    sinceStart += stepped;
    GameObject* sauce = Station("RedSauceTrays", "Ingredient1_Raw");
    if (sauceTap == 2 || sinceStart < 1.0f || !sauce || !engine::Camera::main()) return;
    const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(sauce->transform()->position());
    const Vector2 at{p.x, p.y};
    engine::InputFeed::PointerMove(at);
    if (sauceTap++ == 0)
      engine::InputFeed::PointerDown(at);
    else
      engine::InputFeed::PointerUp(at);
  };
  const autoplay::LevelOutcome outcome = Play({false, 1}, 40.0f);
  EXPECT_TRUE(outcome.started) << autoplay::Describe(outcome);
  EXPECT_EQ(sauceTap, 2) << "the red sauce was never tapped";
  ExpectPassedByTheirGestures({Step::sauceBurnedMsg, Step::dropSauceInDustbinMsg});
  EXPECT_TRUE(Global::isBurnedPastaOnBoardingDone()) << "the burnt-sauce lesson did not end";
}

// The decoration lesson, for a player past level 5 who has not been to the
// decor screen: the level map's "Tap here to decorate your truck." points at
// its decor button, the journey goes from there to the decor screen, whose
// welcome "Buy a decoration for your truck." points at nothing and is passed
// by a tap anywhere. Then the lesson's own row: the hand on the decoration,
// on its price, no hand while its install's timer is told of (which the guide
// and the box leave in sight), the hand on the install for gems; each passed
// by the tap its hand shows, and each tap does what its step says: the first
// chooses the decoration (its buy button shows, nothing is paid), the second
// buys it (its price paid, its install started), the last installs it, the
// lesson done. The welcome's hand stood on the first card, where the card's
// price lies, and its tap bought nothing.
TEST_P(LaterLessonHandsJourney, TheDecorationIsTaughtOnTheFirstItemOfTheDecorScreen) {
  engine::Screen::SetSize(GetParam().width, GetParam().height);
  programtest::ReturningPastaPlayer(5, 6, 3);
  pastastreet::MarkLessonsDone();
  GameManagerWallet::set_TC(2000);
  GameManagerWallet::set_TG(20);
  Global::set_isUpgradeScreenOnBoardingDone(true);
  Global::set_isExteriorUpgradeOnBoardingDone(false);
  Global::set_autoEnableQuestPopup(false);
  Global::set_isLetsStartCookingOnBoardingDone(true);
  walk_ = LessonWalk(LaterStep, "", 56);  // its pictures after the burnt sauce's
  // What the decor screen shows as each of the lesson's steps comes up, the
  // tap of the step before done: the coins left, the lesson's buy button,
  // the decoration's install.
  struct AtShow {
    int coins;
    bool buyShown;
    bool installing;
  };
  std::map<Step, AtShow> atShow;
  PriceLook priceLook;
  autoplay::JourneyOptions journey;
  journey.exterior = true;
  journey.bot.followLessonHints = true;  // every step's hand and dark screen followed
  journey.frame = [this, &atShow, &priceLook](float& stepped) {
    if (!StepFrame(stepped)) return false;
    walk_.Look();
    clock_.Look();
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    const Step step = tutorial.currentBoardingID();
    const InteriorUpgrade* tables = UpgradeManager::Exterior(0, 0);
    if (Shown(tutorial.inGameOnBoardingObj(step)) && tables && !atShow.count(step))
      atShow[step] = {GameManagerWallet::TC(), Named("TutorialItem/Price/UpgradeButton") != nullptr,
                      tables->isUpgradeStarted};
    if (step == Step::purchaseExteriorItem && Shown(tutorial.inGameOnBoardingObj(step)))
      LookAtTheFingerOnThePrice(priceLook);
    return true;
  };
  const autoplay::JourneyOutcome outcome = autoplay::PlayJourney(journey);
  EXPECT_TRUE(outcome.wentOn) << outcome.failure << "\nstops: " << ::testing::PrintToString(outcome.stops);
  const std::vector<std::string> seen = walk_.Seen();
  // The map's prompt sends the player to the decor screen.
  EXPECT_NE(std::find(seen.begin(), seen.end(), "tapHereForExteriorUpgrade"), seen.end())
      << "the level map's decor prompt never showed; seen: " << ::testing::PrintToString(seen);
  EXPECT_NE(std::find(seen.begin(), seen.end(), "buyExteriorUpgrades"), seen.end())
      << "the decoration step never showed; seen: " << ::testing::PrintToString(seen);
  EXPECT_TRUE(clock_.Lasted(Step::buyExteriorUpgrades).has_value()) << "the decoration step never went";
  EXPECT_NE(std::find(seen.begin(), seen.end(), "waitForExteriorItemDelivery"), seen.end())
      << "the install's timer was never told of; seen: " << ::testing::PrintToString(seen);
  ExpectPassedByTheirGestures({Step::buyExteriorUpgrades, Step::selectAnExteriorItem, Step::purchaseExteriorItem,
                               Step::instantExteriorItemDelivery});
  // The tap on the decoration chose it and paid nothing; the tap on its price bought it.
  ASSERT_TRUE(atShow.count(Step::selectAnExteriorItem) && atShow.count(Step::purchaseExteriorItem) &&
              atShow.count(Step::waitForExteriorItemDelivery));
  const AtShow chosen = atShow[Step::purchaseExteriorItem];
  EXPECT_TRUE(chosen.buyShown) << "the tap on the decoration did not choose it";
  EXPECT_EQ(chosen.coins, atShow[Step::selectAnExteriorItem].coins) << "choosing the decoration paid";
  EXPECT_FALSE(chosen.installing);
  const AtShow bought = atShow[Step::waitForExteriorItemDelivery];
  EXPECT_EQ(bought.coins, chosen.coins - 300) << "the tap on the price did not pay the tables' 300 coins";
  EXPECT_TRUE(bought.installing) << "the tap on the price did not buy the decoration";
  // The price's finger tapped its buy button beside the price, which stayed
  // in sight: on the button's middle it hid the price's digits.
  EXPECT_GT(priceLook.frames, 0) << "the price step's finger never showed on its buy button";
  EXPECT_TRUE(priceLook.faults.empty()) << ::testing::PrintToString(priceLook.faults);
  EXPECT_TRUE(Global::isExteriorUpgradeOnBoardingDone()) << "the decor lesson did not end";
  const InteriorUpgrade* first = UpgradeManager::Exterior(0, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->upgradeLevel, 1) << "the lesson's decoration was not installed";
  EXPECT_FALSE(first->isUpgradeStarted);
  // Nothing of the lesson is left on the screen once it is over.
  for (const char* left : {"TutorialItem", "Tapping_Hand"})
    EXPECT_FALSE(Shown(GameObject::Find(left))) << left << " still shows after the lesson";
}

// The kitchen prompt, for a player past level 2 who can pay the first
// kitchen upgrade and has not been to the kitchen screen: the level map's
// "Tap here to upgrade your kitchen." points at its kitchen button, and the
// tap there (through the prompt's dark screen) opens the kitchen screen and
// ends the prompt. The walk stops once the prompt has gone.
TEST_P(LaterLessonHandsJourney, TheKitchenPromptIsPassedByATapOnTheLevelMapsKitchenButton) {
  engine::Screen::SetSize(GetParam().width, GetParam().height);
  programtest::ReturningPastaPlayer(2, 3, 2);
  pastastreet::MarkLessonsDone();
  GameManagerWallet::set_TC(2000);
  GameManagerWallet::set_TG(20);
  Global::set_isUpgradeScreenOnBoardingDone(false);
  Global::set_isExteriorUpgradeOnBoardingDone(true);
  Global::set_autoEnableQuestPopup(false);
  Global::set_isLetsStartCookingOnBoardingDone(true);
  walk_ = LessonWalk(LaterStep, "", 62);  // its picture after the decor walk's six
  autoplay::JourneyOptions journey;
  journey.exterior = true;               // the way to the level map, where...
  journey.bot.followLessonHints = true;  // ... the prompt's hand is followed
  // The kitchen screen comes once the tap has gone through (under the
  // curtain between screens); the walk stops then, or some seconds after
  // the prompt went.
  bool kitchenShown = false;
  float sinceGone = 0;
  journey.frame = [this, &kitchenShown, &sinceGone](float& stepped) {
    kitchenShown = kitchenShown || programtest::Screen() == StateID::UpgradeMenuState;
    if (clock_.Lasted(Step::tapHereForUpgrade)) sinceGone += stepped;
    if (kitchenShown || sinceGone > 10.0f || !StepFrame(stepped)) return false;
    walk_.Look();
    clock_.Look();
    return true;
  };
  const autoplay::JourneyOutcome outcome = autoplay::PlayJourney(journey);
  const std::vector<std::string> seen = walk_.Seen();
  EXPECT_NE(std::find(seen.begin(), seen.end(), "tapHereForUpgrade"), seen.end())
      << "the level map's kitchen prompt never showed; seen: " << ::testing::PrintToString(seen) << "\n"
      << outcome.failure << "\nstops: " << ::testing::PrintToString(outcome.stops);
  EXPECT_TRUE(clock_.Lasted(Step::tapHereForUpgrade).has_value()) << "the kitchen prompt never went";
  EXPECT_TRUE(kitchenShown) << "the tap on the prompt's hand did not open the kitchen";
  const std::vector<std::string> faults = walk_.Faults();
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << ::testing::PrintToString(faults);
}

// The waffle street's later lessons, each on the level that brings it for a
// player who has learnt the street's others: the bot does only what the
// hints show, and each step must be passed by that gesture.
class WaffleLessons : public LaterLessonHandsJourney {
 protected:
  // The street's level `level` with the lessons whose flags `toLearn` set
  // still to learn, walked for at most `seconds`.
  autoplay::LevelOutcome PlayWaffleLevel(int level, std::initializer_list<void (*)(const bool&)> toLearn,
                                         float seconds) {
    Global::citiesUnlocked[kWaffleStreet] = true;
    wafflestreet::MarkLessonsDone();
    for (void (*setDone)(const bool&) : toLearn) setDone(false);
    play_.street = kWaffleStreet;
    play_.bot.street = kWaffleStreet;
    return Play({false, level}, seconds);
  }
  // The drag step's hint ran on to a customer (its dish laid first on the same step).
  void ExpectOnToTheCustomer(Step step) {
    const std::set<std::string> targets = walk_.DragTargets(step);
    EXPECT_TRUE(std::any_of(targets.begin(), targets.end(),
                            [](const std::string& target) { return StartsWith(target, "Customer"); }))
        << InGameBoarding::ToString(step) << "'s hint never ran on to the customer; it ran to "
        << ::testing::PrintToString(targets);
  }
  static constexpr int kWaffleStreet = 8;
};

// "Dome plates keep your dishes until a customer asks for them." shows with
// the dome plates, at the level they unlock (25), and points at one.
TEST_P(WaffleLessons, TheDomePlatesLessonPointsAtAnOpenDome) {
  constexpr int kDomePlatesLevel = 25;
  std::optional<int> unlock;
  play_.onStarted = [&unlock] {
    unlock = contracts::Get<contracts::UpgradeCatalogue>().applianceUnlockLevel(kWaffleStreet, 4);
  };
  walk_ = LessonWalk(LaterStep, "", 80);
  const autoplay::LevelOutcome outcome =
      PlayWaffleLevel(kDomePlatesLevel, {&Global::set_isLevel_5_OnboardingInWaffleStreetDone}, 20.0f);
  EXPECT_TRUE(outcome.started) << autoplay::Describe(outcome);
  EXPECT_EQ(unlock, std::optional<int>(kDomePlatesLevel)) << "the dome plates unlock at another level";
  ExpectPassedByTheirGestures({Step::DomePlate});
  EXPECT_TRUE(Global::isLevel_5_OnboardingInWaffleStreetDone());
}

// Level 15's waffle with ice cream and strawberry syrup, from the tub to the
// customer.
TEST_P(WaffleLessons, TheWaffleWithIceCreamIsTaughtFromTheTubToTheCustomer) {
  walk_ = LessonWalk(LaterStep, "", 81);
  const autoplay::LevelOutcome outcome =
      PlayWaffleLevel(15, {&Global::set_isLevel_15_OnboardingInWaffleStreetDone}, 90.0f);
  EXPECT_TRUE(outcome.started) << autoplay::Describe(outcome);
  ExpectPassedByTheirGestures({Step::TapOnIceCream_Level15, Step::PrepareSomeWaffle_Level15,
                               Step::DragWaffleOnTable_Level15, Step::DragStrawberySyrupOnTable_Level15,
                               Step::TapOnPlateChuck_level15, Step::DragWaffleToPlate_level15,
                               Step::ServeWaffleToCustomer_level15});
  ExpectOnToTheCustomer(Step::ServeWaffleToCustomer_level15);
  EXPECT_TRUE(Global::isLevel_15_OnboardingInWaffleStreetDone()) << "the lesson did not end with the serve";
}

// Level 25's ice cream with blueberry syrup: a scoop onto the slab, the
// syrup, then "Put the ice cream on a plate and drag it to the customer",
// its plate laid from the plates its hand points at first.
TEST_P(WaffleLessons, TheIceCreamWithBlueberrySyrupIsTaughtFromTheTubToTheCustomer) {
  walk_ = LessonWalk(LaterStep, "", 90);
  const autoplay::LevelOutcome outcome =
      PlayWaffleLevel(25, {&Global::set_isLevel_25_OnboardingInWaffleStreetDone}, 90.0f);
  EXPECT_TRUE(outcome.started) << autoplay::Describe(outcome);
  ExpectPassedByTheirGestures({Step::TapOnIceCreamAgain, Step::DragBlueberrySyrup});
  EXPECT_TRUE(clock_.Lasted(Step::DragIceCreamDishToCustomer).has_value()) << "the serve step was never passed";
  ExpectOnToTheCustomer(Step::DragIceCreamDishToCustomer);
  EXPECT_TRUE(Global::isLevel_25_OnboardingInWaffleStreetDone()) << "the lesson did not end with the serve";
}

// A player who reaches level 25 meets both: the dome plates, which unlock
// there, then the ice cream with blueberry syrup with its first customer.
TEST_P(WaffleLessons, LevelTwentyFiveTeachesTheDomePlatesAndThenTheIceCream) {
  walk_ = LessonWalk(LaterStep, "", 95);
  const autoplay::LevelOutcome outcome = PlayWaffleLevel(
      25, {&Global::set_isLevel_5_OnboardingInWaffleStreetDone, &Global::set_isLevel_25_OnboardingInWaffleStreetDone},
      90.0f);
  EXPECT_TRUE(outcome.started) << autoplay::Describe(outcome);
  ExpectPassedByTheirGestures({Step::DomePlate, Step::TapOnIceCreamAgain, Step::DragBlueberrySyrup});
  EXPECT_TRUE(Global::isLevel_5_OnboardingInWaffleStreetDone());
  EXPECT_TRUE(Global::isLevel_25_OnboardingInWaffleStreetDone()) << "the ice-cream lesson did not end with the serve";
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, WaffleLessons, ::testing::Values(Size{1280, 720}, Size{600, 800}),
                         [](const auto& p) {
                           return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, LaterLessonHandsJourney, ::testing::Values(Size{1280, 720}, Size{600, 800}),
                         [](const auto& p) {
                           return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

}  // namespace laterlessonhands
