/*
 * Registers a builder for the nickname popup under its class name, which makes the popup under
 * whatever parent the caller hands in.
 */
#include "story/StoryPopups.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "story/TutoNicknamePopup.h"
#include "ui/Define.h"

#include <string>

namespace story {

void RegisterPopupTemplates() {
    const std::string name(Define::PopupClass(Define::Popup::TutoNickname));
    if (engine::Templates::Has(name)) return;
    engine::Templates::Register(name, [](engine::Transform* parent) {
        return TutoNicknamePopup::Build(parent)->gameObject();
    });
}

}  // namespace story
