// SPDX-License-Identifier: MIT
// UTF-8 to UTF-16 and back, as Windows' wide calls take file names and console text.

#include "platform/utf8.h"

#include <gtest/gtest.h>

namespace {

using namespace vemro;

TEST(Utf16, RoundTripsEveryPlaneAndReplacesWhatIsNotText)
{
    const std::string text = "C:\\Tafeln\\Müller–Łódź\\𝄞 Vemro.dat";
    const std::u16string wide = utf16FromUtf8(text);
    EXPECT_EQ(wide, u"C:\\Tafeln\\Müller–Łódź\\𝄞 Vemro.dat");
    EXPECT_EQ(wide.size(), text.size() - 8); // ü, Ł, ó, ź: 2 bytes, 1 unit; –: 3, 1; 𝄞: 4, 2
    EXPECT_EQ(utf8FromUtf16(wide), text);

    EXPECT_EQ(utf16FromUtf8("a\xC3(b\xF0\x9D"), u"a\uFFFD(b\uFFFD\uFFFD");
    EXPECT_EQ(utf8FromUtf16(u"x\xD834y\xDD1E"), "x\uFFFDy\uFFFD"); // surrogates without their other half
}

} // namespace
