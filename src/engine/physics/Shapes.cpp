// Geometry of the world-space shapes: rays, points, overlaps.
//
// Boxes are kept as the image of a unit cube under their transform, so rays
// are tested in the box's own frame (a slab test) and rotation, scale and
// parents are handled the same way everywhere. Overlaps of 3D shapes use GJK
// on support points; 2D overlaps use separating axes.

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"

namespace engine::detail {
namespace {

constexpr float kTiny = 1e-12f;
// Every 3D shape is grown by this much for the overlap test, so flat boxes
// (a zero depth) still have volume and touching shapes count as overlapping.
constexpr float kOverlapMargin = 1e-4f;

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
float Cross2(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// The slab test: the box is where |rows[k] . (p - c)| <= 1 for every row (the
// rows of its inverse map, which are also its face normals); rel is the ray's
// origin less c. False for a miss, or for a ray that starts inside.
template <class V, int N>
bool RaySlabs(const V (&rows)[N], V rel, V d, float& t, V& normal) {
  float tEnter = -Mathf::Infinity, tExit = Mathf::Infinity;
  int face = -1;
  float faceSign = 0;
  for (int k = 0; k < N; ++k) {
    float lo = V::Dot(rows[k], rel), ld = V::Dot(rows[k], d);
    if (std::fabs(ld) < kTiny) {
      if (lo < -1.0f || lo > 1.0f) return false;
      continue;
    }
    float t1 = (-1.0f - lo) / ld, t2 = (1.0f - lo) / ld;
    float sign = ld > 0 ? -1.0f : 1.0f;  // the face the ray enters through
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tEnter) {
      tEnter = t1;
      face = k;
      faceSign = sign;
    }
    tExit = std::min(tExit, t2);
  }
  if (face < 0 || tEnter > tExit || tEnter < 0) return false;
  t = tEnter;
  normal = (rows[face] * faceSign).normalized();
  return true;
}

// Entry of a ray into a sphere; false when it starts inside or misses.
bool RaySphere(Vector3 c, float r, Vector3 o, Vector3 d, float& t, Vector3& normal) {
  Vector3 m = o - c;
  float b = Vector3::Dot(m, d);
  float cc = Vector3::Dot(m, m) - r * r;
  if (cc < 0) return false;
  if (b > 0) return false;
  float disc = b * b - cc;
  if (disc < 0) return false;
  t = std::max(0.0f, -b - std::sqrt(disc));
  normal = r > 0 ? (o + d * t - c) / r : -d;
  return true;
}

Vector3 ClosestOnSegment(Vector3 p0, Vector3 p1, Vector3 p) {
  Vector3 ab = p1 - p0;
  float l2 = Vector3::Dot(ab, ab);
  if (l2 < kTiny) return p0;
  float s = Mathf::Clamp01(Vector3::Dot(p - p0, ab) / l2);
  return p0 + ab * s;
}

Vector3 Support(const Shape3D& s, Vector3 d) {
  float len = d.magnitude();
  Vector3 n = len > kTiny ? d / len : Vector3::zero();
  switch (s.kind) {
    case Shape3D::Kind::Box: {
      Vector3 p = s.c;
      for (const Vector3& a : s.axes) p += Vector3::Dot(a, d) >= 0 ? a : -a;
      return p + n * kOverlapMargin;
    }
    case Shape3D::Kind::Sphere:
      return s.c + n * (s.r + kOverlapMargin);
    case Shape3D::Kind::Capsule:
      return (Vector3::Dot(s.p1 - s.p0, d) >= 0 ? s.p1 : s.p0) + n * (s.r + kOverlapMargin);
  }
  return s.c;
}

Vector3 Centre(const Shape3D& s) { return s.kind == Shape3D::Kind::Capsule ? (s.p0 + s.p1) * 0.5f : s.c; }

Vector3 Minkowski(const Shape3D& a, const Shape3D& b, Vector3 d) { return Support(a, d) - Support(b, -d); }

bool IsZero(Vector3 v) { return v.sqrMagnitude() < kTiny; }

// GJK, boolean form: does the Minkowski difference a - b hold the origin?
// Simplex points: a is the newest; the winding of b, c, d is kept so the
// triangle and tetrahedron tests know which side faces the origin.
bool Gjk(const Shape3D& s1, const Shape3D& s2) {
  Vector3 dir = Centre(s1) - Centre(s2);
  if (IsZero(dir)) dir = {1, 0, 0};
  Vector3 c = Minkowski(s1, s2, dir);
  dir = -c;
  if (IsZero(dir)) return true;
  Vector3 b = Minkowski(s1, s2, dir);
  if (Vector3::Dot(b, dir) < 0) return false;
  dir = Vector3::Cross(Vector3::Cross(c - b, -b), c - b);
  if (IsZero(dir)) {
    // The origin lies on the segment b-c (or the two points coincide).
    if (IsZero(c - b)) return IsZero(b);
    dir = Vector3::Cross(c - b, {1, 0, 0});
    if (IsZero(dir)) dir = Vector3::Cross(c - b, {0, 0, -1});
  }
  Vector3 a, d;
  int dim = 2;
  for (int iteration = 0; iteration < 64; ++iteration) {
    a = Minkowski(s1, s2, dir);
    if (Vector3::Dot(a, dir) < 0) return false;
    ++dim;
    Vector3 ao = -a;
    if (dim == 3) {
      Vector3 n = Vector3::Cross(b - a, c - a);
      if (Vector3::Dot(Vector3::Cross(b - a, n), ao) > 0) {
        c = a;
        dim = 2;
        dir = Vector3::Cross(Vector3::Cross(b - a, ao), b - a);
      } else if (Vector3::Dot(Vector3::Cross(n, c - a), ao) > 0) {
        b = a;
        dim = 2;
        dir = Vector3::Cross(Vector3::Cross(c - a, ao), c - a);
      } else if (Vector3::Dot(n, ao) >= 0) {
        d = c;
        c = b;
        b = a;
        dir = n;
      } else {
        d = b;
        b = a;
        dir = -n;
      }
    } else {
      Vector3 abc = Vector3::Cross(b - a, c - a);
      Vector3 acd = Vector3::Cross(c - a, d - a);
      Vector3 adb = Vector3::Cross(d - a, b - a);
      dim = 3;
      if (Vector3::Dot(abc, ao) > 0) {
        d = c;
        c = b;
        b = a;
        dir = abc;
      } else if (Vector3::Dot(acd, ao) > 0) {
        b = a;
        dir = acd;
      } else if (Vector3::Dot(adb, ao) > 0) {
        c = d;
        d = b;
        b = a;
        dir = adb;
      } else {
        return true;
      }
    }
    // A zero direction means the origin lies on the current simplex.
    if (IsZero(dir)) return true;
  }
  return false;
}

// 2D shapes as polygons (boxes) for the separating-axis test.
std::array<Vector2, 4> Corners(const Shape2D& s) {
  return {s.c - s.ax - s.ay, s.c + s.ax - s.ay, s.c + s.ax + s.ay, s.c - s.ax + s.ay};
}

void Project(const Shape2D& s, Vector2 axis, float& lo, float& hi) {
  if (s.kind == Shape2D::Kind::Circle) {
    float m = Vector2::Dot(s.c, axis);
    lo = m - s.r;
    hi = m + s.r;
    return;
  }
  lo = Mathf::Infinity;
  hi = -Mathf::Infinity;
  for (Vector2 p : Corners(s)) {
    float m = Vector2::Dot(p, axis);
    lo = std::min(lo, m);
    hi = std::max(hi, m);
  }
}

bool Separated(const Shape2D& a, const Shape2D& b, Vector2 axis) {
  float len = axis.magnitude();
  if (len < 1e-6f) return false;
  axis = axis / len;
  float aLo, aHi, bLo, bHi;
  Project(a, axis, aLo, aHi);
  Project(b, axis, bLo, bHi);
  return aHi < bLo || bHi < aLo;
}

}  // namespace

// --- 3D ---------------------------------------------------------------------

Bounds ShapeBounds(const Shape3D& s) {
  Bounds out;
  switch (s.kind) {
    case Shape3D::Kind::Box:
      out.center = s.c;
      out.extents = Abs(s.axes[0]) + Abs(s.axes[1]) + Abs(s.axes[2]);
      break;
    case Shape3D::Kind::Sphere:
      out.center = s.c;
      out.extents = {s.r, s.r, s.r};
      break;
    case Shape3D::Kind::Capsule: {
      Vector3 lo = Min(s.p0, s.p1) - Vector3{s.r, s.r, s.r};
      Vector3 hi = Max(s.p0, s.p1) + Vector3{s.r, s.r, s.r};
      out.center = (lo + hi) * 0.5f;
      out.extents = (hi - lo) * 0.5f;
      break;
    }
  }
  return out;
}

bool RayShape(const Shape3D& s, Vector3 o, Vector3 d, float& t, Vector3& normal) {
  switch (s.kind) {
    case Shape3D::Kind::Box: {
      const Vector3 &a0 = s.axes[0], &a1 = s.axes[1], &a2 = s.axes[2];
      float det = Vector3::Dot(a0, Vector3::Cross(a1, a2));
      if (std::fabs(det) < kTiny) return false;
      // Rows of the inverse map; they are also the face normals in world space.
      Vector3 rows[3] = {Vector3::Cross(a1, a2) / det, Vector3::Cross(a2, a0) / det, Vector3::Cross(a0, a1) / det};
      return RaySlabs(rows, o - s.c, d, t, normal);
    }
    case Shape3D::Kind::Sphere:
      return RaySphere(s.c, s.r, o, d, t, normal);
    case Shape3D::Kind::Capsule: {
      if ((o - ClosestOnSegment(s.p0, s.p1, o)).sqrMagnitude() < s.r * s.r) return false;
      bool found = false;
      float best = Mathf::Infinity;
      Vector3 bestNormal;
      float ct;
      Vector3 cn;
      for (Vector3 end : {s.p0, s.p1})
        if (RaySphere(end, s.r, o, d, ct, cn) && ct < best) {
          best = ct;
          bestNormal = cn;
          found = true;
        }
      Vector3 ab = s.p1 - s.p0;
      float l2 = Vector3::Dot(ab, ab);
      if (l2 > kTiny) {
        Vector3 ao = o - s.p0;
        Vector3 u = d - ab * (Vector3::Dot(d, ab) / l2);
        Vector3 v = ao - ab * (Vector3::Dot(ao, ab) / l2);
        float A = Vector3::Dot(u, u), B = 2.0f * Vector3::Dot(u, v), C = Vector3::Dot(v, v) - s.r * s.r;
        float disc = B * B - 4.0f * A * C;
        if (A > kTiny && disc >= 0) {
          ct = (-B - std::sqrt(disc)) / (2.0f * A);
          float along = Vector3::Dot(ao + d * ct, ab) / l2;
          if (ct >= 0 && along >= 0 && along <= 1 && ct < best) {
            best = ct;
            Vector3 p = o + d * ct;
            bestNormal = (p - (s.p0 + ab * along)).normalized();
            found = true;
          }
        }
      }
      if (!found) return false;
      t = best;
      normal = bestNormal;
      return true;
    }
  }
  return false;
}

bool Overlap(const Shape3D& a, const Shape3D& b) {
  if (!ShapeBounds(a).Intersects(ShapeBounds(b))) return false;
  if (a.kind == Shape3D::Kind::Sphere && b.kind == Shape3D::Kind::Sphere) {
    float r = a.r + b.r;
    return (a.c - b.c).sqrMagnitude() <= r * r;
  }
  return Gjk(a, b);
}

// --- 2D ---------------------------------------------------------------------

Bounds ShapeBounds(const Shape2D& s) {
  Bounds out;
  out.center = {s.c.x, s.c.y, s.z};
  if (s.kind == Shape2D::Kind::Circle)
    out.extents = {s.r, s.r, 0};
  else
    out.extents = {std::fabs(s.ax.x) + std::fabs(s.ay.x), std::fabs(s.ax.y) + std::fabs(s.ay.y), 0};
  return out;
}

bool PointInShape(const Shape2D& s, Vector2 p) {
  if (s.kind == Shape2D::Kind::Circle) return (p - s.c).sqrMagnitude() <= s.r * s.r;
  float det = Cross2(s.ax, s.ay);
  if (std::fabs(det) < kTiny) return false;
  Vector2 q = p - s.c;
  float u = Cross2(q, s.ay) / det, v = Cross2(s.ax, q) / det;
  return std::fabs(u) <= 1.0f && std::fabs(v) <= 1.0f;
}

bool RayShape(const Shape2D& s, Vector2 o, Vector2 d, float& t, Vector2& normal) {
  if (PointInShape(s, o)) {
    t = 0;
    normal = -d;
    return true;
  }
  if (s.kind == Shape2D::Kind::Circle) {
    Vector2 m = o - s.c;
    float b = Vector2::Dot(m, d), cc = Vector2::Dot(m, m) - s.r * s.r;
    if (b > 0) return false;
    float disc = b * b - cc;
    if (disc < 0) return false;
    t = std::max(0.0f, -b - std::sqrt(disc));
    normal = ((o + d * t) - s.c).normalized();
    return true;
  }
  float det = Cross2(s.ax, s.ay);
  if (std::fabs(det) < kTiny) return false;
  Vector2 rows[2] = {Vector2{s.ay.y, -s.ay.x} / det, Vector2{-s.ax.y, s.ax.x} / det};
  return RaySlabs(rows, o - s.c, d, t, normal);
}

bool Overlap(const Shape2D& a, const Shape2D& b) {
  if (a.kind == Shape2D::Kind::Circle && b.kind == Shape2D::Kind::Circle) {
    float r = a.r + b.r;
    return (a.c - b.c).sqrMagnitude() <= r * r;
  }
  std::vector<Vector2> axes;
  for (const Shape2D* s : {&a, &b}) {
    if (s->kind != Shape2D::Kind::Box) continue;
    // Edge normals of a parallelogram: perpendicular to its two edge directions.
    axes.push_back({-s->ax.y, s->ax.x});
    axes.push_back({-s->ay.y, s->ay.x});
  }
  // A circle against a box: also the axis from the circle to the box's nearest corner.
  const Shape2D* circle = a.kind == Shape2D::Kind::Circle ? &a : (b.kind == Shape2D::Kind::Circle ? &b : nullptr);
  if (circle) {
    const Shape2D& box = circle == &a ? b : a;
    Vector2 nearest{};
    float bestD = Mathf::Infinity;
    for (Vector2 p : Corners(box))
      if (float dd = (p - circle->c).sqrMagnitude(); dd < bestD) {
        bestD = dd;
        nearest = p;
      }
    axes.push_back(nearest - circle->c);
  }
  for (Vector2 axis : axes)
    if (Separated(a, b, axis)) return false;
  return true;
}

}  // namespace engine::detail
