#pragma once
// The steps every work board of the armory screen takes around its request: the yes/no question,
// the money checked against the cost shown, and the money lowered by that cost after the answer
// (the answers carry no money).
#include "engine/core/Routine.h"

#include <string>

class ArmoryPanel;
class TopGoods;

namespace armory {

// The yes/no question; `*yes` is set when the answer was not no.
engine::Routine Ask(std::string question, bool* yes);
// The question, then the check; `*go` is set when the player agreed and has the money. A short
// purse shows "군자금 부족": the plain alert when `plainAlert`, else the yes/no alert, not awaited.
engine::Routine ConfirmCost(std::string question, int cost, bool plainAlert, bool* go);
// After a success answer: the money less the cost shown and the screen's currency bar redrawn.
void SpendShown(int cost, ArmoryPanel* panel);
void SpendShown(int cost, TopGoods* goods);

}  // namespace armory
