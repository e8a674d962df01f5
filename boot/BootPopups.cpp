/*
 * Ties ten Define::Popup entries to functions that build the matching popup under a given parent,
 * stored in engine::Templates under the name Define::PopupClass gives.
 */
#include "boot/BootPopups.h"

#include "boot/AccountPopups.h"
#include "boot/LanguagePopup.h"
#include "boot/SettingPopup.h"
#include "boot/UseTermsPopup.h"
#include "boot/WarningPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "ui/Define.h"

#include <string>

namespace boot {

namespace {
template <class Popup>
void RegisterOnce(Define::Popup entry) {
    const std::string name(Define::PopupClass(entry));
    if (engine::Templates::Has(name)) return;
    // The lambda captures nothing, so it stays valid after name and entry are gone; the popup
    // class is fixed by the template argument.
    engine::Templates::Register(name, [](engine::Transform* parent) { return Popup::Build(parent)->gameObject(); });
}
}  // namespace

// Class and entry are paired by hand and the compiler does not compare them, so a mismatch would
// build the wrong popup.
void RegisterPopupTemplates() {
    RegisterOnce<WarningPopup>(Define::Popup::Warning);
    RegisterOnce<UseTermsPopup>(Define::Popup::UseTerms);
    RegisterOnce<LanguagePopup>(Define::Popup::Language);
    RegisterOnce<SettingPopup>(Define::Popup::Setting);
    RegisterOnce<LogoutPopup>(Define::Popup::Logout);
    RegisterOnce<GameInfoPopup>(Define::Popup::GameInfo);
    RegisterOnce<NicknamePopup>(Define::Popup::Nickname);
    RegisterOnce<GetCodePopup>(Define::Popup::GetCode);
    RegisterOnce<SetCodePopup>(Define::Popup::SetCode);
    RegisterOnce<AdminPopup>(Define::Popup::Admin);
}

}  // namespace boot
