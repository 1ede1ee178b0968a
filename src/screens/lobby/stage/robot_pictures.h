// The art of the chapters. Chapters and stages beyond what has been drawn take the pictures in turn.
#pragma once

#include <string>

#include "engine/drawing/sprite.h"

namespace scrapline::robot_pictures {

inline constexpr int kParts = 5;

SpriteRef Part(int chapter, int stage);
SpriteRef Backdrop(int chapter);
// Translated.
std::string Name(int chapter);

}  // namespace scrapline::robot_pictures
