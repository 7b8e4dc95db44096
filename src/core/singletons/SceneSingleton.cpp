/*
 * Names a singleton's scene object and files it under its namespace objects, or just marks it to
 * survive scene loads, and words the singleton bases' messages. ApplyPersistence picks the
 * treatment from the class settings and PlaceInHierarchy does the filing. Both can run again for
 * an object already in place, since waking and the creating read each apply the settings, so their
 * steps must bear repeating.
 */
#include "core/singletons/SceneSingleton.h"

#include <vector>

namespace Vessik::Engine::Singleton::detail {

namespace {
// Returns at least one part, even for an empty name, so parts.back() is valid. The parts are views
// into fullName.
std::vector<std::string_view> SplitDots(std::string_view fullName) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t dot = fullName.find('.', start);
    parts.push_back(fullName.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}
}  // namespace

void ApplyPersistence(engine::GameObject* go, std::string_view fullName, PersitantInfo info) {
  if (!engine::IsAlive(go)) return;
  // changeHierarchy wins: a filed object hangs below a surviving root even when isDoNotDestroy is
  // false.
  if (info.isDoNotDestroy && !info.changeHierarchy) engine::DontDestroyOnLoad(go);
  if (info.changeHierarchy) PlaceInHierarchy(go, fullName);
}

void PlaceInHierarchy(engine::GameObject* go, std::string_view fullName) {
  const std::vector<std::string_view> parts = SplitDots(fullName);
  go->set_name(std::string(parts.back()));
  if (parts.size() == 1) {
    go->transform()->SetParent(nullptr);
    engine::DontDestroyOnLoad(go);
    return;
  }
  engine::GameObject* parent = nullptr;
  std::string path;
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    if (i > 0) path += '/';
    path += parts[i];
    // Reuses the objects an earlier singleton of the same namespace made. For "Corvane.Games.ZQ"
    // the paths looked up are "Corvane" and "Corvane/Games".
    engine::GameObject* node = engine::GameObject::Find(path);
    if (!node) {
      node = engine::GameObject::Create(std::string(parts[i]));
      if (parent) node->transform()->SetParent(parent->transform());
    }
    if (i == 0) {
      node->transform()->SetParent(nullptr);
      engine::DontDestroyOnLoad(node);
    }
    parent = node;
  }
  go->transform()->SetParent(parent->transform());
}

std::string QuitWarning(std::string_view fullName) {
  return "[Singleton] Me of '" + std::string(fullName) +
         "' already destroyed on application quit. Won't create again - returning null.";
}

std::string NoPrefabSettingsError(std::string_view fullName) {
  return "There is no Prefab Attribute for Singleton of type '" + std::string(fullName) + "'.";
}

std::string EmptyPrefabNameError(std::string_view fullName) {
  return "Prefab name is empty for Singleton of type '" + std::string(fullName) + "'.";
}

std::string MissingPrefabError(std::string_view prefabName, std::string_view fullName) {
  return "Could not find Prefab '" + std::string(prefabName) + "' on Resources for Singleton of type \"" +
         std::string(fullName) + "\".";
}

// Takes the type name first, while MissingPrefabError takes the prefab name first; both are
// string_views, so swapped arguments still compile.
std::string MissingComponentWarning(std::string_view fullName, std::string_view prefabName) {
  return "There wasn't a component of type '" + std::string(fullName) + "' on prefab '" + std::string(prefabName) +
         "'. Adding new one.";
}

}  // namespace Vessik::Engine::Singleton::detail
