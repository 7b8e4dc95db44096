#include "services/store/catalogue/IAPDependency.h"

namespace store::catalogue {

void IAPDependency::Initialize() {}
void IAPDependency::LoadData() {}
bool IAPDependency::OnProcessIAPPurchase(const std::string& /*sku*/) { return false; }

}  // namespace store::catalogue
