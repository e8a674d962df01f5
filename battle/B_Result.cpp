/*
 * Shows how a battle ended: a victory or defeat banner, then a panel with the player's name, a
 * large illustration and one graph row per commander. SetResult must come before SetSuccess or
 * SetFail, because the Play routine they start builds its rows from the list stored there.
 * TweenGraphChar and GraphCharClick pair list_gchar with list_battle_result by index. Selecting a
 * row swaps the illustration and restarts the SetCharacterImage routine, which animates two
 * stacked pictures.
 */
#include "battle/B_Result.h"

#include "boot/StartServices.h"
#include "data/AmiscAssets.h"
#include "data/EnvelopesActions.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "engine/format/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"

#include <algorithm>
#include <cmath>

namespace battle {

namespace A = Define::Amisc;

namespace {

constexpr engine::Color kAtkColor = PopupLook::kAccent;
// Also the colour of the defeat banner, so a change shows in both places.
constexpr engine::Color kDamColor = engine::Color::FromHex(0xD9534F);
constexpr engine::Color kWinColor = engine::Color::FromHex(0x3CB371);
constexpr engine::Vec2 kIconSize{84, 84};
// Six rows with the layout's gaps take 6 × 108 + 5 × 6 = 678 of the graph panel's 700 units; a
// seventh would not fit.
constexpr float kRowWidth = 108;
// With the bars' base at 120 and two figures of 20 units each at the top, 180 units remain for the
// bars.
constexpr float kRowHeight = 340;
// At its resting half size the banner keeps clear of the screen's right edge.
constexpr float kBannerWidth = 520;
// The bars stand on this line of the row, above the icon and its share.
constexpr float kBarBase = 120;

// A missing widget is passed over, so callers need no test of their own.
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// Changes the alpha alone and keeps the tint the image already has.
void SetAlpha(engine::RawImage* image, float alpha) {
    if (!image) return;
    engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

// Counts are shown whole, with thousands separators.
void WriteWhole(engine::Text* text, float value) {
    // Cuts towards zero instead of rounding, so 1234.9 reads 1,234 and a running count never shows
    // a number it has not reached. The value must fit an int.
    if (text) text->SetText(engine::FormatValue(static_cast<int>(std::trunc(value)), "N0"));
}

engine::RectTransform* Bar(const char* name, engine::Transform* row, float x, engine::Color color) {
    engine::RectTransform* bar = screenui::Panel(name, row, {0.5f, 0}, {x, kBarBase}, {B_Result_GChar::kBarWidth, 0}, color);
    // With the pivot at the foot, a growing height extends the bar upwards only. It starts at
    // height 0 and TweenGraphChar raises it.
    bar->SetPivot({0.5f, 0});
    bar->SetAnchoredPosition({x, kBarBase});
    return bar;
}

// The commander icon of a graph row: portrait, level, selection mark, and a button over it all.
engine::Button* MakeIcon(engine::Transform* parent, Char_Icon& icon) {
    engine::RectTransform* body = screenui::Box("Char_Icon", parent, {0.5f, 0.5f}, {0, 0}, kIconSize);
    body->SetLocalPosition({0, 0, 0});
    body->SetLocalScale({1, 1, 1});
    icon._Parent = body->gameObject();
    // Made before the portrait and so drawn behind it. Being 8 units larger, it shows as a frame 4
    // units wide on each side.
    engine::RectTransform* select = screenui::Panel("_Image_Select", body, {0.5f, 0.5f}, {0, 0}, kIconSize + engine::Vec2{8, 8},
                                                    PopupLook::kAccent);
    icon._Image_Select = select->gameObject()->GetComponent<engine::Image>();
    engine::RectTransform* portrait = screenui::Panel("_Image_Char", body, {0.5f, 0.5f}, {0, 0}, kIconSize, PopupLook::kBorder);
    icon._Image_Char = portrait->gameObject()->GetComponent<engine::Image>();
    icon._Text_Lv = screenui::Label("_Text_Lv", body, {0.5f, 0}, {0, 2}, {kIconSize.x, 22}, 16);
    // Hidden until GraphCharClick selects the row.
    Show(icon._Image_Select, false);
    auto* button = body->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(icon._Image_Char);
    return button;
}

}  // namespace

// ---------------------------------------------------------------- graph row

void B_Result_GChar::RegisterTemplate() {
    if (engine::Templates::Has(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) { return Build(parent)->gameObject(); });
}

B_Result_GChar* B_Result_GChar::Build(engine::Transform* parent) {
    engine::RectTransform* row = screenui::Box("B_Result_GChar", parent, {0.5f, 0.5f}, {0, 0}, {kRowWidth, kRowHeight});
    auto* g = row->gameObject()->AddComponent<B_Result_GChar>();
    g->_Text_Percent = screenui::Label("_Text_Percent", row, {0.5f, 0}, {0, 0}, {kRowWidth, 24}, PopupLook::kSmallSize);
    engine::RectTransform* iconParent = screenui::Box("_Icon_Parent", row, {0.5f, 0}, {0, 30}, kIconSize);
    // Icons are placed at the parent's origin: its centre.
    iconParent->SetPivot({0.5f, 0.5f});
    // 30 + 84 / 2 = 72 is the centre, so the icon spans 30 to 114 and ends just under the bars'
    // base at 120.
    iconParent->SetAnchoredPosition({0, 30 + kIconSize.y / 2});
    g->_Icon_Parent = iconParent;
    g->_ATK_Bar = Bar("_ATK_Bar", row, -9, kAtkColor);
    g->_DAM_Bar = Bar("_DAM_Bar", row, 9, kDamColor);
    g->_Text_ATK = screenui::Label("_Text_ATK", row, {0.5f, 1}, {0, 0}, {kRowWidth, 20}, 15);
    g->_Text_ATK->SetColor(kAtkColor);
    g->_Text_DAM = screenui::Label("_Text_DAM", row, {0.5f, 1}, {0, -20}, {kRowWidth, 20}, 15);
    g->_Text_DAM->SetColor(kDamColor);
    for (engine::Text* t : {g->_Text_ATK, g->_Text_DAM, g->_Text_Percent}) t->SetText("0");
    return g;
}

// Meant to run once per row: each call makes another icon under _Icon_Parent. An id without a
// table row still gets its icon looked up, under the id as given.
void B_Result_GChar::SetInfo(const std::string& cha_id, int cha_level) {
    const Character_Info* row = Define::TableRows::Find(Define::TableRows::Store().List_CharacterInfo,
                                                        [&](const Character_Info& c) { return c.id == cha_id; });
    Icon = {};
    _Button = MakeIcon(_Icon_Parent, Icon);
    if (Icon._Image_Char) {
        // Without its picture the panel colour stays, so a missing icon is seen, not blank.
        if (auto sprite = A::GetCharaterIconSprite(row ? row->id.view() : std::string_view(cha_id))) {
            Icon._Image_Char->SetSprite(std::move(sprite));
            Icon._Image_Char->SetColor({1, 1, 1, 1});
        }
        // The button has no graphic of its own; touches reach it through the portrait, which
        // therefore has to take raycasts.
        Icon._Image_Char->SetRaycastTarget(true);
    }
    if (Icon._Text_Lv) Icon._Text_Lv->SetText("LV." + std::to_string(cha_level));
}

// Call it after SetInfo, which makes the button; before that it does nothing. The number n is
// stored with the listener and handed back at each click, so one handler can serve all rows.
void B_Result_GChar::SetClick(int n, std::function<void(int)> handler) {
    if (!_Button) return;
    _Button->onClick.AddListener([n, handler = std::move(handler)] {
        if (handler) handler(n);
    });
}

// ---------------------------------------------------------------- the screen

namespace {

// A banner group: a decoration band behind two lines of text.
engine::RectTransform* Banner(const char* name, engine::Transform* parent, engine::Color color, const char* title,
                              const char* subtitleKey, engine::Image*& deco, engine::Text*& text01, engine::Text*& text02) {
    // The decoration is made first, so the band and both texts are drawn over it. The pieces are
    // handed back through the reference parameters, which lets both banners fill different
    // widgets.
    engine::RectTransform* group = screenui::Box(name, parent, {0.5f, 0.5f}, {0, 0}, {kBannerWidth, 220});
    deco = screenui::Panel("_Deco", group, {0.5f, 0.5f}, {0, 0}, {kBannerWidth, 220}, PopupLook::kPanel)
               ->gameObject()
               ->GetComponent<engine::Image>();
    screenui::Panel("_Band", group, {0.5f, 0.5f}, {0, -96}, {kBannerWidth, 12}, color);
    text01 = screenui::Label("_Text01", group, {0.5f, 0.5f}, {0, 30}, {kBannerWidth - 20, 110}, 88);
    text01->SetText(title);
    text01->SetColor(color);
    text02 = screenui::Label("_Text02", group, {0.5f, 0.5f}, {0, -52}, {kBannerWidth - 20, 50}, PopupLook::kTitleSize);
    text02->SetText(ui::LabelText(subtitleKey));
    // Stays hidden until SetSuccess or SetFail picks this banner.
    group->gameObject()->SetActive(false);
    return group;
}

}  // namespace

B_Result* B_Result::Build(engine::Transform* parent) {
    engine::RectTransform* root = screenui::Box("B_Result", parent, {0.5f, 0.5f}, {0, 0}, {720, 1280});
    root->StretchToParent();
    // Inactive while the component is added and its widgets are filled; Awake needs
    // _Button_Confirm to be set.
    root->gameObject()->SetActive(false);
    auto* screen = root->gameObject()->AddComponent<B_Result>();
    Widgets& w = screen->widgets;

    engine::RectTransform* back = screenui::Panel("_Background", root, {0.5f, 0.5f}, {0, 0}, {720, 1280},
                                                  engine::Color::FromHex(0x1B2430));
    back->StretchToParent();
    // The screen takes every touch: the field under it is over.
    back->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
    back->gameObject()->SetActive(false);
    w._Background = back->gameObject();

    engine::RectTransform* info = screenui::Box("_Info_Parent", root, {0.5f, 0.5f}, {0, 0}, {720, 1280});
    // One alpha on the group fades the whole panel, whatever it holds.
    w._Info_Parent = info->gameObject()->AddComponent<engine::CanvasGroup>();
    // The back picture is made before the front one at the same place, so the front covers it.
    // SetCharacterImage relies on this stacking.
    w._Info_CharacterBack = screenui::Picture("_Info_CharacterBack", info, {0.5f, 0.5f}, {-96.5f, 170}, {280, 400});
    w._Info_Character = screenui::Picture("_Info_Character", info, {0.5f, 0.5f}, {-96.5f, 170}, {280, 400});
    w._Info_UnionName = screenui::Label("_Info_UnionName", info, {0.5f, 0.5f}, {209.5f, 40}, {300, 30}, PopupLook::kSmallSize);
    w._Info_UnionName->SetColor(PopupLook::kMuted);
    w._Info_UnionName->SetText("");
    w._Info_UserName = screenui::Label("_Info_UserName", info, {0.5f, 0.5f}, {209.5f, 4}, {300, 40}, PopupLook::kTitleSize);
    engine::RectTransform* graph = screenui::Panel("_Graph_Parent", info, {0.5f, 0.5f}, {0, -325}, {700, kRowHeight + 10}, PopupLook::kPanel);
    auto* rows = graph->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    rows->SetSpacing(6);
    rows->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // The layout only places the rows: without stretching or size control they keep their own size
    // and gather in the middle of the panel.
    rows->SetChildForceExpandWidth(false);
    rows->SetChildForceExpandHeight(false);
    rows->SetChildControlWidth(false);
    rows->SetChildControlHeight(false);
    w._Graph_Parent = graph;
    w._Button_Confirm = screenui::Button("_Button_Confirm", info, {0.5f, 0}, {0, 40}, {PopupLook::kButtonWidth, PopupLook::kButtonHeight},
                                         "확인", true);
    info->gameObject()->SetActive(false);

    w._SuccessEff_Parent = Banner("_SuccessEff_Parent", root, kWinColor, "VICTORY", "승리", w._SE_Deco01, w._SE_Text01, w._SE_Text02);
    // The upper band at 96 mirrors the lower one at -96 that Banner makes. Only the victory banner
    // has both.
    w._SE_Deco02 = screenui::Panel("_SE_Deco02", w._SuccessEff_Parent, {0.5f, 0.5f}, {0, 96}, {kBannerWidth, 12}, kWinColor)
                       ->gameObject()
                       ->GetComponent<engine::Image>();
    w._FailEff_Parent = Banner("_FailEff_Parent", root, kDamColor, "DEFEAT", "패배", w._FE_Deco, w._FE_Text01, w._FE_Text02);
    return screen;
}

void B_Result::Awake() {
    if (widgets._Button_Confirm) widgets._Button_Confirm->onClick.AddListener([this] { ConfirmClick(); });
}

// Stores the figures and covers the field; no banner starts here. The list is moved in and
// replaces the one of an earlier call.
void B_Result::SetResult(bool /*win*/, std::vector<ResultData> list_data, const StageClear_Rp& clear_info) {
    gameObject()->SetActive(true);
    if (widgets._Background) widgets._Background->SetActive(true);
    list_battle_result = std::move(list_data);
    result_info = clear_info.game_result;
}

// Expects SetResult to have run, since Play reads its list at once. The object was built inactive,
// so it is switched on before the routine starts.
void B_Result::SetSuccess() {
    gameObject()->SetActive(true);
    Show(widgets._SuccessEff_Parent, true);
    StartRoutine(Play(widgets._SuccessEff_Parent), "SuccessPlay");
}

void B_Result::SetFail() {
    gameObject()->SetActive(true);
    Show(widgets._FailEff_Parent, true);
    StartRoutine(Play(widgets._FailEff_Parent), "FailPlay");
}

// The timeline in seconds: at 0 the rows are filled inside the hidden panel, at 0.5 the banner
// starts to shrink and move to its resting place, at 1 the panel starts to fade in, and at 2 the
// bars grow and the first commander is selected. Each wait equals the length of the tweens started
// before it, so change them together.
engine::Routine B_Result::Play(engine::RectTransform* banner) {
    SetGraphCharInfo();
    SetUserInfo();
    auto shown = engine::WaitForSeconds(0.5);
    co_await shown;
    if (banner) {
        engine::tween::AnchorPos(banner, kBannerRest, 0.5f);
        engine::tween::Scale(banner, engine::Vec3{kBannerScale, kBannerScale, 1}, 0.5f);
    }
    // Set to 0 before the panel is activated, so it does not flash up at full strength ahead of
    // its fade.
    if (widgets._Info_Parent) widgets._Info_Parent->SetAlpha(0);
    auto moved = engine::WaitForSeconds(0.5);
    co_await moved;
    if (widgets._Info_Parent) {
        widgets._Info_Parent->gameObject()->SetActive(true);
        engine::tween::Fade(widgets._Info_Parent, 1, 1);
    }
    auto faded = engine::WaitForSeconds(1);
    co_await faded;
    TweenGraphChar();
    // With an empty list the range test in GraphCharClick turns this into nothing.
    GraphCharClick(0);
}

void B_Result::SetUserInfo() {
    const ServerData* store = ServerData::Instance;
    if (widgets._Info_UserName && store && store->User) widgets._Info_UserName->SetText(store->User->user_nick.str());
}

// Adds rows to list_gchar without removing earlier ones, so it is meant to run once for a result.
void B_Result::SetGraphCharInfo() {
    B_Result_GChar::RegisterTemplate();
    for (size_t i = 0; i < list_battle_result.size(); ++i) {
        engine::GameObject* made = engine::Templates::Instantiate(B_Result_GChar::kTemplate, widgets._Graph_Parent);
        auto* row = made ? made->GetComponent<B_Result_GChar>() : nullptr;
        if (!row) continue;
        made->SetActive(true);
        row->SetInfo(list_battle_result[i].cha_id, list_battle_result[i].cha_level);
        row->SetClick(static_cast<int>(i), [this](int n) {
            B_SoundManager::PlayClick();
            GraphCharClick(n);
        });
        list_gchar.push_back(row);
    }
}

// Both figures share one scale, so a commander's two bars can be compared with each other and with
// every other row. With atk 300, dam 100 and atk 50, dam 150 the largest is 300: the bars reach
// full, a third, a sixth and half height. The sum is 600, which gives shares of 400 / 600 = 67%
// and 200 / 600 = 33%.
void B_Result::TweenGraphChar() {
    float maxAtk = 0, maxDam = 0, sum = 0;
    for (const ResultData& r : list_battle_result) {
        maxAtk = std::max(maxAtk, r.atk);
        maxDam = std::max(maxDam, r.dam);
        sum += r.atk + r.dam;
    }
    const float most = std::max(maxAtk, maxDam);
    // A battle in which nobody dealt or took anything has flat bars and no shares, not a
    // division by zero.
    auto height = [most](float v) { return most > 0 ? v / most * B_Result_GChar::kBarHeight : 0.0f; };
    // The shorter list sets the limit, so neither is read past its end.
    const size_t n = std::min(list_gchar.size(), list_battle_result.size());
    for (size_t i = 0; i < n; ++i) {
        B_Result_GChar* row = list_gchar[i];
        const ResultData& r = list_battle_result[i];
        if (!row) continue;
        struct Side {
            engine::RectTransform* bar;
            engine::Text* text;
            float value;
        };
        for (const Side& s : {Side{row->_ATK_Bar, row->_Text_ATK, r.atk}, Side{row->_DAM_Bar, row->_Text_DAM, r.dam}}) {
            if (s.bar) engine::tween::SizeDelta(s.bar, {B_Result_GChar::kBarWidth, height(s.value)}, 1);
            if (s.text) {
                engine::Text* text = s.text;
                // Counts up from 0 in the same second in which the bar grows, so the number and
                // the bar arrive together.
                engine::tween::Value(text, 0, s.value, 1, [text](float v) { WriteWhole(text, v); });
            }
        }
        if (row->_Text_Percent) {
            // Each share is rounded by itself, so they need not add up to 100: three equal
            // commanders show 33% each.
            const float share = sum > 0 ? (r.atk + r.dam) / sum * 100 : 0.0f;
            row->_Text_Percent->SetText(engine::Composite("{0:N0}%", {share}));
        }
    }
}

void B_Result::GraphCharClick(int i) {
    // The index must exist in both lists, as each is read below; anything else leaves the
    // selection alone.
    if (i < 0 || static_cast<size_t>(i) >= list_gchar.size() || static_cast<size_t>(i) >= list_battle_result.size()) return;
    const auto illustration = A::GetCharacterIlluTexture(list_battle_result[static_cast<size_t>(i)].cha_id);
    for (engine::RawImage* image : {widgets._Info_Character, widgets._Info_CharacterBack})
        if (image) image->SetTexture(illustration);
    // The old mark goes before the new one is set, so picking the selected row again leaves it
    // marked. At the first call there is no old row.
    if (cur_graphchar) Show(cur_graphchar->Icon._Image_Select, false);
    cur_graphchar = list_gchar[static_cast<size_t>(i)];
    if (cur_graphchar) Show(cur_graphchar->Icon._Image_Select, true);
    // The running animation is stopped first, or two routines would drive the same pair of
    // pictures.
    StopRoutine(cha_image_routine);
    cha_image_routine = StartRoutine(SetCharacterImage(), "SetCharacterImage");
}

engine::Routine B_Result::SetCharacterImage() {
    engine::RawImage* front = widgets._Info_Character;
    engine::RawImage* back = widgets._Info_CharacterBack;
    // A restart begins from the first step: the fades and the slide of the run it cut short go.
    for (engine::RawImage* image : {front, back})
        if (image) {
            engine::tween::Kill(image);
            // The fades run on the image and the slide on its RectTransform, so each target has to
            // be killed separately. Stopping the routine does not end tweens it has already
            // started.
            engine::tween::Kill(engine::RectTransform::Of(image->gameObject()));
        }
    engine::RectTransform* frontRect = front ? engine::RectTransform::Of(front->gameObject()) : nullptr;
    engine::RectTransform* backRect = back ? engine::RectTransform::Of(back->gameObject()) : nullptr;
    if (front) {
        front->gameObject()->SetActive(false);
        // Made transparent while hidden, so the fade below starts from nothing.
        SetAlpha(front, 0);
    }
    // The front picture starts exactly over the back one and slides from there to kCharacterX.
    if (frontRect && backRect) frontRect->SetAnchoredPosition(backRect->anchoredPosition());
    if (back) {
        back->gameObject()->SetActive(true);
        engine::tween::NewSequence(back)
            .Append(engine::tween::Fade(back, 0.5f, 0.2f))
            .Append(engine::tween::Fade(back, 1, 0.2f));
    }
    // Matches the flash above, 0.2 down to half and 0.2 back up. A shorter wait would let the next
    // sequence on the back picture overlap this one.
    auto flashed = engine::WaitForSeconds(0.4);
    co_await flashed;
    if (front) {
        front->gameObject()->SetActive(true);
        engine::tween::Fade(front, 1, 0.15f);
    }
    // A delay of 0.1 and a slide of 0.05 end at 0.15 seconds, together with the front picture's
    // fade.
    if (frontRect) engine::tween::AnchorPosX(frontRect, kCharacterX, 0.05f).SetDelay(0.1f);
    // The back picture fades out and returns behind the front one. The routine ends without
    // waiting for this, which is why the next run has to kill leftover tweens itself.
    if (back)
        engine::tween::NewSequence(back)
            .Append(engine::tween::Fade(back, 0, 0.2f))
            .Append(engine::tween::Fade(back, 1, 0.3f));
}

void B_Result::ConfirmClick() {
    B_SoundManager::PlayClick();
    // The effect pool is a service that may be absent, and then there is nothing to collect.
    if (auto* pool = engine::Service<boot::IEffectPool>::Get()) pool->Collect();
    // Ends every running tween, not just those of this screen.
    engine::tween::KillAll();
}

}  // namespace battle
