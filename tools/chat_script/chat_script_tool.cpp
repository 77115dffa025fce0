/*
 * Reads the command line into Options, then has one Tool carry out the run over the inputs.
 * Scripts are compiled, optionally checked as stories, and written as single graphs or gathered
 * into a bundle; graphs go the other way into scripts. A problem with one input is printed and
 * remembered while the loop goes on to the next, so one run reports as much as it can. The
 * remembered failure sets the exit code and also keeps a bundle from being written.
 */
#include "tools/chat_script/chat_script_tool.h"

#include "tools/chat_script/dev_bundle.h"
#include "tools/chat_script/graph_to_script.h"
#include "tools/chat_script/script_compiler.h"
#include "tools/chat_script/script_files.h"
#include "tools/chat_script/script_text.h"
#include "tools/chat_script/story_rules.h"
#include "tools/chat_script/story_table.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>

namespace chat_script {

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: chatgame-script [--time] [--story] [--stats] SCRIPT… check scripts, write nothing\n"
    "       chatgame-script -o GRAPH.json SCRIPT                 compile one script\n"
    "       chatgame-script --out-dir DIR [--root ROOT] SCRIPT…  compile into DIR (ROOT/a/b.chat → DIR/a/b.json)\n"
    "       chatgame-script --bundle FILE SCRIPT…                write the developer bundle (the game reads ~/tmp)\n"
    "       chatgame-script --from-json [-o FILE | --out-dir DIR [--root ROOT]] GRAPH.json…\n"
    "                                                            convert level graphs into scripts\n"
    "--story also checks the story rules of shipped chats (assets/README.md); --stats prints\n"
    "a table of each chat's successful runs, decisions, endings and guesses.\n"
    "Errors are printed as file:line: message; the exit code is 1 when there was any.\n";

// At most one of output, outDir and bundle is set once parse succeeds. With none of them, scripts
// are only checked, and a single graph is printed as a script.
struct Options {
  std::optional<std::string> output, outDir, root, bundle;
  bool fromJson = false;
  bool time = false;
  bool story = false;
  bool stats = false;
  std::vector<std::string> inputs;
};

// Null when the command line makes no sense (the reason is printed).
std::optional<Options> parse(const std::vector<std::string>& args, std::ostream& err) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Fills a slot from the argument after the option, or reports that there is none.
    auto value = [&](std::optional<std::string>& slot) {
      if (i + 1 >= args.size()) {
        err << "chatgame-script: " << a << " needs a value\n";
        return false;
      }
      // Moves i past the value, so the loop does not read it again as an option or an input. A
      // repeated option keeps its last value.
      slot = args[++i];
      return true;
    };
    if (a == "-o" || a == "--output") {
      if (!value(o.output)) return std::nullopt;
    } else if (a == "--out-dir") {
      if (!value(o.outDir)) return std::nullopt;
    } else if (a == "--root") {
      if (!value(o.root)) return std::nullopt;
    } else if (a == "--bundle") {
      if (!value(o.bundle)) return std::nullopt;
    } else if (a == "--from-json") {
      o.fromJson = true;
    } else if (a == "--time") {
      o.time = true;
    } else if (a == "--story") {
      o.story = true;
    } else if (a == "--stats") {
      o.stats = true;
    } else if (a == "--") {
      // Everything after "--" is an input, even a name that starts with a dash.
      o.inputs.insert(o.inputs.end(), args.begin() + long(i) + 1, args.end());
      break;
    } else if (a.size() > 1 && a[0] == '-') {
      err << "chatgame-script: unknown option " << a << "\n";
      return std::nullopt;
    } else {
      o.inputs.push_back(a);
    }
  }
  // Counts the chosen kinds of output: 0 means check or print, 1 is a normal write, and -o
  // together with --bundle gives 2 and is refused below.
  int modes = int(o.output.has_value()) + int(o.outDir.has_value()) + int(o.bundle.has_value());
  const char* wrong = nullptr;
  // The first rule that fails supplies the message, so only one reason is printed with the usage
  // text.
  if (o.inputs.empty()) wrong = "no input files";
  else if (modes > 1) wrong = "-o, --out-dir and --bundle exclude each other";
  else if (o.output && o.inputs.size() != 1) wrong = "-o takes exactly one input";
  else if (o.root && !o.outDir) wrong = "--root goes with --out-dir";
  else if (o.fromJson && o.bundle) wrong = "--from-json writes scripts, not a bundle";
  else if (o.fromJson && (o.story || o.stats)) wrong = "--story and --stats read scripts, not graphs";
  else if (o.fromJson && modes == 0 && o.inputs.size() != 1) wrong = "--from-json prints one script; use --out-dir for several";
  if (wrong) {
    err << "chatgame-script: " << wrong << "\n" << kUsage;
    return std::nullopt;
  }
  return o;
}

// One run over all inputs. The failure flag, the claimed output paths and the table rows build up
// across inputs, so an object serves a single Run.
class Tool {
 public:
  Tool(const Options& options, std::ostream& out, std::ostream& err) : m_Options(options), m_Out(out), m_Err(err) {}

  int Run() {
    auto start = std::chrono::steady_clock::now();
    if (m_Options.fromJson) convertAll();
    else compileAll();
    if (m_Options.time) {
      // Timings go to the error stream, which leaves the output stream to scripts and the story
      // table.
      double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (m_Options.fromJson)
        m_Err << fmt::format("chatgame-script: {} graphs converted in {:.1f} ms\n", m_Options.inputs.size(), ms);
      else
        m_Err << fmt::format("chatgame-script: {} scripts compiled ({} lines of chat) in {:.1f} ms\n",
                             m_Options.inputs.size(), m_Nodes, ms);
    }
    return m_Failed ? 1 : 0;
  }

 private:
  // Records the failure without stopping; callers decide whether to skip the input or end the run.
  void fail(const std::string& message) {
    m_Err << message << "\n";
    m_Failed = true;
  }

  std::optional<std::string> read(const std::string& path, size_t limit) {
    ReadFile file = ReadWholeFile(path, limit);
    if (!file.ok) {
      fail(fmt::format("{}:1: the file {}", path, file.error));
      return std::nullopt;
    }
    return std::move(file.bytes);
  }

  void write(const fs::path& path, const std::string& bytes) {
    // An empty string from the writer means success; anything else is the error text.
    if (std::string error = WriteFileAtomically(path, bytes); !error.empty()) fail("chatgame-script: " + error);
  }

  // Where an output goes, or nothing (reported) when an input is outside --root or two
  // inputs would write the same file.
  std::optional<fs::path> destination(const std::string& input, const char* extension) {
    // No clash check is needed here, because parse allows -o with exactly one input.
    if (m_Options.output) return fs::path(*m_Options.output);
    if (!m_Options.outDir) return std::nullopt;
    auto path = OutputPathFor(input, *m_Options.outDir, m_Options.root ? std::optional<fs::path>(*m_Options.root) : std::nullopt, extension);
    if (!path) {
      fail(fmt::format("{}:1: the file is not under --root {}", input, *m_Options.root));
      return std::nullopt;
    }
    // The map remembers which input claimed each path first. A later input with the same path is
    // refused and named together with the first, instead of overwriting its output.
    if (auto [it, fresh] = m_Destinations.emplace(path->string(), input); !fresh) {
      fail(fmt::format("{}:1: writes the same file as {} ({})", input, it->second, path->string()));
      return std::nullopt;
    }
    return path;
  }

  void compileAll() {
    std::vector<BundleEntry> bundle;
    // Maps each bundle name to the script that took it, for the clash message below.
    std::map<std::string, std::string> names;
    for (const std::string& input : m_Options.inputs) {
      std::optional<std::string> bytes = read(input, kMaxScriptBytes);
      if (!bytes) continue;
      CompileOutput compiled = CompileScript(*bytes, input);
      for (const Diagnostic& d : compiled.errors) m_Err << d.ToString() << "\n";
      if (!compiled.ok()) {
        m_Failed = true;
        continue;
      }
      Diagnostics broken;
      if (m_Options.story || m_Options.stats) {
        // The walk is done once and shared by the story rules and the table.
        StoryWalk walk = WalkStory(compiled.graph, compiled.sources);
        if (m_Options.story) {
          broken = CheckStoryRules(compiled, walk, input);
          for (const Diagnostic& d : broken) m_Err << d.ToString() << "\n";
          if (!broken.empty()) m_Failed = true;
        }
        // Comes after the rule check because it moves the walk away, and before the skip below so
        // that a chat that breaks the rules still gets its row.
        if (m_Options.stats) m_Rows.push_back({AssetNameOfScript(input), std::move(walk)});
      }
      if (!broken.empty()) continue;  // a chat that breaks the story rules is not written
      // Counted before the graph may be moved into the bundle.
      m_Nodes += compiled.graph.nodes.size();
      if (m_Options.bundle) {
        std::string name = AssetNameOfScript(input);
        // Names drop the folder, so Friends/a.chat and Work/a.chat would both be "a"; the second
        // is reported and left out.
        if (auto [it, fresh] = names.emplace(name, input); !fresh) {
          fail(fmt::format("{}:1: the bundle already has a graph named '{}' (from {})", input, name, it->second));
          continue;
        }
        bundle.push_back({name, input, std::move(compiled.graph)});
      } else if (auto path = destination(input, ".json")) {
        // Not reached in a plain check, where destination returns nothing and reports nothing.
        write(*path, compiled.json);
      }
    }
    if (m_Options.stats) m_Out << FormatStoryTable(m_Rows);
    if (!m_Options.bundle) return;
    // A bundle is all or nothing: one failed script stops it, while --out-dir has by then written
    // the scripts that passed.
    if (m_Failed) {
      fail(fmt::format("chatgame-script: {} was not written", *m_Options.bundle));
      return;
    }
    std::string bytes = WriteDevBundle(bundle);
    // The size is measured on the finished text before anything is written. The shift turns bytes
    // into megabytes: 32 * 1024 * 1024 >> 20 is 32.
    if (bytes.size() > kMaxBundleBytes) return fail(fmt::format("chatgame-script: the bundle would be larger than {} MB", kMaxBundleBytes >> 20));
    write(*m_Options.bundle, bytes);
    // The flag was clear before the write, so if it is set now the write itself failed.
    if (!m_Failed) m_Err << fmt::format("chatgame-script: wrote {} graphs to {}\n", bundle.size(), *m_Options.bundle);
  }

  void convertAll() {
    for (const std::string& input : m_Options.inputs) {
      std::optional<std::string> bytes = read(input, kMaxScriptBytes);
      if (!bytes) continue;
      std::optional<fs::path> path = destination(input, ".chat");
      // With --out-dir an empty path means destination has reported a problem; without it, the
      // script is meant for the output stream.
      if (m_Options.outDir && !path) continue;
      // The name is used in messages when the new script is compiled back: for levels/a.json that
      // is printed, it is levels/a.chat.
      std::string scriptName = path ? path->string() : fs::path(input).replace_extension(".chat").string();
      ConvertOutput converted = JsonToScript(*bytes, scriptName);
      for (const std::string& e : converted.errors) fail(fmt::format("{}: {}", input, e));
      if (!converted.ok()) continue;
      if (path) write(*path, converted.script);
      else m_Out << converted.script;
    }
  }

  // Held by reference, so the options must outlive the tool.
  const Options& m_Options;
  std::ostream& m_Out;
  std::ostream& m_Err;
  std::map<std::string, std::string> m_Destinations;
  std::vector<StoryRow> m_Rows;
  size_t m_Nodes = 0;
  bool m_Failed = false;
};

}  // namespace

int RunChatScriptTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Help is recognised only as the first argument; later on, parse treats it as an unknown option.
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return 0;
  }
  std::optional<Options> options = parse(args, err);
  if (!options) return 2;
  try {
    return Tool(*options, out, err).Run();
  } catch (const std::exception& e) {
    // Out of memory or a file system refusing in an unexpected way: still an orderly exit.
    err << "chatgame-script: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace chat_script
