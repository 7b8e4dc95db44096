/*
 * Feeds hand-made SDL events through SdlEventTranslator and compares what comes out as a list of
 * short text lines. The builders fill in just the event fields a test needs, Feed runs them in
 * order into a RecordingSink, and the expected list fixes both content and order. An event that
 * must be swallowed shows up as a missing line. The translator remembers sizes, a held press and
 * the minimized state between events, so the order within a list matters.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlEvents.h"

namespace {

using engine::KeyCode;
using engine::SdlEventTranslator;
using engine::Vector2;

// Writes every call down as a short line, so a test compares one list.
class RecordingSink : public engine::WindowEventSink {
 public:
  // A finger's events say so; a mouse's are plain.
  void PointerMove(Vector2 p, engine::PointerDevice d) override { Add("move", p, d); }
  void PointerDown(Vector2 p, engine::PointerDevice d) override { Add("down", p, d); }
  void PointerUp(Vector2 p, engine::PointerDevice d) override { Add("up", p, d); }
  void Scroll(Vector2 n) override {
    char buf[48];
    // Two decimals keep partial notches such as 0.25 visible in the line.
    std::snprintf(buf, sizeof buf, "scroll %.2f,%.2f", n.x, n.y);
    calls.push_back(buf);
  }
  void KeyDown(KeyCode k) override { calls.push_back("keydown " + std::to_string(static_cast<int>(k))); }
  void KeyUp(KeyCode k) override { calls.push_back("keyup " + std::to_string(static_cast<int>(k))); }
  void Text(const std::string& t) override { calls.push_back("text " + t); }
  void Resized() override { calls.push_back("resized"); }
  void Focus(bool f) override { calls.push_back(f ? "focus" : "blur"); }
  void Pause(bool p) override { calls.push_back(p ? "pause" : "resume"); }
  void Quit() override { calls.push_back("quit"); }
  std::vector<std::string> calls;

 private:
  void Add(const char* what, Vector2 p, engine::PointerDevice d) {
    // The casts cut off any fraction, so lines compare whole pixels. Only touch gets a suffix.
    calls.push_back(std::string(what) + " " + std::to_string(static_cast<int>(p.x)) + "," +
                    std::to_string(static_cast<int>(p.y)) + (d == engine::PointerDevice::Touch ? " touch" : ""));
  }
};

// SDL_Event is a union, and motion and button events lay out their fields differently, so the type
// decides which member is filled. The button argument has no effect on a motion event.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
  }
  return e;
}

// The mouse events SDL makes of a finger on a touch screen.
SDL_Event Finger(Uint32 type, int x, int y) { return Mouse(type, x, y, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID); }

// A nonzero repeat marks a key-down that the system generates while the key is held.
SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0, SDL_Scancode sc = SDL_SCANCODE_UNKNOWN) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = sc;
  e.key.repeat = repeat;
  return e;
}

SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// The sink is new on each call but the translator belongs to the caller, so its sizes and any held
// press carry over to the next Feed.
std::vector<std::string> Feed(SdlEventTranslator& t, const std::vector<SDL_Event>& events) {
  RecordingSink sink;
  for (const SDL_Event& e : events) t.Translate(e, sink);
  return sink.calls;
}

TEST(SdlEvents, KeysMapToTheGamesCodes) {
  struct Case {
    SDL_Keycode sym;
    SDL_Scancode scancode;
    KeyCode key;
  };
  // Several SDL keys may share one code: Escape also stands for the back key, which is recognized
  // by scancode even when the keycode is unknown. Keys without a counterpart, such as F1, give
  // None.
  for (const Case& c : std::vector<Case>{
           {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KeyCode::Escape},
           {SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, KeyCode::Escape},
           {SDLK_UNKNOWN, SDL_SCANCODE_AC_BACK, KeyCode::Escape},
           {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
           {SDLK_RETURN, SDL_SCANCODE_RETURN, KeyCode::Return},
           {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KeyCode::Return},
           {SDLK_SPACE, SDL_SCANCODE_SPACE, KeyCode::Space},
           {SDLK_DELETE, SDL_SCANCODE_DELETE, KeyCode::Delete},
           {SDLK_a, SDL_SCANCODE_A, KeyCode::A},
           {SDLK_z, SDL_SCANCODE_Z, KeyCode::Z},
           {SDLK_0, SDL_SCANCODE_0, KeyCode::Alpha0},
           {SDLK_9, SDL_SCANCODE_9, KeyCode::Alpha9},
           {SDLK_UP, SDL_SCANCODE_UP, KeyCode::UpArrow},
           {SDLK_LEFT, SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
           {SDLK_F1, SDL_SCANCODE_F1, KeyCode::None},
           {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KeyCode::None},
       }) {
    SCOPED_TRACE(c.sym);
    EXPECT_EQ(engine::KeyFromSdl(c.sym, c.scancode), c.key);
  }
}

TEST(SdlEvents, PointerIsInScreenPixelsFromTheBottomLeft) {
  SdlEventTranslator t;
  // The window size comes first, then the drawable size. SDL counts y down from the top, so the
  // result is height - 1 - y: 719 becomes 720 - 1 - 719 = 0.
  t.SetSizes(1280, 720, 1280, 720);
  EXPECT_EQ(
      Feed(t, {Mouse(SDL_MOUSEMOTION, 0, 0), Mouse(SDL_MOUSEBUTTONDOWN, 10, 719), Mouse(SDL_MOUSEBUTTONUP, 1279, 360)}),
      (std::vector<std::string>{"move 0,719", "down 10,0", "up 1279,359"}));

  // High-DPI: the window is 640x360 points over a 1280x720 drawable.
  t.SetSizes(640, 360, 1280, 720);
  // Both axes are scaled by 2 before the flip. Row 359 becomes 718, and 719 - 718 = 1, so the
  // bottom row of points lands on pixel 1, not 0.
  EXPECT_EQ(Feed(t, {Mouse(SDL_MOUSEMOTION, 320, 0), Mouse(SDL_MOUSEMOTION, 0, 359)}),
            (std::vector<std::string>{"move 640,719", "move 0,1"}));
}

TEST(SdlEvents, OnlyTheLeftButtonPressesAndAReleaseNeedsAPress) {
  SdlEventTranslator t;
  t.SetSizes(100, 100, 100, 100);
  // Of five events only the last two come through. The right button is ignored both ways, and the
  // first left release has no press before it. The press at y 1 gives 100 - 1 - 1 = 98.
  EXPECT_EQ(
      Feed(t, {Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), Mouse(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_RIGHT),
               // Pressed outside the window, released inside: not a tap.
               Mouse(SDL_MOUSEBUTTONUP, 5, 5), Mouse(SDL_MOUSEBUTTONDOWN, 1, 1), Mouse(SDL_MOUSEBUTTONUP, 2, 2)}),
      (std::vector<std::string>{"down 1,98", "up 2,97"}));
}

TEST(SdlEvents, AFingerIsToldApartFromTheMouse) {
  SdlEventTranslator t;
  t.SetSizes(100, 100, 100, 100);
  // The mouse press at 3,3 is still held when the finger moves to 4,4. The release forced by the
  // focus loss therefore carries the latest position and device, "4,95 touch", not those of the
  // press.
  EXPECT_EQ(Feed(t, {Finger(SDL_MOUSEMOTION, 1, 1), Finger(SDL_MOUSEBUTTONDOWN, 1, 1), Finger(SDL_MOUSEBUTTONUP, 2, 2),
                     Mouse(SDL_MOUSEMOTION, 3, 3), Mouse(SDL_MOUSEBUTTONDOWN, 3, 3), Finger(SDL_MOUSEMOTION, 4, 4),
                     Window(SDL_WINDOWEVENT_FOCUS_LOST)}),
            (std::vector<std::string>{"move 1,98 touch", "down 1,98 touch", "up 2,97 touch", "move 3,96", "down 3,96",
                                      "move 4,95 touch", "up 4,95 touch", "blur"}));
}

TEST(SdlEvents, LosingFocusMidPressReleasesThePointer) {
  SdlEventTranslator t;
  t.SetSizes(100, 100, 100, 100);
  // The release is sent before the blur and at the last known position, 20,30, which flips to
  // 20,69. The real button-up at 50,50 then finds nothing held and is dropped, so the sink sees
  // one release per press.
  EXPECT_EQ(
      Feed(t, {Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), Mouse(SDL_MOUSEMOTION, 20, 30), Window(SDL_WINDOWEVENT_FOCUS_LOST),
               Mouse(SDL_MOUSEBUTTONUP, 50, 50), Window(SDL_WINDOWEVENT_FOCUS_GAINED)}),
      (std::vector<std::string>{"down 10,89", "move 20,69", "up 20,69", "blur", "focus"}));
}

TEST(SdlEvents, KeysTextAndWindowLife) {
  SdlEventTranslator t;
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The event holds its text in a fixed-size array, so the copy is bounded by that size and ends
  // in a null.
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "\u00E9\u4F60");
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Eleven events give seven lines. The auto-repeated Escape and the unmapped F5 are dropped, and
  // the second minimize and second restore add nothing because the state has not changed.
  EXPECT_EQ(
      Feed(t, {Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_ESCAPE, 1), Key(SDL_KEYUP, SDLK_ESCAPE),
               Key(SDL_KEYDOWN, SDLK_F5), text, Window(SDL_WINDOWEVENT_SIZE_CHANGED), Window(SDL_WINDOWEVENT_MINIMIZED),
               Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_RESTORED),
               quit}),
      (std::vector<std::string>{"keydown 27", "keyup 27", "text \u00E9\u4F60", "resized", "pause", "resume", "quit"}));
}

TEST(SdlEvents, TheWheelScrollsInNotchesAsTheSystemGivesThem) {
  auto wheel = [](float x, float y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseX = x;
    e.wheel.preciseY = y;
    // The whole-number fields lose the fraction: 0.25 and -0.5 both become 0, leaving the precise
    // fields as the sole carriers of a partial notch.
    e.wheel.x = static_cast<Sint32>(x);
    e.wheel.y = static_cast<Sint32>(y);
    return e;
  };
  SdlEventTranslator t;
  t.SetSizes(100, 100, 100, 100);
  // Signs and amounts pass through unchanged, and an event with no movement on either axis yields
  // no scroll.
  EXPECT_EQ(Feed(t, {wheel(0, -1), wheel(0, 2), wheel(0.25f, -0.5f), wheel(0, 0)}),
            (std::vector<std::string>{"scroll 0.00,-1.00", "scroll 0.00,2.00", "scroll 0.25,-0.50"}));
}

TEST(SdlEvents, TheWindowsCloseButtonQuits) {
  SdlEventTranslator t;
  // A close request for the window gives the same call as SDL_QUIT, and it needs no sizes set
  // beforehand.
  EXPECT_EQ(Feed(t, {Window(SDL_WINDOWEVENT_CLOSE)}), (std::vector<std::string>{"quit"}));
}

}  // namespace
