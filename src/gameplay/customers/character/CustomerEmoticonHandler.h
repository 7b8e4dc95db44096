#pragma once
// The emoticon bubble over a customer character: a child of the character
// with its own animator and a face sprite. Nothing in the level shows it yet;
// the customer character finds it when it is created.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

enum class EmoticonType { Happy = 0, Sad = 1, Normal = 2, Angry = 3 };

struct EmoticonList {
  EmoticonType emoticonType = EmoticonType::Happy;
  engine::SpritePtr spEmoticon;
};

class CustomerEmoticonHandler : public engine::Behaviour {
  TRV_COMPONENT(CustomerEmoticonHandler, "CustomerEmoticonHandler")
 public:
  // The trigger the bubble's animator gets, whatever face is asked for: the
  // game always sets the name of the first emoticon type.
  static constexpr const char* kShowTrigger = "Happy";

  engine::Ref<engine::Animator> emoticonAnim;  // its object is the bubble
  engine::Ref<engine::SpriteRenderer> imgEmoticon;
  std::vector<EmoticonList> emoticonList;

  // Shows the bubble with the face of the first entry of that type; a type
  // without an entry keeps the face the bubble had.
  void ShowEmoticon(EmoticonType emoticonType);
  void HideEmoticonBg();
};
