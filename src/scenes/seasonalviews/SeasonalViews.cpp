/*
 * Builds the seasonal event's three popups (announcement, buy-in and end) and its HUD icon.
 * BuildSeasonalPopups creates the SeasonalPopups component first, and each builder then stores its
 * panel and changing parts in that component's fields and binds its buttons to the component's
 * handlers. The icon is built separately: its tap finds the component through Instance, and the
 * icon and its timer label are handed over through SetEventButton. Panels and icon start hidden.
 */
#include "scenes/seasonalviews/SeasonalViews.h"

#include <string>

#include "app/localisation/UiLocalize.h"
#include "content/bundles/SpriteBundle.h"
#include "engine/core/GameObject.h"
#include "events/seasonal/SeasonalRules.h"
#include "events/seasonal/ui/SeasonalPopups.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/sidehud/HUDItems.h"
#include "ui/sidehud/HUDScrollItem.h"

namespace seasonalviews {

using namespace viewkit;
using events::seasonal::ui::SeasonalPopups;
namespace ui = engine::ui;
namespace seasonal = events::seasonal;

namespace {

// Over the map's screens.
constexpr int kPopupSortingOrder = 100;

// Shared by the three popups; y is measured from the panel's centre, so it depends on the panel's
// height: 180 on the 480 high panel, where the top edge is at 240.
ui::Text* Title(ui::Image* panel, const std::string& key, float y) {
  return LocalisedLabel("Title", T(panel), key, {640, 60}, {0, y}, Style(36, palette::kText, true));
}

// The event's picture, which its art bundle repaints by that name.
constexpr const char* kEventIcon = "Icon_SeasonalEvent";

// Takes any view type with a gameObject(), here both images and the icon's button, and returns it
// so that the call can wrap its creation.
template <class C>
C* Marked(C* picture) {
  picture->gameObject()->template AddComponent<SpriteBundle>()->spriteName = kEventIcon;
  return picture;
}

// The panel and its canvas start hidden: the back key takes a panel shown by
// itself as open.
void Finish(PopupCanvas& c) {
  // Panel and canvas are switched off separately, so both must be active again before a popup can
  // be seen. Call this last, once the popup's contents are in place.
  c.panel->gameObject()->SetActive(false);
  c.root->SetActive(false);
}

void BuildAnnouncement(SeasonalPopups* s) {
  PopupCanvas c = MakePopupCanvas("SeasonalEventAnnouncementPopUp", kPopupSortingOrder, {760, 480});
  engine::Transform* p = T(c.panel);
  Title(c.panel, "seasonalEventTitle", 180);
  Marked(Picture("AnnouncementIcon", p, kEventIcon, {120, 120}, {0, 80}));
  // What is kept is the label's UiLocalize, not its text, so the wording can be changed by way of
  // localisation. The countdown below is a plain label, kept as text.
  s->announcementText = LocalisedLabel("AnnouncementText", p, "seasonalEventStartsIn", {660, 50}, {0, -10}, Style(26))
                            ->gameObject()
                            ->GetComponent<UiLocalize>();
  s->announcementTimerText = Label("announcementTimerText", p, {400, 50}, {0, -65}, Style(32, palette::kLink, true));
  ui::Button* ok = TextButton("btnAnnouncementOk", p, "ok", {220, 70}, {0, -170}, palette::kGreen);
  // Ok and the cross share one handler, so closing behaves the same from either.
  ok->onClick.AddPersistentListener(s, &SeasonalPopups::OnCloseAnnouncementTapped);
  CloseCross(c.panel)->onClick.AddPersistentListener(s, &SeasonalPopups::OnCloseAnnouncementTapped);
  s->announcementPanel = c.panel->gameObject();
  Finish(c);
}

void BuildParticipate(SeasonalPopups* s) {
  PopupCanvas c = MakePopupCanvas("HalloweenParticipatePopup", kPopupSortingOrder, {860, 560});
  engine::Transform* p = T(c.panel);
  Title(c.panel, "seasonalEventTitle", 225);
  s->seasonalEventTimerText = Label("seasonalEventTimerText", p, {400, 40}, {0, 175}, Style(26, palette::kLink));
  LocalisedLabel("BuyInText", p, "seasonalEventBuyInDesc", {760, 80}, {0, 110}, Style(24));
  // The price, then the reward at the track's end.
  Panel("PriceRow", p, {720, 80}, {0, 20}, palette::kPanelLight);
  // The labels are children of the panel, not of the row behind them, so they repeat its y of 20.
  // Moving a row means moving its label and both amounts with it.
  LocalisedLabel("PriceLabel", p, "seasonalEventPrice", {260, 60}, {-220, 20}, Style(24, palette::kText, true));
  // Prices and rewards are written once, here, from the constants of the seasonal rules; the popup
  // keeps no reference to these labels.
  AmountLabel("CoinsRequired", p, {160, 56}, {40, 20}, Style(30, palette::kCoin, true), "Icon_Coin")
      ->set_text(std::to_string(seasonal::kBuyInCoins));
  AmountLabel("GemsRequired", p, {100, 56}, {240, 20}, Style(30, palette::kGem, true), "Icon_Gem")
      ->set_text(std::to_string(seasonal::kBuyInGems));
  Panel("RewardRow", p, {720, 80}, {0, -75}, palette::kPanelLight);
  LocalisedLabel("RewardLabel", p, "seasonalEventReward", {260, 60}, {-220, -75}, Style(24, palette::kText, true));
  AmountLabel("CoinsReward", p, {160, 56}, {40, -75}, Style(30, palette::kCoin, true), "Icon_Coin")
      ->set_text(std::to_string(seasonal::kRewardCoins));
  AmountLabel("GemsReward", p, {100, 56}, {240, -75}, Style(30, palette::kGem, true), "Icon_Gem")
      ->set_text(std::to_string(seasonal::kRewardGems));
  // Kept as an object rather than a text, since it is shown or hidden as a whole and its wording
  // is fixed.
  s->Need18LevlsToClear = LocalisedLabel("Need18LevlsToClear", p, "seasonalEventNeedLevels", {700, 40}, {0, -145},
                                         Style(22, palette::kCoin))
                              ->gameObject();
  // This button and the grey one below have the same size and place, so exactly one of them should
  // be active at a time.
  ui::Button* buy = TextButton("ParticipateEnable", p, "seasonalEventBuyIn", {280, 76}, {0, -215}, palette::kGreen);
  buy->onClick.AddPersistentListener(s, &SeasonalPopups::OnBuyTapped);
  s->ParticipateEnable = buy->gameObject();
  // The same button greyed: a tap tells the missing progress (the text above).
  ui::Button* greyed = TextButton("ParticipateDisable", p, "seasonalEventBuyIn", {280, 76}, {0, -215}, palette::kGrey);
  // Bound to the same handler as the green button, so OnBuyTapped also receives taps made while
  // the player does not qualify and cannot take a tap as proof that buying is allowed.
  greyed->onClick.AddPersistentListener(s, &SeasonalPopups::OnBuyTapped);
  s->ParticipateDisable = Hidden(greyed->gameObject());
  CloseCross(c.panel)->onClick.AddPersistentListener(s, &SeasonalPopups::OnCloseParticipateTapped);
  s->participatePanel = c.panel->gameObject();
  Finish(c);
}

// Nothing in this popup changes after it is built, so the panel is the one thing stored.
void BuildEnd(SeasonalPopups* s) {
  PopupCanvas c = MakePopupCanvas("SeasonalEventEndPopUp", kPopupSortingOrder, {760, 460});
  engine::Transform* p = T(c.panel);
  Title(c.panel, "seasonalEventEndTitle", 170);
  Marked(Picture("EndIcon", p, kEventIcon, {120, 120}, {0, 60}));
  LocalisedLabel("EndText", p, "seasonalEventEndDesc", {660, 80}, {0, -50}, Style(26));
  ui::Button* ok = TextButton("btnEventEndClose", p, "ok", {220, 70}, {0, -160}, palette::kGreen);
  ok->onClick.AddPersistentListener(s, &SeasonalPopups::OnCloseEndTapped);
  CloseCross(c.panel)->onClick.AddPersistentListener(s, &SeasonalPopups::OnCloseEndTapped);
  s->endPanel = c.panel->gameObject();
  Finish(c);
}

}  // namespace

// Meant to be called once: each call creates another manager object and another three popup
// canvases.
void BuildSeasonalPopups() {
  // Has to exist before the builders run, as they write into its fields and bind its methods as
  // listeners.
  auto* popups = engine::GameObject::Create("SeasonalEventManager")->AddComponent<SeasonalPopups>();
  BuildAnnouncement(popups);
  BuildParticipate(popups);
  BuildEnd(popups);
}

void BuildSeasonalHudIcon(engine::Transform* column, float iconSize) {
  ui::Button* button = Marked(
      PictureButton("HalloweenParticipateButton", column, kEventIcon, {iconSize, iconSize}, {0, 0}, {0.5f, 1.0f}));
  engine::GameObject* icon = button->gameObject();
  icon->AddComponent<HUDScrollItem>()->HUDId = HUDItems::CarnivalChallenge;
  // Looks the popups up at the tap, so the icon can be built before them; a tap while there are
  // none does nothing.
  button->onClick.AddListener([] {
    if (SeasonalPopups* popups = SeasonalPopups::Instance()) popups->OnEventButtonTapped();
  });
  // The plate straddles the icon's lower edge. For an icon of 100 it is 120 wide and centred at
  // -46, so it covers -61 to -31 around the edge at -50. The timer label uses the same size and
  // offset and must follow any change.
  Badge("TimerPlate", T(icon), {iconSize + 20, 30}, {0, -iconSize / 2 + 4});
  ui::Text* timer =
      Label("announcementButtonTimerText", T(icon), {iconSize + 20, 30}, {0, -iconSize / 2 + 4}, Style(18));
  // Hidden before the handover, so that this line cannot undo a change of visibility made by
  // SetEventButton.
  icon->SetActive(false);
  SeasonalPopups::SetEventButton(icon, timer);
}

}  // namespace seasonalviews
