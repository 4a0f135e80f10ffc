// Clipboard text through the three routines: blocks with their zero byte, formats held or not,
// emptying, and text that another program put on the system clipboard.
#include <gtest/gtest.h>

#include <string>

#include "VANTIX/VANTIX.hpp"
#include "platform/desk/clipboard.hpp"
#include "toolkit_fixture.hpp"

namespace {

using ClipboardTest = vantix_test::ToolkitTest;
using namespace std::string_literals;

TEST_F(ClipboardTest, TextGoesOnWithItsZeroByte) {
  WRITECLIPBOARD("abc", 1, 0);
  EXPECT_EQ(READCLIPBOARD(1, 0), "abc\0"s);
  EXPECT_EQ(headless_->clipboard_get().value_or("?"), "abc");
  WRITECLIPBOARD("", 1, 0);
  EXPECT_EQ(READCLIPBOARD(1, 0), "\0"s);
  WRITECLIPBOARD("cut\0here"s, 1, 0);  // a text ends at its first zero byte
  EXPECT_EQ(READCLIPBOARD(1, 0), "cut\0"s);
  // Latin-1 here, UTF-8 on the system clipboard.
  WRITECLIPBOARD("caf\xE9", 1, 0);
  EXPECT_EQ(headless_->clipboard_get().value_or("?"), "caf\xC3\xA9");
  EXPECT_EQ(READCLIPBOARD(1, 0), "caf\xE9\0"s);
}

TEST_F(ClipboardTest, FormatsNotHeldAndAnEmptiedClipboardGiveNothing) {
  WRITECLIPBOARD("abc", 1, 0);
  EXPECT_EQ(READCLIPBOARD(49000, 0), "");
  WRITECLIPBOARD("private", 49000, 0);  // another format, kept in this program
  EXPECT_EQ(READCLIPBOARD(49000, 0), "private\0"s);
  EXPECT_EQ(READCLIPBOARD(1, 0), "");  // writing emptied the clipboard first
  WRITECLIPBOARD("abc", 1, 0);
  CLEARCLIPBOARD(0);
  EXPECT_EQ(READCLIPBOARD(1, 0), "");
  EXPECT_EQ(READCLIPBOARD(49000, 0), "");
}

TEST_F(ClipboardTest, TextFromAnotherProgramReadsAsLatin1) {
  WRITECLIPBOARD("mine", 1, 0);
  headless_->clipboard_set("na\xC3\xAFve \xE2\x82\xAC");  // the euro sign has no Latin-1 byte
  EXPECT_EQ(READCLIPBOARD(1, 0), "na\xEFve \0"s);
  headless_->clipboard_set("");
  EXPECT_EQ(READCLIPBOARD(1, 0), "");
}

TEST_F(ClipboardTest, TheClipboardOpensForOneRoutineAtATime) {
  namespace desk = platform::desk;
  WRITECLIPBOARD("kept", 1, 0);
  ASSERT_TRUE(desk::clipboard_open(0));
  EXPECT_FALSE(desk::clipboard_open(0));
  // While it is open elsewhere, a write cannot empty it: the content stays.
  WRITECLIPBOARD("lost", 1, 0);
  EXPECT_TRUE(desk::clipboard_close());
  EXPECT_FALSE(desk::clipboard_close());
  EXPECT_FALSE(desk::clipboard_empty());
  EXPECT_FALSE(desk::clipboard_set_data(1, "x"s));
  EXPECT_EQ(READCLIPBOARD(1, 0), "kept\0"s);
}

}  // namespace
