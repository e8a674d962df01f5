#pragma once
// The commander screen (panel CharacterList): the shown commander's illustration and top line, the
// detail board, the one shared commander list and the sub-boards in front of it (list, compose,
// growth, equip, union placement, tactical training), the armory option menu, and the take-off
// that first takes the commander out of every team, since no team may hold a commander without
// armory.
#include "commanders/CharRules.h"
#include "ui/BasePanel.h"
#include "ui/PanelFeeds.h"
#include "ui/WearerRelease.h"

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class CharBotInfo;
class CharCompose;
class CharEquip;
class CharFormation;
class CharGrowth;
class CharList;
class CharListScrollController;
class CharSubBoard;
class CharTacticalTraining;
class TopGoods;

class CharacterPanel : public BasePanel, public ICharacterListFeed {
public:
    enum class Category : int { CharList = 0, CharCompose = 1, CharGrowth = 2, CharEquip = 3, CharUnion = 4, CharTT = 5, CharGrowthTT = 6 };

    static constexpr engine::Vec2 kTallMask{1400, 1600};
    static constexpr engine::Vec2 kShortMask{1400, 975};

    // The panel under parent, hidden, with every widget bound.
    static CharacterPanel* Create(engine::Transform* parent);

    struct Widgets {
        TopGoods* _TopGoods = nullptr;
        engine::RectTransform* _Mask = nullptr;
        // The illustration's column, which the training board moves aside.
        engine::RectTransform* _IlluClip = nullptr;
        engine::RectTransform* _Rect_Grade = nullptr;
        engine::Button* _Button_Illu = nullptr;
        engine::RawImage* _Image_Character = nullptr;
        engine::RawImage* _Image_CharacterBack = nullptr;
        engine::RawImage* _Image_Grade = nullptr;
        engine::RawImage* _Image_Property = nullptr;
        engine::Text* _Text_Lv = nullptr;
        engine::Text* _Text_name = nullptr;
        engine::GameObject* _Obj_Option = nullptr;
        engine::Button* _Button_Armory = nullptr;
        engine::Button* _Button_ArmoryDetail = nullptr;
        engine::Button* _Button_ChangeArmroy = nullptr;
        engine::Button* _Button_EquipArmory = nullptr;
        engine::Button* _Button_UnequipArmory = nullptr;
        engine::Button* _Button_OutSide = nullptr;
        CharList* _CharList = nullptr;
        CharCompose* _CharCompose = nullptr;
        CharGrowth* _CharGrowth = nullptr;
        CharEquip* _CharEquip = nullptr;
        CharSubBoard* _CharUnion = nullptr;
        CharTacticalTraining* _CharTT = nullptr;
        engine::Text* _Text_Count = nullptr;
        engine::RectTransform* _ListScroll = nullptr;
        engine::RectTransform* _ScrollMask = nullptr;
        CharListScrollController* _ScrollController = nullptr;
        CharBotInfo* _CharBotInfo = nullptr;
        // The team board: built inactive, shown by nothing on this screen.
        CharFormation* _CharFormation = nullptr;
    };
    Widgets widgets;

    // The commander shown: a row of the store's commander list.
    engine::Ref<UserCharInven_Info> Select_UserChar;
    Category Char_Category = Category::CharList;

    // Commanders in any attack team or the arena defence team (0 when some slot is empty).
    const std::vector<int>& List_UseChar() const { return listUseChar_; }

    void Init() override;
    void Resume() override;
    void Pause() override;
    void Open() override;
    void Dismiss() override;
    engine::Routine BackKey() override;

    void SetCharList(const engine::Ref<UserCharInven_Info>& inven, bool initeffect) override;
    void SetCharCompose(int index);
    void SetCharGrowth(int index);
    void SetCharGrowthTT(int index);
    void SetCharEquip(const engine::Ref<UserArmoryInven_Info>& armory, int index) override;
    void SetUnionChar(const engine::Ref<UBTile_Info>& info);
    void ResetFromArmoryEquip() override;

    // The list's selection changed.
    void SetInfo(bool initeffect);
    void CharacterEffect(const engine::Ref<UserCharInven_Info>& char_inven, bool initeffect);
    void SetCharInfo(const UserCharInven_Info& inven);
    void SetArmoryOption();
    void SetPlaceCharList();
    void SetScrollUI();

    void IlluClick();
    void ArmoryClick();
    void ArmoryDetailClick();
    void ChangeArmroyClick();
    void EquipArmroyClick();
    void UnequipArmoryClick();
    void OutSideClick();


private:
    engine::Routine SetCharacterImage(std::string char_id, bool initeffect);
    engine::Routine IETeamRelease(wearer::TeamPlaces places, engine::Ref<UserCharInven_Info> commander);
    engine::Routine RequestUnEquip(engine::Ref<UserCharInven_Info> commander);
    void ApplyLayout(bool tall, float seconds);
    void ShowBoard(engine::Behaviour* board, bool on);

    std::vector<int> listUseChar_;
    engine::RoutineHandle routine_character_;
    engine::RoutineHandle routine_release_;
    engine::RoutineHandle routine_unequip_;
};
