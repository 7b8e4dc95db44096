#pragma once
// The identity of one feature icon in a HUD side column. Its feature shows and
// hides the icon; every show and hide raises AEvent, on which the columns count
// their visible icons again.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "ui/sidehud/HUDItems.h"

class HUDScrollItem : public engine::Behaviour {
  TRV_COMPONENT(HUDScrollItem, "HUDScrollItem")

  // Raised whenever any icon is enabled or disabled.
  static inline engine::Event<> AEvent;
  // Drops every handler of AEvent.
  static void ResetForTests();

  HUDItems HUDId = HUDItems::Leaderboard;

  void OnEnable() override;
  void OnDisable() override;
};
