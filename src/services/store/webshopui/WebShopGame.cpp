/*
 * Keeps the one shared answer in a function-local static, built on first use, so callers always
 * get an object without testing for null.
 */
#include "services/store/webshopui/WebShopGame.h"

#include <utility>

namespace store::webshopui {

namespace {
std::shared_ptr<IWebShopGame>& Held() {
  static std::shared_ptr<IWebShopGame> game = std::make_shared<NoWebShopGame>();
  return game;
}
}  // namespace

IWebShopGame& WebShopGame() { return *Held(); }

void SetWebShopGame(std::shared_ptr<IWebShopGame> game) {
  Held() = game ? std::move(game) : std::make_shared<NoWebShopGame>();
}

}  // namespace store::webshopui
