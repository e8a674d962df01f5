#pragma once
// The popups of the tutorial and story, registered as the templates of their Define::Popup
// entries; call before the popup layer is created. Registering twice keeps the first.
namespace story {

void RegisterPopupTemplates();

}  // namespace story
