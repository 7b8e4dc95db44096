#pragma once
// Easing curves for tweens: the classic Robert Penner set plus "flash" curves.
//
// The numeric values are the ones the game's tweening library uses, because
// scene data and remote configuration store an ease as its number.
//
// The default ease of a tween is OutQuad (Tween settings can change it per
// tween, DOTween::defaultEaseType for all new ones); sequences default to
// Linear so their nested timings stay where they were put.

#include <string_view>

namespace engine {

enum class Ease {
  Unset = 0,
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
  Flash = 32,
  InFlash = 33,
  OutFlash = 34,
  InOutFlash = 35,
};

std::string_view ToString(Ease e);
// False (and `out` unchanged) for an unknown name.
bool Parse(std::string_view name, Ease& out);

struct EaseCurve {
  // Overshoot of the Back curves (1.70158 gives about 10 % overshoot); the
  // amplitude of the Elastic curves (below 1 counts as 1); the number of
  // flashes of the Flash curves (rounded, at least 1; an odd count ends on the
  // end value, an even one back on the start value).
  static constexpr float kDefaultOvershoot = 1.70158f;

  // The eased fraction (0 at the start, 1 at the end, beyond for overshooting
  // curves) after `time` of `duration` seconds.
  //  - period: Elastic, seconds per oscillation (0: 0.3 of the duration, 0.45
  //    for InOutElastic); Flash, -1..1, how the flashes weaken over time
  //    (0 even, 1 fading towards the end, -1 growing towards the end; with a
  //    nonzero period the last flash ends on its weakened value).
  static float Evaluate(Ease ease, float time, float duration, float overshootOrAmplitude = kDefaultOvershoot,
                        float period = 0.0f);
};

}  // namespace engine
