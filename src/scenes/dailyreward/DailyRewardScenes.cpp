/*
 * Builds the daily login reward popup, hidden, on a canvas of its own and hands its pieces to the
 * running DailyRewardService, which works with them from then on. The frame, balances, buttons,
 * tooltip, effect and loader are made at once, while the day items are left to a callback stored
 * in the parts. The button listeners hold no state: each asks for the current service at the
 * moment of the tap and does nothing without one. Child names matter here, because the callback
 * finds the controls by name to lift them over the days.
 */
#include "scenes/dailyreward/DailyRewardScenes.h"

#include <string>
#include <utility>
#include <vector>

#include "app/popups/PopUp.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "progression/dailyreward/DailyRewardService.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/views/SmallViews.h"

namespace dailyrewardscene {

namespace {

using namespace viewkit;
namespace ui = engine::ui;
using dailyreward::DailyRewardDayItem;
using dailyreward::DailyRewardPopupParts;
using dailyreward::DailyRewardService;
using engine::GameObject;

// Over the maps and their HUD, under the no-ads offer (100), the generic
// message popups and the purchase covers.
constexpr int kDailyRewardSortingOrder = 90;
// Used for the panel and for the loader, so the loader covers the panel exactly.
constexpr engine::Vector2 kPanelSize{1000, 600};
// The grid steps 230 across and 190 down, which leaves gaps of 30 and 20 between items. The
// highlight is 14 larger each way, so a larger day size soon makes neighbouring highlights touch.
constexpr engine::Vector2 kDaySize{200, 170};

// Days 1 to 4 on the upper row, 5 to 7 on the lower one.
engine::Vector2 DayPosition(int index) {
  // The index counts from 0: 0 gives x = -345 and 3 gives 345, so the row is centred on the panel.
  if (index < 4) return {-345.0f + 230.0f * static_cast<float>(index), 105.0f};
  // Index 4 gives x = -230 and 6 gives 230. An index of 7 would give 460, and its item would reach
  // past the panel's edge at 500.
  return {-230.0f + 230.0f * static_cast<float>(index - 4), -85.0f};
}

// Makes one day under the panel and returns references to its parts. The highlight is created
// before the item because later siblings draw over earlier ones.
DailyRewardDayItem BuildDay(int index, ui::Image* panel) {
  DailyRewardDayItem day;
  // Names and captions count from 1, so index 0 becomes "DailyRewardDay1" and "Day 1".
  const std::string number = std::to_string(index + 1);
  const engine::Vector2 at = DayPosition(index);
  // The highlight of the day that is due, behind the item.
  day.unlockImage = engine::Ref<GameObject>(Hidden(
      Panel("Highlight" + number, T(panel), {kDaySize.x + 14, kDaySize.y + 14}, at, palette::kOrange)->gameObject()));
  ui::Image* item = Panel("DailyRewardDay" + number, T(panel), kDaySize, at, palette::kPanelLight);
  day.item = engine::Ref<GameObject>(item->gameObject());
  Label("DayLabel", T(item), {180, 34}, {0, 62}, Style(24, palette::kText, true), "Day " + number);
  // The icons share one spot and one size, so all start hidden; whoever shows one must keep the
  // others off.
  auto icon = [&](const std::string& name, const std::string& sprite, bool grey) {
    ui::Image* picture = Picture(name, T(item), sprite, {72, 72}, {0, 8});
    if (grey) picture->set_color(palette::kGrey);
    return engine::Ref<GameObject>(Hidden(picture->gameObject()));
  };
  day.coins = icon("Coins", "Icon_Coin", false);
  day.coinsGrey = icon("CoinsGrey", "Icon_Coin", true);
  day.gems = icon("Gems", "Icon_Gem", false);
  day.gemGrey = icon("GemsGrey", "Icon_Gem", true);
  day.kCash = icon("KCash", "Icon_Trophy", false);
  day.kCashGrey = icon("KCashGrey", "Icon_Trophy", true);
  day.rewardValueText =
      engine::Ref<ui::Text>(Label("Amount", T(item), {180, 36}, {0, -55}, Style(28, palette::kCoin, true)));
  // The doubled reward counts up on it.
  day.rewardValueText->gameObject()->AddComponent<Corvane::Tarvello::Utilities::NumberAnimator>();
  // A lock over the days still to come, a tick over those paid.
  day.lockImage = engine::Ref<GameObject>(Picture("Lock", T(item), "Icon_Lock", {36, 36}, {-70, 62})->gameObject());
  // Unlike the lock, which starts visible, the tick starts hidden: a fresh item reads as a day
  // still to come until its state is applied.
  ui::Image* tick = Panel("Claimed", T(item), {44, 44}, {70, 62}, palette::kGreen);
  Label("Tick", T(tick), {44, 44}, {}, Style(26, palette::kText, true), "OK");
  day.claimedImage = engine::Ref<GameObject>(Hidden(tick->gameObject()));
  auto* animator = item->gameObject()->AddComponent<engine::Animator>();
  animator->set_runtimeAnimatorController(TriggerController("DailyRewardDay", "Idle", {"Activation"}));
  day.animator = engine::Ref<engine::Animator>(animator);
  return day;
}

}  // namespace

// Leaves its three parameters unused, since the popup hangs on its own root canvas. Without a
// service nothing is built.
void AddDailyRewardToMenuScene(engine::GameObject*, MenuSystem*, engine::GameObject*) {
  DailyRewardService* service = DailyRewardService::Current();
  if (!service) return;
  engine::ConstructionScope scope;
  ui::Canvas* canvas = RootCanvas("DailyRewardCanvas", kDailyRewardSortingOrder);
  GameObject* popup = Fill("DailyRewardPopup", T(canvas))->gameObject();
  // Switched off before its children are added, so the half-built popup never shows.
  popup->SetActive(false);
  // The popup queue's entry; the queue opens the popup in its turn.
  PopUp::AddTo(popup, PopupItemList::DailyRewards);
  Dimmer("Dim", T(popup));
  ui::Image* panel = Panel("Panel", T(popup), kPanelSize, {}, palette::kPanel);
  LocalisedLabel("Title", T(panel), "dailyReward", {640, 60}, {0, 250}, Style(40, palette::kText, true));

  DailyRewardPopupParts parts;
  parts.dailyRewardPopUp = engine::Ref<GameObject>(popup);
  // The days are made at the popup's first opening, under its buttons, balances and tooltip.
  parts.buildDays = [at = engine::Ref<ui::Image>(panel)] {
    std::vector<DailyRewardDayItem> days;
    // The panel can be gone by the time the callback runs; an empty list is returned then.
    ui::Image* shown = at.get();
    if (!shown) return days;
    for (int i = 0; i < DailyRewardService::kRewardDays; ++i) days.push_back(BuildDay(i, shown));
    // The new days are the panel's last children and would draw over the controls. The tooltip,
    // for one, spans y -195 to -125 while the lower row reaches down to -170. Moving each control
    // to the end in this order also fixes their order among themselves; a name that isn't found is
    // skipped.
    for (const char* above :
         {"CoinIcon", "Coins", "GemIcon", "Gems", "DailyRewardClaimButton", "DailyRewardDoubleButton",
          "DailyRewardCloseButton", "DailyRewardTooltip", "DoubledEffect"})
      if (engine::Transform* t = T(shown)->Find(above)) t->SetAsLastSibling();
    return days;
  };

  // The balances, top left of the panel.
  const LabelStyle left{26, ui::TextAnchor::MiddleLeft, palette::kText, ui::FontStyle::Bold};
  Picture("CoinIcon", T(panel), "Icon_Coin", {32, 32}, {-440, 250});
  parts.menuHUDCoins = engine::Ref<ui::Text>(Label("Coins", T(panel), {160, 36}, {-340, 250}, left));
  Picture("GemIcon", T(panel), "Icon_Gem", {32, 32}, {-440, 212});
  parts.menuHUDGold = engine::Ref<ui::Text>(Label("Gems", T(panel), {160, 36}, {-340, 212}, left));

  ui::Button* claim =
      TextButton("DailyRewardClaimButton", T(panel), "claim", {300, 80}, {-170, -235}, palette::kGreen, 30);
  claim->onClick.AddListener([] {
    if (DailyRewardService* s = DailyRewardService::Current()) s->ClaimAmount();
  });
  parts.btnClaimWithoutAds = engine::Ref<ui::Button>(claim);
  ui::Button* twice =
      TextButton("DailyRewardDoubleButton", T(panel), "claimDouble", {300, 80}, {170, -235}, palette::kGreen, 30);
  twice->onClick.AddListener([] {
    if (DailyRewardService* s = DailyRewardService::Current()) s->OnDoubleRewardButtonTap();
  });
  parts.btnClaimDouble = engine::Ref<ui::Button>(twice);
  ui::Button* close = CloseCross(panel);
  // This name has to match the one in the list of buildDays, or the days would be drawn over the
  // button.
  close->gameObject()->set_name("DailyRewardCloseButton");
  close->onClick.AddListener([] {
    if (DailyRewardService* s = DailyRewardService::Current()) s->OnClickCloseButton();
  });
  parts.closeButton = engine::Ref<ui::Button>(close);

  // The tooltip bubble above the double button.
  ui::Image* tooltip = Panel("DailyRewardTooltip", T(panel), {420, 70}, {170, -160}, palette::kTrack);
  parts.tooltipText = engine::Ref<ui::Text>(Label("Text", T(tooltip), {400, 64}, {}, Style(22)));
  parts.tooltip = engine::Ref<GameObject>(Hidden(tooltip->gameObject()));
  // The effect of a doubled reward, over the panel's title.
  ui::Image* doubled = Panel("DoubledEffect", T(panel), {300, 50}, {0, 200}, palette::kOrange);
  Label("Text", T(doubled), {300, 50}, {}, Style(26, palette::kText, true), "x2!");
  parts.rewardDoubledParticle = engine::Ref<GameObject>(Hidden(doubled->gameObject()));
  // The loader while the partner wallet answers: it covers the panel.
  ui::Image* loader = Panel("DailyRewardLoader", T(popup), kPanelSize, {}, palette::kDim);
  LocalisedLabel("Text", T(loader), "loading", {400, 60}, {}, Style(32, palette::kText, true));
  // The loader is a sibling of the panel made after it, so it also covers the days that are added
  // under the panel later.
  parts.loader = engine::Ref<GameObject>(Hidden(loader->gameObject()));

  // Handed over last, when the parts are complete; they are moved from and must not be read
  // afterwards.
  service->AttachPopup(std::move(parts));
}

}  // namespace dailyrewardscene
