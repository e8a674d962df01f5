#pragma once
// One worn-medal slot of the medal popup: the medal's icon, name and up to two effect lines, the
// owned row it shows and its slot number; a touch raises OnMedalClick with the slot. The effect
// lines are shared with the popup's list rows.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/json/Types.h"
#include "engine/ui/Event.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class GameObject;
class RawImage;
class Text;
class Transform;
}  // namespace engine

class ServerData;
struct Medal_Info;
struct UserMedal_Info;

namespace commanders {

// "{stat} {sign}{param}" with "%" for a percentage; the sign is "+" for the add types the stat
// rule adds (1 and 3), "-" otherwise. None for an effect id "0" or an effect row the store lacks
// (that one logged).
std::optional<std::string> MedalEffectLine(const ServerData& store, const engine::Str& me_id, int is_percent, int param);

// The medal's picture, name and two effect lines on the given widgets; a null medal hides them.
struct MedalLook {
    engine::RawImage* image = nullptr;
    engine::Text* name = nullptr;
    engine::Text* stat1 = nullptr;
    engine::Text* stat2 = nullptr;
    engine::Text* info = nullptr;
};
void ShowMedal(const ServerData& store, const Medal_Info* medal, const MedalLook& look);

// The owned medal with that seq and its medal row; either missing is logged and gives none.
const UserMedal_Info* FindOwnedMedal(const ServerData& store, int seq);
const Medal_Info* MedalOf(const ServerData& store, const UserMedal_Info& owned);

}  // namespace commanders

class WearMedalItem : public engine::Behaviour {
public:
    static WearMedalItem* Build(engine::Transform* parent, const std::string& name, engine::Vec2 pos);

    struct Widgets {
        engine::GameObject* _Obj_Select = nullptr;
        engine::RawImage* _Image_Medal = nullptr;
        engine::Text* _Text_Name = nullptr;
        engine::Text* _Text_Stat_01 = nullptr;
        engine::Text* _Text_Stat_02 = nullptr;
        engine::Text* _Text_Info = nullptr;
        engine::Button* _Button_Medal = nullptr;
    };
    Widgets widgets;

    // The owned medal shown; none for an empty slot or a seq the store lacks.
    engine::Ref<UserMedal_Info> md_inven;
    int slot_num = 0;
    engine::Event<WearMedalItem*> OnMedalClick;

    void UISetting();
    void MedalClick();
    void SetMedal(int md_seq, int slot);
    void Select(bool on);
};
