/*
 * Builds tweens that drive a Transform's position, scale and Euler angles. Plain moves, scales and
 * rotations become from-to value tweens through PropertyTween, with Vec, Axis and Rotate supplying
 * the property access. Paths, shakes and punches become a CurveTweener instead: it holds a
 * makeCurve function that takes the start value and returns a curve from a fraction, 0 to 1, to a
 * value. Path measuring and the random choices of a shake therefore run inside makeCurve, not in
 * the call that creates the tween. Both routes add the new core to the current TweenManager before
 * a handle is returned.
 */
#include "engine/tween/Shortcuts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {
namespace {

using tween_detail::PropertyTween;

constexpr float kDeg2Rad = 3.14159265358979f / 180.0f;

// The accessors arrive as member pointers so that position, localPosition and localScale share one
// body. The lambdas can take a reference because PropertyTween calls them only while the target is
// alive.
Tween Vec(Transform* t, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3), Vector3 end, float duration,
          bool snapping) {
  return PropertyTween<Vector3>(
             t, [get](Transform& x) { return (x.*get)(); }, [set](Transform& x, Vector3 v) { (x.*set)(v); }, end,
             duration)
      .SetOptions(snapping);
}

// One axis: the other two are read fresh on every step, so another tween of
// another axis of the same object is not undone.
Tween Axis(Transform* t, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3), int axis, float end,
           float duration, bool snapping) {
  return PropertyTween<float>(
             t, [get, axis](Transform& x) { return (x.*get)()[axis]; },
             [get, set, axis](Transform& x, float v) {
               // Read, change one component, write back: with the property at (1, 5, 0), axis 1
               // and v = 7, this writes (1, 7, 0).
               Vector3 p = (x.*get)();
               p[axis] = v;
               (x.*set)(p);
             },
             end, duration)
      .SetOptions(snapping);
}

// World and local rotation differ only in the property they use. Both tween the three Euler angles
// as a vector, and the mode only decides how the change from start to end is worked out.
Tween Rotate(Transform* t, bool local, Vector3 end, float duration, RotateMode mode) {
  Tween tw = local ? PropertyTween<Vector3>(
                         t, [](Transform& x) { return x.localEulerAngles(); },
                         [](Transform& x, Vector3 e) { x.set_localEulerAngles(e); }, end, duration)
                   : PropertyTween<Vector3>(
                         t, [](Transform& x) { return x.eulerAngles(); },
                         [](Transform& x, Vector3 e) { x.set_eulerAngles(e); }, end, duration);
  // The cast holds only because both branches above use PropertyTween<Vector3>, which creates
  // exactly this core type. Another value type there needs the same change here.
  auto* core = static_cast<detail::ValueTweener<Vector3>*>(tw.core());
  // The rule returns the change to apply to the start, not the end value itself.
  core->changeRule = [mode](const Vector3& start, const Vector3& endValue, bool relative) {
    // The given value is already the change: a start of 30 with 90 ends at 120. World and local
    // axis modes give the same sum of Euler angles.
    if (relative || mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) return endValue;
    // The plain difference keeps whole turns: from 10 to 370 is a change of 360.
    if (mode == RotateMode::FastBeyond360) return endValue - start;
    // The shortest signed difference on each axis: from 350 to 10 is a change of 20, not -340.
    return Vector3(Mathf::DeltaAngle(start.x, endValue.x), Mathf::DeltaAngle(start.y, endValue.y),
                   Mathf::DeltaAngle(start.z, endValue.z));
  };
  return tw;
}

// Shared by the transform paths, shakes and punches. It does for a CurveTweener what PropertyTween
// does for a value tween: guarded access, registration, then the target.
Tween Curve(Transform* t, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3), float duration,
            std::function<detail::CurveTweener::Curve(Vector3)> makeCurve, bool snapping, Ease defaultEase) {
  // Both lambdas hold this Ref rather than the raw pointer, so after the Transform is destroyed
  // the getter yields a zero vector and the setter does nothing.
  Ref<Transform> ref(t);
  auto c = std::make_shared<detail::CurveTweener>();
  c->getter = [ref, get]() { return ref ? (ref.get()->*get)() : Vector3{}; };
  c->setter = [ref, set](Vector3 v) {
    if (Transform* p = ref.get()) (p->*set)(v);
  };
  c->makeCurve = std::move(makeCurve);
  c->duration = duration;
  c->snapping = snapping;
  c->ease = defaultEase;
  TweenManager::Current().Add(c);
  Tween handle(c);
  handle.SetTarget(t);
  return handle;
}

// --- paths ---

struct Path {
  // The first point is the start value, so n waypoints give n + 1 points and n segments.
  std::vector<Vector3> points;
  bool catmullRom = false;
  // param and length are parallel arrays filled by Measure. length never decreases, which the
  // binary search in At depends on.
  std::vector<float> param;   // segment index + fraction, per sample
  std::vector<float> length;  // distance along the path, per sample

  // u is a segment index plus a fraction: 2.25 lies a quarter of the way from points[2] to
  // points[3]. Needs at least two points.
  Vector3 Eval(float u) const {
    const int segments = static_cast<int>(points.size()) - 1;
    // The clamp lets u equal the segment count: with 3 segments, u = 3 becomes segment 2 with t =
    // 1, the last point, instead of reading past the end.
    int seg = std::clamp(static_cast<int>(std::floor(u)), 0, segments - 1);
    float t = std::clamp(u - static_cast<float>(seg), 0.0f, 1.0f);
    const Vector3& p1 = points[seg];
    const Vector3& p2 = points[seg + 1];
    if (!catmullRom) return Vector3::LerpUnclamped(p1, p2, t);
    // The ends repeat the end points as their outer control points.
    const Vector3& p0 = seg > 0 ? points[seg - 1] : p1;
    const Vector3& p3 = seg + 2 <= segments ? points[seg + 2] : p2;
    float t2 = t * t, t3 = t2 * t;
    // The uniform Catmull-Rom polynomial. It gives p1 at t = 0 and p2 at t = 1, so the curve
    // passes through the waypoints and neighbouring segments meet.
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
  }

  // Tabulates the distance travelled at sampled values of u. Needs at least two points, and must
  // run again if points or catmullRom change.
  void Measure(int resolution) {
    const int segments = static_cast<int>(points.size()) - 1;
    // On a straight segment distance grows evenly with t, so one sample is exact. A curve needs
    // more, and at least one even if resolution is zero or negative.
    const int steps = catmullRom ? std::max(resolution, 1) : 1;
    param.clear();
    length.clear();
    float total = 0.0f;
    Vector3 last = points.front();
    // Only the beginning of each step is sampled, since a segment's end is the next one's
    // beginning. The first entry has length 0.
    for (int seg = 0; seg < segments; ++seg)
      for (int s = 0; s < steps; ++s) {
        float u = static_cast<float>(seg) + static_cast<float>(s) / static_cast<float>(steps);
        Vector3 p = Eval(u);
        total += Vector3::Distance(last, p);
        last = p;
        param.push_back(u);
        length.push_back(total);
      }
    // The last point closes the table. Linear points at x = 0, 3 and 4 give param {0, 1, 2} and
    // length {0, 3, 4}.
    Vector3 end = points.back();
    total += Vector3::Distance(last, end);
    param.push_back(static_cast<float>(segments));
    length.push_back(total);
  }

  // Constant speed: the fraction is a fraction of the path's length.
  Vector3 At(float fraction) const {
    // With fewer than two points Measure has not run and length is empty, so this must come before
    // length.back().
    if (points.size() < 2) return points.empty() ? Vector3{} : points.front();
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // Returns the stored point itself, so the path ends on the last waypoint without rounding
    // error.
    if (fraction >= 1.0f) return points.back();
    const float total = length.back();
    // The points all coincide, so there is no distance to divide up.
    if (total <= 0.0f) return points.front();
    float d = fraction * total;
    // Finds the first sample farther than d, so d lies between samples i - 1 and i. With length
    // {0, 3, 4} and fraction 0.5, d = 2, i = 1 and k = 2/3, which gives u = 0.667 and x = 2.
    size_t i = static_cast<size_t>(std::upper_bound(length.begin(), length.end(), d) - length.begin());
    if (i == 0) return Eval(0.0f);
    if (i >= length.size()) return points.back();
    float span = length[i] - length[i - 1];
    float k = span > 0.0f ? (d - length[i - 1]) / span : 0.0f;
    return Eval(param[i - 1] + (param[i] - param[i - 1]) * k);
  }
};

detail::CurveTweener::Curve MakePath(Vector3 start, const std::vector<Vector3>& waypoints, PathType type,
                                     int resolution) {
  // Shared ownership keeps the measured table alive as long as the returned curve, and copies of
  // the curve use the same table.
  auto path = std::make_shared<Path>();
  path->points.reserve(waypoints.size() + 1);
  path->points.push_back(start);
  for (auto& w : waypoints) path->points.push_back(w);
  path->catmullRom = type == PathType::CatmullRom;
  // Without waypoints only the start remains, and At returns it for any fraction.
  if (path->points.size() >= 2) path->Measure(resolution);
  return [path](float f) { return path->At(f); };
}

// --- shakes and punches ---

detail::CurveTweener::Curve MakeShake(Vector3 start, float duration, Vector3 strength, int vibrato, float randomness,
                                      bool fadeOut) {
  TweenManager& rng = TweenManager::Current();
  // At least two intervals leave one offset between the fixed ends. The product is truncated:
  // vibrato 10 over 0.25 seconds is 2.5, hence 2.
  int shakes = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  // The loop below skips the first and last entries. They stay zero, so the shake begins and ends
  // exactly on start.
  auto offsets = std::make_shared<std::vector<Vector3>>(shakes + 1, Vector3{});
  float angle = rng.RandomRange(0.0f, 360.0f);
  for (int i = 1; i < shakes; ++i) {
    // The fade is linear over the index: with 5 shakes, offsets 1 to 4 are scaled by 0.8, 0.6, 0.4
    // and 0.2.
    float decay = fadeOut ? static_cast<float>(shakes - i) / static_cast<float>(shakes) : 1.0f;
    // The first direction is fully random. Later ones turn by half a circle, give or take
    // randomness, so a randomness of 0 swings back and forth along one line in x and y.
    if (i > 1) angle += 180.0f + rng.RandomRange(-randomness, randomness);
    float a = angle * kDeg2Rad;
    (*offsets)[i] =
        Vector3(strength.x * std::cos(a), strength.y * std::sin(a), strength.z * rng.RandomRange(-1, 1)) * decay;
  }
  // The offsets are fixed by now, so the same fraction gives the same value however often or in
  // whatever order it is asked for.
  return [start, offsets, shakes](float f) {
    f = std::clamp(f, 0.0f, 1.0f);
    float x = f * static_cast<float>(shakes);
    // At f = 1, x equals shakes; the limit keeps k + 1 inside the table. With 5 shakes and f =
    // 0.5, x = 2.5, halfway between offsets 2 and 3.
    int k = std::min(static_cast<int>(std::floor(x)), shakes - 1);
    return start + Vector3::LerpUnclamped((*offsets)[k], (*offsets)[k + 1], x - static_cast<float>(k));
  };
}

// A sine wave under a linear fade. With 10 swings the first peak comes near f = 0.05, at about
// 0.95 of the punch.
detail::CurveTweener::Curve MakePunch(Vector3 start, Vector3 punch, int vibrato, float elasticity) {
  float swings = static_cast<float>(std::max(vibrato, 1));
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  return [start, punch, swings, elasticity](float f) {
    f = std::clamp(f, 0.0f, 1.0f);
    float s = std::sin(3.14159265358979f * swings * f);
    // Negative half-swings are those past the start on the far side. An elasticity of 0 flattens
    // them, so the value rests at the start meanwhile.
    if (s < 0.0f) s *= elasticity;
    // The factor 1 - f reaches zero at f = 1, so the punch settles on start for any number of
    // swings.
    return start + punch * (s * (1.0f - f));
  };
}

}  // namespace

Tween DOMove(Transform* t, Vector3 endValue, float duration, bool snapping) {
  return Vec(t, &Transform::position, &Transform::set_position, endValue, duration, snapping);
}
Tween DOMoveX(Transform* t, float endValue, float duration, bool snapping) {
  return Axis(t, &Transform::position, &Transform::set_position, 0, endValue, duration, snapping);
}
Tween DOMoveY(Transform* t, float endValue, float duration, bool snapping) {
  return Axis(t, &Transform::position, &Transform::set_position, 1, endValue, duration, snapping);
}
Tween DOMoveZ(Transform* t, float endValue, float duration, bool snapping) {
  return Axis(t, &Transform::position, &Transform::set_position, 2, endValue, duration, snapping);
}
Tween DOLocalMove(Transform* t, Vector3 endValue, float duration, bool snapping) {
  return Vec(t, &Transform::localPosition, &Transform::set_localPosition, endValue, duration, snapping);
}
Tween DOLocalMoveX(Transform* t, float endValue, float duration, bool snapping) {
  return Axis(t, &Transform::localPosition, &Transform::set_localPosition, 0, endValue, duration, snapping);
}
Tween DOLocalMoveY(Transform* t, float endValue, float duration, bool snapping) {
  return Axis(t, &Transform::localPosition, &Transform::set_localPosition, 1, endValue, duration, snapping);
}
Tween DOLocalMoveZ(Transform* t, float endValue, float duration, bool snapping) {
  return Axis(t, &Transform::localPosition, &Transform::set_localPosition, 2, endValue, duration, snapping);
}

Tween DOScale(Transform* t, Vector3 endValue, float duration) {
  return Vec(t, &Transform::localScale, &Transform::set_localScale, endValue, duration, false);
}
Tween DOScale(Transform* t, float endValue, float duration) {
  return DOScale(t, Vector3(endValue, endValue, endValue), duration);
}
Tween DOScaleX(Transform* t, float endValue, float duration) {
  return Axis(t, &Transform::localScale, &Transform::set_localScale, 0, endValue, duration, false);
}
Tween DOScaleY(Transform* t, float endValue, float duration) {
  return Axis(t, &Transform::localScale, &Transform::set_localScale, 1, endValue, duration, false);
}
Tween DOScaleZ(Transform* t, float endValue, float duration) {
  return Axis(t, &Transform::localScale, &Transform::set_localScale, 2, endValue, duration, false);
}

Tween DORotate(Transform* t, Vector3 endValue, float duration, RotateMode mode) {
  return Rotate(t, false, endValue, duration, mode);
}
Tween DOLocalRotate(Transform* t, Vector3 endValue, float duration, RotateMode mode) {
  return Rotate(t, true, endValue, duration, mode);
}

// The waypoints are world positions and are used as given; only the start position is put in front
// of them. The list moves into the lambda, which makes the tween independent of the caller's
// vector.
Tween DOPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, PathMode, int resolution) {
  return Curve(
      t, &Transform::position, &Transform::set_position, duration,
      [waypoints = std::move(waypoints), type, resolution](Vector3 start) {
        return MakePath(start, waypoints, type, resolution);
      },
      false, DOTween::defaultEaseType);
}

// As DOPath, but the waypoints are in the parent's space.
Tween DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, PathMode,
                  int resolution) {
  return Curve(
      t, &Transform::localPosition, &Transform::set_localPosition, duration,
      [waypoints = std::move(waypoints), type, resolution](Vector3 start) {
        return MakePath(start, waypoints, type, resolution);
      },
      false, DOTween::defaultEaseType);
}

Tween DOPath(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> waypoints,
             float duration, PathType type, PathMode, int resolution, Object* target) {
  // Unlike Curve, this adds no liveness check around the accessors. Whatever they capture must
  // stay valid for as long as the tween may call them.
  auto c = std::make_shared<detail::CurveTweener>();
  c->getter = std::move(getter);
  c->setter = std::move(setter);
  c->makeCurve = [waypoints = std::move(waypoints), type, resolution](Vector3 start) {
    return MakePath(start, waypoints, type, resolution);
  };
  c->duration = duration;
  TweenManager::Current().Add(c);
  Tween handle(c);
  if (target) handle.SetTarget(target);
  return handle;
}

Tween DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
  // Linear keeps the shakes evenly spaced in time; a curved ease would bunch them together. The
  // shake count comes from the duration passed here.
  return Curve(
      t, &Transform::localPosition, &Transform::set_localPosition, duration,
      [=](Vector3 start) { return MakeShake(start, duration, strength, vibrato, randomness, fadeOut); }, snapping,
      Ease::Linear);
}
Tween DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
  return DOShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping, fadeOut);
}
Tween DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return Curve(
      t, &Transform::localScale, &Transform::set_localScale, duration,
      [=](Vector3 start) { return MakeShake(start, duration, strength, vibrato, randomness, fadeOut); }, false,
      Ease::Linear);
}
Tween DOShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return DOShakeScale(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
// Strength is in degrees, as the offsets are added to the local Euler angles.
Tween DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return Curve(
      t, &Transform::localEulerAngles, &Transform::set_localEulerAngles, duration,
      [=](Vector3 start) { return MakeShake(start, duration, strength, vibrato, randomness, fadeOut); }, false,
      Ease::Linear);
}

// The punch is added to the scale, not multiplied: a scale of 1 with a punch of 0.2 peaks just
// below 1.2.
Tween DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Curve(
      t, &Transform::localScale, &Transform::set_localScale, duration,
      [=](Vector3 start) { return MakePunch(start, punch, vibrato, elasticity); }, false, Ease::Linear);
}
Tween DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity, bool snapping) {
  return Curve(
      t, &Transform::localPosition, &Transform::set_localPosition, duration,
      [=](Vector3 start) { return MakePunch(start, punch, vibrato, elasticity); }, snapping, Ease::Linear);
}
// The punch is in degrees, added to the local Euler angles.
Tween DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Curve(
      t, &Transform::localEulerAngles, &Transform::set_localEulerAngles, duration,
      [=](Vector3 start) { return MakePunch(start, punch, vibrato, elasticity); }, false, Ease::Linear);
}

int DOKill(const Object* target, bool complete) { return DOTween::Kill(target, complete); }
int DOComplete(const Object* target) { return DOTween::Complete(target); }
int DOPause(const Object* target) { return DOTween::Pause(target); }
int DOPlay(const Object* target) { return DOTween::Play(target); }

}  // namespace engine
