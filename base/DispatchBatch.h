#pragma once
// The one way the dispatch overview sends its building requests: one building at a time, the next
// only after the answer to the last one has been applied, behind the wait overlay the batch holds
// for as long as it runs. Every answer replaces the store's whole building (and material) lists,
// so two requests in flight would let an older answer arriving last undo a newer one.
#include "ui/MailPopupItem.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ServerLoading;

namespace base {

// The wait overlay held by a batch: taken once, given back once, whichever way the batch ends
// (its routine's frame goes when the side is hidden or the answer never comes).
class OverlayHold {
public:
    OverlayHold();
    ~OverlayHold();
    OverlayHold(const OverlayHold&) = delete;
    OverlayHold& operator=(const OverlayHold&) = delete;

private:
    engine::Handle<ServerLoading> held_;
};

enum class BatchKind {
    Collect,  // "user/user_building_production_complete" with is_instantly_complete 0
    Produce,  // "user/user_building_production"
};

// What a batch did, read by its caller once the routine has ended.
struct BatchOutcome {
    // One entry per product, in order of first answer; a product's later answers add to it.
    std::vector<MailPopupItem> rewards;
    // Buildings whose answer was applied (code 100), in order.
    std::vector<std::string> applied;
    // True once every building was answered; false when an answer went to an alert instead (the
    // batch stops there: what was sent before stays applied).
    bool complete = false;
};

// Adds `amount` of `m_id` to the list: to the entry of that id, else as a new entry.
void AddReward(std::vector<MailPopupItem>& rewards, const std::string& m_id, int amount);

// The one question before a restart: "재파견 연료 경고" with the summed fuel, waited on; `agreed` is
// true only for yes.
engine::Routine AskRestartFuel(int total, std::shared_ptr<bool> agreed);

// Sends one request per building in order and applies each answer to the store before the next is
// sent; `afterEach` runs after every applied answer (the callers redraw there). A collect records
// what its answer granted: for a material the rise of its count in the answer's inventory over the
// store's, for anything else `estimate(b_id)`. A produce answered 10105 (the country's
// headquarters is being upgraded) shows its alert and the batch goes on.
engine::Routine RunBatch(BatchKind kind, std::vector<std::string> b_ids, std::shared_ptr<BatchOutcome> out,
                         std::function<int(const std::string& b_id)> estimate, std::function<void()> afterEach);

}  // namespace base
