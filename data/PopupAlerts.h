#pragma once
// The menu's one-button alert of the popup stack, as the store's idle reboot asks it.
#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace Define {

class IPopupAlerts {
public:
    static constexpr std::string_view kServiceName = "the popup stack";

    virtual ~IPopupAlerts() = default;
    // A non-empty phrase is a key of the text sheet; with an empty phrase msg is shown as it is.
    virtual void OpenOneButtonAlert(const std::string& phrase, const std::string& msg) = 0;
    // 0 while the alert waits for its button, 1 once pressed.
    virtual int oneButtonAgree() const = 0;
};

using PopupAlerts = engine::Service<IPopupAlerts>;

}  // namespace Define
