// The popcorn kitchen's flight home and its landing.

#include "gameplay/kitchen/popcorn/PopcornKitchenManager.h"

void PopcornKitchenManager::OnMouseUpCustom1() {}

void PopcornKitchenManager::PutSelectedToTarget1(engine::Transform* /*target*/) {}

void PopcornKitchenManager::resetSelected1() {}

void PopcornKitchenManager::RearrangePopcornStack() {}

void PopcornKitchenManager::RestIngridientChunkAfterUsed(int /*id*/, const std::string& /*selectedObjectName*/) {}

void PopcornKitchenManager::ResetPlate() {}

void PopcornKitchenManager::ResetPopcornBowl(const std::string& /*SelectedObjName*/) {}

void PopcornKitchenManager::ReorderSyrypOnStack(engine::GameObject* /*item*/) {}

engine::Routine PopcornKitchenManager::SyrupSplatter() { co_return; }

engine::Routine PopcornKitchenManager::StopParticle(int /*id*/) { co_yield engine::WaitForSeconds(1.0f); }
