#pragma once
#include <chrono>

namespace engine {

// Source of real time. The game uses the monotonic clock; tests step a manual one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() = 0;  // seconds
};

class MonotonicClock final : public Clock {
public:
    MonotonicClock() : start_(std::chrono::steady_clock::now()) {}
    double Now() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

class ManualClock final : public Clock {
public:
    double Now() override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0;
};

}  // namespace engine
