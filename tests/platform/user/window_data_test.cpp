// A window's and a class's data, subclassing, finding windows, placing and scrolling them, and
// what a bad handle or offset gives.
#include <gtest/gtest.h>

#include <string>

#include "testing/session.h"

namespace user_test {
namespace {

using platform::testing::Session;

// File-wide, so a count would outlive the fixture; the subclassing test sets it to 0 before its
// first message.
int subclassedCalls = 0;
// Where Subclass passes each message on. It is filled from the return value of the call that
// installs Subclass, so the window must get no message between the two.
WNDPROC original = nullptr;

// Adds 10 to the inner procedure's answer for WM_USER. BaseProc answers 1, so 11 shows that both
// ran, while 1 or 10 would show that one was left out.
LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_USER) {
    ++subclassedCalls;
    return 10 + CallWindowProc(original, window, message, wParam, lParam);
  }
  return CallWindowProc(original, window, message, wParam, lParam);
}

// Answers WM_USER with 1 because DefWindowProc would give 0, which could not be told from a
// message that never arrived.
LRESULT CALLBACK BaseProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_USER) return 1;
  return DefWindowProc(window, message, wParam, lParam);
}

class WindowDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASS wc{};
    wc.lpfnWndProc = BaseProc;
    // Eight bytes give valid offsets 0 to 7: a long fits at 0 to 4, a word at 0 to 6.
    wc.cbWndExtra = 8;
    wc.cbClsExtra = 4;
    wc.lpszClassName = "Data";
    atom_ = RegisterClass(&wc);
    ASSERT_NE(atom_, 0);
    window_ = CreateWindow("Data", "First", WS_POPUP | WS_VISIBLE, 0, 0, 20, 6, nullptr, nullptr,
                           nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
  }
  // The id doubles as the x position, so children with different ids stand in different cells. For
  // a WS_CHILD window the menu argument carries the control id, hence the cast.
  HWND Child(int id) {
    return CreateWindow("Data", "", WS_CHILD | WS_VISIBLE, id, 0, 1, 1, window_,
                        reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)), nullptr, nullptr);
  }

  Session session_;
  ATOM atom_ = 0;
  HWND window_ = nullptr;
};

TEST_F(WindowDataTest, ExtraBytesAndTheSystemsFields) {
  EXPECT_EQ(GetWindowLong(window_, 0), 0);  // zeroed
  EXPECT_EQ(SetWindowLong(window_, 0, 0x12345678), 0);
  EXPECT_EQ(GetWindowLong(window_, 0), 0x12345678);
  EXPECT_EQ(GetWindowWord(window_, 2), 0x1234);
  EXPECT_EQ(SetWindowWord(window_, 6, 0xBEEF), 0);
  EXPECT_EQ(GetWindowWord(window_, 6), 0xBEEF);
  // Offsets the bytes do not hold change nothing and read 0.
  EXPECT_EQ(SetWindowLong(window_, 5, 1), 0);
  EXPECT_EQ(GetWindowLong(window_, 5), 0);
  EXPECT_EQ(GetWindowWord(window_, 7), 0);
  EXPECT_EQ(GetWindowLong(window_, 100), 0);
  EXPECT_EQ(GetWindowLong(window_, 4), static_cast<LONG>(0xBEEF0000));

  EXPECT_EQ(GetWindowWord(Child(7), GWW_ID), 7);  // the 16-bit name of the id's offset

  EXPECT_NE(GetWindowLong(window_, GWL_STYLE) & WS_POPUP, 0);
  EXPECT_EQ(SetWindowLongPtr(window_, GWLP_USERDATA, 42), 0);
  EXPECT_EQ(GetWindowLongPtr(window_, GWLP_USERDATA), 42);
  HWND child = Child(7);
  EXPECT_EQ(GetWindowLong(child, GWL_ID), 7);
  EXPECT_EQ(GetWindowLongPtr(child, GWLP_HWNDPARENT), reinterpret_cast<LONG_PTR>(window_));
  // A procedure does not fit a LONG here: the wide call gives it, the narrow one a stand-in.
  EXPECT_NE(GetWindowLong(window_, GWL_WNDPROC), 0);
  EXPECT_EQ(GetWindowLongPtr(window_, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&BaseProc));

  EXPECT_EQ(GetWindowLong(nullptr, 0), 0);
  EXPECT_EQ(SetWindowLong(reinterpret_cast<HWND>(0x7777), GWL_STYLE, 0), 0);
}

TEST_F(WindowDataTest, SubclassingThroughTheProcedureField) {
  // The call returns the procedure it replaces, which Subclass needs in order to pass messages on.
  original = reinterpret_cast<WNDPROC>(
      SetWindowLongPtr(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Subclass)));
  EXPECT_EQ(original, &BaseProc);
  subclassedCalls = 0;
  // BaseProc's 1 plus the 10 that Subclass adds.
  EXPECT_EQ(SendMessage(window_, WM_USER, 0, 0), 11);
  PostMessage(window_, WM_USER, 0, 0);
  MSG msg;
  // The range from WM_USER to WM_USER takes the posted message alone and leaves others, such as a
  // pending paint, in the queue.
  ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE));
  // A posted message reaches the replaced procedure too, and its result comes back through
  // DispatchMessage.
  EXPECT_EQ(DispatchMessage(&msg), 11);
  EXPECT_EQ(subclassedCalls, 2);
  EXPECT_EQ(CallWindowProc(nullptr, window_, WM_USER, 0, 0), 0);
}

// The era's subclassing through LONGs: the old procedure read as a LONG, the new one set from a
// procedure instance cast to a LONG, and the old one called through its LONG again.
TEST_F(WindowDataTest, SubclassingThroughLongs) {
  const LONG old = GetWindowLong(window_, GWL_WNDPROC);
  EXPECT_EQ(GetWindowLong(window_, GWL_WNDPROC), old);  // the same procedure, the same number
  original = reinterpret_cast<WNDPROC>(static_cast<LONG_PTR>(old));
  using AnyProc = void (*)();
  FARPROC instance = MakeProcInstance(
      reinterpret_cast<FARPROC>(reinterpret_cast<AnyProc>(&Subclass)), session_.Instance());
  ASSERT_NE(instance, nullptr);
  const auto low = static_cast<LONG>(reinterpret_cast<uintptr_t>(instance));
  EXPECT_EQ(SetWindowLong(window_, GWL_WNDPROC, low), old);
  subclassedCalls = 0;
  EXPECT_EQ(SendMessage(window_, WM_USER, 0, 0), 11);
  EXPECT_EQ(subclassedCalls, 1);
  EXPECT_EQ(GetWindowLongPtr(window_, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&Subclass));
  // A LONG that stands for no procedure changes nothing.
  EXPECT_EQ(SetWindowLong(window_, GWL_WNDPROC, 0x1234), 0);
  EXPECT_EQ(GetWindowLongPtr(window_, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&Subclass));
  // Back to the original through its stand-in.
  SetWindowLong(window_, GWL_WNDPROC, old);
  EXPECT_EQ(SendMessage(window_, WM_USER, 0, 0), 1);
  FreeProcInstance(instance);
}

TEST_F(WindowDataTest, TheClasssData) {
  EXPECT_EQ(GetClassWord(window_, GCW_ATOM), atom_);
  EXPECT_EQ(GetClassLong(window_, GCL_CBWNDEXTRA), 8u);
  EXPECT_EQ(GetClassLong(window_, GCL_CBCLSEXTRA), 4u);
  EXPECT_EQ(GetClassWord(window_, 0), 0);
  EXPECT_EQ(GetClassWord(window_, 3), 0);  // past the four bytes
  EXPECT_EQ(GetClassLongPtr(window_, GCLP_WNDPROC), reinterpret_cast<ULONG_PTR>(&BaseProc));
  EXPECT_EQ(GetClassLong(window_, GCLP_WNDPROC), 0u);
  EXPECT_EQ(GetClassLong(nullptr, GCL_STYLE), 0u);
  WNDCLASS bad{};
  bad.lpfnWndProc = BaseProc;
  bad.lpszClassName = "Negative";
  // A negative byte count makes the registration fail, which shows as atom 0.
  bad.cbWndExtra = -1;
  EXPECT_EQ(RegisterClass(&bad), 0);
}

TEST_F(WindowDataTest, RelationsAndFinding) {
  // Children are linked in creation order, a first and c last, unlike top-level windows, where the
  // newest goes on top.
  HWND a = Child(1), b = Child(2), c = Child(3);
  EXPECT_EQ(GetWindow(window_, GW_CHILD), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
  EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), nullptr);
  EXPECT_EQ(GetWindow(c, GW_HWNDPREV), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDFIRST), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDLAST), c);
  EXPECT_EQ(GetParent(b), window_);
  // With WS_POPUP the window argument names an owner, not a parent, so this one is a top-level
  // sibling of window_.
  HWND owned =
      CreateWindow("Data", "Second", WS_POPUP, 0, 0, 5, 5, window_, nullptr, nullptr, nullptr);
  EXPECT_EQ(GetWindow(owned, GW_OWNER), window_);
  EXPECT_EQ(GetWindow(window_, GW_HWNDFIRST), owned);  // the newer one is on top
  // Class and title both match without regard to letter case.
  EXPECT_EQ(FindWindow("data", "second"), owned);
  EXPECT_EQ(FindWindow(nullptr, "First"), window_);
  // Both windows have this class. The search runs from the top down and does not skip hidden
  // windows, so it finds the owned one.
  EXPECT_EQ(FindWindow("Data", nullptr), owned);
  EXPECT_EQ(FindWindow("Nothing", nullptr), nullptr);
  EXPECT_EQ(FindWindow(nullptr, "Third"), nullptr);
  EXPECT_FALSE(IsWindowVisible(owned));
  DestroyWindow(b);
  // Destroying the middle child joins its neighbours.
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), c);
  EXPECT_EQ(GetWindow(nullptr, GW_CHILD), nullptr);
}

TEST_F(WindowDataTest, SetWindowPosPlacesRestacksAndShows) {
  // Created later, so it stands above window_ until the next call raises that one.
  HWND other = CreateWindow("Data", "Other", WS_POPUP | WS_VISIBLE, 30, 2, 10, 3, nullptr, nullptr,
                            nullptr, nullptr);
  // SWP_NOSIZE makes the zero width and height ignored; the width stays 20 from SetUp.
  EXPECT_TRUE(SetWindowPos(window_, HWND_TOP, 5, 4, 0, 0, SWP_NOSIZE));
  RECT r{};
  GetWindowRect(window_, &r);
  EXPECT_EQ(r.left, 5);
  EXPECT_EQ(r.top, 4);
  EXPECT_EQ(r.right - r.left, 20);
  EXPECT_EQ(GetWindow(other, GW_HWNDFIRST), window_);
  EXPECT_TRUE(SetWindowPos(window_, HWND_BOTTOM, 0, 0, 8, 2, SWP_NOMOVE | SWP_HIDEWINDOW));
  GetWindowRect(window_, &r);
  EXPECT_EQ(r.right - r.left, 8);
  EXPECT_EQ(GetWindow(other, GW_HWNDLAST), window_);
  EXPECT_FALSE(IsWindowVisible(window_));
  // SWP_NOZORDER is needed because a null second argument equals HWND_TOP and would raise the
  // window.
  EXPECT_TRUE(SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW));
  EXPECT_TRUE(IsWindowVisible(window_));
  EXPECT_FALSE(SetWindowPos(nullptr, nullptr, 0, 0, 0, 0, 0));
  // An owned window sent to the bottom still stands over its owner: a dialog is never lost
  // behind the window it belongs to.
  HWND owned = CreateWindow("Data", "Owned", WS_POPUP | WS_VISIBLE, 1, 1, 5, 2, other, nullptr,
                            nullptr, nullptr);
  EXPECT_TRUE(SetWindowPos(owned, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
  EXPECT_EQ(GetWindow(owned, GW_HWNDNEXT), other);
}

TEST_F(WindowDataTest, ScrollWindowMovesTheCellsAndInvalidatesWhatItUncovers) {
  HDC dc = GetDC(window_);
  TextOut(dc, 0, 1, "line one", 8);
  TextOut(dc, 0, 2, "line two", 8);
  ReleaseDC(window_, dc);
  // Clears the paint still due from creation, so the WM_PAINT found below can come from the scroll
  // alone.
  ValidateRect(window_, nullptr);
  // Up one row: rows 1 and 2 move to 0 and 1, and blank row 3 moves to 2.
  EXPECT_TRUE(ScrollWindow(window_, 0, -1, nullptr, nullptr));
  EXPECT_EQ(session_.Region(0, 0, 8, 3),
            "line one\n"
            "line two\n"
            "        ");
  MSG msg;
  // Looks without removing; it is BeginPaint that clears the invalid area.
  ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
  PAINTSTRUCT paint;
  BeginPaint(window_, &paint);
  EXPECT_EQ(paint.rcPaint.top, 5);  // the bottom row alone
  EXPECT_EQ(paint.rcPaint.bottom, 6);
  EndPaint(window_, &paint);
  EXPECT_TRUE(ScrollWindow(window_, 2, 0, nullptr, nullptr));
  // The two columns uncovered keep what they showed until the program paints them.
  EXPECT_EQ(session_.Region(2, 0, 8, 1), "line one");
  // BeginPaint had validated the window, so this paint is due to the sideways scroll.
  ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
  EXPECT_FALSE(ScrollWindow(nullptr, 1, 1, nullptr, nullptr));
}

}  // namespace
}  // namespace user_test
