/*
 * Puts the popup queue's components on event popups and screens, and passes the overlap question
 * and the error line on to the app's popup code and the log. The header only forward declares the
 * queue's types, so code that includes it stays free of the app's popup headers.
 */
#include "events/kit/EventPopups.h"

#include "app/popups/PopUp.h"
#include "app/popups/PopupStacking.h"
#include "app/popups/PopupTypes.h"
#include "engine/core/Log.h"

namespace events::kit {

PopUp* QueueEntryOf(engine::GameObject* popup, PopupItemList kind) {
  if (!popup) return nullptr;
  // An entry already on the object is returned untouched; kind and location apply only to one
  // added here.
  if (PopUp* entry = popup->GetComponent<PopUp>()) return entry;
  PopUp* entry = PopUp::AddTo(popup, kind);
  entry->popupLocation = PopupLocation::CityMapOnLaunchOrCitySelectionOrLevelSelectionFromResult;
  return entry;
}

void HoldsTheQueueWhileShown(engine::GameObject* screen) {
  if (screen && !screen->GetComponent<QueueHold>()) screen->AddComponent<QueueHold>();
}

bool UnderAnotherPopup(const engine::GameObject* popup) { return popups::IsUnderAnotherPopup(popup); }

void LogNotMade(std::string_view eventTitle, const std::string& why) {
  engine::Log::Error("Error : " + std::string(eventTitle) + " popup is not assigned properly (" + why + ")");
}

}  // namespace events::kit
