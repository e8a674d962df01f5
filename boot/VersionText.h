#pragma once
// A label showing the application's version ("ver 1.0.0"), the setting "app.version".
#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

class VersionText : public engine::Behaviour {
public:
    static constexpr const char* kVersionSetting = "app.version";
    static constexpr const char* kDefaultVersion = "1.0.0";

    engine::Text* _Text = nullptr;

    void SetInfo();
    void OnEnable() override { SetInfo(); }
};
