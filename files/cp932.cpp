// CP932 conversion through iconv.
#include "files/cp932.h"

#include <iconv.h>

#include <cerrno>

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

std::optional<std::string> fromCp932(std::string_view bytes) { return convert(decoder(), bytes); }

}  // namespace unenowa
