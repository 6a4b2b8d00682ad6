// Options read as GNU getopt_long reads them: long options and unambiguous
// abbreviations of them (`--calc`), `--name=value` or `--name value`, short
// options alone or together (`-hV`), options before, among and after the
// operands unless POSIXLY_CORRECT asks that the first operand end them, and
// `--` ending them. Unlike getopt, an argument meant as a number (`-20`,
// `-0.5`, and also `-1e999`, `-$5`, `-inf`) is always an operand, so that
// negative figures can be given and a bad one is refused as a figure.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quellmark {

struct OptionSpec {
  enum class Argument { kNone, kRequired, kOptional };
  std::string_view longName;  // without the dashes
  char shortName = 0;         // 0 when there is none
  Argument argument = Argument::kNone;
  // What a required argument is, for the message when it is missing: "a path".
  std::string_view argumentName = {};
};

struct ParsedOption {
  std::size_t spec;                       // index into the table of options
  std::optional<std::string_view> value;  // its argument, when given
};

struct ParsedArguments {
  // In the order given, up to the first that could not be read.
  std::vector<ParsedOption> options;
  std::vector<std::string_view> operands;
  // What was wrong with the first option that could not be read, the
  // arguments after it left unread; none when every one was read.
  std::optional<std::string> error;
};

// The arguments after the program's name.
ParsedArguments parseArguments(std::span<const OptionSpec> specs, std::span<char* const> arguments,
                               bool posixlyCorrect);

}  // namespace quellmark
