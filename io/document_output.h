// SPDX-License-Identifier: MIT
#pragma once

// A document the user names, written as writeOutput writes (output_file.h), but only where
// nothing else is lost: a new file, or an old document of the same kind. A file of another
// kind (the tables, a CSV, a backup) and a write-protected one are refused, with the reason,
// before anything is written.

#include <string>
#include <string_view>
#include <vector>

namespace vemro::io {

// The kind of document, by the bytes every file of it starts with.
struct DocumentKind {
    std::string_view name;      // "PDF-Datei"
    std::string_view signature; // "%PDF-"
};

inline constexpr DocumentKind kPdfDocument{"PDF-Datei", "%PDF-"};

// Raises Refusal where `path` names an existing file that is not a `kind` document or that
// is write-protected; writes `bytes` to it as writeOutput does (never over one of `inputs`).
void writeDocument(const std::string& path, std::string_view bytes, const DocumentKind& kind,
                   const std::vector<std::string>& inputs = {});

} // namespace vemro::io
