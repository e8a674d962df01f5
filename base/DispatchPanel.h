#pragma once
// The dispatch screen (panel Dispatch): the player picks which commander staffs a built site that
// has none. The chosen commander's illustration, grade, branch, name, level and detail board above
// the commander carousel; the dispatch button sends him, and a sent dispatch, the back button and
// the back key all return to the site's base screen with the same site selected.
#include "ui/BasePanel.h"
#include "ui/PanelFeeds.h"

#include "engine/core/Routine.h"

#include <string>

namespace engine {
class Button;
class Image;
class RawImage;
class Text;
class Transform;
}  // namespace engine

class CharBotInfo;
class DispatchListScrollCon;
class TopGoods;

class DispatchPanel : public BasePanel, public IDispatchFeed {
public:
    static DispatchPanel* Create(engine::Transform* parent);
    static void RegisterTemplate();
    // The panel switcher's dispatch screen, or null.
    static DispatchPanel* Current();

    struct Widgets {
        engine::Button* _Button_Back = nullptr;
        TopGoods* _TopGoods = nullptr;
        engine::Button* _Button_Illu = nullptr;
        engine::Image* _Image_Character = nullptr;
        engine::RawImage* _Image_CharacterBack = nullptr;
        engine::RawImage* _Image_Grade = nullptr;
        engine::RawImage* _Image_Property = nullptr;
        engine::Text* _Text_Lv = nullptr;
        engine::Text* _Text_name = nullptr;
        CharBotInfo* _CharBotInfo = nullptr;
        engine::Text* _Text_Count = nullptr;
        DispatchListScrollCon* _ScrollController = nullptr;
        engine::Button* _Button_Dispatch = nullptr;
    };
    Widgets widgets;

    // The commander shown and sent; the carousel writes it too.
    engine::Ref<UserCharInven_Info> Select_UserChar;
    // The site to staff and the base screen's selected site, handed back to it (-1 while hidden).
    engine::Ref<Building_Info> m_BuildingInfo;
    int select_index = -1;

    void Init() override;
    void Resume() override { InitData(); }
    void Pause() override { ResetData(); }
    void Open() override;
    void Dismiss() override;
    engine::Routine BackKey() override;

    void SetBuilding(const engine::Ref<Building_Info>& info, int index) override;

    void InitData();
    void ResetData() { select_index = -1; }
    void SetInfo();
    void CharacterEffect(const engine::Ref<UserCharInven_Info>& c);
    void SetCharInfo(const UserCharInven_Info& c);
    void CellClick();
    // Interactable exactly when the shown commander may be dispatched.
    void SetButton();
    void DispatchClick();
    void BackClick();
    void IlluClick();

    bool IllustrationRunning() const;

private:
    engine::Routine SetCharacterImage(std::string char_id);
    static void ReturnToBase(const engine::Ref<Building_Info>& building, int index);
    bool MayDispatch(const engine::Ref<UserCharInven_Info>& c) const;

    engine::RoutineHandle routine_character;
    bool initialised_ = false;
};
