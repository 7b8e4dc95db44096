// What a frame of the busy pasta level costs as the scene grows: with 100
// idle buttons added to its UI (a frame must not grow with UI nobody
// touches), and with its customers and plates grown from 4 to 32 (the cost
// per added object must stay flat). bench/callgrind-frame counts the
// instructions of the same frames through `tarvello_bench --frames`.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchLevel.h"
#include "BenchShared.h"
#include "FrameCost.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/plates/ProductManager.h"

namespace bench {

namespace {

engine::ui::RectTransform* NewRect(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                   engine::Vector2 position) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  auto* rt = engine::ui::RectTransform::Ensure(go);
  rt->set_sizeDelta(size);
  rt->set_anchoredPosition(position);
  return rt;
}

// The root screen-space canvas that takes touches and holds the most: the
// level screen's.
engine::ui::Canvas* LevelCanvas() {
  engine::ui::Canvas* best = nullptr;
  size_t most = 0;
  for (auto* c : engine::FindObjectsOfType<engine::ui::Canvas>()) {
    if (!c->isRootCanvas() || c->renderMode() == engine::ui::RenderMode::WorldSpace) continue;
    if (!c->GetComponent<engine::ui::GraphicRaycaster>()) continue;
    const size_t size = c->gameObject()->GetComponentsInChildren<engine::ui::Graphic>().size();
    if (!best || size > most) best = c, most = size;
  }
  return best;
}

// Glyphs half as wide as the line is tall; measures only (nothing paints).
class MonospaceMetrics : public engine::FontRasterizer {
 public:
  engine::TextBitmap RenderLine(const std::string&, int, bool, bool) override { return {}; }
  int MeasureLine(const std::string& utf8, int pixelSize, bool, bool) override {
    return static_cast<int>(utf8.size()) * (pixelSize / 2);
  }
  int LineHeight(int pixelSize) override { return pixelSize; }
};

}  // namespace

engine::GameObject* AddIdleButtons(int count) {
  engine::ui::Canvas* canvas = LevelCanvas();
  if (!canvas) throw std::runtime_error("the level has no canvas that takes touches");
  // A panel, rows in it, buttons in the rows, an icon in each button: nested
  // as a screen's buttons are.
  auto* panel = NewRect("IdleButtons", canvas->transform(), {1000, 600}, {0, 0});
  const int perRow = 10;
  engine::ui::RectTransform* row = nullptr;
  for (int i = 0; i < count; ++i) {
    if (i % perRow == 0)
      row = NewRect("Row" + std::to_string(i / perRow), panel->transform(), {1000, 50},
                    {0, 275.0f - 55.0f * static_cast<float>(i / perRow)});
    auto* button = NewRect("Button" + std::to_string(i), row->transform(), {90, 45},
                           {-450.0f + 100.0f * static_cast<float>(i % perRow), 0});
    auto* image = button->gameObject()->AddComponent<engine::ui::Image>();
    button->gameObject()->AddComponent<engine::ui::Button>()->set_targetGraphic(image);
    auto* icon = NewRect("Icon", button->transform(), {30, 30}, {0, 0});
    icon->gameObject()->AddComponent<engine::ui::Image>()->set_raycastTarget(false);
  }
  return panel->gameObject();
}

std::vector<engine::GameObject*> GrowKitchen(PastaLevel& level, int count) {
  std::vector<engine::GameObject*> added;
  const auto& street = level.street();
  engine::GameObject* customer = nullptr;
  for (engine::GameObject* c : street.customers) {
    auto* move = c->GetComponent<MoveCustomer>();
    if (c->activeSelf() && move && move->placeID >= 0 && !move->isComing && !move->isGoing) {
      customer = c;
      break;
    }
  }
  engine::GameObject* plate = nullptr;
  for (size_t i = 0; i < street.plateRecords.size() && i < street.plates.size(); ++i)
    if (street.plateRecords[i] && !street.plateRecords[i]->ingredientIDs.empty()) {
      plate = street.plates[i];
      break;
    }
  if (!customer || !plate) throw std::runtime_error("no waiting customer or filled plate to copy");
  auto copy = [&](engine::GameObject* original, int i) {
    engine::GameObject* c = engine::Instantiate(original, original->transform()->parent(), false);
    c->transform()->set_localPosition(original->transform()->localPosition() +
                                      engine::Vector3{0.01f * static_cast<float>(i), 0, 0});
    added.push_back(c);
  };
  // The level has four customers waiting; plates are counted alike.
  for (int i = 4; i < count; ++i) {
    copy(customer, i);
    copy(plate, i);
  }
  return added;
}

engine::ui::Text* AddFittedText() {
  // Headless, text has no size; a device's fonts give it one.
  static auto metrics = std::make_shared<MonospaceMetrics>();
  engine::Painter::SetFontRasterizer(metrics);
  engine::ui::Canvas* canvas = LevelCanvas();
  if (!canvas) throw std::runtime_error("the level has no canvas that takes touches");
  // A badge that grows with its count, as a counter on a screen does: the
  // fitter sizes the badge to the row the group lays out around the text.
  auto* badge = NewRect("FittedBadge", canvas->transform(), {100, 40}, {0, 200});
  badge->gameObject()->AddComponent<engine::ui::Image>();
  auto* row = badge->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
  row->set_padding({8, 8, 4, 4});
  auto* fitter = badge->gameObject()->AddComponent<engine::ui::ContentSizeFitter>();
  fitter->set_horizontalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
  fitter->set_verticalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
  auto* label = NewRect("Count", badge->transform(), {100, 40}, {0, 0});
  auto* text = label->gameObject()->AddComponent<engine::ui::Text>();
  text->set_fontSize(30);
  text->set_text("7");
  return text;
}

__attribute__((noinline)) void CountedFrames(PastaLevel& level, int frames, engine::ui::Text* changing) {
  for (int i = 0; i < frames; ++i) {
    // One digit and two in turn, so the badge around the text resizes.
    if (changing) changing->set_text(i % 2 ? "7" : "77");
    level.Step();
  }
}

int FramesMain(const std::vector<std::string>& args) {
  // tarvello_bench --frames <busy | buttons | grow:N | text> [frames]
  const std::string variant = args.empty() ? "busy" : args[0];
  const int frames = args.size() > 1 ? std::atoi(args[1].c_str()) : 600;
  try {
    PastaLevel level;
    level.Start();
    level.MakeBusy();
    int added = 0;
    engine::ui::Text* changing = nullptr;
    if (variant == "buttons") {
      AddIdleButtons(100);
      added = 100;
    } else if (variant.rfind("grow:", 0) == 0) {
      added = static_cast<int>(GrowKitchen(level, std::atoi(variant.c_str() + 5)).size());
    } else if (variant == "text") {
      changing = AddFittedText();
      added = 2;
    } else if (variant != "busy") {
      std::fprintf(stderr, "unknown variant %s\n", variant.c_str());
      return 2;
    }
    // Warm-up: the frame after a change pays for it once.
    for (int i = 0; i < 120; ++i) level.Step();
    const engine::ui::UiModule::PassCounts before = engine::ui::UiModule::passCounts();
    CountedFrames(level, frames, changing);
    const engine::ui::UiModule::PassCounts after = engine::ui::UiModule::passCounts();
    const BusyState busy = level.Busy();
    std::printf("variant=%s frames=%d added=%d scene_objects=%zu rects_walked=%.1f layouts=%.1f busy=%s\n",
                variant.c_str(), frames, added, engine::AllSceneObjects(true).size(),
                static_cast<double>(after.rectsWalked - before.rectsWalked) / frames,
                static_cast<double>(after.rootsRebuilt - before.rootsRebuilt) / frames,
                busy.everythingBusy() ? "yes" : busy.Describe().c_str());
    return busy.everythingBusy() ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    return 1;
  }
}

namespace {

void ReportBusy(benchmark::State& state, PastaLevel& level) {
  const BusyState busy = level.Busy();
  state.counters["scene_objects"] = static_cast<double>(engine::AllSceneObjects(true).size());
  if (!busy.everythingBusy()) state.SkipWithError(("a station went idle: " + busy.Describe()).c_str());
}

// The busy frame with 100 buttons nobody touches; compare with
// BM_PastaLevelFrame. They are taken out again afterwards, as the level is
// shared with the other benchmarks.
void BM_PastaLevelFrameIdleButtons(benchmark::State& state) {
  const char* error = nullptr;
  PastaLevel* level = SharedBusyLevel(&error);
  if (!level) {
    state.SkipWithError(error);
    return;
  }
  engine::GameObject* panel = AddIdleButtons(100);
  for (int i = 0; i < 10; ++i) level->Step();
  for (auto _ : state) level->Step();
  ReportBusy(state, *level);
  state.counters["buttons"] = 100;
  engine::Destroy(panel);
  level->Step();
}
BENCHMARK(BM_PastaLevelFrameIdleButtons)->Unit(benchmark::kMicrosecond);

// Customers and plates grown to N each; the extra copies are taken out after.
void BM_PastaLevelGrow(benchmark::State& state) {
  const char* error = nullptr;
  PastaLevel* level = SharedBusyLevel(&error);
  if (!level) {
    state.SkipWithError(error);
    return;
  }
  std::vector<engine::GameObject*> added = GrowKitchen(*level, static_cast<int>(state.range(0)));
  for (int i = 0; i < 10; ++i) level->Step();
  for (auto _ : state) level->Step();
  ReportBusy(state, *level);
  state.counters["added_objects"] = static_cast<double>(added.size());
  for (engine::GameObject* go : added) engine::Destroy(go);
  level->Step();
}
BENCHMARK(BM_PastaLevelGrow)->Arg(4)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace bench
