#pragma once
// The name box every armory screen puts on its info board: illustration, grade badge, branch icon,
// the type box coloured by branch, the level and the name in a marquee. Hosts fill it through
// Fill and SetType, so every screen shows an armory the same way.
#include "data/ArmoryTables.h"
#include "data/UserRecords.h"
#include "engine/core/Math.h"
#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class RawImage;
class Text;
class Transform;
}  // namespace engine

class SlideText;

class ArmoryBaseInfo : public engine::Behaviour {
public:
    static ArmoryBaseInfo* Build(engine::Transform* parent);
    // The small box of the work boards and popups: the same widgets in `size`, top-left at `pos`.
    static ArmoryBaseInfo* BuildCompact(engine::Transform* parent, engine::Vec2 pos, engine::Vec2 size);

    struct Widgets {
        engine::RawImage* _Image_Illu = nullptr;
        engine::RawImage* _Image_Grade = nullptr;
        engine::RawImage* _Image_Property = nullptr;
        engine::RawImage* _Image_TypeBox = nullptr;
        engine::Text* _Text_Type = nullptr;
        engine::Text* _Text_LV = nullptr;
        SlideText* _SlideText = nullptr;
    };
    Widgets widgets;

    // The name in the language's font, the marquee back at its start.
    void SetTextName(const std::string& name);
    // Pictures and name of the row, or none of them.
    void Fill(const Armory_Info* row);
    // The type box in the branch's colour (another branch keeps the colours) with the type's name.
    void SetType(const Armory_Info* row);
    // An owned armory: pictures, name and type of its row, "LV.{0}"; without a row "-" and none.
    // Returns the row.
    const Armory_Info* SetArmory(const UserArmoryInven_Info* owned);
};
