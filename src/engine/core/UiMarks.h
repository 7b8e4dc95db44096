#pragma once
// Which transforms the UI's rect walk must visit again. A transform is marked
// alone (a position written from outside, children added, removed or
// re-ordered, a behaviour on it enabled or disabled) or with everything below
// it (a rect resized, the object re-parented, shown, hidden, or given or rid
// of components). The walk takes the marks made since it last took them and
// visits only those. Main thread only, as the change counts of Object.h.

#include <memory>
#include <vector>

namespace engine {

class Object;
class Transform;

struct UiMark {
  std::weak_ptr<Object> transform;
  bool subtree = false;
};

namespace detail {
// The marks since the last take were dropped: the taker walks everything, so
// marking more is of no use. Most marks of a scene's build come after that.
extern bool uiMarksLost;
void MarkForUiListed(Transform* t, bool subtree);
}  // namespace detail

inline void MarkForUi(Transform* t, bool subtree) {
  if (t && !detail::uiMarksLost) detail::MarkForUiListed(t, subtree);
}
// The transform and the parent it hangs under (whose layout groups count it).
void MarkForUiWithParent(Transform* t);

// Moves the marks made since the last take into `out`. False when they are
// not the whole story and the taker must walk everything: another taker took
// the last ones, or marks were dropped (more than are kept, or of a
// transform no shared pointer owns).
bool TakeUiMarks(const void* taker, std::vector<UiMark>& out);
// Whether a take by `taker` would hand it anything to do: marks made since
// its last take, or word that it must walk everything.
bool UiMarksWaiting(const void* taker);

// Counts changes to which graphics a canvas holds and in what order, leaving
// out where they are: a UI object shown or hidden, a behaviour on one enabled
// or disabled, components added to or removed from one, an object becoming a
// UI object. Children added, removed or re-ordered move the tree stamps of
// the transforms above them instead. The event system keeps the graphics its
// casts test while this count and the canvases' tree stamps stand still.
void NoteUiStructureChange();
uint64_t UiStructureChangeCount();

}  // namespace engine
