/*
 * Keeps the chosen key and its order, and drives the board on which they are picked. Start wires
 * the buttons and selects key 0 without notifying the owner. A click on the current key toggles
 * the board; a click on a board key goes through SetCurrType, which copies the key's state into
 * _CurrType, and then raises OnStateChage. Update closes the board on a release elsewhere, with
 * m_IsOpen guarding the release that opened it.
 */
#include "ui/widgets/StateDropDown.h"

#include "ui/UiServices.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void StateDropDown::Start() {
    // The highest valid state: two order labels give 1, so the states run 0, 1, 0. An empty list
    // gives -1, which keeps the state at 0.
    m_StateMax = static_cast<int>(_StateArr.size()) - 1;
    if (_CurrType._Button) _CurrType._Button->onClick.AddListener([this] { OnClickCurr(); });
    for (size_t i = 0; i < _TypeArr.size(); ++i) {
        if (_TypeArr[i]._Button) {
            const int idx = static_cast<int>(i);
            _TypeArr[i]._Button->onClick.AddListener([this, idx] { OnClickBoardButton(idx); });
        }
    }
    ShowBoard(false);
    SetCurrType(0);
}

const std::string& StateDropDown::StateLabel(int state) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return state >= 0 && state < static_cast<int>(_StateArr.size()) ? _StateArr[static_cast<size_t>(state)] : none;
}

bool StateDropDown::boardShown() const { return _StateBoard && _StateBoard->gameObject()->activeSelf(); }

void StateDropDown::ShowBoard(bool show) {
    if (_StateBoard) _StateBoard->gameObject()->SetActive(show);
}

void StateDropDown::SetCurrType(int TypeIdx) {
    if (TypeIdx < 0 || TypeIdx >= static_cast<int>(_TypeArr.size())) return;
    const StateButton& key = _TypeArr[static_cast<size_t>(TypeIdx)];
    sortType = TypeIdx;
    _CurrType._State = key._State;
    _CurrType.phrase = key.phrase;
    if (_CurrType._TextType) _CurrType._TextType->SetText(ui::LabelText(key.phrase));
    if (_CurrType._TextState) _CurrType._TextState->SetText(StateLabel(_CurrType._State));
}

void StateDropDown::OnClickCurr() {
    if (boardShown()) {
        ShowBoard(false);
        return;
    }
    ShowBoard(true);
    m_IsOpen = true;
    // Each key shows the order that choosing it will give.
    for (size_t i = 0; i < _TypeArr.size(); ++i) {
        StateButton& key = _TypeArr[i];
        int label = 0;
        if (static_cast<int>(i) == sortType) {
            label = key._State == 0 ? 1 : 0;
        } else {
            // Keys other than the current one lose their order each time the board opens, so
            // switching to one starts at state 0.
            key._State = 0;
        }
        if (key._TextState) key._TextState->SetText(StateLabel(label));
    }
}

void StateDropDown::OnClickBoardButton(int TypeIdx) {
    if (TypeIdx < 0 || TypeIdx >= static_cast<int>(_TypeArr.size())) return;
    if (TypeIdx == sortType) {
        StateButton& key = _TypeArr[static_cast<size_t>(TypeIdx)];
        // The step is made on the entry in _TypeArr, and SetCurrType below copies it to _CurrType;
        // in the other order the button would show the old state.
        key._State = key._State >= m_StateMax ? 0 : key._State + 1;
    }
    SetCurrType(TypeIdx);
    // Raised after SetCurrType, so a listener already reads the new sortType and state.
    OnStateChage.Invoke();
    ShowBoard(false);
}

void StateDropDown::Update() {
    if (engine::Input::primaryUp()) {
        // The release of the tap that opened the board must not close it.
        if (boardShown() && !m_IsOpen) ShowBoard(false);
        m_IsOpen = false;
    }
}

void StateDropDown::OnDisable() {
    ShowBoard(false);
    m_IsOpen = false;
}
