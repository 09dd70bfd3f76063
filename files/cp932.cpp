// CP932 conversion through iconv.
#include "files/cp932.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <utility>
#include <vector>

namespace unenowa {
namespace {

// One conversion descriptor per direction and thread, opened on first use:
// opening one costs far more than converting a crop name.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (valid()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    return cd_;
  }

 private:
  iconv_t cd_;
};

std::optional<std::string> convert(Converter& converter, std::string_view input) {
  if (!converter.valid()) return std::nullopt;
  iconv_t cd = converter.get();
  std::string out(input.size() * 2 + 16, '\0');
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  std::size_t used = 0;
  bool ok = true;
  while (inLeft > 0) {
    char* outPtr = out.data() + used;
    std::size_t outLeft = out.size() - used;
    std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    used = out.size() - outLeft;
    if (rc != static_cast<std::size_t>(-1)) continue;
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
      continue;
    }
    ok = false;  // EILSEQ: invalid bytes; EINVAL: a character cut off at the end
    break;
  }
  if (!ok) return std::nullopt;
  out.resize(used);
  return out;
}

Converter& encoder() {
  thread_local Converter converter("CP932", "UTF-8");
  return converter;
}

Converter& decoder() {
  thread_local Converter converter("UTF-8", "CP932");
  return converter;
}

// What the C library makes of each CP932 character, asked once: a file's
// worth of crop texts then decodes by looking up each character instead of
// passing through the library's two conversion steps. The library keeps the
// last word on anything the table does not hold.
class DecodeTable {
 public:
  DecodeTable() : converter_("UTF-8", "CP932") {
    if (!converter_.valid()) return;
    for (int b = 0; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      const Found found = ask(converter_, std::string_view(&byte, 1));
      // A byte that is no character alone but begins one of two bytes.
      single_[static_cast<std::size_t>(b)] =
          found.cutShort ? kLead | static_cast<std::uint32_t>(leads_++) : found.entry;
    }
    pairs_.resize(static_cast<std::size_t>(leads_) * 256);
    ready_ = true;
  }

  // Sets `text` to the UTF-8 of CP932 bytes; false for anything the table
  // does not hold: invalid bytes or a character cut short, which the library
  // judges. A short text, as a crop name is, is made on the stack and then
  // copied in at its own size, so that it needs no memory of its own.
  bool decode(std::string_view in, std::string& text) {
    if (!ready_) return false;
    std::array<unsigned char, 192> buffer;
    std::string large;
    unsigned char* start = buffer.data();
    if (in.size() * 3 > buffer.size()) {
      large.resize(in.size() * 3);
      start = reinterpret_cast<unsigned char*>(large.data());
    }
    unsigned char* to = start;
    const auto* from = reinterpret_cast<const unsigned char*>(in.data());
    const auto* const end = from + in.size();
    while (from < end) {
      std::uint32_t e = single_[*from++];
      if (e & kLead) {
        if (from == end) return false;
        const std::uint32_t row = e & ~kLead;
        if (!asked_[row]) askRow(from[-1], row);
        e = pairs_[row * 256 + *from++];
      }
      if (e == 0) return false;
      to[0] = static_cast<unsigned char>(e);
      to[1] = static_cast<unsigned char>(e >> 8);
      to[2] = static_cast<unsigned char>(e >> 16);
      to += e >> 24;
    }
    const auto size = static_cast<std::size_t>(to - start);
    if (large.empty()) {
      text.assign(reinterpret_cast<const char*>(start), size);
    } else {
      large.resize(size);
      text = std::move(large);
    }
    return true;
  }

 private:
  // An entry holds up to three bytes of UTF-8, the first lowest, and their
  // number in the top byte; 0 is no character. kLead marks a lead byte, with
  // its row among the pairs below it.
  static constexpr std::uint32_t kLead = std::uint32_t{1} << 31;

  struct Found {
    std::uint32_t entry = 0;
    bool cutShort = false;  // the bytes begin a character but end too soon
  };

  // The characters of one lead byte, asked the first time the byte is met:
  // a file uses few of the lead bytes, and asking all of them took longer
  // than reading the files.
  void askRow(unsigned char lead, std::uint32_t row) {
    for (int t = 0; t < 256; ++t) {
      const char bytes[2] = {static_cast<char>(lead), static_cast<char>(t)};
      pairs_[row * 256 + static_cast<std::size_t>(t)] =
          ask(converter_, std::string_view(bytes, 2)).entry;
    }
    asked_[row] = true;
  }

  // The library's UTF-8 for `bytes` as an entry where they are one character
  // whole, of at most three bytes of UTF-8; no entry otherwise.
  static Found ask(Converter& converter, std::string_view bytes) {
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char out[8];
    char* outPtr = out;
    std::size_t outLeft = sizeof out;
    errno = 0;
    const std::size_t rc = iconv(converter.get(), &in, &inLeft, &outPtr, &outLeft);
    if (rc == static_cast<std::size_t>(-1)) {
      return {.cutShort = errno == EINVAL && inLeft == bytes.size()};
    }
    const auto length = static_cast<std::size_t>(outPtr - out);
    if (inLeft != 0 || length == 0 || length > 3) return {};
    std::uint32_t e = static_cast<std::uint32_t>(length) << 24;
    for (std::size_t k = 0; k < length; ++k) {
      e |= static_cast<std::uint32_t>(static_cast<unsigned char>(out[k])) << (8 * k);
    }
    return {.entry = e};
  }

  Converter converter_;
  std::array<std::uint32_t, 256> single_{};
  std::vector<std::uint32_t> pairs_;
  std::array<bool, 256> asked_{};
  int leads_ = 0;
  bool ready_ = false;
};

// One for each thread, as its rows are filled in as they are needed.
DecodeTable& decodeTable() {
  thread_local DecodeTable table;
  return table;
}

}  // namespace

std::optional<std::string> toCp932(std::string_view utf8) {
  std::optional<std::string> bytes = convert(encoder(), utf8);
  if (!bytes) return std::nullopt;
  // Characters the C library folds into another code (U+301C into the bytes
  // of U+FF5E, and a few more) would come back changed: treat them as having
  // no CP932 form.
  std::optional<std::string> back = convert(decoder(), *bytes);
  if (!back || *back != utf8) return std::nullopt;
  return bytes;
}

bool fromCp932(std::string_view bytes, std::string& text) {
  if (decodeTable().decode(bytes, text)) return true;
  std::optional<std::string> converted = convert(decoder(), bytes);
  if (!converted) return false;
  text = std::move(*converted);
  return true;
}

std::optional<std::string> fromCp932(std::string_view bytes) {
  std::string text;
  if (!fromCp932(bytes, text)) return std::nullopt;
  return text;
}

}  // namespace unenowa
