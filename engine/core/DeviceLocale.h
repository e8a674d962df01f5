#pragma once
// The device's locale: the setting "device.locale" when given, else the language the App was
// started with, else the LANG environment variable ("ja_JP.UTF-8" reads as "ja_JP").
#include <string>

namespace engine {

class DeviceLocale {
public:
    // Such as "ja_JP"; empty when nothing tells.
    static std::string LanguageId();
    // The part after "_", such as "JP"; empty when the id has none.
    static std::string RegionCode();
};

}  // namespace engine
