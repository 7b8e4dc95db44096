#pragma once
// A bot that plays a street's level the way a quick player does: it looks
// at what the screen shows and touches it. Every few frames it reads the
// visible scene objects - the waiting customers' order callouts and patience
// bars and the coins on the counter, as every street shows them, and the
// street's stations through the street's station reader (Readers.h; on the
// pasta street the plates, pans, coffee cups, garlic bread, cheesecake and
// dust bin) - and picks one gesture: tap a coin or a station, or drag an
// item onto a plate, a ready item to the customer who asked for it, or a
// burnt or unwanted item into the dust bin. The
// gesture is fed as pointer events through the engine's input, one step per
// frame, exactly as the window's back end feeds a finger, so the engine casts
// its rays and the kitchen sees an ordinary touch.
//
// It reads only what a player sees: names, active flags and pictures of
// shown objects (a callout item is named after the product it shows), never
// the kitchen's or the customers' records. With no customer waiting it
// touches nothing but the coins lying on the counter.
//
// While a lesson of the tutorial holds the level it does what the shown
// step asks, as a new player reading the message and following its hand
// does: the gesture the step teaches once what it needs shows, a tap on a
// dark screen that waits for one, a tap on the kitchen after reading a
// message that asks for no gesture; nothing else.
//
// With Options::followLessonHints it does exactly what the shown step's hint
// shows on the screen (LessonHint.h), as a player with a mouse does: a tap
// where the tap hand's finger tip rests (held down while the step its press
// brings points at the same spot, as "keep holding" does), a drag along the
// drag hint from its start to its end, a tap on a dark screen that waits for one, and nothing
// while the step only waits. Between lessons it plays on as above with the
// gestures the lessons it saw showed (a gesture the street's reader names a
// step for, or the same touch on the same kind of thing as a followed hint
// made: the same kind of box tapped, something dragged onto the same kind
// of station or customer); one no lesson showed it makes only when no lesson has come to show
// it for a while, and notes it (untaught()).
//
// The object names and the hierarchy it looks for are the street's scene's
// (scenes/street/StreetScene.h for the counter, the street's own scene for
// its stations). A street without a reader is not touched at all. Call
// BeforeFrame once before every engine frame, in any frame loop (the
// headless runner's or the window's).

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "autoplay/AdBreaks.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace autoplay {

class StationReader;
struct Counter;
struct Gesture;
struct LessonHint;

// The streets whose first levels no lesson teaches (the tex-mex, sandwich,
// oriental, breakfast and tapas streets): there a new player learns a dish
// from the order itself, by the pictures its callout shows, and the bot
// following the lessons counts a gesture ShownByTheOrder as taught.
bool LearnedFromTheOrders(int street);
// "Shown by the order": the gesture is a tap on a box that shows what a
// waiting customer's callout shows (the same food, raw or done, or a plate
// for a dish served on one). A station whose picture is in no order (a
// grill, an oven) is not, nor any drag (the pasta street's lessons teach
// those).
bool ShownByTheOrder(const Gesture& g, const Counter& counter);

class Bot {
 public:
  struct Options {
    // Seconds between two looks at the scene while the hand is free; a quick
    // player takes about a tenth of a second to choose the next touch.
    float lookEverySeconds = 0.1f;
    // Seconds to wait after a gesture before looking again, while what was
    // put down settles (an item flying home, a callout going).
    float settleSeconds = 0.3f;
    // Keep a line per gesture in log() (for tests and diagnostics).
    bool keepLog = false;
    // Called with the step's name each time another lesson step shows.
    std::function<void(const std::string& step)> onLesson{};
    // The street played (Global::cityID): whose stations the bot reads.
    int street = 0;
    // A level-end offer (more time for gems) is taken when the wallet pays
    // for it, else closed; off, it is always closed.
    bool takeLevelEndOffers = true;
    // While a lesson step shows, do what its hint shows, where it shows it,
    // with the touches of a mouse (its held item rides at the pointer).
    bool followLessonHints = false;
    // With followLessonHints: seconds a player who follows the lessons waits
    // for one to show a gesture before making it untaught (a lesson shows a
    // moment after the order it is about).
    float untaughtWaitSeconds = 5.0f;
    // The lesson steps seen so far, shared by the bots of one journey's
    // levels (null: this bot's own); a gesture between lessons is taught
    // when one of the steps that show it is among them.
    std::shared_ptr<std::set<std::string>> lessonsSeen{};
    // The placeholder ad screen, whenever it is up: watched to the end of
    // its countdown, or closed at once (AdBreaks.h).
    AdAnswer ads = AdAnswer::Watch;
  };

  Bot() : Bot(Options{}) {}
  explicit Bot(Options options);
  ~Bot();
  Bot(Bot&&) noexcept;
  Bot& operator=(Bot&&) noexcept;

  // Before each engine frame: feeds this frame's step of the gesture under
  // way, or, when it is time, looks at the scene and starts the next one.
  void BeforeFrame();

  // Pointer presses sent so far (one per tap or drag).
  int touches() const { return touches_; }
  // "tap Coin_Gold", "drag PanContent -> Plate0", ... when keepLog is on.
  const std::vector<std::string>& log() const { return log_; }
  // The lesson steps seen on screen, in order ("tapOnPastaMsg", ...); a step
  // shown again after another is listed again.
  const std::vector<std::string>& lessons() const { return lessons_; }
  // With followLessonHints: the gestures made while no lesson showed that no
  // lesson seen before showed, a line each ("tap Ingredient3_ (topping)").
  const std::vector<std::string>& untaught() const { return untaught_; }

 private:
  enum class StepKind { Press, Move, Release };
  struct Step {
    StepKind kind;
    engine::Vector2 at;  // screen pixels, origin bottom left
  };

  void Look();
  // Look, following the lessons' hints only.
  void LookFollowingHints();
  // With followLessonHints, before a hint tap's release: whether the finger
  // stays down, the step it answered asking for a hold.
  bool HoldingForLesson();
  // Whether no lesson shows and none is between two of its steps.
  bool LessonGapOver();
  // A tap on the item; the finger rests holdFrames frames between press and release.
  void Tap(engine::GameObject* item, const std::string& why, int holdFrames = 0);
  // A tap on a button of a screen-space canvas.
  void TapButton(engine::GameObject* button, const std::string& why);
  // The level-end offer's choice while its popup is up; false while none is.
  bool AnswerLevelEndOffer();
  // The ad screen answered while it is up (nothing else is touched then);
  // false while none is.
  bool AnswerAdSheet();
  // A tap in the middle of the screen, on what covers it all.
  void TapScreen(engine::GameObject* shown, const std::string& why);
  void Drag(engine::GameObject* item, engine::GameObject* onto, const std::string& why);
  void Play(const Gesture& g);
  // With followLessonHints: what the hint about to be followed touches in
  // the kitchen is noted among the lessons seen, and a gesture between
  // lessons is taught when a followed hint made the same touch on the same
  // kind of thing (tapped that kind, or dragged something onto that kind).
  void NoteTouchShown(const LessonHint& hint);
  bool TouchShown(const Gesture& g) const;
  // A tap at a screen point, the finger resting holdFrames frames.
  void TapAt(engine::Vector2 at, const std::string& what, int holdFrames);
  // A drag from one screen point to another.
  void DragAlong(engine::Vector2 from, engine::Vector2 to, const std::string& what);
  void Feed(const Step& step);
  void Note(const std::string& line);

  Options options_;
  AdSheetAnswerer adSheet_;
  std::unique_ptr<StationReader> reader_;
  std::vector<Step> steps_;  // the gesture under way, front first
  size_t next_ = 0;
  float nextLookAt_ = 0;
  float nextReadTapAt_ = 0;  // when a shown lesson message is tapped on next
  int touches_ = 0;
  std::vector<std::string> log_;
  std::vector<std::string> lessons_;
  int lessonShown_ = -1;                         // the lesson step last seen on screen
  float lessonQuietSince_ = -1;                  // since when a lesson holds the game with no step shown
  bool offerTakeTapped_ = false;                 // the offer's buy button was tapped while it was up
  std::shared_ptr<std::set<std::string>> seen_;  // the lesson steps seen (followLessonHints)
  std::vector<std::string> untaught_;
  std::string hintStep_;      // the lesson step whose hint is followed
  float nextHintAt_ = 0;      // when its hint is followed (again)
  float untaughtSince_ = -1;  // since when play wants a gesture no lesson showed
  // The hint tap under way: its step, where it pressed and when.
  struct HintPress {
    std::string step;
    engine::Vector2 at;
    float since = 0;
  };
  HintPress holdFrom_;
  bool holding_ = false;  // the finger stays down for the step the press brought
};

}  // namespace autoplay
