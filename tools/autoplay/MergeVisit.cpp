/*
 * Steers a visit to the merge event as a step machine driven by repeated calls of Look. Each call
 * reads the scene afresh by object names, makes at most one move or button press, and keeps only
 * the step, a few times and the outcome for the next call. Buttons go through the caller's `tap`
 * and `back` and share one retap clock, tappedAt_; gestures on the board go straight to UiDriver,
 * paced by movedAt_. True from Look means the visit claims this call, even if it only waited.
 */
#include "autoplay/MergeVisit.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "autoplay/Journey.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "scenes/mergeviews/MergeLevelScreen.h"

namespace autoplay {

namespace {

using engine::GameObject;

constexpr std::string_view kDishStem = "MergeDish_";

bool InTheMergeScene() { return engine::SceneManager::GetActiveScene().name() == "MergeGame"; }

// The game's tutorial holds the city map (its back key too) with its step on
// the event's button: that button is what the step asks for.
bool ButtonStepShown() {
  auto& tutorial = contracts::Get<contracts::Tutorial>();
  return tutorial.currentBoardingID() == InGameBoardingIDs::mergeEventTapOnIcon && tutorial.onBoardingPlaying();
}

bool MergeShown(const char* name) {
  GameObject* go = GameObject::Find(name);
  return go && go->activeInHierarchy();
}

// A dish as its picture shows it: its kind and level ("MergeDish_noodle_1").
struct SeenMergeDish {
  std::string kind;
  int level = -1;
  engine::Vector2 at;
  // The position is left out on purpose: a dish in an order and its match on the board lie in
  // different places and must still compare equal.
  bool operator==(const SeenMergeDish& o) const { return kind == o.kind && level == o.level; }
};

std::optional<SeenMergeDish> ReadMergeDish(GameObject* go) {
  auto* image = go ? go->GetComponent<engine::ui::Image>() : nullptr;
  if (!image || !image->sprite() || !go->activeInHierarchy()) return std::nullopt;
  const std::string& name = image->sprite()->name();
  if (name.rfind(kDishStem, 0) != 0) return std::nullopt;
  // The last underscore parts kind from level. In "MergeDish_noodle_1" the stem is 10 long and the
  // cut is at 16, giving "noodle" and 1. A name with no second underscore, or with an empty kind,
  // has its cut at 10 or below and is refused.
  const size_t cut = name.rfind('_');
  if (cut == std::string::npos || cut <= kDishStem.size()) return std::nullopt;
  SeenMergeDish dish;
  dish.kind = name.substr(kDishStem.size(), cut - kDishStem.size());
  dish.level = std::atoi(name.c_str() + cut + 1);
  auto* rect = go->GetComponent<engine::ui::RectTransform>();
  if (!rect) return std::nullopt;
  dish.at = engine::ui::RectTransformUtility::ScreenBounds(rect, nullptr).center();
  return dish;
}

// Every shown object of that name under `root`, with its picture read.
void CollectMergeDishes(engine::Transform* root, std::string_view name, std::vector<SeenMergeDish>& into) {
  // Walks depth first and skips hidden subtrees; `root` itself is not tested. The hierarchy's
  // order becomes the list's order, which decides the dish PlayOneMove takes first.
  for (int i = 0; i < root->childCount(); ++i) {
    engine::Transform* child = root->GetChild(i);
    if (!child->gameObject()->activeInHierarchy()) continue;
    if (child->gameObject()->name() == name)
      if (auto dish = ReadMergeDish(child->gameObject())) into.push_back(*dish);
    CollectMergeDishes(child, name, into);
  }
}

}  // namespace

// The first level's lesson lets only the gesture it teaches through: the bot
// does that one, where the level's screen says the step points.
bool DoLessonStep() {
  auto* screen = engine::FindObjectOfType<mergeviews::MergeLevelScreen>(false);
  const auto gesture = screen ? screen->LessonStepGesture() : std::nullopt;
  // False sends PlayOneMove on to its ordinary choice of move.
  if (!gesture) return false;
  if (gesture->drag) return engine::ui::UiDriver::Drag(gesture->from, gesture->to, 6);
  const bool tapped = engine::ui::UiDriver::TapAt(gesture->from);
  return gesture->doubleTap ? engine::ui::UiDriver::TapAt(gesture->from) : tapped;
}

bool MergeVisit::PlayOneMove() {
  GameObject* level = GameObject::Find("MergeGamePlay");
  GameObject* board = GameObject::Find("Board");
  if (!level || !board || !level->activeInHierarchy()) return false;
  if (DoLessonStep()) return true;
  std::vector<SeenMergeDish> asked, onBoard;
  CollectMergeDishes(level->transform(), "OrderDish", asked);
  CollectMergeDishes(board->transform(), "Dish", onBoard);
  // Serving comes before merging, so a dish that already fills an order is not used up in a pair.
  for (const SeenMergeDish& wanted : asked)
    for (const SeenMergeDish& dish : onBoard)
      if (dish == wanted) {
        engine::ui::UiDriver::TapAt(dish.at);
        engine::ui::UiDriver::TapAt(dish.at);
        return true;
      }
  // A pair under an asked dish of its kind merges one level up.
  for (const SeenMergeDish& wanted : asked)
    for (int lower = wanted.level - 1; lower >= 0; --lower) {
      // Starts empty for each level, so only two dishes of the same level pair up. With noodle 3
      // asked and noodles 1, 1, 2 on the board, level 2 has just one dish, so the two 1s are
      // dragged together. The nearest level below the asked one is tried first.
      const SeenMergeDish* first = nullptr;
      for (const SeenMergeDish& dish : onBoard) {
        if (dish.kind != wanted.kind || dish.level != lower) continue;
        if (!first) {
          first = &dish;
          continue;
        }
        // One gesture per call: the positions were read before it and may no longer hold after it,
        // so the next call reads the board again.
        engine::ui::UiDriver::Drag(first->at, dish.at, 6);
        return true;
      }
    }
  GameObject* basket = GameObject::Find("MergeBasketItem");
  auto* rect = basket ? basket->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (rect) engine::ui::UiDriver::TapAt(engine::ui::RectTransformUtility::ScreenBounds(rect, nullptr).center());
  return true;
}

bool MergeVisit::TapNamed(const std::vector<Tappable>& shown, const std::string& name, float now, const Tap& tap) {
  // The wait is checked before the name and holds for every button. After a tap at 10 s, calls
  // before 14 s answer true without tapping, whatever name they ask for. False therefore means
  // that the wait is over and the button is not shown.
  if (now - tappedAt_ < kRetapSeconds) return true;
  for (const Tappable& t : shown)
    if (t.object && t.object->name() == name) {
      tap(t);
      tappedAt_ = now;
      return true;
    }
  return false;
}

bool MergeVisit::Look(const std::vector<Tappable>& shown, float now, bool onTheCityMap, const Tap& tap,
                      const Back& back, const Print& print) {
  if (out_.done) return false;
  switch (step_) {
    case Step::Map:
      if (InTheMergeScene()) {
        out_.entered = true;
        print("merge event: in its scene");
        step_ = Step::Event;
        // Clears the wait left by the tap on the map, so the first button in the event's scene can
        // be tapped at once.
        tappedAt_ = -1e9f;
        return true;
      }
      // The event's first opening shows its intro over the map; its button enters.
      if (started_ && TapNamed(shown, "MergeIntroGoButton", now, tap)) return true;
      // Only a visit not yet started needs the city map or the tutorial's step; once started it
      // keeps its hold while the intro or loading hides the map.
      if (!onTheCityMap && !started_ && !ButtonStepShown()) return false;
      // Before the first tap no wait can be running, so true here means a real tap and the line is
      // printed once.
      if (TapNamed(shown, "MergeEventIcon", now, tap)) {
        if (!started_) print("merge event: its button tapped on the city map");
        started_ = true;
        return true;
      }
      return started_;
    case Step::Event:
      if (GameObject::Find("MergeGamePlay")) {
        out_.played = true;
        print("merge event: a level started");
        step_ = Step::Level;
        levelSince_ = now;
        return true;
      }
      if (TapNamed(shown, "MergeEventInfoCloseButton", now, tap)) return true;
      if (MergeShown("MergePlayTooltip")) {
        out_.noLevel = true;
        print("merge event: no level left to play");
        step_ = Step::Leave;
        return true;
      }
      TapNamed(shown, "MergePlayButton", now, tap);
      return true;
    case Step::Level: {
      // No result was read on this path, so `won` and `lost` both stay false.
      if (!GameObject::Find("MergeGamePlay")) {
        // Left through the pause: back at the hub.
        step_ = Step::Result;
        return true;
      }
      for (const Tappable& t : shown)
        if (t.object && t.object->name() == "ContinueButton") {
          // A lost level's result offers to try again; a won one only goes on.
          const bool won = !MergeShown("RestartButton");
          out_.won = won;
          out_.lost = !won;
          print(std::string("merge event: the level was ") + (won ? "won" : "lost") + " in " +
                std::to_string(out_.moves) + " moves");
          // The button is only read here; the Result step taps it, so the outcome is recorded
          // once.
          step_ = Step::Result;
          return true;
        }
      if (MergeShown("MergeRevive") || MergeShown("MergeEnergyPurchase")) {
        if (now - tappedAt_ >= kRetapSeconds) {
          back();
          tappedAt_ = now;
        }
        return true;
      }
      // TapNamed also answers true while waiting, so the wait must be over before the chain below
      // can tell a tap from a missing button. The chain runs from the last screen to the first:
      // successive calls go back, then quit, then confirm.
      if (now - levelSince_ > kLevelSeconds && now - tappedAt_ >= kRetapSeconds) {
        // Too long: out through the pause (the back key), its quit and its confirmation.
        if (!TapNamed(shown, "ConfirmButton", now, tap) && !TapNamed(shown, "QuitButton", now, tap)) back();
        // back() does not set the clock itself, so it is set here for all three ways out.
        tappedAt_ = now;
        return true;
      }
      if (now - movedAt_ >= kMoveSeconds && PlayOneMove()) {
        movedAt_ = now;
        ++out_.moves;
      }
      return true;
    }
    case Step::Result:
      // Both signs are needed: the level gone and the hub's play button there. Until then the step
      // keeps tapping the continue button.
      if (!GameObject::Find("MergeGamePlay") && GameObject::Find("MergePlayButton")) {
        print("merge event: back at the hub");
        step_ = Step::Leave;
        tappedAt_ = -1e9f;
        return true;
      }
      TapNamed(shown, "ContinueButton", now, tap);
      return true;
    case Step::Leave:
      // Being out of the event's scene is not enough: until the city map is up, Look goes on
      // answering true and holds the journey. The call that completes the visit answers false,
      // handing control back at once.
      if (!InTheMergeScene() && onTheCityMap) {
        out_.done = true;
        print("merge event: back on the city map");
        return false;
      }
      if (InTheMergeScene()) TapNamed(shown, "MergeBackButton", now, tap);
      return true;
  }
  return false;
}

}  // namespace autoplay
