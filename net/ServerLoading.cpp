#include "net/ServerLoading.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace {

engine::Image* Fill(engine::GameObject* go, engine::Color colour) {
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(colour);
    return image;
}

}  // namespace

ServerLoading* ServerLoading::Create(engine::Transform* parent) {
    // A canvas of its own above every screen, popup and the loading scene, so what waits for the
    // server can be neither seen nor touched under it.
    engine::RectTransform* root = engine::RectTransform::Create("ServerLoading", parent);
    auto* canvas = root->gameObject()->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kSortingOrder);
    canvas->SetScaleMode(engine::Canvas::ScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution({720, 1280});
    canvas->SetMatchWidthOrHeight(0.5f);

    // The dimmed backdrop takes every touch while the overlay is up.
    engine::RectTransform* back = engine::RectTransform::Create("_Image_Back", root);
    back->StretchToParent();
    Fill(back->gameObject(), {0, 0, 0, kBackAlpha});
    // A thin orange band across the middle says that something is under way from the first frame.
    engine::RectTransform* effect = engine::RectTransform::Create("_Effect", root);
    effect->SetSizeDelta({720, 6});
    Fill(effect->gameObject(), engine::Color::FromHex(0xF28C28))->SetRaycastTarget(false);

    engine::RectTransform* group = engine::RectTransform::Create("_TectEffectGroup", root);
    group->SetSizeDelta({160, 160});
    group->gameObject()->SetActive(false);
    engine::RectTransform* spinner = engine::RectTransform::Create("_Spinner", group);
    spinner->SetSizeDelta({72, 72});
    Fill(spinner->gameObject(), engine::Color::FromHex(0xF28C28))->SetRaycastTarget(false);
    engine::RectTransform* hub = engine::RectTransform::Create("_Hub", spinner);
    hub->SetSizeDelta({40, 40});
    Fill(hub->gameObject(), engine::Color::FromHex(0x1B2430))->SetRaycastTarget(false);

    auto* overlay = root->gameObject()->AddComponent<ServerLoading>();
    overlay->_Image_Back = back->gameObject();
    overlay->_Effect = effect->gameObject();
    overlay->_TectEffectGroup = group->gameObject();
    overlay->spinner_ = spinner;
    root->gameObject()->SetActive(false);
    return overlay;
}

void ServerLoading::Update() {
    // The spinner turns in real time, so it shows life also while the game's time is stopped.
    if (spinner_ && _TectEffectGroup && _TectEffectGroup->activeSelf()) {
        spin_ = std::fmod(spin_ - kSpinDegreesPerSecond * static_cast<float>(engine::Time::unscaledDeltaTime()), 360.0f);
        spinner_->SetLocalEulerAngles({0, 0, spin_});
    }
}

void ServerLoading::Awake() { Instance = this; }

void ServerLoading::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ServerLoading::OnEnable() {
    if (m_DelayRoutine.valid()) StopRoutine(m_DelayRoutine);
    m_DelayRoutine = StartRoutine(DelayActive(), "ServerLoading.DelayActive");
}

void ServerLoading::OnDisable() {
    if (m_DelayRoutine.valid()) StopRoutine(m_DelayRoutine);
    m_DelayRoutine = {};
    if (_TectEffectGroup) _TectEffectGroup->SetActive(false);
}

engine::Routine ServerLoading::DelayActive() {
    co_await engine::WaitForSeconds(kSpinnerDelaySeconds);
    if (_TectEffectGroup) _TectEffectGroup->SetActive(true);
}

void ServerLoading::SetStartSceneLoadingActive(bool active) {
    if (_Image_Back) _Image_Back->SetActive(active);
    if (_Effect) _Effect->SetActive(active);
}

void ServerLoading::Hold() {
    if (++holds_ == 1) gameObject()->SetActive(true);
}

void ServerLoading::Release() {
    if (holds_ == 0) {
        engine::Log::Error("ServerLoading released more often than held");
        return;
    }
    if (--holds_ == 0) gameObject()->SetActive(false);
}
