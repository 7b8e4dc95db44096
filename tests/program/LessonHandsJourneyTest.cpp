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
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"
#include "program/ProgramInProcess.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using Step = InGameBoardingIDs;

bool Shown(const GameObject* go) { return go != nullptr && go->activeInHierarchy(); }

GameObject* Child(const GameObject* go, const std::string& path) {
  if (!go) return nullptr;
  engine::Transform* t = go->transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The first shown child of `parent` whose name starts with `prefix`.
GameObject* ShownChild(const GameObject* parent, const std::string& prefix,
                       const std::function<bool(GameObject*)>& also = nullptr) {
  if (!Shown(parent)) return nullptr;
  for (int i = 0; i < parent->transform()->childCount(); ++i) {
    GameObject* c = parent->transform()->GetChild(i)->gameObject();
    if (Shown(c) && StartsWith(c->name(), prefix) && (!also || also(c))) return c;
  }
  return nullptr;
}

// Where the object shows on the screen, in pixels; empty when it draws nothing.
Rect OnScreen(const GameObject* go) { return engine::ui::ScreenRectOf(go).value_or(Rect{}); }

// --- What each step names ----------------------------------------------------------------------

GameObject* Kitchen() { return GameObject::Find("Kitchen"); }

GameObject* CustomerAtTheCounter() {
  return ShownChild(GameObject::Find("Customers"), "Customer", [](GameObject* c) {
    return !StartsWith(c->name(), "CustomerExit") && Shown(Child(c, "ItemPlace"));
  });
}
GameObject* Station(const char* row, const char* prefix) { return ShownChild(Child(Kitchen(), row), prefix); }
GameObject* PanLooking(const char* look) {
  return ShownChild(Child(Kitchen(), "FryingPans"), "Pan", [look](GameObject* pan) {
    GameObject* content = pan->transform()->childCount() ? pan->transform()->GetChild(0)->gameObject() : nullptr;
    return Shown(content) && content->name().find(look) != std::string::npos;
  });
}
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
GameObject* Named(const char* name) {
  GameObject* go = GameObject::Find(name);
  return Shown(go) ? go : nullptr;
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

enum class Hint { Tap, Drag, None };
struct Named_ {
  Step step;
  Hint hint;
  const char* what;
  std::function<GameObject*()> at;   // what a tap goes to, or a drag's source
  std::function<GameObject*()> to;   // a drag's target
  std::vector<const char*> needs{};  // buttons the step's screen must leave free
};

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

std::string Str(Rect r) {
  std::ostringstream s;
  s << "[" << static_cast<int>(r.x) << "," << static_cast<int>(r.y) << " " << static_cast<int>(r.width) << "x"
    << static_cast<int>(r.height) << "]";
  return s.str();
}
std::string Str(Vector2 p) {
  return "(" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + ")";
}

Rect Window() {
  return {0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

// What the walk found wrong, a line per step and fault, the first time it showed.
class LessonWalk {
 public:
  // `shotSuffix` ends the picture names ("-de" for German; none for English).
  explicit LessonWalk(std::string shotSuffix = {}) : shotSuffix_(std::move(shotSuffix)) {}

  void Look() {
    frameFaults_.clear();
    LookNow();
    // A hand follows what it points at within a frame or two (a button's
    // entry, a customer walking up): a fault counts once it stays.
    std::map<std::string, int> streaks;
    for (const auto& [key, text] : frameFaults_) {
      streaks[key] = streaks_.count(key) ? streaks_[key] + 1 : 1;
      if (streaks[key] == kSteadyLooks && reported_.insert(key).second) faults_.push_back(text);
    }
    streaks_ = std::move(streaks);
  }

 private:
  static constexpr int kSteadyLooks = 3;
  static constexpr int kShotLooks = 10;

  void LookNow() {
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    // The demo's result step keeps its message over the result once its
    // first tap is taken, while the result's buttons are the player's.
    GameObject* message = tutorial.inGameOnBoardingObj(tutorial.currentBoardingID());
    if (!Shown(message)) {
      shownFor_ = 0;
      return;
    }
    const Step step = tutorial.currentBoardingID();
    if (step != last_) shownFor_ = 0;
    last_ = step;
    // The hand and the figures are placed as the step shows and follow its target.
    if (++shownFor_ < 6) return;
    const std::string name = InGameBoarding::ToString(step);
    shownSteps_.insert(name);
    const Named_* named = NamedBy(step);
    if (!named) return;
    seen_.insert({name, false});

    // Read as the bot reads them.
    const std::optional<Vector2> shownTip = autoplay::ShownFingerTip();
    const std::optional<autoplay::DragEnds> shownDrag = autoplay::ShownDragEnds();
    const bool hand = shownTip.has_value(), drag = shownDrag.has_value();
    const Vector2 tip = shownTip.value_or(Vector2{});
    const Vector2 from = drag ? shownDrag->from : Vector2{}, to = drag ? shownDrag->to : Vector2{};
    std::vector<Rect> keepFree;
    if (named->hint == Hint::None) {
      if (hand) Fault(name, "hand", "a wait step shows a tap hand at " + Str(tip));
      if (drag) Fault(name, "drag", "a wait step shows a drag hint");
      seen_[name] = true;
    } else {
      GameObject* at = named->at ? named->at() : nullptr;
      GameObject* target = named->to ? named->to() : nullptr;
      if (!at || (named->hint == Hint::Drag && !target)) return;  // not on the screen yet
      seen_[name] = true;
      const Rect atRect = OnScreen(at);
      keepFree.push_back(atRect);
      if (named->hint == Hint::Tap) {
        if (!hand)
          Fault(name, "hand", "no hand on " + std::string(named->what) + " " + Str(atRect));
        else if (!atRect.Contains(tip))
          Fault(name, "hand", "the hand points at " + Str(tip) + ", not at " + named->what + " " + Str(atRect));
      } else {
        const Rect toRect = OnScreen(target);
        keepFree.push_back(toRect);
        if (!drag)
          Fault(name, "drag", std::string("no drag hint for ") + named->what);
        else if (!atRect.Contains(from) || !toRect.Contains(to))
          Fault(name, "drag",
                "the drag hint runs " + Str(from) + " to " + Str(to) + ", not " + named->what + " " + Str(atRect) +
                    " to " + Str(toRect));
      }
    }
    for (const char* button : named->needs)
      if (GameObject* b = Named(button)) keepFree.push_back(OnScreen(b));
    for (const Rect& r : keepFree)
      if (!r.Overlaps(Window())) Fault(name, "offscreen", "what it names lies off the screen " + Str(r));
    // Asked for (TARVELLO_LESSON_SHOTS names a folder): a picture of each step
    // once what it names has shown with it steadily (again a little later, when
    // the step lasts), for the lessons' docs page.
    if (const char* folder = std::getenv("TARVELLO_LESSON_SHOTS"); folder && seen_[name]) {
      const int looks = ++settled_[name];
      if (looks == 1) shot_.emplace(name, shot_.size() + 1);
      if (looks == 1 || looks == kSteadyLooks || looks == kShotLooks) {
        const size_t n = shot_[name];
        engine::Screenshot::Capture(std::string(folder) + "/" + std::to_string(engine::Screen::width()) + "x" +
                                    std::to_string(engine::Screen::height()) + "-" + (n < 10 ? "0" : "") +
                                    std::to_string(n) + "-" + name + shotSuffix_ + ".png");
      }
    }
    GameObject* box = Child(message, "Message Box");
    // The message box's words, laid over it, speak the player's language
    // and show whole.
    if (GameObject* words = Child(message, "Text"); Shown(box) && Shown(words)) {
      ++wordsLooked_;
      auto* label = words->GetComponent<engine::ui::Text>();
      auto* localize = words->GetComponent<UiLocalize>();
      if (!label || label->text().empty())
        Fault(name, "words", "the message box shows no words");
      else if (localize && !localize->key.empty() && !localize->formatNLocalize &&
               label->text() != Localization::Get(localize->key))
        Fault(name, "words",
              "the message box shows '" + label->text() + "', not the " + Localization::language() + " text '" +
                  Localization::Get(localize->key) + "' of " + localize->key);
      else if (label->ComputeLayout().overflowed)
        Fault(name, "fit", "the message box's '" + label->text() + "' does not fit " + Str(OnScreen(words)));
    }
    GameObject* girl = GameObject::Find("Girl");
    for (const auto& [who, go] : {std::pair{"the message box", box}, std::pair{"the guide", girl}}) {
      if (!Shown(go)) continue;
      const Rect r = OnScreen(go);
      for (const Rect& free : keepFree)
        if (r.Overlaps(free))
          Fault(name, who, std::string(who) + " " + Str(r) + " covers " + Str(free) + " that the step needs");
    }
  }

 public:
  std::vector<std::string> Faults() const {
    std::vector<std::string> all = faults_;
    for (const auto& [step, checked] : seen_)
      if (!checked) all.push_back(step + ": what it names never showed while it did");
    return all;
  }
  std::vector<std::string> Seen() const { return {shownSteps_.begin(), shownSteps_.end()}; }
  // How often the message box's words were looked at.
  int WordsLooked() const { return wordsLooked_; }

 private:
  void Fault(const std::string& step, const std::string& kind, const std::string& what) {
    frameFaults_.emplace_back(step + "/" + kind, step + " at " + std::to_string(engine::Screen::width()) + "x" +
                                                     std::to_string(engine::Screen::height()) + ": " + what);
  }
  std::vector<std::pair<std::string, std::string>> frameFaults_;
  std::map<std::string, int> streaks_;
  Step last_ = Step::defaultID;
  int shownFor_ = 0;
  std::set<std::string> shownSteps_;
  std::map<std::string, size_t> shot_;  // a step's picture number
  std::map<std::string, int> settled_;
  std::map<std::string, bool> seen_;  // the steps named above: whether their target showed with them
  std::set<std::string> reported_;
  std::vector<std::string> faults_;
  std::string shotSuffix_;
  int wordsLooked_ = 0;
};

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
  LessonWalk walk(setting.shotSuffix);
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
  LessonWalk walk;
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

}  // namespace
