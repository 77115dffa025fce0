/*
 * Tests the content checker by breaking small valid content one rule at a time. A ContentTree
 * copies the valid fixture into a temporary folder and adds tiny pictures and sounds; a test
 * changes files in it through Edit, Write or Remove, and Problems() then runs CheckContent and
 * formats what it found. The two long tables pair a break with the exact message it must cause,
 * and each case gets its own tree, so breaks do not add up. The remaining tests cover the
 * untouched tree, a tree without generated files, the command-line program and the shipped
 * content.
 */
#include "data/content_validator.h"
#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace chatgame {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// File names without their ending. The ContentTree constructor writes one .wav for each, and a
// sound that is looked up but has no file is reported, so a newly required sound has to be added
// here too.
const char* const kSounds[] = {"背景音乐", "VacationDay", "小游戏背景音乐", "SlotMachineLoop", "Button", "发消息", "收信息",
                               "Cheers", "成功-2", "失败音效", "Warm_Interface_Sound", "扣除魅力值音效", "Jelly_destroy",
                               "见缝插针-插入音效", "见缝插针和充电游戏-失败音效", "擦除游戏-擦除音效",
                               "收集球球-单个小球碰撞触发音效", "老虎机拉杆", "结束三连响"};

// A small PNG (SDL_image reads a picture by its bytes, whatever its name says).
std::string TinyPicture(int width = 32, int height = 32) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 232, 74, 120, 255));
  // Room for the raw pixels plus 4096 bytes for what the format adds: 32 × 32 × 4 + 4096 is 8192
  // bytes.
  std::vector<char> buffer(size_t(width) * size_t(height) * 4 + 4096);
  SDL_RWops* rw = SDL_RWFromMem(buffer.data(), int(buffer.size()));
  // The last argument is 0 so that the stream stays open: its position afterwards is the number of
  // bytes written, which cuts the buffer down to the real PNG.
  IMG_SavePNG_RW(surface, rw, 0);
  std::string bytes(buffer.data(), size_t(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(surface);
  return bytes;
}

// A short mono 16-bit WAV of silence.
std::string TinySound() {
  // 64 samples of 2 bytes make 128 data bytes. The size in the RIFF header leaves out the first 8
  // bytes of the file, so it is 36 + 128 = 164 for a file of 172 bytes.
  const uint32_t rate = 22050, samples = 64, dataBytes = samples * 2;
  std::string wav = "RIFF";
  // WAV numbers are little-endian; taking them apart byte by byte gives that order whatever
  // machine runs the test.
  auto u32 = [&wav](uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(char((v >> (8 * i)) & 0xFF)); };
  auto u16 = [&wav](uint16_t v) { wav.push_back(char(v & 0xFF)); wav.push_back(char(v >> 8)); };
  u32(36 + dataBytes);
  wav += "WAVEfmt ";
  // The fmt chunk in its fixed order: chunk size 16, PCM, one channel, sample rate, bytes per
  // second (22050 × 2 = 44100), bytes per sample frame, bits per sample.
  u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
  wav += "data";
  u32(dataBytes);
  wav.append(dataBytes, '\0');
  return wav;
}

// A copy of the small valid content of fixtures/valid, with tiny real stand-ins for the
// generated pictures and sounds.
class ContentTree {
 public:
  ContentTree() {
    // The trees are mostly broken on purpose, so what gets logged about them is kept off the
    // console.
    engine::log::SetConsoleEnabled(false);
    // Works on a copy, so the edits of a test cannot reach the fixture in the source tree.
    fs::copy(fs::path(CHATGAME_SOURCE_DIR) / "tests/data/fixtures/valid", root(), fs::copy_options::recursive);
    // Static, because a new tree is built for each case of the tables: the bytes are made once and
    // reused.
    static const std::string picture = TinyPicture();
    static const std::string sound = TinySound();
    Write("StreamingAssets/Pictures/猫咪.jpg", picture);
    // 13 wallpapers and, below, 2 avatars: together the 15 that the case about collection friends
    // expects in its message. A wallpaper left out here would be reported as a picture that does
    // not exist.
    for (int id = 0; id <= 12; ++id) Write("StreamingAssets/Wallpapers/w" + std::to_string(id) + ".jpg", picture);
    for (int id = 0; id <= 1; ++id) Write("StreamingAssets/Avatars/" + std::to_string(id) + ".png", picture);
    // The sheets share the 32 × 32 picture, so the sprite rectangles in the fixture have to fit
    // inside that size.
    for (const char* sheet : {"main_atlas", "result_photos_atlas", "avatar_atlas"})
      Write(std::string("Resources/Atlas/") + sheet + ".png", picture);
    for (const char* sound_ : kSounds) Write(std::string("Resources/Audio/") + sound_ + ".wav", sound);
  }
  const fs::path& root() const { return m_Dir.path(); }

  void Touch(const std::string& relative) { Write(relative, ""); }
  // Replaces the whole file and creates its folders as needed; binary mode keeps picture and sound
  // bytes unchanged.
  void Write(const std::string& relative, const std::string& text) {
    fs::create_directories((root() / relative).parent_path());
    std::ofstream(root() / relative, std::ios::binary) << text;
  }
  // Takes a file or an empty folder. A path that is not there is no error, so a mistyped name
  // shows up later, when the expected message does not come.
  void Remove(const std::string& relative) { fs::remove(root() / relative); }
  // Reads, parses, changes and rewrites the document. Array order survives, so an index in a
  // message still points at the same record. The file must hold valid JSON, or parse throws.
  void Edit(const std::string& relative, const std::function<void(json&)>& change) {
    std::ifstream in(root() / relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    json doc = json::parse(text.str());
    change(doc);
    Write(relative, doc.dump());
  }

  std::vector<std::string> Problems() const {
    std::vector<std::string> out;
    for (auto& issue : CheckContent(root()).problems) out.push_back(FormatContentIssue(issue));
    return out;
  }

 private:
  testing_support::TempDir m_Dir;
};

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (auto& l : lines) out += l + "\n";
  return out;
}

TEST(ContentValidator, TheSmallValidContentPasses) {
  ContentTree tree;
  ContentCheckReport report = CheckContent(tree.root());
  EXPECT_TRUE(report.problems.empty()) << joined(tree.Problems());
  // The counts show that the content was really read: a check that found nothing to look at could
  // otherwise pass as free of problems.
  EXPECT_EQ(report.levels, 3);
  EXPECT_EQ(report.friends, 2);
  EXPECT_EQ(report.graphs, 4);
}

// A break may cause further problems besides the expected one, so a case looks for its message in
// the list instead of comparing whole lists. The message must match to the letter, including the
// file, the node or index, and the wording.
TEST(ContentValidator, EachBrokenRuleIsReportedWithItsPlace) {
  const std::string level1 = "Resources/Levels/Level_1001.json";
  const std::string level2 = "Resources/Levels/Level_1002.json";
  const std::string table = "Resources/Data/level_data.json";
  const std::string main = "Resources/Data/main_data.json";
  const std::string manager = "Resources/Prefabs/DataManager.json";
  // Hands back a reference into the document, so the caller's change lands in what Edit writes. An
  // unknown id throws, which fails the test at once instead of leaving the tree unbroken.
  auto node = [](json& graph, const char* id) -> json& {
    for (json& n : graph["nodes"])
      if (n["id"] == id) return n;
    throw std::runtime_error(std::string("no node ") + id);
  };
  struct Case {
    const char* rule;
    std::function<void(ContentTree&)> breakIt;
    // The numbers in the texts follow from the break. Id 2001101 splits into 200, scene 11 and
    // level 01, and 11 is outside 6 to 10, while 200061 is a digit short. A sprite 8 wide moved to
    // x = 30 ends at 38 in a texture of 32. 50u << 20 is 52428800 characters, and 2147483647 lies
    // far above the upper limit of 100000.
    std::string expected;
  } cases[] = {
      {"a start node", [&](ContentTree& t) { t.Edit(level2, [&](json& g) { node(g, "n3")["exit"] = {"n1"}; node(g, "n3")["bubbleType"] = "消息"; }); },
       level2 + ": no start node: every node is entered from another one"},
      {"start is not a result", [&](ContentTree& t) { t.Write(level2, R"({"nodes":[{"id":"r","bubbleType":"结算"}]})"); },
       level2 + ":r: the start node is a 结算 node"},
      {"消息 has exit", [&](ContentTree& t) { t.Edit(level1, [&](json& g) { node(g, "n7").erase("exit"); }); },
       level1 + ":n7: 消息 node: port exit is not connected"},
      {"b when optB", [&](ContentTree& t) { t.Edit(level1, [&](json& g) { node(g, "n2").erase("b"); }); },
       level1 + ":n2: 带选项的消息 node: port b is not connected"},
      {"a always", [&](ContentTree& t) { t.Edit(level2, [&](json& g) { node(g, "n2").erase("a"); }); },
       level2 + ":n2: 带选项的消息 node: port a is not connected"},
      {"paths end in a result",
       [&](ContentTree& t) { t.Edit(level1, [&](json& g) { node(g, "n7")["exit"] = {"n2"}; node(g, "n3")["exit"] = {"n7"}; }); },
       level1 + ":n7: no path from this node reaches a 结算 node"},
      {"no 对错题", [&](ContentTree& t) { t.Edit(level1, [&](json& g) { node(g, "n7")["bubbleType"] = "对错题"; }); },
       level1 + ":n7: a 对错题 node: the game cannot continue from it"},
      {"unique ids", [&](ContentTree& t) { t.Edit(level1, [&](json& g) { node(g, "n5")["id"] = "n6"; }); },
       level1 + ":n6: the id is used by an earlier node; this node is skipped"},
      {"connections resolve", [&](ContentTree& t) { t.Edit(level1, [&](json& g) { node(g, "n7")["exit"] = {"n9"}; }); },
       level1 + ":n7: port 'exit' leads to node 'n9', which does not exist"},
      {"known bubble types", [&](ContentTree& t) { t.Edit(level1, [&](json& g) { node(g, "n7")["bubbleType"] = "语音"; }); },
       level1 + ":n7: unknown bubbleType \"语音\"; the node is skipped"},
      {"3 or 4 choices", [&](ContentTree& t) { t.Edit(level1, [&](json& g) { node(g, "n4")["picOptionDatas"].erase(2); }); },
       level1 + ":n4: 猜图 node has 2 choices; it needs 3 or 4"},
      {"guesses lead to a result", [&](ContentTree& t) { t.Edit(level1, [&](json& g) { node(g, "n4").erase("wrong"); }); },
       level1 + ":n4: port wrong is not connected: that guess ends the level without a result"},
      {"pictures exist", [&](ContentTree& t) { t.Edit(level1, [&](json& g) { node(g, "n3")["content"] = "图片：小狗"; }); },
       level1 + ":n3: picture 'StreamingAssets/Pictures/小狗.jpg' does not exist"},
      {"class icons exist", [&](ContentTree& t) { t.Edit(level2, [](json& g) { g["typeName"] = "春节"; }); },
       level2 + ": class icon sprite '春节' is not in the sprite sheets"},
      {"story levels have a graph", [&](ContentTree& t) { t.Edit(table, [](json& l) { l[0]["ID"] = 1003; }); },
       table + ":[0]: story level 1003 has no graph in levelFiles"},
      {"story levels have a record", [&](ContentTree& t) { t.Edit(main, [](json& m) { m.erase(0); }); },
       table + ":[0]: story level 1001 has no record in " + main},
      {"mini-game scenes exist", [&](ContentTree& t) { t.Edit(table, [](json& l) { l[1]["ID"] = 2001101; }); },
       table + ":[1]: mini-game id 2001101 names scene 11, which is not a mini-game scene (6-10)"},
      {"mini-game ids are whole", [&](ContentTree& t) { t.Edit(table, [](json& l) { l[1]["ID"] = 200061; }); },
       table + ":[1]: mini-game id 200061 is not \"200\" + two-digit scene + two-digit level"},
      {"numbers in map order", [&](ContentTree& t) { t.Edit(table, [](json& l) { l[1]["Number"] = 3; }); },
       table + ":[1]: \"Number\" is 3, but this is level 2 of the map"},
      {"ids are numbers", [&](ContentTree& t) { t.Edit(table, [](json& l) { l[1]["ID"] = "abc"; }); },
       table + ":[1]: \"ID\" is not a decimal integer: \"abc\"; the record is skipped"},
      {"tables are arrays", [&](ContentTree& t) { t.Write(table, R"({"Number":1})"); },
       table + ": the table must be a JSON array; it is empty"},
      {"photos exist", [&](ContentTree& t) { t.Edit(table, [](json& l) { l[2]["Photo"] = "海边"; }); },
       table + ":[2]: group photo sprite '合影解锁-海边' is not in the sprite sheets"},
      {"friend chats have a record", [&](ContentTree& t) { t.Edit(main, [](json& m) { m.erase(2); }); },
       manager + ":friendDatas[0]: chat '小雨1' has no record in " + main},
      {"friend chats have a graph", [&](ContentTree& t) { t.Remove("Resources/Levels/Friends/小雨_1.json"); },
       "Resources/Levels/Friends/小雨_1: file not found"},
      {"friend pictures exist", [&](ContentTree& t) { t.Edit(manager, [](json& d) { d["friendDatas"][0]["name"] = "小雪"; }); },
       manager + ":friendDatas[0]: friend picture sprite '小雪' is not in the sprite sheets"},
      {"portraits exist", [&](ContentTree& t) { t.Edit(main, [](json& m) { m[1]["myName"] = "无名"; }); },
       main + ":[1] 1002: player portrait sprite '无名' is not in the sprite sheets"},
      {"collection friends can be reached",
       [&](ContentTree& t) {
         // The friend is made to ask for 99 avatars and wallpapers, while the tree has 13
         // wallpapers and 2 avatars, so the condition could not be met.
         t.Edit(manager, [](json& d) {
           d["friendDatas"][0]["unlockType"] = "ByAvatarOrWallpaper";
           d["friendDatas"][0]["conditionValue"] = 99;
         });
       },
       manager + ":friendDatas[0]: asks for 99 avatars and wallpapers, but there are only 15"},
      {"the check-in friend", [&](ContentTree& t) { t.Edit(manager, [](json& d) { d["friendDatas"][1]["id"] = 5; }); },
       manager + ":friendDatas: friend 2 (the check-in's friend reward) does not exist"},
      {"wallpapers 0-12", [&](ContentTree& t) { t.Edit(manager, [](json& d) { d["wallpaperDatas"].erase(12); }); },
       manager + ":wallpaperDatas: wallpaper 12 does not exist"},
      {"wallpaper pictures", [&](ContentTree& t) { t.Remove("StreamingAssets/Wallpapers/w5.jpg"); },
       manager + ":wallpaperDatas[5]: picture 'StreamingAssets/Wallpapers/w5.jpg' does not exist"},
      {"avatar pictures", [&](ContentTree& t) { t.Remove("StreamingAssets/Avatars/1.png"); },
       manager + ":avatarDatas[1]: picture 'StreamingAssets/Avatars/1.png' does not exist"},
      {"earning levels exist", [&](ContentTree& t) { t.Edit(manager, [](json& d) { d["avatarDatas"][1]["levels"] = {3, 9}; }); },
       manager + ":avatarDatas[1]: earned on level 9, which is not on the map"},
      {"seven check-in days", [&](ContentTree& t) { t.Edit(manager, [](json& d) { d["dailyRewardDatas"].erase(6); }); },
       manager + ":dailyRewardDatas: the check-in needs 7 days of rewards, not 6"},
      {"sounds exist", [&](ContentTree& t) { t.Remove("Resources/Audio/Cheers.wav"); },
       "Resources/Audio:Cheers: sound file (.wav, .ogg or .mp3) does not exist"},
      // Files that exist but do not hold what their name promises.
      {"pictures decode", [&](ContentTree& t) { t.Write("StreamingAssets/Wallpapers/w3.jpg", "\x89PNG random bytes"); },
       manager + ":wallpaperDatas[3]: picture 'StreamingAssets/Wallpapers/w3.jpg' is not a picture that can be decoded "
                 "(or is larger than a picture may be)"},
      {"chat pictures decode", [&](ContentTree& t) { t.Write("StreamingAssets/Pictures/猫咪.jpg", std::string(300, 'x')); },
       level1 + ":n3: picture 'StreamingAssets/Pictures/猫咪.jpg' is not a picture that can be decoded "
                "(or is larger than a picture may be)"},
      {"a directory is no picture", [&](ContentTree& t) { t.Remove("StreamingAssets/Avatars/0.png");
         // The name now exists but is a folder, and the expected answer is the same as for an
         // absent file: a plain existence check would not be enough.
         fs::create_directory(t.root() / "StreamingAssets/Avatars/0.png"); },
       manager + ":avatarDatas[0]: picture 'StreamingAssets/Avatars/0.png' does not exist"},
      {"sounds decode", [&](ContentTree& t) { t.Write("Resources/Audio/Cheers.wav", "RIFF\x10\0\0\0WAVEjunk"); },
       "Resources/Audio:Cheers: sound file Cheers.wav cannot be decoded"},
      {"atlas textures decode", [&](ContentTree& t) { fs::remove(t.root() / "Resources/Atlas/main_atlas.png");
         fs::create_directory(t.root() / "Resources/Atlas/main_atlas.png"); },
       "Resources/Atlas/main_atlas.json: its texture Resources/Atlas/main_atlas.png cannot be read or decoded"},
      {"sprites inside their texture", [&](ContentTree& t) { t.Edit("Resources/Atlas/main_atlas.json", [](json& a) { a["sprites"][1]["x"] = 30; }); },
       "Resources/Atlas/main_atlas.json:生日: the rectangle (30, 0, 8, 8) lies outside its 32x32 texture"},
      {"pixels per unit above 0", [&](ContentTree& t) { t.Edit("Resources/Atlas/main_atlas.json", [](json& a) { a["sprites"][0]["ppu"] = 0; }); },
       "Resources/Atlas/main_atlas.json:Button: pixels per unit (\"ppu\") must be a number above 0"},
      {"bubbles a screen can hold", [&](ContentTree& t) { t.Edit(level1, [&](json& g) { node(g, "n7")["content"] = std::string(50u << 20, 'a'); }); },
       level1 + ":n7: the bubble holds 52428800 characters; a chat bubble reads well up to 300"},
      {"replies that fit their button",
       [&](ContentTree& t) { t.Edit(level1, [&](json& g) { node(g, "n2")["optA"] = "我想了很久很久还是觉得应该告诉你这件事"; }); },
       level1 + ":n2: reply A '我想了很久很久还是觉得应该告诉你这件事' is wider than its button can show in one line "
                "(19.0 of 15.9 characters)"},
      {"sane charm rewards", [&](ContentTree& t) { t.Edit(manager, [](json& d) { d["dailyRewardDatas"][0]["amount"] = 2147483647; }); },
       manager + ":dailyRewardDatas[0]: a charm reward of 2147483647 is outside 1..100000"},
  };
  for (const Case& c : cases) {
    // A fresh tree per case, so a problem left by one break cannot satisfy or hide another case.
    ContentTree tree;
    c.breakIt(tree);
    std::vector<std::string> problems = tree.Problems();
    EXPECT_NE(std::find(problems.begin(), problems.end(), c.expected), problems.end())
        << c.rule << "\nexpected: " << c.expected << "\ngot:\n" << joined(problems);
  }
}

// With the generated folders gone, one summary line is expected in place of a report for each
// picture, and the text content has to pass as before. The sounds are still there, since the
// constructor put them in Resources/Audio.
TEST(ContentValidator, ContentWithoutTheGeneratedFilesIsStillChecked) {
  ContentTree tree;
  fs::remove_all(tree.root() / "StreamingAssets");
  fs::remove_all(tree.root() / "Resources/Atlas");
  std::vector<std::string> problems = tree.Problems();
  ASSERT_EQ(problems.size(), 1u) << joined(problems);
  EXPECT_NE(problems[0].find("the generated pictures, sprites and sounds are missing"), std::string::npos);
}

TEST(ContentValidator, TheCommandPrintsEachProblemAndFailsOnAny) {
  ContentTree tree;
  auto run = [&](int& status) {
    // The path is quoted for the shell and stderr is thrown away, so the captured output is just
    // what the program prints to stdout.
    std::string command = std::string(CHATGAME_BINARY_DIR) + "/chatgame-content-check '" + tree.root().string() + "' 2>/dev/null";
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // The pipe is read to its end first; pclose then waits for the program and returns a wait
    // status, from which WEXITSTATUS takes the exit code.
    status = WEXITSTATUS(::pclose(pipe));
    return out;
  };
  // Starts at -1, which no exit code can be, and is set by run(); so each status check has to
  // follow the run it belongs to.
  int status = -1;
  EXPECT_EQ(run(status), "");
  EXPECT_EQ(status, 0);
  // The same tree is run again with a single break: the exit code turns from 0 to 1 and the output
  // is exactly one line.
  tree.Remove("Resources/Audio/Cheers.wav");
  EXPECT_EQ(run(status), "Resources/Audio:Cheers: sound file (.wav, .ogg or .mp3) does not exist\n");
  EXPECT_EQ(status, 1);
}

// The fixture's test1: question 1 (A → question 2, B ends), question 2 (A, B end); its
// three paths A:1;A:1, A:1;B:2 and B:2 each have a result.
TEST(ContentValidator, EveryAnswerPathOfATestIsWalkedAndMustEndInAConclusion) {
  const std::string test = "Resources/TestDatas/test1.json";
  const std::string table = "Resources/Data/test_data.json";
  // Counts from 0, while the messages count from 1: option(d, 0, 0) is option A of question 1. The
  // qid it holds names the question that follows; setting it to "0" ends the test there, which is
  // how one case leaves question 2 without a way in.
  auto option = [](json& t, int question, int index) -> json& { return t["questions"][question]["options"][index]; };
  struct Case {
    const char* rule;
    std::function<void(ContentTree&)> breakIt;
    // The "after" part at the end of a text gives the answers that lead to the trouble: question 2
    // is reached after A:1.
    std::string expected;
  } cases[] = {
      {"each path has a result", [&](ContentTree& t) { t.Edit(test, [](json& d) { d["results"].erase(1); }); },
       test + ":path A:1;B:2: no result has this path's key 7DD41DC9382867FDFB33D95C43152F29"},
      {"keys are upper case",
       [&](ContentTree& t) {
         // results[2] is the record for the path B:2. Its key keeps the same letters and digits in
         // lower case, so the expected message says more than the one for a key that is absent.
         t.Edit(test, [](json& d) {
           std::string key = d["results"][2]["key"];
           // tolower is undefined for negative values other than EOF, hence the unsigned char
           // parameter.
           std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::tolower(c)); });
           d["results"][2]["key"] = key;
         });
       },
       test + ":path B:2: no result has this path's key B30BE997C4A04C0809C25DB6D0A0D3DC (one has it in lower case, "
              "which never matches)"},
      {"results name a conclusion", [&](ContentTree& t) { t.Edit(test, [](json& d) { d["conclusions"].erase("dog"); }); },
       test + ":path A:1;B:2: its result names conclusion \"dog\", which does not exist"},
      {"conclusions have a title", [&](ContentTree& t) { t.Edit(test, [](json& d) { d["conclusions"]["cat"]["result"] = ""; }); },
       test + ":conclusion cat: has no title (\"result\")"},
      {"qids name a question", [&](ContentTree& t) { t.Edit(test, [&](json& d) { option(d, 0, 0)["qid"] = "7"; }); },
       test + ":question 1: option A (\"出门玩\") leads to question \"7\", which does not exist (after A:1)"},
      {"at most 4 options",
       [&](ContentTree& t) {
         t.Edit(test, [&](json& d) {
           // Question 2 has two options; three copies of its first make five, one more than the
           // screen has room for.
           for (int i = 0; i < 3; ++i) d["questions"][1]["options"].push_back(option(d, 1, 0));
         });
       },
       test + ":question 2: has 5 options; the screen has room for 4 (after A:1)"},
      {"a question has options", [&](ContentTree& t) { t.Edit(test, [](json& d) { d["questions"][1]["options"] = json::array(); }); },
       test + ":question 2: has no options to answer with (after A:1)"},
      {"tests end", [&](ContentTree& t) { t.Edit(test, [&](json& d) { option(d, 1, 1)["qid"] = "1"; }); },
       test + ":question 1: the answers lead back to question 1: the test never ends (after A:1;B:2)"},
      {"a test has questions", [&](ContentTree& t) { t.Edit(test, [](json& d) { d["questions"] = json::array(); }); },
       test + ": has no questions"},
      {"every question is asked", [&](ContentTree& t) { t.Edit(test, [&](json& d) { option(d, 0, 0)["qid"] = "0"; }); },
       test + ":question 2: no answer leads to this question"},
      {"a test file is an object", [&](ContentTree& t) { t.Write(test, "[1, 2]"); },
       test + ": is not a JSON object of \"conclusions\", \"results\" and \"questions\""},
      {"every row has a file", [&](ContentTree& t) { t.Remove(test); },
       table + ":[0] test1: test 'test1' has no file Resources/TestDatas/test1"},
      {"every file has a row", [&](ContentTree& t) { t.Write("Resources/TestDatas/test9.json", "{}"); },
       "Resources/TestDatas/test9.json: no row of " + table + " lists this test, so it is never offered"},
      {"prices are 0 or 1", [&](ContentTree& t) { t.Edit(table, [](json& d) { d[0]["VideoUnlock"] = "2"; }); },
       table + ":[0] test1: \"VideoUnlock\" is \"2\", not \"0\" or \"1\""},
  };
  for (const Case& c : cases) {
    ContentTree tree;
    c.breakIt(tree);
    std::vector<std::string> problems = tree.Problems();
    EXPECT_NE(std::find(problems.begin(), problems.end(), c.expected), problems.end())
        << c.rule << "\nexpected: " << c.expected << "\ngot:\n" << joined(problems);
  }
}

// The content the game ships. Needs the real content and the generated files in the
// build's assets.
TEST(ContentValidator, TheShippedContentPasses) {
  ContentCheckReport report = CheckContent(CHATGAME_TEST_ASSETS_DIR);
  // Formats the problems of the report already in hand, so the full content is not checked a
  // second time for the failure text.
  std::vector<std::string> lines;
  for (auto& issue : report.problems) lines.push_back(FormatContentIssue(issue));
  EXPECT_TRUE(report.problems.empty()) << joined(lines);
  // A lower bound, so adding levels does not break the test, while content that was not read does.
  EXPECT_GE(report.levels, 26);
}

}  // namespace
}  // namespace chatgame
