/*
 * Builds the blueprint-making popup and the puzzle cell, and runs one making as a chain of
 * coroutines. A press on the making button starts WaitAgree, which checks the piece count and asks
 * the player; a yes leads to MakingComplete, which calls the server and stores its reply in
 * ServerData, then awaits MakingEffect for the video. Since each step awaits the next, the result
 * popup opens only once the video is over. The piece count is not kept in the popup but worked out
 * from ServerData each time it is needed.
 */
#include "armory/BlueprintGachaPopup.h"

#include "armory/ArmoryWorkSteps.h"
#include "net/Routes.h"
#include "net/Server.h"
#include "ui/B_SoundManager.h"
#include "ui/ButtonAlert.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"
#include "ui/effects/EffectSupport.h"

#include "data/AmiscAssets.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"

#include <algorithm>

namespace A = Define::Amisc;
namespace routes = net::routes;
using Define::TableRows;

namespace armory {

int CheckMakeCount(const engine::Ref<UserBpPuzzleInven_Info>& p) {
    if (!p) return 0;
    // The scarcest piece sets the limit: counts 3, 1, 4, 2, 2, 5, 1, 6, 2 give 1, and a single
    // missing piece gives 0. The leading 99999 takes part in the minimum and so acts as the cap.
    return std::min({99999, p->pz_1, p->pz_2, p->pz_3, p->pz_4, p->pz_5, p->pz_6, p->pz_7, p->pz_8, p->pz_9});
}

}  // namespace armory

// ---- piece ----

BlueprintPiece* BlueprintPiece::Build(engine::Transform* parent) {
    engine::RectTransform* root = screenui::Panel("BlueprintPiece", parent, {0.5f, 0.5f}, {0, 0}, {120, 120}, engine::Color::FromHex(0x1B2430));
    auto* piece = root->gameObject()->AddComponent<BlueprintPiece>();
    // Both pictures share one place and size, so when SetAmount hides _Image_On the cell still has
    // _Image_Off to show.
    piece->_Image_Off = screenui::Picture("_Image_Off", root, {0.5f, 0.5f}, {0, 0}, {110, 110});
    piece->_Image_On = screenui::Picture("_Image_On", root, {0.5f, 0.5f}, {0, 0}, {110, 110});
    piece->_Text_Num = screenui::Label("_Text_Num", root, {0, 1}, {4, -4}, {40, 26}, PopupLook::kSmallSize);
    piece->_Text_Amount = screenui::Label("_Text_Amount", root, {1, 0}, {-64, 4}, {60, 26}, PopupLook::kSmallSize);
    return piece;
}

void BlueprintPiece::SetInfo(int num) {
    if (_Text_Num) _Text_Num->SetText(std::to_string(num));
    if (_Image_On) _Image_On->SetTexture(A::GetPuzzlePiece(num, true));
    if (_Image_Off) _Image_Off->SetTexture(A::GetPuzzlePiece(num, false));
}

void BlueprintPiece::SetAmount(int amount) {
    if (amount == 0) {
        if (_Image_On) _Image_On->gameObject()->SetActive(false);
        return;
    }
    if (_Image_On) _Image_On->gameObject()->SetActive(true);
    if (_Text_Amount) _Text_Amount->SetText("x" + std::to_string(amount));
}

// ---- popup ----

BlueprintGachaPopup* BlueprintGachaPopup::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, 480);
    auto* popup = f.root->AddComponent<BlueprintGachaPopup>();
    PopupLook::Title(f, ui::LabelText("설계도 제작"));
    engine::RectTransform* on = screenui::Panel("_Obj_BlueprintOn", f.box, {0.5f, 0.5f}, {0, 30}, {220, 220}, {0.95f, 0.55f, 0.16f, 0.35f});
    popup->_Obj_BlueprintOn = on->gameObject();
    screenui::Picture("Blueprint", f.box, {0.5f, 0.5f}, {0, 30}, {180, 180})->SetTexture(A::GetBlueprintIconTexture("ab0001"));
    popup->_Text_Count = screenui::Label("_Text_Count", f.box, {0.5f, 0.5f}, {0, -110}, {300, 40}, PopupLook::kTitleSize);
    popup->_Button_Close = PopupLook::BottomButton(f, "_Button_Close", "닫기", -140, false);
    popup->_Button_Making = PopupLook::BottomButton(f, "_Button_Making", "제작", 140, true);
    // The video over the whole screen, off until a making plays it.
    engine::RectTransform* screen = engine::RectTransform::Create("_Video", f.root->transform());
    screen->StretchToParent();
    auto* picture = screen->gameObject()->AddComponent<engine::RawImage>();
    // The picture itself takes no presses; touches during the video are held off by MakingEffect
    // through SetInput.
    picture->SetRaycastTarget(false);
    popup->_Video = screen->gameObject()->AddComponent<engine::VideoPlayer>();
    popup->_Video->SetTargetImage(picture);
    screen->gameObject()->SetActive(false);
    return popup;
}

void BlueprintGachaPopup::RegisterTemplate() {
    // Makes repeated calls harmless: the template is registered once.
    if (engine::Templates::Has(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) { return Build(parent)->gameObject(); });
}

std::filesystem::path BlueprintGachaPopup::VideoPath() { return engine::Application::persistentDataPath() / kVideo; }

void BlueprintGachaPopup::Init() {
    // Expects one call per popup, as each call adds another listener to both buttons.
    if (_Button_Close) _Button_Close->onClick.AddListener([this] { CloseClick(); });
    if (_Button_Making) _Button_Making->onClick.AddListener([this] { MakingClick(); });
}

void BlueprintGachaPopup::Open() { gameObject()->SetActive(true); }

void BlueprintGachaPopup::Dismiss() { gameObject()->SetActive(false); }

// Without ServerData the count is 0, which WaitAgree treats as too few pieces.
int BlueprintGachaPopup::CheckMakeCount() const {
    const ServerData* store = ServerData::Instance;
    return store ? armory::CheckMakeCount(store->User_BpPuzzleInfo) : 0;
}

void BlueprintGachaPopup::SetInfo() {
    const int n = CheckMakeCount();
    // "N0" groups thousands and shows no decimals, so 1234 reads "1,234".
    if (_Text_Count) _Text_Count->SetText(engine::FormatValue(n, "N0"));
    if (_Obj_BlueprintOn) _Obj_BlueprintOn->SetActive(n != 0);
}

void BlueprintGachaPopup::CloseClick() {
    B_SoundManager::PlayClick();
    if (PopupManager::Instance) PopupManager::Instance->ClosePopup();
}

void BlueprintGachaPopup::MakingClick() {
    B_SoundManager::PlayClick();
    // A new try replaces an earlier one left waiting by a refused request.
    if (IsRunning(run_)) StopRoutine(run_);
    // The handle covers the whole chain, because WaitAgree awaits the later steps; Running()
    // therefore stays true through the question, the request and the video.
    run_ = StartRoutine(WaitAgree(), "WaitAgree");
}

engine::Routine BlueprintGachaPopup::WaitAgree() {
    PopupManager* popups = PopupManager::Instance;
    if (!popups) co_return;
    // Checked before the question, so without a full set the player gets the alert and no request
    // is sent.
    if (CheckMakeCount() == 0) {
        popups->OpenAlert("설계도 조각 부족", "");
        co_return;
    }
    // Written through the pointer given to Ask while this routine waits; it lives in the
    // coroutine's frame and so outlasts the wait. It starts false, so an unanswered question
    // counts as a no.
    bool yes = false;
    auto asked = armory::Ask("설계도 조각 사용 경고", &yes);
    co_await asked;
    if (!yes) co_return;
    auto made = MakingComplete();
    co_await made;
}

engine::Routine BlueprintGachaPopup::MakingComplete() {
    ServerData* store = ServerData::Instance;
    if (!store || !store->User || !Server::Instance) co_return;
    auto reply = Server::Instance->Call(routes::url_blueprint_gacha, {store->User->user_id.str()});
    std::optional<BlueprintGacha_Rp> rp = co_await reply;
    // Any other code was shown by the server client: nothing stored, no video.
    if (!rp) co_return;
    // The reply's records replace the stored ones whole; no pieces are subtracted here.
    // user_bp_info is moved out, so rp must not be read for it afterwards.
    store->User_BpPuzzleInfo = rp->user_puzzle_info;
    store->List_User_Blueprint = std::move(rp->user_bp_info);
    m_WonId = rp->get_bp_id;

    isEffEnd = false;
    auto video = MakingEffect();
    co_await video;
    // MakingEffect sets the flag when the video is over; clearing it here leaves it false until
    // the next making.
    isEffEnd = false;
    ui::feed::Rows<Blueprint_Info> won;
    if (auto row = TableRows::FindRef(store->List_Blueprint, [&](const Blueprint_Info& b) { return b.id == m_WonId; })) won.push_back(row);
    // A won id the tables lack is shown as nothing rather than as an empty blueprint.
    else TableRows::ReportMissing("Blueprint_Info", m_WonId);
    // Opened in both cases, with the one won row or with an empty list.
    if (PopupManager::Instance) PopupManager::Instance->OpenDecomposeResult(won);
    // Refreshes the count and the highlight from the pieces stored above.
    SetInfo();
}

engine::Routine BlueprintGachaPopup::MakingEffect() {
    // Pairs with SetInput(true) below. Both paths, with and without a video player, reach that
    // call; an early return added between them would leave touches off.
    effects::SetInput(false);
    B_SoundManager* sound = B_SoundManager::Instance;
    if (_Video) {
        _Video->url = VideoPath().string();
        if (sound) {
            // The music stops first because the video's sound then goes out through the sound
            // manager's own audio source.
            sound->StopBGM();
            _Video->SetAudioTarget(sound->GetAudioSource());
        }
        _Video->gameObject()->SetActive(true);
        _Video->Prepare();
        // The wait conditions capture this local pointer instead of the popup.
        engine::VideoPlayer* player = _Video;
        // Play comes only after preparation is done, so the routine yields here until the player
        // reports ready.
        auto prepared = engine::WaitUntil([player] { return player->isPrepared(); });
        co_await prepared;
        player->Play();
        // A file that cannot be read reports its end at once.
        auto ended = engine::WaitUntil([player] { return player->isPrepared() && !player->isPlaying(); });
        co_await ended;
    }
    effects::SetInput(true);
    if (_Video) {
        _Video->Stop();
        _Video->gameObject()->SetActive(false);
    }
    isEffEnd = true;
    // Brings back the music that was stopped for the video.
    if (sound) sound->PlayBGM("M02", 0);
}
