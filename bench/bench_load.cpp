// The whole start-up load, from DataLoad to the 70th stored answer, against the local recorded
// server with a generated data set (tables of a few thousand rows, a few MB in all), beside two
// references measured in the same run: a plain libcurl multi loop fetching the same 70 requests and
// simdjson's parse of the same bytes. BM_LoadVsFetchParse alternates the three and reports
// load / (fetch + parse), the figure to quote on a shared machine.
#include <benchmark/benchmark.h>
#include <boost/mp11/algorithm.hpp>
#include <curl/curl.h>
#include <simdjson.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "data/ServerData.h"
#include "engine/core/App.h"
#include "engine/json/Json.h"
#include "engine/settings/Settings.h"
#include "net/AnswerDecode.h"
#include "net/DataLoad.h"
#include "net/Server.h"
#include "net/Services.h"
#include "tools/server/RecordedServer.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::json::detail::IsGrid;
using engine::json::detail::IsList;
using engine::json::detail::IsOptional;
using engine::json::detail::IsRef;
using engine::json::detail::IsVector;

// These two values appear both in the forms PlainFetch posts and in the store's user that TimeLoad
// sets up.
constexpr const char* kUser = "u1532643";
constexpr const char* kSession = "f3b1c2d4e5a6978812aa";

// ---- the data set ----

class Filler {
public:
    explicit Filler(std::size_t rows) : rows_(rows) {}

    // Picks a branch at compile time from the type and recurses into whatever that type holds.
    // depth is 0 for the answer record and its direct members, and grows with each reference,
    // list, vector, grid or optional entered.
    template <class T>
    void Fill(T& value, int depth) {
        // Has to come before the integral branch, because std::is_integral_v is true for bool as
        // well.
        if constexpr (std::is_same_v<T, bool>) {
            value = Next() % 2 == 0;
        } else if constexpr (std::is_integral_v<T>) {
            // Draws 0 to 99,999; an integer type too narrow for that keeps only what the cast
            // leaves.
            value = static_cast<T>(Next() % 100000);
        } else if constexpr (std::is_floating_point_v<T>) {
            // Gives 0.00 to 999.99 in hundredths, so a draw of 12345 becomes 123.45.
            value = static_cast<T>(Next() % 100000) / 100;
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, engine::Str>) {
            value = Text();
        } else if constexpr (IsRef<T>::value) {
            // A reference is pointed at a new object before it is filled, so none is left null in
            // the generated data.
            value = std::make_shared<typename T::element_type>();
            Fill(*value, depth + 1);
        } else if constexpr (IsList<T>::value) {
            // The payload of an answer is the table; rows nested in rows are few.
            const std::size_t n = depth == 0 ? rows_ : 1;
            value = T::Empty();
            for (std::size_t i = 0; i < n; ++i) {
                // Each row is a separate object filled one level deeper. With rows_ at 2,000 the
                // answer's own list gets 2,000 rows, while a list inside one of those rows gets a
                // single row.
                typename T::value_type row = std::make_shared<typename T::value_type::element_type>();
                Fill(*row, depth + 1);
                value.push_back(std::move(row));
            }
        } else if constexpr (IsVector<T>::value) {
            value.resize(2);
            for (auto& item : value) Fill(item, depth + 1);
        } else if constexpr (IsGrid<T>::value) {
            value = T(3, 4);
            for (std::size_t i = 0; i < 3; ++i) {
                for (std::size_t j = 0; j < 4; ++j) Fill(value(i, j), depth + 1);
            }
        } else if constexpr (IsOptional<T>::value) {
            // Optionals are given a value every time, so the encoded data includes their contents.
            value.emplace();
            Fill(*value, depth + 1);
        } else {
            // Plain records are walked through the JSON layer's own member list, so a field added
            // there is filled without a change here. depth is passed on unchanged, which is what
            // lets a list directly inside the answer still see depth 0 and take the full row
            // count.
            boost::mp11::mp_for_each<engine::json::detail::Members<T>>(
                [&](auto d) { Fill(value.*decltype(d)::pointer, depth); });
        }
    }

private:
    uint64_t Next() { return rng_(); }
    // Ids, names and the odd sentence, some of them Korean.
    std::string Text() {
        // The modulus 11 in the next statement is the length of this array; adding or removing a
        // word means changing both.
        static const char* kWords[] = {"ch", "ar", "wp", "st", "sc", "mp", "Iron", "Falcon", "돌격", "전차", "보병"};
        std::string out = kWords[Next() % 11];
        // Appends a four-digit number from 1000 to 9999, giving for example Iron4821. About one
        // text in 32 also gets the sentence, which makes some strings much longer than the rest.
        out += std::to_string(1000 + Next() % 9000);
        if (Next() % 32 == 0) out += " 기갑 사단이 전선을 돌파한다";
        return out;
    }

    std::size_t rows_;
    // The fixed seed makes every Filler produce the same sequence, so a given answer type and row
    // count is filled with the same values on each run and timings compare like with like.
    std::mt19937_64 rng_{20240309};
};

// Built in two steps: Table supplies body and decode for an answer type, then At adds the route
// and the form.
struct Request {
    std::string route;
    tools::FormFields form;  // empty: a GET
    std::string body;
    // Decodes a body into the route's record, as the server client does.
    std::function<bool(const std::string&)> decode;
};

template <class Answer>
std::string Body(std::size_t rows) {
    Answer answer{};
    Filler(rows).Fill(answer, 0);
    // Set after Fill, which has put random values into these two members along with the others.
    answer.ErrorCode = 100;
    answer.msg = "";
    if constexpr (std::is_same_v<Answer, AchievementInfo_Rp>) {
        // Every row belongs to one of the 40 types of the type table.
        int i = 0;
        // Numbers the rows 1 to 40 in turn: of the 150 rows DataSet asks for, types 1 to 30 get
        // four each and 31 to 40 get three. The 40 equals kSmall, the size of the type table, so
        // the two must change together.
        for (const auto& row : answer.data) row->type = 1 + i++ % 40;
    }
    return engine::json::Encode(answer);
}

template <class Answer>
Request Table(std::size_t rows) {
    // The lambda captures nothing; the answer type is fixed by the template argument. That lets
    // requests of different types sit in one vector behind the same function signature. Each call
    // decodes into a new Answer that is destroyed on return.
    return {{}, {}, Body<Answer>(rows), [](const std::string& body) {
                Answer answer{};
                return static_cast<bool>(net::DecodeAnswer(body, answer, body.capacity()));
            }};
}

Request At(std::string route, tools::FormFields form, Request r) {
    r.route = std::move(route);
    r.form = std::move(form);
    return r;
}

std::vector<Request> DataSet() {
    // Posted with the user routes. The common routes are plain GETs, except os_asset_download,
    // which has a field of its own.
    const tools::FormFields user{{"user_id", kUser}, {"session_id", kSession}};
    // Row counts: thousands for the long tables, fewer for the wide ones (long texts, many columns).
    constexpr std::size_t kBig = 2000, kWide = 800, kMid = 150, kSmall = 40;
    // Building the vector from an initializer list copies each request, body included. That
    // happens once, while the fixture is constructed, and outside the timed sections.
    std::vector<Request> set = {
        At("common/info_character", {}, Table<CharacterInfo_Rp>(kBig)),
        At("common/info_cha_tactical_training", {}, Table<CharacterTacticalTrainingInfo_Rp>(kMid)),
        At("common/info_cha_tactical_training_ability", {}, Table<CharacterTacticalTrainingAbilityInfo_Rp>(kMid)),
        At("common/info_armory", {}, Table<ArmoryInfo_Rp>(kWide)),
        At("common/info_armory_reinforce", {}, Table<ArmoryRFInfo_Rp>(kMid)),
        At("common/info_armory_reinforce_type", {}, Table<ArmoryRFType_Rp>(kSmall)),
        At("common/info_armory_type", {}, Table<ArmoryTypeInfo_Rp>(kSmall)),
        At("common/info_armory_special_ability", {}, Table<ArmorySAInfo_Rp>(kMid)),
        At("common/info_armory_special_ability_apply", {}, Table<ArmorySAApply_RP>(kMid)),
        At("common/info_armory_special_ability_open", {}, Table<ArmorySAOpenInfo_Rp>(kSmall)),
        At("common/info_armory_decompose", {}, Table<ArmoryDecomposeInfo_Rp>(kMid)),
        At("common/info_weapon", {}, Table<WeaponInfo_Rp>(kBig)),
        At("common/info_weapon_type", {}, Table<WeaponTypeInfo_Rp>(kSmall)),
        At("common/info_cha_skill", {}, Table<SkillInfo_Rp>(kBig)),
        At("common/info_stage", {}, Table<StageInfo_Rp>(kWide)),
        At("common/info_cha_level", {}, Table<CharLevelInfo_Rp>(kMid)),
        At("common/info_armory_level", {}, Table<ArmoryLevelInfo_Rp>(kMid)),
        At("common/info_enemy", {}, Table<EnemyInfo_Rp>(kBig)),
        At("common/cha_growth_info", {}, Table<CharGrowthInfo_Rp>(kMid)),
        At("common/armory_growth_info", {}, Table<ArmoryGrowthInfo_Rp>(kMid)),
        At("common/cha_compose_info", {}, Table<CharComposeInfo_Rp>(kMid)),
        At("common/armory_compose_info", {}, Table<ArmoryComposeInfo_Rp>(kMid)),
        At("common/shop_info", {}, Table<ShopInfo_Rp>(kMid)),
        At("common/info_material", {}, Table<MaterialInfo_Rp>(kMid)),
        At("common/info_material_mix", {}, Table<MaterialMixInfo_Rp>(kMid)),
        At("common/info_rating", {}, Table<RatingInfo_Rp>(kSmall)),
        At("common/info_stage_mission", {}, Table<StageMissionInfo_Rp>(kBig)),
        At("common/info_stage_mission_reward", {}, Table<StageMissRwd_Rp>(kMid)),
        At("common/building_info", {}, Table<BuildingInfo_Rp>(kMid)),
        At("common/country_info", {}, Table<CountryInfo_Rp>(kSmall)),
        At("common/info_country_upgrade", {}, Table<CountryUpInfo_Rp>(kMid)),
        At("common/info_terrain", {}, Table<TerrainInfo_Rp>(kSmall)),
        At("common/info_terrain_effect", {}, Table<TerrainEffectInfo_Rp>(kMid)),
        At("common/info_stage_map", {}, Table<StageMapInfo_Rp>(kBig)),
        At("common/info_medal", {}, Table<MedalInfo_Rp>(kMid)),
        At("common/info_medal_effect", {}, Table<MedalEffectInfo_Rp>(kMid)),
        At("common/info_stage_turn_enemy", {}, Table<StageEnemyLocationInfo_Rp>(kBig)),
        At("common/info_weather", {}, Table<WeatherInfo_Rp>(kSmall)),
        At("common/info_blueprint", {}, Table<BlueprintInfo_Rp>(kMid)),
        At("common/info_achievements_type", {}, Table<AchievementsTypeInfo_Rp>(kSmall)),
        At("common/special_shop_info", {}, Table<SpecialShopInfo_Rp>(kMid)),
        At("common/info_dw_mission", {}, Table<DWMissionInfo_Rp>(kMid)),
        At("common/info_cha_sound", {}, Table<CharacterVoiceInfo_Rp>(kWide)),
        At("common/info_cha_speech", {}, Table<CharacterSpeechInfo_Rp>(kWide)),
        At("common/info_boss_speech", {}, Table<BossSpeechInfo_Rp>(kMid)),
        At("common/os_asset_download", {{"is_os", "1"}}, Table<DownloadInfo_Rp>(kMid)),
        At("common/info_damage", {}, Table<DamageFactorInfo_Rp>(kMid)),
        At("common/info_user_level", {}, Table<UserLevelInfo_Rp>(kMid)),
        At("common/info_inven_limit", {}, Table<InvenLimitInfo_Rp>(kSmall)),
        At("common/info_pvp", {}, Table<PvpInfo_Rp>(kSmall)),
        At("common/info_attend_reward_list", {}, Table<AttendRewardInfo_Rp>(kMid)),
        At("common/notice_list", {}, Table<NoticeList_Rp>(kSmall)),
        At("common/info_achievements", {}, Table<AchievementInfo_Rp>(kMid)),
        At("user/user_cha_inven_info", user, Table<UserCharInvenInfo_Rp>(kBig)),
        At("user/user_armory_inven_info", user, Table<UserArmoryInvenInfo_Rp>(kWide)),
        At("user/user_material_inven_info", user, Table<UserMaterialInvenInfo_Rp>(kMid)),
        At("user/user_bp_puzzle_inven_info", user, Table<UserBpPuzzleInvenInfo_Rp>(kSmall)),
        At("user/user_blueprint_inven_info", user, Table<UserBlueprintInvenInfo_Rp>(kMid)),
        At("user/user_team_info", user, Table<UserTeamInfo_Rp>(kSmall)),
        At("user/user_union_info", user, Table<UserUnionInfo_Rp>(kSmall)),
        At("user/user_stage_info", user, Table<UserStageInfo_Rp>(kBig)),
        At("user/users_stage_mission_reward", user, Table<UserMissRwdInfo_Rp>(kMid)),
        At("user/user_building_info", user, Table<UserBuildingInfo_Rp>(kSmall)),
        At("user/user_country_info", user, Table<UserCountryInfo_Rp>(kSmall)),
        At("user/user_book", user, Table<UserBookInfo_Rp>(kMid)),
        At("user/users_medal_inven_info", user, Table<UserMedalInven_Rp>(kMid)),
        At("user/user_package_buy_state", user, Table<UserPackageBuyState_Rp>(kSmall)),
        At("user/user_ss_open", user, Table<UserSpecialShopOpen_Rp>(kSmall)),
        At("user/users_inven_limit", user, Table<UserInvenLimitInfo_Rp>(kSmall)),
        At("user/user_pvp_info", user, Table<UserPvpInfo_Rp>(kSmall)),
    };
    return set;
}

// Holds what the benchmarks share: the generated requests, the server that answers them and a
// temporary data folder. A failure while setting up aborts the process, since no figure would mean
// anything without it.
struct Fixture {
    Fixture() : set(DataSet()) {
        for (const auto& r : set) bytes += r.body.size();
        if (!server.Start()) std::abort();
        for (const auto& r : set) server.SetAnswer(r.route, r.body);
        // The load's server also answers this route, but it is not in set, so it counts neither
        // towards bytes nor among the requests PlainFetch sends. The inner quotes make the body a
        // JSON string.
        server.SetAnswer("common/server_now_time", "\"2024-03-09 07:05:03\"");
        // mkdtemp writes the final name over the six X characters, so this must be a writable
        // array and not a pointer to a literal.
        char folder[] = "/tmp/bench-load-XXXXXX";
        if (!::mkdtemp(folder)) std::abort();
        dataFolder = folder;
        std::fprintf(stderr, "bench_load: %zu answers, %.2f MB\n", set.size(), static_cast<double>(bytes) / 1e6);
    }
    ~Fixture() {
        std::error_code ec;
        // The error_code overload reports failure through ec instead of throwing, which matters in
        // a destructor.
        std::filesystem::remove_all(dataFolder, ec);
    }
    std::vector<Request> set;
    std::size_t bytes = 0;
    tools::RecordedServer server;
    std::filesystem::path dataFolder;
};

Fixture& Data() {
    // Constructed on the first call and kept until the process exits, so the data is generated
    // once however many benchmarks run.
    static Fixture fixture;
    return fixture;
}

// ---- the load through the game's own code ----

class QuietAnalytics : public net::Analytics {
public:
    void EventAppStart() override {}
    void EventRegistered(const std::string&, const std::string&) override {}
    void EventLogin(const std::string&, const std::string&) override {}
    void InitUserProperty(const std::string&) override {}
    void UpdateUserProperty(const std::string&, int) override {}
};

// Frames run back to back on the real clock, as a game loop with no frame cap would.
Clock::duration TimeLoad() {
    Fixture& data = Data();
    // These settings are global and stay set after the call; each load writes the same values
    // again before the server client is spawned.
    engine::Settings& s = engine::Settings::Global();
    s.Set("server.type", "1");
    s.Set("server.test_url", data.server.baseUrl());
    s.Set("server.test_notice_url", data.server.filesUrl() + "notice/");
    s.Set("server.test_shop_url", data.server.filesUrl() + "shop/");
    QuietAnalytics analytics;
    // Declared after analytics and before app, so destruction runs the other way: the App goes
    // first, then the registration, then the object it points to.
    net::ScopedService<net::Analytics> registration(&analytics);
    engine::AppConfig config;
    config.dataFolder = data.dataFolder;
    config.openPrefs = false;
    engine::App app(std::move(config));
    Server::Spawn();
    // Instance is dereferenced at once, so it must have been set by this point, after the App and
    // the Server exist.
    ServerData& store = *ServerData::Instance;
    store.User = engine::MakeRef<User_Info>();
    store.User->user_id = kUser;
    store.User->session_id = kSession;

    const auto start = Clock::now();
    net::DataLoad(store);
    auto last = start;
    // DataLoad only starts the work; the frames run here carry it on until the store has counted
    // kLoadAnswers answers. Each frame receives the real seconds since the previous one began, so
    // the first step is close to zero.
    while (store.progressNum < net::kLoadAnswers) {
        const auto now = Clock::now();
        app.RunFrame(std::chrono::duration<double>(now - last).count());
        last = now;
        // Stops a load that no longer progresses from hanging the benchmark. The check sits
        // between frames and therefore cannot interrupt a single frame that blocks.
        if (now - start > std::chrono::seconds(30)) {
            std::fprintf(stderr, "bench_load: the load stopped at %.0f answers\n", store.progressNum);
            std::abort();
        }
    }
    return Clock::now() - start;
}

// ---- the references ----

struct Sink {
    std::string text;
};

// The write callback for libcurl. The data has no terminating zero, so the length is passed along,
// and returning any number other than the bytes received would make libcurl fail the transfer.
size_t Append(char* data, size_t size, size_t count, void* user) {
    static_cast<Sink*>(user)->text.append(data, size * count);
    return size * count;
}

// The same requests all at once on one multi handle, as many connections per host as the game's
// client opens; connections stay cached between runs as they do for the game.
class PlainFetch {
public:
    PlainFetch() {
        multi_ = curl_multi_init();
        // The option is read as a long through a variadic call, hence the L suffix.
        curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, 6L);
    }
    // Run has removed all its easy handles by the time it returns, so the multi handle is empty
    // when it is freed here.
    ~PlainFetch() { curl_multi_cleanup(multi_); }

    // Sends every request in the set and leaves the answers in bodies, in the order of the set.
    // The returned time covers creating the handles and the transfers, but not the buffers
    // allocated before them or the clean-up after.
    Clock::duration Run(std::vector<std::string>& bodies) {
        const Fixture& data = Data();
        bodies.assign(data.set.size(), {});
        // Sized in full beforehand because libcurl is given the address of each element; growing
        // this vector during the transfers would leave those pointers dangling.
        std::vector<Sink> sinks(data.set.size());
        std::vector<std::string> forms(data.set.size());
        std::vector<CURL*> easies;
        const auto start = Clock::now();
        for (std::size_t i = 0; i < data.set.size(); ++i) {
            const Request& r = data.set[i];
            CURL* easy = curl_easy_init();
            const std::string url = data.server.baseUrl() + r.route;
            curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sinks[i]);
            if (!r.form.empty()) {
                for (const auto& [name, value] : r.form) {
                    // Joins the fields as name=value pairs with & between them, without URL
                    // escaping. The letters, digits and underscores used in DataSet need none;
                    // other characters would.
                    if (!forms[i].empty()) forms[i] += '&';
                    forms[i] += name + "=" + value;
                }
                // libcurl keeps this pointer and does not copy the text, which is why the forms
                // live in a vector outside the loop. The URL is copied, so a string local to the
                // loop is enough for it.
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, forms[i].c_str());
            }
            curl_multi_add_handle(multi_, easy);
            easies.push_back(easy);
        }
        // Starts at 1 only to enter the loop; curl_multi_perform then overwrites it with the
        // number of unfinished transfers.
        int running = 1;
        while (running > 0) {
            curl_multi_perform(multi_, &running);
            // Sleeps until a socket has activity or 100 ms have passed, so that waiting does not
            // spin the processor.
            if (running > 0) curl_multi_poll(multi_, nullptr, 0, 100, nullptr);
        }
        const auto took = Clock::now() - start;
        for (CURL* easy : easies) {
            // A handle has to leave the multi handle before it is cleaned up. The multi handle
            // stays, and its cached connections with it.
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
        }
        for (std::size_t i = 0; i < sinks.size(); ++i) bodies[i] = std::move(sinks[i].text);
        return took;
    }

private:
    CURLM* multi_ = nullptr;
};

// The caller supplies the parser so that its buffers are reused from one body to the next and from
// one iteration to the next. An element points into the parser and is valid only until the
// following parse, so root is not kept.
Clock::duration TimeParse(const std::vector<std::string>& bodies, simdjson::dom::parser& parser) {
    const auto start = Clock::now();
    for (const auto& body : bodies) {
        simdjson::dom::element root;
        // A body that is not valid JSON, such as one cut short, ends the run rather than giving a
        // parse time that is too low.
        if (parser.parse(body).get(root) != simdjson::SUCCESS) std::abort();
        benchmark::DoNotOptimize(root);
    }
    return Clock::now() - start;
}

// The typed decode the server client runs on each answer, without any transfer.
Clock::duration TimeDecode() {
    const auto start = Clock::now();
    // Data() is called inside the timed span, so the fixture must exist already.
    // BM_LoadVsFetchParse ensures that by calling TimeLoad first.
    for (const auto& r : Data().set) {
        if (!r.decode(r.body)) std::abort();
    }
    return Clock::now() - start;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_Load(benchmark::State& state) {
    Data();
    // With UseManualTime the benchmark reports the duration given here, which keeps the set-up and
    // teardown of each App out of the result.
    for (auto _ : state) state.SetIterationTime(std::chrono::duration<double>(TimeLoad()).count());
    // Millions of bytes, not 2^20, and counted over the generated bodies only.
    state.counters["MB"] = static_cast<double>(Data().bytes) / 1e6;
}
BENCHMARK(BM_Load)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Fetch(benchmark::State& state) {
    // One fetcher serves all iterations, so the first has to open its connections and later ones
    // can reuse them.
    PlainFetch fetch;
    std::vector<std::string> bodies;
    for (auto _ : state) state.SetIterationTime(std::chrono::duration<double>(fetch.Run(bodies)).count());
}
BENCHMARK(BM_Fetch)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Parse(benchmark::State& state) {
    std::vector<std::string> bodies;
    // Parses copies of the generated bodies, so this benchmark needs no transfer beforehand.
    for (const auto& r : Data().set) bodies.push_back(r.body);
    simdjson::dom::parser parser;
    for (auto _ : state) state.SetIterationTime(std::chrono::duration<double>(TimeParse(bodies, parser)).count());
}
BENCHMARK(BM_Parse)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The three in turn, so drift of a shared machine hits them alike.
void BM_LoadVsFetchParse(benchmark::State& state) {
    PlainFetch fetch;
    simdjson::dom::parser parser;
    std::vector<std::string> bodies;
    // The braces matter: a duration declared without an initializer holds an indeterminate value,
    // and these are summed into.
    Clock::duration load{}, fetched{}, parsed{}, decoded{};
    for (auto _ : state) {
        const auto l = TimeLoad();
        // Must come before TimeParse, which reads the bodies this call fills.
        const auto f = fetch.Run(bodies);
        const auto p = TimeParse(bodies, parser);
        const auto d = TimeDecode();
        load += l;
        fetched += f;
        parsed += p;
        decoded += d;
        // Only the load counts as iteration time, so the minimum of 5 seconds is measured in load
        // time and the whole run takes longer. The other three durations appear only in the
        // counters.
        state.SetIterationTime(std::chrono::duration<double>(l).count());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = Ms(load) / n;
    state.counters["fetch_ms"] = Ms(fetched) / n;
    state.counters["parse_ms"] = Ms(parsed) / n;
    // Not part of the target: the typed decode of the same bytes (rows freed after each answer),
    // for reading the gap between the load and its references.
    state.counters["decode_ms"] = Ms(decoded) / n;
    // A ratio of totals, not a mean of per-iteration ratios, so the iteration count cancels out.
    // Totals of 600 ms for load, 300 ms for fetch and 100 ms for parse give 1.5.
    state.counters["load/(fetch+parse)"] = Ms(load) / (Ms(fetched) + Ms(parsed));
}
BENCHMARK(BM_LoadVsFetchParse)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace
