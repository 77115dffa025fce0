// The generator over the fixture catalog: what it writes, that it is deterministic
// and incremental, and how it treats broken catalogs and unsafe names.
#include <nlohmann/json.hpp>

#include "tests/tools/generator_test_helpers.h"
#include "tools/content_gen/ui_kit.h"

namespace generator_test {
namespace {

using content_gen::GenLogLevel;

// Runs the content generator over the fixture catalog in a temporary assets folder and judges it
// by the files it leaves behind. The fixture writes the catalog and generates once before each of
// its tests, so a test begins with finished output and may then change the catalog or delete a
// file and generate again. Images are checked by size, atlases through their JSON and sounds
// through the small WAV reader here. The last test stands apart from the fixture, since it needs
// two folders to compare.
struct WavInfo {
  int channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> samples;
  // Samples of the channels are interleaved, so they are divided by the channel count first: 88200
  // samples in stereo at 44100 make one second. A default WavInfo gives 0 instead of a division by
  // zero.
  double Seconds() const { return channels && rate ? static_cast<double>(samples.size()) / channels / rate : 0; }
};

// Reads just the plain layout with a 44-byte header and the data chunk at byte 36. For a missing
// file or another layout it returns the empty WavInfo, and the callers' checks on rate or sample
// count then fail.
WavInfo ReadWav(const fs::path& path) {
  std::string b = ReadText(path);
  WavInfo w;
  if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0 || b.compare(36, 4, "data") != 0) return w;
  // Low byte first. The casts to uint8_t keep a byte above 0x7F from turning negative and filling
  // the upper bits: 0x44 0xAC gives 0xAC44, which is 44100.
  auto u16 = [&](size_t at) { return static_cast<int>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8); };
  w.channels = u16(22);
  // The rate is a 32-bit field, put together from its low and high halves.
  w.rate = u16(24) | u16(26) << 16;
  w.bits = u16(34);
  // Samples start right after the header, and a lone byte at the end is ignored. The cast brings
  // the sign back, so 0xFFFF becomes -1.
  for (size_t i = 44; i + 1 < b.size(); i += 2) w.samples.push_back(static_cast<int16_t>(u16(i)));
  return w;
}

class GeneratorFixtureRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The generator reads the catalog from the assets folder, so it has to be in place before the
    // run.
    WriteCatalog(m_Dir.path(), FixtureCatalog());
    m_Report = Generate(m_Dir.path());
  }
  fs::path Out(const std::string& rel) const { return m_Dir.path() / rel; }
  nlohmann::json Atlas(const std::string& name) const {
    // A missing file reads as empty text, which the parser rejects with an exception, so the test
    // fails at this point and not on some later field.
    return nlohmann::json::parse(ReadText(Out("Resources/Atlas/" + name + ".json")));
  }

  // Declared first, so it is already listening when SetUp generates and is destroyed after the
  // folder and the report.
  LogCapture m_Log;
  testing_support::TempDir m_Dir;
  content_gen::GeneratorReport m_Report;
};

TEST_F(GeneratorFixtureRun, WritesEveryOutputOfTheCatalogAtItsSize) {
  EXPECT_EQ(m_Report.ExitCode(), 0) << m_Log.All();
  EXPECT_EQ(m_Report.failed, 0);
  struct Case {
    const char* path;
    int w, h;
  };
  const Case images[] = {{"StreamingAssets/Pictures/猫咪.jpg", 800, 600}, {"StreamingAssets/Pictures/海边.jpg", 800, 600},
                         {"StreamingAssets/Wallpapers/w2.jpg", 1080, 1920}, {"StreamingAssets/Avatars/3.png", 256, 256}};
  for (const Case& c : images) {
    ImageSize size = SizeOf(Out(c.path));
    EXPECT_EQ(size.w, c.w) << c.path;
    EXPECT_EQ(size.h, c.h) << c.path;
  }
  for (const char* atlas : {"main_atlas", "result_photos_atlas", "avatar_atlas"}) {
    EXPECT_TRUE(fs::exists(Out(std::string("Resources/Atlas/") + atlas + ".png"))) << atlas;
    // The sheet is named without a folder, since it lies next to its JSON.
    EXPECT_EQ(Atlas(atlas)["texture"], std::string(atlas) + ".png");
  }
  for (const char* effect : {"Button", "SlotMachineLoop"}) {
    WavInfo w = ReadWav(Out(std::string("Resources/Audio/") + effect + ".wav"));
    EXPECT_EQ(w.channels, 1) << effect;
    EXPECT_EQ(w.rate, 44100) << effect;
    EXPECT_EQ(w.bits, 16) << effect;
    EXPECT_GT(w.samples.size(), 100u) << effect;
  }
  WavInfo music = ReadWav(Out("Resources/Audio/小游戏背景音乐.wav"));
  EXPECT_EQ(music.rate, 44100);
  EXPECT_GE(music.Seconds(), 16.0);
  EXPECT_LE(music.Seconds(), 30.0);
}

TEST_F(GeneratorFixtureRun, AtlasRectsLieInsideTheirSheetWithoutOverlapInCatalogOrder) {
  const auto& kit = content_gen::UiKitTable();
  // The main atlas holds the UI kit in table order, followed by the one sprite that comes from the
  // catalog.
  std::vector<std::string> mainNames;
  for (const auto& s : kit) mainNames.push_back(s.name);
  mainNames.push_back("生日");
  const std::map<std::string, std::vector<std::string>> expected{
      {"main_atlas", mainNames}, {"result_photos_atlas", {"合影解锁-海边合影"}}, {"avatar_atlas", {"小雨", "阿杰"}}};
  for (const auto& [atlas, names] : expected) {
    nlohmann::json doc = Atlas(atlas);
    ImageSize sheet = SizeOf(Out("Resources/Atlas/" + atlas + ".png"));
    // The loop below indexes the sprites by position, so a wrong count has to stop the test here.
    ASSERT_EQ(doc["sprites"].size(), names.size()) << atlas;
    for (size_t i = 0; i < names.size(); ++i) {
      const auto& s = doc["sprites"][i];
      EXPECT_EQ(s["name"], names[i]) << atlas;
      int x = s["x"], y = s["y"], w = s["w"], h = s["h"];
      EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= sheet.w && y + h <= sheet.h) << atlas << " " << names[i];
      // Comparing with the earlier sprites alone covers each pair once.
      for (size_t j = 0; j < i; ++j) {
        const auto& o = doc["sprites"][j];
        // Two rectangles are apart if one ends at or before the start of the other in x or in y;
        // touching edges are allowed.
        bool apart = x + w <= o["x"].get<int>() || o["x"].get<int>() + o["w"].get<int>() <= x ||
                     y + h <= o["y"].get<int>() || o["y"].get<int>() + o["h"].get<int>() <= y;
        EXPECT_TRUE(apart) << names[i] << " overlaps " << names[j];
      }
    }
  }
  // Sizes and slicing the screens rely on.
  nlohmann::json main = Atlas("main_atlas");
  // A name that is not in the atlas gives a null value, whose fields then differ from the numbers
  // expected below.
  auto find = [&](const std::string& name) {
    for (const auto& s : main["sprites"]) if (s["name"] == name) return s;
    return nlohmann::json();
  };
  EXPECT_EQ(find("ui_round_24")["border"], nlohmann::json({28, 28, 28, 28}));
  EXPECT_EQ(find("ui_round_48")["w"], 160);
  EXPECT_EQ(find("ui_pill")["border"], nlohmann::json({40, 40, 40, 40}));
  EXPECT_FALSE(find("ui_circle").contains("border"));
  EXPECT_EQ(find("生日")["w"], 120);
  EXPECT_EQ(find("map_cover_cloud")["w"], 512);
  EXPECT_EQ(Atlas("avatar_atlas")["sprites"][0]["w"], 256);
  EXPECT_EQ(Atlas("result_photos_atlas")["sprites"][0]["w"], 600);
  EXPECT_EQ(Atlas("result_photos_atlas")["sprites"][0]["h"], 400);
}

TEST_F(GeneratorFixtureRun, SoundsStartAndEndSilentAndLoopsJoinSmoothly) {
  WavInfo click = ReadWav(Out("Resources/Audio/Button.wav"));
  ASSERT_FALSE(click.samples.empty());
  // 64 is about 0.2 % of full scale. A sound that starts or stops far from zero is heard as a
  // click.
  EXPECT_LE(std::abs(click.samples.front()), 64);
  EXPECT_LE(std::abs(click.samples.back()), 64);
  for (const char* loop : {"SlotMachineLoop", "小游戏背景音乐"}) {
    WavInfo w = ReadWav(Out(std::string("Resources/Audio/") + loop + ".wav"));
    ASSERT_GT(w.samples.size(), 1000u);
    // The jump from the last frame back to the first must look like any other step.
    int largestStep = 0;
    // Stepping back by the channel count compares a sample with the one before it in the same
    // channel, not with its neighbour in the other channel.
    for (size_t i = w.channels; i < w.samples.size(); ++i)
      largestStep = std::max(largestStep, std::abs(w.samples[i] - w.samples[i - w.channels]));
    for (int ch = 0; ch < w.channels; ++ch) {
      // The same channel in the last frame: with 2 channels and 1000 samples, channel 1 compares
      // sample 1 with sample 999.
      int seam = std::abs(w.samples[ch] - w.samples[w.samples.size() - w.channels + ch]);
      EXPECT_LE(seam, largestStep) << loop;
    }
    int peak = 0;
    for (int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // The limit is 19660 in whole numbers, roughly 60 % of full scale.
    EXPECT_LT(peak, 32767 * 6 / 10) << loop << " is too loud";
  }
}

TEST_F(GeneratorFixtureRun, SecondRunRewritesNothingAndAChangedEntryRedrawsOnlyItself) {
  // Without this, a first run that wrote nothing would let the comparisons below pass for no
  // reason.
  ASSERT_GT(m_Report.written, 0);
  // Modification times by full path, so the test sees a rewrite even where the bytes stay the
  // same.
  auto times = [&] {
    std::map<std::string, fs::file_time_type> t;
    for (const auto& e : fs::recursive_directory_iterator(m_Dir.path()))
      if (e.is_regular_file()) t[e.path().string()] = fs::last_write_time(e.path());
    return t;
  };
  auto before = times();
  content_gen::GeneratorReport again = Generate(m_Dir.path());
  EXPECT_EQ(again.written, 0);
  // What the first run wrote must now be skipped, so no output drops out of the count unnoticed.
  EXPECT_EQ(again.skipped, m_Report.written);
  EXPECT_EQ(times(), before);

  std::string catalog = FixtureCatalog();
  // Replaces the first "warm" in the text, six characters with its quotes. It belongs to the
  // picture 猫咪, whose file is the one expected to change.
  catalog.replace(catalog.find("\"warm\""), 6, "\"night\"");
  WriteCatalog(m_Dir.path(), catalog);
  content_gen::GeneratorReport changed = Generate(m_Dir.path());
  EXPECT_EQ(changed.written, 1);
  EXPECT_NE(fs::last_write_time(Out("StreamingAssets/Pictures/猫咪.jpg")), before[Out("StreamingAssets/Pictures/猫咪.jpg").string()]);

  // A deleted output is noticed and drawn again.
  fs::remove(Out("StreamingAssets/Avatars/3.png"));
  // The catalog is the same as in the run before, so the missing file alone must cause the redraw,
  // and of nothing else.
  EXPECT_EQ(Generate(m_Dir.path()).written, 1);
  EXPECT_TRUE(fs::exists(Out("StreamingAssets/Avatars/3.png")));
}

TEST_F(GeneratorFixtureRun, EntriesRemovedFromTheCatalogLoseTheirFiles) {
  nlohmann::json doc = nlohmann::json::parse(FixtureCatalog());
  // Index 1 is the second picture, 海边.
  doc["pictures"].erase(1);
  WriteCatalog(m_Dir.path(), doc.dump());
  content_gen::GeneratorReport r = Generate(m_Dir.path());
  EXPECT_EQ(r.removed, 1);
  EXPECT_FALSE(fs::exists(Out("StreamingAssets/Pictures/海边.jpg")));
  EXPECT_TRUE(fs::exists(Out("StreamingAssets/Pictures/猫咪.jpg")));
  // The catalog lies in the same tree as the outputs, so the clean-up must not take it along.
  EXPECT_TRUE(fs::exists(Out("Resources/Art/catalog.json")));
}

TEST(ContentGenerator, TwoRunsGiveIdenticalBytesWhateverTheThreadCount) {
  LogCapture log;
  testing_support::TempDir a, b;
  WriteCatalog(a.path(), FixtureCatalog());
  WriteCatalog(b.path(), FixtureCatalog());
  Generate(a.path(), 1);
  Generate(b.path(), 4);
  auto filesA = GeneratedFiles(a.path()), filesB = GeneratedFiles(b.path());
  // Equal counts, together with each file of the first folder being found in the second, mean that
  // neither run has a file the other lacks.
  ASSERT_EQ(filesA.size(), filesB.size());
  for (const auto& [rel, bytes] : filesA) EXPECT_TRUE(filesB.count(rel) && filesB[rel] == bytes) << rel << " differs";
}

}  // namespace
}  // namespace generator_test
