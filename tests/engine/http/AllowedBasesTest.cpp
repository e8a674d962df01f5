#include "engine/http/AllowedBases.h"

#include <gtest/gtest.h>

namespace {

TEST(AllowedBases, AdmitsOnlyUrlsInsideABase) {
    engine::http::AllowedBases bases;
    bases.Set({"http://127.0.0.1:8080/api/", "http://127.0.0.1:9000"});
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"http://127.0.0.1:8080/api/common/info_version", true},
        {"http://127.0.0.1:8080/api/", true},
        {"http://127.0.0.1:8080/api", false},
        {"http://127.0.0.1:8080/apix/common", false},
        {"http://127.0.0.1:8080/api/../admin", false},
        {"http://127.0.0.1:8080/api/a/%2E%2e/b", false},
        {"http://127.0.0.1:8080/api/./x", false},
        {"http://127.0.0.1:8080/api/a..b/c", true},
        {"http://127.0.0.1:8080/api/x?back=../..", true},
        {"http://127.0.0.1:9000", true},
        {"http://127.0.0.1:9000/files/a.png", true},
        {"http://127.0.0.1:9000?q=1", true},
        {"http://127.0.0.1:90001/files", false},
        {"http://127.0.0.1:9000@evil.example/", false},
        {"https://127.0.0.1:8080/api/x", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(bases.Allows(c.url), c.allowed) << c.url;

    bases.Set({});
    EXPECT_FALSE(bases.Allows("http://127.0.0.1:8080/api/x"));
}

}  // namespace
