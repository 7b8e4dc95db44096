#include "scenes/ads/CappedTvViews.h"

#include "app/menusystem/MenuSystem.h"
#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/ads/cappedtv/AdClock.h"
#include "services/ads/cappedtv/CappedTv.h"
#include "ui/sidehud/HUDOfferSlotKeeper.h"
#include "ui/sidehud/HUDOfferSlots.h"

namespace adsscene {
namespace {

using engine::Transform;
using engine::Vector2;
using namespace viewkit;
namespace ctv = ads::cappedtv;

// Builds the group the first time it is to be shown, then keeps its
// visibility to the screen and the connection, once a second of real time.
class CappedTvViewHost : public engine::Behaviour {
  TRV_COMPONENT(CappedTvViewHost, "CappedTvViewHost")

 public:
  engine::Ref<engine::GameObject> hud;
  engine::Ref<engine::GameObject> group;
  // The first look a second after the scene starts, past the launch itself.
  float sinceCheck = 0.0f;

  void Update() override {
    sinceCheck += engine::Engine::Current().time().unscaledDeltaTime;
    if (sinceCheck < 1.0f) return;
    sinceCheck = 0;
    MenuSystem* menu = MenuSystem::instance();
    const bool shown = ctv::IsFeatureActive() && ctv::Clock().online() && menu &&
                       CappedTvShownOn(static_cast<int>(menu->CurrentStateID()));
    if (!group) {
      if (!shown || !hud) return;
      Build();
      ctv::RefreshButton();
    }
    engine::SetShown(group.get(), shown);
  }

  void OnDestroy() override {
    ctv::CappedTvObjects& objects = ctv::SceneObjects();
    if (objects.adEnabledButtton.get() && group && objects.adEnabledButtton->parentObject() == group.get())
      objects = ctv::CappedTvObjects{};
  }

 private:
  void Build() {
    Transform* root = T(hud.get());
    // In its slot of the HUD's offer row, clear of the screens' own rows: the button, then its
    // timer in the strip under it.
    const HUDOfferPlace place = HUDOfferPlaceOf(HUDOfferSlot::CappedTv);
    engine::ui::RectTransform* box = Node("CappedTv", root, kHUDOfferSlotSize, place.at, place.anchor);
    group = box->gameObject();
    KeepInHUDOfferSlot(box->gameObject(), HUDOfferSlot::CappedTv);
    ctv::CappedTvObjects& objects = ctv::SceneObjects();

    const engine::Vector2 face{kHUDOfferSlotSize.x, kHUDOfferSlotSize.y - kHUDOfferTimerHeight};
    const engine::Vector2 above{0, kHUDOfferTimerHeight / 2};
    engine::ui::Button* enabled = TextButton("CappedTvAdButton", T(box), "freeGems1", face, above, palette::kGem, 14);
    enabled->onClick.AddListener(
        [] { contracts::Get<contracts::Ads>().ShowRewardedAd(contracts::AdPlacement::Capped_TV, nullptr); });
    // While the next ad waits, a grey button: the player sees it is not ready
    // rather than its words alone on the HUD.
    engine::ui::Button* disabled =
        TextButton("CappedTvAdButtonDisabled", T(box), "freeGems1", face, above, palette::kGrey, 14);
    disabled->onClick.AddListener([] { ctv::OnClickCapTVAdDisabled(); });

    const engine::Vector2 strip{kHUDOfferSlotSize.x, kHUDOfferTimerHeight};
    engine::ui::RectTransform* timerGroup =
        Node("CappedTvTimer", T(box), strip, {0, -(kHUDOfferSlotSize.y - kHUDOfferTimerHeight) / 2});
    engine::ui::Text* timer =
        Label("CappedTvTimerText", T(timerGroup), strip, {}, Style(14), ctv::timeRemainingForCappedTV());
    timerGroup->gameObject()->SetActive(ctv::isTimerStartedForCappedTV());

    const bool canWatch = !ctv::isTimerStartedForCappedTV();
    enabled->gameObject()->SetActive(canWatch);
    disabled->gameObject()->SetActive(!canWatch);

    Popup popup = MakePopup("NextAdAvailablePopup", T(MenuSystemRoot()), {520, 300});
    engine::ui::Text* title =
        LocalisedLabel("NextAdAvailableTitle", T(popup.panel), "nextReward", {460, 60}, {0, 90}, Style(30));
    engine::ui::Text* popupTimer =
        Label("NextAdAvailablePopupTimerText", T(popup.panel), {460, 60}, {0, 0}, Style(34), "");
    CloseCross(popup.panel)->onClick.AddListener([] { ctv::DisableCapTVAdPopup(); });

    objects.adEnabledButtton = enabled->gameObject();
    objects.adDisabledButtton = disabled->gameObject();
    objects.cappedTVTimer = timer;
    objects.NextAdAvailablePopup = popup.root;
    objects.NextAdAvailablePopupTimerText = popupTimer;
    objects.NextAdAvailableTitle = title;
  }

  // The popup hangs on the HUD's canvas so it covers the screen.
  engine::GameObject* MenuSystemRoot() const { return hud.get(); }
};

}  // namespace

bool CappedTvShownOn(int stateId) {
  switch (static_cast<StateID>(stateId)) {
    case StateID::LevelSelectionState:
    case StateID::InGameState:
    case StateID::PauseMenuState:
    case StateID::StoreMenuState:
    case StateID::AchievementState:
    case StateID::NullStateID:
      return false;
    default:
      return true;
  }
}

void AddCappedTvViews(engine::GameObject* hostObject, engine::GameObject* hud, AdSceneKind kind) {
  // The street scenes pass no HUD: the capped TV lives on the menu scene.
  if (!hostObject || !hud || kind != AdSceneKind::Menu) return;
  CappedTvViewHost* host = hostObject->AddComponent<CappedTvViewHost>();
  host->hud = hud;
}

}  // namespace adsscene
