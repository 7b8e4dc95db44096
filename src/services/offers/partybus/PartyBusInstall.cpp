#include "services/offers/partybus/PartyBusInstall.h"

#include "engine/core/Engine.h"
#include "services/offers/partybus/CoinToGemConverter.h"

namespace offers::partybus {

void InstallPartyBusForRun(engine::Engine& /*engine*/) {
  // Each run starts with the built-in cap until the sheet or the A/B values set it.
  CoinToGemConverter::capLimit = CoinToGemConverter::kDefaultCapLimit;
  CoinToGemConverter::partyBusCapEnabled = true;
  CoinToGemConverter::timeInMinForAnalytic = 0;
  RegisterCoinToGemConverterMethods();
}

}  // namespace offers::partybus
