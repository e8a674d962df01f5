// The presentation: intro, rewards, records, the selected commander with his EXP, arena points.
#include "campaign/BattleResultPanel.h"

#include "battle/B_BattleManager.h"
#include "battle/B_UIManager.h"
#include "battle/BattleUnit.h"
#include "campaign/ResultPanelDirector.h"
#include "campaign/RewardIcon.h"
#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/Localizing.h"
#include "data/ServerData.h"
#include "data/StageRules.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/B_SoundManager.h"
#include "ui/ScreenLook.h"
#include "ui/TopGoods.h"
#include "ui/effects/IllustrationEntrance.h"
#include "ui/widgets/ItemDetail.h"

#include <algorithm>

namespace campaign {

namespace A = Define::Amisc;

namespace {

// Null widgets are skipped, so callers can pass any field of Widgets without checking it first.
void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
std::string N0(int64_t v) { return engine::FormatValue(v, "N0"); }

constexpr engine::Color kCyan{0, 1, 1, 1};

}  // namespace

// The stage battle's entry to the presentation. The results are stored before the routine starts
// because StageIntro reads them from the members after its waits, and m_Befores is needed again
// whenever another commander is selected. Without units nothing is stored and an intro already
// running goes on.
void BattleResultPanel::SetInfo(STATE state, const std::optional<CharRows>& befores, const std::optional<CharRows>& afters,
                                const std::optional<Units>& cmds, const std::vector<result::RewardGroup>& getIDs) {
    if (!cmds) return;
    m_Befores = befores;
    m_Afters = afters;
    m_Cmds = cmds;
    m_GetIDs = getIDs;
    SetEmblem(state);
    // Two intros at once would both fill the panel, so the earlier one is stopped first.
    if (IsRunning(m_Intro)) StopRoutine(m_Intro);
    m_Intro = StartRoutine(StageIntro(), "BattleResultPanel.StageIntro");
}

// The arena's counterpart. It stores points and the arena record in place of rewards and character
// rows; PvPIntro later hands on a null for the earlier rows.
void BattleResultPanel::SetInfo(STATE state, const std::optional<Units>& cmds, int getPoint,
                                const engine::Ref<UserPvp_Info>& pvpInfo) {
    if (!cmds) return;
    m_Cmds = cmds;
    m_GetPoint = getPoint;
    m_PvpInfo = pvpInfo;
    SetEmblem(state);
    if (IsRunning(m_Intro)) StopRoutine(m_Intro);
    m_Intro = StartRoutine(PvPIntro(), "BattleResultPanel.PvPIntro");
}

void BattleResultPanel::SetEmblem(STATE state) {
    // For any other state the emblems stay as they are; for these three exactly one is switched
    // on.
    if (state != STATE::win && state != STATE::lose && state != STATE::draw) return;
    Show(widgets._RectWin, state == STATE::win);
    Show(widgets._RectDraw, state == STATE::draw);
    Show(widgets._RectLose, state == STATE::lose);
}

void BattleResultPanel::PlayIntroSound() {
    if (!B_SoundManager::Instance) return;
    const bool won = _State == STATE::win;
    // A draw shares the losing sound, and only a win passes the last argument as something other
    // than zero.
    B_SoundManager::Instance->PlaySE(B_SoundManager::SFX_Type::Effect, won ? "batt_win" : "batt_lose", "Explosion",
                                     won ? 6.5f : 0.0f);
}

// The part both intros share. Each awaits it before filling anything, so the content appears only
// after the director has finished and, when the settlement failed, after the alert is closed as
// well.
engine::Routine BattleResultPanel::IntroOpening() {
    PlayIntroSound();
    if (ResultPanelDirector* director = widgets._Director) {
        director->Intro(_State);
        // There is no time limit here: until the director sets _IsEnd, the panel stays unfilled
        // and m_Shown stays false.
        auto ended = engine::WaitUntil([director] { return director->_IsEnd; });
        co_await ended;
    }
    // After a failed settlement the content waits for the error alert's OK.
    if (m_SettleFailed) {
        battle::B_Controller* c = Controller();
        battle::B_UIManager* ui = c ? c->_UIManager : nullptr;
        // Without a controller or a UI manager there is no alert to wait for, and the condition
        // holds at once instead of blocking the intro for good.
        auto closed = engine::WaitUntil([ui] { return !ui || ui->AlertClosed(); });
        co_await closed;
    }
}

engine::Routine BattleResultPanel::StageIntro() {
    co_await IntroOpening();
    ResultPanelDirector* director = widgets._Director;
    const engine::Ref<Stage_Info> stage = BattleStage();
    // Only stages with a map number up to 99 count as campaign here and can light stars: 99 does,
    // 100 does not. A missing stage counts as none.
    const bool campaign = stage && Define::StageRules::MapNumber(stage->map_id.view()) <= 99;
    // Stars only for what the server took: a settlement that failed lit none.
    if (director && campaign && _State == STATE::win && m_Applied) director->SetStar(m_StarCount);
    if (director) director->SetPanel();
    SetTopInfo();
    SetRewardInfo(m_GetIDs);
    // The rows have to be filled before SetMVP runs, because it looks for the row whose _Cmd is
    // the best unit.
    SetRecordInfo(m_Befores ? &*m_Befores : nullptr, m_Cmds ? &*m_Cmds : nullptr);
    SetMVP(m_Cmds ? &*m_Cmds : nullptr);
    if (widgets._TextFuelCost && stage) widgets._TextFuelCost->SetText(N0(stage->use_fuel));
    SetNextButton();
    // Set last, so whoever sees the flag finds every part of the screen filled.
    m_Shown = true;
}

// The arena's course has no stars, rewards, fuel cost or next button. As in StageIntro, the
// records come before SetMVP and m_Shown comes last.
engine::Routine BattleResultPanel::PvPIntro() {
    co_await IntroOpening();
    if (ResultPanelDirector* director = widgets._Director) director->SetPanel();
    SetTopInfo();
    SetRecordInfo(nullptr, m_Cmds ? &*m_Cmds : nullptr);
    SetGetInfo(m_GetPoint);
    // Without an arena record the total texts keep what they show, while the points of this battle
    // are still written.
    if (m_PvpInfo) SetTotalInfo(*m_PvpInfo);
    SetMVP(m_Cmds ? &*m_Cmds : nullptr);
    m_Shown = true;
}

void BattleResultPanel::SetTopInfo() {
    if (!widgets._TopGoods) return;
    widgets._TopGoods->SetButtonAction();
    widgets._TopGoods->RefreshGoods(true);
}

void BattleResultPanel::SetRewardInfo(const std::vector<result::RewardGroup>& getIDs) {
    if (getIDs.empty() || !widgets._RewardContent) return;
    // The cap is also the size of _RewardIcon, so the loop below cannot index past it.
    const int shown = std::min<int>(static_cast<int>(getIDs.size()), kRewardCells);
    // Five cells fit the strip as built; from six on it takes its content's width.
    if (static_cast<int>(getIDs.size()) >= kWideStrip) {
        // Cells stand 8 apart, so n cells need n sizes and n - 1 gaps: six cells take 6 * kSize +
        // 40, and ten groups are cut to eight and take 8 * kSize + 56.
        const float width = shown * RewardIcon::kSize + (shown - 1) * 8.0f;
        widgets._RewardContent->SetSizeDelta({width, widgets._RewardContent->sizeDelta().y});
    }
    const float width = widgets._RewardContent->sizeDelta().x;
    const float step = RewardIcon::kSize + 8;
    // Centres the row around x = 0: three cells land at -step, 0 and +step, four at -1.5, -0.5,
    // 0.5 and 1.5 steps.
    const float first = -(shown - 1) * step / 2;
    for (int i = 0; i < shown; ++i) {
        // A cell built by an earlier call is used again, so refilling the strip does not stack new
        // cells on old ones.
        RewardIcon* cell = _RewardIcon[i] ? _RewardIcon[i] : RewardIcon::Build(widgets._RewardContent);
        _RewardIcon[i] = cell;
        // The lower bound keeps a cell's left edge from passing the strip's left edge. In a
        // widened strip the bound equals the first cell's own position, so it shifts nothing
        // there.
        cell->_Parent->SetAnchoredPosition({std::max(first + i * step, -width / 2 + RewardIcon::kSize / 2), 0});
        cell->OnSetDetail = [this](engine::RectTransform* at, const std::string& id) { SetDetailInfo(at, id); };
        cell->OnReSetDetail = [this] { ResetDetail(); };
        cell->SetInfo(getIDs[i].id, getIDs[i].count);
    }
    m_RewardCount = shown;
}

// Every row receives the same totals, so they are summed over all units before the first row is
// filled. With units that dealt 300 and 100, both rows get 400 as the first total. The second
// total sums HitAmount in the same way.
void BattleResultPanel::SetRecordInfo(const CharRows* befores, const Units* cmds) {
    CharRecode::Totals totals{0, 0};
    if (cmds) {
        for (const battle::BattleUnit* u : *cmds) {
            if (!u) continue;
            totals[0] += static_cast<float>(u->attack_Amount);
            totals[1] += static_cast<float>(result::HitAmount(*u));
        }
    }
    const std::vector<bool> flags = result::LevelUpFlags(befores, cmds);
    for (int i = 0; i < kRecordRows; ++i) {
        CharRecode* row = _RecordItem[i];
        if (!row) continue;
        if (cmds && i < static_cast<int>(cmds->size())) {
            // The flags run parallel to the units; an index beyond them counts as no level-up.
            row->SetInfo((*cmds)[i], totals, i < static_cast<int>(flags.size()) && flags[i]);
        } else {
            // Rows beyond the last unit are given a null unit, so with four units the last two
            // rows hold nobody from an earlier fill.
            row->SetInfo(nullptr, totals, false);
        }
    }
}

void BattleResultPanel::SetMVP(const Units* cmds) {
    if (!cmds || cmds->empty()) return;
    const int best = result::MvpIndex(*cmds);
    // A negative index means no best unit was found, and the current selection stays.
    if (best < 0) return;
    battle::BattleUnit* unit = (*cmds)[best];
    CharRecode* row = nullptr;
    for (CharRecode* r : _RecordItem)
        if (r && r->_Cmd == unit) row = r;
    // If no row holds the unit, row is still null and OnChangeCharInfo returns without changing
    // anything.
    OnChangeCharInfo(unit, row);
}

// Moves the selection to a commander: the row's mark first, then the illustration, then the
// details, EXP and voice. A missing unit, row or command_info stops it before anything has
// changed.
void BattleResultPanel::OnChangeCharInfo(battle::BattleUnit* cmd, CharRecode* recode) {
    if (!cmd || !recode || !cmd->command_info) return;
    SetSelect(recode);
    const auto& info = cmd->command_info;
    if (info->char_info) {
        // An entrance still running for the previous commander would go on animating the same two
        // images.
        if (IsRunning(m_CharIllRoutine)) StopRoutine(m_CharIllRoutine);
        m_CharIllRoutine = StartRoutine(SetCharIllInfo(info->char_info->id.str()), "BattleResultPanel.SetCharIllInfo");
    }
    // Without an inventory row there is no level, name or EXP to show, and the victory voice is
    // skipped too.
    if (!info->char_inven) return;
    SetCharInfo(*info->char_inven);
    // EXP belongs to stage battles only. The earlier row is looked up by the inventory seq, which
    // tells one owned unit from another.
    if (IsStage()) SetExpInfo(result::BeforeOf(m_Befores ? &*m_Befores : nullptr, info->char_inven->seq), *info->char_inven);
    if (_State == STATE::win && B_SoundManager::Instance && info->char_info)
        B_SoundManager::Instance->PlayVoice(info->char_info->id.str(), Define::VoiceType::Victory, 0);
}

// The old mark goes off before the new one goes on, so selecting the same row again leaves it
// marked. Null just clears the selection.
void BattleResultPanel::SetSelect(CharRecode* recode) {
    if (m_SelectedRecode) m_SelectedRecode->SetSelect(false);
    m_SelectedRecode = recode;
    if (recode) recode->SetSelect(true);
}

void BattleResultPanel::SetSelect(const battle::BattleUnit* cmd) {
    for (CharRecode* r : _RecordItem) {
        if (r && r->_Cmd == cmd) {
            SetSelect(r);
            return;
        }
    }
}

// The id is taken by value because the caller passes a temporary; the routine's frame keeps its
// own copy for as long as it runs.
engine::Routine BattleResultPanel::SetCharIllInfo(std::string char_id) {
    engine::RawImage* illu = widgets._Image_Character;
    engine::RawImage* back = widgets._Image_CharacterBack;
    if (!illu || !back) co_return;
    illu->SetTexture(A::GetCharacterIlluTexture(char_id));
    back->SetTexture(A::GetCharacterIlluTexture(char_id));
    co_await ui::effects::IllustrationEntrance(illu, back);
}

void BattleResultPanel::SetCharInfo(const UserCharInven_Info& row) {
    const ServerData* store = ServerData::Instance;
    const Character_Info* info = nullptr;
    // The first match wins. If the character is not in the store, the grade and property pictures
    // stay unchanged, while level and name still come from the inventory row.
    if (store)
        for (const auto& c : store->List_CharacterInfo)
            if (c && c->id == row.cha_id && !info) info = c.get();
    if (info) {
        if (widgets._ImageGrade) widgets._ImageGrade->SetTexture(A::GetRatingTexture(info->rating_id.view()));
        if (widgets._ImageProperty) widgets._ImageProperty->SetTexture(A::GetPropertyTexture(info->property_id.view()));
    }
    if (widgets._TextLevel) widgets._TextLevel->SetText("Lv." + std::to_string(row.level));
    if (widgets._TextName) {
        A::SetLocalizedText(widgets._TextName, result::Upright(A::GetLocalizedString(Define::Localized::CHA, row.cha_id.view(), false),
                                                               Define::Localizing::IsJapanese()));
    }
}

void BattleResultPanel::SetExpInfo(const StageClearChar_Info* before, const UserCharInven_Info& after) {
    if (!ServerData::Instance) return;
    // The last argument is true only for a win whose answer was applied; a lost, drawn or failed
    // battle passes false.
    SetExpRoutine(result::PlanExp(*ServerData::Instance, before, after, _State == STATE::win && m_Applied));
}

void BattleResultPanel::SetExpRoutine(const result::ExpShow& show) {
    engine::Text* gain = widgets._TextExpGet;
    engine::Text* exp = widgets._TextExp;
    engine::Image* fill = widgets._ImageExpFill;
    // Tweens and the bar routine of the commander selected before must end first, or they would
    // keep writing over the new values.
    for (engine::Component* c : std::initializer_list<engine::Component*>{gain, exp, fill})
        if (c) engine::tween::Kill(c);
    if (IsRunning(m_ExpRoutine)) StopRoutine(m_ExpRoutine);
    if (gain) {
        gain->SetText("EXP+0");
        engine::tween::Count(gain, 0, show.gain, kExpTween, [gain](int v) { gain->SetText("EXP+" + N0(v)); });
    }
    if (exp) {
        // A need of zero or less means there is no next level to count towards, so the text is
        // fixed.
        if (show.need > 0) {
            const std::string need = N0(static_cast<int64_t>(show.need));
            exp->SetText("(0/" + need + ")");
            engine::tween::Count(exp, 0, show.inLevel, kExpTween, [exp, need](int v) { exp->SetText("(" + N0(v) + "/" + need + ")"); });
        } else {
            exp->SetText("EXP Max");
        }
    }
    if (!fill) return;
    if (show.levelUps >= 1) {
        // The bar sweeps from empty to full once per level gained, then from empty to the final
        // fill. Two level-ups and a final fill of 0.3 make three runs of 0.2 seconds. The values
        // are passed as parameters, not captured, because captures would be gone with the
        // temporary lambda while the routine still runs.
        m_ExpRoutine = StartRoutine(
            [](engine::Image* bar, int runs, float end) -> engine::Routine {
                for (int i = 0; i < runs; ++i) {
                    bar->SetFillAmount(0);
                    engine::tween::FillAmount(bar, 1, kExpTween);
                    // The next run resets the bar to zero, so this one has to finish first.
                    auto run = engine::WaitForSeconds(kExpTween);
                    co_await run;
                }
                bar->SetFillAmount(0);
                engine::tween::FillAmount(bar, end, kExpTween);
            }(fill, show.levelUps, show.FinalFill()),
            "BattleResultPanel.ExpRoutine");
    } else if (show.gain > 0 && show.fraction >= 0) {
        // EXP gained within one level sweeps up from empty. With no gain or a negative fraction,
        // the branch below sets the bar without motion.
        fill->SetFillAmount(0);
        engine::tween::FillAmount(fill, show.fraction, kExpTween);
    } else {
        fill->SetFillAmount(show.FinalFill());
    }
}

void BattleResultPanel::SetGetInfo(int point) {
    engine::Text* text = widgets._TextGetPT;
    if (!text) return;
    // N0 brings the minus sign itself, so only zero and above get a plus: 12 shows as +12, 0 as
    // +0.
    A::SetLocalizedText(text, point < 0 ? N0(point) : "+" + N0(point));
    text->SetColor(point == 0 ? kCyan : point < 0 ? screenui::kDown : screenui::kUp);
}

void BattleResultPanel::SetTotalInfo(const UserPvp_Info& pvpInfo) {
    if (widgets._TextTotalPT) A::SetLocalizedText(widgets._TextTotalPT, N0(pvpInfo.pvp_point));
    if (widgets._TextTotalWin) A::SetLocalizedText(widgets._TextTotalWin, std::to_string(pvpInfo.win_count));
    if (widgets._TextTotalConWin) A::SetLocalizedText(widgets._TextTotalConWin, std::to_string(pvpInfo.continued_win_count));
}

void BattleResultPanel::SetPvPInfo(int point, const UserPvp_Info& pvpInfo) {
    SetGetInfo(point);
    SetTotalInfo(pvpInfo);
}

void BattleResultPanel::SetDetailInfo(engine::RectTransform* cell, const std::string& id) {
    ItemDetail* detail = widgets._Detail;
    if (!detail || !detail->_Parent || !cell) return;
    detail->SetInfo(id);
    engine::RectTransform* frame = detail->_Parent;
    frame->SetPosition(cell->position());
    const engine::Vec3 at = frame->localPosition();
    // Moves the frame up from the cell's centre by 0.6 of its own height plus half the cell's. A
    // frame 200 high over a cell 100 high rises by 170, which with centred pivots leaves a gap of
    // 20.
    frame->SetLocalPosition({at.x, at.y + 0.6f * frame->sizeDelta().y + 0.5f * cell->sizeDelta().y, at.z});
    // ResetDetail switches off the frame, so it has to be switched on again here along with the
    // detail itself.
    frame->gameObject()->SetActive(true);
    detail->gameObject()->SetActive(true);
}

void BattleResultPanel::ResetDetail() {
    if (widgets._Detail && widgets._Detail->_Parent) widgets._Detail->_Parent->gameObject()->SetActive(false);
}

}  // namespace campaign
