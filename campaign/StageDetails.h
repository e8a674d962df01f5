#pragma once
// What the campaign board and the daily/event board show alike for the chosen stage: the weather
// icons placed as one centred row, the drop cells (each distinct id once, in order of first
// appearance) and the reward kinds of the reward popup. One drop cell is a StageRewardItem, whose
// press explains the item.
#include "engine/core/Behaviour.h"
#include "engine/json/Types.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RawImage;
class RectTransform;
class Transform;
}  // namespace engine

struct Stage_Info;
struct Weather_Info;

class StageRewardItem : public engine::Behaviour {
public:
    static constexpr float kSize = 72;

    // One cell at `x` (its left edge) of `content`.
    static StageRewardItem* Create(engine::Transform* content, float x);

    struct Widgets {
        engine::GameObject* _Parent = nullptr;
        engine::RawImage* _Image_Item = nullptr;
        engine::RawImage* _Image_Rating = nullptr;
        engine::Button* _Button_Item = nullptr;
    };
    Widgets widgets;
    // The item shown; kept when the cell is hidden for a "0".
    std::string m_id;

    void ItemClick();

protected:
    void Awake() override;
};

namespace campaign {

inline constexpr int kWeatherIcons = 3;
inline constexpr int kDropCells = 8;

// The stage's weather set through its map row, or null.
const Weather_Info* WeatherOf(const Stage_Info& stage);
// Icon k shows weather id k unless it is "0"; the n shown ones are then laid out centred on x 40,
// 60 apart (one at 40; two at 10 and 70; three at -20, 40 and 100). Nothing for a null row.
void SetWeatherInfo(const std::array<engine::RawImage*, kWeatherIcons>& icons, const Weather_Info* weather);
// The drop ids m_id_1..m_id_8, each once in order of first appearance ("0" counts as an id).
std::vector<std::string> DropIds(const Stage_Info& stage);
// "0" hides the cell and keeps its old id; an id of a known family is stored and pictured
// (campaign::SetRewardImage), any other hides the cell.
void SetImage(StageRewardItem* item, const std::string& m_id);
// The entry group of a daily or event map (1 to 4): every map past the first three groups
// counts against the last one.
int EntryGroup(const std::string& map_id);
// The reward popup's kind of an id: "ch" 2, "ar" 3, "bm" 4, "bp" 5, "md" 6, anything else 1.
int RewardTypeCheck(const std::string& m_id);

// The board parts both boards build: three weather icons in a row box at `pos` (top left anchor)
// and a scrolling strip of drop cells.
std::array<engine::RawImage*, kWeatherIcons> MakeWeatherIcons(engine::Transform* parent, float x, float y);
struct DropStrip {
    engine::RectTransform* content = nullptr;
    std::vector<StageRewardItem*> cells;
};
DropStrip MakeDropStrip(engine::Transform* parent, float x, float y, float width);

}  // namespace campaign
