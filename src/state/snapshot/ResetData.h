#pragma once
// One side of the cloud-data choice popup: the cloud copy's or the device's
// level, coins and gems with their comparison bars. A plain record of the
// popup's widgets; a widget that is not set is skipped.

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct ResetData {
  engine::Ref<engine::ui::Text> xp;
  engine::Ref<engine::ui::Text> coins;
  engine::Ref<engine::ui::Text> gems;
  engine::Ref<engine::ui::Text> time;
  // Filled bars: 1 for the side that is ahead, 0.5 otherwise, 0 for nothing.
  engine::Ref<engine::ui::Image> xpProgressBar;
  engine::Ref<engine::ui::Image> coinsProgressBar;
  engine::Ref<engine::ui::Image> gemsProgressBar;
  engine::Ref<engine::ui::Image> parentBg;
  engine::Ref<engine::ui::Image> xpImage;
  engine::Ref<engine::ui::Image> coinsImage;
  engine::Ref<engine::ui::Image> gemsImage;
};
