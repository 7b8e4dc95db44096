#include "autoplay/Bot.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>

#include "autoplay/LessonHint.h"
#include "autoplay/LevelEndOffer.h"
#include "autoplay/Readers.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiModule.h"

namespace autoplay {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace look;

// Seconds a new player takes to read a lesson's message before tapping on.
constexpr float kReadSeconds = 1.0f;
// Frames a finger rests on the screen in a tap on a lesson's message.
constexpr int kTapHoldFrames = 4;
// Seconds a lesson that shows no step is waited for before play goes on.
constexpr float kLessonGapSeconds = 3.0f;

// The longest a finger keeps holding where a lesson asks for a hold.
constexpr float kLongestHoldSeconds = 20.0f;
// How near the finger a step's tap hand rests when it points at the same
// thing, in pixels.
constexpr float kSameSpotPixels = 48.0f;

// Where a finger touches an object: the middle of what takes the touch.
Vector3 TouchPoint(const GameObject* go) {
  if (auto* c = go->GetComponent<engine::Collider>()) return c->bounds().center;
  return go->transform()->position();
}

// The frames a finger held this long rests on the screen, at the frame time
// of the run.
int HoldFrames(float seconds) {
  if (seconds <= 0) return 0;
  const float frame = std::max(engine::Time::unscaledDeltaTime(), 1.0f / 240.0f);
  return static_cast<int>(std::ceil(seconds / frame));
}

Vector2 ScreenOf(Vector3 world) {
  engine::Camera* camera = engine::Camera::main();
  const Vector3 p = camera->WorldToScreenPoint(world);
  return {p.x, p.y};
}

// The kind of thing an object is, as a player tells them apart: its name
// without the number that tells the copies of one station apart
// ("Plate2", "Customer7" and "Ingredient_Tofu_Raw_0" are a plate, a customer
// and a tofu box).
std::string KindOf(const GameObject* go) {
  if (go == nullptr) return {};
  std::string name = go->name();
  if (const size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
  while (!name.empty() &&
         (std::isdigit(static_cast<unsigned char>(name.back())) || name.back() == '_' || name.back() == ' '))
    name.pop_back();
  return name;
}

// The kinds a touch at the screen point reaches in the kitchen: the nearest
// object under it, as the kitchen's own ray finds it, and the station it
// belongs to (the one above it), the way a player sees "the plate" in a
// plate's dish.
std::vector<std::string> KindsUnder(Vector2 at) {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return {};
  const Vector3 world = camera->ScreenToWorldPoint({at.x, at.y, 0});
  const engine::Ray ray{{world.x, world.y, -10000.0f}, {0, 0, 1}};
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray, hit)) return {};
  std::vector<std::string> kinds;
  GameObject* go = hit.gameObject();
  for (int up = 0; go != nullptr && up < 2; ++up) {
    kinds.push_back(KindOf(go));
    engine::Transform* parent = go->transform()->parent();
    go = parent != nullptr ? parent->gameObject() : nullptr;
  }
  return kinds;
}

// The pictures an object shows: its own and its shown children's, a few
// levels down (a callout dish draws its plate and each of its pieces).
void AddPictures(const GameObject* go, int depth, std::vector<std::string>& out) {
  if (!Shown(go)) return;
  if (std::string name = SpriteName(go); !name.empty() && Drawn(go)) out.push_back(std::move(name));
  if (depth == 0) return;
  for (int i = 0; i < go->transform()->childCount(); ++i) AddPictures(ChildAt(go, i), depth - 1, out);
}
constexpr int kPictureDepth = 3;

// The food a picture draws, as the art names it: the name's first word
// ("Tofu" of "Tofu_Raw_0" and of "Tofu_OnPlate_0"): a box of raw tofu and
// the fried tofu of an order show the same food, at another stage.
std::string_view FoodOf(std::string_view picture) { return picture.substr(0, picture.find('_')); }
// A plate, on its stack or under an order's dish ("AsianPlate_0",
// "PlateStack_0", "Quesadilla_OnPlate_0").
bool IsPlate(std::string_view picture) { return picture.find("Plate") != std::string_view::npos; }

// The entries a followed hint leaves among the lessons seen, beside the
// steps' names: "tap <kind>" for what its hand tapped, "drag <kind>" for
// what its drag hint ended on.
constexpr const char* kTapTaught = "tap ";
constexpr const char* kDragTaught = "drag ";

}  // namespace

bool LearnedFromTheOrders(int street) {
  switch (street) {
    case 2:
    case 4:
    case 5:
    case 7:
    case 13:
      return true;
    default:
      return false;
  }
}

bool ShownByTheOrder(const Gesture& g, const Counter& counter) {
  // A player who has served on the pasta street (tap a box, drag the dish to
  // the customer) and sees an order of tofu on a plate taps the box that
  // shows tofu and the stack that shows plates; the drags that follow (the
  // fried tofu onto the plate, the dish to the customer) are the pasta
  // street's. Only such a tap: a station whose picture is in no order (a
  // grill, an oven) stays untaught.
  if (g.kind != Gesture::Tap || g.item == nullptr) return false;
  std::vector<std::string> box;
  AddPictures(g.item, kPictureDepth, box);
  if (box.empty()) return false;
  for (const Customer& customer : counter.customers) {
    GameObject* character = customer.character;
    for (int k = 0; k < character->transform()->childCount(); ++k) {
      GameObject* item = ChildAt(character, k);
      if (!NumberName(item->name())) continue;  // only the callout's items are named by their product
      std::vector<std::string> order;
      AddPictures(item, kPictureDepth, order);
      for (const std::string& shown : box)
        for (const std::string& wanted : order)
          if (FoodOf(shown) == FoodOf(wanted) || (IsPlate(shown) && IsPlate(wanted))) return true;
    }
  }
  return false;
}

Bot::Bot(Options options)
    : options_(options),
      adSheet_(options.ads),
      reader_(ReaderFor(options.street)),
      seen_(options_.lessonsSeen ? options_.lessonsSeen : std::make_shared<std::set<std::string>>()) {}

Bot::~Bot() = default;
Bot::Bot(Bot&&) noexcept = default;
Bot& Bot::operator=(Bot&&) noexcept = default;

void Bot::BeforeFrame() {
  if (next_ < steps_.size()) {
    if (HoldingForLesson()) {
      Feed({StepKind::Move, steps_[next_ - 1].at});
      return;
    }
    Feed(steps_[next_++]);
    if (next_ == steps_.size()) nextLookAt_ = engine::Time::unscaledTime() + options_.settleSeconds;
    return;
  }
  if (engine::Time::unscaledTime() < nextLookAt_) return;
  nextLookAt_ = engine::Time::unscaledTime() + options_.lookEverySeconds;
  Look();
}

namespace {

// The shown step's message, while a lesson holds the game; null otherwise.
GameObject* ShownLessonMessage() {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  if (!tutorial.onBoardingPlaying()) return nullptr;
  GameObject* message = tutorial.inGameOnBoardingObj(tutorial.currentBoardingID());
  return Shown(message) ? message : nullptr;
}

// The message's dark screen, when it waits for the player's tap.
GameObject* DarkScreenWaitingForTap(GameObject* message) {
  GameObject* dark = Child(message, "Dark Screen");
  auto* image = dark ? dark->GetComponent<engine::ui::Image>() : nullptr;
  return image != nullptr && image->raycastTarget() && Shown(dark) ? dark : nullptr;
}

}  // namespace

void Bot::Look() {
  if (AnswerAdSheet()) return;
  if (AnswerLevelEndOffer()) return;
  if (engine::Camera::main() == nullptr || !reader_) return;
  if (options_.followLessonHints) {
    LookFollowingHints();
    return;
  }
  const Counter counter = SeeCounter(reader_->SpecialItem());
  reader_->See();
  if (GameObject* message = ShownLessonMessage()) {
    lessonQuietSince_ = -1;
    const InGameBoardingIDs step = contracts::Get<contracts::Tutorial>().currentBoardingID();
    if (static_cast<int>(step) != lessonShown_) {
      lessonShown_ = static_cast<int>(step);
      const std::string name(InGameBoarding::ToString(step));
      lessons_.push_back(name);
      if (options_.onLesson) options_.onLesson(name);
    }
    // A new player does what the message and its hand show, and nothing else.
    if (GameObject* dark = DarkScreenWaitingForTap(message)) {
      TapScreen(dark, "lesson: tap on");
      return;
    }
    Play(reader_->Lesson(step, counter));
    // A message that asks for no gesture is read and then tapped on: a step
    // that ends by time goes on once the player has tapped the kitchen. The
    // tap goes to a station that takes no touch the lesson does not ask for.
    GameObject* readOn = reader_->LessonAsks(step) ? nullptr : reader_->ReadOnTarget();
    if (readOn != nullptr && engine::Time::unscaledTime() >= nextReadTapAt_) {
      nextReadTapAt_ = engine::Time::unscaledTime() + kReadSeconds;
      Tap(readOn, "lesson: read on", kTapHoldFrames);
    }
    return;
  }
  if (!LessonGapOver()) return;
  Play(reader_->Choose(counter));
}

bool Bot::HoldingForLesson() {
  // A step that asks for a hold answers the press at once: another step
  // shows while the finger is still down, its hand where the finger rests
  // ("keep holding"). The finger stays until that step gives way.
  if (holdFrom_.step.empty() || steps_[next_].kind != StepKind::Release) return false;
  const std::optional<LessonHint> hint = ShownLessonHint();
  // The press brought a step that drags what the finger holds ("tap the
  // cream" shows, under the finger, where to drag it): the finger goes on
  // along the drag hint, as a player holding the mouse button does.
  if (hint && hint->kind == LessonHint::Drag && hint->step != holdFrom_.step &&
      std::abs(hint->from.x - holdFrom_.at.x) <= kSameSpotPixels &&
      std::abs(hint->from.y - holdFrom_.at.y) <= kSameSpotPixels) {
    Note("drag on for " + hint->step);
    NoteTouchShown(*hint);
    if (seen_->insert(hint->step).second) {
      lessons_.push_back(hint->step);
      if (options_.onLesson) options_.onLesson(hint->step);
    }
    hintStep_ = hint->step;
    const Vector2 half{(holdFrom_.at.x + hint->to.x) / 2, (holdFrom_.at.y + hint->to.y) / 2};
    steps_ = {{StepKind::Move, half}, {StepKind::Move, hint->to}, {StepKind::Release, hint->to}};
    next_ = 0;
    holdFrom_ = {};
    holding_ = false;
    return false;
  }
  const bool answered = hint && hint->kind == LessonHint::Tap && hint->step != holdFrom_.step &&
                        std::abs(hint->at.x - holdFrom_.at.x) <= kSameSpotPixels &&
                        std::abs(hint->at.y - holdFrom_.at.y) <= kSameSpotPixels;
  if (answered && !holding_) {
    holding_ = true;
    Note("hold for " + hint->step);
  }
  if (holding_ && answered && engine::Time::unscaledTime() - holdFrom_.since < kLongestHoldSeconds) return true;
  holdFrom_ = {};
  holding_ = false;
  return false;
}

bool Bot::LessonGapOver() {
  // Between two steps of a lesson (the next one shows a moment later) a new
  // player waits for it; a lesson that shows no step for long is played on.
  if (contracts::Get<contracts::Tutorial>().onBoardingPlaying()) {
    const float now = engine::Time::unscaledTime();
    if (lessonQuietSince_ < 0) lessonQuietSince_ = now;
    return now - lessonQuietSince_ >= kLessonGapSeconds;
  }
  lessonQuietSince_ = -1;
  return true;
}

void Bot::LookFollowingHints() {
  const float now = engine::Time::unscaledTime();
  if (const std::optional<LessonHint> hint = ShownLessonHint()) {
    lessonQuietSince_ = -1;
    untaughtSince_ = -1;
    if (hint->step != hintStep_) {
      hintStep_ = hint->step;
      // A new player reads the message first; by then its hint rests on what
      // it points at.
      nextHintAt_ = now + kReadSeconds;
      seen_->insert(hint->step);
      lessons_.push_back(hint->step);
      if (options_.onLesson) options_.onLesson(hint->step);
    }
    if (now < nextHintAt_) return;
    NoteTouchShown(*hint);
    switch (hint->kind) {
      case LessonHint::Tap:
        TapAt(hint->at, "the hand of " + hint->step, kTapHoldFrames);
        holdFrom_ = {hint->step, hint->at, now};
        break;
      case LessonHint::TapOn:
        TapAt(hint->at, "the dark screen of " + hint->step, kTapHoldFrames);
        break;
      case LessonHint::Drag:
        DragAlong(hint->from, hint->to, "the drag hint of " + hint->step);
        break;
      case LessonHint::Wait:
        return;
    }
    // A hint still shown a while later: the touch did not take, and is made again.
    nextHintAt_ = now + kReadSeconds;
    return;
  }
  if (!LessonGapOver()) return;
  const Counter counter = SeeCounter(reader_->SpecialItem());
  reader_->See();
  const Gesture g = reader_->Choose(counter);
  if (g.kind == Gesture::None) return;
  const bool taught = std::any_of(g.taughtBy.begin(), g.taughtBy.end(),
                                  [this](InGameBoardingIDs step) {
                                    return seen_->count(std::string(InGameBoarding::ToString(step))) > 0;
                                  }) ||
                      TouchShown(g) || (LearnedFromTheOrders(options_.street) && ShownByTheOrder(g, counter));
  if (!taught) {
    if (untaughtSince_ < 0) untaughtSince_ = now;
    if (now - untaughtSince_ < options_.untaughtWaitSeconds) return;
    untaught_.push_back(
        (g.kind == Gesture::Tap ? "tap " + g.item->name() : "drag " + g.item->name() + " -> " + g.onto->name()) + " (" +
        g.why + ")");
  }
  untaughtSince_ = -1;
  Play(g);
}

void Bot::NoteTouchShown(const LessonHint& hint) {
  if (hint.kind == LessonHint::Tap)
    for (const std::string& kind : KindsUnder(hint.at)) seen_->insert(kTapTaught + kind);
  if (hint.kind == LessonHint::Drag)
    for (const std::string& kind : KindsUnder(hint.to)) seen_->insert(kDragTaught + kind);
}

bool Bot::TouchShown(const Gesture& g) const {
  // A tap: the item itself or the station it lies on, as the lesson's tap
  // reached them. A drag: what it is dragged onto, the way a lesson showed
  // that things go there by a drag (the serving drag shows that a ready
  // item goes to the customer who shows it, the first topping's that what
  // a dish shows goes onto its plate).
  GameObject* on = g.kind == Gesture::Tap ? g.item : g.kind == Gesture::Drag ? g.onto : nullptr;
  if (on == nullptr) return false;
  const char* touch = g.kind == Gesture::Tap ? kTapTaught : kDragTaught;
  if (seen_->count(touch + KindOf(on))) return true;
  engine::Transform* parent = on->transform()->parent();
  return parent != nullptr && seen_->count(touch + KindOf(parent->gameObject())) > 0;
}

void Bot::Play(const Gesture& g) {
  if (g.kind == Gesture::Tap) Tap(g.item, g.why, HoldFrames(g.holdSeconds));
  if (g.kind == Gesture::Drag) Drag(g.item, g.onto, g.why);
}

bool Bot::AnswerLevelEndOffer() {
  const std::optional<ShownOffer> offer = ShownLevelEndOffer();
  if (!offer) {
    offerTakeTapped_ = false;
    return false;
  }
  // Taken once; an offer still up after its buy tap (the wallet fell short)
  // is closed.
  const bool take = options_.takeLevelEndOffers && offer->affordable && !offerTakeTapped_;
  GameObject* button = take ? offer->take : offer->close;
  if (button == nullptr) return true;
  if (take) offerTakeTapped_ = true;
  TapButton(button, (take ? "take " : "close ") + offer->name);
  return true;
}

bool Bot::AnswerAdSheet() {
  const bool up = AdSheetUp();
  GameObject* close = adSheet_.CloseToTap(engine::Time::unscaledTime());
  if (close != nullptr)
    TapButton(close, options_.ads == AdAnswer::Watch ? "the ad watched to its end" : "the ad skipped");
  return up;
}

void Bot::TapButton(GameObject* button, const std::string& why) {
  if (engine::ui::RectTransform::Of(button) == nullptr) return;
  engine::ui::UiModule::UpdateLayoutIfDue();
  const Vector2 at = engine::ui::ScreenRectOf(button)->center();
  steps_ = {{StepKind::Press, at}, {StepKind::Release, at}};
  next_ = 0;
  Note("tap " + button->name() + " (" + why + ")");
  Feed(steps_[next_++]);
}

void Bot::TapScreen(GameObject* shown, const std::string& why) {
  // The middle of the screen: the dark screen covers it all.
  const Vector2 at{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
  // The finger rests a few frames, as a finger does: a step that ends by
  // time sees the tap while the finger is down.
  steps_ = {{StepKind::Press, at}};
  for (int i = 0; i < kTapHoldFrames; ++i) steps_.push_back({StepKind::Move, at});
  steps_.push_back({StepKind::Release, at});
  next_ = 0;
  Note("tap " + shown->name() + " (" + why + ")");
  Feed(steps_[next_++]);
}

void Bot::Tap(GameObject* item, const std::string& why, int holdFrames) {
  TapAt(ScreenOf(TouchPoint(item)), item->name() + " (" + why + ")", holdFrames);
}

void Bot::TapAt(Vector2 at, const std::string& what, int holdFrames) {
  steps_ = {{StepKind::Press, at}};
  for (int i = 0; i < holdFrames; ++i) steps_.push_back({StepKind::Move, at});
  steps_.push_back({StepKind::Release, at});
  next_ = 0;
  Note("tap " + what);
  Feed(steps_[next_++]);
}

void Bot::Drag(GameObject* item, GameObject* onto, const std::string& why) {
  const Vector2 from = ScreenOf(TouchPoint(item));
  // The carried item rides above a finger: the finger stops below the
  // target. A mouse carries it at the pointer.
  const float lift = reader_ && !options_.followLessonHints ? reader_->CarryLift() : 0.0f;
  const Vector2 target = ScreenOf(TouchPoint(onto));
  DragAlong(from, {target.x, target.y - lift}, item->name() + " -> " + onto->name() + " (" + why + ")");
}

void Bot::DragAlong(Vector2 from, Vector2 to, const std::string& what) {
  const Vector2 half{(from.x + to.x) / 2, (from.y + to.y) / 2};
  steps_ = {{StepKind::Press, from}, {StepKind::Move, half}, {StepKind::Move, to}, {StepKind::Release, to}};
  next_ = 0;
  Note("drag " + what);
  Feed(steps_[next_++]);
}

void Bot::Feed(const Step& step) {
  const engine::PointerDevice device =
      options_.followLessonHints ? engine::PointerDevice::Mouse : engine::PointerDevice::Touch;
  switch (step.kind) {
    case StepKind::Press:
      engine::InputFeed::PointerMove(step.at, device);
      engine::InputFeed::PointerDown(step.at, device);
      ++touches_;
      break;
    case StepKind::Move:
      engine::InputFeed::PointerMove(step.at, device);
      break;
    case StepKind::Release:
      engine::InputFeed::PointerUp(step.at, device);
      break;
  }
}

void Bot::Note(const std::string& line) {
  if (options_.keepLog) log_.push_back(line);
}

}  // namespace autoplay
