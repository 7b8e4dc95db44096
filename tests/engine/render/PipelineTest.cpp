// Whole frames: cameras clear their part of the screen, sprites land where
// their transforms put them, draw order follows sorting layer, order in layer,
// then hierarchy, and overlays come last.

#include "RenderTest.h"
#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"

namespace render_tests {
namespace {

using engine::Camera;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::LogType;
using engine::RenderPipeline;
using engine::Rgba;
using engine::Screen;
using engine::SpriteRenderer;

// An 8 x 8 screen and a camera of orthographic size 4: one world unit is one
// pixel, world (0, 0) is the corner shared by pixels (3, 3) and (4, 4).
class PipelineTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    Screen::SetSize(8, 8);
    camera = MakeCamera(0, 0, 4);
    camera->backgroundColor = Color::black();
  }
  Image Frame() {
    Image img;
    RenderPipeline::Render(img);
    return img;
  }
  SpriteRenderer* MakeSprite(const std::string& name, engine::SpritePtr sprite, engine::Vector3 pos = {},
                             engine::Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->set_position(pos);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->set_sprite(std::move(sprite));
    return r;
  }
  // 2 x 2 pixels at 1 pixel per unit: red green / blue white.
  static engine::SpritePtr Quadrants() {
    auto img = std::make_shared<Image>(2, 2);
    img->at(0, 0) = kRed;
    img->at(1, 0) = kGreen;
    img->at(0, 1) = kBlue;
    img->at(1, 1) = kWhite;
    return std::make_shared<engine::Sprite>("Quadrants", img, 1.0f);
  }
  // The four pixels around world (0, 0), top row first.
  static std::string Centre(const Image& f) {
    auto name = [](Rgba c) {
      return c == kRed ? 'R' : c == kGreen ? 'G' : c == kBlue ? 'B' : c == kWhite ? 'W' : c == kBlack ? '.' : '?';
    };
    return {name(f.at(3, 3)), name(f.at(4, 3)), ' ', name(f.at(3, 4)), name(f.at(4, 4))};
  }
  Camera* camera = nullptr;
};

TEST_F(PipelineTest, SpriteFollowsPivotFlipsRotationAndMirroredParents) {
  SpriteRenderer* r = MakeSprite("Sprite", Quadrants());
  EXPECT_EQ(Centre(Frame()), "RG BW");

  r->flipX = true;
  EXPECT_EQ(Centre(Frame()), "GR WB");
  r->flipX = false;
  r->flipY = true;
  EXPECT_EQ(Centre(Frame()), "BW RG");
  r->flipY = false;

  // 90 degrees counter-clockwise: the top-left corner goes to the bottom left.
  r->transform()->set_eulerAngles({0, 0, 90});
  EXPECT_EQ(Centre(Frame()), "GW RB");
  r->transform()->set_eulerAngles({0, 0, 0});

  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->set_localScale({-1, 1, 1});  // how the game mirrors characters
  r->transform()->SetParent(parent->transform(), false);
  EXPECT_EQ(Centre(Frame()), "GR WB");

  // Pivot at the bottom-left corner: the sprite sits up and right of its position.
  auto pivoted = std::make_shared<engine::Sprite>("Pivoted", Quadrants()->image(), 1.0f, engine::Vector2{0, 0});
  r->transform()->SetParent(nullptr, false);
  r->set_sprite(pivoted);
  Image f = Frame();
  EXPECT_EQ(f.at(4, 2), kRed);
  EXPECT_EQ(f.at(5, 3), kWhite);
  EXPECT_EQ(r->WorldBounds(), engine::Rect(0, 0, 2, 2));
}

TEST_F(PipelineTest, ColourTintsAndFadesTheSprite) {
  camera->backgroundColor = Color::white();
  SpriteRenderer* r = MakeSprite("Sprite", SolidSprite("Red", kRed, 2, 2, 1));
  r->set_color({1, 1, 1, 0.5f});
  EXPECT_EQ(ToString(Frame().at(4, 4)), ToString({255, 127, 127, 255}));
  r->set_color({0, 1, 1, 1});
  EXPECT_EQ(Frame().at(4, 4), kBlack);
}

TEST_F(PipelineTest, SlicedKeepsBordersAndTiledRepeatsTheSprite) {
  // 3 x 3 sprite with a one-pixel red border around a green centre.
  auto img = std::make_shared<Image>(3, 3, kRed);
  img->at(1, 1) = kGreen;
  auto sprite = std::make_shared<engine::Sprite>("Frame", img, 1.0f);
  sprite->set_border({1, 1, 1, 1});
  SpriteRenderer* r = MakeSprite("Sprite", sprite);
  r->drawMode = engine::SpriteDrawMode::Sliced;
  r->set_size({6, 4});
  Image f = Frame();
  EXPECT_EQ(Coverage(f, kGreen),
            "........\n"
            "........\n"
            "........\n"
            "..####..\n"
            "..####..\n"
            "........\n"
            "........\n"
            "........\n");
  EXPECT_EQ(f.at(1, 2), kRed);
  EXPECT_EQ(f.at(6, 5), kRed);

  // Tiled: a 2 x 1 sprite (red, green) over 5 x 1 units repeats from the left.
  auto stripe = std::make_shared<Image>(2, 1, kRed);
  stripe->at(1, 0) = kGreen;
  r->set_sprite(std::make_shared<engine::Sprite>("Stripe", stripe, 1.0f, engine::Vector2{0, 0}));
  r->drawMode = engine::SpriteDrawMode::Tiled;
  r->set_size({5, 1});
  r->transform()->set_position({-4, 0, 0});
  f = Frame();
  std::string row;
  for (int x = 0; x < 8; ++x) row += f.at(x, 3) == kRed ? 'R' : f.at(x, 3) == kGreen ? 'G' : '.';
  EXPECT_EQ(row, "RGRGR...");
}

// Records the order it is drawn in; every Renderer kind is drawn by the pipeline.
class RecordingRenderer : public engine::Renderer {
  TRV_COMPONENT(RecordingRenderer, "RecordingRenderer")
 public:
  void Draw(engine::Painter&, const Camera&) const override { log->push_back(name()); }
  engine::Rect WorldBounds() const override { return {0, 0, 1, 1}; }
  std::vector<std::string>* log = nullptr;
};

TEST_F(PipelineTest, SortingLayerBeatsOrderInLayerWhichBeatsHierarchyOrder) {
  engine::SortingLayers::Define({"Background", "Default", "Customers", "UI"});
  std::vector<std::string> log;
  struct Spec {
    const char* name;
    const char* layer;
    int order;
    const char* parent;
  } specs[] = {
      {"ui", "UI", -5, nullptr},
      {"customer_b", "Customers", 2, nullptr},
      {"customer_a", "Customers", 2, nullptr},  // same keys: hierarchy (creation here) order
      {"held_item", "Customers", 10, nullptr},
      {"floor", "Background", 100, nullptr},
      {"unknown_layer", "NoSuchLayer", 0, nullptr},  // sorts as Default
      {"plain", "Default", 0, nullptr},
      {"child_of_ui", "UI", -5, "ui"},  // after its parent, before later roots
      {"late_root", "UI", -5, nullptr},
  };
  for (const Spec& s : specs) {
    GameObject* parent = s.parent ? GameObject::Find(s.parent) : nullptr;
    GameObject* go = GameObject::Create(s.name, parent ? parent->transform() : nullptr);
    auto* r = go->AddComponent<RecordingRenderer>();
    r->set_sortingLayerName(s.layer);
    r->set_sortingOrder(s.order);
    r->log = &log;
  }
  GameObject::Find("late_root")->transform()->SetAsFirstSibling();  // hierarchy order, not creation order
  GameObject::Find("plain")->GetComponent<RecordingRenderer>()->set_enabled(false);

  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"floor", "unknown_layer", "customer_b", "customer_a", "held_item",
                                           "late_root", "ui", "child_of_ui"}));
}

TEST_F(PipelineTest, ItemsFromSourcesMergeWithSpritesInHierarchyOrderAndEqualKeysKeepTheirOrder) {
  std::vector<std::string> log;
  for (const char* n : {"sprite_a", "sprite_b", "sprite_c"}) {
    auto* r = GameObject::Create(n)->AddComponent<RecordingRenderer>();
    r->set_sortingOrder(5);
    r->log = &log;
  }
  int id = RenderPipeline::AddWorldSource([&](const Camera&, std::vector<engine::DrawItem>& items) {
    // A canvas on sprite_b's object sorts with the sprites, right after sprite_b.
    int seq = RenderPipeline::HierarchySequence(*GameObject::Find("sprite_b"));
    for (const char* n : {"first", "second", "third"})
      items.push_back({0, 5, seq, [&log, n](auto&, auto&) { log.push_back(n); }});
    items.push_back({0, -1, 1000, [&log](auto&, auto&) { log.push_back("below"); }});
  });
  RenderPipeline::AddOverlaySource([&](std::vector<engine::OverlayItem>& items) {
    items.push_back({2, 0, [&log](engine::Painter&) { log.push_back("overlay 2"); }});
    items.push_back({1, 0, [&log](engine::Painter&) { log.push_back("overlay 1"); }});
  });
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"below", "sprite_a", "sprite_b", "first", "second", "third", "sprite_c",
                                           "overlay 1", "overlay 2"}));

  log.clear();
  RenderPipeline::RemoveSource(id);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"sprite_a", "sprite_b", "sprite_c", "overlay 1", "overlay 2"}));
  // Outside a frame the sequence is looked up afresh; the camera comes first.
  EXPECT_EQ(RenderPipeline::HierarchySequence(*GameObject::Find("sprite_a")), 1);
}

TEST_F(PipelineTest, ThrowingItemIsLoggedAndTheFrameGoesOn) {
  RenderPipeline::AddWorldSource([](const Camera&, std::vector<engine::DrawItem>& items) {
    items.push_back({0, 0, 0, [](auto&, auto&) { throw std::runtime_error("bad item"); }});
  });
  MakeSprite("Sprite", SolidSprite("Red", kRed, 2, 2, 1));
  engine::LogCapture log;
  Image f = Frame();
  EXPECT_TRUE(log.Contains(LogType::Exception, "bad item"));
  EXPECT_EQ(f.at(4, 4), kRed);
}

TEST_F(PipelineTest, CamerasClearTheirViewportInDepthOrderAndNoCameraMeansBlack) {
  camera->backgroundColor = Color::blue();
  camera->depth = 1;
  Camera* left = MakeCamera(0, 0, 4, "Left");
  left->rect = {0, 0, 0.5f, 1};
  left->backgroundColor = Color::red();
  left->depth = 2;  // drawn after the full-screen camera, so it shows
  Image f = Frame();
  EXPECT_EQ(f.at(0, 0), kRed);
  EXPECT_EQ(f.at(3, 7), kRed);
  EXPECT_EQ(f.at(4, 0), kBlue);

  left->clearFlags = engine::CameraClearFlags::Depth;  // keeps what the first camera drew
  EXPECT_EQ(Frame().at(0, 0), kBlue);

  // A camera that covers only part of the screen leaves the rest black, even
  // in a target that still holds an older frame.
  camera->set_enabled(false);
  left->clearFlags = engine::CameraClearFlags::SolidColor;
  RenderPipeline::Render(f);
  EXPECT_EQ(f.at(0, 0), kRed);
  EXPECT_EQ(f.at(7, 7), kBlack);

  left->set_enabled(false);
  RenderPipeline::Render(f);
  EXPECT_EQ(Coverage(f, kBlack), Coverage(Image(8, 8, kBlack), kBlack));
}

TEST_F(PipelineTest, TargetFollowsTheScreenSizeAndCullingMaskHidesLayers) {
  Screen::SetSize(16, 4);
  Image f = Frame();
  EXPECT_EQ(f.width(), 16);
  EXPECT_EQ(f.height(), 4);

  Screen::SetSize(8, 8);
  SpriteRenderer* r = MakeSprite("Sprite", SolidSprite("Red", kRed, 2, 2, 1));
  r->gameObject()->set_layer(5);
  camera->cullingMask = ~(1 << 5);
  EXPECT_EQ(Frame().at(4, 4), kBlack);
  camera->cullingMask = -1;
  EXPECT_EQ(Frame().at(4, 4), kRed);
}

TEST_F(PipelineTest, PlaceholderSpritesDrawAsTheirNamesShape) {
  SpriteRenderer* r = MakeSprite("Sprite", engine::Sprites::Get("NoArtYet"));  // 1 x 1 unit
  r->transform()->set_localScale({6, 6, 1});
  Image f = Frame();
  Color c = engine::PlaceholderColor("NoArtYet");
  Rgba fill{static_cast<uint8_t>(c.r * 255 + 0.5f), static_cast<uint8_t>(c.g * 255 + 0.5f),
            static_cast<uint8_t>(c.b * 255 + 0.5f), 255};
  EXPECT_EQ(ToString(f.at(4, 4)), ToString(fill));
  EXPECT_EQ(f.at(0, 0), kBlack);  // 6 x 6 pixels in the middle only
}

TEST_F(PipelineTest, PeriodicCaptureWritesNumberedFramesIntoItsFolder) {
  TempDir dir;
  camera->backgroundColor = Color::green();
  const std::string folder = dir.path() + "/shots";
  int id = engine::Screenshot::InstallPeriodicCapture(folder, 2);
  ASSERT_NE(id, 0);
  Step(5);
  for (int frame = 1; frame <= 5; ++frame)
    EXPECT_EQ(std::filesystem::exists(folder + "/" + engine::Screenshot::FrameFileName(frame)), frame % 2 == 0)
        << frame;
  EXPECT_EQ(engine::Screenshot::FrameFileName(120), "frame_000120.png");
  Image shot;
  ASSERT_TRUE(Image::LoadPng(folder + "/frame_000004.png", shot));
  EXPECT_EQ(shot.at(0, 0), kGreen);

  engine().RemoveSystem(id);
  Step(2);
  EXPECT_FALSE(std::filesystem::exists(folder + "/frame_000006.png"));

  EXPECT_TRUE(engine::Screenshot::Capture(dir.path() + "/now.png"));
  ASSERT_TRUE(Image::LoadPng(dir.path() + "/now.png", shot));
  EXPECT_EQ(shot.width(), 8);
}

}  // namespace
}  // namespace render_tests
