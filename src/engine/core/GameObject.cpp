/*
 * Builds scene objects, keeps their component tables and active flags in step, and searches the
 * loaded scenes by name, path or tag. Changes to the component list end in ComponentsChanged,
 * which empties the lookup table that Lookup fills again on demand. Changes of activity go through
 * RecomputeActive, which settles the flags of a whole subtree before the engine hears of them. The
 * name searches share PathParts and matchesPath and walk shown objects only.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/FindEach.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/UiMarks.h"

namespace engine {

// Leaves transform_ null until Create fills it in, which is why several methods here test it
// first.
GameObject::GameObject(std::string name) : Object(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  Engine& engine = Engine::Current();
  auto go = std::make_shared<GameObject>(std::move(name));
  auto t = std::make_shared<Transform>();
  go->transform_ = t.get();
  t->gameObject_ = go.get();
  // The Transform goes in directly as the first component, without AttachComponent, so neither
  // Attached() nor OnComponentAdded runs for it.
  go->components_.push_back(std::move(t));
  go->ComponentsChanged();
  GameObject* raw = go.get();
  if (parent) {
    parent->children_.push_back(go);
    raw->transform_->parent_ = parent;
    parent->NoteTreeChange();
    MarkForUi(parent, false);
  } else {
    engine.AdoptRoot(go, nullptr);
  }
  // The object must already hang in the tree here, as its scene is found through its root.
  // activeInHierarchy_ starts false, so an object that comes up shown is reported to the engine as
  // activated.
  raw->RecomputeActive(parent ? parent->gameObject()->activeInHierarchy() : true);
  return raw;
}

void GameObject::set_name(std::string n) {
  name_ = std::move(n);
  // A path of names below an ancestor may now lead here, or no longer.
  if (transform_) transform_->NoteTreeChange();
}

// Only the root's scene_ counts for an object in a tree; a child's own scene_ is not read.
Scene* GameObject::scene() const {
  const Transform* root = transform_ ? transform_->root() : nullptr;
  return root ? root->gameObject()->scene_ : scene_;
}

GameObject* GameObject::parentObject() const {
  return transform_ && transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

void GameObject::AttachComponent(std::shared_ptr<Component> c) {
  if (!alive()) throw MissingReferenceException("AddComponent on a destroyed object");
  c->gameObject_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  // The table is emptied before Attached() runs, so a lookup made from there already takes in the
  // new component.
  ComponentsChanged();
  raw->Attached();
  if (auto* e = Engine::TryCurrent()) e->OnComponentAdded(*raw);
}

void GameObject::ComponentsChanged() {
  lookups_.clear();
  componentsStamp_ = NextChangeStamp();
  MarkForUiWithParent(transform_);
  NoteUiChange();
  NoteLayoutChange();
  if (transform_ && transform_->uiWatched()) NoteUiStructureChange();
}

const std::vector<void*>* GameObject::KnownLookup(const std::type_info& type) const {
  for (const LookupEntry& e : lookups_)
    if (e.type == &type) return &e.found;
  return nullptr;
}

// The reference returned points into lookups_: a lookup of a new type may move it and
// ComponentsChanged destroys it, so don't hold it across either. A type with no match gets an
// empty entry, so asking again costs no new casts.
const std::vector<void*>& GameObject::Lookup(const std::type_info& type, void* (*cast)(Component*)) const {
  // Pointer identity of the type_info is enough for a key: a second
  // type_info object for the same type only costs a second entry.
  for (const LookupEntry& e : lookups_)
    if (e.type == &type) return e.found;
  LookupEntry entry{&type, {}};
  for (auto& c : components_)
    if (void* p = cast(c.get()); p && c->alive()) entry.found.push_back(p);
  lookups_.push_back(std::move(entry));
  return lookups_.back().found;
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  NoteUiChange();  // a layout group counts its children by their own flag
  MarkForUiWithParent(transform_);
  GameObject* p = parentObject();
  // Under an inactive parent only activeSelf_ changes: the recomputed flag stays false, both lists
  // stay empty and no callback is sent.
  RecomputeActive(p ? p->activeInHierarchy() : true);
}

// Sets activeInHierarchy for this subtree first, then delivers the callbacks
// in depth-first order, so every callback sees the final flags.
void GameObject::RecomputeActive(bool parentActive) {
  std::vector<GameObject*> turnedOn, turnedOff;
  auto walk = [&](auto& self, GameObject* g, bool pa) -> void {
    Scene* s = g->scene();
    // An object is shown only if its parent is, its own flag is set and its scene is loaded, so
    // one without a scene stays inactive.
    bool now = pa && g->activeSelf_ && s && s->isLoaded();
    if (now != g->activeInHierarchy_) {
      g->activeInHierarchy_ = now;
      (now ? turnedOn : turnedOff).push_back(g);
    }
    // Children are visited even when this object's flag stayed the same, so the whole subtree is
    // brought up to date.
    for (auto& c : g->transform_->children_) self(self, c.get(), now);
  };
  walk(walk, this, parentActive);
  if (!turnedOn.empty() || !turnedOff.empty()) {
    NoteUiChange();
    NoteActivityChange();
    MarkForUiWithParent(transform_);
    auto isUi = [](const GameObject* g) { return g->transform_->uiWatched(); };
    if (std::any_of(turnedOn.begin(), turnedOn.end(), isUi) || std::any_of(turnedOff.begin(), turnedOff.end(), isUi))
      NoteUiStructureChange();
  }
  Engine* engine = Engine::TryCurrent();
  // Without an engine the flags are still set, but nobody is told.
  if (!engine) return;
  // Within each list a parent comes before its children, since the walk notes an object before
  // going down.
  for (GameObject* g : turnedOff) engine->OnDeactivated(*g);
  for (GameObject* g : turnedOn) engine->OnActivated(*g);
}

void GameObject::SendMessage(std::string_view methodName) {
  // GetComponents returns a list of its own, so a called method that adds components does not
  // disturb this loop.
  for (auto* b : GetComponents<Behaviour>()) MethodRegistry::Call(b, methodName);
}

void GameObject::BroadcastMessage(std::string_view methodName) {
  for (auto* b : GetComponentsInChildren<Behaviour>(false)) MethodRegistry::Call(b, methodName);
}

// Compares from the last part upward: for "A/B/C", g must be named C, its parent B and the next
// one A. cur stops at the object matching the first part, so the rooted test asks whether A itself
// has no parent. Unrooted, the same path also matches below X in "X/A/B/C".
static bool matchesPath(GameObject* g, const std::vector<std::string_view>& parts, bool rooted) {
  GameObject* cur = g;
  for (size_t i = parts.size(); i-- > 0;) {
    if (!cur || cur->name() != parts[i]) return false;
    if (i > 0) cur = cur->parentObject();
  }
  return !rooted || cur->parentObject() == nullptr;
}

// A name or path "A/B/C" split at its slashes; a leading "/" roots it.
static std::vector<std::string_view> PathParts(std::string_view nameOrPath, bool& rooted) {
  // "/A/B" gives rooted with the parts A and B. Even an empty text gives one empty part, so
  // callers may use parts.back() unchecked. The parts are views into the caller's text, which must
  // outlive them.
  rooted = !nameOrPath.empty() && nameOrPath.front() == '/';
  if (rooted) nameOrPath.remove_prefix(1);
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t slash = nameOrPath.find('/', start);
    parts.push_back(nameOrPath.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return parts;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  bool rooted = false;
  const std::vector<std::string_view> parts = PathParts(nameOrPath, rooted);
  // Walked in place, in AllSceneObjects' order, and left at the first match:
  // the lessons and screens ask for names that are not shown at every turn.
  GameObject* found = nullptr;
  for (Scene* s : Engine::Current().loadedScenes())
    for (GameObject* root : s->GetRootGameObjects()) {
      root->WalkDepthFirst(false, [&](const GameObject& g) {
        auto* candidate = const_cast<GameObject*>(&g);
        // The last name is compared first, which turns most objects away before any parent is
        // looked at. Returning true goes on with the walk.
        if (g.name() != parts.back() || !matchesPath(candidate, parts, rooted)) return true;
        found = candidate;
        return false;
      });
      if (found) return found;
    }
  return nullptr;
}

void FindEach(std::span<const std::string_view> paths, std::span<GameObject*> found) {
  struct Search {
    std::vector<std::string_view> parts;
    bool rooted = false;
  };
  std::vector<Search> searches(paths.size());
  for (size_t i = 0; i < paths.size(); ++i) {
    searches[i].parts = PathParts(paths[i], searches[i].rooted);
    // Null marks a search as still open, so whatever the caller left in found has to be cleared
    // before the walk.
    found[i] = nullptr;
  }
  // The same walk as Find's, so each search keeps the first match Find
  // would meet; it ends once every search has its answer.
  size_t open = paths.size();
  for (Scene* s : Engine::Current().loadedScenes()) {
    for (GameObject* root : s->GetRootGameObjects()) {
      root->WalkDepthFirst(false, [&](const GameObject& g) {
        auto* candidate = const_cast<GameObject*>(&g);
        // The loop does not stop at a match, because one object can answer several searches, such
        // as "B" and "A/B".
        for (size_t i = 0; i < searches.size(); ++i)
          if (!found[i] && g.name() == searches[i].parts.back() &&
              matchesPath(candidate, searches[i].parts, searches[i].rooted)) {
            found[i] = candidate;
            --open;
          }
        return open > 0;
      });
      if (open == 0) return;
    }
  }
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* g : AllSceneObjects(false))
    if (g->tag_ == tag) out.push_back(g);
  return out;
}

// Gives the object FindGameObjectsWithTag would list first, without building the list of matches.
GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (GameObject* g : AllSceneObjects(false))
    if (g->tag_ == tag) return g;
  return nullptr;
}

}  // namespace engine
