#pragma once
// The world map of the home screen: a zoomable, draggable map with one marker per campaign
// country, per daily map and per event group. A tap on an open marker zooms and scrolls to it,
// draws a crosshair on its anchor and unrolls a detail box under it with a battle button (and a
// base button for a country). Every showing opens the countries the player has earned, tints them,
// centres the map on the country of the stage last played and refreshes the daily and event
// markers. It also answers the stage-progress queries of the stage screens.
#include "ui/MainPanel.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/json/Types.h"
#include "engine/ui/EventInterfaces.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

class MultiTouchFinder;
class ServerData;
class WorldItem;
struct Stage_Info;
struct UserStage_Info;

class WorldMap : public engine::Behaviour, public WorldMapMarkers, public engine::IPointerDownHandler {
public:
    static constexpr int m_ZoomMax = 3;
    static constexpr float kSelectZoom = 1.5f;
    // Markers this far beyond the view are switched off.
    static constexpr float kCullMargin = 50;
    // The go-to puts the marker this far above the view centre, over its detail box.
    static constexpr float kGoToRise = 250;
    static constexpr engine::Color clearColor{0.47058824f, 1, 1, 1};
    // The special maps' anchors, after the countries.
    static constexpr const char* kSpecialMaps[6] = {"mp0101", "mp0102", "mp0103", "mp0104", "mp0107", "mp0110"};

    // The map filling `region` (the home screen's world-map rectangle); its anchors are made at
    // its first showing from the country table.
    static WorldMap* Create(engine::Transform* region);
    // Registers the map as the home screen's world-map template.
    static void RegisterTemplate();

    engine::RectTransform* _Viewport = nullptr;
    engine::RectTransform* _Content = nullptr;
    engine::ScrollRect* _ScrollRect = nullptr;
    engine::RectTransform* _BackParentObj = nullptr;
    std::vector<engine::RectTransform*> _SelectParent;
    engine::RectTransform* _Map = nullptr;
    engine::RectTransform* _SelectMap = nullptr;
    MultiTouchFinder* _MultiTouchFinder = nullptr;
    engine::RectTransform* _Rect_Vertical = nullptr;
    engine::RectTransform* _Rect_Horizontal = nullptr;
    engine::RectTransform* _RectDetail = nullptr;
    engine::RectTransform* _Rect_NomalMask = nullptr;
    engine::Button* _ButtonEnter = nullptr;
    engine::Button* _ButtonBattle = nullptr;
    engine::RectTransform* _Rect_EventDetail = nullptr;
    engine::RectTransform* _Rect_EventMask = nullptr;
    engine::Button* _Button_EventBattle = nullptr;
    engine::RectTransform* _ItemParent = nullptr;
    std::vector<engine::RectTransform*> _CountryHolder;

    engine::Vec2 m_ContentOriginSize{};
    engine::Vec3 m_MapOriginScale{1, 1, 1};
    engine::Vec2 m_CurrForcusUV{};
    float m_ZoomSize = 1;
    // Markers in anchor order.
    std::vector<WorldItem*> m_Items;
    WorldItem* m_SelectedItem = nullptr;
    WorldItem* preItem = nullptr;
    std::string _CountryID;

    // WorldMapMarkers: the home screen's refresh of the six special markers.
    void SetEvenetItem(const std::string& map_id) override;

    void SelectItem(WorldItem* item);
    WorldItem* FindItem(const std::string& name) const;
    WorldItem* GetSelectedItem() const { return m_SelectedItem; }
    void SelectCountry(WorldItem* item);
    void GoToItem(WorldItem* item);
    // Handlers; the tutorial presses HarvestClick by name and BattleClick directly.
    void BattleClick();
    void HarvestClick();
    void OnCancelClick();
    void OnChangeDistance(float ratio, float delta);

    // The country the map shows first: that of the player's current stage, else "mp0001".
    static std::string CurrentMap(const ServerData& store);
    static std::vector<engine::Ref<UserStage_Info>> GetUserStageList(const std::string& mapID, const std::string& difficulty);
    // The cleared stage of the map with the highest id; null when none (or no map id).
    static engine::Ref<Stage_Info> GetLastStage(const std::string& mapID);
    static engine::Ref<Stage_Info> GetLastStage(const std::string& mapID, const std::string& diff);
    static int GetStageIndex(const engine::Ref<Stage_Info>& stageInfo);

    // Open countries accumulate; the tint follows.
    void SetClickAbleItem();
    void SetClearStage();
    void HoldByItem(WorldItem* item);
    void SetSizeToZoom(float zoomTo, float speed);
    bool Zooming() const { return IsRunning(m_ZoomRoutine); }
    bool GoingTo() const { return IsRunning(m_GoToRoutine); }

    void OnPointerDown(engine::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void MakeAnchors();
    void MakeItems();
    engine::Vec2 ItemUV(const WorldItem* item) const;
    void SetCurrUV();
    void SetContentPosToUV();
    // Content size, map and shape scales and marker positions for the current zoom.
    void ApplyZoom();
    void CancelCountry();
    void SelectDirect(WorldItem* item, float speed);
    void ResetSelectEffect();
    void SetSelectEffect();
    void ResetDetailEffect();
    void SetActiveItem();
    engine::RectTransform* Anchor(const std::string& name) const;
    engine::RectTransform* Shape(const std::string& name) const;
    engine::Routine ZoomRoutine(float zoomTo, float speed);
    engine::Routine GoToRoutine(WorldItem* item, float speed);
    engine::Routine DetailEffect(std::string map_id);

    engine::RoutineHandle m_ZoomRoutine;
    engine::RoutineHandle m_GoToRoutine;
    engine::RoutineHandle detailCoroutin;
    int pinchListener_ = -1;
    // Frames in which the zoom and go-to routines were started: a press of that same frame started
    // them (a tap on the bare map clears and zooms out), so it does not stop them.
    int zoomFrame_ = -1;
    int goToFrame_ = -1;
};
