#pragma once
// Street kitchens of a few lines on the street-kitchen frame, one per way
// the streets 16 to 20 set its values: the coin lesson's count of stacks and
// its super-chef rule, the main drinks' drop and the flight home's arrival
// distance. Each lands a flight home by counting it.

#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/StreetKitchenBehaviour.h"

namespace sharedtest {

template <class Self>
class FrameKitchen : public streetkitchen::StreetKitchenBehaviour<Self> {
 public:
  void CheckForItemUnlocking(int) {}
  void StartGameplay() {}
  void Frame() {}
  void OnMouseDownCustom() override {}
  void OnMouseDragCustom() override {}
  void OnMouseUpCustom() override {}
  void OnMouseUpCustom1() { ++arrivals; }
  int arrivals = 0;
};

// Three stacks, never in super-chef levels; flies home to within 0.5.
class TacoLikeKitchen : public FrameKitchen<TacoLikeKitchen> {
  TRV_COMPONENT(TacoLikeKitchen, "sharedtest.TacoLikeKitchen")
 public:
  static constexpr int kStreet = 16;
  static constexpr auto kFrameHandler = &TacoLikeKitchen::Frame;
  static constexpr bool kCoinLessonInSuperChef = false;
};

// Two stacks; the drinks' drop shows.
class TandoorLikeKitchen : public FrameKitchen<TandoorLikeKitchen> {
  TRV_COMPONENT(TandoorLikeKitchen, "sharedtest.TandoorLikeKitchen")
 public:
  static constexpr int kStreet = 17;
  static constexpr auto kFrameHandler = &TandoorLikeKitchen::Frame;
  static constexpr int kCoinsForLesson = 2;
};

// Three stacks; the drinks start without their drop; flies home to within 0.05.
class BrazilLikeKitchen : public FrameKitchen<BrazilLikeKitchen> {
  TRV_COMPONENT(BrazilLikeKitchen, "sharedtest.BrazilLikeKitchen")
 public:
  static constexpr int kStreet = 18;
  static constexpr auto kFrameHandler = &BrazilLikeKitchen::Frame;
  static constexpr bool kMainBeverageDrops = false;
  static constexpr float kFlyHomeArrival = 0.05f;
};

}  // namespace sharedtest
