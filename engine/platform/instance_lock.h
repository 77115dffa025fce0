// One running instance per data folder: an advisory lock (flock) on a small file in the
// folder, held while the object lives. The system drops it when the process ends, however
// it ends, so a crash never leaves a stale lock behind. The file holds the holder's pid
// for whoever wonders who has it.
//
//   auto lock = platform::InstanceLock::Acquire(folder);
//   if (lock.state() == platform::InstanceLock::State::HeldElsewhere) { ...say so, exit... }
#pragma once

#include <filesystem>
#include <string>

namespace engine::platform {

class InstanceLock {
 public:
  enum class State {
    Held,           // this process holds the folder
    HeldElsewhere,  // another process holds it
    Unavailable,    // no lock could be taken (a folder that cannot be written): nobody can write there anyway
  };

  static constexpr const char* kFileName = "instance.lock";

  static InstanceLock Acquire(const std::filesystem::path& folder);
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  State state() const { return m_State; }
  // What went wrong for Unavailable.
  const std::string& error() const { return m_Error; }
  const std::filesystem::path& file() const { return m_File; }
  void Release();

 private:
  State m_State = State::Unavailable;
  std::string m_Error;
  std::filesystem::path m_File;
  int m_Fd = -1;
};

}  // namespace engine::platform
