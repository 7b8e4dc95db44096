#pragma once
// The callbacks and records of the asset handler library.
//
// An asset is one object out of a content bundle: a sprite, a text asset or a
// template for Instantiate. A typed request names its type (engine::Sprite,
// engine::TextAsset, engine::GameObject) and its response holds the matching
// handle; an untyped request (AnyAsset, the default) takes the first asset of
// that name whatever its kind and gets the whole engine::BundleAsset.

#include <functional>
#include <string>
#include <vector>

#include "engine/bundle/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/json/JsonNode.h"
#include "engine/json/JsonRecord.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Resources.h"

namespace Vessik::Engine::AssetHandler {

// The type of an untyped request.
struct AnyAsset {};

enum class AssetKind { Any = 0, Sprite = 1, Text = 2, Template = 3 };

template <class T>
struct AssetTraits;
template <>
struct AssetTraits<AnyAsset> {
  using Handle = engine::BundleAsset;
  static constexpr AssetKind kind = AssetKind::Any;
  static Handle From(const engine::BundleAsset& asset) { return asset; }
};
template <>
struct AssetTraits<engine::Sprite> {
  using Handle = engine::SpritePtr;
  static constexpr AssetKind kind = AssetKind::Sprite;
  static Handle From(const engine::BundleAsset& asset) { return asset.sprite; }
};
template <>
struct AssetTraits<engine::TextAsset> {
  using Handle = std::shared_ptr<engine::TextAsset>;
  static constexpr AssetKind kind = AssetKind::Text;
  static Handle From(const engine::BundleAsset& asset) { return asset.text; }
};
template <>
struct AssetTraits<engine::GameObject> {
  using Handle = engine::Ref<engine::GameObject>;
  static constexpr AssetKind kind = AssetKind::Template;
  static Handle From(const engine::BundleAsset& asset) { return asset.prefab; }
};

// Whether an asset of a bundle entry's kind answers a request of `kind`.
bool KindMatches(AssetKind kind, engine::BundleEntryKind entryKind);

// AssetResponse<T> (typed) and AssetResponse<> (untyped).
template <class T = AnyAsset>
struct AssetResponse {
  typename AssetTraits<T>::Handle assetObject{};
};

// progress: 0 to 1.
using DownloadProgressDelegate = std::function<void(float progress)>;
// result: null when there is none; error: "" on success.
template <class T = AnyAsset>
using AssetDownloadCompleteDelegate =
    std::function<void(bool isSuccess, const AssetResponse<T>* result, const std::string& error)>;
template <class T>
using DataDownloadCompleteDelegate = std::function<void(bool isSuccess, const T& result, const std::string& error)>;

// What the handlers pass between their layers: the asset (null on failure).
using RawAssetComplete =
    std::function<void(bool isSuccess, const engine::BundleAsset* asset, const std::string& error)>;

// The addressable reference of an asset; only its GUID is read.
struct AssetReference {
  std::string AssetGUID;
};

struct ResourceAsset {
  TRV_JSON_FIELDS(ResourceAsset, name, assetPath, resourcePath, guid, type)
  std::string name;
  std::string assetPath;
  std::string resourcePath;
  std::string guid;
  std::string type;
  std::string ToString() const { return resourcePath; }
};

// The JSON file published beside each bundle. Only hash (the bundle's
// 128-bit content hash, 32 hexadecimal digits) and assetName are read.
struct CustomManifest {
  TRV_JSON_FIELDS(CustomManifest, tag, assetPath, assetName, dependencies, hash, version, customData, size)
  std::string tag;
  std::string assetPath;
  std::string assetName;
  std::vector<std::string> dependencies;
  std::string hash;
  std::string version;
  engine::JsonNode customData;
  float size = 0;
};

// Wraps a typed completion as the raw one the handlers call.
template <class T>
RawAssetComplete ToRaw(AssetDownloadCompleteDelegate<T> onComplete) {
  if (!onComplete) return nullptr;
  return
      [onComplete = std::move(onComplete)](bool isSuccess, const engine::BundleAsset* asset, const std::string& error) {
        if (!asset) {
          onComplete(isSuccess, nullptr, error);
          return;
        }
        AssetResponse<T> response{AssetTraits<T>::From(*asset)};
        onComplete(isSuccess, &response, error);
      };
}

}  // namespace Vessik::Engine::AssetHandler
