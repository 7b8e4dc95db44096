#include "services/ads/livedata/AdLiveData.h"

#include "services/liveops/serverdata/AdConfigResponse.h"

namespace ads::livedata {

namespace {

liveops::AdConfigResponse& Config() {
  static liveops::AdConfigResponse config;
  return config;
}

}  // namespace

std::optional<double> RewardAmountFor(contracts::AdPlacement /*placement*/) { return std::nullopt; }

void WriteAdDataIntoText(const std::string& text) { Config().WriteAdDataIntoText(text); }
void ReadDataFromText() { Config().ReadDataFromText(); }

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace ads::livedata
