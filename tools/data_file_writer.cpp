// SPDX-License-Identifier: MIT
#include "data_file_writer.h"

#include <bit>
#include <cstdint>

namespace vemro::tools {

// Only the values are written, without header or counts, so a reader needs the same table shapes
// to find its place.
std::vector<unsigned char> dataFileBytes(const TableStore& store)
{
    std::vector<unsigned char> bytes;
    bytes.reserve(kDataFileValues * 8);
    for (int t = 0; t < kTableCount; ++t)
        for (int r = 0; r < kTableShapes[t].rows; ++r)
            for (int c = 0; c < kTableShapes[t].values; ++c) {
                auto bits = std::bit_cast<std::uint64_t>(store[t][r][c]);
                // Lowest byte first, whatever the host's byte order: 1.0 ends in F0 3F.
                for (int i = 0; i < 8; ++i, bits >>= 8)
                    bytes.push_back(static_cast<unsigned char>(bits & 0xFF));
            }
    return bytes;
}

} // namespace vemro::tools
