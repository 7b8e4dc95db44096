#pragma once
// What the two chef challenges' screen handlers do alike: showing and
// filling their views, the screen state, the sounds, and the level's clock
// and customers touched by their boosters.

#include <optional>
#include <string>

#include "app/menusystem/StateID.h"
#include "app/sound/SoundState.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace events::chef {
class ChefParticleHandler;
}

namespace events::chef::ui::parts {

bool Shown(const engine::Ref<engine::GameObject>& go);
void Show(const engine::Ref<engine::GameObject>& go, bool shown);
// The object and its parent (the popup canvases' roots).
void ShowWithParent(engine::GameObject* go, bool shown);
void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value);
void SetFill(const engine::Ref<engine::ui::Image>& image, float fill);
// Shown again from the start (its animation plays once more).
void Replay(const engine::Ref<engine::GameObject>& go);

// The Tasty Pastry on the level's HUD: the `count` held with its badge, or
// the plus to buy more when none is left.
void ShowPastryCount(const engine::Ref<engine::ui::Text>& countText, const engine::Ref<engine::GameObject>& badge,
                     const engine::Ref<engine::GameObject>& plus, int count);
// The pastry button's attention animation; it does not start while the
// refill popup is up, and a stopped button is back to its size.
void PlayPastryAttention(const engine::Ref<engine::GameObject>& button,
                         const engine::Ref<engine::GameObject>& refillPopup, bool play);

void PlaySfx(SoundState sound);
void PlayTap();
void MuteEffects(bool mute);
void CloudSave();

std::optional<StateID> Screen();
bool ScreenIs(StateID id);

// Whether an icon lesson must wait: a popup of the queue, another lesson, a
// player level-up (its screen comes a moment after the map clears) or one of
// the city map's own popups and offers shows. A lesson started under one lays
// its message over that screen's buttons and leaves nothing to tap.
bool IconLessonMustWait();
void ChangeScreen(StateID id, bool fromBack);

// The Tasty Pastry's burst with its trails to the waiting customers; the
// trails leave the booster's `button`.
void StartPastryTrails(ChefParticleHandler& particles, const engine::GameObject* button);

// The level clock's start moved by `seconds`: later is more time left.
void MoveLevelClock(float seconds);
// The Tasty Pastry's gift to the customers standing at the counter: their
// patience full again. One still walking in or already leaving keeps its own.
void RefillStandingCustomersPatience();

// An event data's price or duration into a screen's setting; one of nothing
// or less would give the booster away, so the screen's own figure stays,
// logged with `event` and the data's `key`.
void TakeSetting(int& setting, int value, int fallback, const char* event, const char* key);

}  // namespace events::chef::ui::parts
