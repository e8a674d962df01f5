// The start screen's presentation: logos, title, loading bar, touch prompt, intro video, back key.
#include "boot/StartPanel.h"

#include "boot/StartServices.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/format/Format.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/B_SoundManager.h"
#include "ui/ButtonAlert.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"

#include <cmath>

namespace {

constexpr engine::Color kHexaOff{0, 0, 0, 1};
constexpr engine::Color kHexaOn{0, 1, 1, 1};

// Ignores a missing image, so callers need no check. The delay counts from the call, which lets
// several fades of one image be laid out in time up front.
void FadeImage(engine::Image* image, float alpha, float seconds, float delay = 0) {
    if (!image) return;
    engine::tween::Fade(image, alpha, seconds).SetDelay(delay);
}

}  // namespace

std::string StartPanel::Text(const std::string& key) const { return ui::GetText(key); }

void StartPanel::Init() {
    // The button only sets a flag; IntroVideo polls it and does the actual stopping.
    if (widgets._ButtonIntroSkip) {
        engine::Handle<StartPanel> self(this);
        widgets._ButtonIntroSkip->onClick.AddListener([self] {
            if (StartPanel* panel = self.Get()) panel->isIntroEnd = true;
        });
    }
    CreateHexa(kHexaCount);
}

// Every showing starts the boot from the beginning, so an earlier agreement to the warning is
// forgotten first.
void StartPanel::Resume() {
    isWarningAgree = false;
    StartRoutine(StartGame(), "StartPanel.StartGame");
}

void StartPanel::Open() { gameObject()->SetActive(true); }
void StartPanel::Dismiss() { gameObject()->SetActive(false); }

// Stays suspended until the player answers; any answer but Agree leaves the game running.
engine::Routine StartPanel::BackKey() {
    PopupManager* popups = PopupManager::Instance;
    if (!popups) co_return;
    ButtonAlert::Question q = popups->OpenButtonAlert("종료팝업", "");
    auto answered = engine::WaitUntil([q] { return q.answered(); });
    co_await answered;
    if (q.isAgree() == ButtonAlert::Check::Agree) engine::Application::Quit();
}

void StartPanel::InitLogo(std::shared_ptr<engine::Sprite> sprite) {
    if (widgets._Image_TitleLogo) widgets._Image_TitleLogo->SetSprite(sprite);
    if (widgets._Image_LogoWhite) widgets._Image_LogoWhite->SetSprite(std::move(sprite));
}

void StartPanel::CreateHexa(int count) {
    // A row that already has this many hexagons is kept as it is; any other count destroys the old
    // ones and builds anew.
    if (static_cast<int>(widgets._HexaArr.size()) == count) return;
    if (!widgets._RectHexaParent) {
        engine::Log::Error("the start screen has no place for its hexagons");
        return;
    }
    for (engine::Image* old : widgets._HexaArr) {
        if (old) engine::Destroy(old->gameObject());
    }
    widgets._HexaArr.assign(static_cast<size_t>(count), nullptr);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Hexa", widgets._RectHexaParent->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta({14, 16});
        // Steps of 15 centre the row of 45: the first sits at -330, the last at -330 + 15 * 44 =
        // 330. Odd ones drop by 8, half their height, which gives the zigzag.
        rt->SetAnchoredPosition({-330.0f + 15.0f * static_cast<float>(i), i % 2 == 0 ? 0.0f : -8.0f});
        auto* image = go->AddComponent<engine::Image>();
        image->SetColor(kHexaOff);
        widgets._HexaArr[static_cast<size_t>(i)] = image;
    }
}

void StartPanel::ResetHexa() {
    for (engine::Image* hexa : widgets._HexaArr) {
        if (hexa) hexa->SetColor(kHexaOff);
    }
}

void StartPanel::SetLoadingBar(std::function<void()> progress) {
    // Cleared before the routine starts, or the loop would see the previous stage's flag and end
    // without polling. The segment gauge uses the same flag, so a bar and a gauge cannot run
    // independently.
    isLoading = false;
    ResetHexa();
    if (progress) StartRoutine(LoadingBarLoop(std::move(progress)), "StartPanel.LoadingBar");
}

// `progress` has to report through SetLoadingBarGage, which sets isLoading once the stage is full.
// The wait after that last call keeps the full bar visible for about 0.1 s before it is hidden.
engine::Routine StartPanel::LoadingBarLoop(std::function<void()> progress) {
    if (widgets._RectLoadingBarParent) widgets._RectLoadingBarParent->SetActive(true);
    while (!isLoading) {
        progress();
        co_await engine::WaitForSeconds(0.1);
    }
    if (widgets._RectLoadingBarParent) widgets._RectLoadingBarParent->SetActive(false);
}

// Builds the line as text, percentage, count: 0.5 with 3 of 6 gives the text followed by
// "(50%)(3/6)".
void StartPanel::SetLoadingBarGage(double percent, int currCount, int MaxCount, bool isPerShow,
                                   const std::string& msg) {
    const double hundred = percent * 100.0;
    std::string count;
    if (MaxCount != -1) count = engine::Composite("({0}/{1})", {currCount, MaxCount});
    std::string shown;
    // From 99.9 up the stage counts as complete, so a sum such as 0.9995 does not leave the bar
    // hanging. NaN, as from 0/0, would fail the comparison and pass for complete, hence the
    // separate test.
    if (hundred < 99.9 || std::isnan(percent)) {
        const std::string per = isPerShow ? engine::Composite("({0:N0}%)", {hundred}) : "";
        shown = Text(msg) + per + count;
    } else {
        isLoading = true;
        shown = Text(msg) + (isPerShow ? "(100%)" : "") + count;
    }
    if (widgets._TextLoading) {
        widgets._TextLoading->SetText(std::move(shown));
        widgets._TextLoading->SetFont(ui::GetFont());
    }
    const double n = static_cast<double>(widgets._HexaArr.size());
    for (size_t i = 0; i < widgets._HexaArr.size(); ++i) {
        // Hexagon i lights when 45 * percent exceeds i: at 0.5 that is 22.5, so 0 to 22 light, 23
        // in all. They are only switched on here; ResetHexa darkens them between stages.
        if (widgets._HexaArr[i] && n * percent > static_cast<double>(i)) widgets._HexaArr[i]->SetColor(kHexaOn);
    }
}

// Shows the bar without a polling loop, so it stays up until a later bar stage completes and hides
// it.
void StartPanel::SetOnlyLoadingText(const std::string& msg) {
    if (widgets._RectLoadingBarParent) widgets._RectLoadingBarParent->SetActive(true);
    ResetHexa();
    if (widgets._TextLoading) {
        widgets._TextLoading->SetText(Text(msg));
        widgets._TextLoading->SetFont(ui::GetFont());
    }
}

// Queues the whole sequence and returns at once. Logo 1 fades in until 1.5 s and out until 2.5 s;
// logo 2 fades in until 4 s and out until 5 s, so a caller must wait 5 s to see it all.
void StartPanel::PlayLogos() {
    FadeImage(widgets._Image_Logo1, 1, 1.5f);
    FadeImage(widgets._Image_Logo1, 0, 1, 1.5f);
    FadeImage(widgets._Image_Logo2, 1, 1.5f, 2.5f);
    FadeImage(widgets._Image_Logo2, 0, 1, 4);
}

void StartPanel::PlayTitleImage() {
    if (!widgets._Image_TitelImage) return;
    FadeImage(widgets._Image_TitelImage, 1, 2);
    engine::tween::LocalMoveX(widgets._Image_TitelImage->transform(), -400, 2.5f);
}

// The white logo flashes up at 1.5 s, over the last half second of the title logo's fade;
// PlayTitleMusic fades it out again.
void StartPanel::PlayTitleLogo() {
    FadeImage(widgets._Image_TitleLogo, 1, 2);
    FadeImage(widgets._Image_LogoWhite, 1, 0.1f, 1.5f);
}

void StartPanel::PlayTitleMusic() {
    if (B_SoundManager* sound = B_SoundManager::Instance; sound && widgets._BGM) sound->PlayBGM(widgets._BGM, 0);
    FadeImage(widgets._Image_LogoWhite, 0, 0.8f);
}

void StartPanel::ShowTouch() {
    if (widgets._Image_Touch) {
        widgets._Image_Touch->gameObject()->SetActive(true);
        // Loops without end, so the prompt keeps pulsing until the tween is killed.
        engine::tween::Fade(widgets._Image_Touch, 1, 1).SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (widgets._Image_TouchBack) {
        widgets._Image_TouchBack->gameObject()->SetActive(true);
        FadeImage(widgets._Image_TouchBack, 1, 2);
    }
}

// The cover fades in, the video picture is switched on behind it, and the cover fades out again
// while the video is prepared. Then it waits for the end or a skip, puts the screen back and
// restarts the music.
engine::Routine StartPanel::IntroVideo() {
    if (widgets._ImageIntroFade) {
        widgets._ImageIntroFade->gameObject()->SetActive(true);
        engine::Handle<StartPanel> self(this);
        engine::tween::Fade(widgets._ImageIntroFade, 1, 1).OnComplete([self] {
            StartPanel* panel = self.Get();
            if (panel && panel->widgets._ImageRenderer) panel->widgets._ImageRenderer->gameObject()->SetActive(true);
        });
        // The picture becoming active is the sign that the first fade is over; without a picture
        // there is nothing to wait for.
        auto shown = engine::WaitUntil([this] { return !widgets._ImageRenderer || widgets._ImageRenderer->gameObject()->activeSelf(); });
        co_await shown;
        engine::tween::Fade(widgets._ImageIntroFade, 0, 1).OnComplete([self] {
            StartPanel* panel = self.Get();
            if (panel && panel->widgets._ImageIntroFade) panel->widgets._ImageIntroFade->gameObject()->SetActive(false);
        });
    } else if (widgets._ImageRenderer) {
        widgets._ImageRenderer->gameObject()->SetActive(true);
    }
    if (B_SoundManager* sound = B_SoundManager::Instance) sound->StopBGM();
    // Cleared only now, so a skip pressed during the opening fade does not count.
    isIntroEnd = false;
    if (widgets._Video) {
        widgets._Video->SetTargetTexture(widgets._VideoTexture.get());
        widgets._Video->SetAudioTarget(B_SoundManager::Instance ? B_SoundManager::Instance->GetAudioSource() : nullptr);
        widgets._Video->Prepare();
        auto prepared = engine::WaitUntil([this] { return widgets._Video->isPrepared(); });
        co_await prepared;
        widgets._Video->Play();
        // Prepared but no longer playing means the video ran to its end; the flag covers the skip
        // button.
        auto over = engine::WaitUntil([this] { return (widgets._Video->isPrepared() && !widgets._Video->isPlaying()) || isIntroEnd; });
        co_await over;
    } else {
        engine::Log::Error("the start screen has no video player: the intro is skipped");
    }
    if (widgets._ImageIntroFade) {
        // A quick skip can come while the cover is still fading. The tween is killed first, or it
        // would go on overwriting the alpha set below.
        engine::tween::Kill(widgets._ImageIntroFade);
        engine::Color c = widgets._ImageIntroFade->color();
        c.a = 0;
        widgets._ImageIntroFade->SetColor(c);
    }
    if (widgets._ImageRenderer) widgets._ImageRenderer->gameObject()->SetActive(false);
    if (widgets._Video) widgets._Video->Stop();
    // Set on every path, also after a natural end or without a player, for whoever waits on the
    // flag.
    isIntroEnd = true;
    if (B_SoundManager* sound = B_SoundManager::Instance; sound && widgets._BGM) sound->PlayBGM(widgets._BGM, 0);
}

// ---- the segment gauge (kept for the screens that reuse the start panel's look) ----

void StartPanel::SetLoading(std::function<void()> action) {
    isLoading = false;
    if (action) StartRoutine(LoadingGageLoop(std::move(action)), "StartPanel.LoadingGage");
}

engine::Routine StartPanel::LoadingGageLoop(std::function<void()> action) {
    // The display and the edge spin run beside this loop, and all three end when SetLoadingGage
    // sets isLoading.
    StartRoutine(GageDisplay(), "StartPanel.GageDisplay");
    while (!isLoading) {
        action();
        co_await engine::WaitForSeconds(0.1);
    }
}

engine::Routine StartPanel::GageDisplay() {
    if (widgets._Obj_LoadingGage) widgets._Obj_LoadingGage->SetActive(true);
    StartRoutine(EdgeSpin(), "StartPanel.EdgeSpin");
    auto done = engine::WaitUntil([this] { return isLoading; });
    co_await done;
    // Switches the segments off so that the next showing does not start with a full gauge.
    for (engine::Image* segment : widgets._Image_Full) {
        if (segment) segment->gameObject()->SetActive(false);
    }
    if (widgets._Obj_LoadingGage) widgets._Obj_LoadingGage->SetActive(false);
}

engine::Routine StartPanel::EdgeSpin() {
    // Lives in the coroutine's frame, so the reference held by `apply` stays valid across the
    // waits. The two edges start half a turn apart and keep that distance.
    float y[2] = {0, 180};
    auto apply = [this, &y] {
        for (size_t i = 0; i < widgets._Image_DecoEdge.size() && i < 2; ++i) {
            if (widgets._Image_DecoEdge[i]) widgets._Image_DecoEdge[i]->SetLocalEulerAngles({0, y[i], 0});
        }
    };
    apply();
    while (!isLoading) {
        co_await engine::WaitForSeconds(0.01);
        // 4 degrees a step makes a full turn in 90 steps, at least 0.9 s.
        y[0] += 4;
        y[1] += 4;
        apply();
    }
}

void StartPanel::SetLoadingGage(double percent) {
    // Here percent runs from 0 to 100, not as the fraction SetLoadingBarGage takes. NaN is again
    // kept from passing as complete.
    if (percent < 99.9 || std::isnan(percent)) {
        if (widgets._Text_LoadingPercent) widgets._Text_LoadingPercent->SetText(engine::Composite("{0:N0}%", {percent}));
    } else {
        if (widgets._Text_LoadingPercent) widgets._Text_LoadingPercent->SetText("100%");
        isLoading = true;
    }
    for (size_t i = 0; i < widgets._Image_Full.size(); ++i) {
        // One segment for each 8 percent: 50 gives 6.25, so segments 0 to 6 are on. Unlike the
        // hexagons, segments also go off when the value falls.
        if (widgets._Image_Full[i]) widgets._Image_Full[i]->gameObject()->SetActive(percent * 0.125 > static_cast<double>(i));
    }
}
