/*
 * Declares a cell that is created under a row and then driven through SetState, which chooses
 * among the state setters below it. The widget pointers are filled by Create and checked before
 * most uses, so a cell with some of them missing can still be painted.
 */
#pragma once
// One building cell of a dispatch row: its commander, the production bar and what one collect of
// it yields.
#include "data/UserRecords.h"
#include "data/EconomyTables.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/format/DateTime.h"
#include "engine/json/Types.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class RawImage;
class Text;
class Transform;
}  // namespace engine

namespace base {

class DispatchListItem;

class SideDispatchCI : public engine::Behaviour {
public:
    // The numbers are not in order of progress: OnlyDispatch, a commander placed with no
    // production time, is 4 although it comes before Progress.
    enum class DISPATCHSTATE { Lock = 0, Open = 1, Progress = 2, Finish = 3, OnlyDispatch = 4 };

    static SideDispatchCI* Create(engine::Transform* parent, engine::Vec2 pos);

    struct Widgets {
        engine::Image* _Image_CharBack = nullptr;
        engine::RawImage* _Image_Char = nullptr;
        engine::Image* _Image_ProgressBar = nullptr;
        engine::GameObject* _Obj_CharLock = nullptr;
        engine::RawImage* _Image_Material = nullptr;
        engine::Text* _Text_Amount = nullptr;
        engine::GameObject* _Obj_MtLock = nullptr;
    } widgets;

    DISPATCHSTATE eState = DISPATCHSTATE::Lock;
    engine::Color colorFinish{0.831f, 1, 0.545f, 1};
    // Belongs to the countdown of the Progress state and is emptied by StopProgress.
    engine::RoutineHandle progressRoutine;
    // Both rows are looked up anew by each SetState and may be null; ub_info is the player's own
    // row, b_info the building's table row.
    engine::Ref<UserBuilding_Info> ub_info;
    engine::Ref<Building_Info> b_info;
    // Found in Awake, and null when the cell stands outside a row.
    DispatchListItem* parentItem = nullptr;

    void SetState(const std::string& b_id);
    int CalMaterialAmount() const;
    static int CalSMT(int cha_seq);
    void SetComplete();

    void SetLock();
    void SetOpen();
    void SetDispatchOnly(const std::string& cha_id);
    void SetDispatchProgress(const std::string& cha_id, engine::DateTime finish, float total);
    void SetDispatchFinish(const std::string& cha_id);

    // Share of the bar now shown, for the views that read it.
    float BarFill() const;

protected:
    void Awake() override;

private:
    engine::Routine Progress(engine::DateTime finish, float total);
    void StopProgress();
    void CommanderFace(engine::Color frame, engine::Color icon, const std::string& cha_id, bool locked);
    void MaterialFace();
};

}  // namespace base
