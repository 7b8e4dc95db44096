#pragma once
// One chapter heading on screen: the spread's heading, or the one printed on
// the turning sheet. The "animated" title and banner are the copies the
// heading animation moves during a turn.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class HeadingBanner : public engine::Behaviour {
  TRV_COMPONENT(HeadingBanner, "HeadingBanner")

 public:
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::ui::Text> animatedTitle;
  engine::Ref<engine::ui::Image> banner;
  engine::Ref<engine::ui::Image> animatedBanner;
  engine::Ref<engine::ui::Image> background;
  engine::Ref<engine::ui::Image> midground;
  engine::Ref<engine::ui::Image> foreground;
};
