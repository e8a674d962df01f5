#pragma once
// The stage map of a campaign country: its ten stages at one difficulty. Cleared stages show their
// stars, the next one to play is open, later ones are greyed and take no tap. A tap is a press and
// a release on the same marker.
#include "campaign/StageMapView.h"
#include "engine/json/Types.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

struct Stage_Info;
struct UserStage_Info;

class StageMap : public StageMapView {
public:
    // The map as a UI area of `size` at `anchoredPos` (from the top centre of `parent`), with its
    // own camera, markers and line.
    static StageMap* Create(engine::Transform* parent, engine::Vec2 anchoredPos, engine::Vec2 size);

    // Body sprite of every marker at normal and hard difficulty.
    std::shared_ptr<engine::Sprite> _TextureNormal, _TextureHard;

    // Fills the markers from the cleared rows of the country at `diff` (in stage order) and
    // selects `stageInfo`'s marker, or the first when no stage is given or none is cleared.
    void SetItemOn(const std::vector<engine::Ref<UserStage_Info>>& stageInfoList, const std::string& diff,
                   const std::string& countryID, const engine::Ref<Stage_Info>& stageInfo);
    // Every marker's body for the difficulty ("df0001" normal, "df0002" hard, none otherwise).
    void SetDiff(const std::string& difficulty);

protected:
    bool EventLook() const override { return false; }
};
