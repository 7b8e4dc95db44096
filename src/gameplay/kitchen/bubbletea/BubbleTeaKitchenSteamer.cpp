// The kitchen's steamer operations, under the names the touch code and the
// level screen call: each hands over to the scene's boba steamer, which
// keeps the slots, the timing and its timed steps; without a steamer
// nothing happens. The juice makers' picker hop is the juice makers' own.

#include "gameplay/appliances/makers/BobaSteamer.h"
#include "gameplay/appliances/makers/DessertMakers.h"
#include "gameplay/kitchen/bubbletea/BubbleTeaKitchenManager.h"

void BubbleTeaKitchenManager::StartBobaSteamer() {
  if (BobaSteamer* steamer = BobaSteamer::instance()) steamer->StartBobaSteamer();
}
void BubbleTeaKitchenManager::Checktimerlight(float LightTime) {
  if (BobaSteamer* steamer = BobaSteamer::instance()) steamer->Checktimerlight(LightTime);
}
void BubbleTeaKitchenManager::StopAndresetSteamer() {
  if (BobaSteamer* steamer = BobaSteamer::instance()) steamer->StopAndresetSteamer();
}
void BubbleTeaKitchenManager::StartAutomaticallyBobaSteamer() {
  if (BobaSteamer* steamer = BobaSteamer::instance()) steamer->StartAutomaticallyBobaSteamer();
}
void BubbleTeaKitchenManager::StartBobaSteamerAutocooker() {
  if (BobaSteamer* steamer = BobaSteamer::instance()) steamer->StartBobaSteamerAutocooker();
}
void BubbleTeaKitchenManager::StopAndresetSteamerAutocooker() {
  if (BobaSteamer* steamer = BobaSteamer::instance()) steamer->StopAndresetSteamerAutocooker();
}
engine::Routine BubbleTeaKitchenManager::AnimnateInregrdientPicker(engine::Transform* ingriedient, int id) {
  return JuiceMaker::AnimnateInregrdientPicker(ingriedient, id);
}
