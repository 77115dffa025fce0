/*
 * Turns the argument list into a CommandLine in one left-to-right pass, and supplies the help
 * text. Nothing is printed and nothing exits here: a problem becomes text in the error field and
 * parsing goes on, so a caller must test that field before using the others. Rules that involve
 * two options are applied after the pass, when both are known.
 */
#include "app/command_line.h"

#include <charconv>

namespace chatgame {

namespace {

// Succeeds only if the whole text is one decimal integer that fits: "12" passes, "12x" stops
// before its end, and "" or "+5" is no number at all.
bool parseNumber(const std::string& text, long long& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string CommandLineHelp() {
  return R"(chatgame — a messenger-chat story game

usage: chatgame [options]
  (no options)              play in a window (mouse = touch, Esc = back)
  --headless                no window: software renderer into a surface, dummy audio
  --data-dir DIR            settings store, logs, recordings (default: the player's data folder)
  --assets DIR              assets root (default: found next to the executable)
  --frames N                stop after N frames
  --autoplay[=SEED]         a bot plays as a player would (reply A, or seeded random picks)
  --autoplay-reading        the bot also reads: instant text, a chat left half-way and
                            resumed, a finished chat read again (implies --autoplay)
  --cover-paths             headless: the bot plays every path of every story level, friend
                            chat and personality test and reports the nodes reached
                            (exit code 1 below 100 %)
  --exit-after-level N      stop once the stored progress is past level N
  --screenshots DIR         save a PNG whenever a new screen opens
  --start-scene INDEX       start in that scene (the developer level list is reached this way)
  --ads=simulated|none      desktop ad service: an in-process stand-in of the SDK, or none
  --print-settings          print every stored key and value as one JSON object, then exit
  --help                    this text
)";
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  // Keeps the first message only. A final "--frames" fails in value and again in number, which
  // gets an empty text; the user is told about the missing value.
  auto fail = [&](std::string message) {
    if (cl.error.empty()) cl.error = std::move(message);
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves the loop's own index on, so the argument taken is not parsed again as an option.
    auto value = [&](const char* option) -> std::string {
      if (i + 1 >= args.size()) {
        fail(std::string(option) + " needs a value");
        return {};
      }
      return args[++i];
    };
    // The minimum is inclusive: "--frames 0" is refused, "--start-scene 0" accepted. After a
    // failure the returned number means nothing; the error field decides.
    auto number = [&](const char* option, const std::string& text, long long min) -> long long {
      long long n = 0;
      if (!parseNumber(text, n) || n < min) fail(std::string(option) + " needs a whole number, got '" + text + "'");
      return n;
    };
    if (a == "--headless") cl.headless = true;
    else if (a == "--data-dir") cl.dataDir = value("--data-dir");
    else if (a == "--assets") cl.assetsDir = value("--assets");
    else if (a == "--frames") cl.frames = number("--frames", value("--frames"), 1);
    else if (a == "--autoplay") cl.autoplaySeed = 0;
    else if (a.rfind("--autoplay=", 0) == 0) cl.autoplaySeed = unsigned(number("--autoplay", a.substr(11), 0));
    else if (a == "--autoplay-reading") cl.autoplayReading = true;
    else if (a == "--cover-paths") cl.coverPaths = true;
    else if (a == "--exit-after-level") cl.exitAfterLevel = int(number("--exit-after-level", value("--exit-after-level"), 1));
    else if (a == "--screenshots") cl.screenshotsDir = value("--screenshots");
    else if (a == "--start-scene") cl.startScene = int(number("--start-scene", value("--start-scene"), 0));
    else if (a == "--print-settings") cl.printSettings = true;
    else if (a.rfind("--ads=", 0) == 0) {
      // Skips the six characters of "--ads=". An empty value is refused below, so without an error
      // an empty ads means that the option was absent.
      cl.ads = a.substr(6);
      if (cl.ads != "simulated" && cl.ads != "none") fail("--ads takes simulated or none, got '" + cl.ads + "'");
    } else if (a == "--help" || a == "-h") cl.help = true;
    else fail("unknown option '" + a + "'");
  }
  // Tests whether a seed was given, not its value, so "--autoplay-reading --autoplay=7" keeps 7 in
  // either order.
  if (cl.autoplayReading && !cl.autoplaySeed) cl.autoplaySeed = 0;
  // Checked after the loop so that --headless may also follow --cover-paths.
  if (cl.coverPaths && !cl.headless) fail("--cover-paths runs headless only (add --headless)");
  return cl;
}

}  // namespace chatgame
