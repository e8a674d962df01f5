#include "engine/format/DateTime.h"
#include "engine/format/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace engine;

namespace {

struct ValueCase {
    FormatArg arg;
    const char* specifier;
    const char* expected;
};

TEST(Format, ValuesWithTheirSpecifiers) {
    const std::vector<ValueCase> cases = {
        {1234567, "N0", "1,234,567"},
        {999, "N0", "999"},
        {-1234, "N0", "-1,234"},
        {0, "N0", "0"},
        {2.5, "N0", "2"},  // halves to the even digit
        {3.5, "N0", "4"},
        {-2.5, "N0", "-2"},
        {1234.5678, "N2", "1,234.57"},
        {7, "D2", "07"},
        {7, "D4", "0007"},
        {12345, "D2", "12345"},
        {-7, "D2", "-07"},
        {0.5, "P0", "50%"},
        {0.125, "P0", "12%"},
        {1.0f, "P0", "100%"},
        {0.0, "P0", "0%"},
        {5, "00", "05"},
        {59, "00", "59"},
        {123, "00", "123"},
        {5, "0", "5"},
        {0, "0", "0"},
        {1.25, "0.0", "1.2"},
        {1234567, "#,##0", "1,234,567"},
        {3.14159, "F2", "3.14"},
        {std::string("text"), "N0", "text"},
        {42, "", "42"},
        {-0.4, "N0", "0"},  // no negative zero
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatValue(c.arg, c.specifier), c.expected) << "specifier " << c.specifier;
    }
}

// Every integer size the records hold, through each number format the screens use. The texts
// are written out by hand: a format that passes a value through a double shows here.
TEST(Format, IntegersAreExactAtEverySize) {
    struct Row {
        int64_t value;
        const char* n0;        // "N0" and "{0:#,0}"
        const char* pattern;   // "{0:###,###.##}" (nothing for 0)
        const char* percent;   // "P0"
        const char* n2;        // "N2"
    };
    const int64_t kMax = INT64_MAX, kMin = INT64_MIN;
    const std::vector<Row> rows = {
        {0, "0", "", "0%", "0.00"},
        {1, "1", "1", "100%", "1.00"},
        {999, "999", "999", "99,900%", "999.00"},
        {1000, "1,000", "1,000", "100,000%", "1,000.00"},
        {499999999, "499,999,999", "499,999,999", "49,999,999,900%", "499,999,999.00"},
        {500000000, "500,000,000", "500,000,000", "50,000,000,000%", "500,000,000.00"},
        {2000000000, "2,000,000,000", "2,000,000,000", "200,000,000,000%", "2,000,000,000.00"},
        {2147483647, "2,147,483,647", "2,147,483,647", "214,748,364,700%", "2,147,483,647.00"},
        {1000000000000, "1,000,000,000,000", "1,000,000,000,000", "100,000,000,000,000%", "1,000,000,000,000.00"},
        {9007199254740993, "9,007,199,254,740,993", "9,007,199,254,740,993", "900,719,925,474,099,300%",
         "9,007,199,254,740,993.00"},
        {kMax, "9,223,372,036,854,775,807", "9,223,372,036,854,775,807", "922,337,203,685,477,580,700%",
         "9,223,372,036,854,775,807.00"},
        {kMin, "-9,223,372,036,854,775,808", "-9,223,372,036,854,775,808", "-922,337,203,685,477,580,800%",
         "-9,223,372,036,854,775,808.00"},
        {-1000, "-1,000", "-1,000", "-100,000%", "-1,000.00"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value);
        EXPECT_EQ(FormatValue(r.value, "N0"), r.n0);
        EXPECT_EQ(Composite("{0:N0}", {r.value}), r.n0);
        EXPECT_EQ(Composite("{0:#,0}", {r.value}), r.n0);
        EXPECT_EQ(Composite("{0:###,###.##}", {r.value}), r.pattern);
        EXPECT_EQ(Composite("{0:##,###}", {r.value}), r.pattern);
        EXPECT_EQ(FormatValue(r.value, "P0"), r.percent);
        EXPECT_EQ(FormatValue(r.value, "N2"), r.n2);
        EXPECT_EQ(FormatValue(r.value, "D"), std::to_string(r.value));
    }
}

// Fractions round on their decimal value, halves to the even digit; large doubles keep every digit.
TEST(Format, FractionsRoundOnTheirDecimalValue) {
    const std::vector<ValueCase> cases = {
        {0.125, "N2", "0.12"},
        {0.375, "N2", "0.38"},
        {2.675, "N2", "2.68"},  // stored a hair below 2.675, written as 2.675
        {1.005, "N2", "1.00"},
        {1.0051, "N2", "1.01"},
        {-0.125, "N2", "-0.12"},
        {0.995, "N2", "1.00"},  // the carry reaches the integer part
        {999999.995, "N2", "1,000,000.00"},
        {0.145, "P1", "14.5%"},  // x100 on the digits, not 14.499999...
        {0.0125, "P0", "1%"},
        {0.015, "P0", "2%"},
        {0.1f, "P0", "10%"},
        {0.7f, "P0", "70%"},
        {12.345f, "###,###.##", "12.34"},
        {12.355f, "###,###.##", "12.36"},
        {1234567.891, "###,###.##", "1,234,567.89"},
        {1500.5, "###,###.##", "1,500.5"},
        {0.0, "###,###.##", ""},
        {0.004, "###,###.##", ""},
        // The weapon table's values: nothing for what rounds to 0, of either sign, in either pattern.
        {-0.004, "###,###.##", ""},
        {0.4f, "###,###", ""},
        {-0.4f, "###,###", ""},
        {0.5, "###,###.##", ".5"},
        {12.346f, "###,###.##", "12.35"},
        {1234.5f, "###,###.##", "1,234.5"},
        {1.26f * 10.0f, "###,###", "13"},
        {0.5, "##,###", ""},
        {1.5, "##,###", "2"},
        {0.05, "0.0", "0.0"},
        {12.0, "N1", "12.0"},
        {4503599627370497.0, "N0", "4,503,599,627,370,497"},
        {1e21, "N0", "1,000,000,000,000,000,000,000"},
        {2000000000.0, "N0", "2,000,000,000"},
        {499999999.0, "N0", "499,999,999"},
        {1e-7, "N2", "0.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatValue(c.arg, c.specifier), c.expected) << "specifier " << c.specifier;
    }
}

TEST(Format, CompositeFormatsOfTheCode) {
    EXPECT_EQ(Composite("{0}/{1}", {45, 120}), "45/120");
    EXPECT_EQ(Composite("{0:N0}", {1500000}), "1,500,000");
    EXPECT_EQ(Composite("{0:00}:{1:00}", {4, 7}), "04:07");
    EXPECT_EQ(Composite("{0:0}:{1:00}", {4, 7}), "4:07");
    EXPECT_EQ(Composite("LV.{0} ({1})", {12, FormatValue(0.456, "P0")}), "LV.12 (46%)");
    EXPECT_EQ(Composite("{{0}} is {0}", {1}), "{0} is 1");
    EXPECT_EQ(Composite("{0} and {5}", {1}), "1 and {5}") << "a missing argument stays as written";
}

TEST(Format, TolerantFormatterLeavesEverythingButIndexesAlone) {
    EXPECT_EQ(Tolerant("공격력 {0}% 증가, {1}턴", {30, 2}), "공격력 30% 증가, 2턴");
    EXPECT_EQ(Tolerant("{0} {3} {9}", {"a", "b"}), "a {3} {9}");
    EXPECT_EQ(Tolerant("%s %d %n {", {1}), "%s %d %n {");
    EXPECT_EQ(Tolerant("{0:N0} {x} {-1} {} }{", {5}), "{0:N0} {x} {-1} {} }{");
    EXPECT_EQ(Tolerant("{0}{0}", {"x"}), "xx");
    EXPECT_EQ(Tolerant("", {}), "");
    EXPECT_EQ(Tolerant("{99999999999}", {1}), "{99999999999}");
}

TEST(Format, RoundingHalfToEven) {
    EXPECT_EQ(RoundHalfEvenToInt(2.5), 2);
    EXPECT_EQ(RoundHalfEvenToInt(3.5), 4);
    EXPECT_EQ(RoundHalfEvenToInt(-2.5), -2);
    EXPECT_EQ(RoundHalfEvenToInt(2.51), 3);
}

TEST(Format, Utf16Lengths) {
    EXPECT_EQ(Utf16Length("abc"), 3u);
    EXPECT_EQ(Utf16Length("닉네임"), 3u);
    EXPECT_EQ(Utf16Length("ユーザー"), 4u);
    EXPECT_EQ(Utf16Length("😀"), 2u);
    EXPECT_EQ(Utf16Prefix("닉네임abc", 4), "닉네임a");
    EXPECT_EQ(Utf16Prefix("a😀", 2), "a") << "a surrogate pair is never cut";
}

TEST(DateTimeTest, ParseFormatAndArithmetic) {
    auto t = DateTime::Parse("2026-12-31 23:59:59");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->AddSeconds(1).ToString(), "2027-01-01 00:00:00");
    EXPECT_EQ(DateTime::Parse("2024-02-29")->ToString(), "2024-02-29 00:00:00");
    EXPECT_EQ(DateTime::Parse("2024-03-01")->AddDays(-1).ToDateString(), "2024-02-29");
    EXPECT_EQ(DateTime::FromSeconds(0).ToString(), "1970-01-01 00:00:00");
    EXPECT_EQ(DateTime::Parse("2026-12-27")->DayOfWeek(), 0);
    EXPECT_LT(*DateTime::Parse("2026-01-01 00:00:00"), *DateTime::Parse("2026-01-01 00:00:01"));
    EXPECT_EQ(DateTime::FromSeconds(t->ToSeconds()), *t);
}

TEST(DateTimeTest, TheNoneValueAndMalformedTexts) {
    EXPECT_TRUE(DateTime::IsNone("0000-00-00 00:00:00"));
    EXPECT_FALSE(DateTime::Parse("0000-00-00 00:00:00")) << "the none value is no date";
    for (const char* bad : {"2026-13-01", "2026-02-30", "2023-02-29", "2026-1-01", "2026-01-01 24:00:00",
                            "2026-01-01T00:00:00", "", "2026-01-01 00:00", "abcd-ef-gh"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

}  // namespace
