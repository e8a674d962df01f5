#pragma once
// The popups of the start-up, registered as the templates of their Define::Popup entries; call
// before the popup layer is created. Registering twice keeps the first.
namespace boot {

void RegisterPopupTemplates();

}  // namespace boot
