/*
 * Maps a tween's elapsed time to an eased fraction, and converts ease values to and from their
 * names through one table. Evaluate normalises time to t in 0..1 and then switches on the ease;
 * the simple curves are computed in place, while bounce, elastic and flash curves go to the
 * helpers above it. The functions hold no state, so a result depends on the arguments alone.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kTwoPi = kPi * 2.0f;

// Searched from both sides, by value in ToString and by name in Parse. A new ease needs an entry
// here and a larger array size, or it prints as "Unset" and cannot be parsed.
constexpr std::array<std::pair<Ease, std::string_view>, 36> kNames{{
    {Ease::Unset, "Unset"},           {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},       {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},     {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},       {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},       {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},         {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},   {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},   {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},   {Ease::InOutBounce, "InOutBounce"},
    {Ease::Flash, "Flash"},           {Ease::InFlash, "InFlash"},
    {Ease::OutFlash, "OutFlash"},     {Ease::InOutFlash, "InOutFlash"},
}};

// Four parabolas of equal steepness that meet at height 1. As 7.5625 is 2.75 squared, the first
// reaches 1 at t = 1/2.75; the second, centred on 1.5/2.75, dips to 0.75 and is back at 1 at
// 2/2.75. The later dips reach 0.9375 and 0.984375.
float BounceOut(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

// Elastic parts, t in 0..1, p the period as a fraction of the duration.
float ElasticShift(float a, float p) { return a <= 1.0f ? p / 4.0f : p / kTwoPi * std::asin(1.0f / a); }

// ElasticShift picks the phase at which a * sin equals 1, so the wave lands on the end value for
// any amplitude. The early return at 0 is needed because the decay term is still 2^-10 there, not
// zero.
float ElasticIn(float t, float a, float p) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  float s = ElasticShift(a, p);
  a = std::max(a, 1.0f);
  t -= 1.0f;
  return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
}

// The same wave run backwards in time: the phase shift makes it start at -1 + 1 = 0, and the early
// return at 1 removes the last 2^-10 of swing.
float ElasticOut(float t, float a, float p) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  float s = ElasticShift(a, p);
  a = std::max(a, 1.0f);
  return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

float ElasticInOut(float t, float a, float p) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  float s = ElasticShift(a, p);
  a = std::max(a, 1.0f);
  // Maps t to -1..1, so the growing half is negative and the decaying half positive. Both halves
  // give 0.5 at the middle, so they join without a jump.
  t = t * 2.0f - 1.0f;
  if (t < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
  return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1.0f;
}

// Flashes: the value runs between start and end `count` times. Each run is
// shaped by `shape` (Flash straight, InFlash slow-start, OutFlash slow-end,
// InOutFlash both); `period` weakens or strengthens the peaks over time.
float FlashCurve(float t, float count, float period, Ease kind) {
  int runs = std::max(1, static_cast<int>(std::lround(count)));
  t = std::clamp(t, 0.0f, 1.0f);
  float x = t * static_cast<float>(runs);
  // At t = 1, x equals runs; the min keeps that moment at the end of the last run (u = 1) instead
  // of the start of one more. With 3 runs, t = 0.5 gives x = 1.5, run 1, u = 0.5.
  int run = std::min(static_cast<int>(std::floor(x)), runs - 1);
  float u = x - static_cast<float>(run);
  float shaped = u;
  switch (kind) {
    case Ease::InFlash:
      shaped = u * u;
      break;
    case Ease::OutFlash:
      shaped = 1.0f - (1.0f - u) * (1.0f - u);
      break;
    case Ease::InOutFlash:
      shaped = u < 0.5f ? 2.0f * u * u : 1.0f - 2.0f * (1.0f - u) * (1.0f - u);
      break;
    default:
      break;
  }
  // A rise and the fall after it share one peak.
  int peaks = (runs + 1) / 2;
  // Goes from 0 at the first peak to 1 at the last. With 5 runs there are 3 peaks at 0, 0.5 and 1,
  // so period 1 gives heights 1, 0.5, 0 and period -1 gives 0, 0.5, 1.
  float along = peaks > 1 ? static_cast<float>(run / 2) / static_cast<float>(peaks - 1) : 0.0f;
  float p = std::clamp(period, -1.0f, 1.0f);
  float peak = p >= 0.0f ? 1.0f - p * along : 1.0f + p * (1.0f - along);
  peak = std::max(peak, 0.0f);
  bool rising = run % 2 == 0;
  // Odd runs play the shape downwards to 0, so the height can change between one rise-and-fall
  // pair and the next without a jump.
  return peak * (rising ? shaped : 1.0f - shaped);
}

}  // namespace

std::string_view ToString(Ease e) {
  for (auto& [v, n] : kNames)
    if (v == e) return n;
  // Reached for a number outside the table, which a cast from stored data can produce.
  return "Unset";
}

// The match is exact and case-sensitive: "OutQuad" is found, "outquad" is not.
bool Parse(std::string_view name, Ease& out) {
  for (auto& [v, n] : kNames)
    if (n == name) {
      out = v;
      return true;
    }
  return false;
}

float EaseCurve::Evaluate(Ease ease, float time, float duration, float s, float period) {
  // A tween without length counts as finished; this also keeps the divisions by duration below
  // away from zero.
  if (duration <= 0.0f) return 1.0f;
  float t = std::clamp(time / duration, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Unset:
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return -t * (t - 2.0f);
    case Ease::InOutQuad:
      // The InOut power curves double t, use the In form below 1 and a shifted Out form above it,
      // each at half height. For t = 0.75: 1.5, then 0.5, giving -0.5 * (0.5 * -1.5 - 1) = 0.875.
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * t * t;
      t -= 1.0f;
      return -0.5f * (t * (t - 2.0f) - 1.0f);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      t -= 1.0f;
      return t * t * t + 1.0f;
    case Ease::InOutCubic:
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * t * t * t;
      t -= 2.0f;
      return 0.5f * (t * t * t + 2.0f);
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      t -= 1.0f;
      // t - 1 is negative and an even power loses that sign, so this is subtracted from 1 where
      // the cubic and quintic forms add: t = 0.5 gives 1 - 0.0625 = 0.9375.
      return -(t * t * t * t - 1.0f);
    case Ease::InOutQuart:
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * t * t * t * t;
      t -= 2.0f;
      return -0.5f * (t * t * t * t - 2.0f);
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint:
      t -= 1.0f;
      return t * t * t * t * t + 1.0f;
    case Ease::InOutQuint:
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * t * t * t * t * t;
      t -= 2.0f;
      return 0.5f * (t * t * t * t * t + 2.0f);
    case Ease::InExpo:
      // The power is still about 0.001 at t = 0, so the start is pinned to exactly 0; the other
      // Expo curves pin their ends likewise.
      return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
      return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
      return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
    case Ease::InCirc:
      // The clamp on t keeps the root's argument from going negative, which would give NaN.
      return -(std::sqrt(1.0f - t * t) - 1.0f);
    case Ease::OutCirc:
      t -= 1.0f;
      return std::sqrt(1.0f - t * t);
    case Ease::InOutCirc:
      t *= 2.0f;
      if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
      t -= 2.0f;
      return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
    case Ease::InElastic:
      // The period comes in seconds and the helper wants a fraction of the duration: 0.5 s in a 2
      // s tween is 0.25.
      return ElasticIn(t, s, period != 0.0f ? period / duration : 0.3f);
    case Ease::OutElastic:
      return ElasticOut(t, s, period != 0.0f ? period / duration : 0.3f);
    case Ease::InOutElastic:
      return ElasticInOut(t, s, period != 0.0f ? period / duration : 0.45f);
    case Ease::InBack:
      // Goes below 0 before rising: with s = 1.70158, t = 0.5 gives about -0.088. OutBack mirrors
      // this and passes 1.
      return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack:
      t -= 1.0f;
      return t * t * ((s + 1.0f) * t + s) + 1.0f;
    case Ease::InOutBack: {
      // Each half is scaled by 0.5, and the larger k makes up for it: the default 1.70158 becomes
      // about 2.595, which keeps the overshoot near 10 %.
      float k = s * 1.525f;
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * (t * t * ((k + 1.0f) * t - k));
      t -= 2.0f;
      return 0.5f * (t * t * ((k + 1.0f) * t + k) + 2.0f);
    }
    case Ease::InBounce:
      // Turning BounceOut around in both time and value puts the small bounces at the start;
      // InOutBounce joins the two forms at 0.5.
      return 1.0f - BounceOut(1.0f - t);
    case Ease::OutBounce:
      return BounceOut(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - BounceOut(1.0f - 2.0f * t)) * 0.5f : BounceOut(2.0f * t - 1.0f) * 0.5f + 0.5f;
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
      // period goes in undivided here, as it sets peak heights and not a time.
      return FlashCurve(t, s, period, ease);
  }
  // A value outside the enum's list falls through to linear, the same as Unset.
  return t;
}

}  // namespace engine
