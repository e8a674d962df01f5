/*
 * Holds one handle per side panel and the index of the open one, -1 meaning none. Opening goes
 * through CloseSide first, so a side without an object ends with no side open.
 */
#include "ui/SideManager.h"

#include "ui/BaseSide.h"

#include "engine/core/Log.h"

void SideManager::OnDestroy() {
    // Another manager may have taken Instance in its Awake; then it must stay.
    if (Instance == this) Instance = nullptr;
}

void SideManager::SetSide(Define::MainSide side, BaseSide* object) {
    const int i = static_cast<int>(side);
    if (i >= 0 && i < kSideCount) _MainSide[static_cast<size_t>(i)] = object;
}

BaseSide* SideManager::GetSide() const {
    if (Cur_Side < 0 || Cur_Side >= kSideCount) return nullptr;
    return _MainSide[static_cast<size_t>(Cur_Side)].Get();
}

void SideManager::OpenMainSide(Define::MainSide side) {
    const int i = static_cast<int>(side);
    if (i < 0 || i >= kSideCount) {
        engine::Log::Error("SideManager: no side {}", i);
        return;
    }
    CloseSide();
    BaseSide* next = _MainSide[static_cast<size_t>(i)].Get();
    if (!next) {
        engine::Log::Warning("SideManager: side {} has no object", i);
        return;
    }
    Cur_Side = i;
    next->Open();
}

void SideManager::CloseSide() {
    if (Cur_Side == -1) return;
    BaseSide* open = GetSide();
    // Cleared before Dismiss, so a call back into CloseSide from there returns at once.
    Cur_Side = -1;
    if (open) open->Dismiss();
}

bool SideManager::PressBackOfOpenSide() {
    BaseSide* open = GetSide();
    if (!open) return false;
    if (engine::Button* b = open->_Button_Back._Button_Background.Get()) {
        b->Press();
    } else {
        open->OnBack();
    }
    return true;
}
