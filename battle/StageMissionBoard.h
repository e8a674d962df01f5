#pragma once
// The board of the stage's star missions on the battle screen, built by the campaign (which knows
// the missions and the player's earlier results) through the maker it registers. A battle built
// without a maker (the battle's own tests, a build without the campaign) has no board.
#include <functional>

struct Stage_Info;

namespace engine {
class Transform;
}

namespace battle {

class IStageMissionBoard {
public:
    virtual ~IStageMissionBoard() = default;
    // Fills the board for the stage being fought and shows it.
    virtual void SetInfo(const Stage_Info& stage) = 0;
    // Battles without star missions shown (the arena, the daily and event maps) hide it.
    virtual void Hide() = 0;

    using Maker = std::function<IStageMissionBoard*(engine::Transform* parent)>;
    static void SetMaker(Maker maker);
    // The registered maker's board, or none.
    static IStageMissionBoard* Make(engine::Transform* parent);
};

}  // namespace battle
