#pragma once
// The home base's screens, registered as templates the menu scene builds: the base screen of a
// country (panel Harvest) and its confirmation popup (popup Harvest).
namespace base {

void RegisterTemplates();

}  // namespace base
