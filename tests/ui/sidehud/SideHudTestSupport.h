#pragma once
// A HUD side column in miniature on a 1280 x 720 overlay canvas: the column
// object, its first child (hidden on the exterior-upgrade screen) holding the
// view (a RectMask2D and the scroll view) with the content and its icons, and
// the two arrow buttons. Icons are 75 units tall with 8 units of overlap, the
// content is sized to hold all of them, top-aligned in the view.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "contracts/Tutorial.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiModule.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"
#include "ui/sidehud/HUDItems.h"
#include "ui/sidehud/HUDScrollContent.h"
#include "ui/sidehud/HUDScrollItem.h"

namespace sidehud_test {

using engine::GameObject;
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// A view mask that counts how often it was switched on.
class CountingMask : public engine::ui::RectMask2D {
  TRV_COMPONENT(CountingMask, "CountingMask")
  int enables = 0;
  void OnEnable() override { ++enables; }
};

struct FakeTutorial : contracts::Tutorial {
  bool Exists() override { return true; }
  bool playing = false;
  bool onBoardingPlaying() override { return playing; }
  void set_onBoardingPlaying(bool value) override { playing = value; }
};

class SideHudTest : public testing_support::EngineTest {
 protected:
  static constexpr float kIcon = 75.0f;
  static constexpr float kPitch = 67.0f;  // icon plus spacing of -8

  void SetUp() override {
    EngineTest::SetUp();
    ResetStatics();
    engine::Screen::SetSize(1280, 720);
    engine::ui::UiModule::Install();
    canvas = GameObject::Create("HUDCanvas")->AddComponent<engine::ui::Canvas>();
    tutorial = std::make_shared<FakeTutorial>();
    engine().SetService<contracts::Tutorial>(tutorial);
  }

  void TearDown() override {
    engine_.reset();
    ResetStatics();
    EngineTest::TearDown();
  }

  static void ResetStatics() {
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    MenuSystem::ResetForTests();
    HUDScrollItem::ResetForTests();
    HUDScrollContent::ResetForTests();
    Hub::ResetForTests();
    engine::Time::set_timeScale(1.0f);
  }

  static engine::ui::RectTransform* Rect(GameObject* go, engine::Vector2 size, engine::Vector2 pivot) {
    auto* rect = engine::ui::RectTransform::Ensure(go);
    rect->set_anchorMin({0.5f, 1});
    rect->set_anchorMax({0.5f, 1});
    rect->set_pivot(pivot);
    rect->set_anchoredPosition({0, 0});
    rect->set_sizeDelta(size);
    return rect;
  }

  // A column with the icons given (top first, in scene order) and a view
  // `visibleIcons` icons tall. The column is built in one construction scope,
  // as a scene is, and has not started yet.
  HUDScrollContent* Column(HUDContentSide side, const std::vector<HUDItems>& icons, int visibleIcons = 3) {
    engine::ConstructionScope scope;
    GameObject* columnObject =
        GameObject::Create(side == HUDContentSide::Right ? "RightColumn" : "LeftColumn", canvas->transform());
    Rect(columnObject, {100, 600}, {0.5f, 1});
    GameObject* root = GameObject::Create("ColumnRoot", columnObject->transform());
    Rect(root, {100, 600}, {0.5f, 1});
    GameObject* viewObject = GameObject::Create("View", root->transform());
    auto* viewRect = Rect(viewObject, {100, visibleIcons * kPitch + 8}, {0.5f, 1});
    viewObject->AddComponent<CountingMask>();
    GameObject* contentObject = GameObject::Create("Content", viewObject->transform());
    auto* contentRect = Rect(contentObject, {100, icons.size() * kPitch + 8}, {0.5f, 1});
    auto* scroll = viewObject->AddComponent<engine::ui::ScrollRect>();
    scroll->content = contentRect;
    scroll->viewport = viewRect;
    scroll->horizontal = false;
    for (size_t i = 0; i < icons.size(); ++i) {
      GameObject* icon =
          GameObject::Create("Icon" + std::to_string(static_cast<int>(icons[i])), contentObject->transform());
      auto* rect = Rect(icon, {kIcon, kIcon}, {0.5f, 1});
      rect->set_anchoredPosition({0, -kPitch * static_cast<float>(i)});
      icon->AddComponent<HUDScrollItem>()->HUDId = icons[i];
    }
    auto* column = columnObject->AddComponent<HUDScrollContent>();
    column->contentSide = side;
    column->content = contentRect;
    column->view = viewRect;
    column->scrollRect = scroll;
    column->upArrowBtn = GameObject::Create("UpArrow", columnObject->transform());
    column->downArrowBtn = GameObject::Create("DownArrow", columnObject->transform());
    column->upArrowBtn->SetActive(false);
    column->downArrowBtn->SetActive(false);
    return column;
  }

  static std::vector<int> Order(const HUDScrollContent* column) {
    std::vector<int> ids;
    engine::Transform* content = column->content->transform();
    for (int i = 0; i < content->childCount(); ++i)
      if (auto* item = content->GetChild(i)->GetComponent<HUDScrollItem>())
        ids.push_back(static_cast<int>(item->HUDId));
    return ids;
  }

  static float ContentY(const HUDScrollContent* column) { return column->content->transform()->localPosition().y; }
  static bool Up(const HUDScrollContent* c) { return c->upArrowBtn->activeSelf(); }
  static bool Down(const HUDScrollContent* c) { return c->downArrowBtn->activeSelf(); }
  static CountingMask* MaskOf(const HUDScrollContent* c) { return c->view->GetComponent<CountingMask>(); }

  engine::ui::Canvas* canvas = nullptr;
  std::shared_ptr<FakeTutorial> tutorial;
};

}  // namespace sidehud_test
