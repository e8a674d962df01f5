/*
 * Holds the registered maker in a function-local static, ready at its first use by either method;
 * an empty maker makes Make return null.
 */
#include "battle/StageMissionBoard.h"

namespace battle {

namespace {
IStageMissionBoard::Maker& CurrentMaker() {
    static IStageMissionBoard::Maker maker;
    return maker;
}
}  // namespace

void IStageMissionBoard::SetMaker(Maker maker) { CurrentMaker() = std::move(maker); }

IStageMissionBoard* IStageMissionBoard::Make(engine::Transform* parent) {
    const Maker& maker = CurrentMaker();
    return maker ? maker(parent) : nullptr;
}

}  // namespace battle
