/*
 * Queues pointer, key, text and scroll events and turns them into the state that the polling calls
 * read. InputFeed pushes the events; Latch, run in the EarlyUpdate phase, applies those that fit
 * into the frame and keeps the rest for the next. The getters therefore give steady answers
 * between two latches. The state is a service of the current engine: feeding or installing creates
 * it, while the getters only look it up and fall back to defaults.
 */
#include "engine/input/Input.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/input/InputState.h"

namespace engine {
namespace detail {

// The held pointer, the held keys and the position carry over from frame to frame; presses,
// releases, text and scroll are collected anew each time.
void InputState::Latch() {
  previousPosition = position;
  down = up = false;
  keysDown.clear();
  keysUp.clear();
  text.clear();
  scrollDelta = Vector2::zero();

  // The pointer and each key are separate streams: once one has changed
  // this frame, its later events wait for the next frame, in order; the
  // other streams go on. A move waits too once the pointer went down this
  // frame: the press is seen where it went down (a quick drag's moves came
  // with its press, which then landed at the drag's end); a move after a
  // release comes with it, where nothing is held.
  bool pointerChanged = false, pointerWaits = false;
  // keysChanged holds keys that have had their one change this frame, keysWait those with an event
  // already put off.
  std::set<int> keysChanged, keysWait;
  std::deque<InputEvent>& later = waiting;
  for (InputEvent& ev : queue) {
    const int key = static_cast<int>(ev.key);
    switch (ev.kind) {
      case InputEvent::Kind::Move:
        if (pointerWaits || (pointerChanged && held)) {
          // Once set, every later pointer event waits too, so no press or release can overtake
          // this move.
          pointerWaits = true;
          later.push_back(std::move(ev));
          break;
        }
        position = ev.position;
        device = ev.device;
        break;
      case InputEvent::Kind::Down:
      case InputEvent::Kind::Up: {
        const bool press = ev.kind == InputEvent::Kind::Down;
        // A quick tap is spread over frames so that polling code sees both edges. With Down, Up,
        // Down queued at once, the first frame gets the press, the second the release and the
        // third the new press.
        if (pointerWaits || (pointerChanged && held != press)) {
          pointerWaits = true;
          later.push_back(std::move(ev));
          break;
        }
        position = ev.position;
        device = ev.device;
        // The position is already updated here, so a repeated Down still moves the pointer but
        // reports no second press.
        if (held == press) break;  // a repeat of the current state
        pointerChanged = true;
        held = press;
        (press ? down : up) = true;
        break;
      }
      case InputEvent::Kind::KeyDown:
      case InputEvent::Kind::KeyUp: {
        const bool press = ev.kind == InputEvent::Kind::KeyDown;
        const bool isDown = keys.count(key) > 0;
        // Given A down, A up, B down in one frame, A's release waits while B's press is applied
        // now.
        if (keysWait.count(key) || (keysChanged.count(key) && isDown != press)) {
          keysWait.insert(key);
          later.push_back(std::move(ev));
          break;
        }
        // Repeats of a held key end here, so keysDown names it only in the frame of its first
        // press.
        if (isDown == press) break;
        keysChanged.insert(key);
        if (press) {
          keys.insert(key);
          keysDown.insert(key);
        } else {
          keys.erase(key);
          keysUp.insert(key);
        }
        break;
      }
      case InputEvent::Kind::Text:
        // Text and scroll have no held state to conflict with, so all such events of a frame add
        // up and none wait.
        text += ev.text;
        break;
      case InputEvent::Kind::Scroll:
        // For scroll events, position carries the scroll amount, not a place on the screen.
        scrollDelta = scrollDelta + ev.position;
        break;
    }
  }
  // The events put off become the front of the queue, ahead of anything pushed before the next
  // latch, which preserves their order.
  queue.swap(later);
  later.clear();

  // The pointer as touch 0, from its press to the frame of its release.
  touchShown = held || up;
  touch = Touch{};
  touch.fingerId = 0;
  touch.position = position;
  // The jump to the point of a press is not a drag: a press at x = 200 after a last position of 10
  // reports 0, not 190.
  touch.deltaPosition = down ? Vector2{} : position - previousPosition;
  touch.deltaTime = Time::unscaledDeltaTime();
  touch.tapCount = 1;
  // down and up are never both set, because a second change of the pointer waits for the next
  // frame.
  if (down)
    touch.phase = TouchPhase::Began;
  else if (up)
    touch.phase = TouchPhase::Ended;
  else
    touch.phase = position != previousPosition ? TouchPhase::Moved : TouchPhase::Stationary;
}

void InputState::Clear() {
  // The systems stay installed, so they must not be installed twice.
  bool keepInstalled = installed;
  *this = InputState{};
  installed = keepInstalled;
}

// Returns null without a current engine or before the state exists, and creates nothing.
InputState* FindInput() {
  Engine* e = Engine::TryCurrent();
  return e ? e->FindService<InputState>() : nullptr;
}

// Creates the state on first use and adds its two systems once. They look the state up on each run
// instead of capturing a pointer to it.
InputState& GetInput() {
  Engine& e = Engine::Current();
  InputState* s = e.FindService<InputState>();
  if (!s) {
    auto made = std::make_shared<InputState>();
    s = made.get();
    e.SetService<InputState>(std::move(made));
  }
  if (!s->installed) {
    s->installed = true;
    e.AddSystem(FramePhase::EarlyUpdate, [] {
      if (auto* st = FindInput()) st->Latch();
    });
    e.AddSystem(FramePhase::Input, [] {
      if (auto* st = FindInput()) DeliverWorldTouch(*st);
    });
  }
  return *s;
}

}  // namespace detail

namespace {
const detail::InputState* State() { return detail::FindInput(); }

// The key getters answer Mouse0 from the pointer, whatever the key sets hold.
bool PointerKey(KeyCode k) { return k == KeyCode::Mouse0; }
}  // namespace

Vector3 Input::mousePosition() {
  const auto* s = State();
  return s ? Vector3(s->position) : Vector3{};
}

// Only button 0 exists; any other number reads as not pressed.
bool Input::GetMouseButton(int button) {
  const auto* s = State();
  return button == 0 && s && s->held;
}

bool Input::GetMouseButtonDown(int button) {
  const auto* s = State();
  return button == 0 && s && s->down;
}

bool Input::GetMouseButtonUp(int button) {
  const auto* s = State();
  return button == 0 && s && s->up;
}

int Input::touchCount() {
  const auto* s = State();
  return s && s->touchShown ? 1 : 0;
}

Touch Input::GetTouch(int index) {
  const auto* s = State();
  // Index 0 throws too while no touch is shown, so check touchCount() first. In the frame of the
  // release the touch is still there, with phase Ended.
  if (!s || !s->touchShown || index != 0) throw std::out_of_range("Index out of bounds.");
  return s->touch;
}

bool Input::multiTouchEnabled() {
  const auto* s = State();
  return s ? s->multiTouchEnabled : true;
}

// Only one pointer exists, so the switch changes nothing but what it reads back.
void Input::set_multiTouchEnabled(bool on) { detail::GetInput().multiTouchEnabled = on; }

bool Input::touchSupported() {
  const auto* s = State();
  return s ? s->touchSupported : true;
}

PointerDevice Input::pointerDevice() {
  const auto* s = State();
  return s ? s->device : PointerDevice::Touch;
}

bool Input::GetKey(KeyCode k) {
  if (PointerKey(k)) return GetMouseButton(0);
  const auto* s = State();
  return s && s->keys.count(static_cast<int>(k));
}

bool Input::GetKeyDown(KeyCode k) {
  if (PointerKey(k)) return GetMouseButtonDown(0);
  const auto* s = State();
  return s && s->keysDown.count(static_cast<int>(k));
}

bool Input::GetKeyUp(KeyCode k) {
  if (PointerKey(k)) return GetMouseButtonUp(0);
  const auto* s = State();
  return s && s->keysUp.count(static_cast<int>(k));
}

bool Input::anyKeyDown() {
  const auto* s = State();
  // A pointer press counts as a key here.
  return s && (s->down || !s->keysDown.empty());
}

std::string Input::inputString() {
  const auto* s = State();
  return s ? s->text : std::string{};
}

Vector2 Input::mouseScrollDelta() {
  const auto* s = State();
  return s ? s->scrollDelta : Vector2{};
}

namespace {
// Nothing the getters return for this event changes until the next latch. The first push also
// installs the systems.
void Push(detail::InputEvent ev) { detail::GetInput().queue.push_back(std::move(ev)); }
}  // namespace

void InputFeed::PointerMove(Vector2 screen, PointerDevice device) {
  Push({detail::InputEvent::Kind::Move, screen, KeyCode::None, {}, device});
}
void InputFeed::PointerDown(Vector2 screen, PointerDevice device) {
  Push({detail::InputEvent::Kind::Down, screen, KeyCode::None, {}, device});
}
void InputFeed::PointerUp(Vector2 screen, PointerDevice device) {
  Push({detail::InputEvent::Kind::Up, screen, KeyCode::None, {}, device});
}
void InputFeed::KeyDown(KeyCode k) { Push({detail::InputEvent::Kind::KeyDown, {}, k, {}}); }
void InputFeed::KeyUp(KeyCode k) { Push({detail::InputEvent::Kind::KeyUp, {}, k, {}}); }
void InputFeed::Text(const std::string& utf8) { Push({detail::InputEvent::Kind::Text, {}, KeyCode::None, utf8}); }
void InputFeed::Scroll(Vector2 notches) { Push({detail::InputEvent::Kind::Scroll, notches, KeyCode::None, {}}); }
void InputFeed::SetTouchSupported(bool on) { detail::GetInput().touchSupported = on; }
// Called for its side effect: the state and its systems exist before any event arrives.
void InputFeed::Install() { detail::GetInput(); }

void InputFeed::ResetForTests() {
  // Also drops events still queued; without a state there is nothing to do.
  if (auto* s = detail::FindInput()) s->Clear();
}

}  // namespace engine
