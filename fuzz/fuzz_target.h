// A fuzz target: one function that takes any bytes and must neither crash, hang nor trip
// a sanitizer, whatever they hold. Targets register themselves by name; chatgame-fuzz runs
// one over its corpus and then over seeded mutations of it (fuzz_main.cpp). The signature
// is libFuzzer's, so a clang build can hand a target to -fsanitize=fuzzer unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace chatgame_fuzz {

using TargetFunction = int (*)(const uint8_t* data, size_t size);

struct Target {
  std::string name;
  TargetFunction run;
  // Words worth splicing into inputs (field names, markers, boundary numbers).
  std::vector<std::string> dictionary;
};

std::vector<Target>& Targets();

struct Registration {
  Registration(std::string name, TargetFunction run, std::vector<std::string> dictionary);
};

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

}  // namespace chatgame_fuzz
