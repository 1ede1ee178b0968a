// The colours of debris: found in a sprite, and then varied so that no two shards look alike.
#pragma once

#include <vector>

#include "engine/drawing/sprite.h"

namespace scrapline {

// The `topN` most frequent colours, to four bits a channel, among the points of a `targetSize` square grid over the
// whole texture that fall on the sprite. Outlines and faint, very dark or very light points do not count. With no
// point left it warns and answers three earth colours; with no sprite, or on a failure, white.
std::vector<Rgba8> GetTopColorsFast(const SpriteRef& sprite, int targetSize, int topN);

// A little darker and richer than the base; stone and earth in place of white.
Color GetRealisticDebrisColor(Color baseColor);

// A looser variation, in hue too.
Color GetVariatedColor(Color baseColor);

// Whether red, green and blue each differ by less than the threshold.
bool IsColorSimilar(Color a, Color b, float threshold);
bool IsTooLight(Color color);

}  // namespace scrapline
