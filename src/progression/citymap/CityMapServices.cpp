// The links the city map answers: while it is the live instance (bound
// weakly, so a destroyed map answers with nothing), and for its statics for
// the whole run.

#include "progression/citymap/CityMapServices.h"

#include <optional>
#include <string>

#include "content/bundles/ContentLinks.h"
#include "contracts/CityMapLive.h"
#include "contracts/CityMapStatics.h"
#include "contracts/Contract.h"
#include "contracts/events/Carnival.h"
#include "engine/ui/Canvas.h"
#include "gameplay/level/handover/HandOverLinks.h"
#include "gameplay/level/ingame/InGameLinks.h"
#include "progression/citymap/CityMapDetail.h"
#include "progression/citymap/CitySelectionState.h"
#include "ui/views/ViewsLinks.h"

using engine::GameObject;

// Above every screen of the menu scene, the settings (90) and the store's cover (103).
static constexpr int kDownloadPopupSortingOrder = 150;

class CitySelectionStateServices final : public CitySelectionStateDownloadLink, public ViewsCitySelectionLink {
 public:
  explicit CitySelectionStateServices(CitySelectionState* map) : map_(map) {}

  // --- CitySelectionStateDownloadLink ---
  GameObject* downloadCityPopup() override { return map_ ? map_->downloadCityPopup.get() : nullptr; }
  GameObject* internetDownloadCityPopup() override { return map_ ? map_->internetDownloadCityPopup.get() : nullptr; }
  GameObject* noInternetDownloadCityPopup() override {
    return map_ ? map_->noInternetDownloadCityPopup.get() : nullptr;
  }
  engine::ui::Text* downloadPopupHeader() override { return map_ ? map_->downloadPopupHeader.get() : nullptr; }
  GameObject* cityLockedPopUp() override { return map_ ? map_->cityUnlockInfoObjects.cityLockedPopUp.get() : nullptr; }
  GameObject* statsScreenHeading() override {
    engine::ui::Text* heading = map_ ? map_->stats.statsScreenHeading.get() : nullptr;
    return heading ? heading->gameObject() : nullptr;
  }
  bool canTapOnCityButton() override { return map_ && map_->canTapOnCityButton; }
  void set_canTapOnCityButton(bool value) override {
    if (auto* m = map_.get()) m->canTapOnCityButton = value;
  }
  bool tappedOnCityButton() override { return map_ && map_->tappedOnCityButton; }
  void set_tappedOnCityButton(bool value) override {
    if (auto* m = map_.get()) m->tappedOnCityButton = value;
  }
  bool isInteractedWithCity() override { return map_ && map_->isInteractedWithCity(); }
  void set_isInteractedWithCity(bool value) override {
    if (auto* m = map_.get()) m->set_isInteractedWithCity(value);
  }
  void SortDownloadPopupOnTop() override {
    GameObject* popup = map_ ? map_->downloadCityPopup.get() : nullptr;
    if (!engine::IsAlive(popup)) return;
    if (auto* canvas = popup->GetComponentInParent<engine::ui::Canvas>(true)) {
      canvas->set_overrideSorting(true);
      canvas->set_sortingOrder(kDownloadPopupSortingOrder);
    }
  }
  void SetCurrentCityMapScreen(bool enableState, bool onlyCanvas) override {
    if (auto* m = map_.get()) m->SetCurrentCityMapScreen(enableState, onlyCanvas);
  }
  void OnDownloadCityLoadCityName() override {
    if (auto* m = map_.get()) m->OnDownloadCityLoadCityName();
  }
  void SetNMEHeaderText() override {
    if (auto* m = map_.get()) m->SetNMEHeaderText();
  }
  void ShowDownloadPopup() override {
    if (auto* m = map_.get()) m->ShowDownloadPopup();
  }
  void ShowNoInternetPopup() override {
    if (auto* m = map_.get()) m->ShowNoInternetPopup();
  }
  void HideDownloadPopup() override {
    if (auto* m = map_.get()) m->HideDownloadPopup();
  }
  void HideDownloadProgress() override {
    if (auto* m = map_.get()) m->HideDownloadProgress();
  }
  void SwitchMaps() override {
    if (auto* m = map_.get()) m->SwitchMaps();
  }
  void ShowMapArrivalTutorial() override { contracts::Get<contracts::CityMapLive>().ShowMapArrivalTutorial(); }

  // --- ViewsCitySelectionLink ---
  void StopCityDownload() override {
    if (auto* m = map_.get()) m->StopCityDownload();
  }
  void SetStatScreen(int cityIndex) override {
    if (auto* m = map_.get()) m->SetStatScreen(cityIndex);
  }
  void OnSelectCity(int cityIndex) override {
    if (auto* m = map_.get()) m->OnSelectCity(cityIndex);
  }

 private:
  engine::Ref<CitySelectionState> map_;
};

namespace {

// The links over the map's statics, for the whole run.
class CityMapRunLinks final : public contracts::CityMapStatics, public InGameCityMapLink, public LevelCityNamesLink {
 public:
  bool isPlayButtonClicked() override { return CitySelectionState::isPlayButtonClicked; }
  void set_isPlayButtonClicked(bool value) override { CitySelectionState::isPlayButtonClicked = value; }
  void set_LastPlayedCityID(int street) override { CitySelectionState::set_LastPlayedCityID(street); }
  std::optional<std::string> cityNamesForAnalytics(int street) override {
    if (auto name = citymap::At(citymap::kCityNamesForAnalytics, street)) return std::string(*name);
    return std::nullopt;
  }
  void set_isChallengeTimerEnd(bool value) override { CitySelectionState::isChallengeTimerEnd = value; }
};

}  // namespace

namespace citymap_detail {

std::shared_ptr<CitySelectionStateServices> InstallServices(CitySelectionState* map, engine::ServiceSet& installed) {
  auto services = std::make_shared<CitySelectionStateServices>(map);
  installed.Install<CitySelectionStateDownloadLink, ViewsCitySelectionLink>(services);
  return services;
}

}  // namespace citymap_detail

void CitySelectionState::InstallRunLinks() {
  // They answer from the statics for the run, beneath any service that
  // answers instead.
  engine::Engine& e = engine::Engine::Current();
  auto links = std::make_shared<CityMapRunLinks>();
  e.SetStandIn<contracts::CityMapStatics>(links);
  e.SetStandIn<InGameCityMapLink>(links);
  e.SetStandIn<LevelCityNamesLink>(links);
}
