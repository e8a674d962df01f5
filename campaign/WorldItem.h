#pragma once
// One marker of the world map: the flag button of a campaign country, a daily map or an event
// group, with its name, its stage caption and, for the daily and event maps, the countdown to the
// end of the server day. The world map opens the countries; a daily map opens on its weekdays once
// "st0020" is cleared, an event group once "st0015" is. A tap on a locked marker says what is
// still missing instead of selecting it.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine {
class GameObject;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class DisableButton;
class WorldMap;

class WorldItem : public engine::Behaviour {
public:
    static constexpr const char* kDailyStage = "st0020";
    static constexpr const char* kEventStage = "st0015";

    // A marker built hidden under `parent` (the map's template).
    static WorldItem* Create(engine::Transform* parent);

    engine::GameObject* _Parent = nullptr;
    DisableButton* _Button = nullptr;
    engine::RawImage* _ImageFlag = nullptr;
    engine::GameObject* _Obj_CoverImage = nullptr;
    engine::GameObject* _Timer = nullptr;
    engine::Text* _Text_Time = nullptr;
    engine::GameObject* _Obj_TextBox = nullptr;
    engine::Text* _Text_Name = nullptr;
    engine::Text* _Text_Stage = nullptr;

    std::string map_id;
    WorldMap* m_WorldMap = nullptr;
    engine::Vec3 m_OriginPos{};
    engine::RoutineHandle EventTimer;

    void SetInfo(const std::string& id);
    void SetPosition(float zoomSize);
    void SetSelectScale();
    void ResetScale();
    void SetEvenetItem();
    void CheckDays();
    void CheckEvent();
    void ButtonClick();
    void DisableClick();

    bool Interactable() const;
    void SetInteractable(bool on);
    // The text a locked tap shows (empty key: the message is the text itself).
    struct Alert {
        std::string key;
        std::string message;
    };
    Alert LockedAlert() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine CalculateTime();
    bool started_ = false;
};
