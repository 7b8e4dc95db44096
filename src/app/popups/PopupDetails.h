#pragma once
// The authored details of the popup kinds: for each kind where it may open,
// its priority (lower opens first) and whether it is consecutive. A kind
// without a record never enters the queue.
//
// The data is the resource "PopupDetailsHandler" (assets/resources/
// PopupDetailsHandler.json):
//
//   {"popup": [{"popupDetails": "DailyRewards", "popupLocation": "CityMapOnLaunch",
//               "priority": 10, "showConsecutive": true}, ...]}
//
// Kinds and locations are given by member name or by number. The file is
// authored, but a broken one must never stop the game: a record that does not
// read is skipped with a warning (its kind then stays out of the queue), and a
// missing or unreadable file gives no records.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/popups/PopupTypes.h"

// One details record.
struct Popup {
  PopupItemList popupDetails = PopupItemList::ForceUpdate;
  PopupLocation popupLocation = PopupLocation::GameLaunch;
  int priority = 0;
  bool showConsecutive = false;
};

class PopupDetailsHandler {
 public:
  static constexpr std::string_view kResourceName = "PopupDetailsHandler";

  std::vector<Popup> popup;

  // The first record of the kind, or none.
  const Popup* Find(PopupItemList kind) const;

  // Reads the records from JSON text; see the top of the file.
  static PopupDetailsHandler Parse(std::string_view json);
  // The packaged details.
  static std::shared_ptr<PopupDetailsHandler> Load();
};
