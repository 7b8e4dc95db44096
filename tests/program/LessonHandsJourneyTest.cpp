// Every lesson step a new player meets, from the demo to level 5 and on the
// maps between, as the program plays them at a desktop and a phone size: the
// hand points at what the step names (a tap hint on the object, a drag hint
// from its source to its target), a step that only waits shows no hand, and
// neither the guide nor the message box covers what the step names or a
// button the step needs. What the step names is found here by the scene's
// own names, as a player finds it on the screen. The walk runs in English and
// in German, the player's language chosen as the settings choose it: where
// the hand and the boxes lie does not depend on the language, the message
// box's words do, and they show whole inside their box. The other streets'
// first lessons are walked the same way, each on level 1 of its street.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/localisation/UiLocalize.h"
#include "autoplay/Journey.h"
#include "autoplay/LessonHint.h"
#include "autoplay/LevelRun.h"
#include "autoplay/Streets.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "program/LessonWalk.h"
#include "program/ProgramInProcess.h"
#include "state/global/Global.h"

// A namespace of its own: the program tests build as one unit, whose
// unnamed namespace holds the other tests' helpers.
namespace lessonhands {

using lessonwalk::Child;
using lessonwalk::CustomerAtTheCounter;
using lessonwalk::GameObject;
using lessonwalk::Hint;
using lessonwalk::Kitchen;
using lessonwalk::LessonWalk;
using lessonwalk::Named;
using lessonwalk::Named_;
using lessonwalk::OnScreen;
using lessonwalk::PanLooking;
using lessonwalk::Rect;
using lessonwalk::Shown;
using lessonwalk::ShownChild;
using lessonwalk::StartsWith;
using lessonwalk::Station;
using lessonwalk::Step;
using lessonwalk::Str;
using lessonwalk::Vector2;
using lessonwalk::Window;

// --- What each step names ----------------------------------------------------------------------

GameObject* PlateWithPasta() {
  return ShownChild(Kitchen(), "Plate", [](GameObject* p) { return Shown(Child(p, "Item/Layer_Pasta")); });
}
GameObject* Coin() {
  GameObject* places = GameObject::Find("CustomerPlaces");
  for (int i = 0; Shown(places) && i < places->transform()->childCount(); ++i)
    if (GameObject* coin = Child(places->transform()->GetChild(i)->gameObject(), "Coin_Gold"); Shown(coin)) return coin;
  return nullptr;
}
GameObject* GarlicBread() {
  GameObject* oven = Child(Kitchen(), "GarlicBreadMachine");
  for (int i = 0; Shown(oven) && i < oven->transform()->childCount(); ++i) {
    GameObject* part = oven->transform()->GetChild(i)->gameObject();
    if (!Shown(part) || !StartsWith(part->name(), "GarlicBreadTray") || part->transform()->childCount() < 2) continue;
    if (GameObject* piece = part->transform()->GetChild(1)->gameObject(); Shown(piece)) return piece;
  }
  return nullptr;
}
GameObject* FirstClaim() {
  GameObject* go = GameObject::Find("ClaimButton");
  return Shown(go) ? go : nullptr;
}
GameObject* LevelButton(int level) { return Named(("Level_" + std::to_string(level) + "/Button").c_str()); }

// The bakery: a worktop plate, or an oven slot, holding a square cake.
GameObject* WithSquareCake(const char* row, const char* prefix) {
  return ShownChild(Child(Kitchen(), row), prefix,
                    [](GameObject* p) { return Shown(Child(p, "Item/SquareCakeBase")); });
}
GameObject* PlateWithCake() { return WithSquareCake("Plates", "Plate"); }
GameObject* OvenSlotWithCake() { return WithSquareCake("BakeryOven", "Slot"); }

const std::vector<Named_>& Steps() {
  static const std::vector<Named_> steps = {
      {Step::firstCustomerCameMsg, Hint::Tap, "the customer", CustomerAtTheCounter, nullptr},
      {Step::tapOnPastaMsg, Hint::Tap, "the pasta", [] { return Station("PastaTrays", "Ingredient0_"); }, nullptr},
      {Step::tapOnRedSauceMsg, Hint::Tap, "the red sauce", [] { return Station("RedSauceTrays", "Ingredient1_Raw"); },
       nullptr},
      {Step::sauceWillNeedSomeTimeMsg, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::tapNPourRedSauceMsg, Hint::Drag, "the cooked sauce onto the pasta", [] { return PanLooking("Cooked"); },
       PlateWithPasta},
      {Step::pourRedSauceHereMsg, Hint::Tap, "the plate", PlateWithPasta, nullptr},
      {Step::pastaReadyToServeMsg, Hint::Drag, "the pasta to the customer", PlateWithPasta, CustomerAtTheCounter},
      {Step::dropPastaHereMsg, Hint::Tap, "the customer", CustomerAtTheCounter, nullptr},
      {Step::firstEarningMsg, Hint::Tap, "the coins", Coin, nullptr},
      {Step::customerWantsCoffeeMsg, Hint::Tap, "the coffee machine",
       [] { return Child(Kitchen(), "BeverageManager"); }, nullptr},
      {Step::sauceBurnedMsg, Hint::Drag, "the burnt sauce to the bin", [] { return PanLooking("Burn"); },
       [] { return Child(Kitchen(), "DustBin"); }},
      {Step::dropSauceInDustbinMsg, Hint::Drag, "the burnt sauce to the bin", [] { return PanLooking("Burn"); },
       [] { return Child(Kitchen(), "DustBin"); }},
      {Step::makeGarlicBreadMsg, Hint::Tap, "the garlic-bread oven",
       [] { return Child(Kitchen(), "GarlicBreadMachine/Appetizer_Raw"); }, nullptr},
      {Step::waitTillGarlicBreaReadyMsg, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::garlicBreadReadyMsg, Hint::Drag, "the garlic bread to the customer", GarlicBread, CustomerAtTheCounter},
      {Step::dropGarlicBreadMsg, Hint::Tap, "the customer", CustomerAtTheCounter, nullptr},
      {Step::canAddCheese, Hint::Tap, "the cheese", [] { return Station("ToppingTrays", "Ingredient2_"); }, nullptr},
      {Step::canAddOlives, Hint::Tap, "the olives", [] { return Station("ToppingTrays", "Ingredient3_"); }, nullptr},
      {Step::LevelResultHandOnBoarding,
       Hint::Tap,
       "the result's next button",
       [] { return Named("NextButton"); },
       nullptr,
       {"RetryButton", "HomeButton", "NextButton"}},
      {Step::LevelSelectionTapLevel1, Hint::Tap, "level 1", [] { return LevelButton(1); }, nullptr},
      {Step::LevelSelectionTapLevel1Again, Hint::Tap, "level 1", [] { return LevelButton(1); }, nullptr},
      {Step::LevelSelectionTapLevel2, Hint::Tap, "level 2", [] { return LevelButton(2); }, nullptr},
      {Step::achievementTapOnMissionBtn, Hint::Tap, "the trophy", [] { return Named("QuestsButton"); }, nullptr},
      {Step::achievementClaimBtn, Hint::Tap, "the claim button", FirstClaim, nullptr},
      // The bakery's first order.
      {Step::TapOnSquareBaseCake, Hint::Tap, "the square cake bases",
       [] { return Child(Kitchen(), "SquareBaseStation"); }, nullptr},
      {Step::TapOnButterCream, Hint::Tap, "the butter cream", [] { return Child(Kitchen(), "ButterCreamBowl"); },
       nullptr},
      {Step::DragOnButterCream, Hint::Drag, "the butter cream onto the cake",
       [] { return Child(Kitchen(), "ButterCreamBowl"); }, PlateWithCake},
      {Step::SelectTheButterCreamCake, Hint::Tap, "the cake", PlateWithCake, nullptr},
      {Step::DragOnBakersOven, Hint::Drag, "the cake into the oven", PlateWithCake,
       [] { return Child(Kitchen(), "BakeryOven"); }},
      {Step::WaitForCakeToBake, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::SelectCakeFromOven, Hint::Tap, "the baked cake", OvenSlotWithCake, nullptr},
      {Step::DragCakeToCustomer, Hint::Drag, "the cake to the customer", OvenSlotWithCake, CustomerAtTheCounter},
      {Step::TapHereToMakeWaffels, Hint::Tap, "the waffle maker", [] { return Child(Kitchen(), "WaffleMaker"); },
       nullptr},
      // The waffle street's first order.
      {Step::FirstCustomerInWaffleStreet, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::TapOnWaffleMaker, Hint::Tap, "the waffle maker", [] { return Child(Kitchen(), "WaffleMaker"); }, nullptr},
      {Step::WaitForWaffleToCook, Hint::None, "nothing (it waits)", nullptr, nullptr},
      // The ice-cream street's first order.
      {Step::WelcomeToTheFloatingIslands, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::TapOnTheCandyFlossIceCreamMaker, Hint::Tap, "the candy-floss maker",
       [] { return Child(Kitchen(), "CandyFlossMaker"); }, nullptr},
      {Step::WaitForCandyFloss, Hint::None, "nothing (it waits)", nullptr, nullptr},
      // The bubble-tea street's first order: its waits.
      {Step::LetsmakeBubbleTea, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::WaitForLimeJuice, Hint::None, "nothing (it waits)", nullptr, nullptr},
      // The fish-and-chips street's first order.
      {Step::FirstCustomerFishAndChips, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::TapOnCod, Hint::Tap, "the cod box", [] { return Station("CodBox", "CodChunk_"); }, nullptr},
      {Step::TapOnbeerBatter, Hint::Tap, "the cod in the batter",
       [] {
         GameObject* bowls = Child(Kitchen(), "BeerBatter");
         for (int i = 0; Shown(bowls) && i < bowls->transform()->childCount(); ++i)
           if (GameObject* cod = ShownChild(bowls->transform()->GetChild(i)->gameObject(), "BeerBatter_Cod_Raw"))
             return cod;
         return static_cast<GameObject*>(nullptr);
       },
       nullptr},
      {Step::WaitForFryCod, Hint::None, "nothing (it waits)", nullptr, nullptr},
  };
  // The other streets' first orders: their welcomes and waits.
  static const std::vector<Named_> all = [] {
    std::vector<Named_> with = steps;
    for (Step wait :
         {Step::customerOrderMashPotato, Step::timeToBBQ, Step::porkChopCooking, Step::ItWillTakeAMoment,
          Step::WaitUntilItIsRoasted, Step::ramenStreetFirstCusmtomer, Step::ramenIntro, Step::waitForNoodlesToBoil,
          Step::brazilStreetLv1FirstCustomer, Step::popcornLv1FirstCustomer, Step::donutLv1FirstCustomer})
      with.push_back({wait, Hint::None, "nothing (it waits)", nullptr, nullptr});
    return with;
  }();
  return all;
}

const Named_* NamedBy(Step step) {
  for (const Named_& n : Steps())
    if (n.step == step) return &n;
  return nullptr;
}

struct WalkSetting {
  int width;
  int height;
  const char* language;    // as the settings save it
  const char* shotSuffix;  // ends the picture names
};
void PrintTo(const WalkSetting& s, std::ostream* out) { *out << s.width << "x" << s.height << " " << s.language; }

class LessonHandsJourney : public programtest::ProgramInProcessTest, public ::testing::WithParamInterface<WalkSetting> {
 protected:
  LessonHandsJourney() : ProgramInProcessTest("lesson-hands-journey", "LessonHandsPassword#1") {}
};

TEST_P(LessonHandsJourney, EveryStepPointsAtWhatItNamesAndNothingCoversIt) {
  const WalkSetting setting = GetParam();
  engine::Screen::SetSize(setting.width, setting.height);
  // The player's choice, as the settings' language list makes it; the next
  // test's program starts in English again.
  auto choose = [](const std::string& language) {
    Global::set_oldLanguageSelected(language);
    Localization::set_language(language);
  };
  choose(setting.language);
  struct BackToEnglish {
    std::function<void(const std::string&)> choose;
    ~BackToEnglish() { choose("English"); }
  } backToEnglish{choose};
  LessonWalk walk(NamedBy, setting.shotSuffix);
  autoplay::JourneyOptions journey;
  journey.levels = 5;
  journey.frame = [this, &walk](float& stepped) {
    if (!StepFrame(stepped)) return false;
    walk.Look();
    return true;
  };
  const autoplay::JourneyOutcome outcome = autoplay::PlayJourney(journey);
  EXPECT_TRUE(outcome.won()) << outcome.failure;
  EXPECT_EQ(Localization::language(), setting.language);
  EXPECT_GT(walk.WordsLooked(), 0) << "the message box's words were never looked at";
  const std::vector<Step> expected{Step::firstCustomerCameMsg,    Step::tapOnPastaMsg,
                                   Step::firstEarningMsg,         Step::LevelResultHandOnBoarding,
                                   Step::LevelSelectionTapLevel1, Step::LevelSelectionTapLevel2,
                                   Step::achievementClaimBtn,     Step::canAddCheese,
                                   Step::makeGarlicBreadMsg,      Step::canAddOlives};
  const std::vector<std::string> seen = walk.Seen();
  for (Step step : expected)
    EXPECT_NE(std::find(seen.begin(), seen.end(), InGameBoarding::ToString(step)), seen.end())
        << InGameBoarding::ToString(step) << " never showed; seen: " << ::testing::PrintToString(seen);
  const std::vector<std::string> faults = walk.Faults();
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, LessonHandsJourney,
                         ::testing::Values(WalkSetting{1280, 720, "English", ""}, WalkSetting{600, 800, "English", ""},
                                           WalkSetting{1280, 720, "German", "-de"},
                                           WalkSetting{600, 800, "German", "-de"}),
                         [](const auto& p) {
                           return std::to_string(p.param.width) + "x" + std::to_string(p.param.height) +
                                  (std::string(p.param.language) == "English" ? ""
                                                                              : std::string("_") + p.param.language);
                         });

// The other streets' first lessons, each as a new player of the street meets
// them: a fresh profile that reaches the street, its level 1 played by the
// bot following the lessons. About half a second of the machine's time a
// street and size.
struct StreetLessons {
  int street;
  std::vector<Step> first;  // the street's first steps, each of which must show
};
struct StreetSetting {
  StreetLessons lessons;
  int width;
  int height;
};
void PrintTo(const StreetSetting& s, std::ostream* out) {
  *out << "street " << s.lessons.street << " at " << s.width << "x" << s.height;
}

class StreetLessonHands : public programtest::ProgramInProcessTest,
                          public ::testing::WithParamInterface<StreetSetting> {
 protected:
  StreetLessonHands() : ProgramInProcessTest("street-lesson-hands", "StreetLessonHands#1") {}
};

TEST_P(StreetLessonHands, TheStreetsFirstLessonsPointAtWhatTheyNameAndNothingCoversIt) {
  const StreetSetting setting = GetParam();
  const int street = setting.lessons.street;
  engine::Screen::SetSize(setting.width, setting.height);
  Global::citiesUnlocked[static_cast<size_t>(street)] = true;
  LessonWalk walk(NamedBy);
  autoplay::PlayOptions play;
  play.street = street;
  play.bot.street = street;
  play.followLessons = true;
  // The first lessons come with the first customers; the rest of the level is not looked at.
  constexpr int kFrames = 60 * 30;
  int frames = 0;
  play.frame = [this, &walk, &frames](float& stepped) {
    if (++frames > kFrames || !backends_->BeginFrame(stepped)) return false;
    engine_.Step(stepped);
    backends_->EndFrame();
    walk.Look();
    return true;
  };
  const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, 1}, play);
  EXPECT_TRUE(outcome.started) << autoplay::Describe(outcome);
  const std::vector<std::string> seen = walk.Seen();
  for (Step step : setting.lessons.first)
    EXPECT_NE(std::find(seen.begin(), seen.end(), InGameBoarding::ToString(step)), seen.end())
        << InGameBoarding::ToString(step) << " never showed; seen: " << ::testing::PrintToString(seen);
  const std::vector<std::string> faults = walk.Faults();
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << ::testing::PrintToString(faults);
}

// The steps a player stays on; the bot passes a drag step the frame its
// press begins (the tap of the step before starts it), so those are looked
// at only where they last.
const StreetLessons kBakery{3,
                            {Step::TapOnSquareBaseCake, Step::TapOnButterCream, Step::SelectTheButterCreamCake,
                             Step::WaitForCakeToBake, Step::TapHereToMakeWaffels}};

const StreetLessons kWaffles{8, {Step::FirstCustomerInWaffleStreet, Step::TapOnWaffleMaker, Step::WaitForWaffleToCook}};

const StreetLessons kIceCream{
    9, {Step::WelcomeToTheFloatingIslands, Step::TapOnTheCandyFlossIceCreamMaker, Step::WaitForCandyFloss}};
const StreetLessons kBubbleTea{10, {Step::LetsmakeBubbleTea, Step::WaitForLimeJuice}};
const StreetLessons kFishAndChips{
    11, {Step::FirstCustomerFishAndChips, Step::TapOnCod, Step::TapOnbeerBatter, Step::WaitForFryCod}};

const StreetLessons kBarbecue{6, {Step::customerOrderMashPotato, Step::timeToBBQ, Step::porkChopCooking}};
const StreetLessons kAlpine{12, {Step::ItWillTakeAMoment, Step::WaitUntilItIsRoasted}};
const StreetLessons kRamen{15, {Step::ramenStreetFirstCusmtomer, Step::ramenIntro, Step::waitForNoodlesToBoil}};
const StreetLessons kBrazil{18, {Step::brazilStreetLv1FirstCustomer}};
const StreetLessons kPopcorn{19, {Step::popcornLv1FirstCustomer}};
const StreetLessons kDonuts{20, {Step::donutLv1FirstCustomer}};

std::vector<StreetSetting> StreetSettings() {
  std::vector<StreetSetting> settings;
  for (const StreetLessons* street : {&kBakery, &kWaffles, &kIceCream, &kBubbleTea, &kFishAndChips, &kBarbecue,
                                      &kAlpine, &kRamen, &kBrazil, &kPopcorn, &kDonuts})
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{600, 800}})
      settings.push_back({*street, width, height});
  return settings;
}

INSTANTIATE_TEST_SUITE_P(FirstLessons, StreetLessonHands, ::testing::ValuesIn(StreetSettings()), [](const auto& p) {
  return "street" + std::to_string(p.param.lessons.street) + "_" + std::to_string(p.param.width) + "x" +
         std::to_string(p.param.height);
});

}  // namespace lessonhands
