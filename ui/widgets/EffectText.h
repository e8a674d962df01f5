#pragma once
// A pooled floating text: the message it holds, its slot in the pool, and its play sequence.
#include "engine/core/Behaviour.h"

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

enum class POOLTYPE { once = 0, multi = 1 };

namespace floating {
enum class MsgKind { Int, Float, String, Other };
// string literals and views count as strings; int and float only as themselves.
template <typename T>
constexpr MsgKind KindOf() {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, int>) return MsgKind::Int;
    else if constexpr (std::is_same_v<U, float>) return MsgKind::Float;
    else if constexpr (std::is_convertible_v<const U&, std::string_view>) return MsgKind::String;
    else return MsgKind::Other;
}
// Shortest text that reads back as the same float ("1.5", "0.1").
std::string FloatText(float f);
}  // namespace floating

class EffectText : public engine::Behaviour {
public:
    int _Index = -1;
    float m_InitFontSize = 0;
    int m_NMsg = 0;
    float m_FMsg = 0;
    std::optional<std::string> m_StrMsg;
    engine::RoutineHandle m_PlayRoutine;

    template <typename T>
    void Play(const T& msg, POOLTYPE PoolType, std::function<void()> action);

    virtual void SetStandard() = 0;

    template <typename T>
    bool CheckType() const {
        constexpr auto kind = floating::KindOf<T>();
        if constexpr (kind == floating::MsgKind::Int) return m_NMsg != 0;
        else if constexpr (kind == floating::MsgKind::Float) return m_FMsg != 0;
        else if constexpr (kind == floating::MsgKind::String) return m_StrMsg.has_value();
        else return false;
    }

    // Captures what the text needs from its parts; runs once, at the latest when the pool makes it.
    void Prepare() {
        if (prepared_) return;
        prepared_ = true;
        Capture();
    }
    void Awake() override { Prepare(); }
    void OnDisable() override;

protected:
    virtual void Capture() {}
    virtual engine::Routine PlayRoutine(std::string text, std::function<void()> endAction) = 0;

private:
    bool prepared_ = false;
    void Restart(std::string shown, std::function<void()> action);
};

template <typename T>
void EffectText::Play(const T& msg, POOLTYPE PoolType, std::function<void()> action) {
    StopRoutine(m_PlayRoutine);
    constexpr auto kind = floating::KindOf<T>();
    if constexpr (kind == floating::MsgKind::Int) {
        m_NMsg = PoolType == POOLTYPE::once ? m_NMsg + msg : msg;
        Restart(std::to_string(m_NMsg), std::move(action));
    } else if constexpr (kind == floating::MsgKind::Float) {
        m_FMsg = PoolType == POOLTYPE::once ? m_FMsg + msg : msg;
        Restart(floating::FloatText(m_FMsg), std::move(action));
    } else if constexpr (kind == floating::MsgKind::String) {
        m_StrMsg = std::string(std::string_view(msg));
        Restart(*m_StrMsg, std::move(action));
    }
}
