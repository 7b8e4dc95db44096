// Customers as the player sees them at the counter: one look from the walk
// in to the wait (the same body, its face on it), customers who set off
// together walking in one behind the other, and counter places far enough
// apart that two waiting customers never cover each other, dessert callout
// and all.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PastaStreetTestSupport.h"
#include "engine/render/Renderer.h"

namespace pastastreettest {
namespace {

class PastaStreetCustomerLookTest : public PastaStreetTest {
 protected:
  static engine::SpriteRenderer* Art(GameObject* character, const char* path) {
    engine::Transform* part = character->transform()->Find(path);
    return part ? part->GetComponent<engine::SpriteRenderer>() : nullptr;
  }
  // What a waiting customer covers: its body, its order callout with the
  // patience bar, and its dessert callout, shown or not.
  static engine::Rect Footprint(GameObject* character) {
    engine::Rect all = Art(character, "Body/Figure")->WorldBounds();
    for (const char* part : {"ItemPlace", "WaitingBar", "SpecialItemBg"}) {
      const engine::Rect r = Art(character, part)->WorldBounds();
      const float x0 = std::min(all.xMin(), r.xMin()), y0 = std::min(all.yMin(), r.yMin());
      all = {x0, y0, std::max(all.xMax(), r.xMax()) - x0, std::max(all.yMax(), r.yMax()) - y0};
    }
    return all;
  }
};

TEST_F(PastaStreetCustomerLookTest, ACustomerLooksTheSameWalkingInAndWaiting) {
  WriteLevel(25, 150, 100, {"0,1,90,0,0"});
  Build();
  PlayUntilStarted();
  GameObject* walker = nullptr;
  ASSERT_TRUE(PlayUntil([&] {
    walker = CharacterOf(0);
    return walker && walker->transform()->position().x < 8.0f;
  }));
  ASSERT_TRUE(walker->GetComponent<MoveCustomer>()->isComing);
  auto look = [&] {
    engine::SpriteRenderer* body = Art(walker, "Body/Figure");
    engine::SpriteRenderer* face = Art(walker, "Body/Face");
    EXPECT_EQ(face->sortingLayerName(), body->sortingLayerName()) << "the face is drawn with the body";
    EXPECT_GT(face->sortingOrder(), body->sortingOrder()) << "and over it";
    return body->sprite()->name();
  };
  const engine::Image walking = Shoot("customer_walking");
  const std::string walkingBody = look();
  const engine::Vector3 walkingFace = walker->transform()->Find("Body/Face")->position();
  const engine::Vector3 walkingAt = walker->transform()->position();

  GameObject* waiter = UntilCustomerWaits(0);
  ASSERT_EQ(waiter, walker);
  const engine::Image waiting = Shoot("customer_waiting");
  EXPECT_EQ(look(), walkingBody) << "one body throughout";
  const engine::Vector3 waitingFace = walker->transform()->Find("Body/Face")->position();
  // On screen: the face shows in both pictures, in the same colour.
  EXPECT_LT(Distance(PixelAt(walking, walkingFace), PixelAt(waiting, waitingFace)), 40);
  const engine::Vector3 below{0, -0.8f, 0};
  EXPECT_LT(Distance(PixelAt(walking, walkingAt + below), PixelAt(waiting, walker->transform()->position() + below)),
            40)
      << "the body's colour";
}

TEST_F(PastaStreetCustomerLookTest, CustomersWhoSetOffTogetherWalkInOneBehindTheOther) {
  WriteLevel(25, 150, 100, {"0,1,90,0,0", "1,1,90,0,0", "2,1,90,0,0"});
  Build();
  PlayUntilStarted();
  float closest = 100.0f;
  int framesBothWalking = 0;
  for (int frame = 0; frame < 200; ++frame) {
    Step(1, kFrame);
    std::vector<GameObject*> walking;
    for (int id = 0; id < 3; ++id)
      if (GameObject* c = CharacterOf(id); c && c->GetComponent<MoveCustomer>()->isComing) walking.push_back(c);
    for (size_t a = 0; a < walking.size(); ++a)
      for (size_t b = a + 1; b < walking.size(); ++b) {
        ++framesBothWalking;
        closest =
            std::min(closest, std::abs(walking[a]->transform()->position().x - walking[b]->transform()->position().x));
      }
  }
  ASSERT_GT(framesBothWalking, 0);
  EXPECT_GE(closest, 1.4f) << "two figures (1.4 wide) overlapped on their way in";
  for (int id = 0; id < 3; ++id) EXPECT_NE(UntilCustomerWaits(id), nullptr) << "customer " << id;
}

TEST_F(PastaStreetCustomerLookTest, WaitingCustomersNeverCoverEachOther) {
  WriteLevel(25, 150, 100, {"0,1,90,0,0", "1,2,90,0,4|1", "2,1,90,1,5", "3,2,90,1,7|3"});
  Build();
  PlayUntilStarted();
  std::vector<GameObject*> waiting;
  for (int id = 0; id < 4; ++id) {
    GameObject* c = UntilCustomerWaits(id);
    ASSERT_NE(c, nullptr) << "customer " << id;
    waiting.push_back(c);
  }
  Shoot("customers_waiting");
  std::sort(waiting.begin(), waiting.end(),
            [](GameObject* a, GameObject* b) { return a->transform()->position().x < b->transform()->position().x; });
  for (size_t i = 0; i + 1 < waiting.size(); ++i)
    EXPECT_FALSE(Footprint(waiting[i]).Overlaps(Footprint(waiting[i + 1])))
        << waiting[i]->name() << " and " << waiting[i + 1]->name();
}

}  // namespace
}  // namespace pastastreettest
