/*
 * Reads the arguments once from left to right behind a single cursor, sorting each into an option
 * or an operand. The cursor steps past an argument before it is handled, so an option that needs a
 * separate argument takes the one now under the cursor and moves on. A failure is not thrown: it
 * sets the error in the result, which ends the loop and keeps what was read before it. Values and
 * operands are views into the argument strings, which must outlive the result.
 */
#include "app/options/option_parser.h"

#include <utility>

#include "text/printable.h"

namespace quellmark {

namespace {

using Argument = OptionSpec::Argument;

std::string quoted(std::string_view text) {
  return "'" + printable(text) + "'";
}

class Parser {
 public:
  Parser(std::span<const OptionSpec> specs, std::span<char* const> arguments)
      : specs_(specs), arguments_(arguments) {}

  ParsedArguments run(bool posixlyCorrect) {
    while (!parsed_.error && at_ < arguments_.size()) {
      const std::string_view argument = arguments_[at_++];
      if (argument == "--") {
        takeOperands();
      } else if (!isOption(argument)) {
        parsed_.operands.push_back(argument);
        if (posixlyCorrect) takeOperands();
      } else if (argument.starts_with("--")) {
        takeLong(argument.substr(2));
      } else {
        takeShorts(argument.substr(1));
      }
    }
    // Moved out, so a Parser is good for one run.
    return std::move(parsed_);
  }

 private:
  // A lone "-" and anything meant as a number are operands: a minus sign
  // followed by a digit, a point, a dollar sign or the start of inf or nan,
  // so that a figure that is not taken is refused as a figure.
  static bool isOption(std::string_view argument) {
    // The size test comes first because looksLikeFigure calls front(), which needs a character
    // after the minus. A second dash is no figure, so `--5` is still read as a long option.
    return argument.size() > 1 && argument.front() == '-' && !looksLikeFigure(argument.substr(1));
  }

  static bool looksLikeFigure(std::string_view afterMinus) {
    const char first = afterMinus.front();
    if ((first >= '0' && first <= '9') || first == '.' || first == '$') return true;
    const auto startsWithLetters = [&](std::string_view word) {
      if (afterMinus.size() < word.size()) return false;
      for (std::size_t i = 0; i < word.size(); ++i) {
        // Setting bit 0x20 turns an ASCII capital into its small letter, so `-INF` matches too.
        // Only the start is compared: `-info` is an operand as well.
        if ((afterMinus[i] | 0x20) != word[i]) return false;
      }
      return true;
    };
    return startsWithLetters("inf") || startsWithLetters("nan");
  }

  void takeOperands() {
    while (at_ < arguments_.size()) parsed_.operands.emplace_back(arguments_[at_++]);
  }

  void fail(std::string message) { parsed_.error = std::move(message); }

  // The option a long name or an abbreviation of one names; an exact name
  // wins over the longer names it begins.
  std::optional<std::size_t> findLong(std::string_view name, std::string_view argument) {
    std::vector<std::size_t> candidates;
    // An empty name, as in `--=x`, begins every long name; skipping the loop reports it as unknown
    // instead of ambiguous.
    for (std::size_t i = 0; !name.empty() && i < specs_.size(); ++i) {
      if (specs_[i].longName == name) return i;
      if (specs_[i].longName.starts_with(name)) candidates.push_back(i);
    }
    if (candidates.size() == 1) return candidates.front();
    if (candidates.empty()) {
      fail("unknown option " + quoted(argument));
      return std::nullopt;
    }
    std::string message = "option " + quoted("--" + std::string(name)) + " is ambiguous: it may be";
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      // Three candidates read " --a, --b or --c"; two read " --a or --b".
      message += i == 0 ? " " : i + 1 == candidates.size() ? " or " : ", ";
      message += "--" + std::string(specs_[candidates[i]].longName);
    }
    fail(message);
    return std::nullopt;
  }

  void takeLong(std::string_view text) {
    // Without an equals sign, find gives npos and the name is the whole text. `--name=` gives an
    // empty value, which differs from no value.
    const std::size_t equals = text.find('=');
    const std::string_view name = text.substr(0, equals);
    const auto spec = findLong(name, arguments_[at_ - 1]);
    if (!spec) return;
    const OptionSpec& option = specs_[*spec];
    const std::string shown = "--" + std::string(option.longName);
    if (equals != std::string_view::npos) {
      if (option.argument == Argument::kNone) {
        fail("option " + shown + " takes no argument");
        return;
      }
      parsed_.options.push_back({*spec, text.substr(equals + 1)});
      return;
    }
    if (option.argument == Argument::kRequired) {
      takeRequired(*spec, shown);
      return;
    }
    // An optional argument comes only after an equals sign; the next argument is left to be read
    // on its own.
    parsed_.options.push_back({*spec, std::nullopt});
  }

  // The next argument, whatever it is, as getopt takes it.
  void takeRequired(std::size_t spec, const std::string& shown) {
    // The cursor is already past the option, so being at the end means nothing follows it. Even
    // `--` is taken as the value here.
    if (at_ == arguments_.size()) {
      fail(shown + " needs " + std::string(specs_[spec].argumentName));
      return;
    }
    parsed_.options.push_back({spec, std::string_view(arguments_[at_++])});
  }

  void takeShorts(std::string_view letters) {
    for (std::size_t i = 0; i < letters.size(); ++i) {
      std::optional<std::size_t> spec;
      for (std::size_t s = 0; s < specs_.size(); ++s) {
        if (specs_[s].shortName != 0 && specs_[s].shortName == letters[i]) spec = s;
      }
      if (!spec) {
        // For `-hx` with x unknown this says '-x' in '-hx'; the h before it stays in the result.
        const std::string letter = "-" + std::string(1, letters[i]);
        fail("unknown option " + quoted(letter) +
             (letters.size() > 1 ? " in " + quoted("-" + std::string(letters)) : ""));
        return;
      }
      const OptionSpec& option = specs_[*spec];
      if (option.argument == Argument::kNone) {
        parsed_.options.push_back({*spec, std::nullopt});
        continue;
      }
      // The rest of the argument is the option's argument, or else the next
      // argument is, when one is required.
      if (i + 1 < letters.size()) {
        // `-ofile` gives "file", but `-o=file` gives "=file": an equals sign is not stripped here
        // as it is for long names.
        parsed_.options.push_back({*spec, letters.substr(i + 1)});
      } else if (option.argument == Argument::kRequired) {
        takeRequired(*spec, "-" + std::string(1, letters[i]));
      } else {
        parsed_.options.push_back({*spec, std::nullopt});
      }
      return;
    }
  }

  std::span<const OptionSpec> specs_;
  std::span<char* const> arguments_;
  std::size_t at_ = 0;
  ParsedArguments parsed_;
};

}  // namespace

ParsedArguments parseArguments(std::span<const OptionSpec> specs, std::span<char* const> arguments,
                               bool posixlyCorrect) {
  return Parser(specs, arguments).run(posixlyCorrect);
}

}  // namespace quellmark
