#pragma once
// Small helpers shared by the level map's source files; not part of its interface.

#include <memory>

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
#include "ui/sound/SoundManager.h"

class LevelSelection;
class LevelSelectionServices;

namespace levelmap_detail {

// ShownSelf where a popup or widget counts as shown by its own flag.
using engine::ParentOf;
using engine::SetShown;
using engine::ShownInHierarchy;
using engine::ShownSelf;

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
