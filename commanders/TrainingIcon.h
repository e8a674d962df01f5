#pragma once
// The icon of a learnt tactical-training ability, as the commander's board and the battle show
// it: an ability that is a skill shows the skill's icon and no level; any other shows its own icon
// and its level as a Roman numeral, level 0 none.
namespace engine {
class RawImage;
class Text;
}  // namespace engine

struct CharacterTacticalTrainingAbility_Info;

namespace trainingui {

// "Ⅰ" to "Ⅴ" for levels 1 to 5; none for any other.
const char* RomanLevel(int level);
// A level outside 0..5 leaves the level text as it was.
void ShowTrainingIcon(engine::RawImage* icon, engine::Text* level, const CharacterTacticalTrainingAbility_Info& ability);

}  // namespace trainingui
