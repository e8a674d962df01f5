#pragma once
// The stage list of one map on the stage screen: the map's name, flag and the chosen stage's
// number, with one button per stage of the map. The campaign board (StageBoard) lists the stages
// of the difficulty in force ("PP_SELECTDIFF") and tells the stage screen each pick through
// `_OnChangeStage`; the daily/event board (EventBoard) lists every stage of its map and raises
// nothing, the screen reads `_StageInfo` when the battle starts.
//
// A stage is open once every stage before it on the list is cleared: the cleared ones and the
// next to play take a press, the later ones are shown greyed.
#include "engine/core/Behaviour.h"
#include "engine/json/Types.h"
#include "engine/ui/Event.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

struct Stage_Info;
struct UserStage_Info;

class StageBoard : public engine::Behaviour {
public:
    static constexpr int kButtonsPerRow = 5;
    static constexpr int kMaxStages = 10;

    // The board at the top of `parent` (680 wide, 300 high).
    static StageBoard* Create(engine::Transform* parent, float y);

    struct Widgets {
        engine::Text* _TextCountryName = nullptr;
        engine::Text* _Text_Stage = nullptr;
        engine::RawImage* _Image_MapIcon = nullptr;
        engine::Text* _Text_StageNum = nullptr;
        // One per stage position, in list order.
        std::vector<engine::Button*> _StageButtons;
    };
    Widgets widgets;

    // A stage was picked (also when the board picks one itself on showing a map).
    engine::Event<const engine::Ref<Stage_Info>&> _OnChangeStage;

    // Written directly by the stage screen's back button, without running the setters.
    std::string m_CountryID;
    engine::Ref<Stage_Info> m_StageInfo;

    const std::string& _CountryID() const { return m_CountryID; }
    // Stores the map and shows it from its first stage.
    void Set_CountryID(const std::string& countryID);
    const engine::Ref<Stage_Info>& _StageInfo() const { return m_StageInfo; }
    // Stores the stage and shows the map with it selected.
    void Set_StageInfo(const engine::Ref<Stage_Info>& stageInfo);

    void SetInfo(const std::string& countryID);
    void SetInfo(const std::string& countryID, const engine::Ref<Stage_Info>& stageInfo);
    // Selects the stage at that position of the list and shows it.
    void SetInfo(int index);
    // A stage button's press: the selection, then `_OnChangeStage`.
    void OnClickStage(int index);

    // The difficulty in force: the preference while no stage is shown; afterwards hard only when
    // the shown stage's map has all ten normal stages cleared and the preference asks for hard.
    std::string CheckDiff() const;
    // The player's rows of the cleared stages of the map (at that difficulty; every difficulty for
    // an empty one), in stage order.
    static std::vector<engine::Ref<UserStage_Info>> GetUserStageList(const std::string& mapID, const std::string& diff);
    // The stages the board lists for its map.
    std::vector<engine::Ref<Stage_Info>> Stages() const;

protected:
    void Awake() override;
    void OnEnable() override;

    // The difficulty the list is taken at; empty for every difficulty.
    virtual std::string ListDifficulty() const { return CheckDiff(); }
    // What a stage's button and the stage number read, for the stage at `index`.
    virtual std::string StageNumber(int index) const;
    virtual bool RaisesChange() const { return true; }
    // The map whose flag the board shows for a map.
    virtual std::string FlagOf(const std::string& map_id) const { return map_id; }

private:
    void Highlight(int index);
    // Marks and selects the buttons: the cleared ones and the next to play take a press.
    void SetItemOn(int selected);
    void SetStageInfo(const Stage_Info* stage, int index);
};

// The board of a daily or event map: every stage of the map whatever its difficulty, numbered
// "1-n", and no change event.
class EventBoard : public StageBoard {
public:
    static EventBoard* Create(engine::Transform* parent, float y);

protected:
    std::string ListDifficulty() const override { return {}; }
    std::string StageNumber(int index) const override;
    bool RaisesChange() const override { return false; }
    std::string FlagOf(const std::string& map_id) const override;
};
