#pragma once
// Shortcut tweens of scene objects, written as free functions with the target
// first: the game's `transform.DOMove(p, 1)` is `DOMove(transform, p, 1)`.
// Every shortcut sets its target (DOKill and DOTween::Kill find it by it) and
// dies silently with it. Start values are read when the tween starts playing.
//
// Besides transforms, any component type with the right property works
// (checked at compile time), so sprite renderers, UI graphics, canvas groups,
// images, scroll views and audio sources need nothing of their own:
//   DOColor / DOFade     color()/set_color(Color); DOFade falls back to
//                        alpha()/set_alpha(float) (canvas group), then to
//                        volume()/set_volume(float) (audio source)
//   DOFillAmount         fillAmount()/set_fillAmount(float)
//   DOAnchorPos[X|Y]     anchoredPosition()/set_anchoredPosition(Vector2)
//   DOHorizontalNormalizedPos / DOVerticalNormalizedPos
//                        horizontalNormalizedPosition() and its setter (and vertical)
//   DOValue              value()/set_value(float) (slider)

#include <concepts>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/DOTween.h"

namespace engine {

class Transform;

enum class RotateMode {
  Fast = 0,           // the short way round on each axis
  FastBeyond360 = 1,  // the end angles as given, whole turns included
  WorldAxisAdd = 2,   // the end value is added to the current angles
  LocalAxisAdd = 3,   // likewise
};
enum class PathType { Linear = 0, CatmullRom = 1 };
// Orientation along the path is not supported; the mode is accepted and ignored.
enum class PathMode { Ignore = 0, Full3D = 1, TopDown2D = 2, Sidescroller2D = 3 };

// --- transforms ---
Tween DOMove(Transform* t, Vector3 endValue, float duration, bool snapping = false);
Tween DOMoveX(Transform* t, float endValue, float duration, bool snapping = false);
Tween DOMoveY(Transform* t, float endValue, float duration, bool snapping = false);
Tween DOMoveZ(Transform* t, float endValue, float duration, bool snapping = false);
Tween DOLocalMove(Transform* t, Vector3 endValue, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform* t, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform* t, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveZ(Transform* t, float endValue, float duration, bool snapping = false);
// Local scale.
Tween DOScale(Transform* t, Vector3 endValue, float duration);
Tween DOScale(Transform* t, float endValue, float duration);
Tween DOScaleX(Transform* t, float endValue, float duration);
Tween DOScaleY(Transform* t, float endValue, float duration);
Tween DOScaleZ(Transform* t, float endValue, float duration);
// Euler angles in degrees.
Tween DORotate(Transform* t, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* t, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);

// Through the waypoints, starting from where the object is when the tween
// starts, at constant speed along the path. `resolution` is the number of
// samples per Catmull-Rom segment used to measure it (more: more even speed).
Tween DOPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
             PathMode mode = PathMode::Full3D, int resolution = 10);
Tween DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                  PathMode mode = PathMode::Full3D, int resolution = 10);
// The same for any position (a physics body, a UI point); target optional.
Tween DOPath(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> waypoints,
             float duration, PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int resolution = 10,
             Object* target = nullptr);

// Shakes around the value the object has when the tween starts and ends on
// it. vibrato: shakes per second; randomness: 0..180 degrees of change in
// direction between shakes; fadeOut: the shakes die away. Linear by default.
Tween DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform* t, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                   bool fadeOut = true);
Tween DOShakeScale(Transform* t, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                   bool fadeOut = true);
Tween DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                      bool fadeOut = true);
// A punch towards start + punch that swings back and settles on the start.
// vibrato: half-swings over the duration; elasticity 0..1: how far the swings
// go past the start (0 never, 1 as far as the punch). Linear by default.
Tween DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f,
                      bool snapping = false);
Tween DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// Control of a target's tweens; each returns how many it affected.
int DOKill(const Object* target, bool complete = false);
int DOComplete(const Object* target);
int DOPause(const Object* target);
int DOPlay(const Object* target);

// --- any component with the property ---
namespace tween_detail {

template <class T>
concept HasColor = requires(T& t, Color c) {
  { t.color() } -> std::convertible_to<Color>;
  t.set_color(c);
};
template <class T>
concept HasAlpha = requires(T& t, float a) {
  { t.alpha() } -> std::convertible_to<float>;
  t.set_alpha(a);
};
template <class T>
concept HasVolume = requires(T& t, float v) {
  { t.volume() } -> std::convertible_to<float>;
  t.set_volume(v);
};
template <class T>
concept HasFillAmount = requires(T& t, float v) {
  { t.fillAmount() } -> std::convertible_to<float>;
  t.set_fillAmount(v);
};
template <class T>
concept HasAnchoredPosition = requires(T& t, Vector2 v) {
  { t.anchoredPosition() } -> std::convertible_to<Vector2>;
  t.set_anchoredPosition(v);
};
template <class T>
concept HasNormalizedPosition = requires(T& t, float v) {
  { t.horizontalNormalizedPosition() } -> std::convertible_to<float>;
  { t.verticalNormalizedPosition() } -> std::convertible_to<float>;
  t.set_horizontalNormalizedPosition(v);
  t.set_verticalNormalizedPosition(v);
};
template <class T>
concept HasValue = requires(T& t, float v) {
  { t.value() } -> std::convertible_to<float>;
  t.set_value(v);
};

// A tween of one property of target through get/set, which are never called
// once the target is destroyed.
template <class V, class T, class Get, class Set>
Tween PropertyTween(T* target, Get get, Set set, V endValue, float duration) {
  static_assert(std::is_base_of_v<Object, T>, "a tween target is a scene object or component");
  Ref<T> ref(target);
  auto t = std::make_shared<detail::ValueTweener<V>>();
  t->getter = [ref, get]() -> V {
    T* p = ref.get();
    return p ? static_cast<V>(get(*p)) : V{};
  };
  t->setter = [ref, set](V v) {
    if (T* p = ref.get()) set(*p, v);
  };
  t->endValue = endValue;
  t->duration = duration;
  TweenManager::Current().Add(t);
  Tween handle(t);
  handle.SetTarget(target);
  return handle;
}

// One axis of the anchored position (&Vector2::x or &Vector2::y): the other is
// read fresh on every step, so a tween of the other axis is not undone.
template <class T>
Tween AnchorPosAxisTween(T* target, float Vector2::*axis, float endValue, float duration, bool snapping) {
  return PropertyTween<float>(
             target, [axis](T& x) { return Vector2(x.anchoredPosition()).*axis; },
             [axis](T& x, float v) {
               Vector2 p = x.anchoredPosition();
               p.*axis = v;
               x.set_anchoredPosition(p);
             },
             endValue, duration)
      .SetOptions(snapping);
}

}  // namespace tween_detail

template <tween_detail::HasColor T>
Tween DOColor(T* target, Color endValue, float duration) {
  return tween_detail::PropertyTween<Color>(
      target, [](T& x) { return Color(x.color()); }, [](T& x, Color c) { x.set_color(c); }, endValue, duration);
}

template <class T>
requires tween_detail::HasColor<T> || tween_detail::HasAlpha<T> || tween_detail::HasVolume<T> Tween
DOFade(T* target, float endValue, float duration) {
  if constexpr (tween_detail::HasColor<T>) {
    return tween_detail::PropertyTween<float>(
        target, [](T& x) { return Color(x.color()).a; },
        [](T& x, float a) {
          Color c = x.color();
          c.a = a;
          x.set_color(c);
        },
        endValue, duration);
  } else if constexpr (tween_detail::HasAlpha<T>) {
    return tween_detail::PropertyTween<float>(
        target, [](T& x) { return static_cast<float>(x.alpha()); }, [](T& x, float a) { x.set_alpha(a); }, endValue,
        duration);
  } else {
    return tween_detail::PropertyTween<float>(
        target, [](T& x) { return static_cast<float>(x.volume()); }, [](T& x, float v) { x.set_volume(v); }, endValue,
        duration);
  }
}

template <tween_detail::HasFillAmount T>
Tween DOFillAmount(T* target, float endValue, float duration) {
  return tween_detail::PropertyTween<float>(
      target, [](T& x) { return static_cast<float>(x.fillAmount()); }, [](T& x, float v) { x.set_fillAmount(v); },
      endValue, duration);
}

template <tween_detail::HasAnchoredPosition T>
Tween DOAnchorPos(T* target, Vector2 endValue, float duration, bool snapping = false) {
  return tween_detail::PropertyTween<Vector2>(
             target, [](T& x) { return Vector2(x.anchoredPosition()); },
             [](T& x, Vector2 v) { x.set_anchoredPosition(v); }, endValue, duration)
      .SetOptions(snapping);
}

template <tween_detail::HasAnchoredPosition T>
Tween DOAnchorPosX(T* target, float endValue, float duration, bool snapping = false) {
  return tween_detail::AnchorPosAxisTween(target, &Vector2::x, endValue, duration, snapping);
}

template <tween_detail::HasAnchoredPosition T>
Tween DOAnchorPosY(T* target, float endValue, float duration, bool snapping = false) {
  return tween_detail::AnchorPosAxisTween(target, &Vector2::y, endValue, duration, snapping);
}

template <tween_detail::HasNormalizedPosition T>
Tween DOHorizontalNormalizedPos(T* target, float endValue, float duration, bool snapping = false) {
  return tween_detail::PropertyTween<float>(
             target, [](T& x) { return static_cast<float>(x.horizontalNormalizedPosition()); },
             [](T& x, float v) { x.set_horizontalNormalizedPosition(v); }, endValue, duration)
      .SetOptions(snapping);
}

template <tween_detail::HasNormalizedPosition T>
Tween DOVerticalNormalizedPos(T* target, float endValue, float duration, bool snapping = false) {
  return tween_detail::PropertyTween<float>(
             target, [](T& x) { return static_cast<float>(x.verticalNormalizedPosition()); },
             [](T& x, float v) { x.set_verticalNormalizedPosition(v); }, endValue, duration)
      .SetOptions(snapping);
}

template <tween_detail::HasValue T>
Tween DOValue(T* target, float endValue, float duration, bool snapping = false) {
  return tween_detail::PropertyTween<float>(
             target, [](T& x) { return static_cast<float>(x.value()); }, [](T& x, float v) { x.set_value(v); },
             endValue, duration)
      .SetOptions(snapping);
}

}  // namespace engine
