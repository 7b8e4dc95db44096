// Stand-ins for the touch handlers until they are written: a touch does
// nothing. Remove this file when IcecreamKitchenTouchDown.cpp and
// IcecreamKitchenTouch.cpp take these over.

#include "gameplay/kitchen/icecream/IcecreamKitchenManager.h"

void IcecreamKitchenManager::OnMouseDownCustom() {}
void IcecreamKitchenManager::StartIcecreamMake(int index, bool isStart) {}
void IcecreamKitchenManager::SelectItemFromSlab(engine::Transform* source) {}
void IcecreamKitchenManager::OnMouseDragCustom() {}
void IcecreamKitchenManager::OnMouseUpCustom() {}
engine::Routine IcecreamKitchenManager::TraverseBack() { co_return; }
void IcecreamKitchenManager::OnMouseUpCustom1() {}
void IcecreamKitchenManager::PutSelectedToTarget(engine::Transform* t) {}
void IcecreamKitchenManager::StartpouringIcecream(int index) {}
void IcecreamKitchenManager::resetSelected() {}
void IcecreamKitchenManager::resetSelected1() {}
void IcecreamKitchenManager::DestroySelected() {}
void IcecreamKitchenManager::DestroySelectedForWaffleSlabIngriedient() {}
