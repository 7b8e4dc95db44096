/*
 * Builds the carnival's popups, its map shortcut and its street buttons, and joins them to the
 * CarnivalChallenge object, which decides what is shown and when. AddCookOffPopup is the entry: it
 * builds the views hidden, wires the taps to calls on the challenge, then fills the challenge's
 * showCookOff and mapHooks with lambdas that draw what the challenge hands over. So taps travel
 * from view to challenge, and display changes mostly travel back through the hooks. The views are
 * held by shared pointers inside those lambdas, and the hooks test that the popup's root object
 * still exists before touching anything. Most popups here are a pair, a dimmed parent and a panel
 * inside it, and both must be active for the popup to be seen.
 */
#include "scenes/carnival/CookOffView.h"

#include <memory>
#include <string>

#include "app/localisation/Localization.h"
#include "app/popups/PopUp.h"
#include "contracts/Contract.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "progression/citymap/CitySelectionState.h"
#include "scenes/viewkit/ViewKit.h"
#include "state/global/Global.h"

namespace carnivalscene {

namespace {

using viewkit::LabelStyle;
namespace palette = viewkit::palette;

// The street names' keys on the map (CitySelectionState.cityNames).
const char* const kStreetKeys[] = {"pastaStreet",     "pizzaStreet",    "texMexStreet",    "bakerStreet",
                                   "sandwichStreet",  "orientalStreet", "bbqStreet",       "breakfastStreet",
                                   "waffleStreet",    "icecreamStreet", "bubbleteaStreet", "fishAndChipsStreet",
                                   "bratwurststreet", "tapasStreet",    "spaceStreet"};

// Turns a zero-based street index into a name through the key table, whose order must therefore
// match the map's street order. An index outside the table gets a plain, untranslated name instead
// of reading past the end: with 15 keys, index 15 gives "Street 16".
std::string StreetName(int street) {
  if (street < 0 || street >= static_cast<int>(std::size(kStreetKeys))) return "Street " + std::to_string(street + 1);
  return Localization::Get(kStreetKeys[street]);
}

// Places an icon and its number as one unit around a point and returns just the number's label, as
// the icon never changes afterwards. For the coin cost at x -200 the icon stands at -270 and the
// label at -170. The icon's object is named after the label with "Icon" added.
engine::ui::Text* Amount(const std::string& name, engine::Transform* parent, const std::string& sprite,
                         engine::Vector2 at) {
  viewkit::Picture(name + "Icon", parent, sprite, {44, 44}, {at.x - 70, at.y});
  return viewkit::Label(name, parent, {150, 44}, {at.x + 30, at.y}, LabelStyle{28, engine::ui::TextAnchor::MiddleLeft});
}

}  // namespace

// Makes the cook-off popup with fixed texts in place and hands back the parts that change. Nothing
// is filled in here: ShowCookOff must run before the popup is seen, and WireCookOff before its
// buttons do anything.
CookOffView BuildCookOffView() {
  CookOffView v;
  engine::ui::CanvasScaler* scaler = nullptr;
  engine::ui::Canvas* canvas = viewkit::RootCanvas(kCookOffCanvasName, kCookOffSortingOrder, &scaler);
  // Drawn at 0.7 at the least, and never past the window with its close
  // cross: the desktop's room shrunk onto a phone's short landscape drew
  // its lines at 9 pixels; the panel whole there keeps them at 12.
  if (scaler) {
    scaler->smallestScaleFactor = 0.7f;
    // The room kept whole is the 860 x 560 panel with 20 to spare on each side. At the 0.7 floor
    // it needs 630 x 420 pixels, so a window 360 pixels high has to go below the floor, to 360 /
    // 600 = 0.6.
    scaler->floorKeepsWhole = engine::Vector2{900, 600};
  }
  viewkit::Popup popup = viewkit::MakePopup("challangeModepopup", viewkit::T(canvas), {860, 560});
  // The popup with its dimmer stands over the menu HUD: on a phone's short
  // landscape the HUD's band and counters lay over its top and took the
  // taps meant for its close cross.
  auto* over = popup.root->AddComponent<engine::ui::Canvas>();
  // Without the override the nested canvas would keep its parent's sorting, and the order set next
  // would have no effect.
  over->set_overrideSorting(true);
  over->set_sortingOrder(kCookOffPopupSortingOrder);
  popup.root->AddComponent<engine::ui::GraphicRaycaster>();
  v.root = popup.root;
  // The root is the parent with the dimmer and the popup is the panel inside it. Each has its own
  // active flag, and showing, hiding and testing the popup all have to deal with both.
  v.popup = popup.panel->gameObject();
  engine::Transform* panel = viewkit::T(popup.panel);
  v.title =
      viewkit::Label("Title", panel, {700, 60}, {0, 235},
                     LabelStyle{40, engine::ui::TextAnchor::MiddleCenter, palette::kLink, engine::ui::FontStyle::Bold});
  v.products =
      viewkit::Picture("challangeModepopupProducts", panel, "Header_Carnival", {300, 120}, {0, 140})->gameObject();

  viewkit::Panel("CostPlate", panel, {360, 170}, {-200, -10}, palette::kPanelLight);
  viewkit::LocalisedLabel("CostHeading", panel, "carnival1", {340, 40}, {-200, 50});
  v.coinCost = Amount("coincost", panel, "CoinIcon", {-200, 0});
  v.gemCost = Amount("gemcost", panel, "GemIcon", {-200, -50});

  viewkit::Panel("RewardPlate", panel, {360, 170}, {200, -10}, palette::kPanelLight);
  viewkit::LocalisedLabel("RewardHeading", panel, "challenge1", {340, 40}, {200, 50});
  v.coinReward = Amount("coinreward", panel, "CoinIcon", {160, 0});
  v.gemReward = Amount("gemreward", panel, "GemIcon", {160, -50});
  // The multiplied amounts sit directly right of the plain ones: the coin label is centred at 160
  // + 30 = 190 and is 150 wide, so it ends at 265, where this label of 130 centred at 330 begins.
  // Moving one means moving the other.
  v.coinRewardMultiplied = viewkit::Label("challengeCoinReward_Multiplier", panel, {130, 40}, {330, 0},
                                          LabelStyle{26, engine::ui::TextAnchor::MiddleLeft, palette::kGreen});
  v.gemRewardMultiplied = viewkit::Label("challengeGemReward_Multiplier", panel, {130, 40}, {330, -50},
                                         LabelStyle{26, engine::ui::TextAnchor::MiddleLeft, palette::kGreen});
  engine::ui::Image* badge =
      viewkit::Panel("obj_ExtraRewardOnChallengeParticipate", panel, {120, 56}, {330, 95}, palette::kOrange);
  v.bonusBadge = badge->gameObject();
  v.bonusText =
      viewkit::Label("txt_ChallengeParticipatePercentageValue", viewkit::T(badge), {120, 56}, {},
                     LabelStyle{30, engine::ui::TextAnchor::MiddleCenter, palette::kText, engine::ui::FontStyle::Bold});

  v.complete15LevelText = viewkit::Label("complete15LevelText", panel, {780, 40}, {0, -120}, LabelStyle{24});
  // Stands on the same spot as the line above it, so the two must not be visible together;
  // ShowCookOff chooses between them by whether the player may take part.
  v.requirementText = viewkit::Label("challangeModeParticipateButtonDisabledText", panel, {780, 40}, {0, -120},
                                     LabelStyle{24, engine::ui::TextAnchor::MiddleCenter, palette::kOrange});
  v.countdown = viewkit::Label("TimeText", panel, {300, 40}, {-260, -215}, LabelStyle{28});
  v.participateEnabled = viewkit::TextButton("challangeModeParticipateButtonEnabled", panel, "carnival1", {260, 70},
                                             {120, -215}, palette::kGreen);
  // The grey twin lies exactly over the green button. ShowCookOff keeps one of the two active,
  // which is how the button appears to change state.
  v.participateDisabled = viewkit::TextButton("challangeModeParticipateButtonDisabled", panel, "carnival1", {260, 70},
                                              {120, -215}, palette::kGrey);
  v.shortfallText = viewkit::Label("ShortfallText", panel, {780, 36}, {0, -165},
                                   LabelStyle{24, engine::ui::TextAnchor::MiddleCenter, palette::kOrange});
  v.close = viewkit::CloseCross(popup.panel);
  // The map's back key takes the popup as open while its panel is active
  // itself, so the panel starts hidden with its parent.
  v.popup->SetActive(false);
  v.root->SetActive(false);
  // The participation popup the queue opens on the map: its turn opens the
  // cook-off, whose showing shows this panel and its parent.
  PopUp::AddTo(v.popup, PopupItemList::CarnivalChallenge);
  return v;
}

// Fills every changing part from the challenge's record, then makes the popup visible last. It can
// be called again on an open popup, since it sets each part whichever way the record goes and
// leaves nothing over from the previous street.
void ShowCookOff(CookOffView& v, const carnival::CookOff& popup) {
  const std::string street = StreetName(popup.street);
  v.title->set_text(street);
  v.coinCost->set_text(popup.coinCost);
  v.gemCost->set_text(popup.gemCost);
  v.coinReward->set_text(popup.coinReward);
  v.gemReward->set_text(popup.gemReward);
  // Without the bonus badge the multiplied amounts are emptied, not just left alone, because the
  // labels stay active and would still show the last values.
  v.coinRewardMultiplied->set_text(popup.bonusBadgeShown ? popup.coinRewardMultiplied : std::string());
  v.gemRewardMultiplied->set_text(popup.bonusBadgeShown ? popup.gemRewardMultiplied : std::string());
  v.bonusBadge->SetActive(popup.bonusBadgeShown);
  v.bonusText->set_text(popup.bonusText);
  v.complete15LevelText->set_text(Localization::Get("complete15SpecialLvls") + " " + street + " " +
                                  Localization::Get("andearn"));
  // The sentence is joined from translated pieces in a fixed order: opening words, level count,
  // "levels of" piece, street name, closing words. A translation has to fit that order.
  v.requirementText->set_text(Localization::Get("carnivalRequirementComplete") + " " +
                              std::to_string(popup.requiredLevels) + " " +
                              Localization::Get("carnivalRequirementLevelsOf") + " " + street + " " +
                              Localization::Get("carnivalRequirementToParticipate"));
  // Needs both flags, so a player who may not yet take part sees the requirement line alone in
  // this place.
  v.complete15LevelText->gameObject()->SetActive(popup.complete15LevelTextShown && popup.participateEnabled);
  v.requirementText->gameObject()->SetActive(!popup.participateEnabled);
  v.countdown->set_text(popup.countdown);
  v.participateEnabled->gameObject()->SetActive(popup.participateEnabled);
  v.participateDisabled->gameObject()->SetActive(!popup.participateEnabled);
  // Clears the message that a failed buy-in may have left; ShowBuyIn writes it again if the next
  // try falls short.
  v.shortfallText->set_text({});
  v.products->SetActive(true);
  v.popup->SetActive(true);
  v.root->SetActive(true);
}

// Asks for both own flags, since either object can be switched off separately. The flags say
// nothing about parents further up, such as the canvas.
bool CookOffShown(const CookOffView& v) { return v.popup && v.popup->activeSelf() && v.root->activeSelf(); }

// Answers a press of the participate button. Success closes the popup; a shortfall keeps it open
// and writes the missing amount under the texts, so with amountNeeded at 120 the line ends in
// "(120)". That global must already hold the figure for this attempt.
void ShowBuyIn(CookOffView& v, carnival::BuyIn outcome) {
  switch (outcome) {
    case carnival::BuyIn::BoughtIn:
      HideCookOff(v);
      return;
    case carnival::BuyIn::NotEnoughCoins:
      v.shortfallText->set_text(Localization::Get("notEnoughCoins") + " (" + std::to_string(Global::amountNeeded) +
                                ")");
      return;
    case carnival::BuyIn::NotEnoughGems:
      v.shortfallText->set_text(Localization::Get("notEnoughGems") + " (" + std::to_string(Global::amountNeeded) + ")");
      return;
    // These outcomes change nothing on screen: the popup stays as it was.
    case carnival::BuyIn::RequirementNotMet:
    case carnival::BuyIn::NoStreet:
    case carnival::BuyIn::AlreadyEntered:
      return;
  }
}

// Tests each part first, so it can run on a view that is not fully built, and on a popup that is
// already hidden.
void HideCookOff(CookOffView& v) {
  if (v.root) v.root->SetActive(false);
  if (v.popup) v.popup->SetActive(false);
  if (v.products) v.products->SetActive(false);
}

// The listeners keep plain pointers to the view and the challenge, so both must stay at the same
// address for as long as the buttons can be pressed. AddCookOffPopup meets this for the view by
// keeping it on the heap, owned by the hooks, and not as a local.
void WireCookOff(CookOffView& v, carnival::CarnivalChallenge& challenge) {
  CookOffView* view = &v;
  carnival::CarnivalChallenge* c = &challenge;
  v.participateEnabled->onClick.AddListener([view, c] {
    c->OnClickPaticipate();
    // Read after the call, as the press itself is what sets the outcome. An empty value means
    // there is nothing to report.
    if (c->lastBuyIn) ShowBuyIn(*view, *c->lastBuyIn);
  });
  v.participateDisabled->onClick.AddListener([] {});
  v.close->onClick.AddListener([c] { c->closechallangeModepopup(); });
}

namespace {

// Makes the shortcut with its timer, the popup for the end of the run and the reward popup, all
// hidden. The first two go on the canvas passed in; the reward gets a root canvas of its own with
// its own sorting order.
CarnivalMapView BuildCarnivalMapView(engine::Transform* canvas) {
  CarnivalMapView v;
  v.shortcut = viewkit::PictureButton("carnivalChallengeShortcutButton", canvas, "Badge_Carnival", {110, 110},
                                      {-24, 150}, {1, 0});
  engine::ui::Image* frame = viewkit::Panel("carnivalChallengeShortcutButtonTimerFrame", viewkit::T(v.shortcut),
                                            {170, 40}, {0, -72}, palette::kPanelLight);
  v.shortcutTimerFrame = frame->gameObject();
  v.shortcutTimer = viewkit::Label("carnivalChallengeShortcutButtonTimer", viewkit::T(frame), {170, 40}, {},
                                   LabelStyle{22, engine::ui::TextAnchor::MiddleCenter});
  v.shortcut->gameObject()->SetActive(false);

  viewkit::Popup over = viewkit::MakePopup("ChallangeModeFineshPopupParent", canvas, {640, 360});
  engine::Transform* panel = viewkit::T(over.panel);
  viewkit::LocalisedLabel(
      "Heading", panel, "carnival1", {560, 60}, {0, 110},
      LabelStyle{40, engine::ui::TextAnchor::MiddleCenter, palette::kLink, engine::ui::FontStyle::Bold});
  viewkit::Picture("Products", panel, "Header_Carnival", {260, 110}, {0, 0});
  v.runOverClose = viewkit::TextButton("OkButton", panel, "ok", {200, 64}, {0, -120}, palette::kGreen);
  v.runOverPopup = over.panel->gameObject();
  // Ties the dimmed parent's showing to the challenge: see OnEnable at the end, which runs
  // whenever this object becomes active.
  over.root->AddComponent<RunOverPopupParent>();
  // The back keys of the maps take the popup as open while it is active
  // itself, so it starts hidden together with its dimmed parent.
  v.runOverPopup->SetActive(false);
  over.root->SetActive(false);
  PopUp::AddTo(v.runOverPopup, PopupItemList::CarnivalChallengeEnd);

  engine::ui::Canvas* rewardCanvas = viewkit::RootCanvas(kRewardCanvasName, kRewardSortingOrder);
  viewkit::Popup reward = viewkit::MakePopup("challengeRewardPopupParent", viewkit::T(rewardCanvas), {640, 400});
  engine::Transform* rewardPanel = viewkit::T(reward.panel);
  viewkit::LocalisedLabel(
      "Heading", rewardPanel, "challenge1", {560, 60}, {0, 130},
      LabelStyle{40, engine::ui::TextAnchor::MiddleCenter, palette::kLink, engine::ui::FontStyle::Bold});
  v.rewardCoinText = Amount("challengeRewardCoinText", rewardPanel, "CoinIcon", {-40, 40});
  v.rewardGemText = Amount("challengeRewardGemText", rewardPanel, "GemIcon", {-40, -20});
  v.rewardClaim = viewkit::TextButton("ClaimButton", rewardPanel, "claim", {220, 64}, {0, -130}, palette::kGreen);
  v.rewardPopup = reward.panel->gameObject();
  v.rewardPopup->set_name("challengeRewardPopup");
  // Just the parent is switched off here, so the panel's own flag may still be on. That is why the
  // rewardShown hook asks for activeInHierarchy, where the panel's own flag would not be enough.
  reward.root->SetActive(false);
  return v;
}

void ShowMap(bool shown) {
  if (CitySelectionState* city = CitySelectionState::instance()) city->SetCurrentCityMapScreen(shown, false);
}

// A street's challenge button beside its carnival badge: shown on this
// week's street only, it opens that street's cook-off for the player. Every
// street's challangeModepopup is the one popup, which the map's back key
// closes.
void AddChallengeButtons(carnival::CarnivalChallenge& challenge, const CookOffView& view) {
  CitySelectionState* map = CitySelectionState::instance();
  if (!map) return;
  for (int street = 0; street < static_cast<int>(map->cities.size()); ++street) {
    Cities& city = map->cities[static_cast<size_t>(street)];
    // Set for each street before the checks below, so a street that has no badge, or already has
    // its button, still points at the popup just built.
    city.challangeModepopup = view.popup;
    city.challangeModepopupProducts = view.products;
    engine::GameObject* badge = city.challangeImage.get();
    // A badge is needed to find the parent the button goes under, and an existing button is kept,
    // so a second pass does not stack another on top.
    if (!badge || city.challangeButton) continue;
    engine::ui::Button* button = viewkit::PictureButton(
        "CarnivalChallengeButton", viewkit::T(badge->transform()->parent()), "Badge_Carnival", {80, 80}, {84, 104});
    button->onClick.AddListener([c = &challenge] { c->SetCarnivalchanllengeAutopopup(); });
    // Hidden until the showRun hook names the street of the current run.
    button->gameObject()->SetActive(false);
    city.challangeButton = button->gameObject();
  }
}

}  // namespace

// Builds and connects everything for one scene. If the registered carnival is another
// implementation than CarnivalChallenge the cast gives null and nothing is made.
void AddCookOffPopup() {
  auto* challenge = dynamic_cast<carnival::CarnivalChallenge*>(&contracts::Get<contracts::Carnival>());
  if (!challenge) return;
  auto view = std::make_shared<CookOffView>(BuildCookOffView());
  WireCookOff(*view, *challenge);
  // The challenge can keep these lambdas after the popup's object is destroyed. The shared pointer
  // keeps the view struct itself in memory, but not the objects it points to, so the lambdas check
  // this reference before they use any of them.
  engine::Ref<engine::GameObject> alive(view->root);
  challenge->showCookOff = [view, alive](const carnival::CookOff& popup) {
    if (alive) ShowCookOff(*view, popup);
  };

  // The popup's parent is the cook-off canvas, so the shortcut and the end-of-run popup share its
  // scaling.
  engine::Transform* canvas = view->root->transform()->parent();
  auto map = std::make_shared<CarnivalMapView>(BuildCarnivalMapView(canvas));
  carnival::CarnivalChallenge* c = challenge;
  map->shortcut->onClick.AddListener([c] { c->CarnivalShortcut(); });
  map->runOverClose->onClick.AddListener([c] { c->closeChallengeOverPopUp(); });
  map->rewardClaim->onClick.AddListener([c] { c->ClickOnChallengeRewardPopUp(); });
  challenge->runOverPopup = map->runOverPopup;
  AddChallengeButtons(*challenge, *view);

  // The countdown lives with the scene, on its own object.
  engine::GameObject* host = engine::GameObject::Create("CarnivalCountdown");
  challenge->countdownHost = engine::Ref<engine::Behaviour>(host->AddComponent<carnival::CountdownHost>());

  carnival::MapHooks& hooks = challenge->mapHooks;
  hooks.hideCookOff = [view, alive] {
    if (alive) HideCookOff(*view);
  };
  hooks.cookOffShown = [view, alive] { return alive && CookOffShown(*view); };
  hooks.showMap = [alive](bool shown) {
    if (alive) ShowMap(shown);
  };
  // Shows the challenge button on the street whose index equals badgeStreet and hides the others;
  // an index that matches none, such as -1, hides them all. The shortcut is set separately and
  // does not need the map to exist.
  hooks.showRun = [map, alive](int badgeStreet, bool shortcutShown) {
    if (!alive) return;
    if (CitySelectionState* city = CitySelectionState::instance())
      for (int s = 0; s < static_cast<int>(city->cities.size()); ++s)
        engine::SetShown(city->cities[static_cast<size_t>(s)].challangeButton.get(), s == badgeStreet);
    map->shortcut->gameObject()->SetActive(shortcutShown);
  };
  hooks.showCountdown = [map, alive](const carnival::CountdownTick& tick) {
    if (!alive) return;
    map->shortcutTimerFrame->SetActive(tick.online);
    // Offline, the frame with the timer disappears and the other timers keep their last text.
    if (!tick.online) return;
    map->shortcutTimer->set_text(tick.text);
    CitySelectionState* city = CitySelectionState::instance();
    if (!city) return;
    if (engine::ui::Text* timer = city->stats.challangeTimer.get()) timer->set_text(tick.text);
    if (engine::ui::Image* bar = city->stats.challangeTimerProgressBar.get()) bar->set_fillAmount(tick.fill);
    // The selected street can be out of range, so it is checked before it is used as an index:
    // with 15 cities, 0 to 14 pass, while -1 and 15 leave the street's text alone.
    const int selected = Global::cityID;
    if (selected >= 0 && selected < static_cast<int>(city->cities.size()))
      if (engine::ui::Text* text = city->cities[static_cast<size_t>(selected)].TimeText.get())
        text->set_text(tick.text);
  };
  hooks.showRunOver = [map, alive](bool shown) {
    if (!alive) return;
    // The parent first, as the popup queue shows it: its showing asks
    // whether to hide the map while the popup itself is still hidden.
    engine::SetShown(engine::ParentOf(map->runOverPopup), shown);
    map->runOverPopup->SetActive(shown);
  };
  hooks.openStatScreen = [alive](int street) {
    if (!alive) return;
    if (CitySelectionState* city = CitySelectionState::instance()) city->SetStatScreen(street);
  };
  hooks.showShortcut = [map, alive](bool shown) {
    if (alive) map->shortcut->gameObject()->SetActive(shown);
  };
  // Brings the map up to date after a successful buy-in, opening the stat screen of the street
  // just entered along the way. Without a map there is nothing to refresh.
  hooks.boughtIn = [alive](int street) {
    if (!alive) return;
    CitySelectionState* city = CitySelectionState::instance();
    if (!city) return;
    city->CheckAchievement();
    city->SetStatScreen(street);
    city->CheckCities();
    city->CheckRamenStreetAbTest();
    city->CheckTacoStreetAbTest();
  };
  // Writes the amounts before anything is visible, then activates the panel and its parent, and
  // hides the map behind them. hideReward must undo all three, or the map would stay hidden.
  hooks.showReward = [map, alive](const carnival::Reward& reward) {
    if (!alive) return;
    map->rewardCoinText->set_text(reward.coinText);
    map->rewardGemText->set_text(reward.gemText);
    map->rewardPopup->SetActive(true);
    engine::SetShown(engine::ParentOf(map->rewardPopup), true);
    ShowMap(false);
  };
  hooks.hideReward = [map, alive] {
    if (!alive) return;
    map->rewardPopup->SetActive(false);
    engine::SetShown(engine::ParentOf(map->rewardPopup), false);
    ShowMap(true);
  };
  hooks.rewardShown = [map, alive] { return alive && map->rewardPopup->activeInHierarchy(); };
}

// Runs each time the dimmed parent becomes active, whether the showRunOver hook or the popup queue
// activates it. It looks the carnival up afresh, so the component holds no pointer that could go
// stale.
void RunOverPopupParent::OnEnable() { contracts::Get<contracts::Carnival>().ChallengeOverPopUp(); }

}  // namespace carnivalscene
