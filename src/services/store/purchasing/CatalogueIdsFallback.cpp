// The catalogue's product ids while the catalogue names none of its own: a
// weak definition, which the catalogue's own (catalogue/IAPDependency.cpp)
// takes the place of when it is built in.

#include "services/store/catalogue/IAPDependency.h"

namespace store::catalogue {

[[gnu::weak]] std::vector<std::string> IAPDependency::CatalogueSkuIds() { return {}; }

}  // namespace store::catalogue
