// SPDX-License-Identifier: MIT
#include "data_file_writer.h"
#include "tool_error.h"

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace vemro::tools {

std::vector<unsigned char> dataFileBytes(const TableStore& store)
{
    std::vector<unsigned char> bytes;
    bytes.reserve(kDataFileValues * 8);
    for (int t = 0; t < kTableCount; ++t)
        for (int r = 0; r < kTableShapes[t].rows; ++r)
            for (int c = 0; c < kTableShapes[t].values; ++c) {
                auto bits = std::bit_cast<std::uint64_t>(store[t][r][c]);
                for (int i = 0; i < 8; ++i, bits >>= 8)
                    bytes.push_back(static_cast<unsigned char>(bits & 0xFF));
            }
    return bytes;
}

void writeFileAtomically(const std::string& path, const std::vector<unsigned char>& bytes)
{
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw ToolError(path + ": Datei kann nicht geschrieben werden");
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw ToolError(path + ": Datei kann nicht geschrieben werden");
    }
}

} // namespace vemro::tools
