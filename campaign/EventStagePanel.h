#pragma once
// The chooser between the world map and the stage screen for an event group: its three maps as
// three cards (illustration, name, description and everything the map's stages can drop), the one
// open on today's weekday marked, the others covered. A card opens the stage screen of its map at
// its last cleared stage; holding a reward shows the item's detail box.
#include "ui/BasePanel.h"
#include "ui/PanelFeeds.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventInterfaces.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

class EventStagePanel;
class ItemDetail;

// One reward cell; held for 0.3 s it shows the chooser's detail box above itself.
class EventRewardItem : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
public:
    static constexpr float kSize = 52;
    static constexpr double kHoldSeconds = 0.3;
    // Beyond this distance from the screen's centre (in hundreds of canvas units) the box would
    // leave the screen: it stops at the limit.
    static constexpr float kDetailEdge = 1.2f;

    static EventRewardItem* Create(engine::Transform* parent);

    engine::GameObject* _Parent = nullptr;
    engine::RawImage* _Image_Item = nullptr;
    engine::RawImage* _Image_Rating = nullptr;
    std::string m_id;
    engine::RoutineHandle detailRoutine;
    ItemDetail* itemDetail = nullptr;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    // Taken here, so releasing a held reward does not press the card under it.
    void OnPointerClick(engine::PointerEventData& /*e*/) override {}
    void SetDetail(bool active);
    // Where the box goes for a cell at `at` (hundreds of canvas units from the screen's centre).
    static engine::Vec3 DetailSpot(engine::Vec3 at);

protected:
    void Start() override;

private:
    engine::Routine Hold();
};

// One card of the chooser.
class EventIlluItem : public engine::Behaviour {
public:
    // Below this many rewards the row fits its view and does not scroll.
    static constexpr int kScrollFrom = 9;

    static EventIlluItem* Create(engine::Transform* parent, engine::Vec2 pos);

    engine::Button* _Button_Main = nullptr;
    engine::Image* _Image_Select = nullptr;
    engine::GameObject* _Block = nullptr;
    engine::RawImage* _Image_Event = nullptr;
    engine::Text* _Text_Title = nullptr;
    engine::Text* _Text_TitleOutline = nullptr;
    engine::Text* _Text_Content = nullptr;
    engine::ScrollRect* _ScrollRect = nullptr;
    engine::RawImage* _Imager_Arr = nullptr;
    engine::RectTransform* _Pos = nullptr;

    EventStagePanel* parentPanel = nullptr;
    std::vector<EventRewardItem*> List_Reward;
    std::string map_id;

    void SetInfo(const std::string& id);
    void SetText(const std::string& id);
    void SetReward(const std::string& id);
    void MakePref(int reward_count);
    void EnableScroll(int reward_count);
    void SetImage(EventRewardItem* item, const std::string& m_id);

    // Every distinct drop of the map's stages (any difficulty) in table order, medals last.
    static std::vector<std::string> Rewards(const std::string& id);

protected:
    void Awake() override;
};

class EventStagePanel : public BasePanel, public IEventStageFeed {
public:
    static EventStagePanel* Create(engine::Transform* parent);

    struct Widgets {
        engine::Button* _Button_Back = nullptr;
        engine::Text* _Text_Back = nullptr;
        ItemDetail* _ItemDetail = nullptr;
        std::array<EventIlluItem*, 3> _EventItem{};
    };
    Widgets widgets;
    // Makes a reward cell under a card's row.
    std::function<EventRewardItem*(engine::Transform*)> _ItemPref = &EventRewardItem::Create;

    // BasePanel
    void Init() override;
    void Resume() override {}
    void Pause() override {}
    void Open() override;
    void Dismiss() override;
    engine::Routine BackKey() override;

    // IEventStageFeed: called by PanelManager::OpenEventStage once the chooser is current.
    void SetInfo(const std::string& map_id) override;
    void SetItemActive();
    void EvnetItemClick(int index);
    void BackClick();
};
