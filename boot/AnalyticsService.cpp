/*
 * Turns each analytics call into one JSON object and appends it to the events file. Begin opens
 * the object and ends on a comma, so a method must add at least one member and the closing brace
 * before it takes the text. Names and values go through String, the fixed parts through Raw.
 */
#include "boot/AnalyticsService.h"

#include "engine/json/Writer.h"

namespace {

engine::json::detail::Writer Begin() {
    engine::json::detail::Writer w;
    w.Raw(R"({"service":"analytics",)");
    return w;
}

}  // namespace

void EventsFileAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    auto w = Begin();
    w.Raw(R"("event":)");
    w.String(name);
    w.Raw(R"(,"params":{)");
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) w.Raw(',');
        w.String(parameters[i].name);
        w.Raw(':');
        if (const auto* text = std::get_if<std::string>(&parameters[i].value))
            w.String(*text);
        else
            w.Int(std::get<int64_t>(parameters[i].value));
    }
    // The first brace closes params, the second the object opened in Begin; with no parameters the
    // result is an empty params object.
    w.Raw("}}");
    file_.Append(w.Take());
}

void EventsFileAnalytics::SetUserId(std::string_view id) {
    auto w = Begin();
    w.Raw(R"("user_id":)");
    w.String(id);
    w.Raw('}');
    file_.Append(w.Take());
}

void EventsFileAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    auto w = Begin();
    w.Raw(R"("user_property":)");
    w.String(name);
    w.Raw(R"(,"value":)");
    w.String(value);
    w.Raw('}');
    file_.Append(w.Take());
}
