#include "scenes/crosspromotion/CrossPromotionScenes.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "progression/dailyquests/screen/DailyQuestUIHandler.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/offers/crosspromotion/CrossPromotionCards.h"

namespace crosspromotionscene {

using namespace viewkit;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using offers::crosspromotion::CrossPromotionHandler;
using offers::crosspromotion::CrossPromotionType;
using offers::crosspromotion::CrossPromotionTypeName;
using offers::crosspromotion::CrossPromotionUI;
using offers::crosspromotion::PromotionUIData;
namespace ui = engine::ui;

namespace {

constexpr engine::Color kCard{0.98f, 0.86f, 0.55f, 1};
constexpr engine::Color kCardText{0.20f, 0.16f, 0.12f, 1};
constexpr Vector2 kCardSize{512, 60};
// The band's centre in the quest list, above its description line.
constexpr float kBandY = 234.0f;
constexpr float kListWidth = 1040.0f;

// The promoted game's own name, as its store page has it.
const char* GameName(CrossPromotionType type) {
  return type == CrossPromotionType::SWK ? "Stonewick" : "Dazorer Uzizodu";
}

// One card: the game's icon and name, the gems it pays and the claim. The
// Arabic layout reads from the right: icon and name on the right, the claim
// on the left.
GameObject* BuildCard(Transform* grid, CrossPromotionType type, bool arabic) {
  const std::string id = CrossPromotionTypeName(type);
  const float side = arabic ? -1.0f : 1.0f;
  ui::Image* face = Panel("CrossPromotionCard_" + id, grid, kCardSize, {0, kBandY}, kCard);
  Transform* at = T(face);
  auto* card = face->gameObject()->AddComponent<CrossPromotionUI>();
  Picture("GameIcon", at, "Promo_" + id, {48, 48}, {side * -224, 0});
  LabelStyle name = Style(22, kCardText, true);
  name.align = arabic ? ui::TextAnchor::MiddleRight : ui::TextAnchor::MiddleLeft;
  Label("Title", at, {190, 40}, {side * -95, 0}, name, GameName(type));
  Picture("Gem", at, "Icon_Gem", {30, 30}, {side * 40, 0});
  card->rewardText = Label("Reward", at, {70, 36}, {side * 92, 0}, Style(22, kCardText, true));
  ui::Button* claim =
      TextButton("CrossPromotionClaim_" + id, at, "claim", {110, 46}, {side * 190, 0}, palette::kGreen, 22);
  claim->onClick.AddPersistentListener(card, &CrossPromotionUI::OnButtonClick);
  card->claimButton = claim->gameObject();
  card->claimed = Hidden(Picture("Claimed", at, "Check_On", {46, 46}, {side * 190, 0})->gameObject());
  return Hidden(face->gameObject());
}

// One card in the middle of the band, two side by side.
void ArrangeCards(const std::vector<GameObject*>& cards) {
  const float step = kListWidth / 2.0f;
  const float first = cards.size() > 1 ? -step / 2.0f : 0.0f;
  for (size_t i = 0; i < cards.size(); ++i) {
    auto* rect = cards[i] ? cards[i]->GetComponent<ui::RectTransform>() : nullptr;
    if (rect) rect->set_anchoredPosition({first + step * static_cast<float>(i), kBandY});
  }
}

}  // namespace

void SetUpCrossPromotionCards(CrossPromotionHandler& handler, Transform* grid) {
  handler.grid = grid;
  handler.gridDrop = kCardBandDrop;
  handler.arrangeCards = &ArrangeCards;
  handler.promotionUICollection.promotionUIData.clear();
  for (CrossPromotionType type : {CrossPromotionType::DazorerUzizodu, CrossPromotionType::SWK}) {
    PromotionUIData data;
    data.crossPromotionType = type;
    data.promoUI = [type](Transform* parent) { return BuildCard(parent, type, false); };
    data.promoUI_Arabic = [type](Transform* parent) { return BuildCard(parent, type, true); };
    handler.promotionUICollection.promotionUIData.push_back(std::move(data));
  }
}

void AddCrossPromotionToMenuScene(GameObject* hostObject, MenuSystem* /*host*/, GameObject* /*menuHUD*/) {
  auto* quests = hostObject ? hostObject->GetComponent<dailyquests::DailyQuestUIHandler>() : nullptr;
  if (!quests) return;
  // The cards' handler joins the daily tab's page when the page is made.
  quests->buildDailyPage = [build = std::move(quests->buildDailyPage)](dailyquests::DailyQuestUIHandler& screen) {
    if (build) build(screen);
    GameObject* page = screen.go_DailyQuest.get();
    GameObject* list = screen.go_QuestUI.get();
    if (!page || !list || page->GetComponent<CrossPromotionHandler>()) return;
    SetUpCrossPromotionCards(*page->AddComponent<CrossPromotionHandler>(), list->transform());
  };
}

}  // namespace crosspromotionscene
