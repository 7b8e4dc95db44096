#pragma once
// Mirroring for right-to-left text and hiding of objects that belong to one
// platform.

#include "engine/core/Component.h"

// Faces the object the other way while the language is Arabic (x scale -1),
// the normal way otherwise; set each time it is enabled.
class ArabicScaleFixer : public engine::Behaviour {
  TRV_COMPONENT(ArabicScaleFixer, "ArabicScaleFixer")
 public:
  void OnEnable() override;
};

// In Arabic, negates the object's x scale when it is enabled and again when it
// is disabled, so the flip holds exactly while the object shows; in other
// languages it does nothing.
class ObjectChangerForArabic : public engine::Behaviour {
  TRV_COMPONENT(ObjectChangerForArabic, "ObjectChangerForArabic")
 public:
  void OnEnable() override { Flip(); }
  void OnDisable() override { Flip(); }

 private:
  void Flip();
};

// Hides an object of the other platform: every one marked IOS_Platform (this
// build is not iOS), and an object named "...Android..." on the level map of
// every street but 9.
class ObjectPlateformBehaviour : public engine::Behaviour {
  TRV_COMPONENT(ObjectPlateformBehaviour, "ObjectPlateformBehaviour")
 public:
  // The street whose level map keeps its Android-only objects.
  static constexpr int kStreetKeepingAndroidObjects = 9;

  bool IOS_Platform = false;

  void OnEnable() override;
};
