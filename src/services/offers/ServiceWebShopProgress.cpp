// The cloud snapshot's copy of the web shop's order progress: the record the
// run's web-shop manager holds, and its restore (saved on the device without
// a new cloud push).
#include "services/offers/OffersService.h"
#include "services/store/webshop/XsollaManager.h"

namespace offers {

std::optional<std::string> OffersService::XsollaProgressData() {
  auto manager = store::webshop::XsollaManager::Resolve();
  if (!manager) return std::nullopt;
  return manager->ProgressData();
}

void OffersService::set_XsollaProgressData(const std::string& json) {
  if (auto manager = store::webshop::XsollaManager::Resolve()) manager->RestoreProgressData(json);
}

}  // namespace offers
