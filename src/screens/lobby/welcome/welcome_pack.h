// The welcome pack's rules: three gifts, one for each day between two 09:00 resets.
#pragma once

#include "base/date_time.h"

namespace scrapline::welcome_pack {

inline constexpr int kDays = 3;

int ClaimedDays();
DateTime NextClaimTime();
// Today's gift has been taken.
bool IsWaiting();
// Whether the player is far enough for the next gift, if there is one.
bool IsAllowedByProgress();

}  // namespace scrapline::welcome_pack
