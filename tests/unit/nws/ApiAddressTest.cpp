// Which addresses named in an answer dl follows, and where it asks for them.
#include <gtest/gtest.h>

#include "nws/ApiAddress.h"

namespace {

constexpr const char* kBase = "http://127.0.0.1:8080/nws";

struct AddressCase {
    const char* name;
    const char* url;
    const char* expected;  // nullptr: refused
};
// GoogleTest finds this overload by the argument's type and prints the row's name instead of its
// raw bytes.
void PrintTo(const AddressCase& row, std::ostream* out) { *out << row.name; }

class ApiAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ApiAddress, FollowsOnlyTheConfiguredBase) {
    const auto address = nws::AddressOnTheApi(GetParam().url, kBase);
    // The message operand *address is evaluated only when the expectation fails, which is when the
    // optional holds a value.
    if (GetParam().expected == nullptr)
        EXPECT_FALSE(address.has_value()) << *address;
    else
        EXPECT_EQ(address.value_or("(refused)"), GetParam().expected);
}

// Two dots are refused as a path segment but pass inside a query (a..b), so a plain search for
// ".." in the whole address would break QueryKept.
INSTANTIATE_TEST_SUITE_P(
    Nws, ApiAddress,
    ::testing::Values(
        AddressCase{"OnTheBase", "http://127.0.0.1:8080/nws/gridpoints/FWD/80,108/stations",
                    "http://127.0.0.1:8080/nws/gridpoints/FWD/80,108/stations"},
        AddressCase{"CanonicalFromAMirror",
                    "https://api.weather.gov/gridpoints/FWD/80,108/stations",
                    "http://127.0.0.1:8080/nws/gridpoints/FWD/80,108/stations"},
        AddressCase{"QueryKept", "https://api.weather.gov/stations?cursor=a..b",
                    "http://127.0.0.1:8080/nws/stations?cursor=a..b"},
        AddressCase{"OtherHost", "https://example.org/gridpoints/FWD/80,108/stations", nullptr},
        AddressCase{"CanonicalOverHttp", "http://api.weather.gov/stations", nullptr},
        AddressCase{"HostWithASuffix", "https://api.weather.gov.example.org/stations", nullptr},
        AddressCase{"BasePrefixOnly", "http://127.0.0.1:8080/nwsx/stations", nullptr},
        AddressCase{"ClimbsOut", "https://api.weather.gov/gridpoints/../../admin", nullptr},
        AddressCase{"ClimbsOutAtTheEnd", "http://127.0.0.1:8080/nws/..", nullptr},
        AddressCase{"DoubleSlash", "https://api.weather.gov//other.host/x", nullptr},
        AddressCase{"Empty", "", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
