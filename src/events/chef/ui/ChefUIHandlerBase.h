#pragma once
// What both chef challenges' screen handlers hold alike: the level's HUD
// (clock, lives, likes, tickets, the Tasty Pastry's count), the booster
// refill's price, the extra-life offer's texts, the pastry's effects, the
// extra-life and Tasty Pastry settings and the run's screen flags. Each
// challenge's handler (SuperChefUIHandler, PelbinEventUIHandler) adds its
// own popups and views.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "events/chef/ChefParticles.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

namespace events::chef::ui {

class ChefUIHandlerBase : public engine::Behaviour {
 public:
  // Level HUD (its root goes under the level's chef HUD).
  engine::Ref<engine::GameObject> levelHud;
  engine::Ref<engine::ui::Text> inGame_LifeCount, inGame_VedazaPastryCount, inGame_LevelTimer, inGame_Likes,
      inGame_Tickets;
  engine::Ref<engine::GameObject> TP_CountObject, TP_PlusButton, inGame_minusLikes, inGame_HeartBreak;
  // Booster refill.
  engine::Ref<engine::ui::Text> vedazaPastryRefillPriceText;
  // Extra life.
  engine::Ref<engine::ui::Text> extraLife_Count, extraLife_TicketCost, extraLife_TicketsCount, extraLife_LikesCount;

  // The Tasty Pastry's effects of this level screen (set in the view layout);
  // handed to the event for the trails' arrivals.
  engine::Ref<ChefParticleHandler> particleHandler;

  // --- Settings (the event data's prices and durations when it has them) ---
  static constexpr int kExtraLifeTicketCost = 10, kExtraLifeRefillValue = 3, kVedazaPastryRefillTicketCost = 10,
                       kTimeForProgressBarStandStill = 5;
  int iExtraLifeTicketCost = kExtraLifeTicketCost;
  int iExtraLifeRefillValue = kExtraLifeRefillValue;
  int iExtraLifeIncreaseInTimer = 10;
  int iVedazaPastryRefillTicketCost = kVedazaPastryRefillTicketCost;
  static constexpr int iVedazaPastryRefillCount = 3;
  static constexpr int TP_ExtraTimeToAdd = 5;
  int TP_TimeForProgressBarStandStill = kTimeForProgressBarStandStill;

  // --- State ---
  bool tapped = false;
  bool audioPlayed = false;
  bool analyticsSent = false;
  int iPrograssBarTimer = 0;
};

}  // namespace events::chef::ui
