/*
 * Decodes the text one character at a time in the user's locale and copies what prints, names what
 * disguises itself and escapes the rest. UserLocale switches the calling thread to that locale for
 * the length of the call and back afterwards. Decoding moves on by at least one byte each round,
 * so malformed text cannot stall it.
 */
#include "text/printable.h"

#include <locale.h>
#include <wchar.h>
#include <wctype.h>

#include <cstdio>

namespace quellmark {

namespace {

// Invisible, or changing how the text around them reads.
bool disguises(wchar_t character) {
  const auto code = static_cast<char32_t>(character);
  return code == 0xA0 || code == 0xAD || code == 0x034F || code == 0x061C || code == 0x180E ||
         (code >= 0x2000 && code <= 0x200F) || (code >= 0x2028 && code <= 0x202F) ||
         (code >= 0x205F && code <= 0x206F) || code == 0x3000 || code == 0xFEFF;
}

void appendOctal(std::string& shown, unsigned char byte) {
  // Holds the backslash, three digits and the terminating zero: an escape byte, 27, becomes \033.
  char escaped[5];
  std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
  shown += escaped;
}

// The user's character type, whatever the program's own locale is.
class UserLocale {
 public:
  UserLocale() : locale_(newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr))) {
    // An environment that names an unknown locale makes the first call fail; "C" then stands in.
    if (locale_ == static_cast<locale_t>(nullptr)) {
      locale_ = newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(nullptr));
    }
    before_ = uselocale(locale_);
  }
  ~UserLocale() {
    // The thread must leave the locale before it is freed, as freeing one in use is undefined.
    uselocale(before_);
    freelocale(locale_);
  }
  UserLocale(const UserLocale&) = delete;
  UserLocale& operator=(const UserLocale&) = delete;

 private:
  locale_t locale_;
  locale_t before_;
};

}  // namespace

std::string printable(std::string_view text) {
  const UserLocale user;
  std::string shown;
  shown.reserve(text.size());
  mbstate_t state{};
  while (!text.empty()) {
    wchar_t character = 0;
    const std::size_t length = mbrtowc(&character, text.data(), text.size(), &state);
    // mbrtowc reports a bad or incomplete sequence as the two largest size_t values, so both
    // exceed the text's size.
    if (length == 0 || length > text.size()) {
      // A NUL, or a byte of no character (or of one cut off by the end).
      appendOctal(shown, static_cast<unsigned char>(text.front()));
      // The state is unspecified after an error; clearing it lets decoding start afresh at the
      // next byte.
      state = mbstate_t{};
      text.remove_prefix(1);
      continue;
    }
    if (disguises(character)) {
      char name[16];
      std::snprintf(name, sizeof name, "<U+%04X>", static_cast<unsigned>(character));
      shown += name;
    } else if (iswprint(static_cast<wint_t>(character)) == 0) {
      // Escapes the original bytes, not the code: U+0085 in UTF-8 becomes \302\205.
      for (std::size_t at = 0; at < length; ++at) {
        appendOctal(shown, static_cast<unsigned char>(text[at]));
      }
    } else {
      shown.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return shown;
}

}  // namespace quellmark
