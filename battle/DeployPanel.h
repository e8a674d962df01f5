#pragma once
// The full-screen deployment panel: the commander picker, the chosen commander's illustration and
// detail board, a mini-map of the own tiles, the stage name, weather icons, terrain texts and the
// combined power of the own units. Opened for all own tiles (multi) from the deployment popup, or
// for one tile (single) from the tile popup.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/json/Types.h"

#include <array>
#include <map>
#include <string>

class CharBotInfo;
struct Character_Info;
struct Terrain_Info;
struct UserCharInven_Info;
struct Weather_Info;

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
class Transform;
}  // namespace engine

namespace battle {

class CharDeployScrollController;
class HexTile;
struct CharDeployCellDto;

class DeployPanel : public engine::Behaviour {
public:
    enum class TYPE { multi = 0, single = 1 };

    static constexpr engine::Color color_none{0.667f, 0.921f, 0.996f, 1};
    static constexpr engine::Color color_deployed{0.996f, 0.835f, 0.333f, 1};
    static constexpr engine::Color color_now{1, 1, 1, 1};

    struct Widgets {
        engine::Button* _Button_Back = nullptr;
        engine::Transform* _Image_Tile_Parent = nullptr;
        engine::Text* _TextStageName = nullptr;
        std::array<engine::RawImage*, 3> _ImageWeather{};
        engine::Text* _Text_Tile = nullptr;
        engine::Text* _Text_Feature = nullptr;
        engine::Text* _Text_Power = nullptr;
        engine::Button* _Button_AutoMulti = nullptr;
        engine::Button* _Button_AutoOne = nullptr;
        engine::Button* _Button_Deploy = nullptr;
        engine::Image* _Image_Character = nullptr;
        engine::RawImage* _Image_CharacterBack = nullptr;
        engine::RawImage* _Image_Grade = nullptr;
        engine::RawImage* _Image_Property = nullptr;
        engine::Text* _Text_Lv = nullptr;
        engine::Text* _Text_name = nullptr;
        CharDeployScrollController* _ScrollController = nullptr;
        engine::GameObject* _EmptyText = nullptr;
        CharBotInfo* _CharBotInfo = nullptr;
    };
    Widgets widgets;

    TYPE m_Type = TYPE::multi;
    HexTile* Cur_Tile = nullptr;
    engine::Ref<UserCharInven_Info> cur_char_inven;
    engine::Ref<Character_Info> cur_char_info;
    std::map<int, float> dic_power;

    static DeployPanel* Build(engine::Transform* parent);

    void SetInfo();
    void SetInfo(HexTile* tile);
    void BackClick();
    void AutoMultiClick();
    void AutoOneClick();
    void DeployClick();
    void ScrollItemSelect(const CharDeployCellDto* cell);

    // The mini-map image "tile_{x}_{y}" painted; none when the map has no such tile.
    engine::Image* SetImageTile(int x, int y, engine::Color color);
    void SetTileImages(HexTile* tile);
    void SetWeatherImage(const Weather_Info* weather);
    void SetTileText(const Terrain_Info* terrain);
    void SetFeatureText(HexTile* tile);
    void SetPowerText(HexTile* tile);
    void SetCharInfo(const engine::Ref<UserCharInven_Info>& commander);
    void CharacterEffect(const Character_Info& info);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Closes the panel the way every exit does: the top bar back, the panel hidden.
    void Close();
    // Makes the mini-map's cells for the map's own tiles, once per map.
    void BuildMiniMap();
    engine::Routine SetCharacterImage(std::string id);
    engine::RoutineHandle m_CharRoutine;
    bool miniMapBuilt_ = false;
};

}  // namespace battle
