// SPDX-License-Identifier: MIT
#pragma once

// A file or standard input as the data tool's readers read it: a stream whose buffer fills
// itself through the C library, and raises io::Refusal with the system's reason on a read
// error, so that a failing disk, a directory or a closed standard input is never taken for
// the end of the input.

#include <cstdio>
#include <istream>
#include <memory>
#include <streambuf>
#include <string>

namespace vemro::tools {

class InputFile {
public:
    // Opens `path`, or standard input for "-". Raises io::Refusal when it cannot be opened.
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    std::istream& stream() { return stream_; }
    // The input as messages name it: "Standardeingabe", or the file's shown name.
    const std::string& name() const { return name_; }

private:
    class Buffer : public std::streambuf {
    public:
        Buffer(std::FILE* file, const std::string& name) : file_(file), name_(name) {}

    protected:
        int_type underflow() override;

    private:
        std::FILE* file_;
        const std::string& name_;
        char bytes_[64 * 1024];
    };

    std::FILE* file_;
    bool owned_;
    std::string name_;
    std::unique_ptr<Buffer> buffer_;
    std::istream stream_;
};

} // namespace vemro::tools
