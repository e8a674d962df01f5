#include "app/GameSetup.h"

#include "battle/BattleScene.h"
#include "boot/BootPopups.h"
#include "boot/StartScene.h"
#include "story/StoryPopups.h"
#include "units/Command.h"
#include "ui/UIScene.h"
#include "ui/widgets/WidgetTemplates.h"

namespace app {

void RegisterGame() {
    // Templates first: the popup layers are built from what is registered when their scene loads.
    boot::RegisterPopupTemplates();
    ui::RegisterWidgetPopupTemplates();
    story::RegisterPopupTemplates();
    StartScene::Register();
    UIScene::Register();
    battle::BattleScene::Register();
    units::RegisterCommandMaker();
}

}  // namespace app
