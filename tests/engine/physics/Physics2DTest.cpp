// 2D point queries on named layers (the merge board's drop test), 2D rays,
// 2D triggers by tag, and Box2D bodies (the reward flights).

#include <cmath>

#include "PhysicsTest.h"

namespace physics_tests {
namespace {

using namespace engine;

using Physics2DTest = PhysicsTest;

class TagCheck : public Behaviour {
  TRV_COMPONENT(TagCheck, "Tests.TagCheck")
 public:
  int coins = 0;
  void OnTriggerEnter2D(Collider2D* other) override { coins += other->CompareTag("OneCoin"); }
};

std::vector<std::string> Names(const std::vector<Collider2D*>& list) {
  std::vector<std::string> out;
  for (auto* c : list) out.push_back(c->name());
  return out;
}

TEST_F(Physics2DTest, OverlapPointPicksTheLowestZOnTheAskedLayers) {
  const int grid = LayerMask::NameToLayer("Grid"), orders = LayerMask::NameToLayer("CustomerOrder");
  Box2D("Cell", {0, 0, 1})->gameObject()->set_layer(grid);
  Box2D("Counter", {0, 0, -1}, {3, 1})->gameObject()->set_layer(orders);
  Box2D("Dish", {0, 0, -2});  // the dragged dish itself, on Default
  auto* coin = Object("Coin", {2, 0, 0})->AddComponent<CircleCollider2D>();
  coin->transform()->set_localScale({2, 0.5f, 1});  // radius takes the larger scale: 1

  const int board = LayerMask::GetMask("Grid", "CustomerOrder");
  ASSERT_NE(Physics2D::OverlapPoint({0, 0}, board), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, board)->name(), "Counter");
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, board)), (std::vector<std::string>{"Counter", "Cell"}));
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->name(), "Dish") << "default layers include Default";
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::GetMask("Grid"))->name(), "Cell");
  EXPECT_EQ(Physics2D::OverlapPoint({1.4f, 0}, board)->name(), "Counter") << "only the wide counter reaches x 1.4";
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, board, 0.0f, 5.0f)->name(), "Cell") << "depth range";
  EXPECT_EQ(Physics2D::OverlapPoint({2.9f, 0})->name(), "Coin");
  EXPECT_EQ(Physics2D::OverlapPoint({3.1f, 0}), nullptr);

  // The board casts a ray with no direction at the dish's position: a point query.
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, Vector2::zero(), 100, board);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider()->name(), "Counter");
  EXPECT_FALSE(Physics2D::Raycast({5, 5}, Vector2::zero(), 100, board));
}

TEST_F(Physics2DTest, RotatedBoxesAndHiddenObjects) {
  BoxCollider2D* box = Box2D("Tile", {0, 0, 0}, {2, 1});
  box->transform()->set_eulerAngles({0, 0, 90});  // now 1 wide, 2 tall
  box->set_offset({0.5f, 0});                     // local x is world y: centre at (0, 0.5)
  EXPECT_NE(Physics2D::OverlapPoint({0, 1.4f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({0, -0.6f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 0.5f}), nullptr);
  EXPECT_NEAR(box->bounds().center.y, 0.5f, 1e-5f);
  EXPECT_NEAR(box->bounds().extents.x, 0.5f, 1e-5f);

  box->gameObject()->SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 1}), nullptr);
  box->gameObject()->SetActive(true);
  box->set_enabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 1}), nullptr);
}

TEST_F(Physics2DTest, RaysInThePlaneAndThroughIt) {
  Box2D("Near", {3, 0, 0});
  Box2D("Far", {6, 0, -5});
  Box2D("Start", {0, 0, 0});
  auto hits = Physics2D::RaycastAll({0, 0}, {1, 0}, 10);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider()->name(), "Start") << "a ray that starts inside hits at distance 0";
  EXPECT_EQ(hits[0].distance(), 0.0f);
  EXPECT_EQ(hits[1].collider()->name(), "Near");
  EXPECT_NEAR(hits[1].distance(), 2.5f, 1e-5f);
  EXPECT_NEAR(hits[1].point().x, 2.5f, 1e-5f);
  EXPECT_NEAR(hits[1].normal().x, -1.0f, 1e-5f);
  EXPECT_NEAR(hits[1].fraction(), 0.25f, 1e-5f);
  EXPECT_EQ(hits[2].collider()->name(), "Far");
  EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 5).size(), 2u);
  Physics2D::queriesStartInColliders = false;
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10).collider()->name(), "Near");

  // A camera's ray along +z meets each collider in its own plane: the lowest z first.
  Box2D("Back", {6, 0, 2});
  RaycastHit2D through = Physics2D::GetRayIntersection(Ray{{6, 0, -10}, {0, 0, 1}}, 100);
  ASSERT_TRUE(through);
  EXPECT_EQ(through.collider()->name(), "Far");
  EXPECT_NEAR(through.distance(), 5.0f, 1e-5f);
  EXPECT_EQ(Physics2D::GetRayIntersectionAll(Ray{{6, 0, -10}, {0, 0, 1}}, 100).size(), 2u);
  EXPECT_FALSE(Physics2D::GetRayIntersection(Ray{{6, 0, -10}, {0, 0, 1}}, 4.9f));
}

TEST_F(Physics2DTest, TriggerByTagAsTheWheelsArrowHearsItsCoins) {
  auto* arrow = Box2D("Arrow", {0, 0, 0}, {0.2f, 0.2f});
  arrow->set_isTrigger(true);
  arrow->gameObject()->AddComponent<Listener>();
  auto* coin = Object("1C", {0, 3, 0})->AddComponent<CircleCollider2D>();
  coin->gameObject()->set_tag("OneCoin");
  Tick();
  EXPECT_TRUE(take().empty());
  for (float y : {2.0f, 1.0f, 0.2f, -0.2f, -1.0f}) {
    coin->transform()->set_position({0, y, 0});
    Tick();
  }
  EXPECT_EQ(take(), (Journal{"Arrow<1C", "Arrow>1C"}));
  // What the receiver checks is the other collider's tag.
  coin->transform()->set_position({0, 0, 0});
  auto* check = arrow->gameObject()->AddComponent<TagCheck>();
  Tick();
  EXPECT_EQ(check->coins, 1);
}

TEST_F(Physics2DTest, DynamicBodyFallsUnderGravityAndSwitchesToKinematicAndBack) {
  auto* rb = Object("Coin", {0, 0, 3})->AddComponent<Rigidbody2D>();
  Transform* t = rb->transform();
  // Box2D integrates velocity first, then position (semi-implicit Euler):
  // after n steps of h, v = g n h and y = g h^2 n (n + 1) / 2.
  const float g = -9.81f, h = kTick;
  Tick(16);
  EXPECT_NEAR(rb->velocity().y, g * 16 * h, 1e-4f);
  EXPECT_NEAR(t->position().y, g * h * h * 16 * 17 / 2, 1e-4f);
  EXPECT_NEAR(t->position().z, 3.0f, 1e-6f) << "depth stays";
  EXPECT_EQ(t->position().x, 0.0f);

  // Kinematic: no gravity, the velocity it had carries it on in a straight line.
  rb->set_bodyType(RigidbodyType2D::Kinematic);
  EXPECT_TRUE(rb->isKinematic());
  const float v = rb->velocity().y, y0 = t->position().y;
  Tick(8);
  EXPECT_NEAR(rb->velocity().y, v, 1e-5f);
  EXPECT_NEAR(t->position().y, y0 + v * 8 * h, 1e-4f);

  // A kinematic body moved by its transform stays where it is put.
  rb->set_velocity({0, 0});
  t->set_position({5, 5, 3});
  Tick(4);
  EXPECT_NEAR(t->position().x, 5.0f, 1e-5f);
  EXPECT_NEAR(t->position().y, 5.0f, 1e-5f);

  // Dynamic again: it falls from there.
  rb->set_isKinematic(false);
  Tick(1);
  EXPECT_NEAR(rb->velocity().y, g * h, 1e-4f);
  EXPECT_NEAR(t->position().y, 5.0f + g * h * h, 1e-4f);

  // Static: stays put whatever it is told.
  rb->set_bodyType(RigidbodyType2D::Static);
  rb->set_velocity({3, 3});
  const Vector3 at = t->position();
  Tick(4);
  EXPECT_EQ(t->position(), at);
  EXPECT_EQ(rb->velocity(), Vector2::zero());
}

TEST_F(Physics2DTest, RewardFlightSteersByVelocityWithoutGravityAndForcesUseTheMass) {
  auto* flyer = Object("Gem", {0, 0, 0})->AddComponent<Rigidbody2D>();
  flyer->set_gravityScale(0);
  flyer->set_velocity({4, 2});
  Tick(8);
  EXPECT_NEAR(flyer->transform()->position().x, 4 * 8 * kTick, 1e-4f);
  EXPECT_NEAR(flyer->transform()->position().y, 2 * 8 * kTick, 1e-4f);

  auto* pushed = Object("Pushed", {0, 10, 0})->AddComponent<Rigidbody2D>();
  pushed->set_gravityScale(0);
  pushed->set_mass(2);
  pushed->AddForce({0, 4}, ForceMode2D::Impulse);
  EXPECT_NEAR(pushed->velocity().y, 2.0f, 1e-6f) << "an impulse changes the velocity at once";
  pushed->AddForce({8, 0});  // over one step: dv = F / m * h
  Tick();
  EXPECT_NEAR(pushed->velocity().x, 8.0f / 2.0f * kTick, 1e-5f);
  Tick();
  EXPECT_NEAR(pushed->velocity().x, 8.0f / 2.0f * kTick, 1e-5f) << "a force lasts one step";

  // Off the simulation: it stays, and its body is back where it was left.
  pushed->set_simulated(false);
  const Vector3 at = pushed->transform()->position();
  Tick(3);
  EXPECT_EQ(pushed->transform()->position(), at);
}

TEST_F(Physics2DTest, CollisionEnterNeedsADynamicBody) {
  BoxCollider2D* floor = Box2D("Floor", {0, -2, 0}, {10, 1});
  floor->gameObject()->AddComponent<Listener>();
  BoxCollider2D* crate = Box2D("Crate", {0, 0, 0});
  crate->gameObject()->AddComponent<Listener>();
  Box2D("Decor", {0, -2, 0});  // two static solids overlapping: nothing
  Tick();
  EXPECT_TRUE(take().empty());

  auto* body = crate->gameObject()->AddComponent<Rigidbody2D>();
  body->set_gravityScale(0);
  body->set_velocity({0, -4});  // 0.125 a step: its bottom meets the floor's top after 8
  Tick(7);
  EXPECT_TRUE(take().empty());
  Tick();
  // Both sides hear it (the decor has no listener); pairs in creation order.
  EXPECT_EQ(take(), (Journal{"Floor!Crate", "Crate!Floor", "Crate!Decor"}));
  Tick(3);
  EXPECT_TRUE(take().empty()) << "entered once while the two stay in contact (there is no collision response)";
}

TEST_F(Physics2DTest, CopiedAndDestroyedBodies) {
  auto* rb = Object("Star", {0, 0, 0})->AddComponent<Rigidbody2D>();
  rb->set_gravityScale(0);
  rb->set_velocity({1, 0});
  Tick();
  GameObject* copy = Instantiate(rb->gameObject(), Vector3{0, 5, 0}, Quaternion::identity());
  auto* copyBody = copy->GetComponent<Rigidbody2D>();
  EXPECT_EQ(copyBody->velocity(), Vector2(1, 0)) << "copies keep the settings";
  Tick(4);
  EXPECT_NEAR(copy->transform()->position().x, 4 * kTick, 1e-5f) << "the copy has a body of its own";
  EXPECT_NEAR(copy->transform()->position().y, 5.0f, 1e-5f);
  Destroy(rb->gameObject());
  Tick(2);
  EXPECT_NEAR(copy->transform()->position().x, 6 * kTick, 1e-5f);
}

}  // namespace
}  // namespace physics_tests
