#pragma once
// One street kitchen's sprite holder, as the street sprite binding fills it
// at every level start. How holders keep their sprites and the names they are
// bound from is said in SpriteHolders.h, beside the records and appliance
// holders several streets share.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

// Street 18, the Brazil kitchen (BrazilKitchenManager); scene names. Its deep
// fryer and pot are the shared HandCutChipsFryer and CrumpetPanmaker.
class BrazilKitchenManagerSprites : public engine::Behaviour {
 public:
  // The feijoada pot's pictures by level, each with its name list.
  struct PorkingSprite {
    std::vector<engine::SpritePtr> broth;
    std::vector<std::string> brothName;
    std::vector<engine::SpritePtr> broth_beans;
    std::vector<std::string> broth_beansName;
    std::vector<engine::SpritePtr> broth_Pork;
    std::vector<std::string> broth_PorkName;
    std::vector<engine::SpritePtr> broth_Beans_Pork;
    std::vector<std::string> broth_Beans_PorkName;
    std::vector<engine::SpritePtr> cookedFejioada;
    std::vector<std::string> cookedFejioadaName;
    std::vector<engine::SpritePtr> burntFejioada;
    std::vector<std::string> burntFejioadaName;
    std::vector<engine::SpritePtr> fejioadaServing;
    std::vector<std::string> fejioadaServingName;
  };
  std::vector<engine::SpritePtr> orangesChunkSprite;
  std::vector<std::string> orangesChunkSpriteName;
  std::vector<engine::SpritePtr> chardChunkSprite;
  std::vector<std::string> chardChunkSpriteName;
  std::vector<engine::SpritePtr> salsaChunkSprite;
  std::vector<std::string> salsaChunkSpriteName;
  std::vector<engine::SpritePtr> porkChunkSprite;
  std::vector<std::string> porkChunkSpriteName;
  std::vector<engine::SpritePtr> beansChunkSprite;
  std::vector<std::string> beansChunkSpriteName;
  std::vector<engine::SpritePtr> brothChunkSprite;
  std::vector<std::string> brothChunkSpriteName;
  std::vector<engine::SpritePtr> lemonadeDeliverySprites;
  std::vector<std::string> lemonadeDeliverySpritesName;
  std::vector<engine::SpritePtr> orangesDeliverySprites;
  std::vector<std::string> orangesDeliverySpritesName;
  std::vector<engine::SpritePtr> chardDeliverySprites;
  std::vector<std::string> chardDeliverySpritesName;
  std::vector<engine::SpritePtr> salsaDeliverySprite;
  std::vector<std::string> salsaDeliverySpriteName;
  std::vector<engine::SpritePtr> plateSprites;
  std::vector<std::string> plateSpritesName;
  std::vector<engine::SpritePtr> stoveSprite;
  std::vector<std::string> stoveSpriteName;
  std::vector<engine::SpritePtr> AcarajeCooked;
  std::vector<std::string> cookedAcarajeSpriteName;
  std::vector<engine::SpritePtr> storageSprite;
  std::vector<std::string> storageSpriteName;
  std::vector<engine::SpritePtr> papayaCreamDeliverySprite;
  std::vector<std::string> papayaCreamDeliverySpriteName;
  std::vector<engine::SpritePtr> prepPanSprites;
  std::vector<std::string> prepPanSpritesName;
  PorkingSprite porkDishSprite;
};
