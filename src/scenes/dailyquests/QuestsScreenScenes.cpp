#include "scenes/dailyquests/QuestsScreenScenes.h"

namespace dailyquestsscene {

void AddQuestsScreenToMenuScene(engine::GameObject*, MenuSystem*, engine::GameObject*) {}

}  // namespace dailyquestsscene
