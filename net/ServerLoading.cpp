#include "net/ServerLoading.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

ServerLoading* ServerLoading::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("ServerLoading", parent);
    engine::GameObject* back = engine::GameObject::Create("_Image_Back", root->transform());
    engine::GameObject* effect = engine::GameObject::Create("_Effect", root->transform());
    engine::GameObject* group = engine::GameObject::Create("_TectEffectGroup", root->transform());
    group->SetActive(false);
    auto* overlay = root->AddComponent<ServerLoading>();
    overlay->_Image_Back = back;
    overlay->_Effect = effect;
    overlay->_TectEffectGroup = group;
    root->SetActive(false);
    return overlay;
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
