/*
 * Lets a test run by root act as someone else: it copies the program into a folder others may
 * enter, tries such a copy under another user's ids, and makes throwaway system accounts. The
 * trial has its own short-lived copy and a forked child that takes the ids and answers through its
 * exit status. Folder and account belong to the object that made them and go in its destructor,
 * where failures are swallowed.
 */
#include "harness/pty/other_user.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "system/child_process.h"

namespace quellmark::harness {

namespace fs = std::filesystem;

const char* const kLeakSuppressions = LSAN_SUPPRESSIONS;

namespace {

const char* const kPdfHelper = QUELLMARK_PDF_HELPER;

// The tools lock the account files: a test beside this one may hold them a
// moment.
void runToolUntilDone(const std::vector<std::string>& command) {
  using namespace std::chrono_literals;
  // Every failure is tried again, not just a held lock, so a command that can never succeed costs
  // 50 pauses of 100 ms, at least 5 seconds, before the throw, which reports the last attempt
  // only.
  ChildRun run;
  for (int attempt = 0; attempt < 50; ++attempt) {
    run = runChild(command, {}, 30s);
    if (run.status == 0) return;
    std::this_thread::sleep_for(100ms);
  }
  const std::string why = run.status ? "status " + std::to_string(*run.status) : run.failure;
  throw std::runtime_error(command[0] + " " + command.back() + " failed: " + why + ": " +
                           run.errors);
}

}  // namespace

ProgramForOtherUser::ProgramForOtherUser(const std::string& program) {
  std::string name = (fs::temp_directory_path() / "quellmark-other-user-XXXXXX").string();
  if (mkdtemp(name.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "mkdtemp " + name);
  }
  folder_ = name;
  try {
    // mkdtemp makes the folder for its owner alone (0700); this opens it to 0755 so the other user
    // can enter.
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    program_ = folder_ + "/" + fs::path(program).filename().string();
    suppressions_ = folder_ + "/lsan.supp";
    fs::copy_file(program, program_);
    // The program finds its PDF helper beside itself.
    fs::copy_file(kPdfHelper, folder_ + "/" + fs::path(kPdfHelper).filename().string());
    fs::copy_file(kLeakSuppressions, suppressions_);
  } catch (...) {
    // A constructor that throws gets no destructor call, so the half-filled folder has to go here.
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
  const ProgramForOtherUser& copy = *made;
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child == 0) {
    // Groups first and the user last: after setuid the child no longer has the right to change its
    // groups.
    if (setgroups(0, nullptr) != 0 || setgid(user.gid) != 0 || setuid(user.uid) != 0) _exit(1);
    if (access(copy.program().c_str(), X_OK) != 0 ||
        access(copy.leakSuppressions().c_str(), R_OK) != 0) {
      _exit(errno < 256 ? errno : 255);
    }
    // _exit runs no destructors; a plain return would have the child remove the folder that the
    // parent still owns.
    _exit(0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 1) return "cannot take the ids of " + who;
  // An access that failed with EACCES arrives as status 13 and reads "Permission denied".
  return who + " cannot run " + copy.program() + ": " + std::strerror(WEXITSTATUS(status));
}

MadeAccount::MadeAccount(Kind kind) : kind_(kind) {
  // Process 1234 names its accounts qm1234a, qm1234b and so on; the letter comes round to a again
  // after 26.
  static int madeSoFar = 0;
  // Short, as a notice that names it has little room.
  name_ = "qm" + std::to_string(getpid()) + static_cast<char>('a' + madeSoFar++ % 26);
  if (kind_ == Kind::kUserWithPrivateGroup) {
    runToolUntilDone({"/usr/sbin/useradd", "--system", "--user-group", "--no-create-home",
                      "--shell", "/usr/sbin/nologin", name_});
    const passwd* user = getpwnam(name_.c_str());
    if (user == nullptr) throw std::runtime_error("useradd made no user " + name_);
    ids_ = {user->pw_uid, user->pw_gid};
  } else {
    runToolUntilDone({"/usr/sbin/groupadd", "--system", name_});
    const group* made = getgrnam(name_.c_str());
    if (made == nullptr) throw std::runtime_error("groupadd made no group " + name_);
    // No user goes with a bare group, so uid holds -1 and only gid is meaningful.
    ids_ = {static_cast<uid_t>(-1), made->gr_gid};
  }
}

MadeAccount::~MadeAccount() {
  // userdel takes the private group with the user.
  try {
    runToolUntilDone(
        {kind_ == Kind::kUserWithPrivateGroup ? "/usr/sbin/userdel" : "/usr/sbin/groupdel", name_});
  } catch (const std::exception&) {
    // Left behind under its own name, which nothing else uses.
  }
}

}  // namespace quellmark::harness
