#pragma once
// EventPopups: a timed event's popups for the run. It knows each popup
// kind's template through the event's name table, makes a popup, hidden,
// from its template the first time it is asked for in a scene and keeps it,
// offers the back key to the popups in the name table's order and closes
// them all when the active scene changes. The event's popup manager derives
// from it and says when a kind's template may be made (the event's bundle).
//
//   class RaceEventUIManager : public RaceViewsPort, public kit::EventPopups<RaceEventPopup, RaceEventView> {
//     bool TemplatesAvailable(RaceEventPopup kind) const override { ... }
//   };
//
// The popups are scene objects and die with their scene; a kind whose popup
// is gone counts as not made, so the next request makes it again.

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

enum class PopupItemList : std::int32_t;
class PopUp;

namespace events::kit {

// The popup queue's entry on an automatic popup's object, added (with the
// map's location) when the template brought none. Added while the popup is
// hidden, so the entry does not count as an open popup.
PopUp* QueueEntryOf(engine::GameObject* popup, PopupItemList kind);

// The popup queue waits while the event's screen shows (QueueHold), so no
// automatic popup opens over it.
void HoldsTheQueueWhileShown(engine::GameObject* screen);

// A shown popup of the event drawn under another canvas's popup (an offer
// opened over the event's screen): it leaves the back key to the one on top.
bool UnderAnotherPopup(const engine::GameObject* popup);

// "Error : <Event> popup is not assigned properly (<why>)" in the log.
void LogNotMade(std::string_view eventTitle, const std::string& why);

template <class Kind, class View>
class EventPopups {
 public:
  struct Row {
    Kind kind;
    std::string_view prefabName;
  };

  // The event's name table, each row's kind read through `kindOf`, in the
  // order the back key and the forced close visit the popups; `title` names
  // the event in the log ("Race Event"), `word` its bundle ("race").
  template <class EventRow>
  EventPopups(const std::vector<EventRow>& names, Kind EventRow::*kindOf, std::string title, std::string word)
      : title_(std::move(title)), word_(std::move(word)) {
    for (const EventRow& row : names) names_.push_back({row.*kindOf, row.prefabName});
    sceneHook_ = engine::Connection(engine::SceneManager::activeSceneChanged(),
                                    engine::Delegate<engine::Scene&, engine::Scene&>(
                                        [this](engine::Scene&, engine::Scene&) { ForceCloseAllPopup(); }));
  }
  virtual ~EventPopups() = default;
  EventPopups(const EventPopups&) = delete;
  EventPopups& operator=(const EventPopups&) = delete;

  // The kind's template name; empty for a kind not in the table.
  std::string_view PrefabName(Kind kind) const {
    const auto it = std::find_if(names_.begin(), names_.end(), [kind](const Row& row) { return row.kind == kind; });
    return it == names_.end() ? std::string_view() : it->prefabName;
  }

  // The kind's popup in this scene; null when not made. Never makes one.
  View* GetPopUp(Kind kind) const {
    const auto it = made_.find(kind);
    if (it == made_.end()) return nullptr;
    View* view = it->second.get();
    return engine::IsAlive(view) ? view : nullptr;
  }
  template <class V>
  V* GetPopUpAs(Kind kind) const {
    return dynamic_cast<V*>(GetPopUp(kind));
  }
  bool HasPopupLoaded(Kind kind) const { return GetPopUp(kind) != nullptr; }
  bool IsOpen(Kind kind) const {
    const View* view = GetPopUp(kind);
    return view != nullptr && view->IsGameobjectActive();
  }
  bool IsAnyPopupActive() const {
    return std::any_of(names_.begin(), names_.end(), [this](const Row& row) { return IsOpen(row.kind); });
  }

  // Makes the kind's popup, hidden, when it is not made in this scene; null
  // (with an error in the log) when it cannot be.
  View* LoadPopup(Kind kind) {
    if (View* made = GetPopUp(kind)) return made;
    const std::string name(PrefabName(kind));
    if (name.empty() || !MadeFromTemplate(kind)) {
      ReportNotMade(kind, "kind " + std::to_string(static_cast<int>(kind)));
      return nullptr;
    }
    if (!TemplatesAvailable(kind)) {
      ReportNotMade(kind, "the " + word_ + " bundle is not loaded for " + name);
      return nullptr;
    }
    engine::GameObject* go = MakeCopy(kind, name);
    View* view = go ? go->GetComponent<View>() : nullptr;
    if (!view) {
      ReportNotMade(kind, "no " + word_ + " popup from " + name);
      if (go) engine::Destroy(go);
      return nullptr;
    }
    // Hidden until shown, whatever the template's root was.
    go->SetActive(false);
    HoldsTheQueueWhileShown(go);
    made_[kind] = view;
    return view;
  }

  // Made and shown with onDone as its close callback; false (nothing shown,
  // the callback kept by no one) when it cannot be made.
  bool ShowMade(Kind kind, std::function<void()> onDone) {
    View* view = LoadPopup(kind);
    if (!view) return false;
    view->ShowPopup(std::move(onDone));
    return true;
  }

  // The popups' back handling in the name table's order; true at the first
  // that took it. A popup drawn under another popup is passed over.
  bool OnBack() {
    for (const Row& row : names_)
      if (View* view = GetPopUp(row.kind); view && !UnderAnotherPopup(view->gameObject()) && view->OnBack())
        return true;
    return false;
  }
  // Every made popup's back handling, answers ignored.
  void ForceCloseAllPopup() {
    for (const Row& row : names_)
      if (View* view = GetPopUp(row.kind)) view->OnBack();
  }

 protected:
  // Whether the kind's template may be made now: the event's bundle, or the
  // developer tools' built-in copies.
  virtual bool TemplatesAvailable(Kind kind) const = 0;
  // False for a kind in the table that is not a popup of its own.
  virtual bool MadeFromTemplate(Kind /*kind*/) const { return true; }
  // Why the kind's popup could not be made, in the log.
  virtual void ReportNotMade(Kind /*kind*/, const std::string& why) const { LogNotMade(title_, why); }
  // A copy of the kind's template: the built-in one of that name, unless the
  // event takes its templates from its bundle.
  virtual engine::GameObject* MakeCopy(Kind /*kind*/, const std::string& name) { return engine::Instantiate(name); }

 private:
  std::vector<Row> names_;
  std::string title_;
  std::string word_;
  std::map<Kind, engine::Ref<View>> made_;
  engine::Connection sceneHook_;
};

}  // namespace events::kit
