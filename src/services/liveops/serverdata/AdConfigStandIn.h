#pragma once
// Stands in for the ads feature until it exists, for the ad configuration
// only: the loading scene's ad-configuration steps still keep the file
// "/ServerDataForAd.txt" (AdConfigResponse); every other member of the
// contract answers its default. The program's registration list installs it
// (src/program/Features.cpp); the ads feature's object replaces that line and
// keeps its own AdConfigResponse.

#include <string>

#include "contracts/Ads.h"
#include "services/liveops/serverdata/AdConfigResponse.h"

namespace liveops {

class AdConfigStandIn final : public contracts::Ads {
 public:
  void WriteAdDataIntoText(const std::string& text) override { config_.WriteAdDataIntoText(text); }
  void ReadDataFromText() override { config_.ReadDataFromText(); }

 private:
  AdConfigResponse config_;
};

}  // namespace liveops
