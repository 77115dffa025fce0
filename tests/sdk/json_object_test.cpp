// The analytics JSON writer's exact text, and reading it back.
#include "sdk/json_object.h"
#include "tests/sdk/sdk_test_support.h"

#include <nlohmann/json.hpp>

namespace {

using chatgame::JSONObject;
using Json = nlohmann::ordered_json;

// Output has no spaces, and a std::map iterates in key order, so "a" is written before "b" on
// every run. An empty map gives an object, not null.
TEST(JSONObject, StringDictionaryIsCompact) {
  EXPECT_EQ(JSONObject::Serialize(std::map<std::string, std::string>{{"save", "7"}}), R"({"save":"7"})");
  EXPECT_EQ(JSONObject::Serialize(std::map<std::string, std::string>{}), "{}");
  EXPECT_EQ(JSONObject::Serialize(std::map<std::string, std::string>{{"a", "1"}, {"b", ""}}), R"({"a":"1","b":""})");
}

TEST(JSONObject, StringsAreEscaped) {
  struct Case {
    std::string text;
    std::string written;
  };
  // For U+1F600, subtracting 0x10000 leaves 0xF600; its top ten bits are 0x3D and its low ten
  // 0x200, giving d83d and de00. A cut-off but so far valid sequence collapses into one U+FFFD,
  // while bytes that can't continue a sequence get one each. "a\xFF" "b" is split because the hex
  // escape would otherwise swallow the b.
  const Case cases[] = {
      {"中", R"("\u4e2d")"},
      {"魅力值", R"("\u9b45\u529b\u503c")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"a\\b", R"("a\\b")"},
      {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
      {std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
      {std::string(1, '\0'), R"("\u0000")"},
      {" ~/<>", R"(" ~/<>")"},                       // 32..126 as they are
      {"\x7f", R"("\u007f")"},                        // 127 is above 126
      {"é", R"("\u00e9")"},
      {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},     // U+1F600 as a surrogate pair
      {"\xF4\x8F\xBF\xBF", R"("\udbff\udfff")"},     // U+10FFFF
      {"a\xFF" "b", R"("a\ufffdb")"},                 // broken UTF-8 becomes U+FFFD
      {"\xE4\xB8", R"("\ufffd")"},                    // cut-off sequence
      {"\xE4\xB8" "a", R"("\ufffda")"},               // the byte that broke it is kept
      {"\xC0\xAF", R"("\ufffd\ufffd")"},              // overlong
      {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},    // an encoded surrogate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    EXPECT_EQ(JSONObject::Serialize(Json(c.text)), c.written);
  }
}

TEST(JSONObject, OtherValuesAndNesting) {
  // ordered_json keeps insertion order, so "f" stays last; the default nlohmann::json would sort
  // the keys and move it to the front.
  Json value = Json::parse(R"({"list":[1,-2,true,false,null,"x"],"nested":{"k":"v"},"f":1.5})");
  EXPECT_EQ(JSONObject::Serialize(value), R"({"list":[1,-2,true,false,null,"x"],"nested":{"k":"v"},"f":1.5})");
  EXPECT_EQ(JSONObject::Serialize(Json()), "null");
  EXPECT_EQ(JSONObject::Serialize(Json::array()), "[]");
}

TEST(JSONObject, ReadsBackWhatItWrites) {
  std::map<std::string, std::string> dictionary{{"名字", "小美 \"😀\"\n"}, {"save", "7"}};
  Json read = JSONObject::Deserialize(JSONObject::Serialize(dictionary));
  // Stops here on a non-object, since operator[] on a null value would quietly turn it into an
  // object.
  ASSERT_TRUE(read.is_object());
  EXPECT_EQ(read["名字"], "小美 \"😀\"\n");
  EXPECT_EQ(read["save"], "7");
}

class JSONObjectErrors : public sdk_test::SdkTest {};

TEST_F(JSONObjectErrors, BadTextReadsAsNullWithAnError) {
  // The last text is balanced, valid JSON, so only its depth of 300 against the limit of 256 can
  // make it read as null.
  for (std::string text : {std::string("{\"a\":"), std::string("nope"), std::string(""), std::string(10000, '['),
                           std::string(300, '[') + std::string(300, ']')}) {
    SCOPED_TRACE(text.substr(0, 10));
    EXPECT_TRUE(JSONObject::Deserialize(text).is_null());
  }
  // Checked after the loop, so each message has to appear at least once across the five texts, not
  // for every one.
  EXPECT_TRUE(LoggedContaining("JSONObject: cannot read JSON text"));
  EXPECT_TRUE(LoggedContaining("nests deeper than 256 levels"));
}

TEST_F(JSONObjectErrors, DeepValuesAreCutInsteadOfOverflowing) {
  Json deep = "x";
  // Wraps from the inside out, leaving "x" under 300 arrays. The writer puts null where it stops,
  // so "x" must be missing from the text.
  for (int i = 0; i < 300; ++i) deep = Json::array({deep});
  std::string text = JSONObject::Serialize(deep);
  EXPECT_NE(text.find("null"), std::string::npos);
  EXPECT_EQ(text.find('x'), std::string::npos);
}

}  // namespace
