/*
 * Checks the pictures made from the fog grid and the choice between the fog and night looks.
 * UpdateTexture hands a grid to a texture and the next frame draws it, so the tests call it, step,
 * and then read pixels back. The red channel tells the state of a cell, and with interpolation on
 * it moves there over several frames. The later tests build the whole fog object and follow its
 * drifting pattern and the weather ids that switch it.
 */
#include "FogRig.h"

#include "battle/B_UIManager.h"
#include "battle/fog/FogOfWar.h"
#include "battle/fog/VisionTexture.h"
#include "data/StageTables.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Fog::Vision::VisionMatrix;
using Fog::Vision::VisionSystem;
using Fog::Vision::VisionTerrainTexture;
using Fog::Vision::VisionTexture;

namespace {

// One step of an 8-bit colour channel. A value such as 0.5 falls between two steps (127.5 of 255),
// so pixels are compared with this tolerance.
constexpr float kByte = 1.0f / 255.0f;

// Four cells in a row: seen now, seen before, never seen, seen now by the enemy only.
class FogTexture : public ::testing::Test {
protected:
    engine::testing::Harness h{engine::testing::HarnessOptions{}};
    VisionMatrix grid;
    VisionTexture* texture = nullptr;

    void SetUp() override {
        grid.Init(4, 1, 0, 0);
        // Cell 1 is lit first and then cleared, which leaves it remembered but dark. The order
        // matters: a ClearValues after the lines below would put out cells 0 and 3 as well.
        grid.SetVisible(1, 1, 0);
        grid.ClearValues();
        grid.SetVisible(1, 0, 0);
        grid.SetVisible(2, 3, 0);
        engine::GameObject* go = engine::GameObject::Create("FogTexture");
        texture = go->AddComponent<VisionTexture>();
        // Has to be set before Create, which sizes the sprite through it.
        texture->_spriteRenderer = go->AddComponent<engine::SpriteRenderer>();
        texture->Create(4, 1, {10, 20});
    }
    std::vector<float> Reds() const {
        std::vector<float> r;
        for (int i = 0; i < 4; ++i) r.push_back(texture->_texture->GetPixel(i, 0).r);
        return r;
    }
    // The size check comes first because the loop indexes both lists by the length of one. As a
    // fatal assertion it leaves this helper, not the calling test.
    static void ExpectNear(const std::vector<float>& got, const std::vector<float>& want, const std::string& what) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], kByte) << what << " cell " << i;
    }
};

TEST_F(FogTexture, OnePointFilteredPixelPerCellCoversTheGrid) {
    const auto& tex = *texture->_texture;
    EXPECT_EQ(tex.width(), 4);
    EXPECT_EQ(tex.height(), 1);
    EXPECT_EQ(tex.filterMode, engine::FilterMode::Point);
    EXPECT_EQ(tex.wrapMode, engine::WrapMode::Clamp);
    const engine::Vec2 size = texture->_spriteRenderer->size();
    const engine::Vec3 scale = texture->_spriteRenderer->transform()->localScale();
    // Size and scale are checked as a product, so it does not matter which of them carries the
    // extent: 4 cells of 10 make 40, and 1 cell of 20 makes 20.
    EXPECT_FLOAT_EQ(size.x * scale.x, 40);
    EXPECT_FLOAT_EQ(size.y * scale.y, 20);
    // Before any grid is given every cell shows the never-seen colour.
    EXPECT_EQ(tex.GetPixel(0, 0), engine::Color::black());
}

TEST_F(FogTexture, TheRedChannelCarriesSeenSeenBeforeAndNeverSeen) {
    struct Case {
        const char* name;
        bool previous;
        int players;
        std::vector<float> reds;
    };
    // Red is 1 for a cell seen now, 0.5 for one seen before and 0 otherwise. With players 3 the
    // enemy's bit counts too, so the last cell goes from 0 to 1.
    const Case cases[] = {
        {"own view", true, 1, {1, 0.5f, 0, 0}},
        {"without the memory of cells seen before", false, 1, {1, 0, 0, 0}},
        {"both sides' view", true, 3, {1, 0.5f, 0, 1}},
    };
    for (const Case& c : cases) {
        // One texture serves all the cases, so the memory switch is set again for each before the
        // grid is handed over.
        texture->SetPreviousVision(c.previous);
        texture->UpdateTexture(grid, c.players);
        h.Step();
        ExpectNear(Reds(), c.reds, c.name);
    }
}

// Tells two counters apart: redrawCount goes up when the picture is worked out again, revision
// when pixels are written. Handing over the same grid raises the first and leaves the second.
TEST_F(FogTexture, AStillGridIsNotRedrawn) {
    texture->UpdateTexture(grid, 1);
    h.Step();
    const int redraws = texture->redrawCount();
    const uint64_t revision = texture->_texture->revision();
    h.StepFrames(3);
    EXPECT_EQ(texture->redrawCount(), redraws);
    texture->UpdateTexture(grid, 1);
    h.Step();
    EXPECT_EQ(texture->redrawCount(), redraws + 1);
    EXPECT_EQ(texture->_texture->revision(), revision) << "unchanged pixels are not written again";
}

TEST_F(FogTexture, WithInterpolationOnlyTheRedChannelFadesIn) {
    texture->SetColorInterpolation(true);
    EXPECT_TRUE(texture->ColorInterpolation());
    EXPECT_FLOAT_EQ(texture->_interpolateColorSpeed, VisionTexture::_defaultInterpolationColorSpeed);
    texture->UpdateTexture(grid, 1);
    h.Step(0.05);
    const engine::Color first = texture->_texture->GetPixel(0, 0);
    // The pixel starts black, so one frame of 0.05 s at a speed of 6 takes red 0.3 of the way to
    // 1.
    EXPECT_NEAR(first.r, 0.05f * 6, kByte);
    EXPECT_NEAR(first.g, 1, kByte) << "green, blue and alpha jump";
    EXPECT_NEAR(first.b, 1, kByte);
    std::vector<float> reds{first.r};
    for (int f = 0; f < 4; ++f) {
        h.Step(0.05);
        reds.push_back(texture->_texture->GetPixel(0, 0).r);
    }
    // Steps of a fixed 0.3 would reach 1 by the fourth frame and stand still. Red must still be
    // rising and below 1 after five, so each frame covers a share of what is left.
    for (size_t i = 1; i < reds.size(); ++i) EXPECT_GT(reds[i], reds[i - 1]) << "frame " << i;
    EXPECT_LT(reds.back(), 1);
    h.StepSeconds(3);
    EXPECT_NEAR(texture->_texture->GetPixel(0, 0).r, 1, kByte);
    EXPECT_NEAR(texture->_texture->GetPixel(1, 0).r, 0.5f, kByte);
    const int redraws = texture->redrawCount();
    // A fade that covers a share of the rest gets ever closer to its target, so it needs a
    // definite end; without one these frames would go on redrawing.
    h.StepFrames(3);
    EXPECT_EQ(texture->redrawCount(), redraws) << "a finished fade stops redrawing";
    texture->SetColorInterpolation(false);
    EXPECT_FALSE(texture->ColorInterpolation());
}

TEST_F(FogTexture, TheTerrainPictureShowsTheGroundLevels) {
    VisionMatrix ground;
    ground.Init(4, 1, 0, 0);
    // Cell 0 keeps the level it has after Init and gives the first blue. Levels 2 and 7 share one,
    // so levels above 2 do not need a colour of their own to be drawn.
    ground.SetGround(1, 0, 1);
    ground.SetGround(2, 0, 2);
    ground.SetGround(3, 0, 7);
    engine::GameObject* go = engine::GameObject::Create("Terrain");
    auto* terrain = go->AddComponent<VisionTerrainTexture>();
    terrain->Create(4, 1, {1, 1});
    // Unlike the fog picture, which starts black, this one starts fully transparent.
    EXPECT_EQ(terrain->_texture->GetPixel(0, 0), engine::Color::clear());
    terrain->UpdateTexture(ground);
    h.Step();
    const float blues[] = {0.2f, 0.6f, 0.8f, 0.8f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(terrain->_texture->GetPixel(i, 0).b, blues[i], kByte) << i;
}

class FogLooks : public ::testing::Test {
protected:
    engine::testing::Harness h;
    // Must stay below the harness: members are initialised in the order they are declared, and
    // building the fog creates engine objects.
    VisionSystem* system = Fog::Vision::BuildFogOfWar(nullptr);

    // Reads the renderer object's own switch, whatever the state of its parents.
    bool FogShown() const { return system->m_FogRenderer->gameObject()->activeSelf(); }
    bool NightShown() const { return system->m_NightRenderer->gameObject()->activeSelf(); }
    float Offset() const {
        return system->m_FogRenderer->GetComponent<Fog::Vision::FogMaterial>()->GetTextureOffset("_FogTex").x;
    }
};

TEST_F(FogLooks, TheFogPatternDriftsOneWidthEveryFiveSeconds) {
    system->gameObject()->SetActive(true);
    system->SetFog();
    EXPECT_TRUE(FogShown());
    EXPECT_FALSE(NightShown());
    // The offset is the time passed divided by five: 0.1 + 2.5 s gives 0.52, a further 2.3 s gives
    // 0.98, and the last 0.2 s makes 1.02, which wraps round to 0.02.
    h.Step(0.1);
    h.StepSeconds(2.5);
    EXPECT_NEAR(Offset(), 0.52f, 0.03f);
    const auto* material = system->m_FogRenderer->GetComponent<Fog::Vision::FogMaterial>();
    EXPECT_FLOAT_EQ(material->GetTextureOffset("_FogTex").y, Offset()) << "the drift is diagonal";
    h.StepSeconds(2.3);
    EXPECT_GT(Offset(), 0.9f);
    h.StepSeconds(0.2);
    EXPECT_LT(Offset(), 0.2f) << "back to the start after five seconds";
    system->SetNight();
    EXPECT_TRUE(NightShown());
    EXPECT_FALSE(FogShown());
}

TEST_F(FogLooks, TheWeatherSwitchesTheFogOn) {
    struct Case {
        const char* name;
        std::vector<std::string> ids;
        bool on;
        bool fog;
        bool night;
    };
    // The ids are taken in slot order and the last one with a look of its own wins. In the last
    // row wt0008 follows the fog and leaves it in place, as wt0001 leaves the fog off.
    const Case cases[] = {
        {"clear", {"wt0001", "", ""}, false, false, false},
        {"fog", {"wt0001", "wt0003", ""}, true, true, false},
        {"night", {"", "", "wt0011"}, true, false, true},
        {"fog then night: the later one shows", {"wt0003", "wt0011", ""}, true, false, true},
        {"night then fog", {"wt0011", "wt0003", "wt0008"}, true, true, false},
    };
    for (const Case& c : cases) {
        // Each case gets a fog and a UI of its own, so a look switched on by an earlier row cannot
        // pass for this one's result.
        VisionSystem* fog = Fog::Vision::BuildFogOfWar(nullptr);
        engine::GameObject* go = engine::GameObject::Create("UI");
        auto* ui = go->AddComponent<battle::B_UIManager>();
        ui->_VisionSystem = fog;
        auto weather = std::make_shared<Weather_Info>();
        weather->wt_id_1 = c.ids[0];
        weather->wt_id_2 = c.ids[1];
        weather->wt_id_3 = c.ids[2];
        ui->SetWeather(weather);
        EXPECT_EQ(ui->FogOfWarOn(), c.on) << c.name;
        EXPECT_EQ(fog->m_FogRenderer->gameObject()->activeSelf(), c.fog) << c.name;
        EXPECT_EQ(fog->m_NightRenderer->gameObject()->activeSelf(), c.night) << c.name;
    }
}

}  // namespace
