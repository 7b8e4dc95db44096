#pragma once
// What every timed event's popup is: a component on its template's root
// object, made once per scene by the event's popup set, then only shown and
// hidden. A popup is open while its root object is active; it sets itself up
// each time it is shown (OnEnable).

#include <functional>

#include "engine/core/Component.h"

namespace events::kit {

class EventView : public engine::Behaviour {
 public:
  // Runs each time the popup is closed; the latest opening's (possibly none).
  std::function<void()> onClosePopUp;

  virtual bool IsGameobjectActive() const;
  // Keeps onDone as the close callback (replacing an earlier one, also by
  // none) and shows the popup.
  virtual void ShowPopup(std::function<void()> onDone);
  // The close callback, then hidden; the callback stays kept.
  virtual void DisablePopup();
  // Closes the popup when it is open; true when it closed.
  virtual bool OnBack();

 protected:
  static void PlayTap();
  // The menu HUD of the map under the popup.
  static void EnableMenuHud(bool enable);
};

}  // namespace events::kit
