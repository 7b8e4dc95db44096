/*
 * Both changes raise the same argument-free event, so a handler cannot tell which icon changed.
 */
#include "ui/sidehud/HUDScrollItem.h"

void HUDScrollItem::ResetForTests() { AEvent.Clear(); }

void HUDScrollItem::OnEnable() { AEvent.Invoke(); }

void HUDScrollItem::OnDisable() { AEvent.Invoke(); }
