#pragma once
// A cached loader for assets packaged with the app: text assets from the
// packaged resources and sprites (engine::Sprites::Find). What a path loaded
// is kept, so the next load of it costs nothing; a path that found nothing is
// looked up again next time.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "content/assets/AssetHandlerTypes.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Resources.h"

namespace Vessik::Engine::AssetHandler {

class ResourcesExtensions {
 public:
  // What a path loaded: at most one of the two is set.
  struct LoadedObject {
    std::shared_ptr<engine::TextAsset> text;
    engine::SpritePtr sprite;
    bool missing() const { return !text && !sprite; }
  };

  // T is engine::TextAsset or engine::Sprite. Null for an empty path, for a
  // path that holds nothing, and for a path whose kept asset is another type.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    static_assert(std::is_same_v<T, engine::TextAsset> || std::is_same_v<T, engine::Sprite>,
                  "packaged assets are text assets or sprites");
    if (path.empty()) return nullptr;
    const std::string key(path);
    if (auto kept = loadedObjects.find(key); kept != loadedObjects.end() && !kept->second.missing())
      return Pick<T>(kept->second);
    LoadedObject loaded;
    if constexpr (std::is_same_v<T, engine::TextAsset>) {
      loaded.text = engine::Resources::Load(path);
    } else {
      loaded.sprite = engine::Sprites::Find(path);
    }
    loadedObjects[key] = loaded;
    return Pick<T>(loaded);
  }
  // Load<T>(resourceAsset->resourcePath); null for no record.
  template <class T>
  static std::shared_ptr<T> Load(const ResourceAsset* resourceAsset) {
    return resourceAsset ? Load<T>(resourceAsset->resourcePath) : nullptr;
  }

  // Lets go of every kept asset (they are shared, so one still in use lives
  // on with its holder).
  static void ClearLoadedObjectCache() { loadedObjects.clear(); }

  static inline std::map<std::string, LoadedObject> loadedObjects;

  static void ResetForTests() { loadedObjects.clear(); }

 private:
  template <class T>
  static std::shared_ptr<T> Pick(const LoadedObject& o) {
    if constexpr (std::is_same_v<T, engine::TextAsset>) {
      return o.text;
    } else {
      return o.sprite;
    }
  }
};

}  // namespace Vessik::Engine::AssetHandler
