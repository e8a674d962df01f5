#pragma once
// The home screen's side panels: at most one open, no history.
#include "ui/Define_Panel.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <array>

class BaseSide;

class SideManager : public engine::Behaviour {
public:
    static inline SideManager* Instance = nullptr;
    static constexpr int kSideCount = static_cast<int>(Define::MainSide::Max);

    std::array<engine::Handle<BaseSide>, kSideCount> _MainSide{};
    int Cur_Side = -1;

    void SetSide(Define::MainSide side, BaseSide* object);

    void OpenMainSide(Define::MainSide side);
    void OpenMail() { OpenMainSide(Define::MainSide::Mail); }
    void OpenFriend() { OpenMainSide(Define::MainSide::Friend); }
    void OpenUnion() { OpenMainSide(Define::MainSide::Union); }
    void OpenDispatch() { OpenMainSide(Define::MainSide::Dispatch); }
    void CloseSide();
    // The open side; null when none is.
    BaseSide* GetSide() const;
    // The home screen's back key: presses the open side's background, as a touch there would.
    // False when no side is open.
    bool PressBackOfOpenSide();

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override;
};
