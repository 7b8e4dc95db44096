#pragma once
// What the street makers ask of the street kitchens around them, each an
// engine service the kitchen installs while it exists, looked up at the
// moment of the call and skipped when absent. What a missing one counts as is
// noted on each.
//
// Links declared elsewhere for the same features, used here as they are:
//   KitchenUpgradeLink (gameplay/kitchen/pasta/KitchenLinks.h): the street's
//     appliance, ingredient and product records (missing: level 0, capacity
//     0, preparation time 0, price 0);
//   KitchenOnBoardingLink (the same header): the tutorial's playing flag,
//     current step and step changes (missing: no lesson is running).
// The kitchens' pictures are read from their sprite holders
// (gameplay/level/sprites/SpriteHolders.h) found in the scene:
// IcecreamKitchenManagerSprites (the cones and the floss on them),
// BubbleTeaKitchenManagerSprites (the juices) and AlpineKitchenManagerSprites
// (the sausage maker's body and the raw sausage); a missing holder leaves
// those pictures as they are.

namespace engine {
class GameObject;
}

// The fish-and-chips kitchen (FishAndChipsKitchenManager.instance): the paper
// under each chips portion, which the kitchen hides with its portion and the
// deep fryer shows again when it refills the slot. Missing, or no paper at
// that index: no paper is shown.
class MakersFishAndChipsKitchenLink {
 public:
  virtual ~MakersFishAndChipsKitchenLink() = default;
  virtual engine::GameObject* handCutChipsTissue(int index) = 0;
};

// The ice-cream kitchen's permission to start the candy-floss maker (the
// static IcecreamKitchenManager.startCandyFlossMaker): the kitchen sets it
// right before each start, and the maker clears it when it takes the start.
// Missing: no permission, so the maker does not start.
class MakersIceCreamKitchenLink {
 public:
  virtual ~MakersIceCreamKitchenLink() = default;
  virtual bool startCandyFlossMaker() = 0;
  virtual void set_startCandyFlossMaker(bool value) = 0;
};
