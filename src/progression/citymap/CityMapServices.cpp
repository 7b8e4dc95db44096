// What the city map answers for its statics for the whole run. Its live side
// (contracts::CityMapLive) is in CityMapLiveSide.cpp.

#include "progression/citymap/CityMapServices.h"

#include <memory>
#include <optional>
#include <string>

#include "contracts/CityMapStatics.h"
#include "contracts/Contract.h"
#include "progression/citymap/CityMapDetail.h"
#include "progression/citymap/CitySelectionState.h"

namespace {

// The map's statics, for the whole run.
class CityMapRunStatics final : public contracts::CityMapStatics {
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

void CitySelectionState::InstallRunLinks() {
  // It answers from the statics for the run, beneath any service that
  // answers instead.
  engine::Engine::Current().SetStandIn<contracts::CityMapStatics>(std::make_shared<CityMapRunStatics>());
}
