#pragma once
// The stage map of a daily or event map: the campaign map's scene, drag, pick, selection and glide,
// with stages numbered "1-n", no stars and no difficulty looks. A release over any open marker
// clicks it, wherever the press began.
#include "campaign/StageMapView.h"
#include "engine/json/Types.h"

#include <vector>

struct Stage_Info;
struct UserStage_Info;

class EventStageMap : public StageMapView {
public:
    static EventStageMap* Create(engine::Transform* parent, engine::Vec2 anchoredPos, engine::Vec2 size);

    // Fills the markers from the map's cleared rows (in stage order) and selects `stageInfo`'s
    // marker whenever one is given (the first marker otherwise).
    void SetItemOn(const std::vector<engine::Ref<UserStage_Info>>& stageInfoList, const engine::Ref<Stage_Info>& stageInfo);

    // The stage's place among all the stages of its map, every difficulty, by id; -1 when not there.
    static int StageIndexOf(const Stage_Info& stage);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

protected:
    bool EventLook() const override { return true; }
};
