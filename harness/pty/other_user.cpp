/*
 * Gives another user a copy of the program that it can reach, and finds out whether that user
 * could run it. The copy lives as long as its object, whose destructor removes the folder. The
 * check makes such a copy for itself, lets a forked child take the user's ids and try the files,
 * and reads the answer from the child's exit status.
 */
#include "harness/pty/other_user.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace quellmark::harness {

namespace fs = std::filesystem;

const char* const kLeakSuppressions = LSAN_SUPPRESSIONS;

namespace {
const char* const kPdfHelper = QUELLMARK_PDF_HELPER;
}  // namespace

ProgramForOtherUser::ProgramForOtherUser(const std::string& program) {
  std::string name = (fs::temp_directory_path() / "quellmark-other-user-XXXXXX").string();
  if (mkdtemp(name.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "mkdtemp " + name);
  }
  folder_ = name;
  try {
    // mkdtemp makes the folder for its owner alone, so others must be let in explicitly.
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    program_ = folder_ + "/" + fs::path(program).filename().string();
    suppressions_ = folder_ + "/lsan.supp";
    fs::copy_file(program, program_);
    // The program finds its PDF helper beside itself.
    fs::copy_file(kPdfHelper, folder_ + "/" + fs::path(kPdfHelper).filename().string());
    fs::copy_file(kLeakSuppressions, suppressions_);
  } catch (...) {
    // The destructor does not run for an object whose constructor throws.
    fs::remove_all(folder_);
    throw;
  }
}

ProgramForOtherUser::~ProgramForOtherUser() {
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

std::optional<std::string> whyNotRunnableBy(User user, const std::string& program) {
  const std::string who = "user " + std::to_string(user.uid);
  std::optional<ProgramForOtherUser> made;
  try {
    made.emplace(program);
  } catch (const std::exception& error) {
    return "no copy of the program for " + who + ": " + error.what();
  }
  // The copy outlives the child, which leaves by _exit and so never runs the destructor that would
  // remove it.
  const ProgramForOtherUser& copy = *made;
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child == 0) {
    // The groups go first: after setuid the process has no right to change them.
    if (setgroups(0, nullptr) != 0 || setgid(user.gid) != 0 || setuid(user.uid) != 0) _exit(1);
    if (access(copy.program().c_str(), X_OK) != 0 ||
        access(copy.leakSuppressions().c_str(), R_OK) != 0) {
      // The errno travels as the exit status; 13 comes back as "Permission denied".
      _exit(errno < 256 ? errno : 255);
    }
    _exit(0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 1) return "cannot take the ids of " + who;
  return who + " cannot run " + copy.program() + ": " + std::strerror(WEXITSTATUS(status));
}

}  // namespace quellmark::harness
