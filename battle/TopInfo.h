#pragma once
// The battle's top bar: the map's weather icons and name, the turn, the automatic-play toggle
// (covered in the arena, where play is always automatic), the pause button and the speed button.
// Automatic play and the speed live in the controller and in the preferences, so they carry over
// to the next battle; the bar keeps no state of its own beyond its widgets.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/json/Types.h"

#include <array>
#include <map>
#include <memory>
#include <string>

struct StageMap_Info;

namespace engine {
class Button;
class GameObject;
class Graphic;
class Image;
class RawImage;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace battle {

// The colour-adjust material the HUD's marks pulse with; every pulsing picture draws with a copy
// of its own, so two pulses never share a value.
struct ColorAdjustMaterial {
    std::string name = "hsbc";
    std::map<std::string, float> floats{{"_Saturation", 1}};
};

// The copy a picture draws with while it pulses.
class MaterialCopy : public engine::Behaviour {
public:
    std::shared_ptr<ColorAdjustMaterial> material;
};

// Gives the picture a copy of the battle's colour-adjust material and swings its "_Saturation"
// from 0.5 to maxVal and back every 0.5 s, for ever; nothing without the picture or the material.
void StartSaturationPulse(engine::Graphic* image, float maxVal);
// Stops the swing and takes the copy off the picture.
void StopSaturationPulse(engine::Graphic* image);

class TopInfo : public engine::Behaviour {
public:
    static constexpr float kBlockSeconds = 1.1f;
    static constexpr float kSpeeds[3] = {1.0f, 1.5f, 2.0f};

    struct Widgets {
        std::array<engine::RawImage*, 3> _Image_Weather{};
        engine::Text* _Text_MapName = nullptr;
        engine::Text* _Text_Turn = nullptr;
        engine::Toggle* _Toggle_Auto = nullptr;
        engine::Button* _ButtonAutoUnAble = nullptr;
        engine::GameObject* _Auto_Block = nullptr;
        engine::Button* _Button_Pause = nullptr;
        engine::Button* _ButtonMultiSpeed = nullptr;
        engine::Image* _ImageOne = nullptr;
        engine::Image* _ImageDouble = nullptr;
        engine::Image* _ImageTriple = nullptr;
    };
    Widgets widgets;

    // The bar along the top edge of the battle canvas, shown.
    static TopInfo* Build(engine::Transform* canvas);

    // The map is set up: weather, name, turn 1, the stored speed, the arena cover, the blocker.
    void SetInfo(const engine::Ref<StageMap_Info>& map_info);
    void SetWeatherInfo(const StageMap_Info& map_info);
    // "TURN {0}"; from turn 2 on the text pops.
    void SetTurn(int turn);
    // The mark of the index pulses, the other two hide; then the speed itself.
    void SetSpeedWithImage(int speedIdx);
    // During playback the index's time scale (an unknown index changes nothing); in every other
    // step the time scale becomes 1, so a change outside playback waits for the next one.
    static void SetSpeed(int speedIdx);
    void SpeedClick();
    void SetSaturationEffect(engine::Graphic* image, float maxVal) { StartSaturationPulse(image, maxVal); }
    void ResetSaturationEffect(engine::Graphic* image) { StopSaturationPulse(image); }
    void SetAutoUnAble();
    void AutoUnAbleClick();
    engine::Routine DelayBlock();
    // Runs on every change of the toggle, by the player or by code.
    void AutoClick(bool active);
    void PauseClick();
    // Sets the toggle as code does (its change runs AutoClick).
    void SetAuto(bool on);

protected:
    void Awake() override;

private:
    engine::RoutineHandle block_;
};

}  // namespace battle
