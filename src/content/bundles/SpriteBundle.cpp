#include "content/bundles/SpriteBundle.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

void SpriteBundle::OnGetSpriteName() {
  std::string name;
  if (auto* renderer = GetComponent<engine::SpriteRenderer>()) {
    if (renderer->sprite()) name = renderer->sprite()->name();
  } else if (auto* image = GetComponent<engine::ui::Image>()) {
    if (image->sprite()) name = image->sprite()->name();
  }
  if (!name.empty()) spriteName = std::move(name);
}
