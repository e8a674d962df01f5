/*
 * Builds parameter lists for game events and hands them, with the event's name, to an
 * AnalyticsService. The event methods go through Record and the two user-property methods through
 * SetProperties; both do nothing while there is no service. A service and device description may
 * come in through the constructor, and Awake fills in whichever is absent, so Awake comes before
 * normal use. Instance, Awake and OnDestroy share one static pointer that names the current
 * logger.
 */
#include "boot/AnalyticsLogger.h"

#include "engine/assets/Sha256.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/format/DateTime.h"
#include "engine/settings/Settings.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <array>
#include <ctime>

namespace {

std::vector<std::uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace

// The enum value is the index into the table, so names must stand in the order of the enumerators:
// Login is 2 and picks the third entry. A new enumerator needs its name at the same position,
// because operator[] does not check the range.
std::string_view AnalyticsName(AnalyticsLogType type) {
    static constexpr std::array<std::string_view, 9> kNames{"AppStart",        "Registered", "Login",
                                                            "StageDeployTime", "StageClearTime",
                                                            "Character_Armory", "StageClear", "StageFailed",
                                                            "StageDraw"};
    return kNames[static_cast<std::size_t>(type)];
}

// Indexed by enum value like the event names: UserLevel is 4, the last of the five entries.
std::string_view AnalyticsName(AnalyticsUserProperty property) {
    static constexpr std::array<std::string_view, 5> kNames{"Device", "OS", "OSVersion", "AppVersion", "UserLevel"};
    return kNames[static_cast<std::size_t>(property)];
}

DeviceInfo DeviceInfo::OfThisMachine() {
    const engine::Settings& settings = engine::Settings::Global();
    utsname system{};
    // When uname fails, none of its fields are used: osVersion becomes "unknown", and so does the
    // fallback for the model.
    const bool known = ::uname(&system) == 0;
    DeviceInfo info;
    info.model = settings.GetString("device.model", known ? system.machine : "unknown");
    info.os = engine::Application::platform();
    info.osVersion = known ? fmt::format("{} {}", system.sysname, system.release) : std::string("unknown");
    info.appVersion = settings.GetString("app.version", "1.0.0");
    return info;
}

AnalyticsLogger& AnalyticsLogger::Instance() {
    // The new component is not returned from here. Its Awake sets instance_, and the dereference
    // below relies on that having happened by the time AddComponent returns.
    if (!instance_) engine::GameObject::Create("AnalyticsLogger")->AddComponent<AnalyticsLogger>();
    return *instance_;
}

// Missing arguments stay empty here; the defaults are made in Awake, so constructing a logger
// opens no events file and reads no settings.
AnalyticsLogger::AnalyticsLogger(std::unique_ptr<AnalyticsService> service, std::optional<DeviceInfo> device)
    : service_(std::move(service)), device_(std::move(device)) {}

// The logger that woke last becomes the current one. An injected service or device is kept, since
// the defaults fill only empty members.
void AnalyticsLogger::Awake() {
    instance_ = this;
    net::Service<net::Analytics>::Register(this);
    if (!service_) service_ = std::make_unique<EventsFileAnalytics>(EventsFile::OfDataFolder());
    if (!device_) device_ = DeviceInfo::OfThisMachine();
}

void AnalyticsLogger::OnDestroy() {
    // A newer logger may have taken over the pointer already; clearing it unconditionally would
    // make Instance create another one beside it.
    if (instance_ == this) instance_ = nullptr;
    net::Service<net::Analytics>::Unregister(this);
}

// Equal ids give equal 64-digit strings, so records of one user can still be matched with each
// other.
std::string AnalyticsLogger::Pseudonym(std::string_view id) { return engine::Sha256::Hex(BytesOf(id)); }

std::string AnalyticsLogger::SignUpMethod(std::string_view social) {
    if (social.empty() || social == "0") return std::string(social);
    static constexpr std::array<std::string_view, 4> kPrefixes{"go", "fa", "tw", "ga"};
    // An id "go123" becomes "go" followed by the 64 hex digits for the whole "go123", 66
    // characters in all. An id with none of these prefixes is sent as the bare hash.
    for (std::string_view prefix : kPrefixes) {
        if (!social.starts_with(prefix)) continue;
        // Appended in place: g++ 12 misreads the rvalue concatenation as an overlapping copy.
        std::string method(prefix);
        method += Pseudonym(social);
        return method;
    }
    return Pseudonym(social);
}

std::string AnalyticsLogger::LocalDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A tm counts years from 1900 and months from 0, so 126 and 0 become 2026 and 1.
    return engine::DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                            local.tm_hour,        local.tm_min,     local.tm_sec}
        .ToString();
}

void AnalyticsLogger::Record(AnalyticsLogType type, std::vector<AnalyticsParameter> parameters) {
    if (service_) service_->LogEvent(AnalyticsName(type), parameters);
}

void AnalyticsLogger::EventAppStart() { Record(AnalyticsLogType::AppStart, {{"Date", LocalDate()}}); }

void AnalyticsLogger::EventRegistered(const std::string&, const std::string& social) {
    Record(AnalyticsLogType::Registered, {{"SignUpMethod", SignUpMethod(social)}, {"Date", LocalDate()}});
}

void AnalyticsLogger::EventLogin(const std::string&, const std::string& social) {
    Record(AnalyticsLogType::Login, {{"SignUpMethod", SignUpMethod(social)}, {"Date", LocalDate()}});
}

void AnalyticsLogger::EventStageDeployTime(std::string_view stage_id, double duration) {
    Record(AnalyticsLogType::StageDeployTime,
        {{"Stage", std::string(stage_id)}, {"Duration", fmt::format("{}", duration)}});
}

void AnalyticsLogger::EventStageClearTime(std::string_view stage_id, double duration) {
    Record(AnalyticsLogType::StageClearTime, {{"Stage", std::string(stage_id)}, {"Duration", fmt::format("{}", duration)}});
}

void AnalyticsLogger::EventUseCharacterArmory(std::string_view char_id, int char_level, std::string_view armory_id,
                                              int armory_level) {
    // The levels use the integer alternative of the value and therefore stay numbers, while the
    // ids are copied into strings.
    Record(AnalyticsLogType::Character_Armory, {{"Character", std::string(char_id)},
                                             {"Character_Level", int64_t{char_level}},
                                             {"Armory", std::string(armory_id)},
                                             {"Armory_Level", int64_t{armory_level}}});
}

void AnalyticsLogger::EventStageClear(std::string_view stage_id) {
    Record(AnalyticsLogType::StageClear, {{"Stage", std::string(stage_id)}, {"Date", LocalDate()}});
}

void AnalyticsLogger::EventStageFailed(std::string_view stage_id) {
    Record(AnalyticsLogType::StageFailed, {{"Stage", std::string(stage_id)}, {"Date", LocalDate()}});
}

void AnalyticsLogger::EventStageDraw(std::string_view stage_id) {
    Record(AnalyticsLogType::StageDraw, {{"Stage", std::string(stage_id)}, {"Date", LocalDate()}});
}

// Sends the user id first and then the whole set of properties, on updates too. device_ must hold
// a value by now, which Awake sees to when the constructor was given none.
void AnalyticsLogger::SetProperties(std::string_view user_id, std::string level) {
    if (!service_) return;
    service_->SetUserId(Pseudonym(user_id));
    service_->SetUserProperty(AnalyticsName(AnalyticsUserProperty::Device), device_->model);
    service_->SetUserProperty(AnalyticsName(AnalyticsUserProperty::OS), device_->os);
    service_->SetUserProperty(AnalyticsName(AnalyticsUserProperty::OSVersion), device_->osVersion);
    service_->SetUserProperty(AnalyticsName(AnalyticsUserProperty::AppVersion), device_->appVersion);
    service_->SetUserProperty(AnalyticsName(AnalyticsUserProperty::UserLevel), level);
}

void AnalyticsLogger::InitUserProperty(const std::string& user_id) { SetProperties(user_id, "1"); }

void AnalyticsLogger::UpdateUserProperty(const std::string& user_id, int level) {
    SetProperties(user_id, std::to_string(level));
}
