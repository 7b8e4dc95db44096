#pragma once
// Test helpers that act on the UI the way a player would, by object name.
// Names are looked up among the active objects of the loaded scenes (the
// active scene first); the first match in hierarchy order wins. A name with
// a "/" is a path of names as GameObject::Find takes it ("Popup/Panel/Close"
// is the Close under that popup's panel, not the first Close anywhere).

#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine::ui {

class Button;
class InputField;
class Text;

class UiDriver {
 public:
  // The component T on the first active object with that name.
  template <class T>
  static T* Find(std::string_view objectName) {
    if (objectName.find('/') != std::string_view::npos) {
      GameObject* go = GameObject::Find(objectName);
      return go ? go->GetComponent<T>() : nullptr;
    }
    for (GameObject* go : AllSceneObjects(false))
      if (go->name() == objectName)
        if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
  }

  // Runs the button's click as a release over it would: false when there is
  // no such active button, or it is disabled or not interactable (then
  // nothing happens).
  static bool Click(std::string_view buttonName);
  // Taps the centre of the object through the event system (press and
  // release on the screen point), so whatever covers it gets the tap
  // instead. False when the object or an event system is missing.
  static bool Tap(std::string_view objectName);
  // Press, move in steps, release, through the event system.
  static bool Drag(Vector2 fromScreen, Vector2 toScreen, int steps = 4);
  static bool TapAt(Vector2 screen);

  // Sets an input field's text as if typed, then ends the edit (onValueChanged,
  // onEndEdit). False when missing or not interactable.
  static bool SetInputText(std::string_view fieldName, const std::string& text);
  static bool SetToggle(std::string_view toggleName, bool on);
  static bool SetSlider(std::string_view sliderName, float value);

  // The shown text of a Text (empty when missing).
  static std::string TextOf(std::string_view objectName);
  // The screen point (pixels, bottom-left origin) at the centre of a UI object.
  static bool ScreenCenterOf(std::string_view objectName, Vector2& out);
};

}  // namespace engine::ui
