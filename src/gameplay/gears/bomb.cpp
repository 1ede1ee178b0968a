/*
 * Takes a bomb from the pool for each shot, activates it under the gear area and hands it its
 * caller; a waking bomb loads the boom effect.
 */
#include "gameplay/gears/bomb.h"

#include "gameplay/debris/effects.h"
#include "gameplay/pool/pool_manager.h"
#include "gameplay/run/game_manager.h"

namespace scrapline {

void BombCaller::Fire() {
  GameObject& bomb = Pool().Get("Bomb", &Run().GetGearArea());
  bomb.SetActive(true);
  bomb.RequireComponent<Bomb>().WaitAndExplode(this);
  Animate("Attack");
}

void Bomb::Awake() { Pool().Load(kBoomEffect); }

}  // namespace scrapline
