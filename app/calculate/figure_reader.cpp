/*
 * Reads the text of one figure as a double, or builds the message that refuses it. The plain
 * number reader is tried first, whatever the form; a text it does not take is searched for
 * characters that only look like part of a number. After that the form decides: plain text is
 * refused with a hint, while a spreadsheet's field gets a second try with its dollar sign and
 * thousands commas removed. Each refusal names the figure's position and input, quotes its text
 * and gives the reason.
 */
#include "app/calculate/figure_reader.h"

#include <array>
#include <optional>

#include "text/number_reader.h"
#include "text/printable.h"
#include "text/utf8.h"

namespace quellmark::calculate {

namespace {

// A field quoted in a message is cut after this many bytes.
constexpr std::size_t kQuotedBytes = 40;

constexpr std::string_view kWhatIsRead = "write it as 1250, -0.5 or 1e3";

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

constexpr std::string_view kOtherCurrency =
    "a currency sign other than $: write the figure in dollars, as 1250.00";

// Characters that a person may mean as part of a number, with what to
// write instead.
struct Lookalike {
  std::string_view text;
  std::string_view advice;
};
// The first entry found in the text gives the message, so the order here, not the order in the
// text, decides when a text holds two of them. The last two entries are only the start of a
// three-byte UTF-8 character, so each matches many characters.
constexpr std::array<Lookalike, 11> kLookalikes{{
    {"\xE2\x88\x92", "a typeset minus sign (U+2212): write -5 with the ASCII minus"},
    {"(", "accounting parentheses: write -5.00 for ($5.00)"},
    {"\xC2\xA0", "a no-break space: write 1250, without spaces"},
    {"\xE2\x80\x89", "a thin space: write 1250, without spaces"},
    {"\xE2\x80\xAF", "a narrow no-break space: write 1250, without spaces"},
    {"\xE2\x82\xAC", kOtherCurrency},
    {"\xC2\xA3", kOtherCurrency},
    {"\xC2\xA5", kOtherCurrency},
    {"\xC2\xA2", kOtherCurrency},
    {"\xE2\x82", kOtherCurrency},
    {"\xE2\x83", kOtherCurrency},
}};

// What a line without a header may hold that a spreadsheet's export would.
struct PlainHint {
  char character;
  std::string_view advice;
};
// Tried in this order, so $1,250 is answered with the advice on the dollar sign, not the one on
// the comma.
constexpr std::array<PlainHint, 3> kPlainHints{{
    {'$', "a $ is read only under a header line; write 1250"},
    {',', "decimal comma or thousands separator? write 1250 or 1.25"},
    {';', "fields split at semicolons are read under a header line naming the columns"},
}};

std::string refusal(std::string_view subject, std::string_view text, std::string_view why) {
  return std::string(subject) + ", " + quoted(text) + ", " + std::string(why);
}

std::string notANumber(std::string_view subject, std::string_view text, std::string_view advice) {
  return refusal(subject, text, "is not one finite number; " + std::string(advice));
}

// Digits in groups of three between commas, as 1,480 or 12,345,678.50: the
// digits without the commas, or none when the commas are anything else.
std::optional<std::string> withoutThousandsCommas(std::string_view text, bool pointRequired) {
  // Without a point, `whole` is the entire text; the search for a later comma then finds nothing,
  // and the text added at the end is empty.
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  // In a semicolon-separated sheet the comma may be the decimal one, so 1,480 could mean 1.48.
  // Only a point, as in 1,480.00, settles it.
  if (pointRequired && point == std::string_view::npos) return std::nullopt;
  // Refuses a comma after the point, as in 1.250,50.
  if (text.find(',', whole.size()) != std::string_view::npos) return std::nullopt;
  std::string digits;
  std::size_t group = 0;
  bool first = true;
  for (const char c : whole) {
    if (c == ',') {
      // The first group may have one to three digits, later ones exactly three: 12,345,678 passes
      // with 2 and then 3, while 1234,567 fails on its first group and 1,48,000 on its second.
      if (group == 0 || group > 3 || (!first && group != 3)) return std::nullopt;
      first = false;
      group = 0;
      continue;
    }
    if (!isDigit(c)) return std::nullopt;
    digits += c;
    ++group;
  }
  // No comma follows the last group, so its length is checked here; this refuses 1,48 and a comma
  // at the end.
  if (group != 3) return std::nullopt;
  // The point and what follows it are added unchecked; parseNumber() judges them later.
  digits += text.substr(whole.size());
  return digits;
}

// The advice matters only when there is no value.
struct Reading {
  std::optional<double> value;
  std::string_view advice = kWhatIsRead;
};

// Rebuilds the text as a plain number and parses that: -$1,480.50 keeps its minus, loses the
// dollar sign and then the comma, and is parsed as -1480.50.
Reading readSpreadsheet(std::string_view text, bool semicolons) {
  std::string number;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    number += text.front();
    text.remove_prefix(1);
  }
  if (text.starts_with('$')) {
    text.remove_prefix(1);
    // Without this check the dollar sign would simply drop out and $-5.00 would be read as -5.00.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
      return {std::nullopt, "a sign after the dollar sign: write -$5.00 or -5.00"};
    }
  }
  if (text.find(',') != std::string_view::npos) {
    const auto digits = withoutThousandsCommas(text, semicolons);
    if (!digits) {
      return {std::nullopt, semicolons
                                ? "decimal comma or thousands separator? write 1250 or 1.25, or "
                                  "1,250.00 with the decimal point"
                                : "decimal comma or thousands separator? write 1250 or 1.25"};
    }
    number += *digits;
  } else {
    number += text;
  }
  return {parseNumber(number)};
}

}  // namespace

std::string quoted(std::string_view field) {
  if (field.size() <= kQuotedBytes) return '"' + printable(field) + '"';
  std::size_t cut = 0;
  // Cuts between whole characters, so the message never ends in half of one: after 39 bytes of
  // ASCII, a three-byte character would reach 42 and is left out.
  for (const std::string_view character : utf8::characters(field)) {
    if (cut + character.size() > kQuotedBytes) break;
    cut += character.size();
  }
  return '"' + printable(field.substr(0, cut)) + "...\"";
}

std::string figureSubject(std::size_t position, std::string_view name) {
  return "figure " + std::to_string(position) + " (" + std::string(name) + ")";
}

FigureValue readFigure(std::size_t position, std::string_view name, std::string_view text,
                       FigureForm form) {
  if (const std::optional<double> value = parseNumber(text)) return {true, *value, {}};
  const std::string subject = figureSubject(position, name);
  // Comes before the spreadsheet reading, so that ($5.00) gets the advice on parentheses in every
  // form.
  for (const Lookalike& lookalike : kLookalikes) {
    if (text.find(lookalike.text) != std::string_view::npos) {
      return {false, 0, refusal(subject, text, "holds " + std::string(lookalike.advice))};
    }
  }
  if (form == FigureForm::kPlain) {
    for (const PlainHint& hint : kPlainHints) {
      if (text.find(hint.character) != std::string_view::npos) {
        return {false, 0, notANumber(subject, text, hint.advice)};
      }
    }
    return {false, 0, notANumber(subject, text, kWhatIsRead)};
  }
  const Reading reading = readSpreadsheet(text, form == FigureForm::kSemicolonSheet);
  if (reading.value) return {true, *reading.value, {}};
  return {false, 0, notANumber(subject, text, reading.advice)};
}

// Asked of a possible header, before any form is settled, so a text that reads in any of the ways
// counts. Thus 1e3, though it holds a letter, is a figure and not a column name.
bool readsAsFigure(std::string_view text) {
  return parseNumber(text) || readSpreadsheet(text, false).value ||
         readSpreadsheet(text, true).value;
}

}  // namespace quellmark::calculate
