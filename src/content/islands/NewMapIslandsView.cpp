/*
 * Builds the new map's screen in code: a sea-coloured root filling its parent, the island and
 * building-site pictures on it, and a loader that is given both lists. The returned view keeps
 * pointers to these parts.
 */
#include "content/islands/NewMapIslandsView.h"

#include <string>

#include "content/islands/NewMapConstants.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace Corvane::Tarvello::NewMapExpansion::Ui {

namespace {

using engine::ui::RectTransform;

// The sprite is looked up by name and keeps its proportions within the given size. Pictures take
// no raycasts, so they do not block input meant for what lies behind them.
engine::ui::Image* Picture(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                           engine::Vector2 position, std::string_view spriteName) {
  engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
  RectTransform* rect = RectTransform::Ensure(go);
  rect->set_sizeDelta(size);
  rect->set_anchoredPosition(position);
  auto* image = go->AddComponent<engine::ui::Image>();
  image->set_sprite(engine::Sprites::Get(spriteName));
  image->set_preserveAspect(true);
  image->set_raycastTarget(false);
  return image;
}

}  // namespace

NewMapIslandsView NewMapIslandsView::Build(engine::ui::Canvas* canvas) { return Build(canvas->transform(), nullptr); }

NewMapIslandsView NewMapIslandsView::Build(engine::Transform* parent, engine::GameObject* loaderHost) {
  NewMapIslandsView view;
  // Built whole before the loader wakes, so it sees its pictures when enabled.
  engine::ConstructionScope scope;
  engine::GameObject* root = engine::GameObject::Create("NewMapScreen", parent);
  RectTransform* rect = RectTransform::Ensure(root);
  // Anchors at opposite corners with zero offsets make the root follow its parent's size.
  rect->set_anchorMin({0, 0});
  rect->set_anchorMax({1, 1});
  rect->set_offsetMin({0, 0});
  rect->set_offsetMax({0, 0});
  auto* sea = root->AddComponent<engine::ui::Image>();
  sea->set_color(kSeaColor);
  view.root = root;
  view.sea = sea;

  // Index 0 gives "Island_1" as both object and sprite name. There are four names, so
  // kIslandPositions must not hold more than four entries.
  for (size_t i = 0; i < kIslandPositions.size(); ++i) {
    const std::string_view name = NewMapConstants::MapAssetObjName[i];
    view.islands.emplace_back(Picture(std::string(name), root, kIslandSize, kIslandPositions[i], name));
  }
  for (size_t i = 0; i < kSitePositions.size(); ++i)
    view.sites.emplace_back(Picture("BuildingSite" + std::to_string(i + 1), root, kSiteSize, kSitePositions[i],
                                    NewMapConstants::MappAssetConstructionName));

  // Without a host, as in the canvas overload, the loader sits on the root itself. Its lists are
  // filled while the construction scope is still open.
  auto* loader = (loaderHost ? loaderHost : root)->AddComponent<NewMapSpriteLoader>();
  loader->mapAssetObj = view.islands;
  loader->mapAssetConstructionObj = view.sites;
  view.loader = loader;
  return view;
}

}  // namespace Corvane::Tarvello::NewMapExpansion::Ui
