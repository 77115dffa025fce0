// chatgame-content-check [ASSETS_DIR]: checks the shipped content and prints every
// problem as file:location: message. Exit code 1 when there is any, 2 on bad arguments.
#include "data/content_issue.h"
#include "data/content_validator.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"

#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h"))) {
    std::cerr << "usage: chatgame-content-check [ASSETS_DIR]\n"
                 "Checks the level graphs, tables, friends, collections, pictures, sprites and sounds\n"
                 "under ASSETS_DIR (default: the assets next to the program).\n";
    return 2;
  }
  std::filesystem::path root = argc == 2 ? std::filesystem::path(argv[1]) : engine::assets::Root();
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec)) {
    std::cerr << "chatgame-content-check: " << root.string() << " is not a folder\n";
    return 2;
  }
  // Every problem is printed below with its place; the asset layer's own lines would repeat them.
  engine::log::SetConsoleEnabled(false);
  chatgame::ContentCheckReport report = chatgame::CheckContent(root);
  for (const auto& problem : report.problems) std::cout << chatgame::FormatContentIssue(problem) << "\n";
  std::cout.flush();
  std::cerr << report.levels << " levels, " << report.friends << " friends, " << report.graphs << " graphs: "
            << (report.problems.empty() ? std::string("content OK") : std::to_string(report.problems.size()) + " problems")
            << "\n";
  return report.problems.empty() ? 0 : 1;
}
