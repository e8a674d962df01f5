#pragma once
// A country's row of the dispatch side: its flag, the headquarters upgrade gauge while one runs,
// one cell per building and the action button, whose role follows the cells: collect when any
// production has finished, else re-dispatch when any staffed building is idle, else manage.
#include "base/SideDispatchCI.h"
#include "ui/BaseListItem.h"
#include "ui/MailPopupItem.h"

#include "engine/core/Routine.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace base {

class SideDispatch;

class DispatchListItem : public BaseListItem {
public:
    enum class BUILDINGSTAE { Dispatch = 0, Get = 1, None = 2 };
    static constexpr const char* kTemplate = "DispatchListItem";
    static constexpr int kCells = 6;
    static void RegisterTemplate();

    struct Widgets {
        engine::RawImage* _Image_Nation = nullptr;
        std::array<SideDispatchCI*, kCells> _DispatchInfo{};
        engine::GameObject* _Obj_Gage = nullptr;
        engine::Image* _Image_Gage = nullptr;
        engine::Text* _Text_Percent = nullptr;
        engine::Button* _Button_Nation = nullptr;
        engine::Button* _Button = nullptr;
        engine::Image* Image_Button = nullptr;
        engine::Text* Text_Button = nullptr;
    } widgets;

    SideDispatch* parentSide = nullptr;
    std::string map_id;
    engine::RoutineHandle gageRoutine;
    int nBCount = 0;
    BUILDINGSTAE eState = BUILDINGSTAE::None;
    std::vector<int> List_ReadyIndex;
    // The rewards of the row's last collect.
    std::vector<MailPopupItem> LastRewards;

    void UpdateItem(int index) override;
    void SetCountry();
    void SetDispathCI();
    void SetState();
    void CheckState(BUILDINGSTAE state);
    int CalRedispatchFuel();
    void NationClick();
    void ButtonClick();
    engine::Routine RedispatchClick();
    engine::Routine GetClick();

    // The gauge of an upgrade ending at `end`, `duration` seconds long, at `now`: the fill and its
    // percentage text. Every case writes both, so a recycled row shows nothing of the country it
    // showed before; with no duration (no table row, or 0) nothing is divided and it reads 0.
    struct Gage {
        float fill = 0;
        std::string percent;
        bool done = false;
    };
    static Gage GageAt(engine::DateTime end, int duration, engine::DateTime now);

protected:
    // Bound once the row's widgets are in place (the template fills them after adding the row).
    void Start() override;

private:
    bool wired_ = false;
    engine::Routine GageRoutine(engine::DateTime end, int duration);
    void WriteGage(const Gage& g);
    engine::RoutineHandle action_;
};

}  // namespace base
