// The stage maps on small tables: how markers fill from the cleared list (locks, the next stage,
// labels, stars, difficulty looks), selection and its event, the camera glide, and taps picked by
// the real ray through the map's camera.
#include "campaign/EventStageMap.h"
#include "campaign/StageItem.h"
#include "campaign/StageMap.h"

#include "../engine/ui/UiTestScene.h"
#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/format/Format.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Key = Define::PlayerPrefsKey;
// The tint expected on the body and label of a marker that is still locked.
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Runs the campaign and event stage maps against a store of ten stages in each of two
// difficulties. Tests fill the markers with SetItemOn, then act through direct calls or through
// simulated taps and drags, and read the markers, the camera and the recorded selection events.
// SetItemOn can itself select a marker and raise the event, so tests that care only about later
// clicks clear the selected list first. The harness has to be stepped for animations and glides to
// advance.
class StageMapTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    uitest::Scene scene = uitest::MakeScene();
    ServerData* store = nullptr;
    StageMap* map = nullptr;
    std::vector<int> selected;

    void SetUp() override {
        // The chosen difficulty lives in the preferences, outside the fixture, so it is removed
        // before and after each test to keep one test's choice from reaching the next.
        engine::Prefs::DeleteKey(Key::SelectDiff);
        store = engine::GameObject::Create("Store")->AddComponent<ServerData>();
        // Listed out of id order on purpose: the map numbers stages by id.
        for (int i = 10; i >= 1; --i) {
            // The last digit of the difficulty picks the id block: stage 4 becomes st03004 for
            // df0001 and st03504 for df0002.
            for (const char* diff : {"df0001", "df0002"}) Stage(engine::Composite("st03{0}{1:D2}", {diff[5] == '1' ? 0 : 5, i}), "mp0003", diff);
        }
        map = StageMap::Create(scene.root, {0, -200}, {680, 300});
        // This listener does more than record: without any listener the camera does not glide, so
        // the glide test depends on it.
        map->OnSelectItem.AddListener([this](int i) { selected.push_back(i); });
        h.Step();
    }
    void TearDown() override { engine::Prefs::DeleteKey(Key::SelectDiff); }

    engine::Ref<Stage_Info> Stage(const std::string& id, const char* mapId, const char* diff) {
        auto s = engine::MakeRef<Stage_Info>();
        s->id = engine::Str(id);
        s->map_id = mapId;
        s->diff = diff;
        store->List_Stage.push_back(s);
        return s;
    }
    // Gives null for an unknown id, which SetItemOn takes as "no stage given". A mistyped id would
    // therefore not fail here but quietly test the default selection.
    engine::Ref<Stage_Info> Find(const std::string& id) {
        for (const auto& s : store->List_Stage)
            if (s->id == id) return s;
        return nullptr;
    }
    // Builds one row per cleared stage, in stage order. Each inner list must hold three values, as
    // they are read without a check. A row of three zeros still counts as a cleared stage, only
    // without stars.
    static std::vector<engine::Ref<UserStage_Info>> Cleared(const std::vector<std::vector<int>>& stars) {
        std::vector<engine::Ref<UserStage_Info>> rows;
        for (const auto& s : stars) {
            auto r = engine::MakeRef<UserStage_Info>();
            r->is_mission_1 = s[0];
            r->is_mission_2 = s[1];
            r->is_mission_3 = s[2];
            rows.push_back(r);
        }
        return rows;
    }
    // The index is not checked here, so callers must stay within 0 to kStages - 1.
    StageItem* Item(int i) const { return map->m_StageItems[static_cast<size_t>(i)]; }
    static std::vector<bool> StarsShown(const StageItem* item) {
        std::vector<bool> out;
        for (auto* s : item->widgets._SpriteStarOn) out.push_back(s->gameObject()->activeSelf());
        return out;
    }
    // Where a marker's body shows on the screen now.
    engine::Vec2 ScreenOf(const StageItem* item) const {
        // The selected marker's body bobs, so its screen point changes from frame to frame and
        // should be taken just before use. Markers that are not selected stay put.
        const engine::Vec3 p = map->_StageMapCam->WorldToScreenPoint(item->widgets._MainSprite->transform()->position());
        return {p.x, p.y};
    }
};

TEST_F(StageMapTest, MarkersFillFromTheClearedList) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> cleared;
        int active;  // markers that take a tap
    };
    // The cleared stages are open and so is the one after them: none cleared opens 1 marker, three
    // open 4. With all ten cleared there is no next marker, so the count stays at 10.
    const Case cases[] = {
        {"none cleared", {}, 1},
        {"three cleared", {{1, 0, 1}, {1, 1, 1}, {0, 0, 0}}, 4},
        {"all ten", std::vector<std::vector<int>>(10, {1, 1, 0}), 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = Cleared(c.cleared);
        map->SetItemOn(rows, "df0001", "mp0003", nullptr);
        for (int i = 0; i < StageMap::kStages; ++i) {
            SCOPED_TRACE(i);
            const StageItem* item = Item(i);
            EXPECT_EQ(item->widgets._TextStage->text, engine::Composite("3-{0}", {i + 1}));
            EXPECT_EQ(item->_IsActive, i < c.active);
            EXPECT_EQ(item->widgets._MainSprite->color, i < c.active ? engine::Color::white() : kGrey);
            EXPECT_EQ(item->widgets._TextStage->color, item->widgets._MainSprite->color);
            const std::vector<bool> stars = StarsShown(item);
            // Stars light by position, not by number: {1, 0, 1} lights the first and third and
            // leaves the middle one dark. The open but uncleared next stage must show none.
            for (size_t j = 0; j < 3; ++j)
                EXPECT_EQ(stars[j], i < static_cast<int>(c.cleared.size()) && c.cleared[static_cast<size_t>(i)][j] == 1);
        }
        // Without a stage the first marker is selected.
        EXPECT_EQ(map->m_SelectItem, Item(0));
        // The list grows across the cases, so only its last entry belongs to this one, and back()
        // on an empty list would be undefined.
        ASSERT_FALSE(selected.empty());
        EXPECT_EQ(selected.back(), 0);
    }
}

TEST_F(StageMapTest, DifficultySwitchChangesBodiesAndStars) {
    map->SetItemOn(Cleared({{1, 1, 1}, {1, 0, 0}}), "df0001", "mp0003", nullptr);
    // Marker 1 shows the plain body because marker 0 holds the selection, and a selected marker
    // wears its own sprite.
    EXPECT_EQ(Item(1)->widgets._MainSprite->sprite, map->_TextureNormal);
    EXPECT_EQ(Item(0)->widgets._MainSprite->sprite, Item(0)->_Sprite_SelectNormal);
    EXPECT_EQ(Item(0)->widgets._SpriteStarOn[0]->sprite, Item(0)->_Sprite_NomalStar);

    // The preference and the argument are switched together, so the map sees the same difficulty
    // from both sources.
    engine::Prefs::SetString(Key::SelectDiff, "df0002");
    // Marker 1 had a star lit by the first fill. With one cleared row it is now merely the next
    // stage, so a refill has to turn old stars off as well as new ones on.
    map->SetItemOn(Cleared({{1, 0, 0}}), "df0002", "mp0003", nullptr);
    EXPECT_FALSE(Item(1)->widgets._SpriteStarOn[0]->gameObject()->activeSelf());  // now the next stage
    EXPECT_TRUE(Item(1)->_IsActive);
    EXPECT_FALSE(Item(2)->_IsActive);
    EXPECT_EQ(Item(1)->widgets._MainSprite->sprite, map->_TextureHard);
    EXPECT_EQ(Item(0)->widgets._MainSprite->sprite, Item(0)->_Sprite_SelectHard);
    EXPECT_EQ(Item(0)->widgets._SpriteStarOn[0]->sprite, Item(0)->_Sprite_HardStar);
    // Without this difference the sprite checks above could pass even if the switch did nothing.
    EXPECT_NE(map->_TextureHard, map->_TextureNormal);

    // A difficulty without a look leaves an unselected marker with no body sprite, rather than
    // keeping the previous one.
    map->SetDiff("df0009");
    EXPECT_EQ(Item(3)->widgets._MainSprite->sprite, nullptr);
}

TEST_F(StageMapTest, AGivenStageIsSelectedByItsPlaceAmongTheMapsStages) {
    const auto rows = Cleared({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {0, 0, 0}});
    // The place comes from id order within the difficulty. The store lists the stages from ten
    // down to one, so counting in table order would put st03004 at index 6 instead of 3.
    map->SetItemOn(rows, "df0001", "mp0003", Find("st03004"));
    EXPECT_EQ(map->m_SelectItem, Item(3));
    EXPECT_EQ(selected, std::vector<int>({3}));

    // A stage the map's table does not hold selects nothing: the selection stays.
    auto stray = engine::MakeRef<Stage_Info>();
    stray->id = "st09999";
    stray->map_id = "mp0003";
    stray->diff = "df0001";
    // The stray matches the map and the difficulty, so only its absence from the stage table can
    // make the lookup fail. No event may be raised either, which is why the recorded list must
    // still hold the single 3.
    map->SetItemOn(rows, "df0001", "mp0003", stray);
    EXPECT_EQ(map->m_SelectItem, Item(3));
    EXPECT_EQ(selected, std::vector<int>({3}));

    // With nothing cleared the given stage is ignored and the first marker taken.
    map->SetItemOn({}, "df0001", "mp0003", Find("st03004"));
    EXPECT_EQ(map->m_SelectItem, Item(0));
}

TEST_F(StageMapTest, ALockedOrMissingMarkerTakesNoClick) {
    map->SetItemOn({}, "df0001", "mp0003", nullptr);
    selected.clear();
    // Indexes 1 and 9 are real markers that are locked, while -1 and 10 lie just outside the row
    // on either side.
    for (int idx : {1, 9, -1, 10}) map->OnClickFunc(idx);
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(map->m_SelectItem, Item(0));
    // ItemClick is called directly here, so it has to turn down a bad index without help from
    // OnClickFunc.
    map->ItemClick(-1);
    EXPECT_EQ(map->m_SelectItem, Item(0));

    map->SetItemOn(Cleared({{0, 0, 0}}), "df0001", "mp0003", nullptr);
    selected.clear();
    map->OnClickFunc(1);
    EXPECT_EQ(selected, std::vector<int>({1}));
    // Moving the selection has to restore the old marker's plain sprite as well as dress the new
    // one.
    EXPECT_EQ(Item(0)->widgets._MainSprite->sprite, Item(0)->_Sprite_Normal);
    EXPECT_EQ(Item(1)->widgets._MainSprite->sprite, Item(1)->_Sprite_SelectNormal);
}

TEST_F(StageMapTest, SelectionWithoutListenersNeitherRaisesNorGlides) {
    map->OnSelectItem.RemoveAllListeners();
    // The ten entries share one row object, which is enough here because only the number of
    // cleared rows matters: it opens every marker.
    map->SetItemOn(std::vector<engine::Ref<UserStage_Info>>(10, engine::MakeRef<UserStage_Info>()), "df0001", "mp0003", nullptr);
    map->ItemClick(8);
    // One second is longer than the longest glide of about 0.47 seconds, so a camera still at 86
    // never set off.
    h.StepSeconds(1);
    EXPECT_EQ(map->m_SelectItem, Item(8));
    EXPECT_FLOAT_EQ(map->_StageMapCam->transform()->localPosition().x, 86);
}

TEST_F(StageMapTest, TheSelectedMarkerBobsAndGlowsAndTheOldOneSettles) {
    map->SetItemOn(Cleared({{0, 0, 0}, {0, 0, 0}}), "df0001", "mp0003", nullptr);
    // A quarter second is half of the upward move, so the body must be clearly off its base and
    // the glow partly faded.
    h.StepSeconds(0.25);
    const float bob = Item(0)->widgets._MainSprite->transform()->localPosition().y;
    EXPECT_GT(bob, 0.3f);
    EXPECT_LT(Item(0)->widgets._SpriteEffect->color.a, 1.0f);
    map->OnClickFunc(2);
    h.StepSeconds(0.25);
    // Losing the selection must put back both the height and the glow, or the old marker would
    // freeze in mid-bob.
    EXPECT_EQ(Item(0)->widgets._MainSprite->transform()->localPosition(), engine::Vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(Item(0)->widgets._SpriteEffect->color.a, 1.0f);
    EXPECT_GT(Item(2)->widgets._MainSprite->transform()->localPosition().y, 0.3f);
    // Up in half a second, down in the next half, and round again.
    h.StepSeconds(0.75);
    EXPECT_LT(Item(2)->widgets._MainSprite->transform()->localPosition().y, 0.1f);
    // This makes 1.5 seconds since the click: one full round and another rise, so the body is near
    // its top again.
    h.StepSeconds(0.5);
    EXPECT_GT(Item(2)->widgets._MainSprite->transform()->localPosition().y, 0.9f);
}

TEST_F(StageMapTest, TheCameraGlidesByTheDistanceCappedAtFourteen) {
    struct Case {
        float from, to, seconds;
    };
    // The time is the distance, at most 14, divided by 30. From 86 to 113 is 27, capped to 14,
    // giving 0.46667 seconds; from 110 to 113 gives 3 / 30 = 0.1. Direction makes no difference,
    // and no distance takes no time.
    for (const Case& c : {Case{86, 113, 0.46667f}, Case{110, 113, 0.1f}, Case{113, 86, 0.46667f}, Case{99, 99, 0}}) {
        EXPECT_NEAR(StageMap::MapPosDuration(c.from, c.to), c.seconds, 1e-4f) << c.from << " to " << c.to;
    }
    EXPECT_FLOAT_EQ(StageMap::MapPosX(5), 101.5f);
    // An index outside the row falls back to 86, the x at which the camera starts.
    EXPECT_FLOAT_EQ(StageMap::MapPosX(-1), 86);
    EXPECT_FLOAT_EQ(StageMap::MapPosX(10), 86);

    map->SetItemOn(std::vector<engine::Ref<UserStage_Info>>(10, engine::MakeRef<UserStage_Info>()), "df0001", "mp0003", nullptr);
    engine::Transform* cam = map->_StageMapCam->transform();
    map->OnClickFunc(8);
    // The glide from 86 to 113 lasts 0.46667 seconds, so at 0.4 the camera is close but not there,
    // and the further 0.1 carries it past the end, where it must rest exactly on 113.
    h.StepSeconds(0.4);
    EXPECT_LT(cam->localPosition().x, 113);
    EXPECT_GT(cam->localPosition().x, 105);
    h.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(cam->localPosition().x, 113);
    // The billboards face the camera's new place about their up axis.
    const engine::Transform* board = Item(8)->widgets._Parent->transform();
    const engine::Vec3 forward = board->rotation() * engine::Vec3{0, 0, 1};
    engine::Vec3 toCam = cam->position() - board->position();
    // Height is dropped because these billboards turn only about the up axis. With it kept, the
    // camera's height would spoil the comparison.
    toCam.y = 0;
    EXPECT_GT(engine::Vec3::Dot(forward, toCam.normalized()), 0.999f);
    EXPECT_NEAR(forward.y, 0, 1e-4f);
}

TEST_F(StageMapTest, ZoomHalvesTheViewAndLookCameraFacesStraightAtIt) {
    map->ZoomRoutine();
    // The zoom runs over several frames, so the field of view is read only after it has had time
    // to end.
    h.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(map->_StageMapCam->fieldOfView, 20);
    map->LookCamera();
    const engine::Transform* board = Item(4)->widgets._Parent->transform();
    // The height difference stays in this direction, unlike in the glide test, because LookCamera
    // points the billboard at the camera itself.
    const engine::Vec3 toCam = (map->_StageMapCam->transform()->position() - board->position()).normalized();
    EXPECT_GT(engine::Vec3::Dot(board->rotation() * engine::Vec3{0, 0, 1}, toCam), 0.9999f);
    // The camera is above the row: this look tilts the billboard, unlike the upright facing.
    EXPECT_GT(std::fabs((board->rotation() * engine::Vec3{0, 0, 1}).y), 0.1f);
}

TEST_F(StageMapTest, DraggingPansWithinTheBounds) {
    engine::Transform* cam = map->_StageMapCam->transform();
    // The camera moves against the drag: 100 to the left adds 100 times _Speed to its x.
    map->MoveMap({-100, 50});
    EXPECT_NEAR(cam->position().x, 86 + 100 * map->_Speed, 1e-3f);
    // Distances far beyond the map check the clamp: the camera must stop exactly on the bound at
    // each end.
    map->MoveMap({-100000, 0});
    EXPECT_FLOAT_EQ(cam->position().x, map->_DeltaMax.x);
    map->MoveMap({100000, 0});
    EXPECT_FLOAT_EQ(cam->position().x, map->_DeltaMin.x);
}

TEST_F(StageMapTest, ATapOnAMarkerPicksItThroughTheCamerasRay) {
    map->SetItemOn(Cleared({{0, 0, 0}}), "df0001", "mp0003", nullptr);
    h.Step();
    selected.clear();
    engine::testing::UiDriver ui{h};
    // Beside the markers (above the row) nothing is hit.
    const engine::Vec2 second = ScreenOf(Item(1));
    // The point 120 pixels above the marker misses every body, and -1 stands for no marker.
    EXPECT_EQ(map->GetPointerItem(second + engine::Vec2{0, 120}), -1);
    EXPECT_EQ(map->GetPointerItem(second), 1);
    // With one stage cleared, markers 0 and 1 are open and marker 2 is the first locked one. The
    // ray may find it, but the tap must not select it.
    ui.TapAt(ScreenOf(Item(2)));  // locked
    EXPECT_TRUE(selected.empty());
    ui.TapAt(second);
    EXPECT_EQ(selected, std::vector<int>({1}));
    EXPECT_EQ(map->m_SelectItem, Item(1));
}

TEST_F(StageMapTest, AFingerDraggedAcrossTheMapPansTheCameraTheOtherWay) {
    h.Step();
    engine::testing::UiDriver ui{h};
    engine::Transform* cam = map->_StageMapCam->transform();
    const float before = cam->position().x;
    const engine::Vec2 centre = engine::testing::UiDriver::CenterOf(map->gameObject());
    ui.DragAt(centre + engine::Vec2{150, 0}, centre + engine::Vec2{-150, 0}, 0.3);
    // Left by 300 pixels: the camera goes right, less what the drag threshold swallowed.
    EXPECT_GT(cam->position().x, before + 200 * map->_Speed);
    // The upper limit is the full 300 pixels plus a little rounding room. The lower one allows up
    // to 100 pixels for the threshold, so the test does not depend on its exact size.
    EXPECT_LE(cam->position().x, before + 300 * map->_Speed + 1e-3f);
    EXPECT_FALSE(map->m_IsDrag);
    EXPECT_TRUE(selected.empty());
}

TEST_F(StageMapTest, ADragEndingOnTheMarkerWhereItBeganIsStillATap) {
    map->SetItemOn(Cleared({{0, 0, 0}}), "df0001", "mp0003", nullptr);
    h.Step();
    selected.clear();
    engine::testing::UiDriver ui{h};
    const engine::Vec2 second = ScreenOf(Item(1));
    // The finger moves 25 pixels yet is released on the marker it pressed, so the selection must
    // still go through.
    ui.DragAt(second, second + engine::Vec2{0, 25}, 0.2);
    EXPECT_FALSE(map->m_IsDrag);
    EXPECT_EQ(selected, std::vector<int>({1}));
}

// The release decides on the event map; the campaign map needs the press on the same marker.
TEST_F(StageMapTest, AReleaseOverAnOpenMarkerClicksOnlyOnTheEventMap) {
    // Both maps fill the same rectangle, so only one is active at a time and the pointer can reach
    // no other.
    map->gameObject()->SetActive(false);
    EventStageMap* event = EventStageMap::Create(scene.root, {0, -200}, {680, 300});
    std::vector<int> eventSelected;
    event->OnSelectItem.AddListener([&eventSelected](int i) { eventSelected.push_back(i); });
    event->SetItemOn(Cleared({{0, 0, 0}}), nullptr);
    h.Step();
    eventSelected.clear();
    engine::testing::UiDriver ui{h};
    // ScreenOf goes through the campaign map's camera, so the event map's marker has to be
    // projected with its own.
    const engine::Vec3 p = event->_StageMapCam->WorldToScreenPoint(event->m_StageItems[1]->widgets._MainSprite->transform()->position());
    const engine::Vec2 second{p.x, p.y};
    // The press lands above the row, where no marker is, and only the release is over marker 1.
    // The second half repeats this same drag on the campaign map and expects nothing.
    ui.DragAt(second + engine::Vec2{0, 120}, second, 0.2);
    EXPECT_EQ(eventSelected, std::vector<int>({1}));

    event->gameObject()->SetActive(false);
    map->gameObject()->SetActive(true);
    map->SetItemOn(Cleared({{0, 0, 0}}), "df0001", "mp0003", nullptr);
    h.Step();
    selected.clear();
    const engine::Vec2 same = ScreenOf(Item(1));
    ui.DragAt(same + engine::Vec2{0, 120}, same, 0.2);
    EXPECT_TRUE(selected.empty());
}

TEST_F(StageMapTest, TheEventMapNumbersFromOneHidesStarsAndKeepsNormalLooks) {
    // The hard difficulty is stored on purpose: the event map must ignore it and keep the normal
    // sprites.
    engine::Prefs::SetString(Key::SelectDiff, "df0002");
    EventStageMap* event = EventStageMap::Create(scene.root, {0, -200}, {680, 300});
    std::vector<int> got;
    event->OnSelectItem.AddListener([&got](int i) { got.push_back(i); });
    // A stage given on a map with nothing cleared still selects its marker.
    event->SetItemOn({}, Find("st03003"));
    // Marker 2 is selected although only marker 0 is open. The campaign map would ignore the given
    // stage here and take the first marker.
    EXPECT_EQ(got, std::vector<int>({2}));
    for (int i = 0; i < StageMap::kStages; ++i) {
        const StageItem* item = event->m_StageItems[static_cast<size_t>(i)];
        EXPECT_EQ(item->widgets._TextStage->text, engine::Composite("1-{0}", {i + 1}));
        EXPECT_FALSE(item->widgets._Star->activeSelf());
        EXPECT_EQ(item->_IsActive, i == 0);
    }
    EXPECT_EQ(event->m_SelectItem->widgets._MainSprite->sprite, event->m_SelectItem->_Sprite_SelectNormal);
    event->SetItemOn(Cleared(std::vector<std::vector<int>>(10, {1, 1, 1})), nullptr);
    EXPECT_EQ(got.back(), 0);
    for (const StageItem* item : event->m_StageItems) EXPECT_TRUE(item->_IsActive);
    EXPECT_EQ(event->m_StageItems[2]->widgets._MainSprite->sprite, event->m_StageItems[2]->_Sprite_Normal);
}

// A daily map lists its stages of both difficulties together, as its board does.
TEST_F(StageMapTest, TheEventMapPlacesAStageAmongAllItsMapsStages) {
    // In id order the five stages run from st10101 to st10105 across both difficulties, so st10105
    // has index 4. Counted among the df0002 stages alone it would be 1.
    for (const char* id : {"st10103", "st10101", "st10102"}) Stage(id, "mp0101", "df0001");
    for (const char* id : {"st10105", "st10104"}) Stage(id, "mp0101", "df0002");
    EventStageMap* event = EventStageMap::Create(scene.root, {0, -200}, {680, 300});
    std::vector<int> got;
    event->OnSelectItem.AddListener([&got](int i) { got.push_back(i); });
    event->SetItemOn(Cleared({{0, 0, 0}}), Find("st10105"));
    event->SetItemOn(Cleared({{0, 0, 0}}), Find("st10102"));
    auto stray = engine::MakeRef<Stage_Info>();
    stray->id = "st10999";
    stray->map_id = "mp0101";
    event->SetItemOn({}, stray);
    // Only two events are expected from three calls: the stray is not in the stage table, so it
    // changes neither the list nor the selection.
    EXPECT_EQ(got, std::vector<int>({4, 1}));
    EXPECT_EQ(event->m_SelectItem, event->m_StageItems[1]);
}

// A map of three stages, all cleared: the markers past the third are hidden, and the one after the
// last cleared stage, which would otherwise open as the next to play, takes no press.
TEST_F(StageMapTest, AShortEventMapShowsOnlyItsOwnStages) {
    EventStageMap* event = EventStageMap::Create(scene.root, {0, -200}, {680, 300});
    std::vector<int> got;
    event->OnSelectItem.AddListener([&got](int i) { got.push_back(i); });
    // The count is set before the fill, so that SetItemOn already knows where the row ends.
    event->SetStageCount(3);
    event->SetItemOn(Cleared({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}), nullptr);
    for (int i = 0; i < StageMap::kStages; ++i) {
        const StageItem* item = event->m_StageItems[static_cast<size_t>(i)];
        EXPECT_EQ(item->gameObject()->activeSelf(), i < 3) << i;
        EXPECT_EQ(item->_IsActive, i < 3) << i;
    }
    EXPECT_EQ(event->_LineRenderer->positionCount(), 3);
    event->OnClickFunc(3);
    event->OnClickFunc(2);
    // The 0 comes from the fill, which selects the first marker. The click on marker 3 leaves no
    // trace and the one on marker 2 is recorded.
    EXPECT_EQ(got, std::vector<int>({0, 2}));
}

TEST_F(StageMapTest, TheSceneIsShownOnlyWithTheMap) {
    EXPECT_TRUE(map->_StageMapCam->isActiveAndEnabled());
    // Switching off the map's object must also stop its camera and path line, or the scene would
    // go on being drawn without its map.
    map->gameObject()->SetActive(false);
    EXPECT_FALSE(map->_StageMapCam->isActiveAndEnabled());
    EXPECT_FALSE(map->_LineRenderer->isActiveAndEnabled());
    map->gameObject()->SetActive(true);
    EXPECT_TRUE(map->_StageMapCam->isActiveAndEnabled());
    // The path line runs through each marker's base point.
    ASSERT_EQ(map->_LineRenderer->positionCount(), StageMap::kStages);
    EXPECT_EQ(map->_LineRenderer->GetPosition(4), Item(4)->widgets._BaseHolder->position());
    // The scene goes with the map.
    const engine::Handle<engine::Camera> cam = map->_StageMapCam;
    engine::Destroy(map->gameObject());
    h.Step();
    EXPECT_EQ(cam.Get(), nullptr);
}

}  // namespace
