#pragma once
// The detail board of the selected building site: its title, material, costs, the state label,
// which of the four action buttons are offered, the dispatched commander, and while a
// construction or production runs the countdown, the share done and the crystal price of
// finishing it at once. It derives the state by the sites' own rule, except that it counts the
// finish second as already passed.
//
// Its four buttons start the site's actions. Each server action is a routine of the board with a
// reply flag of its own: it checks its balance, sends one request and waits, once per frame, for
// the request's handler to apply the answer to the store; then it derives the state again from
// the new rows and raises _OnClickAnyButton so the base screen redraws. The handler belongs to
// the request, so an answer that arrives after the board was hidden (which stops its routines)
// still reaches the store.
#include "base/BuildingRules.h"
#include "data/BuildingState.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/json/Types.h"
#include "engine/ui/Event.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
class Image;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class LocalizedText;
struct Building_Info;
struct UserBuilding_Info;
struct UserResourceData_Rp;

class SectorBoard : public engine::Behaviour {
public:
    using BUILDINGSTATE = Define::BUILDINGSTATE;

    static constexpr float kWidth = 660;
    static constexpr float kHeight = 300;

    // The board under `parent` at `pos` (anchored at the parent's centre).
    static SectorBoard* Create(engine::Transform* parent, engine::Vec2 pos);

    struct Widgets {
        engine::Button* _ButtonTryBuildNCompl = nullptr;
        LocalizedText* _LocalTryBuildNCompl = nullptr;
        engine::Button* _ButtonTryHarvest = nullptr;
        engine::Button* _ButtonTryInsCompl = nullptr;
        engine::Text* _TextInsCost = nullptr;
        engine::Button* _ButtonTryCancelNDis = nullptr;
        LocalizedText* _LocalTryCancelNDis = nullptr;
        engine::Text* _TextSector = nullptr;
        engine::Text* _TextRemainTime = nullptr;
        engine::RawImage* _ImageItem = nullptr;
        engine::Text* _TextItem = nullptr;
        engine::RectTransform* _CharGroup = nullptr;
        engine::RawImage* _ImageChar = nullptr;
        engine::RectTransform* _GageParent = nullptr;
        LocalizedText* _LocalState = nullptr;
        engine::Text* _TextPercent = nullptr;
        engine::Image* _ImageFill = nullptr;
        engine::RectTransform* _RectMoneyCost = nullptr;
        engine::Text* _TextMoney = nullptr;
        engine::RectTransform* _RectFuelCost = nullptr;
        engine::Text* _TextFuel = nullptr;
    };
    Widgets widgets;

    const engine::Ref<Building_Info>& _BuildingInfo() const { return m_BuildingInfo; }
    void _BuildingInfo(engine::Ref<Building_Info> info);
    BUILDINGSTATE State() const { return m_State; }

    void SetInfo(const engine::Ref<Building_Info>& buildingInfo);
    void SetState(const Building_Info& building, const UserBuilding_Info* user);
    void SetStateShow(const Building_Info& building, const UserBuilding_Info* user);
    static int GetStarCount(const std::string& countryID, const std::string& diff);
    void SetGage(const Building_Info& building, const UserBuilding_Info& user);
    void SetGageData(float totalTime, std::string_view finishTime);
    void SetInstantCost(double remainSec);

    // Raised after every completed action with the building read again from the store.
    engine::Event<const engine::Ref<Building_Info>&> _OnClickAnyButton;

    // Binds the four buttons and registers their handlers by name for the tutorial.
    void UISetting();
    void ClickTryBuildNCompl();
    void ClickTryHarverst();
    void ClickTryInsCompl();
    void ClickTryCancelNDis();

    engine::Routine TryConstruct();
    engine::Routine TryConstructCancel();
    engine::Routine TryConstructClear(int is_Instant);
    engine::Routine TryHarvest();
    engine::Routine TryHarvestCancel();
    engine::Routine TryHarvestClear(int is_Instant);
    engine::Routine TryReturn();
    engine::Routine TryDispatch(int charSeq);
    // Starts TryDispatch; the dispatch screen sends its own request, so nothing calls it yet.
    void StartDispatch(int char_Seq);

    static void RefreshUserGoods(const UserResourceData_Rp* userResource);

    engine::Routine ConstructComplete();
    engine::Routine ConstructCancelComplete();
    engine::Routine ConstructClearComplete();
    engine::Routine HarvestComplete();
    engine::Routine HarvestCancelComplete();
    engine::Routine HarvestClearComplete();
    engine::Routine ReturnComplete();
    engine::Routine DispatchComplete();

protected:
    void Update() override;

private:
    // The end of every action: the completion step, the building read again and drawn, the
    // selected site's rings reset when asked, then the event.
    void Conclude(engine::Routine completion, bool resetRings);
    void Run(engine::Routine routine, const char* name);

    engine::Ref<Building_Info> m_BuildingInfo;
    BUILDINGSTATE m_State = BUILDINGSTATE::none;
    bool deriving_ = false;
    base::RedrawGate redraw_;
};
