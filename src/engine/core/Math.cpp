/*
 * Implements the longer vector, rotation and colour operations declared in Math.h. Rotations are
 * quaternions built from half angles in radians, while callers pass and receive degrees.
 * RotateTowards measures with Angle and then blends with Slerp, and eulerAngles undoes Euler. The
 * functions share no state, and the rotation maths expects unit quaternions.
 */
#include "engine/core/Math.h"

#include <cstdio>

namespace engine {

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  Vector2 d = target - current;
  float sq = d.sqrMagnitude();
  // Compares squares to save a root when the target is within reach. The sign is checked first
  // because squaring would make a step of -5 look like 5; a negative step moves away from the
  // target.
  if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
  // From (0, 0) to (3, 4) with a step of 1: sq is 25, dist is 5, and the result is (0.6, 0.8).
  float dist = std::sqrt(sq);
  return current + d / dist * maxDistanceDelta;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  Vector3 d = target - current;
  float sq = d.sqrMagnitude();
  if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
  float dist = std::sqrt(sq);
  return current + d / dist * maxDistanceDelta;
}

std::string Vector3::ToString() const {
  char buf[96];
  // snprintf cuts very large values off at the end of the buffer instead of overrunning it.
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", x, y, z);
  return buf;
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
  // q = qy * qx * qz: rotate around Z, then X, then Y.
  float hx = ex * Mathf::Deg2Rad * 0.5f, hy = ey * Mathf::Deg2Rad * 0.5f, hz = ez * Mathf::Deg2Rad * 0.5f;
  // A quaternion holds the sine and cosine of half the angle: 90 degrees around Z gives z = w =
  // 0.7071.
  Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
  Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
  Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.normalized();
  float h = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped. The cap at 1 keeps
  // rounding from pushing acos out of its domain.
  float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::normalized() const {
  float m = std::sqrt(Dot(*this, *this));
  // A zero quaternion has no direction, so it becomes identity instead of dividing by zero.
  if (m < Mathf::Epsilon) return identity();
  return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float cosom = Dot(a, b);
  // Negating b leaves its rotation unchanged but makes the blend take the shorter way round.
  if (cosom < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosom = -cosom;
  }
  float s0, s1;
  // For nearly equal rotations sinom approaches 0 and the division would blow up, so plain linear
  // weights are used; normalized() below restores unit length.
  if (1.0f - cosom > 1e-6f) {
    float om = std::acos(cosom), sinom = std::sin(om);
    s0 = std::sin((1.0f - t) * om) / sinom;
    s1 = std::sin(t * om) / sinom;
  } else {
    s0 = 1.0f - t;
    s1 = t;
  }
  return Quaternion{s0 * a.x + s1 * b.x, s0 * a.y + s1 * b.y, s0 * a.z + s1 * b.z, s0 * a.w + s1 * b.w}.normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  // Also avoids dividing by zero below. With 90 degrees to go and a limit of 30, t is 1/3.
  if (angle == 0.0f) return to;
  return Slerp(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Vector3 Quaternion::operator*(Vector3 v) const {
  // Most of a 2D game's objects are not turned, and points are carried
  // through every level of their parents many times a frame.
  if (x == 0 && y == 0 && z == 0 && w == 1) return v;
  // The rotation matrix of a unit quaternion, multiplied out; a different length would not give a
  // pure rotation.
  float x2 = x * 2, y2 = y * 2, z2 = z * 2;
  float xx = x * x2, yy = y * y2, zz = z * z2, xy = x * y2, xz = x * z2, yz = y * z2;
  float wx = w * x2, wy = w * y2, wz = w * z2;
  return {(1 - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
          (xy + wz) * v.x + (1 - (xx + zz)) * v.y + (yz - wx) * v.z,
          (xz - wy) * v.x + (yz + wx) * v.y + (1 - (xx + yy)) * v.z};
}

static float wrap360(float a) {
  a = std::fmod(a, 360.0f);
  // fmod keeps the sign, so -90 becomes 270. A tiny negative can round up to exactly 360 here,
  // which the next line turns into 0.
  if (a < 0) a += 360.0f;
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler() for the Z-X-Y order.
  float sinx = 2.0f * (w * x - y * z);
  float ex, ey, ez;
  // Looking straight up or down, the Y and Z turns share an axis and can't be told apart. Z is set
  // to 0 and Y carries the combined turn.
  if (std::fabs(sinx) >= 0.9999f) {
    ex = std::copysign(90.0f, sinx);
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg;
    ez = 0.0f;
  } else {
    ex = std::asin(sinx) * Mathf::Rad2Deg;
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
  }
  return {wrap360(ex), wrap360(ey), wrap360(ez)};
}

static int hexval(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool Color::TryParseHtmlString(const std::string& text, Color& out) {
  std::string s = (!text.empty() && text[0] == '#') ? text.substr(1) : text;
  if (s.size() != 6 && s.size() != 8) return false;
  // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 1, 0.502, 0, 1.
  // `out` is written only after all digits have parsed.
  int v[4] = {255, 255, 255, 255};
  for (size_t i = 0; i < s.size(); i += 2) {
    int h = hexval(s[i]), l = hexval(s[i + 1]);
    if (h < 0 || l < 0) return false;
    v[i / 2] = h * 16 + l;
  }
  out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

}  // namespace engine
