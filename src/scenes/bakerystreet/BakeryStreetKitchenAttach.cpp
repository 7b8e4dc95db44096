// Where the bakery kitchen joins its scene: its component goes on the
// record's kitchen object and takes every station list, sprite table and
// screen under its own field name. BuildBakeryStreet calls this last, inside
// its construction scope, once every object exists.
//
// The street has no kitchen component yet: the scene stands with its
// stations, customers and screens, and touches on the stations find no
// kitchen through the router.

#include "scenes/bakerystreet/BakeryStreet.h"

namespace bakerystreet {

void AttachBakeryKitchen(BakeryStreet& street) { (void)street; }

}  // namespace bakerystreet
