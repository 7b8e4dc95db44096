#pragma once
// The reward tower's page of the developer panel (developer builds only): the
// week's phase, the time left in it, the week's start and the server clock,
// the skillets held and the stage of the run; the skillets the next run needs
// granted; the run reset (stage 0, nothing gathered, the free continue back,
// no paid run this week; the skillets, the free run and the run id stay); the
// reward groups the record's stages name, each with what it pays; and the
// remote record's cached text on the clipboard. Everything it saves goes
// through the tower's game record, cloud copy included. Its library exists
// only in the builds that carry the developer tools.

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "events/kit/EventDevPage.h"
#include "events/tower/TowerConfig.h"
#include "events/tower/TowerManager.h"

namespace events::tower {

// The reward groups a record's stages and grand reward name, in order, each
// once, with what the reward tables pay for it ("rg_1: 100 Coins").
std::string RewardGroupsText(const ZadudUvAruziraFirebaseData& config);

class TOFDebugTool : public kit::EventDevPage {
  TRV_COMPONENT(TOFDebugTool, "TOFDebugTool")

 public:
  engine::Ref<engine::ui::Text> skillets;
  engine::Ref<engine::ui::Text> stage;
  // What LoadRewardData found, for the developer to read.
  engine::Ref<engine::ui::Text> tOFRewardData;

  void LoadRewardData();
  void GetSkillet();
  void ResetLocal();
  void GetFireBaseJson();

 protected:
  Clock ReadClock() const override;
  void RefreshMore() override;
};

}  // namespace events::tower
