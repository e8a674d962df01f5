#pragma once
// The currency bar at the top of the home screen and of the feature screens: fuel with its refill
// countdown, money, crystals and the settings button. Between server answers it credits the fuel
// that falls due, one unit per five minutes since the refill stamp.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/format/DateTime.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

class TopGoods : public engine::Behaviour {
public:
    static constexpr int64_t kChargeSeconds = 5 * 60;
    static constexpr float kWidth = 720;
    static constexpr float kGap = 8;
    static constexpr float kSettingSize = 64;
    static constexpr int kMinFontSize = 10;

    // The bar, 720 x 80 along the top edge of `parent`.
    static TopGoods* Create(engine::Transform* parent);

    engine::Button* _Button_Fuel = nullptr;
    engine::Text* _Text_Fuel = nullptr;
    engine::Text* _Text_Timer = nullptr;
    engine::Button* _Button_Money = nullptr;
    engine::Text* _Text_Money = nullptr;
    engine::Button* _Button_Crystal = nullptr;
    engine::Text* _Text_Crystal = nullptr;
    engine::Button* _Button_Setting = nullptr;
    engine::RoutineHandle timer;

    void RefreshGoods(bool active_loading);
    void UISetting();
    void FuelSynchronization(bool active_loading);
    void StartTimer();
    bool MaxFuelCheck() const;
    void ClickGoods(int index);
    void ClickSetting();
    // Display only: taps on the bar do nothing afterwards.
    void SetButtonAction();

    // The maximum fuel of the player's level; 0 without a level row.
    static int MaxFuel();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine FirstTimer();
    void ShowTimer(bool on);
    void DrawFuel();
    // Back to `size`, then smaller until the text fits its rectangle's width.
    static void FitText(engine::Text* text, int size);
    void DrawCountdown(int64_t remaining);

    int64_t shownRemaining_ = -1;
};
