// 3D rays as the kitchens cast them: from the camera through the pointer,
// from a held item along +z, and from (x, y, -5) along +z with a length.

#include <functional>
#include <vector>

#include "PhysicsTest.h"

namespace physics_tests {
namespace {

using namespace engine;

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol) << a.ToString() << " vs " << b.ToString();
  EXPECT_NEAR(a.y, b.y, tol) << a.ToString() << " vs " << b.ToString();
  EXPECT_NEAR(a.z, b.z, tol) << a.ToString() << " vs " << b.ToString();
}

using RaycastTest = PhysicsTest;

TEST_F(RaycastTest, NearestHitWinsAndRaycastAllIsSortedByDistance) {
  // Created far to near, so creation order cannot pass for distance order.
  Box("Far", {0, 0, 9});
  Box("Near", {0, 0, 3});
  Box("Middle", {0, 0, 6});
  Box("Aside", {5, 0, 4});

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 2}, hit));  // direction need not be unit
  EXPECT_EQ(hit.gameObject()->name(), "Near");
  EXPECT_NEAR(hit.distance(), 7.5f, 1e-5f);
  ExpectNear(hit.point(), {0, 0, 2.5f});
  ExpectNear(hit.normal(), {0, 0, -1});
  EXPECT_EQ(hit.transform(), hit.collider()->transform());

  std::vector<std::string> names;
  for (auto& h : Physics::RaycastAll(Ray{{0, 0, -5}, {0, 0, 1}})) names.push_back(h.gameObject()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Near", "Middle", "Far"}));
}

TEST_F(RaycastTest, LayerNamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed slots are not found by an empty name";
  const int grid = LayerMask::NameToLayer("Grid"), orders = LayerMask::NameToLayer("CustomerOrder");
  ASSERT_GE(grid, 8);
  ASSERT_GE(orders, 8);
  EXPECT_EQ(LayerMask::LayerToName(grid), "Grid");
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  EXPECT_EQ(LayerMask::GetMask("Grid", "CustomerOrder", "Nowhere"), (1 << grid) | (1 << orders));
  EXPECT_EQ(Physics::DefaultRaycastLayers & (1 << 2), 0);
  EXPECT_EQ(Physics::DefaultRaycastLayers | (1 << 2), -1);
}

TEST_F(RaycastTest, LayerMaskAndMaxDistanceChooseWhatIsHit) {
  Box("Ignored", {0, 0, 1})->gameObject()->set_layer(LayerMask::IgnoreRaycast);
  Box("OnGrid", {0, 0, 3})->gameObject()->set_layer(LayerMask::NameToLayer("Grid"));
  Box("Plain", {0, 0, 5});
  const Vector3 from{0, 0, -5}, along{0, 0, 1};
  struct Case {
    const char* what;
    float maxDistance;
    int mask;
    const char* expected;
  } cases[] = {
      {"default layers skip Ignore Raycast", Mathf::Infinity, Physics::DefaultRaycastLayers, "OnGrid"},
      {"every layer", Mathf::Infinity, Physics::AllLayers, "Ignored"},
      {"one named layer", Mathf::Infinity, LayerMask::GetMask("Default"), "Plain"},
      {"a length that ends at the face still hits", 7.5f, Physics::DefaultRaycastLayers, "OnGrid"},
      {"a length that ends short of every face", 7.49f, Physics::DefaultRaycastLayers, ""},
      {"the kitchens' drop ray: from z -5, length 5", 5.0f, Physics::DefaultRaycastLayers, ""},
      {"no layer", Mathf::Infinity, 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(HitName(from, along, c.maxDistance, c.mask), c.expected) << c.what;
}

TEST_F(RaycastTest, RayStartingInsideAColliderDoesNotReportIt) {
  // The dragged item: its own collider around the ray's origin, the plate behind.
  Box("HeldItem", {0, 0, 0});
  Box("Plate", {0, 0, 2});
  auto* ball = Object("Ball", {4, 0, 0})->AddComponent<SphereCollider>();
  Box("BehindBall", {4, 0, 2});
  auto* pill = Object("Pill", {8, 0, 0})->AddComponent<CapsuleCollider>();
  Box("BehindPill", {8, 0, 2}, {1, 3, 1});
  (void)ball;
  (void)pill;

  EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}), "Plate");
  EXPECT_EQ(HitName({4, 0, 0}, {0, 0, 1}), "BehindBall");
  EXPECT_EQ(HitName({8, 0.9f, 0}, {0, 0, 1}), "BehindPill") << "inside the capsule's upper cap";
  // From just outside, the same colliders are hit.
  EXPECT_EQ(HitName({0, 0, -0.51f}, {0, 0, 1}), "HeldItem");
  EXPECT_EQ(HitName({8, 0.9f, -1}, {0, 0, 1}), "Pill");
}

TEST_F(RaycastTest, RotatedScaledAndParentedBoxesAreTestedWhereTheyAreNow) {
  // A parent scaled 2x in x holds a unit box turned 90 degrees about z: the
  // box's local y now lies along the parent's x and is doubled, so the box
  // spans 2 in x and 1 in y, as it is drawn.
  GameObject* parent = Object("Parent", {10, 0, 0});
  parent->transform()->set_localScale({2, 1, 1});
  GameObject* child = Object("Turned", {10, 0, 0}, parent->transform());
  child->transform()->set_localEulerAngles({0, 0, 90});
  child->AddComponent<BoxCollider>();
  struct Case {
    Vector2 at;
    bool hit;
  } cases[] = {
      {{10.95f, 0}, true}, {{9.05f, 0}, true}, {{10, 0.45f}, true}, {{10, 0.55f}, false}, {{11.05f, 0}, false}};
  for (const Case& c : cases)
    EXPECT_EQ(HitName({c.at.x, c.at.y, -5}, {0, 0, 1}) == "Turned", c.hit) << c.at.x << ", " << c.at.y;

  // A box turned 45 degrees about z: its corner pokes out where the unturned
  // square would not reach, and its unturned corner area is empty.
  BoxCollider* diamond = Box("Diamond", {0, 0, 0});
  diamond->transform()->set_eulerAngles({0, 0, 45});
  EXPECT_EQ(HitName({0, 0.68f, -5}, {0, 0, 1}), "Diamond");
  EXPECT_EQ(HitName({0.45f, 0.45f, -5}, {0, 0, 1}), "");

  // Moving the object moves the collider for the very next query.
  diamond->transform()->set_position({3, 0, 0});
  EXPECT_EQ(HitName({0, 0, -5}, {0, 0, 1}), "");
  EXPECT_EQ(HitName({3, 0, -5}, {0, 0, 1}), "Diamond");
  // Its world box follows as well.
  ExpectNear(diamond->bounds().center, {3, 0, 0});
  ExpectNear(diamond->bounds().extents, {0.70711f, 0.70711f, 0.5f});

  // A face hit on a turned box reports the turned face's normal.
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({3, -5, 0}, {0, 1, 0}, hit));
  ExpectNear(hit.point(), {3, -0.70711f, 0});
  EXPECT_NEAR(hit.normal().y, -0.70711f, 1e-4f);
}

TEST_F(RaycastTest, CapsuleIsHitOnItsSideAndCapsAndFollowsDirectionAndScale) {
  auto* pill = Object("Pill", {0, 0, 0})->AddComponent<CapsuleCollider>();
  pill->set_radius(0.5f);
  pill->set_height(3);  // along y: caps centred at y = +-1
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0.5f, -5}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.point().z, -0.5f, 1e-4f) << "side";
  ASSERT_TRUE(Physics::Raycast({0, 1.4f, -5}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.point().z, -0.3f, 1e-4f) << "cap: sqrt(0.5^2 - 0.4^2)";
  ExpectNear(hit.normal(), Vector3{0, 0.4f, -0.3f} / 0.5f);
  EXPECT_FALSE(Physics::Raycast({0, 1.6f, -5}, {0, 0, 1}, hit)) << "beyond the cap";
  EXPECT_FALSE(Physics::Raycast({0.6f, 0, -5}, {0, 0, 1}, hit)) << "beside it";

  pill->set_direction(0);  // along x now
  EXPECT_TRUE(Physics::Raycast({1.4f, 0, -5}, {0, 0, 1}, hit));
  EXPECT_FALSE(Physics::Raycast({0, 1.4f, -5}, {0, 0, 1}, hit));

  // Scale: the radius takes the larger scale across the axis, the height the one along it.
  pill->transform()->set_localScale({2, 3, 1});
  EXPECT_TRUE(Physics::Raycast({2.9f, 0, -5}, {0, 0, 1}, hit)) << "half height 1.5 * 2";
  EXPECT_TRUE(Physics::Raycast({0, 1.45f, -5}, {0, 0, 1}, hit)) << "radius 0.5 * 3";
  EXPECT_FALSE(Physics::Raycast({0, 1.55f, -5}, {0, 0, 1}, hit));
}

TEST_F(RaycastTest, DisabledCollidersAndInactiveObjectsAreNotHit) {
  GameObject* parent = Object("Shelf", {0, 0, 0});
  GameObject* go = Object("Cup", {0, 0, 0}, parent->transform());
  auto* box = go->AddComponent<BoxCollider>();
  const Vector3 from{0, 0, -5}, along{0, 0, 1};
  ASSERT_EQ(HitName(from, along), "Cup");

  box->set_enabled(false);
  EXPECT_EQ(HitName(from, along), "") << "collider disabled";
  box->set_enabled(true);
  go->SetActive(false);
  EXPECT_EQ(HitName(from, along), "") << "object hidden";
  go->SetActive(true);
  parent->SetActive(false);
  EXPECT_EQ(HitName(from, along), "") << "parent hidden";
  parent->SetActive(true);
  EXPECT_EQ(HitName(from, along), "Cup");

  // A collider added to an object that was never active takes part once it is shown.
  GameObject* later = Object("Later", {0, 0, -2});
  later->SetActive(false);
  later->AddComponent<BoxCollider>();
  EXPECT_EQ(HitName(from, along), "Cup");
  later->SetActive(true);
  EXPECT_EQ(HitName(from, along), "Later");

  Destroy(later);
  Step();
  EXPECT_EQ(HitName(from, along), "Cup") << "destroyed";
}

// The colliders taking part are kept between queries; each change to who
// takes part must show in the very next query, with no frame between.
TEST_F(RaycastTest, ACollidersComingAndGoingShowInTheNextQuery) {
  Box("Cup", {0, 0, 0});
  const Vector3 from{0, 0, -5}, along{0, 0, 1};
  ASSERT_EQ(HitName(from, along), "Cup");
  BoxCollider* lid = Box("Lid", {0, 0, -2});
  EXPECT_EQ(HitName(from, along), "Lid") << "added in front";
  auto* second = lid->gameObject()->AddComponent<SphereCollider>();
  lid->set_enabled(false);
  EXPECT_EQ(HitName(from, along), "Lid") << "one of two colliders on the object disabled";
  DestroyImmediate(second);
  EXPECT_EQ(HitName(from, along), "Cup") << "the other one destroyed";
  lid->set_enabled(true);
  EXPECT_EQ(HitName(from, along), "Lid");
  DestroyImmediate(lid->gameObject());
  EXPECT_EQ(HitName(from, along), "Cup") << "its object destroyed";
}

TEST_F(RaycastTest, IgnoreListLetsTheDropRaySeeThroughTheHeldCopy) {
  // A dish on its plate, and the held copy of it (which keeps the collider of
  // its source) dropped over a second plate.
  BoxCollider* dish = Box("Dish", {0, 0, 0}, {1, 1, 0.2f});
  Box("Plate", {4, 0, 1});
  GameObject* copy = Instantiate(dish->gameObject(), Vector3{4, 0, 0}, Quaternion::identity());
  GameObject* garnish = Object("Garnish", {4, 0, -0.2f}, copy->transform());
  garnish->AddComponent<BoxCollider>()->set_size({0.5f, 0.5f, 0.1f});

  const Ray drop{{4, 0, -5}, {0, 0, 1}};
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(drop, hit, 7));
  EXPECT_EQ(hit.gameObject()->name(), "Garnish") << "without an ignore list the held copy is in the way";

  const Collider* skip[] = {copy->GetComponent<Collider>(), garnish->GetComponent<Collider>()};
  ASSERT_TRUE(Physics::Raycast(drop, hit, 7, Physics::DefaultRaycastLayers, skip));
  EXPECT_EQ(hit.gameObject()->name(), "Plate");

  ASSERT_TRUE(Physics::Raycast(drop, hit, 7, Physics::DefaultRaycastLayers, copy));
  EXPECT_EQ(hit.gameObject()->name(), "Plate") << "ignoring the copy's whole tree";
  EXPECT_FALSE(Physics::Raycast(drop, hit, 5, Physics::DefaultRaycastLayers, copy))
      << "length 5 stops short of the plate";
}

TEST_F(RaycastTest, TriggersAreHitUnlessTheQueryOrTheSwitchSaysNo) {
  Box("BinArea", {0, 0, 0})->set_isTrigger(true);
  Box("Floor", {0, 0, 3});
  RaycastHit hit;
  const Vector3 from{0, 0, -5}, along{0, 0, 1};
  EXPECT_EQ(HitName(from, along), "BinArea");
  ASSERT_TRUE(Physics::Raycast(from, along, hit, Mathf::Infinity, Physics::DefaultRaycastLayers,
                               QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.gameObject()->name(), "Floor");
  Physics::queriesHitTriggers = false;
  EXPECT_EQ(HitName(from, along), "Floor");
  ASSERT_TRUE(Physics::Raycast(from, along, hit, Mathf::Infinity, Physics::DefaultRaycastLayers,
                               QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.gameObject()->name(), "BinArea");
}

// The scene query keeps each collider's world shape between casts and passes
// by the shapes whose box the ray misses: over a fan of rays, each of them
// must find exactly what each collider's own test finds, with the shapes
// changed in every way they are made from between the fans.
TEST_F(RaycastTest, TheSceneQueryFindsWhatEachCollidersOwnTestFinds) {
  GameObject* tray = Object("Tray", {1, 0, 0});
  GameObject* cup = Object("Cup", {1, 0.5f, 0}, tray->transform());
  auto* cupBox = cup->AddComponent<BoxCollider>();
  cup->transform()->set_localEulerAngles({0, 0, 30});
  auto* ball = Object("Ball", {-1.5f, 0, 1})->AddComponent<SphereCollider>();
  ball->set_radius(0.75f);
  auto* pill = Object("Pill", {0, -1.5f, 2})->AddComponent<CapsuleCollider>();
  pill->set_direction(0);
  BoxCollider* sheet = Box("Sheet", {0, 1.5f, 0.5f}, {2, 0.5f, 0});  // no depth: a flat box
  const std::vector<Collider*> all{cupBox, ball, pill, sheet};

  struct Change {
    const char* what;
    std::function<void()> act;
  } changes[] = {
      {"as made", [] {}},
      {"the tray moved",
       [&] {
         tray->transform()->set_position({0.25f, 0.25f, 0});
       }},
      {"the tray turned and scaled",
       [&] {
         tray->transform()->set_eulerAngles({0, 0, 50});
         tray->transform()->set_localScale({1.5f, 0.5f, 1});
       }},
      {"the cup grown and its centre moved",
       [&] {
         cupBox->set_size({2, 0.25f, 1});
         cupBox->set_center({0.5f, 0, 0});
       }},
      {"the ball shrunk and moved",
       [&] {
         ball->set_radius(0.3f);
         ball->transform()->set_position({-0.5f, 0.5f, 0});
       }},
      {"the capsule stood up and lengthened",
       [&] {
         pill->set_direction(1);
         pill->set_height(4);
       }},
  };
  for (const Change& change : changes) {
    change.act();
    // Rays straight into the scene on a grid, rays along x and y, and slanted
    // ones; some end before the shapes.
    std::vector<Ray> rays;
    for (float x = -3; x <= 3; x += 0.125f)
      for (float y = -3; y <= 3; y += 0.25f) rays.push_back({{x, y, -5}, {0, 0, 1}});
    for (float t = -3; t <= 3; t += 0.125f) {
      rays.push_back({{-6, t, 0.5f}, {1, 0, 0}});
      rays.push_back({{t, 6, 1}, {0, -1, 0}});
      rays.push_back({{t, -6, -4}, {0.2f, 1, 0.7f}});
    }
    for (const float maxDistance : {Mathf::Infinity, 5.5f}) {
      for (const Ray& ray : rays) {
        const Collider* expected = nullptr;
        float nearest = Mathf::Infinity;
        for (Collider* c : all) {
          RaycastHit own;
          if (c->Raycast(ray, own, maxDistance) && own.distance() < nearest) {
            nearest = own.distance();
            expected = c;
          }
        }
        RaycastHit hit;
        const bool found = Physics::Raycast(ray, hit, maxDistance);
        ASSERT_EQ(found ? hit.collider() : nullptr, expected)
            << change.what << ": ray from " << ray.origin.ToString() << " along " << ray.direction.ToString()
            << ", length " << maxDistance;
        if (found) {
          EXPECT_FLOAT_EQ(hit.distance(), nearest) << change.what;
        }
      }
    }
  }
}

TEST_F(RaycastTest, AStoredHitReadsNullOnceItsColliderIsDestroyed) {
  Box("Coin", {0, 0, 0});
  RaycastHit kept;
  ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, kept));
  Destroy(kept.gameObject());
  Step();
  EXPECT_EQ(kept.collider(), nullptr);
  EXPECT_EQ(kept.gameObject(), nullptr);
}

}  // namespace
}  // namespace physics_tests
