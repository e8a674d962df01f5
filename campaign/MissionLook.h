#pragma once
// The look and words of a stage's star missions, shared by the stage screen's board and the
// battle's mission board: the star of normal and of hard stages, the "met" check mark, and a
// mission's text with its values put in.
#include <memory>
#include <vector>

#include "engine/json/Types.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

struct StageMission_Info;

namespace campaign {

// Gold for normal stages, red for hard ones (drawn anew for each board that keeps them).
std::shared_ptr<engine::Sprite> NormalStarSprite();
std::shared_ptr<engine::Sprite> HardStarSprite();
// A thick green check mark.
std::shared_ptr<engine::Sprite> MissionClearSprite();

// The stage's mission rows in table order.
std::vector<const StageMission_Info*> MissionRows(std::string_view stage_id);
// The mission's description with {0} = its first value ("ab0001".."ab0003" as the words army,
// navy, air force) and {1} = its second.
void SetMissionText(engine::Text* text, const StageMission_Info& row);

}  // namespace campaign
