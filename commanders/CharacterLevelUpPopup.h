#pragma once
// The notice of a commander's level-up after a growth: his icon, the level change and his three
// commander stats before and after.
#include "ui/BasePopup.h"
#include "ui/PopupFeeds.h"

#include <array>
#include <string>

namespace engine {
class Button;
class RawImage;
class Text;
class Transform;
}  // namespace engine

class CharacterLevelUpPopup : public BasePopup, public ui::feed::CharacterLevelUpPopup {
public:
    static constexpr const char* kTemplate = "CharacterLevelUpPopup";
    static CharacterLevelUpPopup* Build(engine::Transform* parent);
    // Registers the template under the popup's class name unless one is registered.
    static void RegisterTemplate();

    struct Widgets {
        engine::Button* _Button_Back = nullptr;
        engine::Button* _Button_OK = nullptr;
        engine::RawImage* _ImageIcon = nullptr;
        engine::Text* _TextLevel = nullptr;
        std::array<engine::Text*, 3> _BeforeInfo{};
        std::array<engine::Text*, 3> _AfterInfo{};
    };
    Widgets widgets;

    // "LV.{0}▶{1}(+{2})", or "-" without a before row or its commander.
    static std::string LevelText(const UserCharInven_Info* before, const UserCharInven_Info* after);
    // AP, LS, SMT at the row's level ("N0"), or three "-".
    static std::array<std::string, 3> StatTexts(const UserCharInven_Info* row);

    void SetInfo(const ui::feed::Row<UserCharInven_Info>& BeforeInven,
                 const ui::feed::Row<UserCharInven_Info>& AfterInven) override;
    void BackClick();

    void Init() override;
    void Resume() override;
    void Pause() override {}
    void Open() override;
    void Dismiss() override;
};
