#pragma once
// A board of the commander screen whose feature comes with a later screen (compose, union-tile
// placement, tactical training): only its frame, its title and its back button to the list. It
// shows no commander data and sends nothing.
#include "engine/core/Behaviour.h"

#include <string>

#include "data/UnionRecords.h"
#include "engine/json/Types.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

class CharacterPanel;

class CharSubBoard : public engine::Behaviour {
public:
    static CharSubBoard* Build(engine::Transform* parent, CharacterPanel* panel, const std::string& name,
                               const std::string& titleKey);

    struct Widgets {
        engine::Button* _Button_Back = nullptr;
        engine::Text* _Text_Title = nullptr;
    };
    Widgets widgets;

    // The union board's tile; nothing reads it until placement is built.
    engine::Ref<UBTile_Info> tile;
    void SetInfo(const engine::Ref<UBTile_Info>& info) { tile = info; }
    void BackClick();

private:
    CharacterPanel* panel_ = nullptr;
};
