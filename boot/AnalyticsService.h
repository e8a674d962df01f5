/*
 * Defines the interface through which events, the user id and user properties leave the logger,
 * and an implementation that writes them to a file. Callers depend on the abstract class, so
 * another service can be passed in without changing them.
 */
#pragma once
// The analytics service as AnalyticsLogger uses it, and its local stand-in.
#include "boot/EventsFile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct AnalyticsParameter {
    std::string name;
    // Whoever reads the value has to ask which alternative it holds; text is written quoted,
    // integers as plain JSON numbers.
    std::variant<std::string, int64_t> value;
};

class AnalyticsService {
public:
    // The logger owns its service through a pointer to this base, so deletion needs the virtual
    // destructor.
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

// Writes every call to the events file:
//   {"service":"analytics","event":"Login","params":{"SignUpMethod":"","Date":"2026-01-02 10:11:12"}}
//   {"service":"analytics","user_id":"<hex>"}
//   {"service":"analytics","user_property":"UserLevel","value":"1"}
class EventsFileAnalytics final : public AnalyticsService {
public:
    explicit EventsFileAnalytics(EventsFile file) : file_(std::move(file)) {}

    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserId(std::string_view id) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

private:
    EventsFile file_;
};
