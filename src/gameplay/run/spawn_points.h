// Where objects enter the run: above the screen, clear of those that are already falling there.
#pragma once

#include "base/vec2.h"

namespace scrapline {

class DestructibleObject;
class GameObject;
struct DestObjData;

// No object lies within the radius.
bool IsPositionClear(Vec2 position, float checkRadius);

// When their tries find no clear point, these two warn and answer with one that may be taken.
Vec2 FindNonOverlappingPosition();
Vec2 FindNonOverlappingPositionForLastObject();

// Puts an object from the pool there, activates it and gives it that look.
DestructibleObject& DropAt(GameObject& pooled, Vec2 position, const DestObjData& look);

}  // namespace scrapline
