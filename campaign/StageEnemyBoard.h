#pragma once
// Who the player meets on the chosen campaign stage: its recommended power and up to four enemy
// cells, the boss first and then the strongest other enemies by level. Each cell shows the
// enemy's armory (picture, name, type in its branch colour with a tile, battle image), its
// commander (icon and level), a boss mark and its combat power, with the hard copy's figures on a
// hard stage. It only reads static tables.
#include "engine/core/Behaviour.h"
#include "engine/json/Types.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class SlideText;
struct Enemy_Info;
struct Stage_Info;

class EnemyInfoItem : public engine::Behaviour {
public:
    struct Widgets {
        engine::GameObject* _Parent = nullptr;
        engine::RawImage* _ImageIllu = nullptr;
        engine::Text* _TextLevel = nullptr;
        SlideText* _SlideName = nullptr;
        engine::Text* _TextName = nullptr;
        engine::Text* _TextType = nullptr;
        engine::Text* _TextBattlePower = nullptr;
        engine::Image* _Image_Tile = nullptr;
        engine::RawImage* _Image_BatIcon = nullptr;
        engine::RawImage* _Image_CharIcon = nullptr;
        engine::Text* _Text_CharLV = nullptr;
        engine::RectTransform* _Rect_Boss = nullptr;
    };
    Widgets widgets;

    // The enemy of that id, its hard copy on a "df0002" stage.
    void SetInfo(const std::string& enemyID, const std::string& stage_diff);
    void SetInfo(const engine::Ref<Enemy_Info>& enemy);

    // Type colour and tile sprite of an armory branch; none for an unknown branch, which keeps
    // the cell's look.
    struct BranchLook {
        float r, g, b;
        const char* tile;
    };
    static std::optional<BranchLook> LookOf(const std::string& property_id);

private:
    void SetArmoryInfo(const Enemy_Info& enemy, const engine::Ref<Enemy_Info>& stats);
    void SetCharInfo(const Enemy_Info& enemy);
};

class StageEnemyBoard : public engine::Behaviour {
public:
    static constexpr int kCells = 4;

    // The board in `parent` at that height (680 wide, 470 high).
    static StageEnemyBoard* Create(engine::Transform* parent, float y);

    struct Widgets {
        engine::Text* _TextBattlePower = nullptr;
        std::array<EnemyInfoItem*, kCells> _EnemyItem{};
    };
    Widgets widgets;

    // Null does nothing; a stage without enemies leaves the cells as they were.
    void SetInfo(const engine::Ref<Stage_Info>& stageInfo);
    // The boss met first (one at most), then the other enemies by level from high to low (list
    // order among equals, each id once), four of them at most; none for an empty list.
    static std::optional<std::vector<std::string>> GetCoreEnemy(const std::vector<std::string>& enemyLocIDs);
};
