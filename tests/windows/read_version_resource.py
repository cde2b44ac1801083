#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads the version block, the manifest and the icon of a Windows executable and checks
them: vemro.exe's, with --data-tool vemro-data.exe's (its own block, no icon), with --statement
vemro-honorar.exe's (its own block, the program's icon)."""
import struct
import sys

import pefile

DATA_TOOL = "--data-tool" in sys.argv[2:]
PROGRAM_STRINGS = {
    "CompanyName": "Ingenieurbüro Beispiel",
    "FileVersion": "1.1.0.0",
    "InternalName": "VEMRO",
    "ProductName": "VEMRO",
    "ProductVersion": "1.1.0.0",
    "FileDescription": "",
    "LegalCopyright": "",
    "LegalTrademarks": "",
    "OriginalFilename": "",
    "Comments": "",
}
DATA_TOOL_STRINGS = {
    "CompanyName": "Ingenieurbüro Beispiel",
    "FileDescription": "VEMRO-Datenwerkzeug: Honorartafeln bauen, prüfen, ausgeben",
    "FileVersion": "1.1.0.0",
    "InternalName": "vemro-data",
    "LegalCopyright": "MIT-Lizenz",
    "OriginalFilename": "vemro-data.exe",
    "ProductName": "VEMRO",
    "ProductVersion": "1.1.0.0",
}
STATEMENT = "--statement" in sys.argv[2:]
STATEMENT_STRINGS = dict(DATA_TOOL_STRINGS, FileDescription="VEMRO Honorarermittlung: Honorar nach Leistungsphasen, "
                         "gedruckt oder als PDF", InternalName="vemro-honorar", OriginalFilename="vemro-honorar.exe")
EXPECTED_STRINGS = DATA_TOOL_STRINGS if DATA_TOOL else STATEMENT_STRINGS if STATEMENT else PROGRAM_STRINGS
# What the manifest must say: Windows 10 and 11, system DPI awareness, UTF-8 as the code
# page, long paths.
MANIFEST_PARTS = [
    '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>',
    '>true</dpiAware>',
    '>system</dpiAwareness>',
    '>UTF-8</activeCodePage>',
    '>true</longPathAware>',
    'level="asInvoker"',
    'name="Example.VEMRO.Data"' if DATA_TOOL else 'name="Example.VEMRO.Honorar"' if STATEMENT else 'name="Example.VEMRO"',
]
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


pe = pefile.PE(sys.argv[1])
# Address-space randomisation with high-entropy addresses, and no execution of data.
characteristics = pe.OPTIONAL_HEADER.DllCharacteristics
for flag, name in ((0x0020, "high-entropy addresses"), (0x0040, "ASLR"), (0x0100, "DEP")):
    check(characteristics & flag, name)
fixed = pe.VS_FIXEDFILEINFO[0]
version = (fixed.FileVersionMS >> 16, fixed.FileVersionMS & 0xFFFF, fixed.FileVersionLS >> 16, fixed.FileVersionLS & 0xFFFF)
product = (fixed.ProductVersionMS >> 16, fixed.ProductVersionMS & 0xFFFF, fixed.ProductVersionLS >> 16,
           fixed.ProductVersionLS & 0xFFFF)
check(version == (1, 1, 0, 0), "file version 1.1.0.0 in the fixed part: %s" % (version,))
check(product == (1, 1, 0, 0), "product version 1.1.0.0 in the fixed part: %s" % (product,))
check(fixed.FileFlags == 0, "no flags")
check(fixed.FileOS == 0x4, "operating system 32-bit Windows (0x4)")
check(fixed.FileType == 0x1, "file type application (0x1)")

tables = []
translations = []
for info in pe.FileInfo[0]:
    if info.Key == b"StringFileInfo":
        tables = info.StringTable
    elif info.Key == b"VarFileInfo":
        translations = [var.entry[b"Translation"].lower() for var in info.Var]
check(len(tables) == 1, "one string table")
if tables:
    table = tables[0]
    check(table.LangID == b"040704E4" or table.LangID == b"040704e4", "string table 040704E4: %s" % table.LangID)
    # pefile hands the UTF-16 strings of the resource over as UTF-8.
    entries = {k.decode(): v.decode("utf-8") for k, v in table.entries.items()}
    for key, value in EXPECTED_STRINGS.items():
        check(entries.get(key) == value, "%s = %r (read %r)" % (key, value, entries.get(key)))
    check(set(entries) == set(EXPECTED_STRINGS), "no other keys: %s" % sorted(set(entries) - set(EXPECTED_STRINGS)))
check(translations == ["0x0407 0x04e4"], "translation 0x0407 / 0x04E4: %s" % translations)

manifests = [e for e in pe.DIRECTORY_ENTRY_RESOURCE.entries if e.id == pefile.RESOURCE_TYPE["RT_MANIFEST"]]
check(len(manifests) == 1 and manifests[0].directory.entries[0].id == 1, "one manifest, resource 1")
if manifests:
    leaf = manifests[0].directory.entries[0].directory.entries[0]
    manifest = pe.get_data(leaf.data.struct.OffsetToData, leaf.data.struct.Size).decode("utf-8")
    for part in MANIFEST_PARTS:
        check(part in manifest, "manifest says %s" % part)

icons = [entry for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries if entry.id == pefile.RESOURCE_TYPE["RT_GROUP_ICON"]]
if DATA_TOOL:
    check(not icons, "no icon")
    sys.exit(1 if failures else 0)
check(len(icons) == 1 and str(icons[0].directory.entries[0].name) == "MAINICON", "icon group MAINICON")
if icons:
    leaf = icons[0].directory.entries[0].directory.entries[0]
    check(leaf.id == 0x0407, "icon tagged German (0x0407)")
    data = pe.get_data(leaf.data.struct.OffsetToData, leaf.data.struct.Size)
    _, _, count = struct.unpack_from("<HHH", data)
    width, height, colours, _, planes, bits = struct.unpack_from("<BBBBHH", data, 6)
    check(count == 1, "one image in the icon")
    check((width, height) == (32, 32), "32 x 32 pixels")
    check(colours == 16 and bits == 4, "16 colours (%d colours, %d bits)" % (colours, bits))

sys.exit(1 if failures else 0)
