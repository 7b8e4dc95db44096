#include "services/store/slots/StoreLists.h"

namespace store::slots {

namespace {
std::vector<engine::Ref<engine::GameObject>>& NoOffers() {
  static std::vector<engine::Ref<engine::GameObject>> none;
  return none;
}
}  // namespace

std::vector<engine::Ref<engine::GameObject>>& offerStackList() { return NoOffers(); }
bool hasIAPMenuUIElements() { return false; }
void SetGrid() {}
void ReArrangeIAPStack(int /*iapType*/) {}

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace store::slots
