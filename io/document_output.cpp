// SPDX-License-Identifier: MIT
#include "io/document_output.h"

#include "io/output_file.h"
#include "io/quoted_text.h"
#include "io/refusal.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace vemro::io {
namespace {

// Checks an existing target before writeOutput may replace it: its status, then its first bytes,
// then the owner's write bit. A failed check raises Refusal before writeOutput is reached; a new
// path goes straight there.
std::filesystem::path fileSystemPath(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// Whether the file starts with `signature`.
bool startsWith(const std::filesystem::path& file, std::string_view signature)
{
    std::ifstream in(file, std::ios::binary);
    std::string start(signature.size(), '\0');
    // A file shorter than the signature, even an empty one, fails the read and so does not match.
    return in.read(start.data(), static_cast<std::streamsize>(start.size())) && start == signature;
}

} // namespace

void writeDocument(const std::string& path, std::string_view bytes, const DocumentKind& kind,
                   const std::vector<std::string>& inputs)
{
    const std::filesystem::path file = fileSystemPath(path);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (std::filesystem::exists(status)) {
        const std::string shown = shownFileName(path);
        // The type is tested first, so that a FIFO is not opened, which could block.
        if (!std::filesystem::is_regular_file(status) || !startsWith(file, kind.signature))
            throw Refusal(shown + ": ist keine " + std::string(kind.name) + " und wird nicht überschrieben");
        // On POSIX writeOutput renames a new file over the old one, which the old file's write bit
        // alone would not stop.
        if ((status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none)
            throw Refusal(shown + ": ist schreibgeschützt und wird nicht überschrieben");
    }
    writeOutput(path, bytes, inputs);
}

} // namespace vemro::io
