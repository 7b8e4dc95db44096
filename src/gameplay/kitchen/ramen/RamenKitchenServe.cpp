// The ramen kitchen's serve: a carried item handed to a customer, billed,
// taken off the order and, with the order complete, tipped and counted; the
// order callouts' rest sizes and the street's two timed windows.

#include "gameplay/kitchen/ramen/RamenStreetKitchenManager.h"

std::optional<int> RamenStreetKitchenManager::CalloutScaleEntry(int id) {
  if (IsNoodleBowl(id)) return 0;
  switch (id) {
    case kKombuchaTeaId:
      return 1;
    case kGyozaId:
    case kGyozaKombuchaId:
      return 2;
    case kMochiId:
      return 3;
    case kTakoyakiId:
    case kTakoyakiNoriId:
      return 5;
    case kChocolateSticksId:
      return 6;
    case kKitsuneMaskId:
      return 7;
    case kKawaiiPlushiesId:
      return 8;
    case kJapaneseFanId:
      return 9;
    default:
      break;
  }
  if (IsDish(id)) return 4;
  return std::nullopt;
}

void RamenStreetKitchenManager::CheckProduct(engine::Transform* /*customer*/, engine::Transform* /*item*/) {}

void RamenStreetKitchenManager::ResetCustomerOrderScale() {}

void RamenStreetKitchenManager::ResetCustomerOrderScale(int /*customerID*/) {}

void RamenStreetKitchenManager::CheckNoOfCustomerServedIn8Seconds() {}

void RamenStreetKitchenManager::CheckNoOfGyozaServe3In6Seconds() {}

void RamenStreetKitchenManager::CloseOpenWindows() {}
