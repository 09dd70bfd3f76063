// Reading and writing the season data file.
#include "board/season_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <optional>

#include "board/cp932.h"
#include "domain/texts.h"

namespace unenowa {
namespace {

// A season file is under 2 KB; anything this large was chosen by mistake.
constexpr off_t kMaxFileSize = 1 << 20;

// Failures of our own, beside the errno codes.
constexpr int kNotRegularFile = -1;
constexpr int kTooLarge = -2;
constexpr int kReadOnly = -3;

bool isDelimiter(char c) { return c == ',' || c == '\r' || c == '\n'; }

enum class LineEnd { None, CrLf, Cr, Lf };

// The fields of a file, as views into its bytes, and where the last one ended.
struct Fields {
  std::array<std::string_view, kSeasonFileFields> text;
  int count = 0;
  std::size_t end = 0;
  // The first field ended by a different kind of line end than the fields
  // before it; -1 while they all agree.
  int mixedLineEnd = -1;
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
  while (fields.count < kSeasonFileFields && i < n) {
    while (i < n && (b[i] == ' ' || b[i] == '\t')) ++i;
    std::string_view field;
    if (i < n && b[i] == '"') {
      std::size_t close = b.find('"', i + 1);
      if (close == std::string_view::npos) {
        return ParseError{ParseError::Kind::UnclosedQuote, 0, fields.count, {}};
      }
      field = b.substr(i + 1, close - i - 1);
      i = close + 1;
      while (i < n && !isDelimiter(b[i])) ++i;  // the rest of the field is dropped
    } else {
      std::size_t end = i;
      while (end < n && !isDelimiter(b[end])) ++end;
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
      if (kind != LineEnd::None) {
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

std::string reason(int error) {
  switch (error) {
    case kNotRegularFile:
      return "通常のファイルではありません。";
    case kTooLarge:
      return "作付データのファイルにしては大きすぎます。";
    case kReadOnly:
      return std::string(texts::kReadOnlyFile);
    case ELOOP:
      return std::string(texts::kLinkLoop);
    case ENOENT:
      return "ファイルまたはフォルダーが見つかりません。";
    case EACCES:
    case EPERM:
      return "アクセスが許可されていません。";
    case EISDIR:
      return "ファイルではなくフォルダーです。";
    case ENOTDIR:
      return "パスの途中にフォルダーでないものがあります。";
    case ENOSPC:
      return "ディスクに空きがありません。";
    case EDQUOT:
      return "ディスクの使用量の上限に達しました。";
    case EFBIG:
      return "ファイルの大きさの上限を超えました。";
    case EROFS:
      return "書き込みのできない場所です。";
    case ENAMETOOLONG:
      return "パスが長すぎます。";
    case EIO:
      return "ディスクの読み書きでエラーが起きました。";
    default:
      return "エラー番号 " + std::to_string(error) + " で失敗しました。";
  }
}

// At most `limit` characters of a UTF-8 text, for quoting it in a message.
std::string shortText(std::string_view text, std::size_t limit = 20) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == limit) {
      return std::string(text.substr(0, i)) + "…";
    }
  }
  return std::string(text);
}

std::string quotedPath(const std::string& path) { return "「" + path + "」"; }

std::string plotName(PlotIndex p) {
  return std::string(texts::kPlotPlacePrefix) + std::to_string(p + 1);
}

// A field of the file as the gardener knows it: the season line, or the
// planting window whose text it holds.
std::string fieldName(int field) {
  return field == 0 ? std::string(texts::kSeasonLinePlace) : plotName(field - 1);
}

// The code points of UTF-8 text: the number of characters, and whether one
// needs three bytes or more, as every kana and kanji does. Nothing when the
// bytes are not UTF-8.
struct Utf8Shape {
  std::size_t characters = 0;
  bool wide = false;
};

std::optional<Utf8Shape> utf8Shape(std::string_view b) {
  Utf8Shape shape;
  std::size_t i = 0;
  while (i < b.size()) {
    const auto c = static_cast<unsigned char>(b[i]);
    std::size_t length = 1;
    unsigned min = 0;
    unsigned code = c;
    if (c >= 0xF0 && c <= 0xF4) {
      length = 4, min = 0x10000, code = c & 0x07u;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3, min = 0x800, code = c & 0x0Fu;
    } else if (c >= 0xC2 && c <= 0xDF) {
      length = 2, min = 0x80, code = c & 0x1Fu;
    } else if (c >= 0x80) {
      return std::nullopt;
    }
    if (b.size() - i < length) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(b[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      code = (code << 6) | (next & 0x3Fu);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    shape.wide = shape.wide || length >= 3;
    ++shape.characters;
    i += length;
  }
  return shape;
}

std::size_t characterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

std::string parseErrorMessage(const std::string& path, const ParseError& e) {
  const std::string notSeason = quotedPath(path) + "は作付データのファイルではありません。\n";
  switch (e.kind) {
    case ParseError::Kind::TooFewFields:
      return notSeason + "項目が" + std::to_string(e.fields) +
             "個しかありません（年度と33の作付窓で34個必要です）。";
    case ParseError::Kind::NotWholeNumber:
      return notSeason + "最初の項目「" + shortText(e.text) +
             "」が年度の番号（整数）ではありません。";
    case ParseError::Kind::SeasonOutOfRange:
      return notSeason + "年度の番号 " + shortText(e.text) + " は範囲外です（0～21）。";
    case ParseError::Kind::BadBytes:
      return quotedPath(path) + "の" + fieldName(e.field) +
             "に、Shift_JISとして読めない文字があります。";
    case ParseError::Kind::UnclosedQuote:
      return quotedPath(path) + "の" + fieldName(e.field) + "で、引用符（\"）が閉じていません。";
    case ParseError::Kind::Utf8:
      return quotedPath(path) + std::string(texts::kUtf8File);
    case ParseError::Kind::MixedLineEnds:
      return quotedPath(path) + std::string(texts::kMixedLineEndsBefore) + fieldName(e.field) +
             std::string(texts::kMixedLineEndsAfter);
  }
  return notSeason;
}

void tellReadError(PlannerState& s, const std::string& message) {
  s.ui.message(message, texts::kReadErrorTitle, MessageIcon::Error);
}

void tellSaveError(PlannerState& s, const std::string& path, int error, bool hadOldFile) {
  std::string message = quotedPath(path) + "に保存できませんでした。\n" + reason(error);
  if (hadOldFile) message += "\n元のファイルは変更されていません。";
  s.ui.message(message, texts::kSaveErrorTitle, MessageIcon::Error);
}

// Reads a whole regular file; errno-style code on failure, 0 on success.
int readWhole(const std::string& path, std::string& out) {
  // Non-blocking, so that a FIFO chosen by mistake is refused instead of waited on.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno;
  struct stat st {};
  int error = 0;
  if (::fstat(fd, &st) != 0) {
    error = errno;
  } else if (S_ISDIR(st.st_mode)) {
    error = EISDIR;
  } else if (!S_ISREG(st.st_mode)) {
    error = kNotRegularFile;
  } else if (st.st_size > kMaxFileSize) {
    error = kTooLarge;
  }
  // Read straight into the text, one byte more than the file holds: a read
  // that comes back short of the room given has reached the end, so a file
  // that stays as it is takes one read. One that grows meanwhile is read on.
  std::size_t have = 0;
  if (error == 0) out.resize(static_cast<std::size_t>(st.st_size) + 1);
  while (error == 0) {
    ssize_t got = ::read(fd, out.data() + have, out.size() - have);
    if (got < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    have += static_cast<std::size_t>(got);
    if (got == 0 || have < out.size()) break;
    if (out.size() > static_cast<std::size_t>(kMaxFileSize)) {
      error = kTooLarge;  // grew while being read
    } else {
      out.resize(out.size() * 2);
    }
  }
  out.resize(error == 0 ? have : 0);
  ::close(fd);
  return error;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// A new, empty file in the folder under a short name of its own, so that it
// fits wherever the target's name fits, up to the longest name the folder takes.
// It has the rights a new file gets in this process (the umask applies).
int createTemporary(int dirFd, std::string& name) {
  static unsigned counter = 0;
  const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned long long seed = (static_cast<unsigned long long>(::getpid()) << 32) ^
                              static_cast<unsigned long long>(
                                  std::chrono::steady_clock::now().time_since_epoch().count()) ^
                              (++counter * 0x9E3779B97F4A7C15ull);
    name = ".unenowa-";
    for (int k = 0; k < 6; ++k, seed /= 36) name += digits[seed % 36];
    int fd = ::openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Writes `bytes` to a new file beside `target` and renames it over `target`,
// with the old file's rights if given. Returns 0 or an errno-style code; the
// old file is untouched on failure.
int replaceFile(const std::string& target, const std::string& bytes, const mode_t* keepMode) {
  std::size_t slash = target.rfind('/');
  std::string dir = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return errno;
  std::string temp;
  int fd = createTemporary(dirFd, temp);
  if (fd < 0) {
    int error = errno;
    ::close(dirFd);
    return error;
  }
  int error = 0;
  if ((keepMode && ::fchmod(fd, *keepMode) != 0) || !writeAll(fd, bytes) || ::fsync(fd) != 0) {
    error = errno;
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::renameat(dirFd, temp.c_str(), dirFd, base.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlinkat(dirFd, temp.c_str(), 0);
  } else {
    ::fsync(dirFd);
  }
  ::close(dirFd);
  return error;
}

// The path a save through `path` writes: the end of its chain of symbolic
// links, which need not exist yet. Folders on the way are the system's to
// follow. Returns 0 or an errno-style code.
int saveTarget(const std::string& path, std::string& target) {
  target = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
    std::string link(static_cast<std::size_t>(PATH_MAX), '\0');
    ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
    if (length < 0) return errno;
    link.resize(static_cast<std::size_t>(length));
    std::size_t slash = target.rfind('/');
    target = link.starts_with('/') || slash == std::string::npos
                 ? link
                 : target.substr(0, slash + 1) + link;
  }
  return ELOOP;
}

}  // namespace

bool looksLikeUtf8(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return true;
  const std::optional<Utf8Shape> shape = utf8Shape(bytes);
  if (!shape || !shape->wide) return false;
  // Text with a character CP932 lacks was never a file of ours.
  if (!toCp932(bytes)) return false;
  // Valid both ways: as CP932, UTF-8 kana and kanji come apart into kanji
  // and half-width katakana, more characters than the UTF-8 reading has.
  // A gardener's CP932 text that is also UTF-8 reads as no more characters.
  const std::optional<std::string> asCp932 = fromCp932(bytes);
  return !asCp932 || characterCount(*asCp932) > shape->characters;
}

std::variant<SeasonRecord, ParseError> parseSeasonFile(std::string_view bytes) {
  const ParseError utf8{ParseError::Kind::Utf8, 0, 0, {}};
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
  if (fields.mixedLineEnd >= 0) {
    return ParseError{ParseError::Kind::MixedLineEnds, 0, fields.mixedLineEnd, {}};
  }
  if (fields.count < kSeasonFileFields) {
    return ParseError{ParseError::Kind::TooFewFields, fields.count, 0, {}};
  }
  SeasonRecord record;
  const std::string_view first = fields.text[0];
  if (!isInteger(first)) {
    std::optional<std::string> text = fromCp932(first);
    if (!text) return ParseError{ParseError::Kind::BadBytes, 0, 0, {}};
    return ParseError{ParseError::Kind::NotWholeNumber, 0, 0, *text};
  }
  long long number = -1;
  auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), number);
  if (ec != std::errc() || number < 0 || number >= kSeasonCount) {
    return ParseError{ParseError::Kind::SeasonOutOfRange, 0, 0, std::string(first)};
  }
  record.season = static_cast<SeasonIndex>(number);

  // Converting everything up to the last field at once is much cheaper than a
  // conversion per field, and splits the same way. Bytes that a field drops
  // after its closing quote may still be invalid, so when the whole does not
  // convert, each field is converted on its own to find the one at fault.
  if (std::optional<std::string> text = fromCp932(bytes.substr(0, fields.end))) {
    const Fields decoded = std::get<Fields>(splitFields(*text));
    for (PlotIndex p = 0; p < kPlotCount; ++p) {
      record.crops[static_cast<std::size_t>(p)] = decoded.text[static_cast<std::size_t>(p) + 1];
    }
    return record;
  }
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    std::optional<std::string> text = fromCp932(fields.text[static_cast<std::size_t>(p) + 1]);
    if (!text) return ParseError{ParseError::Kind::BadBytes, 0, p + 1, {}};
    record.crops[static_cast<std::size_t>(p)] = std::move(*text);
  }
  return record;
}

std::variant<std::string, FormatError> formatSeasonFile(SeasonIndex season,
                                                        const SeasonColumn& crops) {
  std::string out = std::to_string(season) + "\r\n";
  for (PlotIndex p = 0; p < kPlotCount; ++p) {
    const std::string& text = crops[static_cast<std::size_t>(p)];
    if (text.find_first_of("\"\r\n") != std::string::npos) {
      return FormatError{FormatError::Kind::QuoteOrLineBreak, p};
    }
    std::optional<std::string> bytes = toCp932(text);
    if (!bytes) return FormatError{FormatError::Kind::NoCp932Form, p};
    out += '"';
    out += *bytes;
    out += "\"\r\n";
  }
  return out;
}

std::string formatErrorMessage(const FormatError& error, const SeasonColumn& crops) {
  std::string where =
      plotName(error.plot) + "の「" + shortText(crops[static_cast<std::size_t>(error.plot)]) + "」";
  switch (error.kind) {
    case FormatError::Kind::QuoteOrLineBreak:
      return where + "には、ファイルに保存できない引用符（\"）か改行が含まれています。\n" +
             "その作付窓を直してから保存してください。";
    case FormatError::Kind::NoCp932Form:
      return where + "には、Shift_JISのファイルに保存できない文字が含まれています。\n" +
             "その作付窓を直してから保存してください。";
  }
  return where;
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

std::optional<std::string> seasonFileBytes(PlannerState& s) {
  const SeasonColumn crops = s.tables.kakodataColumn(s.tables.datanendo);
  auto formatted = formatSeasonFile(s.tables.datanendo, crops);
  if (const auto* error = std::get_if<FormatError>(&formatted)) {
    s.ui.message(formatErrorMessage(*error, crops), texts::kSaveErrorTitle, MessageIcon::Error);
    return std::nullopt;
  }
  return std::get<std::string>(std::move(formatted));
}

bool FileSave(PlannerState& s, const std::string& path) {
  if (path.empty()) return true;
  const std::optional<std::string> bytes = seasonFileBytes(s);
  return bytes && writeSeasonFile(s, path, *bytes);
}

bool writeSeasonFile(PlannerState& s, const std::string& path, const std::string& bytes) {
  // Through a link, the file it points to is written and the link kept, as
  // when the gardener's editor saves through it; a link to a file not yet
  // made makes it.
  std::string target;
  if (int error = saveTarget(path, target)) {
    tellSaveError(s, path, error, false);
    return false;
  }
  struct stat st {};
  const bool exists = ::lstat(target.c_str(), &st) == 0;
  // Only a regular file is replaced: never a folder, and never a device or
  // other special file that the rename would put a plain file in place of.
  if (exists && !S_ISREG(st.st_mode)) {
    tellSaveError(s, path, S_ISDIR(st.st_mode) ? EISDIR : kNotRegularFile, false);
    return false;
  }
  // The rename needs no right on the file itself, so a protected file is
  // refused here. Root may write anything; a file without a write bit for
  // anyone was still protected on purpose.
  if (exists &&
      ((st.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)) {
    tellSaveError(s, path, (st.st_mode & 0222) == 0 || errno == EACCES ? kReadOnly : errno, true);
    return false;
  }
  const mode_t oldRights = st.st_mode & 07777;
  if (int error = replaceFile(target, bytes, exists ? &oldRights : nullptr)) {
    tellSaveError(s, path, error, exists);
    return false;
  }
  return true;
}

std::optional<SeasonRecord> readSeasonFile(PlannerState& s) {
  const std::string& path = s.tables.fname;
  std::string bytes;
  if (int error = readWhole(path, bytes)) {
    tellReadError(s, quotedPath(path) + "を読み込めませんでした。\n" + reason(error));
    return std::nullopt;
  }
  auto parsed = parseSeasonFile(bytes);
  if (const auto* error = std::get_if<ParseError>(&parsed)) {
    tellReadError(s, parseErrorMessage(path, *error));
    return std::nullopt;
  }
  return std::get<SeasonRecord>(std::move(parsed));
}

bool inputpsd(PlannerState& s) {
  std::optional<SeasonRecord> record = readSeasonFile(s);
  if (!record) return false;
  s.tables.datanendo = record->season;
  s.tables.setKakodataColumn(record->season, std::move(record->crops));
  return true;
}

}  // namespace unenowa
