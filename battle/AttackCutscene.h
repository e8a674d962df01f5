#pragma once
// The commander cut-in of the battle screen: a framed commander picture with a text picture
// slides in from a side of the screen when an own unit scores a critical hit (blue) or an own
// unit is destroyed (grey), stays, and slides back out. Frames are used one commander at a time;
// a commander keeps their frame's id for a second after it has left, so a quick second hit shows
// no second cut-in.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class LocalizedImage;

namespace engine {
class Animator;
class Image;
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine

namespace battle {

class AttackCutscene : public engine::Behaviour {
public:
    struct CutSet {
        enum class STATE { blue = 0, red = 1, gray = 2 };
        enum class POS { left = 0, right = 1 };

        POS _Position = POS::right;
        engine::RectTransform* _RectGroup = nullptr;
        engine::Animator* _Anim = nullptr;
        engine::Image* _ImageFrame = nullptr;
        engine::Image* _ImageBack = nullptr;
        engine::Image* _ImageChar = nullptr;
        LocalizedImage* _LocalOut = nullptr;
        LocalizedImage* _LocalCri = nullptr;
        // [0] the frame of blue and red cut-ins, [1] the grey one.
        std::vector<std::shared_ptr<engine::Sprite>> _SpriteFrame;
        bool _IsActive = false;
        std::string _CharID;
        engine::RoutineHandle _Effectroutine;
    };
    using STATE = CutSet::STATE;
    using POS = CutSet::POS;

    // Where a frame waits off screen and where it stops, by side.
    static constexpr float kRightOut = 600, kRightIn = 131, kRightY = -80;
    static constexpr float kLeftOut = -600, kLeftIn = -128, kLeftY = 80;
    // How long a commander's id stays on a frame after it has left.
    static constexpr float kKeepSeconds = 1;
    static constexpr const char* kCritical = "Critical";
    static constexpr const char* kRetreat = "Retreat";

    float _StayTime = 1.2f;
    float _TestApearTime = 0.25f;
    std::vector<CutSet> _CutSet;
    // By state: blue, red, grey.
    std::vector<std::shared_ptr<engine::Sprite>> _SpriteBack;
    // The draw of the text's number, a to b - 1; presentation, so engine::Random by default.
    std::function<int(int, int)> drawNumber;

    void SetCut(const std::string& charID, STATE state);

    // The text picture's key: "batt_text_retreat_" for grey, "batt_text_critical_" otherwise,
    // then the gender and the number in two digits.
    static std::string TextKey(STATE state, const std::string& gender, int n);
    // 1 to 5 for "man" and "woman", 1 for "deautica", 0 for anything else.
    static int TextNumber(const std::string& gender, const std::function<int(int, int)>& draw);

    // The cut-in with its two frames (right and left) and art, over `canvas`.
    static AttackCutscene* Build(engine::Transform* canvas);

    void LateUpdate() override;

private:
    engine::Routine Slide(size_t index, STATE state, std::string charID);
};

}  // namespace battle
