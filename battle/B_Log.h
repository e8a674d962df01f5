#pragma once
// A battle log window: entries carry a commander and a line; the newest line scrolls into one of
// two alternating headlines, checked once a second, and the window lists every entry newest
// first on the recycling list. Nothing in the battle writes to it yet (the ticker keeps the
// battle's message log), so it lists nothing unless an entry is added.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "ui/BaseListItem.h"

#include <string>
#include <vector>

class InfiniteScroll;
class ItemControllerLimited;

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace battle {

class B_Log : public engine::Behaviour {
public:
    struct Log {
        std::string char_id;
        std::string txt;
    };
    struct Widgets {
        engine::Button* _Button_Open = nullptr;
        engine::Button* _Button_Close = nullptr;
        engine::Text* _Text_HeadLine01 = nullptr;
        engine::Text* _Text_HeadLine02 = nullptr;
        engine::GameObject* _Window_Parent = nullptr;
        InfiniteScroll* _Scroll = nullptr;
        ItemControllerLimited* _ItemContoller = nullptr;
    };
    // The headlines rise one line (30 units) per new entry; one that rose out comes back below.
    static constexpr float kLine = 30;
    static constexpr float kOutAt = 20;
    static constexpr float kRiseSeconds = 0.5f;
    static constexpr float kCheckSeconds = 1;

    Widgets widgets;
    // Newest first.
    std::vector<Log> list_log;
    bool isAdd = false;
    int headline_cnt = 0;

    static B_Log* Build(engine::Transform* parent);

    void AddLog(std::string char_id, std::string txt);
    void OpenClick();
    void CloseClick();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine HeadLine();
};

// One row of the window: the commander's icon and the entry's line.
class B_LogList : public BaseListItem {
public:
    static constexpr const char* kTemplate = "B_LogList";

    engine::Image* _Icon = nullptr;
    engine::Text* _Text = nullptr;
    B_Log* parent = nullptr;

    static void RegisterTemplate();
    void UpdateItem(int index) override;

protected:
    void Awake() override;
};

}  // namespace battle
