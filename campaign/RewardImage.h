#pragma once
// How a reward cell pictures an item by its id's family, shared by the result screen's rewards,
// the stage boards' drop cells and the event chooser's cards: "sc" material icon, "ch" commander
// with its grade, "ar" armory with its grade, "bm" the one box icon, "bp" the blueprint of the
// armory it makes with that armory's grade, "md" medal.
#include <string>

namespace engine {
class RawImage;
}  // namespace engine

namespace campaign {

// Sets the icon and shows or hides the grade badge; false for a family no cell shows (the caller
// hides the cell). A commander, armory or blueprint without its table row shows no badge.
bool SetRewardImage(engine::RawImage* item, engine::RawImage* rating, const std::string& id);

}  // namespace campaign
