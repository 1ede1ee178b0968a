// The rows that the game names by number and no sheet names: the stage reward's base, the update gift, the card
// draw's bonuses, the welcome pack's days, the first game's level-up cards and a new player's scripted card draws.
//
// A missing one is found only when the game reaches for it, at the end of a run, on a tab, or at the first game's
// level-up with time stopped. So once the tables are loaded, a document without them is refused whole, as one whose
// rows name missing rows is (data/references.h).
#pragma once

namespace scrapline {

// Throws std::invalid_argument for the first such row that is not there, naming its sheet and what needs it. Then,
// as data/references.h, for the first of those rewards whose item the screens could not show.
void ResolveNamedRows();

}  // namespace scrapline
