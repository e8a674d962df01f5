// The pieces around the attacks: the sprite layout table, the effect pools, the ballistic shell,
// the battle camera, the unit badge and hit-chance label, and the floating buff labels.
#include "tests/units/UnitRig.h"

#include "battle/B_BattleManager.h"
#include "battle/B_UIManager.h"
#include "battle/fog/FogOfWar.h"
#include "battle/fog/Vision.h"
#include "battle/fog/VisionSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "units/BaseArmory.h"
#include "units/effects/Badges.h"
#include "units/effects/BattleStage.h"
#include "units/effects/BuffText.h"
#include "units/effects/CameraController.h"
#include "units/effects/EffectPool.h"
#include "units/effects/Projectiles.h"
#include "ui/effects/ObjectShake.h"

#include <gtest/gtest.h>

#include <cmath>

namespace units_test {
namespace {

using units::BaseArmory;
using Vec3 = engine::Vec3;

// ---------------------------------------------------------------- the layout table

TEST(ArmoryLayout, TheTableHoldsItsRowsWithTheirShapes) {
    // The table is static, so each test that reads it calls this first and does not depend on
    // another test having built it.
    BaseArmory::SetArmyPosInfo();
    const auto& table = BaseArmory::armory_pos_info();
    ASSERT_EQ(table.size(), 147u);
    struct Case {
        const char* id;
        bool head;
        engine::Vec2 pivot;
        std::vector<Vec3> muzzles;
    };
    // A sample over the shapes: turret rows with their own pivot, then rows with the centre pivot
    // and two to four muzzles, including one whose four muzzles share a single point.
    const Case rows[] = {
        {"ar0001", true, {0.51f, 0.51f}, {{0, -70}, {0, -30}}},
        {"ar0007", true, {0.51f, 0.52f}, {{3.5f, -52}, {0, -47}}},
        {"ar0058", true, {0.505f, 0.5f}, {{16, -28}, {0, -28}, {-16, -28}}},
        {"ar0011", false, {0.5f, 0.5f}, {{2, -55}, {2, -25}, {2, 5}, {2, 35}}},
        {"ar0020", false, {0.5f, 0.5f}, {{0, -35}, {25, -27}, {-25, -27}}},
        {"ar0092", false, {0.5f, 0.5f}, {{2, -63}, {2, -63}, {2, -63}, {2, -63}}},
        {"ar0123", false, {0.5f, 0.5f}, {{0, -51}, {0, -20}, {0, -20}}},
        {"ar0135", false, {0.5f, 0.5f}, {{0, -38}, {24, -21}, {-24, -21}}},
        {"ar9013", false, {0.5f, 0.5f}, {{0, -55}, {20, -38}, {-20, -38}}},
    };
    for (const Case& c : rows) {
        const auto found = table.find(c.id);
        ASSERT_NE(found, table.end()) << c.id;
        const auto& row = found->second;
        EXPECT_EQ(row.Head, c.head) << c.id;
        // Exact comparison is fine for these floats, because the values are stored and not
        // computed.
        EXPECT_EQ(row.pivot.x, c.pivot.x) << c.id;
        EXPECT_EQ(row.pivot.y, c.pivot.y) << c.id;
        EXPECT_EQ(row.muzzle_pos, c.muzzles) << c.id;
    }
    // Gaps in the numbering. An id that falls into one gets the default row from LayoutOf.
    for (const char* missing : {"ar0018", "ar0077", "ar0091"}) EXPECT_EQ(table.count(missing), 0u) << missing;
    // The copies of the event series.
    for (auto [copy, of] : {std::pair{"ar9000", "ar0007"}, {"ar9001", "ar0001"}, {"ar9006", "ar0013"},
                            {"ar9011", "ar0100"}, {"ar9014", "ar0123"}}) {
        // The pivot is left out of the comparison; muzzles and head flag are what a copy must
        // share with its source.
        EXPECT_EQ(table.at(copy).muzzle_pos, table.at(of).muzzle_pos) << copy;
        EXPECT_EQ(table.at(copy).Head, table.at(of).Head) << copy;
    }
    int heads = 0;
    // Indexed by the number of muzzles, for the rows without a head.
    int counts[5] = {};
    for (const auto& [id, row] : table) {
        EXPECT_GE(row.muzzle_pos.size(), 2u) << id;
        // The muzzle offsets lie in the plane of the sprite.
        for (const Vec3& m : row.muzzle_pos) EXPECT_EQ(m.z, 0) << id;
        if (row.Head) {
            ++heads;
            EXPECT_GE(row.pivot.x, 0.49f) << id;
            EXPECT_LE(row.pivot.x, 0.522f) << id;
            EXPECT_GE(row.pivot.y, 0.44f) << id;
            EXPECT_LE(row.pivot.y, 0.61f) << id;
        } else {
            EXPECT_EQ(row.pivot.x, 0.5f) << id;
            EXPECT_EQ(row.pivot.y, 0.5f) << id;
            ++counts[row.muzzle_pos.size()];
        }
    }
    // The four totals add up to the whole table, 35 + 18 + 56 + 38 = 147, so no headless row has a
    // muzzle count other than 2, 3 or 4. A new row must raise its total here and the size above.
    EXPECT_EQ(heads, 35);
    EXPECT_EQ(counts[2], 18);
    EXPECT_EQ(counts[3], 56);
    EXPECT_EQ(counts[4], 38);
}

TEST(ArmoryLayout, ASecondBuildKeepsTheTableAndAnUnknownIdGetsTheDefaultRow) {
    BaseArmory::SetArmyPosInfo();
    // Keeps the address and not a copy. The same address after the second call shows that the rows
    // were not rebuilt, so references handed out earlier stay valid.
    const auto* first = &BaseArmory::armory_pos_info().at("ar0001");
    BaseArmory::SetArmyPosInfo();
    EXPECT_EQ(&BaseArmory::armory_pos_info().at("ar0001"), first);
    const auto& fallback = BaseArmory::LayoutOf("ar0018");
    // Compares addresses again: the fallback is the one shared default row, not a fresh object for
    // each unknown id.
    EXPECT_EQ(&fallback, &BaseArmory::DefaultLayout());
    EXPECT_FALSE(fallback.Head);
    EXPECT_GE(fallback.muzzle_pos.size(), 3u) << "every muzzle an attack names exists";
}

TEST(ArmoryTables, ShootTypesShellSizesSalvoGroupsAndPasses) {
    // A kind without a shoot type of its own, the empty one included, gives 0.
    for (auto [dt, type] : {std::pair{"dt_20001", 1}, {"dt_20006", 1}, {"dt_20004", 2}, {"dt_20011", 3},
                            {"dt_20009", 4}, {"dt_20008", 5}, {"dt_20012", 0}, {"", 0}})
        EXPECT_EQ(BaseArmory::GetShootType(dt), type) << dt;
    // Size 5 lies outside the table and falls back to the plain scale of 1.
    for (auto [size, scale] : {std::pair{1, 1.0f}, {2, 1.17f}, {3, 1.33f}, {4, 1.5f}, {5, 1.0f}})
        EXPECT_EQ(BaseArmory::GetCannonBulletSize(size), (Vec3{scale, scale, scale})) << size;
    // The outer index is the number of shots, the inner numbers are the group sizes. Five shots
    // split into 2, 1 and 2. From 1 to 6 the sizes add up to the number; 0 and 7 give no groups.
    const std::vector<std::vector<size_t>> sizes = {{}, {1}, {1, 1}, {1, 2}, {2, 2}, {2, 1, 2}, {2, 2, 2}, {}};
    for (int ea = 0; ea <= 7; ++ea) {
        std::vector<size_t> got;
        for (const auto& g : BaseArmory::GetmuzzleIdx(ea)) got.push_back(g.size());
        EXPECT_EQ(got, sizes[static_cast<size_t>(ea)]) << ea;
    }
    // From 1 to 6 muzzles the value is 5 / n rounded up, so the passes give at least five shots: 2
    // muzzles need 3 passes for 6 shots, 4 need 2 for 8. Outside that range it is 0.
    const int passes[] = {0, 5, 3, 2, 2, 1, 1, 0};
    for (int n = 0; n <= 7; ++n) EXPECT_EQ(BaseArmory::GetDivByMuzzle(n), passes[n]) << n;
    // 100 and 113 sit just outside the maps with a skin and give an empty suffix, as does 0.
    for (auto [map, suffix] : {std::pair{100, ""}, {101, "_hwv"}, {104, "_stp"}, {109, "_gro"}, {112, "_lab"}, {113, ""}, {0, ""}})
        EXPECT_EQ(BaseArmory::SkinSuffix(map), suffix) << map;
}

// ---------------------------------------------------------------- pools

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = engine::GameObject::Create("root");
        // The object stays inactive until both pool rows are in place, so the pool becomes active
        // with its rows already filled.
        root->SetActive(false);
        pool = root->AddComponent<units::EffectPool>();
        pool->objectPool.push_back({"Timed", 2, {}, {}});
        // A pool with no objects of its own, to make the first pop create one.
        pool->objectPool.push_back({"Empty", 0, {}, {}});
        root->SetActive(true);
    }
    engine::testing::Harness h;
    engine::GameObject* root = nullptr;
    units::EffectPool* pool = nullptr;
};

TEST_F(PoolTest, ObjectsComeBackFirstInFirstOutAndAnEmptyPoolGrows) {
    EXPECT_EQ(units::EffectPool::Instance, pool);
    // The two pops take both objects of the pool, so what comes out after the pushes must be one
    // of these two.
    engine::GameObject* a = pool->PopFromPool("Timed");
    engine::GameObject* b = pool->PopFromPool("Timed");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_FALSE(a->activeSelf()) << "the user activates it";
    EXPECT_EQ(a->transform()->parent(), nullptr) << "no parent: the scene root";
    EXPECT_EQ(a->name(), "Timed");
    // b goes back before a, the reverse of the order in which they were taken. A stack would now
    // give a, a queue gives b.
    EXPECT_TRUE(pool->PushToPool("Timed", b));
    EXPECT_TRUE(pool->PushToPool("Timed", a));
    EXPECT_EQ(b->transform()->parent(), pool->transform()) << "pushed without parent: under the manager";
    EXPECT_EQ(pool->PopFromPool("Timed"), b) << "the earliest pushed first";
    engine::GameObject* under = engine::GameObject::Create("under");
    engine::GameObject* made = pool->PopFromPool("Empty", under->transform());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), under->transform());
    // An object made on demand is entered in outList like the others, which is what lets Collect
    // find it later.
    EXPECT_EQ(pool->GetPoolItem("Empty")->outList.size(), 1u);
}

TEST_F(PoolTest, NamesMatchExactlyAndAnUnknownNameGivesNothing) {
    // Differs from the existing pool by the case of one letter.
    EXPECT_EQ(pool->PopFromPool("timed"), nullptr);
    EXPECT_EQ(pool->PopFromPool("Nothing"), nullptr);
    engine::GameObject* stray = engine::GameObject::Create("stray");
    // A refused object stays with the caller: it is neither switched off nor moved under the pool.
    EXPECT_FALSE(pool->PushToPool("Nothing", stray));
    EXPECT_TRUE(stray->activeSelf()) << "left alone";
    EXPECT_EQ(stray->transform()->parent(), nullptr);
    EXPECT_EQ(units::EffectPool::Show("Nothing", {0, 0, 0}), nullptr);
}

TEST_F(PoolTest, ATimedEffectGoesBackByItselfInGameTimeAndCollectTakesBackTheRest) {
    engine::GameObject* e = pool->PopFromPool("Timed");
    auto* effect = e->AddComponent<units::B_BaseEffect>();
    effect->Time = 1.5f;
    e->SetActive(true);
    // Init comes after the duration is set and the object is active. The game time is counted from
    // here.
    effect->Init();
    engine::GameObject* custom = pool->PopFromPool("Timed");
    auto* kept = custom->AddComponent<units::B_BaseEffect>();
    // Custom turns the automatic return off, so this object stays out until Collect.
    kept->deactvieType = units::B_BaseEffect::DeactvieType::Custom;
    custom->SetActive(true);
    kept->Init();
    // At double speed the 1.5 s effect lasts 0.75 real seconds. After 0.7 the game clock stands at
    // 1.4, after another 0.1 at 1.6.
    engine::Time::SetTimeScale(2);
    h.StepSeconds(0.7);
    EXPECT_TRUE(e->activeSelf()) << "1.4 s of game time";
    h.StepSeconds(0.1);
    EXPECT_FALSE(e->activeSelf()) << "1.5 s of game time at double speed";
    EXPECT_EQ(e->transform()->parent(), pool->transform());
    // Back to normal speed, so that the 3 s below are game seconds, twice the duration of the
    // timed effect.
    engine::Time::SetTimeScale(1);
    h.StepSeconds(3);
    EXPECT_TRUE(custom->activeSelf()) << "its user gives it back";
    pool->Collect();
    EXPECT_FALSE(custom->activeSelf());
    EXPECT_TRUE(pool->GetPoolItem("Timed")->outList.empty());
    // The timed object had returned by itself before Collect ran. A size of 2 shows that it was
    // not put in a second time.
    EXPECT_EQ(pool->GetPoolItem("Timed")->poolList.size(), 2u) << "each object once";
}

TEST(BattlePools, TheBattleHasAPoolOfEveryNameItAsksFor) {
    engine::testing::Harness h;
    engine::GameObject* root = engine::GameObject::Create("root");
    units::EffectPool* pool = units::EffectPool::Create(root->transform(), 1);
    EXPECT_EQ(pool->objectPool.size(), units::kEffectPoolNames.size());
    // Walks the same list the pools are made from, so a name added there is covered without a
    // change here.
    for (std::string_view name : units::kEffectPoolNames) {
        engine::GameObject* go = pool->PopFromPool(name);
        ASSERT_NE(go, nullptr) << name;
        EXPECT_EQ(go->name(), name);
        pool->PushToPool(name, go);
    }
    // The effects the users never push back return by themselves; the others wait for them.
    for (auto [name, timed] : {std::pair{"Ef_Explosion_01", true}, {"expl_03", true}, {"Dead", true},
                               {"GunBullet01", false}, {"BuffText", false}, {"SkillLoad", false}}) {
        engine::GameObject* go = pool->PopFromPool(name);
        // May be null. An object without the effect component counts as one that waits for its
        // user, the same as one set to Custom.
        auto* effect = go->GetComponent<units::B_BaseEffect>();
        EXPECT_EQ(effect != nullptr && effect->deactvieType == units::B_BaseEffect::DeactvieType::Time, timed) << name;
        pool->PushToPool(name, go);
    }
}

// ---------------------------------------------------------------- the ballistic shell

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Gravity is static and shared by all shells. It is saved, set to a known value for the
        // expected speeds, and put back in TearDown.
        saved = units::BallisticBullet::gravity;
        units::BallisticBullet::gravity = {0, -9.81f, 0};
        shell = engine::GameObject::Create("shell")->AddComponent<units::BallisticBullet>();
    }
    void TearDown() override { units::BallisticBullet::gravity = saved; }
    engine::testing::Harness h;
    Vec3 saved;
    units::BallisticBullet* shell = nullptr;
};

// The speed follows from sqrt(d * g / sin(2 * angle)), where d is the horizontal distance plus
// height / tan(angle). For 400 across and 100 up at 50 degrees, d is 400 + 83.9 = 483.9 and the
// speed 69.43.
TEST_F(ShellTest, TheLaunchSpeedReachesThePointAtTheAngle) {
    struct Case {
        Vec3 target;
        float angle;
        float speed;
    };
    const Case cases[] = {{{400, 0, 0}, 50, 63.12f}, {{400, 100, 0}, 50, 69.43f}, {{0, 0, 300}, 45, std::sqrt(300 * 9.81f)}};
    for (const Case& c : cases) {
        const auto v = shell->BallisticVel(c.target, c.angle);
        ASSERT_TRUE(v.has_value());
        EXPECT_NEAR(v->magnitude(), c.speed, 0.01f);
        // Taken over x and z together, because the third case fires along z alone.
        const float horizontal = std::sqrt(v->x * v->x + v->z * v->z);
        EXPECT_NEAR(std::atan2(v->y, horizontal) * 57.29578f, c.angle, 0.01f) << "launched at the angle";
    }
    // At 0 and at 90 degrees sin(2 * angle) is 0, so no finite speed exists and the result is
    // empty.
    EXPECT_FALSE(shell->BallisticVel({400, 0, 0}, 0).has_value());
    EXPECT_FALSE(shell->BallisticVel({400, 0, 0}, 90).has_value());
    // Here d is 10 - 500 / tan(30) = 10 - 866, which is negative, so there is no root to take.
    EXPECT_FALSE(shell->BallisticVel({10, -500, 0}, 30).has_value()) << "the height correction leaves no distance";
}

TEST_F(ShellTest, AShellArrivesOnceNearItsPointWithItsNoseAlongThePath) {
    int arrived = 0;
    bool sawRising = false;
    bool sawFalling = false;
    // A step before Fire must not move the shell.
    shell->Step(0.02f);
    EXPECT_EQ(shell->transform()->localPosition(), Vec3{}) << "not fired: it stays";
    ASSERT_TRUE(shell->Fire({400, 0, 0}, 50, [&] { ++arrived; }));
    // The cap of 2000 steps is 20 s, about twice the flight of 9.9 s, so a shell that misses its
    // point ends the loop instead of hanging the test.
    for (int i = 0; i < 2000 && shell->isPlay; ++i) {
        shell->Step(0.01f);
        // Pitch is kept between 0 and 360: rising lies above 270, falling below 90. The limits of
        // 1 and -1 on the vertical speed leave out the top of the arc, where the pitch passes
        // through 0.
        if (shell->isPlay && shell->velocity.y > 1) sawRising |= shell->pitch > 270 && shell->pitch < 360;
        if (shell->isPlay && shell->velocity.y < -1) sawFalling |= shell->pitch > 0 && shell->pitch < 90;
    }
    EXPECT_EQ(arrived, 1);
    EXPECT_LT(Vec3::Distance(shell->transform()->localPosition(), {400, 0, 0}), units::BallisticBullet::kArrival);
    EXPECT_TRUE(sawRising);
    EXPECT_TRUE(sawFalling);
    // A further step after landing must not call the arrival function again.
    shell->Step(0.01f);
    EXPECT_EQ(arrived, 1) << "once per firing";
}

TEST_F(ShellTest, AShellThatNeverComesCloseEnoughLandsWhenItsFlightTimeIsOver) {
    int arrived = 0;
    ASSERT_TRUE(shell->Fire({400, 0, 0}, 50, [&] { ++arrived; }));
    // Read before the target is moved, so it is the time worked out for the original point.
    const float flight = shell->flightTime;
    EXPECT_GT(flight, 0);
    // The point moved away after the launch: the arc passes 200 units from it.
    shell->targetPos = {400, 0, 200};
    float flown = 0;
    // Three flight times bound the loop in case the shell does not land.
    while (shell->isPlay && flown < flight * 3) {
        shell->Step(0.01f);
        flown += 0.01f;
    }
    EXPECT_EQ(arrived, 1);
    // The tolerance is one step of 0.01 s plus rounding, as the end can only be noticed on a step.
    EXPECT_NEAR(flown, flight, 0.011f);
}

// ---------------------------------------------------------------- the camera

TEST(BattleCamera, ZoomsAreClampedAndTheWayBackTakesItsTime) {
    engine::testing::Harness h;
    engine::GameObject* root = engine::GameObject::Create("root");
    units::CameraController* cam = units::CameraController::Create(root->transform(), nullptr);
    EXPECT_EQ(units::CameraController::Instance, cam);
    struct Case {
        Vec3 point;
        Vec3 rig;
    };
    // x is held between 850 and 1150 and z between -120 and 120, while y is -100 whatever the
    // target's height. The middle case lies inside both ranges and keeps its x and z.
    for (const Case& c : {Case{{2000, 5, -500}, {1150, -100, -120}}, Case{{900, 0, 50}, {900, -100, 50}},
                          Case{{0, 0, 500}, {850, -100, 120}}}) {
        engine::GameObject* at = engine::GameObject::Create("at");
        at->transform()->SetPosition(c.point);
        cam->ZoomIn(at->transform(), 0.2f);
        // A little longer than the 0.2 s of the zoom, so the camera is read at rest.
        h.StepSeconds(0.25);
        EXPECT_NEAR(Vec3::Distance(cam->transform()->position(), c.rig), 0, 0.01f) << c.point.x << "," << c.point.z;
    }
    // The overload for a side needs no target object: it goes to x 1000 and to the near or far
    // limit of z.
    cam->ZoomIn(battle::Side::Alians, 0.2f);
    h.StepSeconds(0.25);
    EXPECT_NEAR(Vec3::Distance(cam->transform()->position(), {1000, -100, -120}), 0, 0.01f);
    cam->ZoomIn(battle::Side::Enemy, 0.2f);
    h.StepSeconds(0.25);
    EXPECT_NEAR(Vec3::Distance(cam->transform()->position(), {1000, -100, 120}), 0, 0.01f);
    cam->ZoomOut(0.2f);
    // Half of the way-back time. Checking here shows that the camera glides to its rest position
    // and does not jump.
    h.StepSeconds(0.1);
    EXPECT_GT(Vec3::Distance(cam->transform()->position(), units::CameraController::kRest), 1) << "under way";
    h.StepSeconds(0.15);
    EXPECT_NEAR(Vec3::Distance(cam->transform()->position(), units::CameraController::kRest), 0, 0.01f);
}

TEST(BattleCamera, AShakeMovesTheCameraInItsPlaneForIntensityOverDecayFrames) {
    engine::testing::Harness h;
    engine::GameObject* root = engine::GameObject::Create("root");
    engine::GameObject* field = engine::GameObject::Create("field");
    // An offset other than zero, so that a field set to the camera's shift alone, without its own
    // place, would show up.
    field->transform()->SetLocalPosition({5, 7, 0});
    units::CameraController* cam = units::CameraController::Create(root->transform(), field->transform());
    engine::Transform* camera = cam->shake->transform();
    const Vec3 rest = camera->localPosition();
    // The intensity starts at 12 and drops by 0.4 a frame, so it lasts 12 / 0.4 = 30 frames.
    cam->Shake(12, 0.4f);
    int moving = 0;
    bool fieldMoved = false;
    for (int i = 0; i < 40; ++i) {
        h.Step();
        // The second condition is needed because the camera may stay slightly off its rest place
        // after the shake, and those frames must not count.
        if (camera->localPosition() != rest && cam->shake->shake_intensity > 0) ++moving;
        EXPECT_EQ(camera->localPosition().y, rest.y) << "never up or down";
        fieldMoved |= field->transform()->localPosition() != Vec3{5, 7, 0};
    }
    EXPECT_NEAR(moving, 30, 1);
    // What remains is the offset of the last frame, no larger than one decay step. The small
    // addition covers rounding.
    EXPECT_LE(Vec3::Distance(camera->localPosition(), rest), 0.4f + 1e-4f);
    EXPECT_TRUE(fieldMoved) << "the drawn field follows the camera";
}

// ---------------------------------------------------------------- badges and labels

class BadgeTest : public UnitRig {
protected:
    // The unit starts with 1000 HP, as the first label test shows, and the fill values below are
    // shares of that.
    void SetUp() override {
        UnitRig::SetUp();
        unit = Unit(Side::Enemy, "ch0001");
        badge = units::Command_CharIcon::Create(unit->transform());
        badge->SetInfo(unit);
    }
    float Fill() const { return badge->_Image_Hp->fillAmount(); }
    bool DeadShown() const { return badge->_ImageDead->gameObject()->activeSelf(); }
    Command* unit = nullptr;
    units::Command_CharIcon* badge = nullptr;
};

// Rounding up keeps a unit with a fraction of a point from reading 0 while it lives: 0.1 shows as
// 1.
TEST_F(BadgeTest, TheHpNumberIsRoundedUpAndGrouped) {
    for (auto [hp, text] : {std::pair{1234.2f, "1,235"}, {1000.0f, "1,000"}, {0.1f, "1"}, {99999.0f, "99,999"}})
        EXPECT_EQ(units::Command_CharIcon::HpText(hp), text) << hp;
    EXPECT_EQ(badge->_Text_Hp->text(), "1,000");
}

TEST_F(BadgeTest, ThePreviewAndTheCooldownFollowTheUnitAndTheClock) {
    // 250 of 1000 HP leaves a fill of 0.75. The preview changes the bar but not the unit's HP.
    badge->SetPreDamage(250);
    EXPECT_FLOAT_EQ(Fill(), 0.75f);
    EXPECT_FALSE(DeadShown());
    // More damage than the unit has stops the bar at 0 and shows the dead mark. A preview of 0
    // takes both back.
    badge->SetPreDamage(5000);
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_TRUE(DeadShown());
    badge->SetPreDamage(0);
    EXPECT_FLOAT_EQ(Fill(), 1);
    // Takes the share that is left, not the share lost.
    badge->SetPreDamageToPer(0.4f);
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
    // A frame in this step must not overwrite the preview with the true HP. In StartBattle, set
    // below, it does.
    controller->cur_step = battle::B_Controller::Step::Targeting;
    h.Step();
    EXPECT_FLOAT_EQ(Fill(), 0.4f) << "outside the playback the preview stays";
    controller->cur_step = battle::B_Controller::Step::StartBattle;
    // With a speed of 10 the cover is 1 - t / 10, held at 0 or above: 0.6 at 4 s, 0 at 10 and at
    // 12. The last pair sets the clock back and gets a full cover again.
    badge->SetSpeed(10);
    for (auto [t, cool] : {std::pair{4.0f, 0.6f}, {10.0f, 0.0f}, {12.0f, 0.0f}, {0.0f, 1.0f}}) {
        battle::B_BattleManager::battle_time = t;
        h.Step();
        EXPECT_NEAR(badge->_Image_Cool->fillAmount(), cool, 1e-5f) << t;
    }
    EXPECT_FLOAT_EQ(Fill(), 1) << "the true HP during the playback";
    // The clock still stands at 0, where the speed of 10 gave a full cover. The 0 below therefore
    // comes from Reset and not from the time.
    badge->Reset();
    h.Step();
    EXPECT_FLOAT_EQ(badge->_Image_Cool->fillAmount(), 0) << "no order this turn";
    // The HP itself is not touched: the state alone makes the badge show 0 and the dead mark.
    unit->state = State::Dead;
    h.Step();
    EXPECT_EQ(badge->_Text_Hp->text(), "0");
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_TRUE(DeadShown());
}

TEST_F(BadgeTest, BuffIconsStandInTheOrderAddedAndLeaveByName) {
    auto atk = Buff(BuffType1::Atk_Up, 0.2f, "sk0001");
    auto def = Buff(BuffType1::Def_Down, 0.1f, "sk0003");
    badge->AddBuff(*atk);
    badge->AddBuff(*def);
    ASSERT_EQ(badge->_Buff_Parent->childCount(), 2);
    EXPECT_EQ(badge->_Buff_Parent->GetChild(0)->gameObject()->name(), "buff_sk0001_Atk_Up");
    EXPECT_EQ(badge->_Buff_Parent->GetChild(1)->gameObject()->name(), "buff_sk0003_Def_Down");
    badge->RemoveBuff(*atk);
    // The second removal finds no icon of that name and must leave the other one alone.
    badge->RemoveBuff(*atk);
    // The children are counted after a frame, not straight after the removal.
    h.Step();
    ASSERT_EQ(badge->_Buff_Parent->childCount(), 1);
    EXPECT_EQ(badge->_Buff_Parent->GetChild(0)->gameObject()->name(), "buff_sk0003_Def_Down");
}

TEST(HitChance, TheLabelIsColouredByTheExactValue) {
    // The colour is chosen from the exact value and the text from the rounded one, so 65.9 reads
    // 66% but is yellow and 32.9 reads 33% in the lowest colour. A value above 100 falls through
    // to that colour too.
    for (auto [v, text] : {std::pair{100.0f, "<color=#00FF00>100%</color>"}, {66.0f, "<color=#00FF00>66%</color>"},
                           {65.9f, "<color=#FFFF00>66%</color>"}, {33.0f, "<color=#FFFF00>33%</color>"},
                           {32.9f, "<color=#FF4000>33%</color>"}, {120.0f, "<color=#FF4000>120%</color>"}})
        EXPECT_EQ(units::Command_Accuracy::GetValue(v), text) << v;
    EXPECT_EQ(units::Command_Accuracy::GetValue(battle::B_BattleManager::HitChance(50, 0)), "<color=#00FF00>100%</color>");
}

TEST(HitChance, ShowRevealsTheLabelAndDismissHidesIt) {
    engine::testing::Harness h;
    engine::GameObject* root = engine::GameObject::Create("root");
    units::Command_Accuracy* label = units::Command_Accuracy::Create(root->transform());
    label->Show(70.0f);
    EXPECT_FLOAT_EQ(label->_Mask->fillAmount(), 0);
    // The reveal is still running at 0.15 s and complete at 0.35 s, so both checks keep clear of
    // its end.
    h.StepSeconds(0.15);
    EXPECT_GT(label->_Mask->fillAmount(), 0);
    EXPECT_LT(label->_Mask->fillAmount(), 1);
    h.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(label->_Mask->fillAmount(), 1);
    EXPECT_EQ(label->_Text->text(), "<color=#00FF00>70%</color>");
    label->Dismiss();
    // Checked without a frame in between: hiding is immediate, unlike the reveal.
    EXPECT_FLOAT_EQ(label->_Mask->fillAmount(), 0);
}

class BuffTextTest : public UnitRig {
protected:
    void SetUp() override {
        UnitRig::SetUp();
        // The list is static. Clearing it before and after keeps label texts from passing between
        // tests.
        units::BuffText::list_localize.clear();
        auto& rows = store->Dic_LocalizeInfo["UNIT_NOTICE"];
        rows = engine::List<Localize_Info>::Empty();
        // Two keys on purpose, so that other kinds can show what a missing row gives. The second
        // language holds a dummy text, which would appear if the wrong column were read.
        for (auto [key, kr] : {std::pair{"uno0004", "방어력 감소"}, {"uno0013", "치명타 증가"}}) {
            Localize_Info l;
            l.key = key;
            l.kr_name = kr;
            l.jp_name = "jp";
            rows.push_back(battle_test::Row(l));
        }
        units::BattleStage::Create(root->transform(), root->transform());
        unit = Unit(Side::Alians, "ch0001");
    }
    void TearDown() override {
        units::BuffText::list_localize.clear();
        UnitRig::TearDown();
    }
    // Labels that went back to the pool still exist but are inactive, so the list is filtered. Its
    // order is that of the hierarchy, and the double pop test relies on it.
    std::vector<units::BuffText*> Shown() const {
        std::vector<units::BuffText*> out;
        for (units::BuffText* b : root->GetComponentsInChildren<units::BuffText>())
            if (b->gameObject()->activeInHierarchy()) out.push_back(b);
        return out;
    }
    Command* unit = nullptr;
};

TEST_F(BuffTextTest, ADoublePopShowsARedSinkingLabelThenAGreenRisingOneAndBothReturn) {
    units::BuffText::PopBuffTextDouble(unit, BuffType1::Def_Down, BuffType1::Cri_Up);
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    // The text is set on a frame, not by the pop itself, so one step comes before the first check.
    h.Step();
    units::BuffText* bad = shown[0];
    units::BuffText* good = shown[1];
    EXPECT_EQ(bad->_Text->text(), "방어력 감소");
    EXPECT_EQ(bad->_Text->color().r, 1);
    EXPECT_EQ(good->_Text->text(), "") << "the second waits a second";
    h.StepSeconds(1.0);
    EXPECT_EQ(good->_Text->text(), "치명타 증가");
    EXPECT_EQ(good->_Text->color().g, 1);
    // Reads the text's own position inside the label. Both labels fit a start at -20, from which
    // one sinks to -40 and the other rises to 0.
    auto y = [](units::BuffText* b) { return dynamic_cast<engine::RectTransform*>(b->_Text->transform())->anchoredPosition().y; };
    EXPECT_NEAR(y(bad), -40, 0.5f) << "sunk by 20";
    h.StepSeconds(1.0);
    EXPECT_NEAR(y(good), 0, 0.5f) << "risen by 20";
    EXPECT_EQ(Shown().size(), 1u) << "the first is back 1.5 s after its text";
    // The second text came after 1 s and stays for 1.5, so it is gone by the 2.6 s reached here.
    h.StepSeconds(0.6);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(bad->_Text->text(), "") << "reset when given back";
}

TEST_F(BuffTextTest, KindsWithoutALabelAreRedAndTheFogHidesUnrevealedEnemies) {
    // A kind without a label also counts as not good, so red is the default colour.
    EXPECT_EQ(units::BuffText::GetBuffText(BuffType1::Hp_Up), "");
    EXPECT_FALSE(units::BuffText::GetBuffGood(BuffType1::Hp_Up));
    EXPECT_FALSE(units::BuffText::GetBuffGood(BuffType1::sk1005));
    EXPECT_TRUE(units::BuffText::GetBuffGood(BuffType1::Temp_Ammo));
    // The fixture's table has two rows and none for this kind. The lookup gives an empty text
    // instead of failing.
    EXPECT_EQ(units::BuffText::GetBuffText(BuffType1::Spy), "") << "a key without a row reads empty";
    Command* enemy = Unit(Side::Enemy, "ch0002");
    EXPECT_NE(units::BuffText::PopBuffText(enemy, BuffType1::Stun, 0), nullptr) << "no fog: every unit";
    EXPECT_EQ(units::BuffText::PopBuffText(static_cast<Command*>(nullptr), BuffType1::Stun, 0), nullptr);
}

TEST_F(BuffTextTest, UnderTheFogOnlyARevealedEnemyGetsItsLabel) {
    ui->_VisionSystem = Fog::Vision::BuildFogOfWar(root->transform());
    ui->_VisionSystem->gameObject()->SetActive(true);
    // Without this the first check below would be about an open field and not about the fog.
    ASSERT_TRUE(ui->FogOfWarOn());
    Command* enemy = Unit(Side::Enemy, "ch0002");
    auto* sight = enemy->_Armory_Obj->AddComponent<Fog::Vision::Vision>();
    // The value is what the label code looks at: with 2 the enemy stays hidden, with 3 it counts
    // as revealed.
    sight->player = 2;
    EXPECT_EQ(units::BuffText::PopBuffText(enemy, BuffType1::Stun, 0), nullptr) << "not yet seen";
    sight->player = 3;
    EXPECT_NE(units::BuffText::PopBuffText(enemy, BuffType1::Stun, 0), nullptr) << "revealed";
    // The test gives the own unit no Vision component and still expects its label.
    EXPECT_NE(units::BuffText::PopBuffText(unit, BuffType1::Stun, 0), nullptr) << "an own unit always";
}

}  // namespace
}  // namespace units_test
