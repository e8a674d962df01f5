#pragma once
// The two sides of a battle: the player's (whose tiles are the own tiles) and the enemy's.
namespace battle {

enum class Side { Alians = 0, Enemy = 1 };

}  // namespace battle
