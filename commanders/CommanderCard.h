#pragma once
// The commander card of the growth and compose boards: illustration, grade and branch marks,
// level and name.
#include <string>

namespace engine {
class GameObject;
class RawImage;
class Text;
}  // namespace engine

struct Character_Info;
struct UserCharInven_Info;

struct CommanderCard {
    engine::GameObject* _Parent = nullptr;
    engine::RawImage* _Image_Grade = nullptr;
    engine::RawImage* _Image_Character = nullptr;
    engine::RawImage* _Image_Property = nullptr;
    engine::Text* _Text_Lv = nullptr;
    engine::Text* _Text_Name = nullptr;

    // Shows the card with the row's pictures, name and "Lv.{0}"; without the row (or its table
    // row) the pictures stay as they were and the level reads "-".
    void Fill(const UserCharInven_Info* row, const Character_Info* info) const;
};
