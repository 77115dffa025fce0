#include "tests/support/temp_dir.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace testing_support {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "chatgame-test-XXXXXX").string();
  char* made = ::mkdtemp(pattern.data());
  // Never fall back to a shared folder: the destructor removes everything in m_Path.
  if (!made) {
    std::perror("mkdtemp");
    std::abort();
  }
  m_Path = made;
}

TempDir::~TempDir() {
  std::error_code ec;
  // Read-only test folders must be writable again before they can go.
  std::filesystem::permissions(m_Path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(m_Path, ec);
}

}  // namespace testing_support
