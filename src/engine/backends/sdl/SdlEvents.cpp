#include "engine/backends/sdl/SdlEvents.h"

namespace engine {

KeyCode KeyFromSdl(SDL_Keycode sym, SDL_Scancode scancode) {
  if (scancode == SDL_SCANCODE_AC_BACK) return KeyCode::Escape;
  // SDL's codes for these equal ours (both are ASCII).
  if ((sym >= SDLK_a && sym <= SDLK_z) || (sym >= SDLK_0 && sym <= SDLK_9)) return static_cast<KeyCode>(sym);
  switch (sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    default:
      return KeyCode::None;
  }
}

void SdlEventTranslator::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  windowWidth_ = windowWidth > 0 ? windowWidth : 1;
  windowHeight_ = windowHeight > 0 ? windowHeight : 1;
  pixelWidth_ = pixelWidth > 0 ? pixelWidth : 1;
  pixelHeight_ = pixelHeight > 0 ? pixelHeight : 1;
}

Vector2 SdlEventTranslator::ToScreen(int windowX, int windowY) const {
  const float sx = static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_);
  const float sy = static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_);
  // Pixel rows count up from the bottom: the top row of the window is
  // height - 1, the bottom row 0.
  return {std::floor(static_cast<float>(windowX) * sx),
          static_cast<float>(pixelHeight_ - 1) - std::floor(static_cast<float>(windowY) * sy)};
}

namespace {

// SDL turns a finger into mouse events of its own mouse id.
PointerDevice DeviceOf(Uint32 which) {
  return which == SDL_TOUCH_MOUSEID ? PointerDevice::Touch : PointerDevice::Mouse;
}

}  // namespace

void SdlEventTranslator::Translate(const SDL_Event& e, WindowEventSink& sink) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      lastPointer_ = ToScreen(e.motion.x, e.motion.y);
      lastDevice_ = DeviceOf(e.motion.which);
      sink.PointerMove(lastPointer_, lastDevice_);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      lastPointer_ = ToScreen(e.button.x, e.button.y);
      lastDevice_ = DeviceOf(e.button.which);
      pointerDown_ = true;
      sink.PointerDown(lastPointer_, lastDevice_);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT || !pointerDown_) break;
      lastPointer_ = ToScreen(e.button.x, e.button.y);
      lastDevice_ = DeviceOf(e.button.which);
      pointerDown_ = false;
      sink.PointerUp(lastPointer_, lastDevice_);
      break;
    case SDL_MOUSEWHEEL: {
      // Touchpads send fractions of a notch, a wheel whole ones. The values
      // stay as the system gives them: a player who chose natural scrolling
      // gets the content following the fingers, as in every other program.
      const Vector2 notches{e.wheel.preciseX, e.wheel.preciseY};
      if (notches.x != 0 || notches.y != 0) sink.Scroll(notches);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Held keys repeat in the system; the game counts presses, not repeats.
      if (e.key.repeat) break;
      KeyCode k = KeyFromSdl(e.key.keysym.sym, e.key.keysym.scancode);
      if (k == KeyCode::None) break;
      if (e.type == SDL_KEYDOWN)
        sink.KeyDown(k);
      else
        sink.KeyUp(k);
      break;
    }
    case SDL_TEXTINPUT:
      sink.Text(e.text.text);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          sink.Resized();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          sink.Focus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (pointerDown_) {
            pointerDown_ = false;
            sink.PointerUp(lastPointer_, lastDevice_);
          }
          sink.Focus(false);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          // Also sent where closing the last window is not made a quit.
          sink.Quit();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          if (!minimized_) {
            minimized_ = true;
            sink.Pause(true);
          }
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          if (minimized_) {
            minimized_ = false;
            sink.Pause(false);
          }
          break;
        default:
          break;
      }
      break;
    case SDL_QUIT:
      sink.Quit();
      break;
    default:
      break;
  }
}

}  // namespace engine
