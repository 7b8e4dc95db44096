/*
 * Turns reward bands into card views and lays them out on the screen's fixed tabs and card slots.
 * RewardCardOf decides what a card says, SetCards places the slots and has each card draw its
 * view, and SetTabs names the tabs separately. A tap on a tab changes nothing here directly: it
 * goes to the leagues service, which is asked to set the screen for that tab.
 */
#include "events/leagues/ui/LeagueRewardScreen.h"

#include <algorithm>

#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "events/leagues/LeaguesService.h"

namespace leagues::ui {

namespace {
// Accepts a null part, and leaves an object alone that is already in the wanted state.
void ShowRewardPart(engine::GameObject* part, bool shown) {
  if (part && part->activeSelf() != shown) part->SetActive(shown);
}
void SetRewardText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (engine::ui::Text* shown = text.get()) shown->set_text(value);
}
// The chosen tab and the others.
constexpr engine::Color kRewardChosenTab{0.30f, 0.69f, 0.31f, 1.0f};
constexpr engine::Color kRewardOtherTab{0.20f, 0.40f, 0.70f, 1.0f};
}  // namespace

// A band for places 4 to 10 with 0 gems and 50 coins gets the header "#4- #10", both false and
// singleIsCoin true. A band that pays nothing falls to the single gem reward with a count of 0.
// Place 0 means no place and is ruled out before the band is asked.
RewardCardView RewardCardOf(const RewardBand& band, bool isCurrentLeague, int playerPlace) {
  RewardCardView card;
  card.header = band.MinPos == band.MaxPos ? "#" + std::to_string(band.MinPos)
                                           : "#" + std::to_string(band.MinPos) + "- #" + std::to_string(band.MaxPos);
  card.gems = band.Gems;
  card.coins = band.Coins;
  card.both = band.Gems != 0 && band.Coins != 0;
  card.singleIsCoin = !card.both && band.Coins != 0;
  card.playerMarker = isCurrentLeague && playerPlace > 0 && band.IsPlayerPosAvailable(playerPlace);
  return card;
}

// Only the texts of the layout in use are written; the other layout keeps its old texts, which its
// hidden parent covers. The card's object is switched on last, once its content is in place.
void LeagueRewardCard::SetRewardCard(const RewardCardView& card) {
  shown = card;
  SetRewardText(header, card.header);
  ShowRewardPart(multipleParent.get(), card.both);
  ShowRewardPart(singleReward.get(), !card.both);
  if (card.both) {
    SetRewardText(gemCount, std::to_string(card.gems));
    SetRewardText(coinCount, std::to_string(card.coins));
  } else {
    SetRewardText(gemSingleCount, std::to_string(card.singleIsCoin ? card.coins : card.gems));
    if (engine::ui::Image* image = singleRewardImage.get())
      image->set_sprite(engine::Sprites::Get(card.singleIsCoin ? "Icon_Coin" : "Icon_Gem"));
  }
  ShowRewardPart(playerRewardIndicator.get(), card.playerMarker);
  ShowRewardPart(gameObject(), true);
}

void LeagueRewardCard::DisableCard() { ShowRewardPart(gameObject(), false); }

// The headers' count drives the loop, so a button or banner beyond it is left as it is. Shorter
// button or banner lists are allowed.
void LeagueRewardScreen::SetTabs(const std::vector<std::string>& names, int playerTab) {
  for (size_t i = 0; i < headers.size(); ++i) {
    const bool used = i < names.size();
    if (used) SetRewardText(headers[i], names[i]);
    if (i < buttons.size())
      if (engine::ui::Image* button = buttons[i].get()) ShowRewardPart(button->gameObject(), used);
    if (i < banners.size()) ShowRewardPart(banners[i].get(), used && static_cast<int>(i) == playerTab);
  }
}

void LeagueRewardScreen::SetCards(int tab, const std::vector<RewardCardView>& cards) {
  tab_ = tab;
  // The shown cards stand centred in the slots' row, at the slots' pitch.
  std::vector<engine::ui::RectTransform*> slots;
  for (const auto& card : rewardCards)
    if (LeagueRewardCard* slot = card.get()) slots.push_back(engine::ui::RectTransform::Of(slot->gameObject()));
  // The template's positions are read once, before the first move, because the code below
  // overwrites them. With slots at -300, -100, 100 and 300, a single card moves slot 0 to 0; a
  // pitch read after that would be -100 instead of 200.
  if (slotX_.empty())
    for (engine::ui::RectTransform* slot : slots) slotX_.push_back(slot ? slot->anchoredPosition().x : 0.0f);
  const size_t shown = std::min(cards.size(), slots.size());
  if (shown > 0 && slotX_.size() == slots.size()) {
    const float pitch = slots.size() > 1 ? slotX_[1] - slotX_[0] : 0.0f;
    for (size_t k = 0; k < shown; ++k) {
      if (!slots[k]) continue;
      engine::Vector2 at = slots[k]->anchoredPosition();
      // Centres the row on x = 0. At a pitch of 200, three cards stand at -200, 0 and 200, and two
      // at -100 and 100; the division is done in floats to keep that half step.
      at.x = (static_cast<float>(k) - static_cast<float>(shown - 1) / 2.0f) * pitch;
      slots[k]->set_anchoredPosition(at);
    }
  }
  // Cards beyond the last slot are not shown.
  for (size_t k = 0; k < rewardCards.size(); ++k) {
    LeagueRewardCard* card = rewardCards[k].get();
    if (!card) continue;
    if (k < cards.size())
      card->SetRewardCard(cards[k]);
    else
      card->DisableCard();
  }
  // Button indexes start at 0 and tabs at 1, hence the added one.
  for (size_t j = 0; j < buttons.size(); ++j)
    if (engine::ui::Image* button = buttons[j].get())
      button->set_color(static_cast<int>(j) + 1 == tab ? kRewardChosenTab : kRewardOtherTab);
}

bool LeagueRewardScreen::IsShown() const { return gameObject()->activeInHierarchy(); }

void LeagueRewardScreen::Show() { ShowRewardPart(gameObject(), true); }

void LeagueRewardScreen::Hide() { ShowRewardPart(gameObject(), false); }

void LeagueRewardScreen::SelectTab(int tab) {
  // The tap needs the concrete LeaguesService; with another implementation of the contract the
  // cast gives null and the tap does nothing.
  if (auto* leagues = dynamic_cast<LeaguesService*>(&contracts::Get<contracts::Leagues>()))
    leagues->SetRewardScreen(tab);
}

void LeagueRewardScreen::Close() { contracts::Get<contracts::Leagues>().CloseLeagueScreen(); }

}  // namespace leagues::ui
