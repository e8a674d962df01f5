#pragma once
// A cell of the battle map as a value: column and row, with its neighbours as seen from a side.
// The map is a staggered grid: odd rows sit half a cell to the right, so an odd row has one
// column less. "Forward" points at the other side: up the screen for own tiles, down for enemy
// tiles, and every side-relative direction turns with it.
#include "battle/Side.h"

#include <array>
#include <cstddef>
#include <functional>

namespace battle {

enum class HexDir { Left, Right, FwdLeft, FwdRight, BackLeft, BackRight, BackBack };

inline constexpr std::array<HexDir, 7> kAllHexDirs{HexDir::Left,     HexDir::Right,     HexDir::FwdLeft, HexDir::FwdRight,
                                                   HexDir::BackLeft, HexDir::BackRight, HexDir::BackBack};

struct HexLoc {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(HexLoc a, HexLoc b) { return a.x == b.x && a.y == b.y; }
    constexpr bool oddRow() const { return (y & 1) != 0; }

    // Inside a grid of `width` columns and `height` rows (odd rows one column shorter).
    constexpr bool InGrid(int width, int height) const {
        if (y < 0 || y >= height || x < 0) return false;
        return x < (oddRow() ? width - 1 : width);
    }

    // The neighbour in a direction for a tile of `side`, whether or not it lies inside the grid.
    constexpr HexLoc Neighbour(HexDir dir, Side side) const {
        const bool odd = oddRow();
        if (side == Side::Alians) {
            switch (dir) {
                case HexDir::Left: return {x - 1, y};
                case HexDir::Right: return {x + 1, y};
                case HexDir::FwdLeft: return {odd ? x : x - 1, y - 1};
                case HexDir::FwdRight: return {odd ? x + 1 : x, y - 1};
                case HexDir::BackLeft: return {odd ? x : x - 1, y + 1};
                case HexDir::BackRight: return {odd ? x + 1 : x, y + 1};
                case HexDir::BackBack: return {x, y + 2};
            }
        } else {
            // The enemy's left and right turn round on even rows only: the map data were laid out
            // against that rule, so it stays.
            switch (dir) {
                case HexDir::Left: return {odd ? x - 1 : x + 1, y};
                case HexDir::Right: return {odd ? x + 1 : x - 1, y};
                case HexDir::FwdLeft: return {x, y + 1};
                case HexDir::FwdRight: return {odd ? x + 1 : x - 1, y + 1};
                case HexDir::BackLeft: return {x, y - 1};
                case HexDir::BackRight: return {odd ? x + 1 : x - 1, y - 1};
                case HexDir::BackBack: return {x, y - 2};
            }
        }
        return *this;
    }
};

}  // namespace battle

template <>
struct std::hash<battle::HexLoc> {
    std::size_t operator()(battle::HexLoc l) const noexcept {
        return std::hash<long long>()((static_cast<long long>(l.x) << 32) ^ static_cast<unsigned>(l.y));
    }
};
