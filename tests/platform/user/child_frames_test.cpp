// Child windows with frames, as a program's documents inside its main window are: the frame and
// caption drawn inside the parent, the hit tests and client rectangles that follow from them, the
// show states laid out in the parent's client area, and moving and sizing there by keys and mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child_frames_probe.h"
#include "test_program.h"
#include "testing/session.h"

namespace user_test {
namespace {

using platform::display::Key;
using platform::testing::Session;

constexpr uint32_t Cell(COLORREF c) {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

std::string Describe(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " +
         std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

// What the documents' procedure heard, across all of them.
struct DocLog {
  std::vector<std::string> sizes;             // WM_SIZE as "type:width x height"
  int childActivations = 0;                   // WM_CHILDACTIVATE
  std::vector<std::string> mouseActivations;  // WM_MOUSEACTIVATE as "hit message"
  std::vector<UINT> buttons;                  // WM_LBUTTONDOWN and WM_RBUTTONDOWN
  POINT maxSize{};                            // WM_GETMINMAXINFO's maximized size, as offered
  LRESULT mouseAnswer = 0;                    // given back for WM_MOUSEACTIVATE where set
  bool closed = false;                        // WM_CLOSE came
};
DocLog docLog;

LRESULT CALLBACK DocProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      docLog.sizes.push_back(std::to_string(wParam) + ":" + std::to_string(LOWORD(lParam)) + "x" +
                             std::to_string(HIWORD(lParam)));
      break;
    case WM_CHILDACTIVATE:
      ++docLog.childActivations;
      break;
    case WM_MOUSEACTIVATE:
      docLog.mouseActivations.push_back(std::to_string(LOWORD(lParam)) + " " +
                                        std::to_string(HIWORD(lParam)));
      if (docLog.mouseAnswer) return docLog.mouseAnswer;
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      docLog.buttons.push_back(message);
      break;
    case WM_GETMINMAXINFO:
      docLog.maxSize = reinterpret_cast<MINMAXINFO*>(lParam)->ptMaxSize;
      break;
    case WM_CLOSE:
      docLog.closed = true;
      break;
    default:
      break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

constexpr DWORD kDocument = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW;

// The main window's client area begins at (3,3) and is 74x20 cells; a document is made at (2,1)
// in it, 30x8, so on the screen at (5,4).
class ChildFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramLog();
    docLog = DocLog{};
  }
  // Makes a document in the main window once it runs; doc_ is its handle after this step.
  void MakeDocument(const char* title = "Doc", DWORD style = kDocument) {
    session_.Then([this, title, style] {
      // Documents, and plain windows of DefWindowProc alone to put inside them.
      const struct {
        const char* name;
        WNDPROC proc;
      } classes[] = {{"Doc", DocProc}, {"Plain", PlainProc}};
      for (const auto& c : classes) {
        WNDCLASS wc{};
        if (GetClassInfo(session_.Instance(), c.name, &wc)) continue;
        wc.lpfnWndProc = c.proc;
        wc.hInstance = session_.Instance();
        wc.lpszClassName = c.name;
        ASSERT_TRUE(RegisterClass(&wc));
      }
      doc_ = CreateWindow("Doc", title, style, 2, 1, 30, 8, programLog.window, nullptr,
                          session_.Instance(), nullptr);
      ASSERT_TRUE(doc_);
      docLog = DocLog{};
    });
  }
  // The document's rectangle in its parent's client area.
  static std::string Placed(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    POINT corner{r.left, r.top};
    ScreenToClient(GetParent(window), &corner);
    OffsetRect(&r, corner.x - r.left, corner.y - r.top);
    return Describe(r);
  }
  void Run() {
    session_.Then([] { PostMessage(programLog.window, WM_CLOSE, 0, 0); });
    EXPECT_EQ(session_.RunWinMain(), 0);
    EXPECT_TRUE(session_.ScriptDone());
  }
  Session session_;
  HWND doc_ = nullptr;
};

// Drawn as a top-level window is, and cut off at the edge of its parent's client area: a second
// document reaching past the right edge shows no more than fits. A plain border is a single line.
TEST_F(ChildFramesTest, ADocumentIsFramedAndCaptionedInsideItsParent) {
  MakeDocument();
  session_.Then([this] {
    CreateWindow("Doc", "Wide", kDocument, 60, 10, 30, 8, programLog.window, nullptr,
                 session_.Instance(), nullptr);
    CreateWindow("Plain", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 40, 1, 8, 3, programLog.window,
                 nullptr, session_.Instance(), nullptr);
  });
  session_.Then([this] {
    EXPECT_EQ(session_.Region(4, 3, 74, 12),
              "                                                                         ║\n"
              " ╔[-]         Doc       [▼][▲]╗        ┌──────┐                          ║\n"
              " ║                            ║        │      │                          ║\n"
              " ║                            ║        └──────┘                          ║\n"
              " ║                            ║                                          ║\n"
              " ║                            ║                                          ║\n"
              " ║                            ║                                          ║\n"
              " ║                            ║                                          ║\n"
              " ╚════════════════════════════╝                                          ║\n"
              "                                                                         ║\n"
              "                                                           ╔[-]         W║\n"
              "                                                           ║             ║")
        << session_.Screen();
  });
  Run();
}

// Documents stack as the stacking order says, the first made on top: one brought to the top
// shows over the others and takes the clicks where they overlap.
TEST_F(ChildFramesTest, TheDocumentOnTopIsDrawnAndHitFirst) {
  MakeDocument();
  session_.Then([this] {
    HWND two = CreateWindow("Doc", "Two", kDocument, 12, 4, 30, 8, programLog.window, nullptr,
                            session_.Instance(), nullptr);
    const POINT overlap{20, 8};  // inside both, on the screen
    EXPECT_EQ(session_.Region(15, 7, 5, 1), "     ")
        << "the first made on top, its client over the other's caption\n"
        << session_.Screen();
    EXPECT_EQ(WindowFromPoint(overlap), doc_);
    BringWindowToTop(two);
    EXPECT_EQ(session_.Region(15, 7, 5, 1), "╔[-] ") << session_.Screen();
    EXPECT_EQ(WindowFromPoint(overlap), two);
    EXPECT_EQ(GetWindow(programLog.window, GW_CHILD), two);
    SetWindowPos(doc_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(WindowFromPoint(overlap), doc_);
  });
  Run();
}

// Inactive until WM_NCACTIVATE says otherwise: a child's caption is its frame window's business
// (a document being the active one), not the activation's.
TEST_F(ChildFramesTest, TheCaptionIsDrawnActiveAsWMNCActivateSays) {
  MakeDocument();
  auto caption = [this] { return session_.CellAt(15, 4).bg; };
  session_.Then([&] {
    EXPECT_EQ(caption(), Cell(GetSysColor(COLOR_INACTIVECAPTION))) << "made inactive";
    EXPECT_EQ(SendMessage(doc_, WM_NCACTIVATE, TRUE, 0), TRUE);
    EXPECT_EQ(caption(), Cell(GetSysColor(COLOR_ACTIVECAPTION)));
    EXPECT_EQ(session_.CellAt(12, 4).bg, Cell(GetSysColor(COLOR_ACTIVECAPTION))) << "the title";
    SendMessage(doc_, WM_NCACTIVATE, FALSE, 0);
    EXPECT_EQ(caption(), Cell(GetSysColor(COLOR_INACTIVECAPTION)));
  });
  Run();
}

// The client area each style leaves a 30x8 child of a program's class, and AdjustWindowRect's
// way back from it. (A control draws its own border: an edit field keeps its cells.)
TEST_F(ChildFramesTest, ClientRectanglesFollowTheFrame) {
  MakeDocument();
  session_.Then([this] {
    struct Case {
      DWORD style;
      const char* client;
    } cases[] = {
        {WS_CHILD, "0,0 30x8"},
        {WS_CHILD | WS_BORDER, "0,0 28x6"},
        {WS_CHILD | WS_DLGFRAME, "0,0 28x6"},
        {WS_CHILD | WS_THICKFRAME, "0,0 28x6"},
        {WS_CHILD | WS_CAPTION | WS_SYSMENU, "0,0 28x6"},
        {WS_CHILD | WS_OVERLAPPEDWINDOW, "0,0 28x6"},
    };
    for (const Case& c : cases) {
      HWND child = CreateWindow("Doc", "", c.style, 0, 0, 30, 8, programLog.window, nullptr,
                                session_.Instance(), nullptr);
      RECT client;
      GetClientRect(child, &client);
      EXPECT_EQ(Describe(client), c.client) << std::hex << c.style;
      RECT back = client;
      EXPECT_TRUE(AdjustWindowRect(&back, c.style, FALSE));
      EXPECT_EQ(back.right - back.left, 30) << std::hex << c.style;
      EXPECT_EQ(back.bottom - back.top, 8) << std::hex << c.style;
      RECT calc{10, 10, 40, 18};
      SendMessage(child, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&calc));
      EXPECT_EQ(Describe(calc), c.client[4] == '3' ? "10,10 30x8" : "11,11 28x6")
          << std::hex << c.style;
      DestroyWindow(child);
    }
    // A child that can be sized is made no smaller than its smallest tracking size.
    HWND tiny = CreateWindow("Doc", "", kDocument, 0, 0, 1, 1, programLog.window, nullptr,
                             session_.Instance(), nullptr);
    EXPECT_EQ(Placed(tiny), "0,0 15x3");
    DestroyWindow(tiny);
    // A top-level window's menu bar takes a row of its own.
    RECT r{5, 5, 25, 15};
    AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, TRUE);
    EXPECT_EQ(Describe(r), "4,3 22x13");
  });
  Run();
}

// WM_NCHITTEST's answers over a document with every box, one with a fixed frame, and an icon.
TEST_F(ChildFramesTest, HitTestsNameTheFramesParts) {
  MakeDocument();
  session_.Then([this] {
    HWND fixed = CreateWindow("Doc", "Fixed", WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_SYSMENU, 40,
                              1, 20, 6, programLog.window, nullptr, session_.Instance(), nullptr);
    struct Case {
      HWND window;
      int x, y;
      LRESULT hit;
    } cases[] = {
        {doc_, 15, 4, HTCAPTION},      {doc_, 7, 4, HTSYSMENU},     {doc_, 29, 4, HTREDUCE},
        {doc_, 32, 4, HTZOOM},         {doc_, 5, 4, HTTOPLEFT},     {doc_, 34, 4, HTTOPRIGHT},
        {doc_, 5, 8, HTLEFT},          {doc_, 34, 8, HTRIGHT},      {doc_, 20, 11, HTBOTTOM},
        {doc_, 34, 11, HTBOTTOMRIGHT}, {doc_, 5, 11, HTBOTTOMLEFT}, {doc_, 10, 7, HTCLIENT},
        {doc_, 40, 7, HTNOWHERE},      {fixed, 43, 7, HTBORDER},    {fixed, 50, 4, HTCAPTION},
        {fixed, 50, 6, HTCLIENT},
    };
    for (const Case& c : cases)
      EXPECT_EQ(SendMessage(c.window, WM_NCHITTEST, 0, MAKELONG(c.x, c.y)), c.hit)
          << "at " << c.x << "," << c.y;
    ShowWindow(fixed, SW_SHOWMINIMIZED);
    RECT icon;
    GetWindowRect(fixed, &icon);
    EXPECT_EQ(SendMessage(fixed, WM_NCHITTEST, 0, MAKELONG(icon.left, icon.top)), HTCAPTION);
  });
  // The pointer over a document's thick frame takes the sizing shape.
  session_.MouseMove(5, 8).Then(
      [this] { EXPECT_EQ(session_.PointerShape(), platform::display::Pointer::kSizeWe); });
  session_.MouseMove(10, 7).Then(
      [this] { EXPECT_EQ(session_.PointerShape(), platform::display::Pointer::kArrow); });
  Run();
}

// Each show command in turn: where the document is in its parent's client area, its state, the
// WM_SIZE it heard and whether it was activated in its parent.
TEST_F(ChildFramesTest, ShowStatesAreLaidOutInTheParentsClientArea) {
  MakeDocument();
  session_.Then([this] {
    struct Case {
      int command;
      const char* placed;
      const char* state;  // "normal", "zoomed", "iconic"
      const char* sizes;  // WM_SIZE heard, or "" for none
      int childActivations;
    } cases[] = {
        {SW_MAXIMIZE, "0,0 74x20", "zoomed", "2:72x18", 1},
        {SW_MINIMIZE, "0,19 5x1", "iconic", "1:0x0", 0},
        {SW_RESTORE, "0,0 74x20", "zoomed", "2:72x18", 1},
        {SW_RESTORE, "2,1 30x8", "normal", "0:28x6", 1},
        {SW_SHOWNORMAL, "2,1 30x8", "normal", "", 0},
        {SW_SHOWMINIMIZED, "0,19 5x1", "iconic", "1:0x0", 1},
        {SW_SHOWNORMAL, "2,1 30x8", "normal", "0:28x6", 1},
        {SW_SHOWMAXIMIZED, "0,0 74x20", "zoomed", "2:72x18", 1},
        {SW_SHOWMAXIMIZED, "0,0 74x20", "zoomed", "", 0},
        {SW_SHOWNOACTIVATE, "2,1 30x8", "normal", "0:28x6", 0},
    };
    for (const Case& c : cases) {
      docLog = DocLog{};
      ShowWindow(doc_, c.command);
      std::string sizes;
      for (const std::string& s : docLog.sizes) sizes += s;
      EXPECT_EQ(Placed(doc_), c.placed) << "after " << c.command;
      EXPECT_STREQ(IsZoomed(doc_)   ? "zoomed"
                   : IsIconic(doc_) ? "iconic"
                                    : "normal",
                   c.state)
          << "after " << c.command;
      EXPECT_EQ(sizes, c.sizes) << "after " << c.command;
      EXPECT_EQ(docLog.childActivations, c.childActivations) << "after " << c.command;
    }
    SendMessage(doc_, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_TRUE(IsZoomed(doc_));
    EXPECT_EQ(docLog.maxSize.x, 74) << "the parent's client area offered as the maximized size";
    EXPECT_EQ(docLog.maxSize.y, 20);
    SendMessage(doc_, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_EQ(Placed(doc_), "2,1 30x8");
    SendMessage(doc_, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(doc_));
    SendMessage(doc_, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(docLog.closed);
    EXPECT_FALSE(IsWindow(doc_)) << "DefWindowProc's WM_CLOSE destroys it";
  });
  Run();
}

// Icons go to the first free place along the parent's bottom row, from the left, a cell apart,
// and stay there while others come and go, until ArrangeIconicWindows lines them up again.
TEST_F(ChildFramesTest, IconsTakeTheFirstFreePlaceUntilArranged) {
  MakeDocument("One");
  session_.Then([this] {
    HWND one = doc_;
    auto make = [this](const char* title) {
      return CreateWindow("Doc", title, kDocument, 10, 2, 20, 6, programLog.window, nullptr,
                          session_.Instance(), nullptr);
    };
    HWND two = make("Two"), three = make("Three");
    EXPECT_EQ(ArrangeIconicWindows(programLog.window), 0u) << "no icons";
    for (HWND w : {one, two, three}) ShowWindow(w, SW_MINIMIZE);
    EXPECT_EQ(Placed(one), "0,19 5x1");
    EXPECT_EQ(Placed(two), "6,19 5x1");
    EXPECT_EQ(Placed(three), "12,19 7x1");
    EXPECT_EQ(session_.Region(3, 22, 20, 1), "[One] [Two] [Three] ") << session_.Screen();
    ShowWindow(one, SW_RESTORE);
    ShowWindow(two, SW_RESTORE);
    ShowWindow(one, SW_MINIMIZE);
    EXPECT_EQ(Placed(one), "0,19 5x1") << "back in the first place, the others where they were";
    EXPECT_EQ(Placed(three), "12,19 7x1");
    HWND four = make("Four");
    ShowWindow(four, SW_MINIMIZE);
    EXPECT_EQ(Placed(four), "20,19 6x1") << "the gap before the third is a cell short of it";
    DestroyWindow(four);
    EXPECT_EQ(ArrangeIconicWindows(programLog.window), 1u) << "a row of icons, one cell high";
    EXPECT_EQ(Placed(one), "0,19 5x1");
    EXPECT_EQ(Placed(three), "6,19 7x1") << "moved up to the gap";
    // A row too full for one more: the next goes up a row.
    std::vector<HWND> more;
    for (int i = 0; i < 8; ++i) more.push_back(make("Document"));
    for (HWND w : more) ShowWindow(w, SW_MINIMIZE);
    EXPECT_EQ(Placed(more[4]), "58,19 10x1") << "the last on the bottom row";
    EXPECT_EQ(Placed(more[5]), "0,18 10x1");
    EXPECT_EQ(Placed(more[7]), "22,18 10x1");
  });
  Run();
}

// The system menu opened from the document's box, Move and Size by the arrows; the caption and a
// corner dragged. The pointer holding the window stays inside the parent's client area, so the
// document may go out of it only as far as that leaves the held cell in.
TEST_F(ChildFramesTest, MovedAndSizedInsideTheParentByKeysAndMouse) {
  MakeDocument();
  // A window inside the document reaching over its system menu box is cut off at its client area,
  // and so takes none of the frame's clicks.
  session_.Then([this] {
    CreateWindow("Plain", "", WS_CHILD | WS_VISIBLE, -1, -1, 4, 3, doc_, nullptr,
                 session_.Instance(), nullptr);
  });
  session_.Click(7, 4).Then([this] {
    int x = 0, y = 0;
    EXPECT_TRUE(session_.Find("Move", x, y)) << "its system menu opened\n" << session_.Screen();
  });
  session_.Type("m").Press(Key::kRight).Press(Key::kRight).Press(Key::kDown).Enter();
  session_.Then([this] {
    EXPECT_EQ(Placed(doc_), "4,2 30x8");
    EXPECT_EQ(docLog.childActivations, 1) << "placed as SetWindowPos places it";
  });
  // Held at the caption's middle, (20,5) on the screen: the parent's client area begins at (3,3).
  session_.Click(8, 5).Type("m");
  for (int i = 0; i < 20; ++i) session_.Press(Key::kLeft);
  for (int i = 0; i < 5; ++i) session_.Press(Key::kUp);
  session_.Enter().Then([this] { EXPECT_EQ(Placed(doc_), "-13,0 30x8"); });
  session_.Then([this] { MoveWindow(doc_, 2, 1, 30, 8, TRUE); });
  session_.Drag(15, 4, 79, 24).Then([this] {
    EXPECT_EQ(Placed(doc_), "63,19 30x8") << "the pointer stopped at (76,22)";
    MoveWindow(doc_, 2, 1, 30, 8, TRUE);
    docLog = DocLog{};
  });
  session_.Drag(34, 11, 44, 13).Then([this] {
    EXPECT_EQ(Placed(doc_), "2,1 40x10");
    ASSERT_EQ(docLog.sizes.size(), 1u);
    EXPECT_EQ(docLog.sizes[0], "0:38x8");
  });
  session_.Click(7, 4).Type("s").Press(Key::kLeft).Press(Key::kLeft).Escape().Then([this] {
    EXPECT_EQ(Placed(doc_), "2,1 40x10") << "Escape leaves it";
    EXPECT_EQ(docLog.childActivations, 1) << "nor is it activated";
  });
  Run();
}

// The boxes clicked: maximize, the restore box where the maximize box was, minimize; a click on
// the icon opens its system menu, whose Restore brings it back.
TEST_F(ChildFramesTest, TheCaptionsBoxesAndTheIconAreClicked) {
  MakeDocument();
  session_.Click(32, 4).Then([this] {
    EXPECT_TRUE(IsZoomed(doc_));
    EXPECT_EQ(session_.Region(72, 3, 4, 1), "[↑↓]") << session_.Screen();
  });
  session_.Click(73, 3).Then([this] { EXPECT_EQ(Placed(doc_), "2,1 30x8"); });
  session_.Click(29, 4).Then([this] {
    EXPECT_TRUE(IsIconic(doc_));
    EXPECT_EQ(session_.Region(3, 22, 5, 1), "[Doc]") << session_.Screen();
  });
  session_.Click(4, 22).Then([this] {
    int x = 0, y = 0;
    EXPECT_TRUE(session_.Find("Restore", x, y)) << session_.Screen();
    EXPECT_TRUE(IsIconic(doc_)) << "a click on an icon opens its menu only";
  });
  session_.Type("r").Then([this] { EXPECT_EQ(Placed(doc_), "2,1 30x8"); });
  // SC_KEYMENU with '-' opens a document's system menu, as its frame window's keys will ask.
  session_.Then([this] { PostMessage(doc_, WM_SYSCOMMAND, SC_KEYMENU, '-'); });
  session_.Type("x").Then([this] { EXPECT_TRUE(IsZoomed(doc_)); });
  Run();
}

// A press in an inactive window asks the window pressed, which asks its parents, with the hit
// code and the button's message: whether its top-level window is activated and whether the
// press goes on to it.
TEST_F(ChildFramesTest, APressInAnInactiveWindowAsksWMMouseActivate) {
  MakeDocument();
  HWND inner = nullptr, other = nullptr;
  session_.Then([&] {
    // At (8,7) on the screen, in the document's client area.
    inner = CreateWindow("Plain", "", WS_CHILD | WS_VISIBLE, 2, 2, 4, 2, doc_, nullptr,
                         session_.Instance(), nullptr);
    other = CreateWindow("Doc", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 14, 30, 8, nullptr,
                         nullptr, session_.Instance(), nullptr);
  });
  struct Case {
    int x, y;
    LRESULT answer;
    const char* asked;  // the hit code and message the document heard
    bool activated;
    bool pressed;  // the document had WM_LBUTTONDOWN
  } cases[] = {
      {12, 7, 0, "1 513", true, true},
      {12, 7, MA_NOACTIVATE, "1 513", false, true},
      {12, 7, MA_ACTIVATEANDEAT, "1 513", true, false},
      {8, 7, MA_NOACTIVATE, "1 513", false, false},  // the inner window's, asked of its parent
      {15, 4, 0, "2 513", true, false},              // the caption: a move begins, not a press
  };
  for (const Case& c : cases) {
    session_.Then([&] {
      SetFocus(other);
      docLog = DocLog{};
      docLog.mouseAnswer = c.answer;
    });
    session_.Click(c.x, c.y).Then([&] {
      ASSERT_EQ(docLog.mouseActivations.size(), 1u) << c.x << "," << c.y << " " << c.answer;
      EXPECT_EQ(docLog.mouseActivations[0], c.asked);
      EXPECT_EQ(GetActiveWindow() == programLog.window, c.activated) << c.answer;
      EXPECT_EQ(!docLog.buttons.empty(), c.pressed) << c.answer;
    });
  }
  session_.Then([&] {
    SetFocus(programLog.window);
    docLog = DocLog{};
  });
  session_.Click(12, 7).Then([] {
    EXPECT_TRUE(docLog.mouseActivations.empty()) << "not asked in the active window";
    EXPECT_EQ(docLog.buttons.size(), 1u);
  });
  Run();
}

// SetWindowPos activates a child in its parent unless told not to; MoveWindow never does.
TEST_F(ChildFramesTest, SetWindowPosSendsWMChildActivate) {
  MakeDocument();
  session_.Then([this] {
    struct Case {
      UINT flags;
      int activations;
    } cases[] = {
        {SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER, 1},
        {SWP_NOSIZE | SWP_NOZORDER, 1},
        {SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE, 0},
        {SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW, 0},
    };
    for (const Case& c : cases) {
      docLog = DocLog{};
      SetWindowPos(doc_, nullptr, 3, 3, 0, 0, c.flags);
      EXPECT_EQ(docLog.childActivations, c.activations) << std::hex << c.flags;
    }
    docLog = DocLog{};
    MoveWindow(doc_, 1, 1, 20, 6, TRUE);
    EXPECT_EQ(docLog.childActivations, 0);
  });
  Run();
}

// The probe that runs under Wine too (tests/wine/child_frames.sh): the real API's choices of
// when a child is activated, which WM_SIZE it hears, where its icons go and what it is hit as.
TEST_F(ChildFramesTest, TheProbeGivesTheRealAPIsFacts) {
  session_.Then([this] {
    static char out[4096];
    ProbeChildFrames(programLog.window, session_.Instance(), out);
    EXPECT_EQ(std::string(out), kChildFramesFacts);
  });
  Run();
}

}  // namespace
}  // namespace user_test
