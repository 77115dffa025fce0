// Parsing the command line and running serve, set, unset, get and reports.
#include "server/operator_cli.h"

#include "server/http_service.h"
#include "server/request_handler.h"
#include "server/service_database.h"
#include "server/setting_value.h"
#include "server/text_checks.h"
#include "server/time_text.h"

#include <arpa/inet.h>
#include <pthread.h>
#include <signal.h>

#include <spdlog/spdlog.h>

#include <chrono>
#include <ctime>
#include <map>
#include <optional>
#include <ostream>

namespace chatgame::server {

namespace {

// Turns a command line into one of five commands on the service's database and an exit code.
// RunOperatorCommand has Parse sort the words into command, arguments and options, then
// dispatches. The command's function checks options and arguments first (2 when they do not fit),
// opens the database next (1 when that or the work fails) and returns 0 at the end. Results go to
// `out`, complaints to `err`. Serve is the one that stays: it starts the HTTP service and waits
// for a stop signal.
constexpr const char* kDefaultDatabase = "chatgame-server.db";
constexpr size_t kMaxKeyBytes = 256;

constexpr const char* kUsage =
    "usage: chatgame-server COMMAND [OPTIONS]\n"
    "  serve [--port N] [--bind ADDR]   run the web service (default 127.0.0.1:8080)\n"
    "  set KEY VALUE                    set a remote setting; VALUE is JSON when it parses,\n"
    "                                   else text (set halt 1; set motd hello; set s '\"1\"')\n"
    "  unset KEY                        remove a remote setting\n"
    "  get [KEY]                        print the settings file as served, or one value\n"
    "  reports --since TIME             print the start-up reports received since TIME, one\n"
    "                                   JSON object a line; TIME is UTC (2024-05-01,\n"
    "                                   2024-05-01T08:30[:15]) or a span back (30m, 12h, 7d)\n"
    "every command: --db FILE           the service's database (default chatgame-server.db)\n";

// The first word that is no option becomes the command and later ones its arguments, so options
// may stand before or after it. Option names keep their dashes.
struct CommandLine {
  std::string command;
  std::vector<std::string> arguments;
  std::map<std::string, std::string> options;  // "--db" → "file"
};

// Options take a value ("--db FILE" or "--db=FILE"); "--" ends them, so a value may start
// with "--". Which options a command accepts is checked by the command.
std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::ostream& err) {
  CommandLine line;
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && (arg == "--help" || arg == "-h")) {
      // Help takes no value, so it is tested before the general branch, which would swallow the
      // next word as its value.
      line.options["--help"] = "";
    } else if (!optionsEnded && arg.rfind("--", 0) == 0) {
      std::string name = arg, value;
      // Cut at the first '=' only: "--db=a=b" gives the name "--db" and the value "a=b".
      if (size_t equals = arg.find('='); equals != std::string::npos) {
        name = arg.substr(0, equals);
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        // The next word is the value whatever it looks like, even when it starts with "--";
        // advancing i keeps it from being read again as a word of its own.
        value = args[++i];
      } else {
        err << "chatgame-server: " << name << " needs a value\n";
        return std::nullopt;
      }
      // An option given twice keeps its last value.
      line.options[name] = value;
    } else if (line.command.empty()) {
      line.command = arg;
    } else {
      line.arguments.push_back(arg);
    }
  }
  return line;
}

// Parse accepts any option name, so each command calls this with its own list before it does
// anything else. "--help" needs no place in the lists: RunOperatorCommand answers it before
// dispatching.
bool OnlyOptions(const CommandLine& line, std::initializer_list<const char*> allowed, std::ostream& err) {
  for (const auto& [name, value] : line.options) {
    bool known = false;
    for (const char* option : allowed) known = known || name == option;
    if (!known) {
      err << "chatgame-server " << line.command << ": unknown option " << name << "\n" << kUsage;
      return false;
    }
  }
  return true;
}

// The default is a relative path: serve and set meet in the same file only when run from the same
// directory or given the same --db.
std::string DatabasePath(const CommandLine& line) {
  auto found = line.options.find("--db");
  return found == line.options.end() ? kDefaultDatabase : found->second;
}

// Null means the reason is already on `err`, so callers just return 1. With ExistingOnly a missing
// file is caught before Open, which gives the operator a hint about --db.
std::unique_ptr<ServiceDatabase> OpenDatabase(const CommandLine& line, ServiceDatabase::OpenMode mode,
                                              std::ostream& err) {
  std::string error;
  std::string path = DatabasePath(line);
  if (mode == ServiceDatabase::OpenMode::ExistingOnly && !std::filesystem::exists(path)) {
    err << "chatgame-server: no database at " << path << " (use --db, or set a value first)\n";
    return nullptr;
  }
  auto database = ServiceDatabase::Open(path, mode, error);
  if (!database) err << "chatgame-server: " << error << "\n";
  return database;
}

// Only set checks its key this way; get and unset look up whatever was typed. The limit counts
// bytes, not characters: a key of 200 two-byte letters is 400 bytes and refused.
bool CheckKey(const std::string& key, std::ostream& err) {
  if (key.empty() || key.size() > kMaxKeyBytes || !IsValidUtf8(key)) {
    err << "chatgame-server: a key is 1 to " << kMaxKeyBytes << " bytes of UTF-8 text\n";
    return false;
  }
  return true;
}

// Also used to quote operator input in messages, where it may hold invalid UTF-8: the replace
// handler prints U+FFFD there, while the default one would throw. An indent of -1 keeps the output
// on one line.
std::string Dump(const nlohmann::json& value, int indent = -1) {
  return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

int64_t NowSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

bool IsLoopbackAddress(const std::string& address) {
  if (address == "localhost" || address == "::1") return true;
  in_addr v4{};
  return inet_pton(AF_INET, address.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

int Serve(const CommandLine& line, std::ostream& err) {
  if (!OnlyOptions(line, {"--db", "--port", "--bind"}, err)) return 2;
  if (!line.arguments.empty()) {
    err << "chatgame-server serve: unexpected argument " << line.arguments.front() << "\n" << kUsage;
    return 2;
  }
  HttpServiceOptions options;
  if (auto bind = line.options.find("--bind"); bind != line.options.end()) options.bindAddress = bind->second;
  if (auto port = line.options.find("--port"); port != line.options.end()) {
    char* end = nullptr;
    long value = std::strtol(port->second.c_str(), &end, 10);
    // The empty text needs its own test, since strtol leaves `end` on its terminator and *end
    // alone would pass. "80x" stops at 'x' and is refused; a number too big for long is clamped to
    // the limit of long and fails the range test.
    if (port->second.empty() || *end != '\0' || value < 0 || value > 65535) {
      err << "chatgame-server serve: --port takes 0 to 65535, not " << port->second << "\n";
      return 2;
    }
    options.port = int(value);
  }
  auto database = OpenDatabase(line, ServiceDatabase::OpenMode::CreateIfMissing, err);
  if (!database) return 1;
  std::string error;
  if (!database->CheckpointInBackground({}, error)) {
    err << "chatgame-server serve: " << error << "\n";
    return 1;
  }

  // SIGINT and SIGTERM are taken here, by sigwait, not by whichever worker they land on:
  // blocked before any thread starts, so every thread inherits the mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // A client that hangs up while an answer is written then causes a write error (EPIPE) on that
  // connection; the default action would end the process.
  signal(SIGPIPE, SIG_IGN);

  // The handler keeps a reference to the database and the service one to the handler, so they are
  // declared in this order: destruction runs backwards and stops the service first.
  RequestHandler handler(*database);
  HttpService service(handler, options);
  if (!service.Start(error)) {
    err << "chatgame-server serve: " << error << "\n";
    return 1;
  }
  // Logged only after Start, because with port 0 the real port number is known from then on.
  spdlog::info("Serving {}{} and {}{} from {}", service.Url(), RequestHandler::kSettingsPath, service.Url(),
               RequestHandler::kReportPath, DatabasePath(line));
  if (!IsLoopbackAddress(options.bindAddress))
    spdlog::warn("Listening beyond this machine on {} with plain HTTP: put a TLS front proxy before it",
                 options.bindAddress);
  // Waiting in slices of 200 ms lets the loop look at isRunning() again, so serve also ends when
  // the accept loop stops without a signal. On a timeout sigtimedwait returns -1, which matches
  // neither signal.
  timespec slice{0, 200'000'000};
  while (service.isRunning()) {
    int signal = sigtimedwait(&stopSignals, nullptr, &slice);
    if (signal == SIGINT || signal == SIGTERM) {
      spdlog::info("Stopping on signal {}", signal);
      break;
    }
  }
  service.Stop();
  spdlog::info("Stopped");
  return 0;
}

int Set(const CommandLine& line, std::ostream& out, std::ostream& err) {
  if (!OnlyOptions(line, {"--db"}, err)) return 2;
  if (line.arguments.size() != 2) {
    err << "chatgame-server set: takes KEY VALUE\n" << kUsage;
    return 2;
  }
  const std::string& key = line.arguments[0];
  const std::string& text = line.arguments[1];
  // Key and value are checked before the database is opened, because CreateIfMissing could
  // otherwise leave a new file behind for a refused command.
  if (!CheckKey(key, err)) return 2;
  if (!IsValidUtf8(text)) {
    err << "chatgame-server set: the value is not UTF-8 text\n";
    return 2;
  }
  auto database = OpenDatabase(line, ServiceDatabase::OpenMode::CreateIfMissing, err);
  if (!database) return 1;
  nlohmann::json value = ParseSettingValue(text);
  std::string error;
  if (!database->SetSetting(key, value, error)) {
    err << "chatgame-server set: " << error << "\n";
    return 1;
  }
  // Echoes the parsed value, not the typed text, so the operator sees which type was stored: 1
  // prints as a number, "1" in quotes as text.
  out << Dump(key) << ": " << Dump(value) << "\n";
  return 0;
}

int Unset(const CommandLine& line, std::ostream& out, std::ostream& err) {
  if (!OnlyOptions(line, {"--db"}, err)) return 2;
  if (line.arguments.size() != 1) {
    err << "chatgame-server unset: takes KEY\n" << kUsage;
    return 2;
  }
  // ExistingOnly, so a mistyped --db is reported instead of creating an empty database.
  auto database = OpenDatabase(line, ServiceDatabase::OpenMode::ExistingOnly, err);
  if (!database) return 1;
  std::string error;
  if (!database->RemoveSetting(line.arguments[0], error)) {
    // False with an empty error means the key was not there; a text in `error` means the removal
    // itself failed. Both end with exit code 1.
    if (error.empty()) err << "chatgame-server unset: no setting " << Dump(line.arguments[0]) << "\n";
    else err << "chatgame-server unset: " << error << "\n";
    return 1;
  }
  out << "removed " << Dump(line.arguments[0]) << "\n";
  return 0;
}

int Get(const CommandLine& line, std::ostream& out, std::ostream& err) {
  if (!OnlyOptions(line, {"--db"}, err)) return 2;
  if (line.arguments.size() > 1) {
    err << "chatgame-server get: takes at most one KEY\n" << kUsage;
    return 2;
  }
  auto database = OpenDatabase(line, ServiceDatabase::OpenMode::ExistingOnly, err);
  if (!database) return 1;
  std::string error;
  std::optional<nlohmann::json> settings = database->Settings(error);
  if (!settings) {
    err << "chatgame-server get: " << error << "\n";
    return 1;
  }
  if (line.arguments.empty()) {
    // The whole object is indented for reading; a single value below stays on one line, which
    // suits scripts.
    out << Dump(*settings, 2) << "\n";
    return 0;
  }
  // Found is judged by the key, not the value: a setting holding null prints null and returns 0,
  // while an absent key returns 1.
  auto found = settings->find(line.arguments[0]);
  if (found == settings->end()) {
    err << "chatgame-server get: no setting " << Dump(line.arguments[0]) << "\n";
    return 1;
  }
  out << Dump(*found) << "\n";
  return 0;
}

int Reports(const CommandLine& line, std::ostream& out, std::ostream& err) {
  if (!OnlyOptions(line, {"--db", "--since"}, err)) return 2;
  auto since = line.options.find("--since");
  if (since == line.options.end() || !line.arguments.empty()) {
    err << "chatgame-server reports: takes --since TIME\n" << kUsage;
    return 2;
  }
  // The current time is passed in as the point from which a span such as 12h counts back. Parsing
  // comes before the database is opened, so a bad time gives 2 even when there is no database.
  std::optional<int64_t> from = ParseSinceTime(since->second, NowSeconds());
  if (!from) {
    err << "chatgame-server reports: " << Dump(since->second)
        << " is no time (2024-05-01, 2024-05-01T08:30, 30m, 12h, 7d)\n";
    return 2;
  }
  auto database = OpenDatabase(line, ServiceDatabase::OpenMode::ExistingOnly, err);
  if (!database) return 1;
  std::string error;
  auto reports = database->ReportsSince(*from, error);
  if (!reports) {
    err << "chatgame-server reports: " << error << "\n";
    return 1;
  }
  // JSON lines: a field holding terminal escapes is printed escaped, never run.
  for (const StoredReport& stored : *reports) {
    // ordered_json keeps the fields in the order they are added below; plain json would sort them
    // by name and put "app" first.
    nlohmann::ordered_json row;
    row["id"] = stored.id;
    row["received"] = FormatUtcTime(stored.receivedAt);
    row["version"] = stored.report.version;
    row["deviceid"] = stored.report.deviceid;
    row["app"] = stored.report.app;
    row["platform"] = stored.report.platform;
    out << row.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
  }
  // The count goes to `err`, so `out` holds nothing but JSON lines and can be piped into another
  // program. With no reports it still says 0.
  err << reports->size() << " report(s) since " << FormatUtcTime(*from) << "\n";
  return 0;
}

}  // namespace

int RunOperatorCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::optional<CommandLine> line = Parse(args, err);
  if (!line) return 2;
  // With a command, as in "help" or "serve --help", the usage is a result: `out` and 0. Without
  // one it is a complaint: `err` and 2.
  if (line->command.empty() || line->command == "help" || line->options.count("--help")) {
    (line->command.empty() ? err : out) << kUsage;
    return line->command.empty() ? 2 : 0;
  }
  if (line->command == "serve") return Serve(*line, err);
  if (line->command == "set") return Set(*line, out, err);
  if (line->command == "unset") return Unset(*line, out, err);
  if (line->command == "get") return Get(*line, out, err);
  if (line->command == "reports") return Reports(*line, out, err);
  err << "chatgame-server: unknown command " << Dump(line->command) << "\n" << kUsage;
  return 2;
}

}  // namespace chatgame::server
