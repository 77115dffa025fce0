// The desktop gallery and the texture resizer: where the pictures folder is, saves that
// never overwrite each other, a folder that cannot be written, and resizing.
#include "engine/core/log.h"
#include "engine/platform/gallery.h"
#include "engine/platform/platform.h"
#include "engine/platform/texture_resizer.h"
#include "engine/render/texture.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/real_time.h"
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the scope of the test, and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : m_Name(name) {
    // Copied into a string at once, because the setenv or unsetenv below may invalidate the
    // pointer getenv returned.
    if (const char* old = std::getenv(name)) m_Old = old;
    if (value) ::setenv(name, value->c_str(), 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (m_Old) ::setenv(m_Name, m_Old->c_str(), 1);
    else ::unsetenv(m_Name);
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; string literals do.
  const char* m_Name;
  // Empty means the variable was not set before, so the destructor unsets it instead of leaving an
  // empty value behind.
  std::optional<std::string> m_Old;
};

// A 2 × 2 picture: red, green / blue, white.
std::vector<uint8_t> fourColours() {
  return {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
}

class GalleryTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Clears any explicit folder, so that Folder() is worked out from the pictures folder and
    // galleryFolderName.
    engine::gallery::SetFolder({});
    engine::platform::AppDescription app;
    app.name = "someapp";
    app.galleryFolderName = "Some App";
    engine::platform::SetAppDescription(app);
  }
  void TearDown() override {
    engine::platform::SetAppDescription({});
    engine::gallery::SetFolder({});
    EngineFixture::TearDown();
  }
  // Saves and waits for the result (the work runs on a worker thread in real time).
  engine::gallery::SaveResult Save(const engine::Texture& texture) {
    // Stays empty until the callback runs. If the wait gives up, the expectation fails and the
    // caller gets a failed result, so an empty optional is never read.
    std::optional<engine::gallery::SaveResult> result;
    engine::gallery::SaveImageToGallery(texture, "壁纸", [&](const engine::gallery::SaveResult& r) { result = r; });
    EXPECT_TRUE(testing_support::StepRealUntil([&] { return result.has_value(); }));
    return result.value_or(engine::Fail("no result"));
  }
  // Declared before the variables because HOME is set from its path. Members are destroyed in
  // reverse, so the environment is put back before the folder object goes.
  testing_support::TempDir home;
  ScopedEnv homeVariable{"HOME", home.path().string()};
  ScopedEnv configVariable{"XDG_CONFIG_HOME", std::nullopt};
};

void writeUserDirs(const fs::path& folder, const std::string& text) {
  fs::create_directories(folder);
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // anything looks for it.
  std::ofstream(folder / "user-dirs.dirs") << text;
}

TEST_F(GalleryTest, ThePicturesFolderIsFoundTheXdgWay) {
  const fs::path h = home.path();
  struct Case {
    const char* label;
    std::optional<std::string> userDirs;  // the file in ~/.config, or none
    fs::path expected;
  };
  const Case cases[] = {
      {"no file", std::nullopt, h / "Pictures"},
      {"under home", "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", h / "Bilder"},
      {"absolute", "XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"/srv/图片\"\n", "/srv/图片"},
      {"escaped space", "XDG_PICTURES_DIR=\"$HOME/My\\ Pictures\"\n", h / "My Pictures"},
      {"not the allowed form", "XDG_PICTURES_DIR=Pictures\n", h / "Pictures"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Drops the file of the previous case; otherwise a case with none would read the old one.
    fs::remove_all(h / ".config");
    if (c.userDirs) writeUserDirs(h / ".config", *c.userDirs);
    EXPECT_EQ(engine::gallery::UserPicturesFolder(), c.expected);
  }
  // The last case left an entry that is not accepted, so this is the fallback folder plus the
  // app's own subfolder.
  EXPECT_EQ(engine::gallery::Folder(), h / "Pictures" / "Some App");
  // XDG_CONFIG_HOME says where the file is.
  ScopedEnv config("XDG_CONFIG_HOME", (h / "elsewhere").string());
  // The rejected file in ~/.config is still there and would give Pictures, so Fotos shows that
  // only the new place was read. $HOME still expands to the temporary home.
  writeUserDirs(h / "elsewhere", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
  EXPECT_EQ(engine::gallery::Folder(), h / "Fotos" / "Some App");
}

TEST_F(GalleryTest, SavingTwiceLeavesTwoPicturesWithThePixels) {
  // Saving needs the pixels kept in memory; the next test shows the refusal without them.
  auto texture = engine::Texture::FromPixels(2, 2, fourColours(), "w3", engine::KeepPixels::Yes);
  engine::gallery::SaveResult first = Save(*texture);
  engine::gallery::SaveResult second = Save(*texture);
  ASSERT_TRUE(first) << first.error();
  ASSERT_TRUE(second) << second.error();
  EXPECT_NE(*first, *second);
  EXPECT_EQ(first->parent_path(), home.path() / "Pictures" / "Some App");
  EXPECT_EQ(first->extension(), ".png");
  // rfind with position 0 can match only at the start, so this is a "begins with" check on the
  // title.
  EXPECT_EQ(first->filename().string().rfind("壁纸_", 0), 0u);
  // Counting every entry also catches a leftover partial or temporary file, and comparing pixels
  // shows the second save did not damage the first.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(first->parent_path())) {
    ++files;
    auto saved = engine::Texture::FromFile(entry.path(), engine::KeepPixels::Yes);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetPixels(), fourColours());
  }
  EXPECT_EQ(files, 2);
  EXPECT_EQ(engine::gallery::savesInFlight(), 0);
}

TEST_F(GalleryTest, AFolderThatCannotBeWrittenOrAPictureWithoutPixelsFailsWithItsReason) {
  std::vector<std::string> errors;
  int listener = engine::log::AddListener([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  // A regular file stands where a parent folder is needed, so creating the folder fails whatever
  // the user's permissions are.
  std::ofstream(home.path() / "a file") << "not a folder";
  engine::gallery::SetFolder(home.path() / "a file" / "pictures");
  auto texture = engine::Texture::FromPixels(2, 2, fourColours(), "w3", engine::KeepPixels::Yes);
  engine::gallery::SaveResult result = Save(*texture);
  EXPECT_FALSE(result);
  EXPECT_NE(result.error().find("a file"), std::string::npos) << result.error();
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("Gallery: saving '壁纸' failed"), std::string::npos);

  // This folder could be created, so the missing pixels are the only reason left for the save to
  // fail.
  engine::gallery::SetFolder(home.path() / "ok");
  auto shownOnly = engine::Texture::FromPixels(2, 2, fourColours(), "w4", engine::KeepPixels::No);
  ASSERT_FALSE(shownOnly->hasPixels());
  EXPECT_FALSE(Save(*shownOnly));
  // The refusal comes before the folder is made, so a failed save leaves no empty folder behind.
  EXPECT_FALSE(fs::exists(home.path() / "ok"));
  engine::log::RemoveListener(listener);
}

TEST_F(GalleryTest, TheResizerScalesThePictureAndRefusesWhatItCannotScale) {
  // Left half red, right half blue, 8 × 4.
  std::vector<uint8_t> rgba;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) {
      bool left = x < 4;
      // The casts are needed because the conditionals yield int, which may not narrow to uint8_t
      // inside braces.
      rgba.insert(rgba.end(), {uint8_t(left ? 255 : 0), 0, uint8_t(left ? 0 : 255), 255});
    }
  auto big = engine::Texture::FromPixels(8, 4, rgba, "halves", engine::KeepPixels::Yes);
  auto small = engine::ResizeTexture(*big, 4, 2, engine::KeepPixels::Yes);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->width(), 4);
  EXPECT_EQ(small->height(), 2);
  EXPECT_EQ(small->name(), "halves");
  // Halving puts the colour edge between columns 1 and 2. Columns 0 and 3 come from source columns
  // 0-1 and 6-7, away from the edge, and the 0.05 margin leaves room for slight blending by the
  // filter. Each sample takes a different row, so both rows are touched.
  engine::Color left = small->GetPixel(0, 1), right = small->GetPixel(3, 0);
  EXPECT_GT(left.r, 0.95f);
  EXPECT_LT(left.b, 0.05f);
  EXPECT_GT(right.b, 0.95f);
  EXPECT_LT(right.r, 0.05f);

  EXPECT_EQ(engine::ResizeTexture(*big, 0, 2), nullptr);
  EXPECT_EQ(engine::ResizeTexture(*big, 4, -1), nullptr);
  // Same picture and a valid size, so only the missing pixels can cause the null result.
  auto shownOnly = engine::Texture::FromPixels(8, 4, rgba, "gone", engine::KeepPixels::No);
  EXPECT_EQ(engine::ResizeTexture(*shownOnly, 4, 2), nullptr);
}

}  // namespace
