#pragma once
// The lesson walk of the whole-level tests: looked at every frame while the
// program plays, it checks each lesson step that shows as a player sees it.
// The hand points at what the step names (a tap hint on the object, a drag
// hint from its source to its target) and its tap hand covers none of the
// step's other buttons, a step that only waits shows no hand,
// and neither the guide nor the message box covers what the step names or a
// button the step needs, whose words read at 12 pixels or more; in a level the message box and the guide leave the
// HUD's counters, progress stars, pause and mission buttons in sight, on a
// menu screen its experience bar and coin and gem counters.
// What a step names is found by the scene's own names, as a player finds it
// on the screen; the hints are read as the bot reads them.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/localisation/UiLocalize.h"
#include "app/menusystem/MenuSystem.h"
#include "autoplay/LessonHint.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "program/ReadableScreens.h"
#include "program/ScreenTexts.h"
#include "state/global/Global.h"

namespace lessonwalk {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using Step = InGameBoardingIDs;

inline bool Shown(const GameObject* go) { return go != nullptr && go->activeInHierarchy(); }

inline GameObject* Child(const GameObject* go, const std::string& path) {
  if (!go) return nullptr;
  engine::Transform* t = go->transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}

inline bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The first shown child of `parent` whose name starts with `prefix`.
inline GameObject* ShownChild(const GameObject* parent, const std::string& prefix,
                              const std::function<bool(GameObject*)>& also = nullptr) {
  if (!Shown(parent)) return nullptr;
  for (int i = 0; i < parent->transform()->childCount(); ++i) {
    GameObject* c = parent->transform()->GetChild(i)->gameObject();
    if (Shown(c) && StartsWith(c->name(), prefix) && (!also || also(c))) return c;
  }
  return nullptr;
}

// Where the object shows on the screen, in pixels; empty when it draws nothing.
inline Rect OnScreen(const GameObject* go) { return engine::ui::ScreenRectOf(go).value_or(Rect{}); }

// --- What the steps name, found by the scene's names ---------------------------------------------

inline GameObject* Kitchen() { return GameObject::Find("Kitchen"); }

inline GameObject* CustomerAtTheCounter() {
  return ShownChild(GameObject::Find("Customers"), "Customer", [](GameObject* c) {
    return !StartsWith(c->name(), "CustomerExit") && Shown(Child(c, "ItemPlace"));
  });
}
// The first customer at the counter whose order callout shows one of
// `products` (its items are named after their product ids), as a player
// reads who ordered the thing; the first customer at the counter when none
// does.
inline GameObject* CustomerOrdering(const std::vector<int>& products) {
  GameObject* wanting = ShownChild(GameObject::Find("Customers"), "Customer", [&products](GameObject* c) {
    if (StartsWith(c->name(), "CustomerExit") || !Shown(Child(c, "ItemPlace"))) return false;
    for (int i = 0; i < c->transform()->childCount(); ++i) {
      GameObject* item = c->transform()->GetChild(i)->gameObject();
      if (Shown(item) &&
          std::any_of(products.begin(), products.end(), [item](int p) { return item->name() == std::to_string(p); }))
        return true;
    }
    return false;
  });
  return wanting ? wanting : CustomerAtTheCounter();
}
// The pasta street's callout products: the pasta dishes and the garlic bread.
inline GameObject* CustomerOrderingPasta() { return CustomerOrdering({0, 1, 2, 3, 5, 6}); }
inline GameObject* CustomerOrderingGarlicBread() { return CustomerOrdering({7}); }
// The customer who ordered the drink the dispensers poured, as its cup shows
// it (coffee on the pasta street, iced tea on the pizza street's): the drink
// is read off the cups.
inline GameObject* CustomerOrderingDrink() {
  std::vector<int> drinks;
  GameObject* machines = Child(Kitchen(), "BeverageManager");
  for (int i = 0; machines && i < machines->transform()->childCount(); ++i) {
    engine::Transform* machine = machines->transform()->GetChild(i);
    const auto* details =
        machine->childCount() ? machine->GetChild(0)->gameObject()->GetComponent<ProductDetails>() : nullptr;
    if (details && details->ID >= 0) drinks.push_back(details->ID);
  }
  return CustomerOrdering(drinks);
}
// The customer who ordered one of the current street's dishes whose
// catalogue names start with one of `dishes` (a dish with any toppings).
inline std::function<GameObject*()> CustomerOrderingDish(std::vector<std::string> dishes) {
  return [dishes] {
    std::vector<int> ids;
    if (const Products::StreetRun* run = Products::Street(Global::cityID))
      for (int id = run->firstProduct; id < run->firstProduct + run->productCount; ++id)
        if (std::any_of(dishes.begin(), dishes.end(),
                        [id](const std::string& dish) { return StartsWith(std::string(Products::NameOf(id)), dish); }))
          ids.push_back(id);
    return CustomerOrdering(ids);
  };
}
// A drink poured at its machine and ready to take (the pasta street's
// coffee, the barbecue's root beer).
inline GameObject* ReadyDrink() {
  GameObject* drinks = Child(Kitchen(), "BeverageManager");
  for (int i = 0; Shown(drinks) && i < drinks->transform()->childCount(); ++i) {
    GameObject* machine = drinks->transform()->GetChild(i)->gameObject();
    if (machine->transform()->childCount() == 0) continue;
    GameObject* cup = machine->transform()->GetChild(0)->gameObject();
    if (Shown(cup) && cup->name() == "Main Beverage") return cup;
  }
  return nullptr;
}
inline GameObject* Station(const char* row, const char* prefix) { return ShownChild(Child(Kitchen(), row), prefix); }
inline GameObject* PanLooking(const char* look) {
  return ShownChild(Child(Kitchen(), "FryingPans"), "Pan", [look](GameObject* pan) {
    GameObject* content = pan->transform()->childCount() ? pan->transform()->GetChild(0)->gameObject() : nullptr;
    return Shown(content) && content->name().find(look) != std::string::npos;
  });
}
inline GameObject* Named(const char* name) {
  GameObject* go = GameObject::Find(name);
  return Shown(go) ? go : nullptr;
}

enum class Hint { Tap, Drag, None };
struct Named_ {
  Step step;
  Hint hint;
  const char* what;
  std::function<GameObject*()> at;   // what a tap goes to, or a drag's source
  std::function<GameObject*()> to;   // a drag's target
  std::vector<const char*> needs{};  // buttons the step's screen must leave free
  // A tap a drag step needs before its target is there (the plates, to lay
  // the plate its dish goes on): the step asks for it meanwhile.
  std::function<GameObject*()> tapFirst{};
};

inline std::string Str(Rect r) {
  std::ostringstream s;
  s << "[" << static_cast<int>(r.x) << "," << static_cast<int>(r.y) << " " << static_cast<int>(r.width) << "x"
    << static_cast<int>(r.height) << "]";
  return s.str();
}
inline std::string Str(Vector2 p) {
  return "(" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + ")";
}

inline Rect Window() {
  return {0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

// What the walk found wrong, a line per step and fault, the first time it showed.
class LessonWalk {
 public:
  // `namedBy` tells what a step names (none for a step the walk does not
  // check); `shotSuffix` ends the picture names ("-de" for German; none for
  // English), which are numbered from `firstShot`.
  explicit LessonWalk(std::function<const Named_*(Step)> namedBy, std::string shotSuffix = {}, size_t firstShot = 1)
      : namedBy_(std::move(namedBy)), shotSuffix_(std::move(shotSuffix)), firstShot_(firstShot) {}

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
  // The steps whose button's words the tap hand leaves in sight (the
  // achievements' claim button, which the German "Abholen" filled, too).
  inline static const std::set<Step> kWordsInSight = {
      Step::LevelResultHandOnBoarding, Step::LevelResultHandOnBoardingRetry, Step::LevelSelectionTapLevel1,
      Step::LevelSelectionTapLevel1Again, Step::achievementClaimBtn};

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
    // The hand and the figures are placed as the step shows and follow its
    // target; a tap or drag step the player (or the bot) passes at once is
    // looked at from its first frame: its hint must have shown right at
    // least once.
    const std::string name = InGameBoarding::ToString(step);
    const Named_* named = namedBy_(step);
    Named_ tapFirst{};
    if (named && named->hint == Hint::Drag && named->tapFirst && named->to && !named->to()) {
      tapFirst = *named;
      tapFirst.hint = Hint::Tap;
      tapFirst.at = named->tapFirst;
      tapFirst.to = nullptr;
      named = &tapFirst;
    }
    if (++shownFor_ < 6) {
      if (named && named->hint != Hint::None) LookBriefly(name, *named);
      return;
    }
    shownSteps_.insert(name);
    if (!named) return;
    seen_.insert({name, false});

    // Read as the bot reads them.
    const std::optional<Vector2> shownTip = autoplay::ShownFingerTip();
    const std::optional<autoplay::DragEnds> shownDrag = autoplay::ShownDragEnds();
    const bool hand = shownTip.has_value(), drag = shownDrag.has_value();
    const Vector2 tip = shownTip.value_or(Vector2{});
    std::vector<Rect> keepFree;
    if (named->hint == Hint::None) {
      if (hand) Fault(name, "hand", "a wait step shows a tap hand at " + Str(tip));
      if (drag) Fault(name, "drag", "a wait step shows a drag hint");
      seen_[name] = true;
    } else {
      GameObject* at = named->at ? named->at() : nullptr;
      GameObject* target = named->to ? named->to() : nullptr;
      if (!at || (named->hint == Hint::Drag && !target)) {  // not on the screen yet
        LookWhileAway(name, message);
        return;
      }
      seen_[name] = true;
      const Rect atRect = OnScreen(at);
      keepFree.push_back(atRect);
      if (named->hint == Hint::Tap) {
        const std::string wrong = TapFault(*named, atRect);
        if (wrong.empty())
          brief_[name].right = true;
        else
          Fault(name, "hand", wrong);
      } else {
        const Rect toRect = OnScreen(target);
        keepFree.push_back(toRect);
        const std::string wrong = DragFault(*named, atRect, toRect);
        if (wrong.empty()) {
          brief_[name].right = true;
          dragTargets_[name].insert(target->name());
        } else
          Fault(name, "drag", wrong);
      }
    }
    for (const char* button : named->needs)
      if (GameObject* b = Named(button)) keepFree.push_back(OnScreen(b));
    // The tap hand leaves the step's other buttons in sight (the result's
    // next button beside the retry it points at).
    if (named->hint == Hint::Tap && hand)
      if (GameObject* palm = Child(GameObject::Find("Tapping_Hand"), "Corrected Tapping Palm"); Shown(palm)) {
        GameObject* at = named->at ? named->at() : nullptr;
        for (const char* button : named->needs)
          if (GameObject* b = Named(button); b && b != at && OnScreen(palm).Overlaps(OnScreen(b)))
            Fault(name, "hand covers",
                  "the hand " + Str(OnScreen(palm)) + " covers " + button + " " + Str(OnScreen(b)));
        // Nor the words of the result's and the level map's buttons it
        // points at (the result's "Next" under the hand's palm): its finger
        // tip rests on the button's edge. Looked at once the button stands
        // still, and counted at once (the player may tap it the next frame):
        // the hand follows a button growing as it comes in a frame behind it.
        const Rect atNow = at ? OnScreen(at) : Rect{};
        const bool still = atNow == lastAt_;
        lastAt_ = atNow;
        if (at && still && kWordsInSight.count(step))
          for (const engine::ui::Text* text : at->GetComponentsInChildren<engine::ui::Text>())
            if (const std::optional<Rect> words = programtest::DrawnBlockOf(text);
                Shown(text->gameObject()) && !text->text().empty() && words && OnScreen(palm).Overlaps(*words) &&
                reported_.insert(name + "/hand covers words").second)
              faults_.push_back(name + " at " + std::to_string(engine::Screen::width()) + "x" +
                                std::to_string(engine::Screen::height()) + ": the hand " + Str(OnScreen(palm)) +
                                " covers the words '" + text->text() + "' " + Str(*words) + " of " + named->what);
      }
    for (const Rect& r : keepFree)
      if (!r.Overlaps(Window())) Fault(name, "offscreen", "what it names lies off the screen " + Str(r));
    // Asked for (TARVELLO_LESSON_SHOTS names a folder): a picture of each step
    // once what it names has shown with it steadily (again a little later, when
    // the step lasts), for the lessons' docs page; not while the curtain
    // between screens is drawn over the step (a map's step comes under it).
    if (const char* folder = std::getenv("TARVELLO_LESSON_SHOTS"); folder && seen_[name] && !CurtainDrawn()) {
      const int looks = ++settled_[name];
      if (looks == 1) shot_.emplace(name, shot_.size() + firstShot_);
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
      else if (const float px = readable::SmallestPixels(*label, OnScreen(words), label->ComputeLayout());
               px > 0 && px < readable::kSmallestReadablePixels - 0.25f)
        Fault(name, "size", "the message box's '" + label->text() + "' reads at " + std::to_string(px) + " px");
    }
    GameObject* girl = GameObject::Find("Girl");
    for (const auto& [who, go] : {std::pair{"the message box", box}, std::pair{"the guide", girl}}) {
      if (!Shown(go)) continue;
      const Rect r = OnScreen(go);
      for (const Rect& free : keepFree)
        if (r.Overlaps(free))
          Fault(name, who, std::string(who) + " " + Str(r) + " covers " + Str(free) + " that the step needs");
    }
    LookAtHud(name, box, girl);
  }

  // On a menu screen the box and the guide leave the experience bar and the
  // coin and gem counters in sight (a lesson that has the player buy
  // something shows the price leave the wallet). In a level they leave the
  // HUD's counters and its pause and mission buttons in sight, and its
  // progress-star bar too while what
  // the step names shows (before it shows, the stations and the customers,
  // where it will show, are kept clear first, and on a full screen the box
  // may lie over the stars).
  void LookAtHud(const std::string& name, GameObject* box, GameObject* girl, bool withProgressBar = true) {
    for (const auto& [who, go] : {std::pair{"the message box", box}, std::pair{"the guide", girl}}) {
      if (!Shown(go)) continue;
      for (const char* part : {"EarnedCoins", "LevelProgress", "CustomersLeft", "TimeLeft", "PauseButton",
                               "InGameHUD/MissionButton", "MenuHUD/XPBar", "MenuHUD/CoinCounter", "MenuHUD/GemCounter"})
        if (GameObject* hud = Named(part);
            hud && (withProgressBar || std::string(part) != "LevelProgress") && OnScreen(go).Overlaps(OnScreen(hud)))
          Fault(name, std::string(who) + " hud",
                std::string(who) + " " + Str(OnScreen(go)) + " covers the HUD's " + part + " " + Str(OnScreen(hud)));
    }
  }

  // While what the step names is not on the screen yet, the box and the
  // guide stand clear of what is: the HUD, and the customers at the counter
  // with their orders, which tell what the step is for.
  void LookWhileAway(const std::string& name, GameObject* message) {
    GameObject* box = Child(message, "Message Box");
    GameObject* girl = GameObject::Find("Girl");
    LookAtHud(name, box, girl, false);
    GameObject* customers = GameObject::Find("Customers");
    for (int i = 0; Shown(customers) && i < customers->transform()->childCount(); ++i) {
      GameObject* customer = customers->transform()->GetChild(i)->gameObject();
      if (!Shown(customer) || StartsWith(customer->name(), "CustomerExit") || !Shown(Child(customer, "ItemPlace")))
        continue;
      for (const auto& [who, go] : {std::pair{"the message box", box}, std::pair{"the guide", girl}})
        if (Shown(go) && OnScreen(go).Overlaps(OnScreen(customer)))
          Fault(name, std::string(who) + " away",
                std::string(who) + " " + Str(OnScreen(go)) +
                    ", while what the step names is not on the screen, covers " + customer->name() + " " +
                    Str(OnScreen(customer)));
    }
    // The kitchen's stations: what a player can touch, but the floor and the
    // counter, which span half the screen or more.
    const Rect window = Window();
    for (const GameObject* station : Stations()) {
      const Rect r = OnScreen(station);
      if (r.width >= window.width / 2 || r.height >= window.height / 2) continue;
      for (const auto& [who, go] : {std::pair{"the message box", box}, std::pair{"the guide", girl}})
        if (Shown(go) && OnScreen(go).Overlaps(r))
          Fault(name, std::string(who) + " away station",
                std::string(who) + " " + Str(OnScreen(go)) +
                    ", while what the step names is not on the screen, covers " + station->name() + " " + Str(r));
    }
  }
  static std::vector<const GameObject*> Stations() {
    std::vector<const GameObject*> out;
    GameObject* kitchen = Kitchen();
    if (!Shown(kitchen)) return out;
    kitchen->WalkDepthFirst(false, [&out](const GameObject& go) {
      const auto* body = go.GetComponent<engine::Collider>();
      const auto* flat = go.GetComponent<engine::Collider2D>();
      if ((body && body->enabled()) || (flat && flat->enabled())) out.push_back(&go);
      return true;
    });
    return out;
  }

  static bool CurtainDrawn() {
    MenuSystem* host = MenuSystem::instance();
    return host != nullptr && Shown(host->cloudObject.get());
  }

  // What is wrong with the drag hint shown now, empty when it runs from
  // the step's source to its target.
  static std::string DragFault(const Named_& named, const Rect& atRect, const Rect& toRect) {
    const std::optional<autoplay::DragEnds> shown = autoplay::ShownDragEnds();
    if (!shown) return std::string("no drag hint for ") + named.what;
    if (atRect.Contains(shown->from) && toRect.Contains(shown->to)) return {};
    return "the drag hint runs " + Str(shown->from) + " to " + Str(shown->to) + ", not " + named.what + " " +
           Str(atRect) + " to " + Str(toRect);
  }

  // What is wrong with the tap hand shown now, empty when it points at
  // what the step names.
  static std::string TapFault(const Named_& named, const Rect& atRect) {
    const std::optional<Vector2> tip = autoplay::ShownFingerTip();
    if (!tip) return "no hand on " + std::string(named.what) + " " + Str(atRect);
    if (atRect.Contains(*tip)) return {};
    return "the hand points at " + Str(*tip) + ", not at " + named.what + " " + Str(atRect);
  }

  void LookBriefly(const std::string& name, const Named_& named) {
    GameObject* at = named.at ? named.at() : nullptr;
    GameObject* target = named.to ? named.to() : nullptr;
    if (!at || (named.hint == Hint::Drag && !target)) return;  // not on the screen yet
    Brief& brief = brief_[name];
    brief.looked = true;
    brief.kind = named.hint == Hint::Drag ? "drag" : "hand";
    shownSteps_.insert(name);
    const std::string wrong =
        named.hint == Hint::Drag ? DragFault(named, OnScreen(at), OnScreen(target)) : TapFault(named, OnScreen(at));
    if (wrong.empty())
      brief.right = true;
    else
      brief.fault = name + " at " + std::to_string(engine::Screen::width()) + "x" +
                    std::to_string(engine::Screen::height()) + ", in its first frames: " + wrong;
  }

 public:
  std::vector<std::string> Faults() const {
    std::vector<std::string> all = faults_;
    for (const auto& [step, brief] : brief_)
      if (brief.looked && !brief.right && !reported_.count(step + "/" + brief.kind)) all.push_back(brief.fault);
    for (const auto& [step, checked] : seen_)
      if (!checked) all.push_back(step + ": what it names never showed while it did");
    return all;
  }
  std::vector<std::string> Seen() const { return {shownSteps_.begin(), shownSteps_.end()}; }
  // The names of the targets a drag step's hint was seen running to, right
  // and steadily (a serve step that lays its dish first has two).
  std::set<std::string> DragTargets(Step step) const {
    auto found = dragTargets_.find(InGameBoarding::ToString(step));
    return found == dragTargets_.end() ? std::set<std::string>{} : found->second;
  }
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
  Rect lastAt_{};  // where the tap step's button was at the last look
  int shownFor_ = 0;
  std::set<std::string> shownSteps_;
  std::map<std::string, size_t> shot_;  // a step's picture number
  std::map<std::string, int> settled_;
  std::map<std::string, bool> seen_;  // the steps named above: whether their target showed with them
  std::map<std::string, std::set<std::string>> dragTargets_;
  // A tap or drag step's hint as looked at in its first frames: whether it
  // showed right once, else what was last wrong.
  struct Brief {
    bool looked = false;
    bool right = false;
    std::string kind;  // the fault's kind: "hand" or "drag"
    std::string fault;
  };
  std::map<std::string, Brief> brief_;
  std::set<std::string> reported_;
  std::vector<std::string> faults_;
  std::function<const Named_*(Step)> namedBy_;
  std::string shotSuffix_;
  size_t firstShot_ = 1;
  int wordsLooked_ = 0;
};

}  // namespace lessonwalk
