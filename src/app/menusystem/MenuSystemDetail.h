#pragma once
// Small helpers shared by the host's source files; not part of its interface.

#include <string>
#include <string_view>

#include "app/menusystem/MenuSystemLinks.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/text/DateTime.h"
#include "state/global/Global.h"

namespace menusystem_detail {

using engine::ParentOf;
using engine::SetShown;

// An object and the object it sits under, shown or hidden together.
inline void SetShownWithParent(engine::GameObject* go, bool on) {
  SetShown(go, on);
  SetShown(ParentOf(go), on);
}

inline std::string ActiveSceneName() { return engine::SceneManager::GetActiveScene().name(); }

// The merge event module runs in scenes whose name holds "Merge".
inline bool InMergeScene() { return ActiveSceneName().find("Merge") != std::string::npos; }

// ServerDataHandler.OpenDemoLevel: a brand-new player's demo level is being played.
inline bool OpenDemoLevel() { return Global::OpenDemoLevel(); }

// The session handler's server time; the device's local time without one.
inline engine::DateTime ServerNow() { return contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp(); }

inline void PlaySfx(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

inline void PlayTap() { PlaySfx(SoundState::SFX_BUTTON_TAP); }

inline void SendEvent(contracts::AnalyticsEventName eventName) {
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(eventName);
}

}  // namespace menusystem_detail
