#include "scenes/seasonal/SeasonalScenes.h"

namespace seasonalscene {

void AddSeasonalToMenuScene(engine::GameObject* /*hostObject*/, MenuSystem* /*host*/, engine::GameObject* /*menuHUD*/) {
}

}  // namespace seasonalscene
