/*
 * Starts the game binary with fork and exec, then follows it through one pid and one stored wait
 * status. Polling reaps the child once and remembers that it ended; from then on the pid is left
 * alone, since the system may give it to another process. Waiting for exit or for a file builds on
 * that polling, and destruction kills a child not yet known to have ended.
 */
#include "tests/support/game_process.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testing_support {

std::string GameProcess::Binary() { return std::string(CHATGAME_BINARY_DIR) + "/chatgame"; }

GameProcess::GameProcess(Options options) {
  std::vector<std::string>& args = options.args;
  const std::filesystem::path& log = options.log;
  const std::string workingDir = options.workingDir.string();
  // Everything the child needs is made here: between fork and exec only plain calls.
  std::string binary = Binary();
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  for (const std::string& change : options.environment) {
    // A bare NAME has no '=', so name becomes the whole string and nothing is added back below.
    auto eq = change.find('=');
    std::string name = change.substr(0, eq);
    // Comparing up to and including the '=' spares longer names: HOME removes HOME=/x but not
    // HOMEPAGE=/x.
    std::erase_if(env, [&](const std::string& e) { return e.compare(0, name.size() + 1, name + "=") == 0; });
    if (eq != std::string::npos) env.push_back(change);
  }
  // argv and envp only borrow pointers into binary, args and env, so those strings must stay
  // unchanged until exec.
  std::vector<char*> argv{binary.data()};
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  int fd = ::open(log.empty() ? "/dev/null" : log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);

  m_Pid = ::fork();
  // A failed fork (-1) takes this branch too, and started() then reports false.
  if (m_Pid != 0) {
    if (fd >= 0) ::close(fd);
    return;
  }
  if (fd >= 0) {
    ::dup2(fd, STDOUT_FILENO);  // dup2 clears close-on-exec on the copies
    ::dup2(fd, STDERR_FILENO);
  }
  if (!workingDir.empty() && ::chdir(workingDir.c_str()) != 0) ::_exit(126);
  ::execve(binary.c_str(), argv.data(), envp.data());
  ::_exit(127);
}

GameProcess::~GameProcess() {
  if (m_Pid > 0 && !m_Ended) {
    ::kill(m_Pid, SIGKILL);
    ::waitpid(m_Pid, &m_Status, 0);
  }
}

void GameProcess::Signal(int sig) {
  if (m_Pid > 0 && !m_Ended) ::kill(m_Pid, sig);
}

bool GameProcess::running() {
  if (m_Pid <= 0 || m_Ended) return false;
  pid_t done = ::waitpid(m_Pid, &m_Status, WNOHANG);
  if (done == m_Pid) m_Ended = true;
  return !m_Ended;
}

int GameProcess::Wait(std::chrono::seconds timeout) {
  auto until = std::chrono::steady_clock::now() + timeout;
  while (running()) {
    if (std::chrono::steady_clock::now() > until) {
      ::kill(m_Pid, SIGKILL);
      ::waitpid(m_Pid, &m_Status, 0);
      m_Ended = true;
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (m_Pid <= 0) return -1;
  if (WIFEXITED(m_Status)) return WEXITSTATUS(m_Status);
  // A child ended by SIGKILL (9) gives 137, the way a shell reports it.
  if (WIFSIGNALED(m_Status)) return 128 + WTERMSIG(m_Status);
  return -1;
}

bool GameProcess::WaitForFile(const std::filesystem::path& file, std::chrono::seconds timeout) {
  auto until = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < until) {
    std::error_code ec;
    // Looked for before the child's state, so a file left by an already ended child still counts.
    if (std::filesystem::exists(file, ec)) return true;
    if (!running()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace testing_support
