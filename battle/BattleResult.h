#pragma once
// The hand-over of a battle's outcome to the result panel of the campaign, which settles it with
// the server and takes the player back. The campaign registers its panel's maker; until it does,
// the battle scene gets the plain panel below, which settles nothing: it logs the outcome and goes
// back to the menus.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <functional>

namespace engine {
class Transform;
}

namespace battle {

class IBattleResultPanel {
public:
    enum class STATE { lose = 0, draw = 1, win = 2 };
    virtual ~IBattleResultPanel() = default;
    virtual void Open(STATE state) = 0;
    virtual bool IsShown() const = 0;

    using Maker = std::function<IBattleResultPanel*(engine::Transform* parent)>;
    static void SetMaker(Maker maker);
    static IBattleResultPanel* Make(engine::Transform* parent);
};

class PlainResultPanel : public engine::Behaviour, public IBattleResultPanel {
public:
    static constexpr float kBackDelay = 2.0f;
    void Open(STATE state) override;
    bool IsShown() const override { return shown_; }
    STATE state() const { return state_; }

private:
    engine::Routine Back();
    bool shown_ = false;
    STATE state_ = STATE::lose;
};

}  // namespace battle
