// The operator command line: how values are read, what get and reports print, the times
// --since understands, and refusals that leave the database alone.
#include "server/operator_cli.h"

#include "server/setting_value.h"
#include "server/time_text.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace chatgame::server {
namespace {

// Runs operator commands in-process against a database file in a temporary folder and checks their
// exit codes and printed text, and also tests the parsers of setting values and of --since times.
// Run starts each command afresh, so a later command sees an earlier one through what it stored in
// the file. The exit codes expected here are 0 for done, 1 for something absent and 2 for a
// refused command line.
class OperatorCliTest : public ::testing::Test {
 protected:
  int Run(std::vector<std::string> args, std::string* out = nullptr, std::string* err = nullptr) {
    // Goes first because arguments after a bare -- are values, so an option appended there would
    // be read as one.
    args.insert(args.begin(), "--db=" + (m_Dir.path() / "service.db").string());
    std::ostringstream printed, errors;
    int code = RunOperatorCommand(args, printed, errors);
    if (out) *out = printed.str();
    if (err) *err = errors.str();
    return code;
  }
  testing_support::TempDir m_Dir;
};

TEST(SettingValueTest, JsonWhenItParsesElseText) {
  struct Case {
    std::string text;
    nlohmann::json value;
  };
  // The whole text must be one JSON value: 12abc and 1 2 start with a number yet stay text. 1e999
  // is too large for a double and stays text too, while quotes give the string 1 instead of the
  // number.
  const Case cases[] = {
      {"1", 1},
      {"-3", -3},
      {"1.5", 1.5},
      {"true", true},
      {"\"1\"", "1"},
      {"{\"a\":[1,2]}", {{"a", {1, 2}}}},
      {"hello", "hello"},
      {"12abc", "12abc"},
      {"1 2", "1 2"},
      {"", ""},
      {"1e999", "1e999"},
      {"维护中", "维护中"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseSettingValue(c.text), c.value) << c.text;
}

TEST_F(OperatorCliTest, SetGetUnsetAndRefusals) {
  std::string out, err;
  EXPECT_EQ(Run({"get"}, &out, &err), 1) << "no database yet: get creates none";
  EXPECT_NE(err.find("no database"), std::string::npos) << err;
  ASSERT_EQ(Run({"set", "halt", "1"}, &out), 0);
  EXPECT_EQ(out, "\"halt\": 1\n");
  ASSERT_EQ(Run({"set", "motd", "--", "--维护--"}), 0) << "-- lets a value start with --";
  ASSERT_EQ(Run({"get", "halt"}, &out), 0);
  EXPECT_EQ(out, "1\n");
  ASSERT_EQ(Run({"get"}, &out), 0);
  EXPECT_EQ(nlohmann::json::parse(out), nlohmann::json({{"halt", 1}, {"motd", "--维护--"}}));
  EXPECT_EQ(Run({"get", "nope"}), 1);
  EXPECT_EQ(Run({"unset", "motd"}), 0);
  EXPECT_EQ(Run({"unset", "motd"}), 1);

  // Refused are a missing or extra argument, an empty or 300-byte key, a value that is not UTF-8,
  // a port above 65535 and an option that set does not take. The get after the loop shows that k
  // was not stored.
  const std::vector<std::vector<std::string>> refused = {
      {"set", "halt"},       {"set", "", "1"},          {"set", std::string(300, 'k'), "1"},
      {"set", "k", "\xFF"},  {"get", "a", "b"},         {"reports"},
      {"reports", "--since", "yesterday"},               {"serve", "--port", "70000"},
      {"set", "k", "1", "--port", "1"},                  {"frobnicate"},
  };
  for (const auto& args : refused) EXPECT_EQ(Run(args), 2) << args.front() << " " << args.size();
  ASSERT_EQ(Run({"get"}, &out), 0);
  EXPECT_EQ(nlohmann::json::parse(out), nlohmann::json({{"halt", 1}}));
}

TEST(TimeTextTest, SinceTimes) {
  const int64_t now = 1714552215;  // 2024-05-01T08:30:15Z
  struct Case {
    const char* text;
    std::optional<int64_t> since;
  };
  // Dates are UTC: midnight is 30615 s (8 h 30 min 15 s) before now, which gives 1714521600. The
  // refusals include a day that does not exist, unpadded digits, an unknown unit and a count
  // beyond 64 bits.
  const Case cases[] = {
      {"2024-05-01", 1714521600},
      {"2024-05-01T08:30", 1714552200},
      {"2024-05-01 08:30:15", now},
      {"2024-05-01T08:30:15Z", now},
      {"90s", now - 90},
      {"30m", now - 1800},
      {"12h", now - 43200},
      {"7d", now - 7 * 86400},
      {"2024-02-30", std::nullopt},
      {"2024-05-01T25:00", std::nullopt},
      {"2024-5-1", std::nullopt},
      {"2024-05-01T08", std::nullopt},
      {"-5m", std::nullopt},
      {"5w", std::nullopt},
      {"99999999999999999999d", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseSinceTime(c.text, now), c.since) << c.text;
  EXPECT_EQ(FormatUtcTime(now), "2024-05-01T08:30:15Z");
}

}  // namespace
}  // namespace chatgame::server
