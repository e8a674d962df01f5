#pragma once
// The enhancement summary of the armory screen: three gauges of the reached reinforce levels and
// ten special-ability cells (slots 1 to 5 the kind's own abilities, 6 to 10 the armory's random
// ones), as many as the grade has.
#include "data/UserRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/json/Types.h"

#include <array>

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

struct ArmorySA_Info;

class ArmoryEnhanceTableSetter : public engine::Behaviour {
public:
    enum class RFGETSTATE : int { NotHave = -1, GetAble = 0, Get = 1 };

    static constexpr engine::Color kCyan{0, 1, 1, 1};
    static constexpr engine::Color kGray{0.5f, 0.5f, 0.5f, 1};

    struct SpecialItem {
        engine::Image* _Image = nullptr;
        engine::Image* _Image_None = nullptr;
        engine::Text* _Text = nullptr;
        void SetNone();
        void SetActive(const ArmorySA_Info& sa, engine::Color colour);
        void SetInactive(engine::Color colour);
    };

    static ArmoryEnhanceTableSetter* Build(engine::Transform* parent);

    engine::Image* _ImageFireForceFill = nullptr;
    engine::Image* _ImageViabilityFill = nullptr;
    engine::Image* _ImageSpecializationFill = nullptr;
    std::array<SpecialItem, 10> _Items{};

    void SetInfo(const engine::Ref<UserArmoryInven_Info>& armoryInven);

private:
    void SetReinforce();
    void SetSpecial();

    engine::Ref<UserArmoryInven_Info> m_ArmoryInven;
};
