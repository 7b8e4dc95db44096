#include "autoplay/Bot.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "autoplay/LevelEndOffer.h"
#include "autoplay/Readers.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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

}  // namespace

Bot::Bot(Options options) : options_(options), reader_(ReaderFor(options.street)) {}

Bot::~Bot() = default;
Bot::Bot(Bot&&) noexcept = default;
Bot& Bot::operator=(Bot&&) noexcept = default;

void Bot::BeforeFrame() {
  if (next_ < steps_.size()) {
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
  if (AnswerLevelEndOffer()) return;
  if (engine::Camera::main() == nullptr || !reader_) return;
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
    const Gesture g = reader_->Lesson(step, counter);
    if (g.kind == Gesture::Tap) Tap(g.item, g.why, HoldFrames(g.holdSeconds));
    if (g.kind == Gesture::Drag) Drag(g.item, g.onto, g.why);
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
  // Between two steps of a lesson (the next one shows a moment later) a new
  // player waits for it; a lesson that shows no step for long is played on.
  if (contracts::Get<contracts::Tutorial>().onBoardingPlaying()) {
    const float now = engine::Time::unscaledTime();
    if (lessonQuietSince_ < 0) lessonQuietSince_ = now;
    if (now - lessonQuietSince_ < kLessonGapSeconds) return;
  } else {
    lessonQuietSince_ = -1;
  }
  const Gesture g = reader_->Choose(counter);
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

void Bot::TapButton(GameObject* button, const std::string& why) {
  auto* rect = engine::ui::RectTransform::Of(button);
  if (rect == nullptr) return;
  engine::ui::UiModule::UpdateLayoutIfDue();
  engine::ui::Canvas* canvas = engine::ui::UiModule::NearestCanvas(button);
  const Vector2 at =
      engine::ui::RectTransformUtility::ScreenBounds(rect, canvas ? canvas->eventCamera() : nullptr).center();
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
  const Vector2 at = ScreenOf(TouchPoint(item));
  steps_ = {{StepKind::Press, at}};
  for (int i = 0; i < holdFrames; ++i) steps_.push_back({StepKind::Move, at});
  steps_.push_back({StepKind::Release, at});
  next_ = 0;
  Note("tap " + item->name() + " (" + why + ")");
  Feed(steps_[next_++]);
}

void Bot::Drag(GameObject* item, GameObject* onto, const std::string& why) {
  const Vector2 from = ScreenOf(TouchPoint(item));
  // The carried item rides above the finger: the finger stops below the target.
  const float lift = reader_ ? reader_->CarryLift() : 0.0f;
  const Vector2 target = ScreenOf(TouchPoint(onto));
  const Vector2 to{target.x, target.y - lift};
  const Vector2 half{(from.x + to.x) / 2, (from.y + to.y) / 2};
  steps_ = {{StepKind::Press, from}, {StepKind::Move, half}, {StepKind::Move, to}, {StepKind::Release, to}};
  next_ = 0;
  Note("drag " + item->name() + " -> " + onto->name() + " (" + why + ")");
  Feed(steps_[next_++]);
}

void Bot::Feed(const Step& step) {
  switch (step.kind) {
    case StepKind::Press:
      engine::InputFeed::PointerMove(step.at);
      engine::InputFeed::PointerDown(step.at);
      ++touches_;
      break;
    case StepKind::Move:
      engine::InputFeed::PointerMove(step.at);
      break;
    case StepKind::Release:
      engine::InputFeed::PointerUp(step.at);
      break;
  }
}

void Bot::Note(const std::string& line) {
  if (options_.keepLog) log_.push_back(line);
}

}  // namespace autoplay
