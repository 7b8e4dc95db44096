/*
 * Switches the bubble object on, swaps in a matching face and fires the animator trigger; hiding
 * only switches that object off, and without an animator neither call does anything.
 */
#include "gameplay/customers/character/CustomerEmoticonHandler.h"

#include "engine/core/GameObject.h"

void CustomerEmoticonHandler::ShowEmoticon(EmoticonType emoticonType) {
  if (!emoticonAnim) return;
  emoticonAnim->gameObject()->SetActive(true);
  for (const EmoticonList& entry : emoticonList) {
    if (entry.emoticonType != emoticonType) continue;
    if (imgEmoticon) imgEmoticon->set_sprite(entry.spEmoticon);
    break;
  }
  emoticonAnim->SetTrigger(kShowTrigger);
}

void CustomerEmoticonHandler::HideEmoticonBg() {
  if (emoticonAnim) emoticonAnim->gameObject()->SetActive(false);
}
