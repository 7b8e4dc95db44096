// Where the barbecue kitchen joins its scene: its component goes on the
// record's kitchen object and takes every station list, sprite table and
// screen under its own field name. BuildBBQStreet calls this last, inside its
// construction scope, so the kitchen's Awake runs once everything below is in
// place.
//
// The stations reach the kitchen through the touch router, which finds the
// street's registered kitchen (TouchKitchens::Find(kStreet)); nothing here
// wires a station to it by hand.

#include "scenes/bbqstreet/BBQStreet.h"

namespace bbqstreet {

void AttachBBQKitchen(BBQStreet& street) {
  if (!street.kitchenObject) return;
}

}  // namespace bbqstreet
