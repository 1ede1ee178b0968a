// Tweens of UI components. Each belongs to the component, so `KillTweens(slider)` stops it. To move or scale, use
// those of tween/moves.h on the object.
#pragma once

#include "engine/tween/tween.h"

namespace scrapline {

class CanvasGroup;
class Graphic;
class Image;
class LayoutElement;
class RectTransform;
class Slider;
class Text;

Tween Fade(Graphic& graphic, float toAlpha, Pace pace);
Tween Fade(CanvasGroup& group, float toAlpha, Pace pace);
Tween TweenColor(Graphic& graphic, Color to, Pace pace);
Tween TweenFill(Image& image, float toAmount, Pace pace);
Tween TweenSlider(Slider& slider, float toValue, Pace pace);
Tween TweenSizeDelta(RectTransform& rect, Vec2 to, Pace pace);
Tween TweenFlexibleSize(LayoutElement& element, Vec2 to, Pace pace);

// Hides the text at once and types `content` into it evenly; a speed is in characters a second. Killed halfway, it
// leaves the rest hidden until `Text::SetVisibleCharacters()`.
Tween TypeText(Text& text, std::string_view content, Pace pace);

}  // namespace scrapline
