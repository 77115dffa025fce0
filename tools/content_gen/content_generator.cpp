// The run: catalog → jobs (one per output file, or per sprite sheet) → a small
// worker pool → manifest. Each job writes only its own files, so the order the
// workers finish in never changes a byte of the output.
#include "tools/content_gen/content_generator.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <set>
#include <thread>

#include "tools/content_gen/atlas_writer.h"
#include "tools/content_gen/badge_painter.h"
#include "tools/content_gen/catalog.h"
#include "tools/content_gen/character_rig.h"
#include "tools/content_gen/gen_log.h"
#include "tools/content_gen/image_writer.h"
#include "tools/content_gen/manifest.h"
#include "tools/content_gen/line_game_painter.h"
#include "tools/content_gen/needle_game_painter.h"
#include "tools/content_gen/red_dot_painter.h"
#include "tools/content_gen/photo_painter.h"
#include "tools/content_gen/picture_painter.h"
#include "tools/content_gen/portrait_painter.h"
#include "tools/content_gen/skeleton_rig.h"
#include "tools/content_gen/slot_machine_rig.h"
#include "tools/content_gen/sound_recipes.h"
#include "tools/content_gen/ui_kit.h"
#include "tools/content_gen/video_painter.h"
#include "tools/content_gen/wallpaper_painter.h"
#include "tools/content_gen/wav_writer.h"

namespace content_gen {
namespace {

namespace fs = std::filesystem;

// Turns the catalog into deferred drawing jobs, runs the ones whose recipe or files changed, and
// records the results. JobList only builds recipe texts and closures; no pixel or sample is made
// until RunJobs calls a job's run. RunContentGenerator hashes each recipe with the tool
// fingerprint, asks the manifest whether every output is still fresh, deletes outputs that no job
// claims, and updates the manifest after all workers have joined. The closures keep pointers to
// the catalog and the text painter, so both must outlive the job list.
constexpr const char* kPhotoPrefix = "合影解锁-";

// One unit of work. The recipe has to contain every catalog value that run draws from: it is all
// the freshness check sees, so a value left out could be edited in the catalog without the file
// being redrawn. Changes to the drawing code are covered by the tool fingerprint instead.
struct Job {
  std::vector<std::string> outputs;  // relative to the assets folder
  std::string recipe;
  std::function<std::string()> run;  // returns an error text or ""
};

std::string Hex(const Rgba& c) {
  char text[16];
  // Rounds to whole bytes, so 0.5 becomes 127.5, then 128, written as 80. Two colours that differ
  // by less than a byte step can give the same recipe text and count as unchanged.
  auto b = [](float v) { return static_cast<int>(std::lround(Clamp01(v) * 255)); };
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X", b(c.r), b(c.g), b(c.b), b(c.a));
  return text;
}

std::string LookRecipe(const PortraitLook& look) {
  return look.seedName + "|" + Hex(look.color) + "|" + look.initial + "|" + look.motif + "|" + TraitsRecipe(look.traits);
}

PortraitLook LookOf(const PortraitEntry& p) { return {p.FaceSeed(), p.color, p.initial, p.motif, p.traits}; }

// Each mini-game's sheet has its own painter; the needle game's is the first one.
std::vector<AtlasSprite> PaintMiniGameSheet(const MiniGameArtEntry& m) {
  if (m.name == "line") return PaintLineGameSheet(m);
  if (m.name == "red_dot") return PaintRedDotGameSheet(m);
  return PaintNeedleGameSheet(m);
}

class JobList {
 public:
  JobList(const Catalog& catalog, const fs::path& root, TextPainter& text) : m_Catalog(catalog), m_Root(root), m_Text(text) {}

  // Moves the member out, which a plain return would copy, so a JobList is good for one Build
  // call. The order here fixes the job indexes that the error list later uses, but has no effect
  // on the files.
  std::vector<Job> Build() {
    AddMainAtlas();
    AddPhotoAtlas();
    AddAvatarAtlas();
    for (const PictureEntry& p : m_Catalog.pictures) AddPicture(p);
    for (const WallpaperEntry& w : m_Catalog.wallpapers) AddWallpaper(w);
    for (const AvatarEntry& a : m_Catalog.avatars) AddAvatar(a);
    for (const SoundEntry& s : m_Catalog.sounds) AddSound(s, false);
    for (const SoundEntry& s : m_Catalog.music) AddSound(s, true);
    for (const VideoEntry& v : m_Catalog.videos) AddVideo(v);
    for (const SkeletonEntry& k : m_Catalog.skeletons) AddSkeleton(k);
    for (const MiniGameArtEntry& m : m_Catalog.miniGames) AddMiniGameSheet(m);
    return std::move(m_Jobs);
  }

 private:
  // Every sheet goes through here. The sprites callback is stored, not called, so painting happens
  // on the worker that picks up the job. Captures are by value because the JobList is a temporary
  // that is gone before any job runs.
  void AddAtlas(const std::string& name, std::string recipe, std::function<std::vector<AtlasSprite>()> sprites) {
    fs::path folder = m_Root / "Resources" / "Atlas";
    m_Jobs.push_back({{"Resources/Atlas/" + name + ".png", "Resources/Atlas/" + name + ".json"}, "atlas|" + name + "|" + recipe,
                      [name, folder, sprites] { return WriteAtlas(name, sprites(), folder); }});
  }

  void AddMainAtlas() {
    std::set<std::string> names;
    std::string recipe;
    for (const UiSprite& s : UiKitTable()) {
      names.insert(s.name);
      recipe += std::string(s.name) + ";";
    }
    std::vector<ClassIconEntry> icons;
    for (const ClassIconEntry& e : m_Catalog.classIcons) {
      // The set already holds the UI kit's names, so the insert fails for an icon that reuses one,
      // and also for a second icon with the name of an earlier one. Skipped icons stay out of both
      // the recipe and the sheet, which keeps the two in agreement.
      if (!names.insert(e.name).second) {
        genlog::Warning("catalog: classIcons \"" + e.name + "\": the UI kit already has a sprite of that name, skipped");
        continue;
      }
      icons.push_back(e);
      recipe += e.name + "|" + e.motif + "|" + Hex(e.color) + ";";
    }
    AddAtlas("main_atlas", recipe, [icons] {
      std::vector<AtlasSprite> sprites;
      for (const UiSprite& s : UiKitTable()) {
        Canvas c(s.width, s.height);
        s.draw(c);
        sprites.push_back({s.name, std::move(c), s.border, s.pivot});
      }
      for (const ClassIconEntry& e : icons) sprites.push_back({e.name, PaintClassIcon(e)});
      return sprites;
    });
  }

  void AddPhotoAtlas() {
    std::string recipe;
    for (const PhotoEntry& p : m_Catalog.photos) {
      recipe += p.name + "|" + p.scene;
      for (const std::string& m : p.members) {
        const PortraitEntry* e = m_Catalog.FindPortrait(m);
        // A photo depends on its members' looks, so these are written out in full: recolouring one
        // portrait also redraws the photo sheet. A member without a portrait is written as its
        // name plus "?", for example "|amy?", so adding that portrait later changes the recipe as
        // well.
        recipe += "|" + (e ? e->name + "=" + LookRecipe(LookOf(*e)) : m + "?");
      }
      recipe += ";";
    }
    // Plain pointers to objects owned by RunContentGenerator. Capturing this instead would leave
    // the closure with a dangling JobList.
    const Catalog* catalog = &m_Catalog;
    TextPainter* text = &m_Text;
    AddAtlas("result_photos_atlas", recipe, [catalog, text] {
      std::vector<AtlasSprite> sprites;
      for (const PhotoEntry& p : catalog->photos) sprites.push_back({kPhotoPrefix + p.name, PaintPhoto(p, *catalog, *text)});
      return sprites;
    });
  }

  void AddAvatarAtlas() {
    std::string recipe;
    for (const PortraitEntry& p : m_Catalog.portraits) recipe += p.name + "=" + LookRecipe(LookOf(p)) + ";";
    const Catalog* catalog = &m_Catalog;
    TextPainter* text = &m_Text;
    AddAtlas("avatar_atlas", recipe, [catalog, text] {
      std::vector<AtlasSprite> sprites;
      for (const PortraitEntry& p : catalog->portraits) {
        sprites.push_back({p.name, PaintPortrait(LookOf(p), *text)});
      }
      return sprites;
    });
  }

  void AddPicture(const PictureEntry& p) {
    std::string rel = "StreamingAssets/Pictures/" + p.name + ".jpg";
    fs::path path = m_Root / rel;
    m_Jobs.push_back({{rel}, "picture|" + p.motif + "|" + p.palette + "|" + p.name,
                      [p, path] { return SaveJpg(PaintPicture(p), path); }});
  }

  void AddWallpaper(const WallpaperEntry& w) {
    std::string rel = "StreamingAssets/Wallpapers/w" + std::to_string(w.id) + ".jpg";
    std::string recipe = "wallpaper|" + std::to_string(w.id) + "|" + w.style;
    for (const Rgba& c : w.colors) recipe += "|" + Hex(c);
    fs::path path = m_Root / rel;
    m_Jobs.push_back({{rel}, recipe, [w, path] { return SaveJpg(PaintWallpaper(w), path, 92); }});
  }

  void AddAvatar(const AvatarEntry& a) {
    std::string rel = "StreamingAssets/Avatars/" + std::to_string(a.id) + ".png";
    fs::path path = m_Root / rel;
    TextPainter* text = &m_Text;
    // The id supplies the seed name, so avatar 7 is drawn from "avatar7". Two avatars with
    // otherwise equal entries therefore still have different recipes.
    PortraitLook look{"avatar" + std::to_string(a.id), a.color, a.initial, a.motif, a.traits};
    m_Jobs.push_back({{rel}, "avatar|" + LookRecipe(look),
                      [look, path, text] { return SavePng(PaintPortrait(look, *text), path); }});
  }

  void AddSound(const SoundEntry& s, bool music) {
    std::string rel = "Resources/Audio/" + s.name + ".wav";
    fs::path path = m_Root / rel;
    // The kind is part of the recipe because the same text goes to a different synthesizer for
    // music than for effects; moving an entry between the two lists has to count as a change.
    m_Jobs.push_back({{rel}, std::string(music ? "music|" : "sound|") + s.recipe, [s, path, music] {
                        SoundBuffer b = music ? SynthesizeMusic(s.recipe) : SynthesizeEffect(s.recipe);
                        return WriteWav(path, b.Samples(), b.Channels(), kSampleRate);
                      }});
  }

  void AddVideo(const VideoEntry& v) {
    std::string rel = "StreamingAssets/Videos/" + v.name + ".mp4";
    fs::path path = m_Root / rel;
    m_Jobs.push_back({{rel}, "video|" + v.recipe, [v, path] {
                        VideoRecipe r = MakeVideo(v.recipe);
                        return WriteVideo(path, r.spec, r.frames, r.stereo);
                      }});
  }

  // The skeleton file and its own sprite sheet, made together.
  void AddSkeleton(const SkeletonEntry& k) {
    const std::string sheet = "skeleton_" + k.name;
    std::string recipe = "skeleton|" + k.name + "|" + k.rig;
    // An unset colour is written as an empty field after the comma, which keeps it distinct from
    // every explicit colour, black included.
    for (const CharacterEntry& c : k.characters) recipe += "|" + c.prefix + "," + c.look + "," + (c.color ? Hex(*c.color) : "");
    fs::path root = m_Root;
    m_Jobs.push_back({{"Resources/Atlas/" + sheet + ".png", "Resources/Atlas/" + sheet + ".json", "Resources/Skeletons/" + k.name + ".json"},
                      recipe, [k, sheet, root] {
                        // Only the exact name "slot_machine" selects the machine; any other rig
                        // value builds characters.
                        SkeletonRig rig = k.rig == "slot_machine" ? BuildSlotMachineRig(k.name) : BuildCharacterRig(k);
                        return WriteSkeleton(std::move(rig), sheet, root);
                      }});
  }

  // A mini-game's own sheet, "minigame_" + its name; one painter per game of MiniGameArtNames.
  void AddMiniGameSheet(const MiniGameArtEntry& m) {
    std::string recipe;
    for (const MiniGameSkinEntry& k : m.skins) recipe += k.key + "|" + k.motif + "|" + Hex(k.color) + "|" + Hex(k.accent) + ";";
    AddAtlas("minigame_" + m.name, recipe, [m] { return PaintMiniGameSheet(m); });
  }

  const Catalog& m_Catalog;
  fs::path m_Root;
  TextPainter& m_Text;
  std::vector<Job> m_Jobs;
};

// Paths recorded in a manifest come from disk; only ever delete ones we could have made.
bool IsOurOutputPath(const std::string& rel) {
  // A leading slash matters because joining an absolute path to root with the filesystem operator
  // discards root altogether. The ".." test is a plain substring search, so a harmless name such
  // as "a..b.png" is refused too and its file is left on disk.
  if (rel.find("..") != std::string::npos || rel.empty() || rel.front() == '/' || rel.find('\\') != std::string::npos) return false;
  // These folders must match the ones the Add methods write to. An output folder missing here
  // still works for writing, but its stale files would be forgotten by the manifest and never
  // deleted.
  for (const char* prefix : {"Resources/Atlas/", "Resources/Audio/", "Resources/Skeletons/", "StreamingAssets/Pictures/",
                             "StreamingAssets/Wallpapers/", "StreamingAssets/Avatars/", "StreamingAssets/Videos/"}) {
    if (rel.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

// Workers draw positions from one shared counter, so each job is run by exactly one thread, and a
// slow job does not hold up the rest. Every job has its own slot in errors, which must already be
// as long as jobs; that is why the slots need no lock. All threads are joined before returning, so
// the caller can read the results directly.
void RunJobs(std::vector<Job>& jobs, const std::vector<size_t>& todo, std::vector<std::string>& errors, int threads) {
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i = next++; i < todo.size(); i = next++) {
      // An exception that left a thread's function would end the whole process. Turning it into
      // text here fails one job and lets the others go on.
      try {
        errors[todo[i]] = jobs[todo[i]].run();
      } catch (const std::exception& e) {
        errors[todo[i]] = std::string("unexpected failure: ") + e.what();
      }
    }
  };
  // The calling thread is one of the workers, so only count - 1 threads are started. With 8
  // threads and 3 jobs, 2 are started; with no jobs the count is still 1 and the worker returns at
  // once.
  int count = std::max(1, std::min<int>(threads, static_cast<int>(todo.size())));
  std::vector<std::thread> pool;
  for (int i = 1; i < count; ++i) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();
}

}  // namespace

GeneratorReport RunContentGenerator(const GeneratorOptions& options) {
  GeneratorReport report;
  const fs::path root = options.assetsDir;
  CatalogReadResult read = ReadCatalog(root / "Resources" / "Art" / "catalog.json");
  report.catalogRead = read.readable;
  report.errors = read.errors;
  report.warnings = read.warnings;
  // Leaving here keeps the old files and manifest as they are. Going on without a catalog would
  // make the existing outputs look stale and remove them.
  if (!read.readable) return report;

  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  TextPainter text;
  std::vector<Job> jobs = JobList(read.catalog, root, text).Build();

  const fs::path manifestPath = root / Manifest::kFileName;
  Manifest manifest = Manifest::Load(manifestPath);
  std::vector<size_t> todo;
  std::set<std::string> current;
  for (size_t i = 0; i < jobs.size(); ++i) {
    const std::string hash = RecipeHash(options.toolFingerprint, jobs[i].recipe);
    bool fresh = true;
    // A job is redrawn as a whole: one stale output out of a skeleton's three repeats all three.
    // Each path enters current even after fresh has turned false, otherwise the clean-up below
    // would delete files that are about to be rewritten.
    for (const std::string& out : jobs[i].outputs) {
      current.insert(out);
      fresh = fresh && manifest.IsFresh(out, hash, root);
    }
    // From here on the field holds the hash, not the text; Record stores it below for the next run
    // to compare.
    jobs[i].recipe = hash;
    if (fresh) report.skipped += static_cast<int>(jobs[i].outputs.size());
    else todo.push_back(i);
  }

  // The entry is dropped even if the path is refused or the deletion fails, so a stale path is
  // tried once and not again. Only files that were really deleted are counted, as remove returns
  // false for a missing one.
  for (const std::string& old : manifest.Paths()) {
    if (current.count(old)) continue;
    manifest.Forget(old);
    if (!IsOurOutputPath(old)) continue;
    std::error_code ec;
    if (fs::remove(root / old, ec)) {
      ++report.removed;
      genlog::Info("removed " + old + " (no longer in the catalog)");
    }
  }

  // hardware_concurrency may return 0 when the core count is unknown; the clamp turns that into 1,
  // and 16 cores into 8.
  int threads = options.threads > 0 ? options.threads
                                    : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  std::vector<std::string> errors(jobs.size());
  RunJobs(jobs, todo, errors, threads);

  for (size_t i : todo) {
    for (const std::string& out : jobs[i].outputs) {
      std::error_code ec;
      uintmax_t size = fs::file_size(root / out, ec);
      // Success needs both an empty error and a file that can be measured. If the job reported an
      // error, all its outputs count as failed, even those already on disk, and forgetting them
      // makes the next run try again. The counts are per file, while the error is logged once per
      // job.
      if (errors[i].empty() && !ec) {
        manifest.Record(out, jobs[i].recipe, size);
        ++report.written;
      } else {
        manifest.Forget(out);
        ++report.failed;
      }
    }
    if (!errors[i].empty()) genlog::Error(errors[i]);
  }
  std::string saveError = manifest.Save(manifestPath);
  if (!saveError.empty()) genlog::Warning(saveError + " (the next run regenerates everything)");
  genlog::Info(std::to_string(report.written) + " written, " + std::to_string(report.skipped) + " unchanged, " +
               std::to_string(report.removed) + " removed, " + std::to_string(report.failed) + " failed");
  return report;
}

}  // namespace content_gen
