// A letter the screens cannot take, typed in a Latin-1 locale (one byte a
// character): refused with the beep, as the same letter is in UTF-8, and
// the field left as it was. The locale is made with localedef into a
// folder of the test's own, so the machine needs no locale installed.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <optional>
#include <string>

#include "harness/folder/folder.h"
#include "harness/pty/pty_session.h"
#include "waiting_places.h"

extern char** environ;

namespace quellmark::e2e {
namespace {

using harness::Folder;

namespace fs = std::filesystem;

constexpr const char* kLatin1 = "fr_FR.ISO-8859-1";

// A folder for LOCPATH holding fr_FR in ISO-8859-1, or why there is none.
class Latin1Locale {
 public:
  Latin1Locale() {
    const std::string into = folder_.path() + "/" + kLatin1;
    const char* arguments[] = {"localedef",  "-i",         "fr_FR", "-f",
                               "ISO-8859-1", into.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char**>(arguments), environ) !=
        0) {
      why_ = "localedef is missing";
      return;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !fs::is_directory(into)) {
      why_ = "localedef could not make " + std::string(kLatin1);
    }
  }

  const std::string& path() const { return folder_.path(); }
  // Empty where the locale was made.
  const std::string& whyNot() const { return why_; }

 private:
  Folder folder_;
  std::string why_;
};

struct Typed {
  const char* name;
  bool latin1;
  std::string bytes;  // é in the locale's encoding
};

class AccentedLetter : public ::testing::TestWithParam<Typed> {};

TEST_P(AccentedLetter, IsRefusedWithTheBeep) {
  std::optional<Latin1Locale> locale;
  Options options;
  if (GetParam().latin1) {
    locale.emplace();
    if (!locale->whyNot().empty()) GTEST_SKIP() << "skipped: " << locale->whyNot();
    options.locale = kLatin1;
    options.environment = {{"LOCPATH", locale->path()}};
  }
  PtySession session(options);
  ASSERT_TRUE(reach(session, Waiting::kWorksheetForm));
  const int bells = session.bells();
  session.send(GetParam().bytes);
  ASSERT_TRUE(session.waitFor([&] { return session.bells() == bells + 1; })) << "no beep for it";
  // The field as it was, taking the next letter where that one would have
  // gone. A key that comes before the refusal has discarded the type-ahead
  // is dropped with it, as on the PC, so the letter is typed again until the
  // field takes it; a letter taken twice fails the look at the row.
  bool taken = false;
  for (int attempt = 0; attempt < 5 && !taken; ++attempt) {
    session.send("X");
    taken = session.waitFor([&] { return session.rowText(6).find("MARIONX") != std::string::npos; },
                            1000ms);
  }
  EXPECT_TRUE(taken && session.waitForTextAt(6, 24, "MARIONX_")) << session.screenText();
  EXPECT_EQ(session.bells(), bells + 1);
  EXPECT_TRUE(leaveFrom(session, Waiting::kWorksheetForm));
}

INSTANTIATE_TEST_SUITE_P(E2e, AccentedLetter,
                         ::testing::Values(Typed{"Utf8", false, "\xc3\xa9"},
                                           Typed{"Latin1", true, "\xe9"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace quellmark::e2e
