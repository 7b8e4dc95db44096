// The venues on the map that are not streets: the ship that leads to the
// casino (or to the slot machine screen, the party bus, while the casino is
// switched off) with its first-time tour, the locked venue's info popup, the
// fortune wheel and the hot-air balloon.

#include <string>

#include "contracts/Tutorial.h"
#include "progression/citymap/CityMapDetail.h"
#include "progression/citymap/CitySelectionState.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

using namespace citymap_detail;

namespace {

// The map's content x that shows the venue.
constexpr float kVenueGridX = 463.0f;
constexpr InGameBoardingIDs kTakeATrip = InGameBoardingIDs::takeATripOnCruiseRoyaleMsg;

bool CasinoOn() { return Global::TRV_Feature_Enabled() != 0; }

bool VenueOpen() { return PlayerExperience::PL() >= Global::unlockCasinoExperienceLevel; }

}  // namespace

void CitySelectionState::ShowCruiseRoyaleOnBoarding() {
  // The second map has no venue.
  if (CurrentMapState() == 1) return;
  const bool tourDone = Global::isCruiseRoyaleOnBoardingDone();
  auto colourShip = [this] {
    SetShown(ObjectOf(cruiseRoyaleShipImage.get()), true);
    if (engine::ui::Image* ship = cruiseRoyaleShipImage.get(); engine::IsAlive(ship) && coloredCasinoShip)
      ship->set_sprite(coloredCasinoShip);
  };
  if (Global::allLevelComplete) {
    if (VenueOpen() && tourDone) {
      colourShip();
      SetShown(cruiseRoyalePlayButton.get(), true);
      SetShown(cruiseRoyaleLockButton.get(), false);
      StartCoroutine(CloseAndOpenCityMap(false));
    }
    return;
  }
  if (!tourDone && VenueOpen() && !Global::isShowingDailyReward && !Global::isPlayerLevelUp()) {
    if (CasinoOn()) {
      SetShown(casinoPlayButton.get(), true);
      SetShown(casinoLockButton.get(), false);
      colourShip();
    } else {
      SetShown(cruiseRoyalePlayButton.get(), true);
      SetShown(cruiseRoyaleLockButton.get(), false);
    }
    StartCoroutine(CloseAndOpenCityMap(true));
    if (engine::ui::ScrollRect* scroll = screenScroll.get(); engine::IsAlive(scroll)) scroll->set_enabled(false);
    if (engine::Transform* grid = gridPos.get()) {
      engine::Vector3 p = grid->localPosition();
      p.x = kVenueGridX;
      grid->set_localPosition(p);
    }
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    tutorial.DisplayInGameOnBoarding(kTakeATrip);
    // The tour holds the map only while its message shows: only a tap on the
    // venue ends it, and without the message every street button would stay
    // refused for good.
    if (tutorial.IsStepObjectShown(kTakeATrip)) tutorial.set_onBoardingPlaying(true);
    return;
  }
  if (VenueOpen() && tourDone) {
    colourShip();
    SetShown(casinoLockButton.get(), false);
    // The open venue's own button, so that a fresh scene never shows the
    // venue with neither its lock nor its play button.
    if (CasinoOn()) {
      SetShown(casinoPlayButton.get(), true);
    } else {
      SetShown(cruiseRoyalePlayButton.get(), true);
      SetShown(cruiseRoyaleLockButton.get(), false);
    }
    StartCoroutine(CloseAndOpenCityMap(false));
  }
}

void CitySelectionState::OnClickCruiseRoyale() {
  if (isInteractedWithCity()) return;
  const bool tourDone = Global::isCruiseRoyaleOnBoardingDone();
  if (MenuSystem::isBackDisabled && tourDone) return;
  PlayTapSound();
  if (MenuSystem* host = MenuSystem::instance())
    host->changeState(CasinoOn() ? StateID::CasinoState : StateID::SlotMachineState, false);
  if (!tourDone) {
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    tutorial.HideInGameOnBoarding(kTakeATrip);
    tutorial.set_onBoardingPlaying(false);
  }
}

void CitySelectionState::OnClickCruiseRoyaleInfo() {
  PlayDisableSound();
  SetShownWithParent(cruiseRoyaleInfoPopUp.get(), true);
  SetCurrentCityMapScreen(false, false);
  const bool casino = CasinoOn();
  if (engine::ui::Image* picture = unlockImgForLevel7.get(); engine::IsAlive(picture)) {
    const engine::SpritePtr& sprite = casino ? casinoUnlockInfoSprite : partyBusUnlockInfoSprite;
    if (sprite) picture->set_sprite(sprite);
  }
  SetLocalisedText(trv_Feature_HeadingText.get(), casino ? "cruiseRoyale" : "partyBus");
  SetLocalisedText(trv_Feature_BodyText.get(), casino ? "cruiseRoyaleDesc" : "partyBusDesc");
  if (engine::ui::Text* casinoText = casinoTextForUnlockInfo.get(); engine::IsAlive(casinoText))
    casinoText->set_enabled(casino);
  SetDisplayText(cruiseRoyaleUnlockInfo.get(), Localization::Get("reqExpLvl") + " " +
                                                   std::to_string(Global::unlockCasinoExperienceLevel) + " " +
                                                   Localization::Get("toUnlock"));
}

void CitySelectionState::SetFortuneWheel(bool isActive) {
  SetShownWithParent(fortuneWheelGameObject.get(), isActive);
  SetShown(cruiseRoyalShip.get(), isActive);
}

void CitySelectionState::OnClickHotAirBalloon() {
  PlayDisableSound();
  SetPlainText(cityNotImplementedName.get(), "");
  SetLocalisedText(cityNotImplementedDesc.get(), "hotAirBaloonDesc");
  SetShownWithParent(cityNotUnlockedPopUp.get(), true);
  SetCurrentCityMapScreen(false, false);
}

engine::Routine CitySelectionState::CloseAndOpenCityMap(bool shouldReopenCitySelectionObj) {
  if (shouldReopenCitySelectionObj) SetCurrentCityMapScreen(false, true);
  co_yield nullptr;
  SetCurrentCityMapScreen(true, true);
}
