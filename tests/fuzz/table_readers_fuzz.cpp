// SPDX-License-Identifier: MIT
// libFuzzer target for the data tool's readers: each input is read both as a data file and
// as a CSV file. Whatever reads must round-trip: a data file's tables, dumped as CSV and
// built again, give its first 7216 bytes back; a CSV's tables written out and read again
// give the same store.

#include "fees/data_file_layout.h"
#include "fees/tabelle.h"
#include "io/refusal.h"
#include "platform/in_out_error.h"
#include "tools/tables/table_csv.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace vemro;

// The files the readers read, in the working folder, which the test gives each run and
// removes after it, also after a crash.
const std::string kInputPath = "readers-input";

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The store's CSV, read back: must be the same tables, bit for bit.
std::vector<unsigned char> throughCsv(const TableStore& store)
{
    std::ostringstream csv;
    tools::writeTableCsv(csv, store);
    const std::string path = kInputPath + ".csv";
    writeFile(path, csv.str());
    return dataFileBytes(tools::readTableCsv({path}));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    writeFile(kInputPath, input);

    TableStore store{};
    bool loaded = true;
    try {
        readTables(kInputPath.c_str(), store);
    } catch (const InOutError&) {
        loaded = false; // a short file: the values read so far stay, the rest are 0
    }
    const std::vector<unsigned char> bytes = dataFileBytes(store);
    if (loaded && input.compare(0, bytes.size(), reinterpret_cast<const char*>(bytes.data()), bytes.size()) != 0)
        __builtin_trap(); // the loader did not keep the file's bytes
    if (throughCsv(store) != bytes)
        __builtin_trap(); // dump → build changed the tables

    try {
        const TableStore fromCsv = tools::readTableCsv({kInputPath});
        if (throughCsv(fromCsv) != dataFileBytes(fromCsv))
            __builtin_trap();
    } catch (const io::Refusal&) {
        // input the reader refuses, with a message
    }
    return 0;
}
