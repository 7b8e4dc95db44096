/*
 * Keeps the one installed offer source in a function-local static, built on first use; OfferSource
 * lends it out as a raw pointer.
 */
#include "services/offers/starterpack/popups/StarterPackOfferSource.h"

namespace offers::starterpack {

namespace {
std::shared_ptr<StarterPackOfferSource>& Installed() {
  static std::shared_ptr<StarterPackOfferSource> source;
  return source;
}
}  // namespace

StarterPackOfferSource* OfferSource() { return Installed().get(); }

void SetStarterPackOfferSource(std::shared_ptr<StarterPackOfferSource> source) { Installed() = std::move(source); }

}  // namespace offers::starterpack
