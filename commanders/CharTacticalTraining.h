#pragma once
// The tactical-training board of the commander screen: the ability grid of the shown commander
// (learnt, locked by level, open, or open without its prerequisite), the points left, and for the
// touched ability its materials and money; the open button sends "game/cha_tta_open" for the
// touched cell and copies the answer's balances and lists into the store.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/json/Types.h"

#include <array>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class CharacterPanel;
class MaterialInfo;
class ServerData;
class TTAInfo;
struct CharacterTacticalTraining_Info;
struct CharacterTacticalTrainingAbility_Info;
struct UserCharInven_Info;

class CharTacticalTraining : public engine::Behaviour {
public:
    static constexpr int kRows = 5;
    static constexpr int kCols = 3;
    static constexpr int kCells = kRows * kCols;
    static constexpr int kMaterials = 5;
    static constexpr engine::Vec2 kTall{720, 663};
    static constexpr engine::Vec2 kShort{720, 567};

    static CharTacticalTraining* Build(engine::Transform* parent, CharacterPanel* panel);

    struct Widgets {
        engine::GameObject* _Top = nullptr;
        engine::Button* _Button_Back = nullptr;
        engine::Button* _ButtonHelp = nullptr;
        engine::Button* _Button_Open = nullptr;
        engine::RectTransform* _Background = nullptr;
        engine::RectTransform* _CharScroll = nullptr;
        engine::RectTransform* _CharBottomInfo = nullptr;
        engine::RectTransform* _CharImage = nullptr;
        std::vector<engine::RectTransform*> _Pos;
        std::vector<TTAInfo*> _TTAInfo;
        std::vector<engine::Button*> _Button_TTA;
        std::vector<engine::RectTransform*> _Pos_Material;
        std::vector<MaterialInfo*> _MaterialInfo;
        engine::Text* _Text_Point = nullptr;
        engine::Text* _Text_Money = nullptr;
        std::array<engine::GameObject*, 2 * kRows> _Line{};
        engine::GameObject* _LastLine = nullptr;
    };
    Widgets widgets;

    // The level a cell's row needs (by the cell's index): 10, 15, 20, 25, then 30.
    static int LockLevel(int index);
    // Whether the cell's prerequisite is unlearnt: the middle cell above it (middle column) or the
    // middle cell of its row (side columns); the top middle cell has none.
    static bool PrerequisiteMissing(const engine::Grid<int>& is_tta, int row, int col);
    // Learn points earned minus the cells learnt; it can fall below 0.
    static int PointsLeft(const UserCharInven_Info& c);

    // The touched cell and its ability; -1 and none before a touch.
    int CurIndex() const { return curIndex_; }
    TTAInfo* Cur_TTAInfo() const;
    int money() const { return money_; }

    void InitData();
    void ResetData();
    void SetTacticalTrainingInfo();
    void SetLine();
    void TTAClick(int index);
    void SetMaterial();
    void SetMaterialShader();
    void SetGrayShader();
    void SetNomalShader();
    void OpenClick();
    int GetTTAPosX() const;
    int GetTTAPosY() const;
    bool CheckLearnPoint() const;
    bool CheckMaterial() const;
    void BackClick();
    void OnHelpClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UISetting();
    void LockOrOpenTT(const UserCharInven_Info& c, TTAInfo* cell, int index,
                      const engine::Ref<CharacterTacticalTrainingAbility_Info>& ability, bool front);
    void LearnTT(TTAInfo* cell, const engine::Ref<CharacterTacticalTrainingAbility_Info>& ability);
    void NoneTT(TTAInfo* cell);
    void SetTTAInfo(TTAInfo* cell, const engine::Ref<CharacterTacticalTrainingAbility_Info>& ability);
    const CharacterTacticalTraining_Info* Board() const;
    const engine::Ref<UserCharInven_Info>& Target() const;
    engine::Routine OpenEffect();
    engine::Routine CloseEffect();
    engine::Routine Learn(int x, int y);
    void SnapClosed();

    CharacterPanel* panel_ = nullptr;
    int curIndex_ = -1;
    int money_ = 0;
    // The commander screen's layout as it stands when the board is not open.
    engine::Vec2 scrollClosed_{}, bottomClosed_{}, imageClosed_{};
    bool closedKnown_ = false;
    engine::RoutineHandle UIEffect;
    engine::RoutineHandle learn_;
};
