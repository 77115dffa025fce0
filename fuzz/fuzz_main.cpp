// chatgame-fuzz TARGET [--corpus DIR] [--seconds S] [--seed N] [--list]
// Runs a fuzz target over every file of its corpus, then over seeded random mutations of
// them (bit flips, byte runs inserted, cut or repeated, dictionary words, splices of two
// inputs, boundary numbers) until the time is up. A crash or sanitizer report ends the
// process; the input that caused it is written to fuzz-crash-TARGET-SEED first.
#include "engine/core/log.h"
#include "fuzz/fuzz_target.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include <csignal>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>

namespace chatgame_fuzz {

// A function-local static, because registrations in other source files run before main in no set
// order and the list must exist for the first of them.
std::vector<Target>& Targets() {
  static std::vector<Target> targets;
  return targets;
}

Registration::Registration(std::string name, TargetFunction run, std::vector<std::string> dictionary) {
  Targets().push_back({std::move(name), run, std::move(dictionary)});
}

namespace {

// Limits mutated inputs only; corpus files run at their full size.
constexpr size_t kMaxInput = 64 * 1024;

std::string g_CrashFile;
// Points at the input only while a target is running on it, and is null in between.
const std::string* g_Current = nullptr;

// Called on the way down, from a signal handler or the sanitizer's death callback. It writes
// nothing unless an input is running and main has set the file name.
void saveCurrentInput() {
  if (!g_Current || g_CrashFile.empty()) return;
  if (FILE* f = std::fopen(g_CrashFile.c_str(), "wb")) {
    std::fwrite(g_Current->data(), 1, g_Current->size(), f);
    std::fclose(f);
    std::fprintf(stderr, "chatgame-fuzz: the input is saved in %s\n", g_CrashFile.c_str());
  }
}

// Makes inputs from the corpus and the target's dictionary. It keeps references to both, so they
// must outlive it. In one build, the same seed and the same corpus order give the same sequence of
// inputs.
class Mutator {
 public:
  Mutator(unsigned seed, const Target& target, const std::vector<std::string>& corpus)
      : m_Rng(seed), m_Target(target), m_Corpus(corpus) {}

  std::string Next() {
    std::string input = m_Corpus.empty() ? std::string() : m_Corpus[Below(m_Corpus.size())];
    int steps = 1 + int(Below(8));
    for (int i = 0; i < steps; ++i) Mutate(input);
    // Cut only after all steps, so an input may grow past the limit in between.
    if (input.size() > kMaxInput) input.resize(kMaxInput);
    return input;
  }

 private:
  // A number from 0 to n - 1. Zero is handled apart because n - 1 would wrap round to the largest
  // size_t.
  size_t Below(size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(m_Rng) : 0; }

  void Mutate(std::string& s) {
    // May equal the size, which makes insertion at the very end possible and keeps an empty string
    // valid.
    size_t at = Below(s.size() + 1);
    switch (Below(9)) {
      case 0:
        // Flips a single bit: 'A' (0x41) with bit 1 flipped becomes 'C' (0x43).
        if (!s.empty()) s[Below(s.size())] ^= char(1u << Below(8));
        break;
      case 1:
        if (!s.empty()) s[Below(s.size())] = char(Below(256));
        break;
      case 2:
        s.insert(at, std::string(1 + Below(8), char(Below(256))));
        break;
      case 3:
        // erase stops at the end of the string, so the count may reach past it.
        if (!s.empty()) s.erase(Below(s.size()), 1 + Below(std::min<size_t>(s.size(), 64)));
        break;
      case 4:
        if (!s.empty()) {
          size_t from = Below(s.size());
          // Copied out before inserting, since the insertions move the bytes. With "abcd", run
          // "bc", at 4 and two repeats, the result is "abcdbcbc".
          std::string run = s.substr(from, 1 + Below(64));
          for (size_t n = 1 + Below(4); n > 0; --n) s.insert(at, run);
        }
        break;
      // Two of the nine choices, so dictionary words come up twice as often as any other change.
      case 5:
      case 6:
        if (!m_Target.dictionary.empty()) s.insert(at, m_Target.dictionary[Below(m_Target.dictionary.size())]);
        break;
      case 7:
        if (!m_Corpus.empty()) {
          const std::string& other = m_Corpus[Below(m_Corpus.size())];
          size_t from = Below(other.size() + 1);
          // Joins the head of this input to the tail of another: "abcdef" cut at 2 and "12345"
          // from 3 give "ab45".
          s = s.substr(0, at) + other.substr(from);
        }
        break;
      case 8: {
        // Values at or past the limits of number parsing: 2147483648 and -2147483649 lie one
        // outside the signed 32-bit range, 1e999 is too large for a double, and the row of nines
        // does not fit 64 bits.
        static const char* numbers[] = {"0", "-1", "2147483647", "2147483648", "-2147483649", "1e999", "NaN", "99999999999999999999"};
        s.insert(at, numbers[Below(std::size(numbers))]);
        break;
      }
    }
  }

  std::mt19937 m_Rng;
  const Target& m_Target;
  const std::vector<std::string>& m_Corpus;
};

int usage() {
  std::cerr << "usage: chatgame-fuzz TARGET [--corpus DIR] [--seconds S] [--seed N] | --list\n";
  return 2;
}

}  // namespace
}  // namespace chatgame_fuzz

int main(int argc, char** argv) {
  using namespace chatgame_fuzz;
  if (argc < 2) return usage();
  std::string name = argv[1];
  if (name == "--list") {
    for (const Target& t : Targets()) std::cout << t.name << "\n";
    return 0;
  }
  std::filesystem::path corpusDir;
  double seconds = 10;
  unsigned seed = 1;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    // Each option takes a value, so an argument with nothing after it is refused.
    if (i + 1 >= argc) return usage();
    if (a == "--corpus") corpusDir = argv[++i];
    else if (a == "--seconds") seconds = std::atof(argv[++i]);
    else if (a == "--seed") seed = unsigned(std::strtoul(argv[++i], nullptr, 10));
    else return usage();
  }
  auto found = std::find_if(Targets().begin(), Targets().end(), [&](const Target& t) { return t.name == name; });
  if (found == Targets().end()) {
    std::cerr << "chatgame-fuzz: no target '" << name << "' (--list names them)\n";
    return 2;
  }
  const Target& target = *found;
  engine::log::SetConsoleEnabled(false);  // a fuzzer's inputs make every error line there is

  std::vector<std::string> corpus;
  std::error_code ec;
  if (!corpusDir.empty()) {
    std::vector<std::filesystem::path> files;
    // A directory that can't be read ends the loop without a message; the run goes on with the
    // files found so far, perhaps none.
    for (auto it = std::filesystem::directory_iterator(corpusDir, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec))
      if (it->is_regular_file()) files.push_back(it->path());
    // Directory order is unspecified, and the mutator picks inputs by index, so a seed repeats its
    // run only with a sorted corpus.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      std::ifstream in(file, std::ios::binary);
      corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  // Set before the first input runs, because saveCurrentInput does nothing while the name is
  // empty.
  g_CrashFile = "fuzz-crash-" + name + "-" + std::to_string(seed);
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(saveCurrentInput);
#endif
  for (int sig : {SIGABRT, SIGSEGV, SIGILL, SIGFPE, SIGBUS})
    std::signal(sig, [](int s) {
      saveCurrentInput();
      // Back to the default action, then raised again, so the process still dies of the original
      // signal instead of coming back here.
      std::signal(s, SIG_DFL);
      std::raise(s);
    });

  auto run = [&](const std::string& input) {
    g_Current = &input;
    target.run(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    g_Current = nullptr;
  };
  // The clock starts before the corpus, which is run in full whatever the time; a slow one can
  // leave no time for mutations.
  auto began = std::chrono::steady_clock::now();
  for (const std::string& input : corpus) run(input);
  Mutator mutator(seed, target, corpus);
  long long mutations = 0;
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(); };
  // Checked only between inputs, so one slow input can overrun the limit.
  while (elapsed() < seconds) {
    std::string input = mutator.Next();
    run(input);
    ++mutations;
  }
  // A crash would have ended the process earlier, so the zero is a constant.
  std::printf("fuzz %s: %zu corpus inputs, %lld mutated inputs, 0 crashes, %.1f s (seed %u)\n", name.c_str(),
              corpus.size(), mutations, elapsed(), seed);
  return 0;
}
