// Parsing and formatting the season file's bytes.
#include "files/season_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "domain/utf8.h"
#include "files/cp932.h"
#include "files/utf8_sniff.h"

namespace unenowa {
namespace {

bool isDelimiter(char c) { return c == ',' || c == '\r' || c == '\n'; }

enum class LineEnd { None, CrLf, Cr, Lf };

// The bytes that end a run of text between quotes: the quote, and a line end.
constexpr std::array<bool, 256> kEndsQuotedRun = [] {
  std::array<bool, 256> ends{};
  ends['"'] = ends['\r'] = ends['\n'] = true;
  return ends;
}();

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
// above and its trail byte 0x40 or above. So the raw bytes split as their
// text would.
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
      // One look at each byte up to the closing quote, noting a line end on
      // the way.
      std::size_t close = i + 1;
      bool lineBreak = false;
      for (;;) {
        while (close < n && !kEndsQuotedRun[static_cast<unsigned char>(b[close])]) ++close;
        if (close == n || b[close] == '"') break;
        lineBreak = true;
        ++close;
      }
      if (close == n) {
        return ParseError{
            .kind = ParseError::Kind::UnclosedQuote, .faultyField = fields.count, .line = line};
      }
      field = b.substr(i + 1, close - i - 1);
      // A line end inside quotes is a closing quote lost: the lines after it
      // would each land one planting window early.
      if (lineBreak) {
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
      bool quote = false;
      while (end < n && !isDelimiter(b[end])) {
        quote = quote || b[end] == '"';
        ++end;
      }
      // A quote inside an unquoted field is an opening quote lost; kept, it
      // would make a crop name that matches nothing.
      if (quote) {
        return ParseError{
            .kind = ParseError::Kind::StrayQuote, .faultyField = fields.count, .line = line};
      }
      field = b.substr(i, end - i);
      while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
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
  // once written back; anything dropped around them does not count. Texts
  // that begin with a byte-order mark, also after blanks the split drops, are
  // UTF-8 whatever follows it. Otherwise they are, one a line, UTF-8 only
  // where each text is, and CP932 Japanese is not: then they are put together
  // only where they may be.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark) ||
      (fields.count > 0 && fields.text[0].starts_with(kByteOrderMark))) {
    return utf8;
  }
  if (std::all_of(fields.text.begin(), fields.text.begin() + fields.count, isUtf8)) {
    std::string kept;
    for (int f = 0; f < fields.count; ++f) {
      kept += fields.text[static_cast<std::size_t>(f)];
      kept += '\n';
    }
    if (looksLikeUtf8(kept)) return utf8;
  }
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

  // Each text converts as it stands, straight into its plot; the first that
  // does not is the one at fault.
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    if (!fromCp932(fields.text[slot(p) + 1], record.crops[slot(p)])) {
      return ParseError{.kind = ParseError::Kind::BadBytes,
                        .faultyField = p + 1,
                        .line = fields.line[slot(p) + 1]};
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

// One CP932 character of a crop text at `at`: true and past it, or false for
// a byte the writer never writes there. A lead byte at the very end is the
// beginning of a character cut short.
bool skipCp932Character(std::string_view b, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(b[at]);
  // No quote, and no control character: a planting window holds none.
  if (lead == '"' || lead < 0x20 || lead == 0x7F) return false;
  if (lead < 0x80 || (lead >= 0xA1 && lead <= 0xDF)) {
    ++at;
    return true;
  }
  if (!((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC))) return false;
  if (++at == b.size()) return true;
  const auto trail = static_cast<unsigned char>(b[at]);
  if (trail < 0x40 || trail == 0x7F || trail > 0xFC) return false;
  ++at;
  return true;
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

std::variant<std::string, FormatError> formatSeasonFile(SeasonIndex season,
                                                        const SeasonColumn& crops) {
  std::string out = std::to_string(season.number()) + "\r\n";
  // The texts as the reader judges them for UTF-8, and where each plot's ends.
  std::string kept = std::to_string(season.number()) + "\n";
  std::array<std::size_t, kPlotCount> keptEnds{};
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    const std::string& text = crops[slot(p)];
    if (text.find_first_of("\"\r\n") != std::string::npos) {
      return FormatError{FormatError::Kind::QuoteOrLineBreak, p};
    }
    if (text.find('\0') != std::string::npos) {
      return FormatError{FormatError::Kind::NulCharacter, p};
    }
    std::optional<std::string> bytes = toCp932(text);
    if (!bytes) return FormatError{FormatError::Kind::NoCp932Form, p};
    out += '"';
    out += *bytes;
    out += "\"\r\n";
    kept += *bytes;
    kept += '\n';
    keptEnds[slot(p)] = kept.size();
  }
  if (out.size() > kMaxSeasonFileSize) {
    PlotIndex longest = 0;
    for (PlotIndex p = 1; p < kPlotCount; ++p) {
      if (crops[slot(p)].size() > crops[static_cast<std::size_t>(longest)].size()) {
        longest = p;
      }
    }
    return FormatError{FormatError::Kind::TooLarge, longest};
  }
  // A file the reader would take for UTF-8 is not written. The plot named is
  // the first whose text makes the file read so.
  if (looksLikeUtf8(kept)) {
    for (PlotIndex p = 0; p < kPlotCount; ++p) {
      if (looksLikeUtf8(std::string_view(kept).substr(0, keptEnds[slot(p)]))) {
        return FormatError{FormatError::Kind::ReadsAsUtf8, p};
      }
    }
  }
  // Whatever the checks above miss, the reader has the last word: a file is
  // written only when it reads back as this season with these very texts.
  auto back = parseSeasonFile(out);
  if (const auto* error = std::get_if<ParseError>(&back)) {
    return FormatError{FormatError::Kind::ReadsBackOtherwise,
                       std::clamp(error->faultyField - 1, 0, kPlotCount - 1)};
  }
  const SeasonRecord& record = std::get<SeasonRecord>(back);
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    if (record.season != season || record.crops[slot(p)] != crops[slot(p)]) {
      return FormatError{FormatError::Kind::ReadsBackOtherwise, p};
    }
  }
  return out;
}

// The most digits a season number has: 21, the last season, has two.
constexpr std::size_t kSeasonDigits = 2;
static_assert(kSeasonCount - 1 >= 10 && kSeasonCount - 1 <= 99);

bool beginsLikeSeasonFile(std::string_view b) {
  if (b.size() > kMaxSeasonFileSize) return false;
  // The number as std::to_string writes it: no sign, no leading zero, and
  // one of the seasons.
  std::size_t at = 0;
  int number = 0;
  while (at < b.size() && at <= kSeasonDigits && b[at] >= '0' && b[at] <= '9') {
    number = number * 10 + (b[at++] - '0');
  }
  if (at > kSeasonDigits || (at > 1 && b[0] == '0') || number >= kSeasonCount) return false;
  if (at == b.size()) return true;
  if (at == 0) return false;
  auto expect = [&](char c) { return at == b.size() || b[at++] == c; };
  if (!expect('\r') || !expect('\n')) return false;
  for (int line = 2; line <= kSeasonFileFields && at < b.size(); ++line) {
    if (!expect('"')) return false;
    while (at < b.size() && b[at] != '"') {
      if (!skipCp932Character(b, at)) return false;
    }
    if (!expect('"') || !expect('\r') || !expect('\n')) return false;
  }
  // The writer writes nothing that reads as UTF-8, as an editor saves it.
  return at == b.size() && !looksLikeUtf8(b);
}

std::optional<SeasonIndex> firstLineSeason(std::string_view bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  auto split = splitFields(bytes.substr(0, bytes.find_first_of("\r\n")));
  const auto* fields = std::get_if<Fields>(&split);
  if (fields == nullptr || fields->count != 1) return std::nullopt;
  const std::string_view first = fields->text[0];
  if (first.empty() || first.size() > 2 || !isInteger(first) || first[0] == '-')
    return std::nullopt;
  int number = -1;
  std::from_chars(first.data(), first.data() + first.size(), number);
  if (number < 0 || number >= kSeasonCount) return std::nullopt;
  return SeasonIndex::fromNumber(number);
}

}  // namespace unenowa
