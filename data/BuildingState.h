#pragma once
// The state of one building slot of a country's base, as the base screen's slots report it and the
// country board words it.
namespace Define {

enum class BUILDINGSTATE : int {
    none = -1,
    close = 0,
    constructAble = 1,
    constructing = 2,
    constructed = 3,
    waitingWithout = 4,
    waitingWith = 5,
    harvesting = 6,
    harvested = 7,
};

}  // namespace Define
