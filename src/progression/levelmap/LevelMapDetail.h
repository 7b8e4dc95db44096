#pragma once
// Small helpers shared by the level map's source files; not part of its interface.

#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "contracts/Leagues.h"
#include "contracts/LevelMapLive.h"
#include "contracts/LevelReplay.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/levelmap/LevelMapRules.h"
#include "state/global/Global.h"

class LevelSelection;
class LevelSelectionServices;

namespace levelmap_detail {

// ShownSelf where a popup or widget counts as shown by its own flag.
using engine::ParentOf;
using engine::SetShown;
using engine::ShownInHierarchy;
using engine::ShownSelf;

// The object of a component still alive; none once it has gone.
inline engine::GameObject* ObjectOf(engine::Component* c) { return engine::IsAlive(c) ? c->gameObject() : nullptr; }

inline void SetShownWithParent(engine::GameObject* go, bool on) {
  SetShown(go, on);
  SetShown(ParentOf(go), on);
}

// The seasonal event's candy marker: the second child of an event-track level's
// star holder (the first is the level's star, the carnival's ticket).
inline engine::GameObject* EventMarkerOf(engine::GameObject* holder) {
  if (!engine::IsAlive(holder) || holder->transform()->childCount() < 2) return nullptr;
  return holder->transform()->GetChild(1)->gameObject();
}

inline void PlaySfx(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

// table[index], or `fallback` outside the table.
template <class T>
T At(const std::vector<T>& table, int index, T fallback) {
  return index >= 0 && index < static_cast<int>(table.size()) ? table[index] : fallback;
}

inline bool IsStreet(int street) { return street >= 0 && street <= levelmap::kLastStreet; }

inline bool LevelMapIsCurrent() {
  MenuSystem* host = MenuSystem::instance();
  return host && host->currentStateID == StateID::LevelSelectionState;
}

// The truck's poof is heard only over the map itself, with nothing else going on.
inline void PlayPoof() {
  if (LevelMapIsCurrent() && !Global::isPlayerLevelUp() && !MenuSystem::isBackDisabled)
    PlaySfx(SoundState::SFX_TRUCK_POOF);
}

inline void SetButtonSprite(engine::GameObject* button, const engine::SpritePtr& sprite) {
  if (!engine::IsAlive(button)) return;
  if (auto* image = button->GetComponent<engine::ui::Image>()) image->set_sprite(sprite);
}

// Attached under a new parent, keeping its local x and y, at z 0.
inline void AttachKeepingLocalXY(engine::GameObject* child, engine::Transform* parent) {
  if (!engine::IsAlive(child) || !parent) return;
  child->transform()->SetParent(parent, false);
  const engine::Vector3 p = child->transform()->localPosition();
  child->transform()->set_localPosition({p.x, p.y, 0});
}

inline void SetText(engine::ui::Text* text, const std::string& value) {
  if (engine::IsAlive(text)) text->set_text(value);
}

inline const char* TrueFalse(bool value) { return value ? "True" : "False"; }

inline contracts::Leagues& Leagues() { return contracts::Get<contracts::Leagues>(); }
inline contracts::LevelReplay& Replay() { return contracts::Get<contracts::LevelReplay>(); }
inline contracts::DailyChallenge& DailyChallenge() { return contracts::Get<contracts::DailyChallenge>(); }
inline contracts::Tutorial& OnBoarding() { return contracts::Get<contracts::Tutorial>(); }

inline bool OnBoardingPlaying() { return OnBoarding().onBoardingPlaying(); }
// A step plays and it is this one.
inline bool OnBoardingAt(InGameBoardingIDs step) {
  contracts::Tutorial& tutorial = OnBoarding();
  return tutorial.onBoardingPlaying() && tutorial.currentBoardingID() == step;
}

// The links the live map answers, bound weakly to it, installed through
// `installed` (its RemoveAll takes out those that are still its own).
std::shared_ptr<LevelSelectionServices> InstallServices(LevelSelection* map, engine::ServiceSet& installed);

}  // namespace levelmap_detail
