// The clipboard beyond its text: formats registered by name, counted and enumerated in the order
// they were set, the owner, and the chain of viewers told of every change.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "testing/session.h"
#include "user/clipboard.h"

namespace user_test {
namespace {

using platform::testing::Session;

HANDLE Block() {
  return GlobalAlloc(GMEM_MOVEABLE, 4);
}

std::vector<std::string> heard;  // "name:message", in order
std::map<HWND, std::string> names;
std::map<HWND, HWND> nextViewer;  // each viewer's next in the chain, as it keeps it

LRESULT CALLBACK ViewerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DRAWCLIPBOARD:
      heard.push_back(names[window] + ":draw");
      if (nextViewer[window]) SendMessage(nextViewer[window], message, wParam, lParam);
      return 0;
    case WM_CHANGECBCHAIN:
      heard.push_back(names[window] + ":chain");
      if (reinterpret_cast<HWND>(static_cast<uintptr_t>(wParam)) == nextViewer[window])
        nextViewer[window] = reinterpret_cast<HWND>(lParam);
      else if (nextViewer[window])
        SendMessage(nextViewer[window], message, wParam, lParam);
      return 0;
    case WM_DESTROYCLIPBOARD:
      heard.push_back(names[window] + ":destroy");
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

// What the viewers heard, the owners' WM_DESTROYCLIPBOARD left out.
std::vector<std::string> ViewerNews() {
  std::vector<std::string> news;
  for (const std::string& h : heard)
    if (h.find(":destroy") == std::string::npos) news.push_back(h);
  return news;
}

class ClipboardFormatsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    heard.clear();
    names.clear();
    nextViewer.clear();
    WNDCLASS wc{};
    wc.lpfnWndProc = ViewerProc;
    wc.lpszClassName = "Viewer";
    ASSERT_NE(RegisterClass(&wc), 0);
  }
  HWND Make(const char* name) {
    HWND w = CreateWindow("Viewer", name, WS_POPUP, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr);
    names[w] = name;
    return w;
  }
  // One change made by window: emptied, a format set, closed.
  void Change(HWND window, UINT format = CF_TEXT) {
    ASSERT_TRUE(OpenClipboard(window));
    EmptyClipboard();
    SetClipboardData(format, Block());
    CloseClipboard();
  }

  Session session_;
};

TEST_F(ClipboardFormatsTest, FormatsByNameCountedAndEnumeratedInTheOrderSet) {
  const UINT rich = RegisterClipboardFormat("Skel Rich");
  EXPECT_GE(rich, 0xC000);
  EXPECT_EQ(RegisterClipboardFormat("skel rich"), rich);  // names without regard to case
  const UINT other = RegisterClipboardFormat("Other");
  EXPECT_NE(other, rich);
  EXPECT_EQ(RegisterClipboardFormat(""), 0);
  EXPECT_EQ(RegisterClipboardFormat(nullptr), 0);

  char name[16] = "x";
  EXPECT_EQ(GetClipboardFormatName(rich, name, sizeof name), 9);
  EXPECT_STREQ(name, "Skel Rich");  // as first registered
  EXPECT_EQ(GetClipboardFormatName(rich, name, 5), 4);
  EXPECT_STREQ(name, "Skel");
  EXPECT_EQ(GetClipboardFormatName(CF_TEXT, name, sizeof name), 0);  // predefined: no name
  EXPECT_EQ(GetClipboardFormatName(0xFFFE, name, sizeof name), 0);
  EXPECT_EQ(GetClipboardFormatName(rich, nullptr, 8), 0);

  HWND w = Make("w");
  ASSERT_TRUE(OpenClipboard(w));
  EXPECT_TRUE(EmptyClipboard());
  SetClipboardData(rich, Block());
  SetClipboardData(CF_TEXT, Block());
  SetClipboardData(rich, Block());  // replaced where it stands
  EXPECT_EQ(CountClipboardFormats(), 3);  // the text offered as OEM text too, last
  struct Case {
    UINT after, next;
  } cases[] = {{0, rich}, {rich, CF_TEXT}, {CF_TEXT, CF_OEMTEXT}, {CF_OEMTEXT, 0}, {other, 0}};
  for (const Case& c : cases) EXPECT_EQ(EnumClipboardFormats(c.after), c.next) << c.after;
  EXPECT_TRUE(CloseClipboard());
  EXPECT_EQ(EnumClipboardFormats(0), 0u) << "only while open";
  EXPECT_EQ(CountClipboardFormats(), 3);
  EXPECT_TRUE(IsClipboardFormatAvailable(rich));
}

// Text set in one of the two text formats reads in the other as well, as a copy the clipboard
// keeps; with both set, or neither, nothing is offered.
TEST_F(ClipboardFormatsTest, TextIsOfferedInTheOtherTextFormat) {
  auto text = [](const char* s) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, strlen(s) + 1);
    strcpy(static_cast<char*>(GlobalLock(h)), s);
    GlobalUnlock(h);
    return h;
  };
  auto read = [](UINT format) -> std::string {
    HANDLE h = GetClipboardData(format);
    if (!h) return "(none)";
    std::string s = static_cast<const char*>(GlobalLock(h));
    GlobalUnlock(h);
    return s;
  };
  HWND w = Make("w");
  struct Case {
    UINT set;
    UINT offered;
  } cases[] = {{CF_TEXT, CF_OEMTEXT}, {CF_OEMTEXT, CF_TEXT}};
  for (const Case& c : cases) {
    ASSERT_TRUE(OpenClipboard(w));
    EmptyClipboard();
    SetClipboardData(c.set, text("Hello"));
    EXPECT_TRUE(IsClipboardFormatAvailable(c.offered)) << c.set;
    EXPECT_EQ(CountClipboardFormats(), 2) << c.set;
    EXPECT_EQ(EnumClipboardFormats(c.set), c.offered) << c.set;
    EXPECT_EQ(read(c.offered), "Hello") << c.set;
    EXPECT_EQ(GetClipboardData(c.offered), GetClipboardData(c.offered)) << "made once";
    EXPECT_EQ(CountClipboardFormats(), 2) << c.set;
    EXPECT_EQ(EnumClipboardFormats(c.offered), 0u) << c.set;
    CloseClipboard();
  }
  ASSERT_TRUE(OpenClipboard(w));
  EmptyClipboard();
  SetClipboardData(CF_BITMAP, Block());
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_OEMTEXT));
  EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
  EXPECT_EQ(CountClipboardFormats(), 1);
  SetClipboardData(CF_OEMTEXT, text("oem"));
  SetClipboardData(CF_TEXT, text("ansi"));
  EXPECT_EQ(CountClipboardFormats(), 3);  // both their own: nothing made
  EXPECT_EQ(read(CF_OEMTEXT), "oem");
  CloseClipboard();
}

TEST_F(ClipboardFormatsTest, TheWindowThatEmptiesItOwnsIt) {
  HWND first = Make("first"), second = Make("second");
  EXPECT_EQ(GetClipboardOwner(), nullptr);
  Change(first);
  EXPECT_EQ(GetClipboardOwner(), first);
  Change(second);
  EXPECT_EQ(GetClipboardOwner(), second);
  EXPECT_EQ(heard, std::vector<std::string>({"first:destroy"}));
  DestroyWindow(second);
  EXPECT_EQ(GetClipboardOwner(), nullptr);
  Change(first);
  Change(nullptr);  // the task's own: nobody owns it
  EXPECT_EQ(GetClipboardOwner(), nullptr);
}

// Text the window system puts there itself is left unlocked, as a program's must be: another
// program locks it to read it and may free it once it empties the clipboard.
TEST_F(ClipboardFormatsTest, TextPutThereByTheSystemIsLeftUnlocked) {
  HWND edit =
      CreateWindow("EDIT", "copied", WS_POPUP, 0, 0, 20, 1, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(edit, nullptr);
  struct Case {
    const char* what;
    std::function<void()> put;
    const char* text;
  } cases[] = {
      {"the terminal's paste", [] { platform::user::SetClipboardText("pasted"); }, "pasted"},
      {"an edit's copy",
       [edit] {
         SendMessage(edit, EM_SETSEL, 0, 4);
         SendMessage(edit, WM_COPY, 0, 0);
       },
       "copi"},
  };
  for (const Case& c : cases) {
    c.put();
    ASSERT_TRUE(OpenClipboard(nullptr)) << c.what;
    HANDLE text = GetClipboardData(CF_TEXT);
    ASSERT_NE(text, nullptr) << c.what;
    EXPECT_EQ(GlobalFlags(text) & GMEM_LOCKCOUNT, 0u) << c.what;
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(text)), c.text) << c.what;
    GlobalUnlock(text);
    CloseClipboard();
  }
}

TEST_F(ClipboardFormatsTest, ViewersHearOfEveryChangeAlongTheirChain) {
  HWND one = Make("one"), two = Make("two");
  EXPECT_EQ(SetClipboardViewer(one), nullptr);
  nextViewer[two] = SetClipboardViewer(two);
  EXPECT_EQ(nextViewer[two], one);
  EXPECT_EQ(GetClipboardViewer(), two);
  // Told at once, before its next is known to it.
  EXPECT_EQ(heard, std::vector<std::string>({"one:draw", "two:draw"}));

  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> heard;
  } steps[] = {
      {"a change goes down the chain", [&] { Change(one); }, {"two:draw", "one:draw"}},
      {"opening and closing is no change",
       [] {
         OpenClipboard(nullptr);
         CloseClipboard();
       },
       {}},
      {"the terminal's paste is one",
       [] { platform::user::SetClipboardText("pasted"); },
       {"two:draw", "one:draw"}},
      {"the last viewer leaves: the first is told",
       [&] { ChangeClipboardChain(one, nullptr); },
       {"two:chain"}},
      {"which no longer passes changes on", [&] { Change(two); }, {"two:draw"}},
      {"the first leaves: nobody is told", [&] { ChangeClipboardChain(two, nullptr); }, {}},
      {"nor of changes", [&] { Change(two); }, {}},
  };
  for (const Step& step : steps) {
    heard.clear();
    step.act();
    EXPECT_EQ(ViewerNews(), step.heard) << step.what;
  }
  EXPECT_EQ(GetClipboardViewer(), nullptr);

  // Bad input: a window that is none, a chain without it.
  EXPECT_EQ(SetClipboardViewer(reinterpret_cast<HWND>(0x7777)), nullptr);
  EXPECT_FALSE(ChangeClipboardChain(nullptr, one));
  EXPECT_FALSE(ChangeClipboardChain(one, nullptr));
  // A viewer destroyed without leaving the chain is passed over.
  SetClipboardViewer(one);
  DestroyWindow(one);
  heard.clear();
  Change(two);
  EXPECT_TRUE(ViewerNews().empty());
}

}  // namespace
}  // namespace user_test
