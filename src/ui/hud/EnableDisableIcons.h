#pragma once
// Shows each HUD icon of a group only on the screens listed for the group,
// with the referral, restaurant-offer and daily-quest icons' own rules. It
// follows every screen change (MenuSystem::OnStateChanged) one frame later.

#include <optional>
#include <vector>

#include "app/menusystem/StateID.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class EnableDisableIcons : public engine::Behaviour {
  TRV_COMPONENT(EnableDisableIcons, "EnableDisableIcons")
 public:
  // The icons it governs; unset when the scene gave it no list (logged).
  std::optional<std::vector<engine::Ref<engine::GameObject>>> iconsList;
  // The screens on which the icons are shown.
  std::vector<StateID> allowedStates;

  void OnEnable() override;
  void OnDisable() override;
  // The screen handler: applies the rules for screen s in the next frame.
  void OnStateChanged(StateID s);
  // The rules for screen s, now.
  void ApplyIcons(StateID s);
};
