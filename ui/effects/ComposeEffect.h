#pragma once
// The merge animation of the compose boards (armory and commander): two item pictures with white
// overlays, a gauge, two flip-book circles and a hexagon. Its ready look runs the idle effects and
// enables the compose button; TryCompose fills the gauge, fades the overlays in while both items
// shake, then blows the overlays up and ends by setting isEnd. Touches are off for the whole run;
// hiding the board midway lets them through again.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class RawImage;
}  // namespace engine

class Circle_CA_Effect;
class Effect_Hexa;

class ComposeEffect : public engine::Behaviour {
public:
    static constexpr float kShakeRadius = 10;

    Circle_CA_Effect* _Circle_Main = nullptr;
    Circle_CA_Effect* _Circle_Sub = nullptr;
    Effect_Hexa* _Hexa = nullptr;
    engine::Image* _Image_Gage = nullptr;
    engine::ParticleSystem* _AmountEffect = nullptr;
    engine::Button* _Button_Compose = nullptr;
    engine::RawImage* _Image_Main = nullptr;
    engine::RawImage* _Image_Sub = nullptr;
    engine::RawImage* _Image_MainWhite = nullptr;
    engine::RawImage* _Image_SubWhite = nullptr;
    engine::Color Alpha{1, 1, 1, 0};
    bool isEnd = false;
    float FillSpeed = 1;
    float ShakeSpeed = 0.5f;
    float ScaleSpeed = 0.3f;
    float ShakeDuration = 1;

    // A white copy over a picture, hidden, for the flash; the effect takes the picture's texture.
    static engine::RawImage* WhiteOver(engine::RawImage* picture);

    void ReadyCompose();
    void NotReadyCompose();
    // Starts the run and returns at once; isEnd is false from here to the run's end.
    void TryCompose();
    void ResetData();

    bool BlocksInput() const { return inputBlocked_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine StartEffect();
    void BlockInput(bool blocked);
    void Ready(bool on);
    void PutItemsBack();

    engine::RoutineHandle run_;
    engine::Vec2 mainPos_{}, subPos_{};
    bool shaking_ = false;
    bool inputBlocked_ = false;
};
