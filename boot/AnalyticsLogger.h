#pragma once
#include "net/Services.h"
// Records named events and user properties with the analytics service at fixed moments of the
// game. Nothing here reaches the player, and nothing sent names the account: the user id (a
// guest's whole credential) and social ids travel as SHA-256 hex.
#include "boot/AnalyticsService.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The value's name is the event name.
enum class AnalyticsLogType {
    AppStart,
    Registered,
    Login,
    StageDeployTime,
    StageClearTime,
    Character_Armory,
    StageClear,
    StageFailed,
    StageDraw,
};

// The value's name is the property name.
enum class AnalyticsUserProperty { Device, OS, OSVersion, AppVersion, UserLevel };

std::string_view AnalyticsName(AnalyticsLogType type);
std::string_view AnalyticsName(AnalyticsUserProperty property);

struct DeviceInfo {
    std::string model;
    std::string os;
    std::string osVersion;
    std::string appVersion;

    // Settings "device.model" and "app.version" where given; else what the system reports.
    static DeviceInfo OfThisMachine();
};

class AnalyticsLogger : public engine::Behaviour, public net::Analytics {
public:
    // The logger of the running scene; makes an object "AnalyticsLogger" carrying one when there
    // is none (also after the previous one went with its scene).
    static AnalyticsLogger& Instance();

    // Without a service, the stand-in writing the data folder's events file.
    explicit AnalyticsLogger(std::unique_ptr<AnalyticsService> service = {}, std::optional<DeviceInfo> device = {});

    void EventAppStart() override;
    // `user_id` is not sent; `social` goes as "SignUpMethod" (see SignUpMethod).
    void EventRegistered(const std::string& user_id, const std::string& social) override;
    void EventLogin(const std::string& user_id, const std::string& social) override;
    void EventStageDeployTime(std::string_view stage_id, double duration);
    void EventStageClearTime(std::string_view stage_id, double duration);
    void EventUseCharacterArmory(std::string_view char_id, int char_level, std::string_view armory_id, int armory_level);
    void EventStageClear(std::string_view stage_id);
    void EventStageFailed(std::string_view stage_id);
    void EventStageDraw(std::string_view stage_id);
    // The analytics user id becomes the hash of `user_id`; then the five properties, UserLevel "1".
    void InitUserProperty(const std::string& user_id) override;
    void UpdateUserProperty(const std::string& user_id, int level) override;

    // SHA-256 hex of the text.
    static std::string Pseudonym(std::string_view id);
    // A guest's "0" and "" go as they are; a social id keeps its service prefix and the rest is
    // the hash of the whole id.
    static std::string SignUpMethod(std::string_view social);
    // The device's local time as "yyyy-MM-dd HH:mm:ss".
    static std::string LocalDate();

    void Awake() override;
    void OnDestroy() override;

private:
    void Record(AnalyticsLogType type, std::vector<AnalyticsParameter> parameters);
    void SetProperties(std::string_view user_id, std::string level);

    static inline AnalyticsLogger* instance_ = nullptr;
    std::unique_ptr<AnalyticsService> service_;
    std::optional<DeviceInfo> device_;
};
