// The season-file reader as first written: every field split out of the raw
// bytes, judged, then split again out of the converted text. Slow and plain,
// it is what the fast reader must agree with, byte for byte and refusal for
// refusal, on every input the fuzzer and the tests try.
#include "fuzz/season_format_reference.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "files/cp932.h"
#include "files/utf8_sniff.h"

namespace unenowa::reference {
namespace {

bool isDelimiter(char c) { return c == ',' || c == '\r' || c == '\n'; }

enum class LineEnd { None, CrLf, Cr, Lf };

// The fields of a file, as views into its bytes, and where the last one ended.
struct Fields {
  std::array<std::string_view, kSeasonFileFields> text;
  // The line, counted from 1, on which each field starts.
  std::array<int, kSeasonFileFields> line{};
  int count = 0;
  std::size_t end = 0;
  // The first field ended by a different kind of line end than the fields
  // before it; -1 while they all agree.
  int mixedLineEnd = -1;
  // The first field ended by a comma, which would put the next field on the
  // same line; -1 while every field has a line of its own.
  int comma = -1;
  // The text after a closing quote that was dropped, the first field's of each line.
  std::vector<DroppedText> dropped;
};

// Splits the bytes into at most kSeasonFileFields fields. Line ends are CR LF,
// LF or a lone CR, one kind throughout a file: CR CR LF, what a second
// conversion of the line ends makes, must not read as an extra empty line.
// Every byte the rules look at (quote, comma, blank, CR, LF) is below 0x40,
// and a CP932 two-byte character never holds one: its lead byte is 0x81 or
// above and its trail byte 0x40 or above. So the same split serves for the
// raw bytes and for their UTF-8 text.
std::variant<Fields, ParseError> splitFields(std::string_view b) {
  Fields fields;
  std::size_t i = 0;
  const std::size_t n = b.size();
  LineEnd seen = LineEnd::None;
  int line = 1;
  while (fields.count < kSeasonFileFields && i < n) {
    while (i < n && (b[i] == ' ' || b[i] == '\t')) ++i;
    fields.line[static_cast<std::size_t>(fields.count)] = line;
    std::string_view field;
    if (i < n && b[i] == '"') {
      std::size_t close = b.find('"', i + 1);
      if (close == std::string_view::npos) {
        return ParseError{
            .kind = ParseError::Kind::UnclosedQuote, .faultyField = fields.count, .line = line};
      }
      field = b.substr(i + 1, close - i - 1);
      // A line end inside quotes is a closing quote lost: the lines after it
      // would each land one planting window early.
      if (field.find_first_of("\r\n") != std::string_view::npos) {
        return ParseError{
            .kind = ParseError::Kind::LineBreakInQuotes, .faultyField = fields.count, .line = line};
      }
      // The rest of the field is dropped. A quote in it is harmless where the
      // line ends there, as after a typed 大根"青首 written between quotes;
      // before a comma it leaves open which quotes close a text and which
      // open one, and so where the next field begins.
      bool quote = false;
      bool text = false;
      for (i = close + 1; i < n && !isDelimiter(b[i]); ++i) {
        quote = quote || b[i] == '"';
        text = text || (b[i] != ' ' && b[i] != '\t');
      }
      if (quote && i < n && b[i] == ',') {
        return ParseError{
            .kind = ParseError::Kind::StrayQuote, .faultyField = fields.count, .line = line};
      }
      if (text && (fields.dropped.empty() || fields.dropped.back().at.line != line)) {
        std::string_view rest = b.substr(close + 1, i - close - 1);
        while (rest.front() == ' ' || rest.front() == '\t') rest.remove_prefix(1);
        while (rest.back() == ' ' || rest.back() == '\t') rest.remove_suffix(1);
        fields.dropped.push_back(
            {.at = {.field = fields.count, .line = line}, .bytes = std::string(rest)});
      }
    } else {
      std::size_t end = i;
      while (end < n && !isDelimiter(b[end])) ++end;
      field = b.substr(i, end - i);
      while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
      // A quote inside an unquoted field is an opening quote lost; kept, it
      // would make a crop name that matches nothing.
      if (field.find('"') != std::string_view::npos) {
        return ParseError{
            .kind = ParseError::Kind::StrayQuote, .faultyField = fields.count, .line = line};
      }
      i = end;
    }
    fields.end = i;
    if (i < n) {
      LineEnd kind = b[i] == ',' ? LineEnd::None : b[i] == '\n' ? LineEnd::Lf : LineEnd::Cr;
      if (b[i] == '\r' && i + 1 < n && b[i + 1] == '\n') {
        kind = LineEnd::CrLf;
        ++i;
      }
      ++i;
      if (kind == LineEnd::None && fields.comma < 0) fields.comma = fields.count;
      if (kind != LineEnd::None) {
        ++line;
        if (seen == LineEnd::None) seen = kind;
        if (kind != seen && fields.mixedLineEnd < 0) fields.mixedLineEnd = fields.count;
      }
    }
    fields.text[static_cast<std::size_t>(fields.count++)] = field;
  }
  return fields;
}

bool isInteger(std::string_view text) {
  std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  if (text.size() == start) return false;
  for (std::size_t i = start; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

// The fields of a text file that may be a season file, checked in turn.
std::variant<SeasonRecord, ParseError> parseFields(std::string_view bytes) {
  const ParseError utf8{.kind = ParseError::Kind::Utf8};
  auto split = splitFields(bytes);
  if (auto* error = std::get_if<ParseError>(&split)) {
    return looksLikeUtf8(bytes) ? utf8 : *error;
  }
  const Fields& fields = std::get<Fields>(split);
  // Judged on the texts the fields keep, which are what the file holds again
  // once written back; anything dropped around them does not count.
  std::string kept = bytes.starts_with("\xEF\xBB\xBF") ? "\xEF\xBB\xBF" : "";
  for (int f = 0; f < fields.count; ++f) {
    kept += fields.text[static_cast<std::size_t>(f)];
    kept += '\n';
  }
  if (looksLikeUtf8(kept)) return utf8;
  // A second field on a line moves every later text one planting window on.
  if (fields.comma >= 0) {
    return ParseError{.kind = ParseError::Kind::TwoFieldsOnALine,
                      .faultyField = fields.comma,
                      .line = fields.line[static_cast<std::size_t>(fields.comma)]};
  }
  if (fields.mixedLineEnd >= 0) {
    return ParseError{.kind = ParseError::Kind::MixedLineEnds,
                      .faultyField = fields.mixedLineEnd,
                      .line = fields.line[static_cast<std::size_t>(fields.mixedLineEnd)]};
  }
  if (fields.count < kSeasonFileFields) {
    return ParseError{
        .kind = ParseError::Kind::TooFewFields,
        .fieldsFound = fields.count,
        .line = fields.count == 0 ? 0 : fields.line[static_cast<std::size_t>(fields.count) - 1]};
  }
  SeasonRecord record;
  const std::string_view first = fields.text[0];
  if (!isInteger(first)) {
    std::optional<std::string> text = fromCp932(first);
    if (!text) return ParseError{.kind = ParseError::Kind::BadBytes, .faultyField = 0};
    return ParseError{.kind = ParseError::Kind::NotWholeNumber, .text = *text};
  }
  long long number = -1;
  auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), number);
  if (ec != std::errc() || number < 0 || number >= kSeasonCount) {
    return ParseError{.kind = ParseError::Kind::SeasonOutOfRange, .text = std::string(first)};
  }
  record.season = SeasonIndex::fromNumber(static_cast<int>(number));

  // Converting everything up to the last field at once is much cheaper than a
  // conversion per field, and splits the same way. Bytes that a field drops
  // after its closing quote may still be invalid, so when the whole does not
  // convert, each field is converted on its own to find the one at fault.
  if (std::optional<std::string> text = fromCp932(bytes.substr(0, fields.end))) {
    const Fields decoded = std::get<Fields>(splitFields(*text));
    for (PlotIndex p = 0; p < kPlotCount; ++p) {
      record.crops[static_cast<std::size_t>(p)] = decoded.text[static_cast<std::size_t>(p) + 1];
    }
  } else {
    for (PlotIndex p = 0; p < kPlotCount; ++p) {
      std::optional<std::string> crop = fromCp932(fields.text[static_cast<std::size_t>(p) + 1]);
      if (!crop) {
        return ParseError{.kind = ParseError::Kind::BadBytes,
                          .faultyField = p + 1,
                          .line = fields.line[static_cast<std::size_t>(p) + 1]};
      }
      record.crops[static_cast<std::size_t>(p)] = std::move(*crop);
    }
  }
  record.droppedAfterQuote = fields.dropped;
  return record;
}

// Why the first line is no season number, or nothing when it is one.
std::optional<ParseError> firstLineFault(std::string_view bytes) {
  const std::string_view line = bytes.substr(0, bytes.find_first_of("\r\n"));
  auto split = splitFields(line);
  const std::string_view first =
      std::holds_alternative<Fields>(split) ? std::get<Fields>(split).text[0] : line;
  if (isInteger(first)) return std::nullopt;
  std::optional<std::string> text = fromCp932(first);
  if (!text) return ParseError{.kind = ParseError::Kind::BadBytes, .faultyField = 0};
  return ParseError{.kind = ParseError::Kind::NotWholeNumber, .text = *text};
}

}  // namespace

std::variant<SeasonRecord, ParseError> parseSeasonFile(std::string_view bytes) {
  // Text holds no NUL byte: this is a picture or another program's file.
  if (bytes.find('\0') != std::string_view::npos)
    return ParseError{.kind = ParseError::Kind::NotText};
  auto parsed = parseFields(bytes);
  const auto* error = std::get_if<ParseError>(&parsed);
  if (error == nullptr || bytes.empty() || error->kind == ParseError::Kind::Utf8) return parsed;
  // Whatever else is wrong with it, a file whose first line is no season
  // number is no season file at all; advice on mending its lines would mislead.
  if (std::optional<ParseError> fault = firstLineFault(bytes)) return *fault;
  return parsed;
}

}  // namespace unenowa::reference
