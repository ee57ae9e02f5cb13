// The multiple-document interface driven as a program drives it: a frame with an MDICLIENT and a
// Window menu, documents made, activated, maximized, minimized, tiled, cascaded and destroyed by
// messages, by the frame's commands and by keys through TranslateMDISysAccel. What a document is
// told, the Window menu's list, the frame's caption and bar, and the cells each document takes
// are what the real API gives under Wine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mdi_probe.h"
#include "testing/session.h"
#include "user/mdi/layout.h"

namespace user_test {
namespace {

using platform::testing::Session;
using platform::user::mdi::CascadeRect;
using platform::user::mdi::TileRects;

constexpr UINT kFirstId = 100;
constexpr UINT kTileCommand = 10;

HWND client = nullptr;
std::vector<std::string> heard;  // what the documents were told, in order

std::string TitleOf(HWND window) {
  char text[64] = "";
  GetWindowText(window, text, sizeof text);
  return window ? text : "none";
}

HWND FromWord(WORD number) {
  return reinterpret_cast<HWND>(static_cast<uintptr_t>(number));
}

LRESULT CALLBACK FrameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefFrameProc(frame, client, message, wParam, lParam);
}

HWND pressed = nullptr;  // the document that last heard WM_LBUTTONDOWN

LRESULT CALLBACK DocumentProc(HWND document, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN) pressed = document;
  if (message == WM_MDIACTIVATE)
    heard.push_back(TitleOf(document) + (wParam ? " on" : " off") + " (" +
                    TitleOf(FromWord(LOWORD(lParam))) + " from " +
                    TitleOf(FromWord(HIWORD(lParam))) + ")");
  if (message == WM_CREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
    const auto* mdi = static_cast<const MDICREATESTRUCT*>(create->lpCreateParams);
    heard.push_back(std::string("create ") + (mdi ? mdi->szTitle : "without its structure"));
  }
  return DefMDIChildProc(document, message, wParam, lParam);
}

std::string MenuText(HMENU menu) {
  std::string text;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    char item[64] = "";
    GetMenuString(menu, static_cast<UINT>(i), item, sizeof item, MF_BYPOSITION);
    const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
    text += std::string(i ? "|" : "") + (state & MF_SEPARATOR ? "-" : item) +
            (state & MF_CHECKED ? "*" : "");
  }
  return text;
}

RECT RectIn(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  POINT corner{r.left, r.top};
  ScreenToClient(GetParent(window), &corner);
  return RECT{corner.x, corner.y, corner.x + r.right - r.left, corner.y + r.bottom - r.top};
}

class MdiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    heard.clear();
    WNDCLASS wc{};
    wc.lpfnWndProc = FrameProc;
    wc.hInstance = session_.Instance();
    wc.lpszClassName = "Frame";
    ASSERT_NE(RegisterClass(&wc), 0);
    wc.lpfnWndProc = DocumentProc;
    wc.lpszClassName = "Document";
    ASSERT_NE(RegisterClass(&wc), 0);
    bar_ = CreateMenu();
    windowMenu_ = CreatePopupMenu();
    AppendMenu(windowMenu_, MF_STRING, kTileCommand, "&Tile");
    AppendMenu(bar_, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "&File");
    AppendMenu(bar_, MF_POPUP, reinterpret_cast<UINT_PTR>(windowMenu_), "&Window");
    frame_ = CreateWindow("Frame", "Frame", WS_OVERLAPPEDWINDOW, 0, 0, 80, 25, nullptr, bar_,
                          session_.Instance(), nullptr);
    CLIENTCREATESTRUCT settings{windowMenu_, kFirstId};
    client = CreateWindow("MDICLIENT", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0, 0,
                          frame_, reinterpret_cast<HMENU>(1), session_.Instance(), &settings);
    ASSERT_NE(client, nullptr);
    ShowWindow(frame_, SW_SHOWNORMAL);
  }
  void TearDown() override { client = nullptr; }

  HWND Open(const char* title, DWORD style = 0) {
    MDICREATESTRUCT create{"Document",    title,         session_.Instance(),
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, style,         0};
    LRESULT made = SendMessage(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create));
    return FromWord(LOWORD(made));
  }
  HWND Active() { return FromWord(LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0))); }
  void Activate(HWND document) {
    SendMessage(client, WM_MDIACTIVATE, static_cast<WPARAM>(reinterpret_cast<uintptr_t>(document)),
                0);
  }
  static WPARAM Param(HWND window) {
    return static_cast<WPARAM>(reinterpret_cast<uintptr_t>(window));
  }

  Session session_;
  HMENU bar_ = nullptr, windowMenu_ = nullptr;
  HWND frame_ = nullptr;
};

TEST_F(MdiTest, EachDocumentIsToldItsActivationInThreeOhsPacking) {
  HWND a = Open("A");
  HWND b = Open("B");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(GetWindowLong(a, GWL_ID), static_cast<LONG>(kFirstId));
  EXPECT_EQ(GetWindowLong(b, GWL_ID), static_cast<LONG>(kFirstId + 1));
  EXPECT_EQ(GetParent(a), client);
  // The structure reaches WM_CREATE; the one left hears of it before the one activated.
  const std::vector<std::string> expected = {"create A", "A on (A from none)", "create B",
                                             "A off (B from A)", "B on (B from A)"};
  EXPECT_EQ(heard, expected);
  EXPECT_EQ(Active(), b);
  EXPECT_EQ(GetFocus(), b);
  BOOL maximized = TRUE;
  EXPECT_EQ(SendMessage(client, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximized)),
            MAKELONG(LOWORD(reinterpret_cast<uintptr_t>(b)), 0));
  EXPECT_FALSE(maximized);
  // Activating the active one again tells nobody anything.
  heard.clear();
  Activate(b);
  EXPECT_TRUE(heard.empty());
}

TEST_F(MdiTest, TheWindowMenuListsTheDocumentsInIdOrderWithTheActiveOneChecked) {
  HWND a = Open("A");
  HWND b = Open("B");
  HWND c = Open("C");
  EXPECT_EQ(MenuText(windowMenu_), "&Tile|-|&1 A|&2 B|&3 C*");
  Activate(a);
  EXPECT_EQ(MenuText(windowMenu_), "&Tile|-|&1 A*|&2 B|&3 C");
  // A command of an item activates its document.
  SendMessage(frame_, WM_COMMAND, kFirstId + 1, 0);
  EXPECT_EQ(Active(), b);
  // The documents after one destroyed take the ids down one, and the list follows; the next
  // under the active one destroyed is activated.
  SendMessage(client, WM_MDIDESTROY, Param(b), 0);
  EXPECT_FALSE(IsWindow(b));
  EXPECT_EQ(GetWindowLong(c, GWL_ID), static_cast<LONG>(kFirstId + 1));
  EXPECT_EQ(Active(), a);
  EXPECT_EQ(MenuText(windowMenu_), "&Tile|-|&1 A*|&2 C");
  // Closed from its system menu: WM_CLOSE, which destroys it through the client.
  SendMessage(c, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindow(c));
  EXPECT_EQ(MenuText(windowMenu_), "&Tile|-|&1 A*");
  SendMessage(client, WM_MDIDESTROY, Param(a), 0);
  EXPECT_EQ(MenuText(windowMenu_), "&Tile");
  EXPECT_EQ(Active(), nullptr);
}

TEST_F(MdiTest, PastNineDocumentsTheMenuOffersMoreWindows) {
  HWND documents[11];
  for (int i = 0; i < 11; ++i) documents[i] = Open(("D" + std::to_string(i)).c_str());
  std::string expected = "&Tile|-";
  for (int i = 0; i < 9; ++i) expected += "|&" + std::to_string(i + 1) + " D" + std::to_string(i);
  EXPECT_EQ(MenuText(windowMenu_), expected + "|&More Windows...");
  EXPECT_EQ(GetMenuItemID(windowMenu_, 11), kFirstId + 9);
  // Its dialog lists all eleven, the active one selected; Home and Enter choose the first.
  session_.Press(platform::display::Key::kHome).Enter();
  SendMessage(frame_, WM_COMMAND, kFirstId + 9, 0);
  EXPECT_EQ(Active(), documents[0]);
}

TEST_F(MdiTest, NextAndPreviousGoAroundTheStackingOrder) {
  HWND a = Open("A");
  Open("B");
  HWND c = Open("C");
  Activate(a);
  // From A, forward reaches C (next under it), and A goes to the bottom: back again is A.
  SendMessage(client, WM_MDINEXT, 0, 0);
  EXPECT_EQ(Active(), c);
  SendMessage(client, WM_MDINEXT, 0, 1);
  EXPECT_EQ(Active(), a);
  SendMessage(a, WM_SYSCOMMAND, SC_NEXTWINDOW, 0);
  EXPECT_EQ(Active(), c);
}

TEST_F(MdiTest, AMaximizedDocumentLendsTheFrameItsTitleAndMenus) {
  Open("A");
  HWND b = Open("B");
  HWND c = Open("C");
  const int items = GetMenuItemCount(bar_);
  SendMessage(client, WM_MDIMAXIMIZE, Param(b), 0);
  EXPECT_TRUE(IsZoomed(b));
  EXPECT_EQ(Active(), b);
  EXPECT_EQ(TitleOf(frame_), "Frame - [B]");
  EXPECT_EQ(HIWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0)), 1);
  // Its system menu first on the bar, its restore box last.
  ASSERT_EQ(GetMenuItemCount(bar_), items + 2);
  EXPECT_EQ(GetSubMenu(bar_, 0), GetSystemMenu(b, FALSE));
  EXPECT_EQ(MenuText(GetSubMenu(bar_, 0)),
            "&Restore|&Move|&Size|Mi&nimize|Ma&ximize|-|&Close\tCtrl+F4|-|Nex&t\tCtrl+F6");
  EXPECT_EQ(GetMenuItemID(bar_, items + 1), static_cast<UINT>(SC_RESTORE));
  // The document fills the client.
  RECT inside{}, r = RectIn(b);
  GetClientRect(client, &inside);
  EXPECT_TRUE(r.left <= 0 && r.top <= 0 && r.right >= inside.right && r.bottom >= inside.bottom);
  // The frame's own title changes under it.
  SetWindowText(frame_, "Other");
  EXPECT_EQ(TitleOf(frame_), "Other - [B]");
  // Another activated is maximized in its place.
  Activate(c);
  EXPECT_TRUE(IsZoomed(c));
  EXPECT_FALSE(IsZoomed(b));
  EXPECT_EQ(TitleOf(frame_), "Other - [C]");
  EXPECT_EQ(GetMenuItemCount(bar_), items + 2);
  // The restore box's command, through the frame.
  SendMessage(frame_, WM_COMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(IsZoomed(c));
  EXPECT_EQ(TitleOf(frame_), "Other");
  EXPECT_EQ(GetMenuItemCount(bar_), items);
  // A maximized document destroyed takes its menus with it.
  SendMessage(client, WM_MDIMAXIMIZE, Param(c), 0);
  SendMessage(client, WM_MDIDESTROY, Param(c), 0);
  EXPECT_EQ(GetMenuItemCount(bar_), items + 2);  // the next one is maximized in its turn
  EXPECT_EQ(TitleOf(frame_), "Other - [" + TitleOf(Active()) + "]");
}

TEST_F(MdiTest, TilingCoversTheClientWithoutOverlapAndCascadingShowsEveryCaption) {
  HWND docs[] = {Open("A"), Open("B"), Open("C"), Open("D"), Open("E")};
  RECT inside{};
  GetClientRect(client, &inside);
  for (UINT how : {MDITILE_VERTICAL, MDITILE_HORIZONTAL}) {
    SendMessage(client, WM_MDITILE, how, 0);
    for (HWND x : docs)
      for (HWND y : docs) {
        RECT common{}, rx = RectIn(x), ry = RectIn(y);
        if (x != y) {
          EXPECT_FALSE(IntersectRect(&common, &rx, &ry)) << TitleOf(x) << TitleOf(y);
        }
        EXPECT_TRUE(rx.left >= 0 && rx.top >= 0 && rx.right <= inside.right &&
                    rx.bottom <= inside.bottom);
      }
  }
  SendMessage(client, WM_MDICASCADE, 0, 0);
  // Topmost first: each caption row lies above the top of every document stacked over it.
  std::vector<HWND> order;
  for (HWND w = GetWindow(client, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) order.push_back(w);
  ASSERT_EQ(order.size(), 5u);
  EXPECT_EQ(order.front(), Active());
  for (size_t i = 1; i < order.size(); ++i)
    EXPECT_LT(RectIn(order[i]).top, RectIn(order[i - 1]).top) << TitleOf(order[i]);
}

TEST_F(MdiTest, MinimizedDocumentsAreIconsAlongTheBottom) {
  HWND a = Open("A");
  HWND b = Open("B");
  HWND c = Open("C");
  RECT inside{};
  GetClientRect(client, &inside);
  SendMessage(a, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  SendMessage(b, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(IsIconic(a) && IsIconic(b));
  EXPECT_EQ(Active(), c);
  SendMessage(client, WM_MDIICONARRANGE, 0, 0);
  RECT ra = RectIn(a), rb = RectIn(b), common{};
  EXPECT_EQ(ra.bottom, inside.bottom);
  EXPECT_EQ(rb.bottom, inside.bottom);
  EXPECT_FALSE(IntersectRect(&common, &ra, &rb));
  // Tiling leaves the icons their row.
  SendMessage(client, WM_MDITILE, 0, 0);
  EXPECT_LE(RectIn(c).bottom, ra.top);
  SendMessage(client, WM_MDIRESTORE, Param(a), 0);
  EXPECT_FALSE(IsIconic(a));
  EXPECT_EQ(Active(), a);
}

TEST_F(MdiTest, BadInputGetsWhatTheRealApiGives) {
  HWND a = Open("A");
  // Not a document: destroyed all the same, and the documents are untouched.
  HWND stranger = CreateWindow("Document", "S", WS_CHILD, 0, 0, 1, 1, frame_, nullptr,
                               session_.Instance(), nullptr);
  EXPECT_EQ(SendMessage(client, WM_MDIDESTROY, Param(stranger), 0), 0);
  EXPECT_FALSE(IsWindow(stranger));
  EXPECT_EQ(Active(), a);
  // A destroyed document activated: nothing changes.
  HWND b = Open("B");
  SendMessage(client, WM_MDIDESTROY, Param(b), 0);
  EXPECT_EQ(SendMessage(client, WM_MDIACTIVATE, Param(b), 0), 0);
  EXPECT_EQ(Active(), a);
  EXPECT_EQ(SendMessage(client, WM_MDIMAXIMIZE, Param(b), 0), 0);
  EXPECT_EQ(SendMessage(client, WM_MDICREATE, 0, 0), 0);
  // A document made disabled is activated, but the focus, which keys could not reach it by, stays
  // where it was (the fuzz target found it on the disabled one).
  HWND disabled = Open("D", WS_DISABLED | WS_MAXIMIZE);
  EXPECT_EQ(Active(), disabled);
  EXPECT_NE(GetFocus(), disabled);
  EXPECT_TRUE(IsWindowEnabled(GetFocus()));
  SendMessage(client, WM_MDIDESTROY, Param(disabled), 0);
  // A frame without a client: DefWindowProc's answers.
  EXPECT_EQ(DefFrameProc(frame_, nullptr, WM_SIZE, 0, MAKELONG(10, 10)), 0);
  EXPECT_EQ(DefFrameProc(frame_, nullptr, WM_COMMAND, kFirstId, 0), 0);
  EXPECT_EQ(DefMDIChildProc(frame_, WM_CHILDACTIVATE, 0, 0), 0);
  MSG key{a, WM_KEYDOWN, VK_F4, 0, 0, {}};
  EXPECT_FALSE(TranslateMDISysAccel(nullptr, &key));
  EXPECT_FALSE(TranslateMDISysAccel(client, nullptr));
  // A Window menu handle that is no menu: the documents are made, listed nowhere.
  CLIENTCREATESTRUCT settings{reinterpret_cast<HMENU>(0x1234), 200};
  HWND second = CreateWindow("MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, frame_,
                             reinterpret_cast<HMENU>(2), session_.Instance(), &settings);
  ASSERT_NE(second, nullptr);
  client = second;
  HWND e = Open("E");
  EXPECT_EQ(GetWindowLong(e, GWL_ID), 200);
  EXPECT_EQ(SendMessage(client, WM_MDISETMENU, 0, MAKELONG(0, 0x4321)), 0);
  // Nor does a client made without its structure fail.
  HWND bare = CreateWindow("MDICLIENT", nullptr, WS_CHILD, 0, 0, 10, 10, frame_, nullptr,
                           session_.Instance(), nullptr);
  EXPECT_NE(bare, nullptr);
}

TEST(MdiLayout, TilesCoverTheAreaInColumnsAndCascadesStepDown) {
  struct Case {
    int count;
    bool horizontal;
    std::vector<RECT> rects;
  };
  const RECT area{0, 0, 60, 20};
  const std::vector<Case> cases = {
      {1, false, {{0, 0, 60, 20}}},
      {3, false, {{0, 0, 20, 20}, {20, 0, 40, 20}, {40, 0, 60, 20}}},
      {3, true, {{0, 0, 60, 6}, {0, 6, 60, 12}, {0, 12, 60, 18}}},
      {4, false, {{0, 0, 30, 10}, {0, 10, 30, 20}, {30, 0, 60, 10}, {30, 10, 60, 20}}},
      {5,
       false,
       {{0, 0, 30, 10}, {0, 10, 30, 20}, {30, 0, 60, 6}, {30, 6, 60, 12}, {30, 12, 60, 18}}},
  };
  for (const Case& c : cases) {
    const std::vector<RECT> got = TileRects(area, c.count, c.horizontal);
    ASSERT_EQ(got.size(), c.rects.size()) << c.count;
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_TRUE(EqualRect(&got[i], &c.rects[i]))
          << c.count << (c.horizontal ? " across, " : " down, ") << i << ": " << got[i].left << ","
          << got[i].top << "," << got[i].right << "," << got[i].bottom;
  }
  EXPECT_TRUE(TileRects(area, 0, false).empty());
  // Six steps fit a third of 20 rows: the seventh starts again at the corner.
  const RECT first = CascadeRect(area, 0, 1), sixth = CascadeRect(area, 6, 1),
             again = CascadeRect(area, 7, 1);
  EXPECT_EQ(first.left, 0);
  EXPECT_EQ(first.right - first.left, 54);
  EXPECT_EQ(first.bottom - first.top, 14);
  EXPECT_EQ(sixth.top, 6);
  EXPECT_TRUE(EqualRect(&again, &first));
}

// A program's own loop: TranslateMDISysAccel first, then the frame's accelerators, as programs
// of the era wrote it.
void RunLoop() {
  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0)) {
    if (TranslateMDISysAccel(client, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
}

TEST_F(MdiTest, KeysCloseAndGoToTheNextDocument) {
  using platform::display::Key;
  using platform::testing::kCtrl;
  using platform::testing::kShift;
  HWND a = Open("A");
  HWND b = Open("B");
  HWND c = Open("C");
  // Stacked C, B, A: Ctrl+F6 brings up the bottom one, and so goes round them all in turn.
  session_.Press(Key::kF6, kCtrl).Then([&] { EXPECT_EQ(Active(), a); });
  session_.Press(Key::kTab, kCtrl).Then([&] { EXPECT_EQ(Active(), b); });
  session_.Press(Key::kF6, kCtrl).Then([&] { EXPECT_EQ(Active(), c); });
  // With Shift, the one under the active one, which goes to the bottom: C, B, A to B, A, C.
  session_.Press(Key::kF6, kCtrl | kShift).Then([&] { EXPECT_EQ(Active(), b); });
  session_.Press(Key::kF4, kCtrl).Then([&] {
    EXPECT_FALSE(IsWindow(b));
    EXPECT_TRUE(IsWindow(a) && IsWindow(c));
    EXPECT_EQ(Active(), a);
  });
  // Without Ctrl, F4 is the document's own.
  session_.Press(Key::kF4).Then([&] { EXPECT_EQ(GetMenuItemCount(windowMenu_), 4); });
  // Alt+- opens the active document's system menu, then from the frame's bar once maximized.
  session_.Alt('-').Type("x").Then([&] { EXPECT_TRUE(IsZoomed(Active())); });
  session_.Alt('-').Type("r").Then([&] {
    EXPECT_FALSE(IsZoomed(Active()));
    PostQuitMessage(0);
  });
  RunLoop();
}

}  // namespace
}  // namespace user_test

namespace user_test {
namespace {

TEST_F(MdiTest, APressInADocumentOrItsCaptionActivatesIt) {
  HWND a = Open("A");
  HWND b = Open("B");
  SendMessage(client, WM_MDITILE, MDITILE_VERTICAL, 0);
  ASSERT_EQ(Active(), b);
  // Inside A's client area (tiled to the left half), then on B's caption.
  RECT ra{}, rb{};
  GetWindowRect(a, &ra);
  GetWindowRect(b, &rb);
  session_.Click(ra.left + 3, ra.top + 3).Then([&] {
    EXPECT_EQ(Active(), a);
    EXPECT_EQ(GetFocus(), a);
  });
  session_.Click(rb.left + 6, rb.top).Then([&] {
    EXPECT_EQ(Active(), b);
    PostQuitMessage(0);
  });
  RunLoop();
}

}  // namespace
}  // namespace user_test

namespace user_test {
namespace {

TEST_F(MdiTest, SetMenuMovesTheListToTheNewWindowMenu) {
  Open("A");
  HMENU newBar = CreateMenu(), newWindow = CreatePopupMenu();
  AppendMenu(newWindow, MF_STRING, kTileCommand, "&Arrange");
  AppendMenu(newBar, MF_POPUP, reinterpret_cast<UINT_PTR>(newWindow), "&Documents");
  const LRESULT old = SendMessage(
      client, WM_MDISETMENU, 0,
      MAKELONG(reinterpret_cast<uintptr_t>(newBar), reinterpret_cast<uintptr_t>(newWindow)));
  EXPECT_EQ(old, static_cast<LRESULT>(reinterpret_cast<uintptr_t>(bar_)));
  EXPECT_EQ(GetMenu(frame_), newBar);
  EXPECT_EQ(MenuText(windowMenu_), "&Tile");
  EXPECT_EQ(MenuText(newWindow), "&Arrange|-|&1 A*");
  // The list follows the new menu from now on.
  Open("B");
  EXPECT_EQ(MenuText(newWindow), "&Arrange|-|&1 A|&2 B*");
  DestroyMenu(bar_);
}

TEST_F(MdiTest, ADocumentIsMovedInsideTheClientByItsSystemMenusKeys) {
  using platform::display::Key;
  HWND a = Open("A");
  const RECT before = RectIn(a);
  session_.Alt('-')
      .Type("m")
      .Press(Key::kRight)
      .Press(Key::kRight)
      .Press(Key::kDown)
      .Enter()
      .Then([&] {
        const RECT after = RectIn(a);
        EXPECT_EQ(after.left, before.left + 2);
        EXPECT_EQ(after.top, before.top + 1);
        PostQuitMessage(0);
      });
  RunLoop();
}

}  // namespace
}  // namespace user_test

namespace user_test {
namespace {

// Overlapping documents are drawn and hit in their stacking order: the active one on top, however
// they were made (they were drawn and hit in the order made, so the last made covered it).
TEST_F(MdiTest, OverlappingDocumentsAreDrawnAndPressedInTheirStackingOrder) {
  HWND a = Open("A");
  HWND b = Open("B");
  Open("C");
  Activate(a);
  RECT ra{}, rb{};
  GetWindowRect(a, &ra);
  GetWindowRect(b, &rb);
  ASSERT_TRUE(rb.left > ra.left && rb.top > ra.top);  // cascaded: B lies under A's lower right
  // A press inside A, over cells of B and C under it, is A's: A's procedure hears it.
  pressed = nullptr;
  session_.Click(rb.left + 3, rb.top + 3).Then([&] {
    EXPECT_EQ(pressed, a);
    EXPECT_EQ(Active(), a);
    // A's caption row is whole, its title on it, B's and C's frames cut off by it.
    EXPECT_NE(session_.Region(ra.left, ra.top, ra.right - ra.left, 1).find(" A "),
              std::string::npos)
        << session_.Screen();
    EXPECT_EQ(session_.Region(rb.left + 1, rb.top, 3, 1), "   ") << session_.Screen();
    PostQuitMessage(0);
  });
  RunLoop();
}

}  // namespace
}  // namespace user_test

namespace user_test {
namespace {

// The focus never goes nowhere nor where keys cannot reach (the fuzz target found both): a
// document made an icon with no other to take over leaves it with the client, gets it back
// restored; the client made an icon leaves it with the frame, which hands it to the client, never
// into the icon; hidden or destroyed, the frame keeps it.
TEST_F(MdiTest, TheFocusStaysInTheFrameAsDocumentsAndTheClientBecomeIcons) {
  HWND a = Open("A");
  ASSERT_EQ(GetFocus(), a);
  SendMessage(a, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_EQ(GetFocus(), client);
  SendMessage(client, WM_MDIRESTORE, Param(a), 0);
  EXPECT_EQ(GetFocus(), a);
  ShowWindow(client, SW_SHOWMINIMIZED);
  EXPECT_EQ(GetFocus(), client);
  // The client hidden with the focus in a document: the frame keeps it, even as a document made
  // in the hidden client is activated; destroyed, the same.
  ShowWindow(client, SW_RESTORE);
  SetFocus(a);
  ASSERT_EQ(GetFocus(), a);
  ShowWindow(client, SW_HIDE);
  EXPECT_EQ(GetFocus(), frame_);
  HWND b = Open("B");
  EXPECT_EQ(Active(), b);
  EXPECT_EQ(GetFocus(), frame_);
  ShowWindow(client, SW_SHOW);
  SetFocus(b);
  ASSERT_EQ(GetFocus(), b);
  DestroyWindow(client);
  EXPECT_EQ(GetFocus(), frame_);
}

}  // namespace
}  // namespace user_test

namespace user_test {
namespace {

// The probe that runs under Wine too (tests/wine/mdi.sh): what the documents are told, the Window
// menu, where activation goes, the layouts, the maximized document on the frame and bad input, as
// the real API gives them.
TEST(MdiProbe, GivesTheRealApisFacts) {
  Session session;
  static char out[4096];
  ProbeMdi(session.Instance(), out);
  EXPECT_EQ(std::string(out), kMdiFacts);
}

}  // namespace
}  // namespace user_test
