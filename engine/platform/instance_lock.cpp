/*
 * Takes an exclusive flock without waiting and keeps the open descriptor in a move-only object, so
 * the lock lasts as long as the descriptor does. Acquire hands back an object on failure too, and
 * its state tells the outcomes apart. A move leaves -1 in the source, so one object at a time
 * releases the lock.
 */
#include "engine/platform/instance_lock.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine::platform {

InstanceLock InstanceLock::Acquire(const std::filesystem::path& folder) {
  InstanceLock lock;
  lock.m_File = folder / kFileName;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  int fd = ::open(lock.m_File.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    lock.m_Error = std::strerror(errno);
    return lock;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Kept before close, which may overwrite errno.
    int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
      lock.m_State = State::HeldElsewhere;
    } else {
      lock.m_Error = std::strerror(error);
    }
    return lock;
  }
  std::string pid = std::to_string(::getpid()) + "\n";
  // Emptied after the lock is won, so a process that loses leaves the holder's pid readable.
  if (::ftruncate(fd, 0) == 0) {
    ssize_t written = ::write(fd, pid.data(), pid.size());
    (void)written;  // only a note for people; the lock is what counts
  }
  lock.m_Fd = fd;
  lock.m_State = State::Held;
  return lock;
}

InstanceLock::~InstanceLock() { Release(); }

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : m_State(other.m_State), m_Error(std::move(other.m_Error)), m_File(std::move(other.m_File)),
      m_Fd(std::exchange(other.m_Fd, -1)) {
  other.m_State = State::Unavailable;
}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    // Without this the old descriptor would leak and its folder would stay locked.
    Release();
    m_State = other.m_State;
    m_Error = std::move(other.m_Error);
    m_File = std::move(other.m_File);
    m_Fd = std::exchange(other.m_Fd, -1);
    other.m_State = State::Unavailable;
  }
  return *this;
}

void InstanceLock::Release() {
  if (m_Fd < 0) return;
  ::flock(m_Fd, LOCK_UN);
  ::close(m_Fd);
  m_Fd = -1;
  m_State = State::Unavailable;
}

}  // namespace engine::platform
