// SPDX-License-Identifier: MIT
#include "tools/reading/input_file.h"
#include "io/quoted_text.h"
#include "io/refusal.h"
#include "platform/system_error_text.h"

#ifdef _WIN32
#include "platform/long_path_windows.h"
#endif

#include <cerrno>

namespace vemro::tools {
namespace {

// The reason of the C library call that just failed.
[[noreturn]] void cannotRead(const std::string& name)
{
    const std::string reason = errno == ENOENT ? "nicht gefunden" : systemErrorText(lastCLibraryError());
    throw io::Refusal(name + ": kann nicht gelesen werden (" + reason + ")");
}

// Windows opens a file by its UTF-16 name, at any length: the narrow fopen would read the
// name in the ANSI code page.
std::FILE* openForReading(const std::string& path)
{
#ifdef _WIN32
    return ::_wfopen(longPathName(path).c_str(), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

} // namespace

InputFile::InputFile(const std::string& path)
    : file_(path == "-" ? stdin : openForReading(path)), owned_(path != "-"),
      name_(path == "-" ? "Standardeingabe" : io::shownFileName(path)), stream_(nullptr)
{
    if (!file_)
        cannotRead(name_);
    buffer_ = std::make_unique<Buffer>(file_, name_);
    stream_.rdbuf(buffer_.get());
}

InputFile::~InputFile()
{
    if (owned_)
        std::fclose(file_);
}

InputFile::Buffer::int_type InputFile::Buffer::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    errno = 0;
    const std::size_t n = std::fread(bytes_, 1, sizeof bytes_, file_);
    if (n == 0) {
        if (std::ferror(file_))
            cannotRead(name_);
        return traits_type::eof();
    }
    setg(bytes_, bytes_, bytes_ + n);
    return traits_type::to_int_type(*gptr());
}

} // namespace vemro::tools
