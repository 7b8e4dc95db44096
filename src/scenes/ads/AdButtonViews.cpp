#include "scenes/ads/AdButtonViews.h"

#include <functional>
#include <string>

#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "progression/levelmap/CasinoState.h"
#include "progression/results/LevelResultState.h"
#include "progression/upgrades/exterior_screen/ExteriorUpgradeState.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/ads/manager/AdManager.h"
#include "services/store/screen/StoreMenuState.h"

namespace adsscene {

using namespace viewkit;
using ads::manager::AdManager;
using contracts::AdPlacement;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

// The first object of that name under root, depth first.
Transform* FindDeep(Transform* root, const std::string& name) {
  if (!root) return nullptr;
  if (root->gameObject()->name() == name) return root;
  for (int i = 0; i < root->childCount(); ++i)
    if (Transform* found = FindDeep(root->GetChild(i), name)) return found;
  return nullptr;
}

// The text of the part's child of that name ("Label", a text button's caption).
ui::Text* ChildText(engine::Component* part, const char* name) {
  Transform* label = part ? T(part)->Find(name) : nullptr;
  return label ? label->GetComponent<ui::Text>() : nullptr;
}

// The placement's rewarded ad; afterwards `closed` is told whether it played
// to its end. The reward itself is the rewarded flow's, against the back
// end's record of the ad.
void ShowAd(AdPlacement placement, std::function<void(bool)> closed) {
  contracts::Get<contracts::Ads>().ShowRewardedAd(placement, std::move(closed));
}

// ----- the result screen's earnings booster -----

constexpr Vector2 kBoosterSize{96, 64};
constexpr Vector2 kBoosterAt{328, -112};  // beside the coins row, inside the panel

bool BuildLevelEarningBooster(const engine::Ref<AdManager>& managerRef, GameObject* hostObject) {
  AdManager* manager = managerRef.get();
  auto* result = hostObject ? hostObject->GetComponent<LevelResultState>() : nullptr;
  GameObject* panel = result ? result->resultScreen.get() : nullptr;
  if (!manager || !panel) return false;
  ads::manager::LevelEarningBoosterObjects& o = manager->levelEarningBoosterObjects;
  ui::Button* button = TextButton("LevelEarningBoosterAdButton", T(panel), "watchAndEarn", kBoosterSize, kBoosterAt,
                                  palette::kGreen, 15);
  // The percent on the top line, the caption in the lower part: its two
  // lines shrink to stay inside the button in every language.
  constexpr float kPercentHeight = 24;
  constexpr float kCaptionHeight = kBoosterSize.y - kPercentHeight - 4;
  if (ui::Text* caption = ChildText(button, "Label")) {
    auto* rect = ui::RectTransform::Of(caption->gameObject());
    rect->set_sizeDelta({kBoosterSize.x - 8, kCaptionHeight});
    rect->set_anchoredPosition({0, -kBoosterSize.y / 2 + 2 + kCaptionHeight / 2});
    caption->set_resizeTextForBestFit(true);
    caption->set_resizeTextMinSize(10);
    caption->set_resizeTextMaxSize(15);
    caption->set_lineSpacing(0.9f);
    o.watchAndEarnText = caption;
  }
  manager->levelResultStateBonusTextRef =
      Label("BoosterPercent", T(button), {kBoosterSize.x, kPercentHeight},
            {0, kBoosterSize.y / 2 - 2 - kPercentHeight / 2}, Style(18, palette::kCoin, true));
  ui::Image* disabled =
      Panel("LevelEarningBoosterAdButtonDisabled", T(panel), kBoosterSize, kBoosterAt, palette::kGrey);
  o.moreAdsLaterText = Label("MoreAdsLater", T(disabled), {kBoosterSize.x - 8, kBoosterSize.y}, {}, Style(14));
  o.adEnabledButtton = Hidden(button->gameObject());
  o.adDisabledButtton = Hidden(disabled->gameObject());
  o.totalBalanceLabel = result->totalBalanceLabel;
  o.bonusAmountLabel = result->bonusAmountLabel;
  button->onClick.AddListener([managerRef] {
    if (ads::manager::Statics().isAdForLevelEarningClicked) return;
    ShowAd(AdPlacement::Level_Earning_Booster, [managerRef](bool playedToEnd) {
      AdManager* m = managerRef.get();
      if (!m || !playedToEnd) return;
      // One booster per result: the button goes once it has paid.
      SetShown(m->levelEarningBoosterObjects.adEnabledButtton.get(), false);
      SetShown(m->levelEarningBoosterObjects.adDisabledButtton.get(), false);
    });
  });
  return true;
}

// ----- the store's free coins -----

bool BuildFreeCoins(const engine::Ref<AdManager>& managerRef, GameObject* hostObject) {
  AdManager* manager = managerRef.get();
  auto* store = hostObject ? hostObject->GetComponent<store::screen::StoreMenuState>() : nullptr;
  Transform* freeSection =
      store && store->iapScreen ? FindDeep(T(store->iapScreen.get()), "StoreFreeSection") : nullptr;
  if (!manager || !freeSection) return false;
  // A row of its own in the store's list, ahead of the free tiles.
  Transform* sections = freeSection->parent();
  ui::RectTransform* row = Node("StoreFreeAdRow", sections, {1160, 80}, {}, {0.5f, 1.0f});
  T(row)->SetSiblingIndex(freeSection->GetSiblingIndex());
  ads::manager::FreeCoinObjects& o = manager->freeCoinObjects;
  const Vector2 size{360, 64};
  ui::Button* button = TextButton("FreeCoinsAdButton", T(row), "watchAndEarn", size, {}, palette::kGreen, 24);
  Picture("Coin", T(button), "Icon_Coin", {40, 40}, {-150, 0});
  ui::Image* disabled = Panel("FreeCoinsAdButtonDisabled", T(row), size, {}, palette::kGrey);
  LocalisedLabel("Label", T(disabled), "moreAdsLater", {size.x - 16, size.y}, {}, Style(22));
  o.adEnabledButtton = Hidden(button->gameObject());
  o.adDisabledButtton = Hidden(disabled->gameObject());
  button->onClick.AddListener([] {
    if (ads::manager::Statics().isAdForFreeCoinClicked) return;
    ShowAd(AdPlacement::Free_Coins, [](bool) { ads::manager::CheckAdStatus(AdPlacement::Free_Coins); });
  });
  return true;
}

// ----- the casino's free spin -----

bool BuildFreeSpin(const engine::Ref<AdManager>& managerRef, GameObject* hostObject) {
  AdManager* manager = managerRef.get();
  auto* casino = hostObject ? hostObject->GetComponent<CasinoState>() : nullptr;
  GameObject* screen = casino ? casino->slotMachineUI.get() : nullptr;
  if (!manager || !screen) return false;
  ads::manager::FreeSpinObjects& o = manager->freeSpinObjects;
  const Vector2 size{200, 80};
  const Vector2 at{-130, 110};
  const Vector2 corner{1, 0};  // the screen's bottom right
  ui::Button* button = TextButton("FreeSpinAdButton", T(screen), "", size, at, palette::kOrange, 20, corner);
  o.freeSpinFreeText = Label("Free", T(button), {size.x, 30}, {0, 16}, Style(24, palette::kText, true));
  o.freeSpinText = Label("Spin", T(button), {size.x, 30}, {0, -16}, Style(22));
  ui::Image* disabled = Panel("FreeSpinAdButtonDisabled", T(screen), size, at, palette::kGrey, corner);
  o.freeSpinTimer = Label("Timer", T(disabled), {size.x - 16, size.y}, {}, Style(22));
  o.adEnabledButtton = Hidden(button->gameObject());
  o.adDisabledButtton = Hidden(disabled->gameObject());
  button->onClick.AddListener(
      [] { ShowAd(AdPlacement::Free_Spin, [](bool) { ads::manager::CheckAdStatus(AdPlacement::Free_Spin); }); });
  return true;
}

// ----- the decor screen's speed-up ad -----

// The decor screen builds its two speed-up buttons (each with an "Info"
// label) and a "RewardButtonPos" on every card; the ad module shows, places
// and words them.
bool BuildExteriorSpeedup(const engine::Ref<AdManager>& managerRef, GameObject* hostObject) {
  AdManager* manager = managerRef.get();
  auto* decor = hostObject ? hostObject->GetComponent<ExteriorUpgradeState>() : nullptr;
  if (!manager || !decor || !decor->speedUpAdButton || !decor->speedUpAdDisabledButton) return false;
  ads::manager::ExteriorUpgradeSpeedupObjects& o = manager->exteriorUpgradeSpeedupObjects;
  o.adEnabledButtonForExterior = decor->speedUpAdButton.get();
  o.adDisabledButtonForExterior = decor->speedUpAdDisabledButton.get();
  o.rewardInfoTextForEnableButton = ChildText(decor->speedUpAdButton->transform(), "Info");
  o.rewardInfoTextForDisableButton = ChildText(decor->speedUpAdDisabledButton->transform(), "Info");
  engine::Ref<ExteriorUpgradeState> screen(decor);
  o.rewardButtonPos = [screen](int item) -> Transform* {
    ExteriorUpgradeState* s = screen.get();
    if (!s || s->exteriorUpgradeDetails.empty() || item < 0) return nullptr;
    const auto& rows = s->exteriorUpgradeDetails[0].exteriorUpgradeItems;
    if (item >= static_cast<int>(rows.size())) return nullptr;
    GameObject* card = engine::ParentOf(rows[static_cast<size_t>(item)].instantInstallButtonObj.get());
    return card ? T(card)->Find("RewardButtonPos") : nullptr;
  };
  return true;
}

}  // namespace

void AddAdManagerViews(GameObject* hostObject, MenuSystem* /*host*/, GameObject* /*hud*/, AdSceneKind kind) {
  if (!hostObject) return;
  // The manager is the scene's; its buttons are made when first shown.
  engine::Ref<AdManager> manager = hostObject->AddComponent<AdManager>();
  if (!manager) return;
  engine::Ref<GameObject> host = hostObject;
  manager->freeCoinObjects.build = [manager, host] { return BuildFreeCoins(manager, host.get()); };
  if (kind == AdSceneKind::Street)
    manager->levelEarningBoosterObjects.build = [manager, host] {
      return BuildLevelEarningBooster(manager, host.get());
    };
  if (kind == AdSceneKind::Menu) {
    manager->freeSpinObjects.build = [manager, host] { return BuildFreeSpin(manager, host.get()); };
    manager->exteriorUpgradeSpeedupObjects.build = [manager, host] {
      return BuildExteriorSpeedup(manager, host.get());
    };
  }
}

}  // namespace adsscene
