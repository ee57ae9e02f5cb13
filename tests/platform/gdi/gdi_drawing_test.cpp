// GDI on cells: lines that meet, shapes, text and its layout, objects and saved states, and the
// failure values for bad handles. Pictures are the window's cells as text.
#include <gtest/gtest.h>

#include <string>

#include "gdi/gdi_internal.h"
#include "testing/session.h"

namespace user_test {
namespace {

using platform::gdi::ToCellColor;
using platform::testing::Session;

class GdiTest : public ::testing::Test {
 protected:
  void Clear() {
    const RECT all{0, 0, kWidth, kHeight};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  void SetUp() override {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "Canvas";
    ASSERT_NE(RegisterClass(&wc), 0);
    // A popup without a frame: its client area is its whole rectangle, at the screen's corner.
    window_ = CreateWindow("Canvas", "", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr,
                           nullptr, nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
    UpdateWindow(window_);
    dc_ = GetDC(window_);
    ASSERT_NE(dc_, nullptr);
  }
  void TearDown() override { ReleaseDC(window_, dc_); }
  std::string Picture(int width = kWidth, int height = kHeight) {
    ReleaseDC(window_, dc_);
    dc_ = GetDC(window_);
    return session_.Region(0, 0, width, height);
  }

  static constexpr int kWidth = 16, kHeight = 6;
  Session session_;
  HWND window_ = nullptr;
  HDC dc_ = nullptr;
};

TEST_F(GdiTest, LinesJoinAtCornersTeesAndCrossings) {
  // A closed figure of four lines, a line across it, and one that ends on its bottom edge.
  MoveToEx(dc_, 1, 0, nullptr);
  LineTo(dc_, 8, 0);
  LineTo(dc_, 8, 4);
  LineTo(dc_, 1, 4);
  LineTo(dc_, 1, 0);
  MoveToEx(dc_, 0, 2, nullptr);
  LineTo(dc_, 12, 2);
  MoveToEx(dc_, 4, 0, nullptr);
  LineTo(dc_, 4, 4);
  POINT at{};
  EXPECT_TRUE(GetCurrentPositionEx(dc_, &at));
  EXPECT_EQ(at.x, 4);
  EXPECT_EQ(at.y, 4);
  EXPECT_EQ(Picture(13, 5),
            " ┌──┬───┐    \n"
            " │  │   │    \n"
            "─┼──┼───┼─── \n"
            " │  │   │    \n"
            " └──┴───┘    ");
}

// A line that starts or ends outside the context's cells draws the part inside them.
TEST_F(GdiTest, ALineFromOutsideTheCellsDrawsThePartInside) {
  MoveToEx(dc_, -3, 1, nullptr);
  LineTo(dc_, 4, 1);
  MoveToEx(dc_, 6, -2, nullptr);
  LineTo(dc_, 6, 3);
  MoveToEx(dc_, 10, 2, nullptr);
  LineTo(dc_, 30, 2);
  EXPECT_EQ(Picture(),
            "      │         \n"
            "────  │         \n"
            "      │   ──────\n"
            "                \n"
            "                \n"
            "                ");
}

TEST_F(GdiTest, PolylineAndSlantsLeaveTheCurrentPositionAlone) {
  MoveToEx(dc_, 9, 5, nullptr);
  const POINT zigzag[] = {{0, 0}, {3, 3}, {3, 5}, {10, 5}};
  EXPECT_TRUE(Polyline(dc_, zigzag, 4));
  EXPECT_FALSE(Polyline(dc_, zigzag, 1));
  POINT at{};
  GetCurrentPositionEx(dc_, &at);
  EXPECT_EQ(at.x, 9);
  EXPECT_EQ(at.y, 5);
  EXPECT_EQ(Picture(11, 6),
            "╲          \n"
            " ╲         \n"
            "  ╲        \n"
            "   │       \n"
            "   │       \n"
            "   └────── ");
}

TEST_F(GdiTest, ShapesOutlineWithThePenAndFillWithTheBrush) {
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HGDIOBJ kept = SelectObject(dc_, red);
  EXPECT_EQ(kept, GetStockObject(WHITE_BRUSH));
  EXPECT_TRUE(Rectangle(dc_, 0, 0, 5, 4));
  EXPECT_TRUE(RoundRect(dc_, 5, 0, 10, 4, 2, 2));
  SelectObject(dc_, GetStockObject(NULL_PEN));
  EXPECT_TRUE(Rectangle(dc_, 11, 0, 14, 3));  // no frame: one cell smaller each way
  EXPECT_EQ(Picture(15, 4),
            "┌───┐╭───╮     \n"
            "│   ││   │     \n"
            "│   ││   │     \n"
            "└───┘╰───╯     ");
  EXPECT_EQ(session_.CellAt(1, 1).bg, ToCellColor(RGB(255, 0, 0)));
  EXPECT_EQ(session_.CellAt(0, 0).bg, ToCellColor(RGB(255, 255, 255)));  // the frame's own
  EXPECT_EQ(session_.CellAt(12, 1).bg, ToCellColor(RGB(255, 0, 0)));
  EXPECT_EQ(session_.CellAt(13, 1).bg, ToCellColor(RGB(255, 255, 255)));
  SelectObject(dc_, kept);
  EXPECT_TRUE(DeleteObject(red));
}

TEST_F(GdiTest, EllipsesArcsAndPiesAreAsRoundAsCellsAllow) {
  EXPECT_TRUE(Ellipse(dc_, 0, 0, 9, 5));
  EXPECT_EQ(Picture(10, 5),
            " ╭─────╮  \n"
            "╭╯     ╰╮ \n"
            "│       │ \n"
            "╰╮     ╭╯ \n"
            " ╰─────╯  ");
  Clear();
  // The upper half, counter-clockwise from the right end to the left one.
  EXPECT_TRUE(Arc(dc_, 0, 0, 9, 5, 9, 2, 0, 2));
  const std::string arc = Picture(10, 5);
  EXPECT_EQ(arc.substr(0, arc.find('\n', arc.find('\n', arc.find('\n') + 1) + 1)),
            " ╭─────╮  \n"
            "╭╯     ╰╮ \n"
            "│       │ ");
  EXPECT_EQ(session_.Region(0, 3, 10, 2), "          \n          ");
  SelectObject(dc_, GetStockObject(BLACK_BRUSH));
  EXPECT_TRUE(Pie(dc_, 0, 0, 9, 5, 9, 2, 4, 0));  // the upper right quarter
  Picture();
  EXPECT_EQ(session_.CellAt(6, 1).bg, ToCellColor(RGB(0, 0, 0)));
  EXPECT_EQ(session_.CellAt(2, 3).bg, ToCellColor(RGB(255, 255, 255)));
}

TEST_F(GdiTest, PenStylesAndHatchedBrushes) {
  HPEN dashed = CreatePen(PS_DASH, 1, RGB(0, 0, 255));
  HPEN dotted = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
  SelectObject(dc_, dashed);
  MoveToEx(dc_, 0, 0, nullptr);
  LineTo(dc_, 4, 0);
  SelectObject(dc_, dotted);
  MoveToEx(dc_, 0, 1, nullptr);
  LineTo(dc_, 4, 1);
  SelectObject(dc_, GetStockObject(NULL_PEN));
  MoveToEx(dc_, 0, 2, nullptr);
  LineTo(dc_, 4, 2);
  HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(0, 128, 0));
  const RECT band{0, 3, 4, 4};
  FillRect(dc_, &band, hatch);
  EXPECT_EQ(CreateHatchBrush(99, 0), nullptr);
  EXPECT_EQ(Picture(5, 4),
            "╌╌╌╌ \n"
            "···· \n"
            "     \n"
            "┼┼┼┼ ");
  EXPECT_EQ(session_.CellAt(0, 0).fg, ToCellColor(RGB(0, 0, 255)));
  EXPECT_EQ(session_.CellAt(0, 3).fg, ToCellColor(RGB(0, 128, 0)));
  SelectObject(dc_, GetStockObject(BLACK_PEN));
  for (HGDIOBJ o :
       {static_cast<HGDIOBJ>(dashed), static_cast<HGDIOBJ>(dotted), static_cast<HGDIOBJ>(hatch)})
    EXPECT_TRUE(DeleteObject(o));
}

TEST_F(GdiTest, AnObjectStillSelectedIsFreedOnlyWhenLetGo) {
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  SelectObject(dc_, pen);
  EXPECT_TRUE(DeleteObject(pen));  // still selected: kept, and it still draws
  HDC other = GetDC(window_);
  EXPECT_EQ(SelectObject(other, pen), nullptr);  // but it cannot be chosen again
  ReleaseDC(window_, other);
  MoveToEx(dc_, 0, 0, nullptr);
  LineTo(dc_, 3, 0);
  EXPECT_EQ(Picture(4, 1), "─── ");  // which releases the context, and so the pen
  EXPECT_EQ(session_.CellAt(0, 0).fg, ToCellColor(RGB(255, 0, 0)));
  EXPECT_FALSE(DeleteObject(pen));
  // Stock objects are never deleted.
  EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));
  EXPECT_NE(SelectObject(dc_, GetStockObject(BLACK_PEN)), nullptr);
  EXPECT_EQ(GetStockObject(9), nullptr);
  EXPECT_EQ(GetStockObject(-1), nullptr);
}

TEST_F(GdiTest, SaveAndRestoreBringBackObjectsColoursAndModes) {
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  const int level = SaveDC(dc_);
  EXPECT_EQ(level, 1);
  SelectObject(dc_, blue);
  SetTextColor(dc_, RGB(255, 0, 0));
  SetBkMode(dc_, TRANSPARENT);
  EXPECT_EQ(SaveDC(dc_), 2);
  SetTextAlign(dc_, TA_RIGHT);
  EXPECT_TRUE(RestoreDC(dc_, -1));
  EXPECT_EQ(GetTextAlign(dc_), TA_LEFT);
  EXPECT_EQ(GetTextColor(dc_), RGB(255, 0, 0));
  EXPECT_TRUE(DeleteObject(blue));  // selected: waits
  EXPECT_TRUE(RestoreDC(dc_, level));
  EXPECT_EQ(GetTextColor(dc_), RGB(0, 0, 0));
  EXPECT_EQ(GetBkMode(dc_), OPAQUE);
  EXPECT_FALSE(DeleteObject(blue));  // the restore let it go
  EXPECT_FALSE(RestoreDC(dc_, 1));   // nothing saved any more
  EXPECT_FALSE(RestoreDC(dc_, 0));
}

TEST_F(GdiTest, TextFollowsTheAlignmentAndTheBackgroundMode) {
  SetBkColor(dc_, RGB(0, 255, 0));
  EXPECT_EQ(SetTextAlign(dc_, TA_RIGHT), TA_LEFT);
  TextOut(dc_, 6, 0, "right", 5);
  SetTextAlign(dc_, TA_CENTER | TA_BOTTOM);
  TextOut(dc_, 8, 2, "mid", 3);  // the row above the reference point
  SetTextAlign(dc_, TA_UPDATECP);
  MoveToEx(dc_, 2, 3, nullptr);
  TextOut(dc_, 0, 0, "ab", 2);  // at the current position, which moves on
  TextOut(dc_, 0, 0, "cd", 2);
  SetBkMode(dc_, TRANSPARENT);
  SetTextAlign(dc_, TA_LEFT);
  TextOut(dc_, 0, 4, "clear", 5);
  const RECT clip{9, 4, 12, 5};
  ExtTextOut(dc_, 9, 4, ETO_CLIPPED, &clip, "clipped", 7, nullptr);
  EXPECT_EQ(Picture(14, 5),
            " right        \n"
            "       mid    \n"
            "              \n"
            "  abcd        \n"
            "clear    cli  ");
  EXPECT_EQ(session_.CellAt(1, 0).bg, ToCellColor(RGB(0, 255, 0)));
  EXPECT_EQ(session_.CellAt(0, 4).bg, ToCellColor(RGB(255, 255, 255)));
  TEXTMETRIC tm{};
  ASSERT_TRUE(GetTextMetrics(dc_, &tm));
  EXPECT_EQ(tm.tmHeight, 1);
  EXPECT_EQ(tm.tmAveCharWidth, 1);
  SIZE size{};
  ASSERT_TRUE(GetTextExtentPoint(dc_, "twelve chars", 12, &size));
  EXPECT_EQ(size.cx, 12);
  EXPECT_EQ(size.cy, 1);
}

TEST_F(GdiTest, DrawTextLaysOutLinesInItsRectangle) {
  struct Case {
    const char* text;
    UINT format;
    int height;
    const char* picture;  // the 10 x 3 cells of the rectangle
  } cases[] = {
      {"one\ntwo", DT_LEFT, 2, "one       \ntwo       \n          "},
      {"mid", DT_CENTER | DT_VCENTER | DT_SINGLELINE, 2, "          \n   mid    \n          "},
      {"end", DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, 3, "          \n          \n       end"},
      {"a few words to wrap", DT_WORDBREAK, 3, "a few     \nwords to  \nwrap      "},
      {"longerthanwide x", DT_WORDBREAK, 2, "longerthan\nx         \n          "},
      {"a\tb", DT_EXPANDTABS, 1, "a       b \n          \n          "},
      {"&File && more", 0, 1, "File & mor\n          \n          "},
      {"&File", DT_NOPREFIX, 1, "&File     \n          \n          "},
  };
  for (const Case& c : cases) {
    Clear();
    RECT r{0, 0, 10, 3};
    EXPECT_EQ(DrawText(dc_, c.text, -1, &r, c.format), c.height) << c.text;
    EXPECT_EQ(Picture(10, 3), c.picture) << c.text;
  }
  // The prefixed letter is underlined.
  Clear();
  RECT r{0, 0, 10, 3};
  DrawText(dc_, "E&xit", -1, &r, 0);
  Picture();
  EXPECT_TRUE(session_.CellAt(1, 0).attr & platform::display::kUnderline);
  EXPECT_FALSE(session_.CellAt(0, 0).attr & platform::display::kUnderline);
  // CALCRECT measures and draws nothing. Measured as the real API measures (under Wine, in
  // cells of the fixed font): a wrapped line keeps the blanks after it as far as the width
  // goes, a long word is not cut, a closing line break adds no row, no text is no row.
  struct Measure {
    const char* text;
    int width;
    UINT format;
    int cells, rows;
  } measures[] = {
      {"the quick brown fox Jumps over the a lazy dog", 16, DT_WORDBREAK, 16, 3},
      {"a few words to wrap", 10, DT_WORDBREAK, 9, 3},
      {"longerthanwide x", 10, DT_WORDBREAK, 14, 2},
      {"a  b   c", 3, DT_WORDBREAK, 3, 3},
      {"aaaa bbbb", 4, DT_WORDBREAK, 4, 2},
      {"aaaa bbbb", 5, DT_WORDBREAK, 5, 2},
      {"end ", 10, DT_WORDBREAK, 4, 1},
      {"one\ntwo three", 10, 0, 9, 2},
      {"x\ty", 10, DT_EXPANDTABS, 9, 1},
      {"&File && more", 20, 0, 11, 1},
      {"a\r\nb", 10, 0, 1, 2},
      {"a\n", 10, 0, 1, 1},
      {"", 10, DT_WORDBREAK, 0, 0},
  };
  for (const Measure& m : measures) {
    RECT measure{2, 1, 2 + m.width, 1};
    DrawText(dc_, m.text, -1, &measure, m.format | DT_CALCRECT);
    EXPECT_EQ(measure.right - measure.left, m.cells) << m.text;
    EXPECT_EQ(measure.bottom - measure.top, m.rows) << m.text;
  }
  EXPECT_EQ(Picture(10, 1), "Exit      ");
}

// No text to the end of the string is one empty line: a single line is measured a row high,
// others no row, and either answers a row's height. A count of 0 is nothing at all.
TEST_F(GdiTest, DrawTextOfNoTextAndOfNoCount) {
  struct Case {
    const char* text;
    int count;
    UINT format;
    int result;
    RECT after;
  } cases[] = {
      {"", -1, DT_CALCRECT, 1, {2, 1, 2, 1}},
      {"", -1, DT_CALCRECT | DT_SINGLELINE, 1, {2, 1, 2, 2}},
      {"", -1, 0, 1, {2, 1, 12, 4}},
      {"abc", 0, DT_CALCRECT, 0, {2, 1, 12, 4}},
      {"abc", 0, DT_SINGLELINE, 0, {2, 1, 12, 4}},
  };
  for (const Case& c : cases) {
    Clear();
    RECT r{2, 1, 12, 4};
    EXPECT_EQ(DrawText(dc_, c.text, c.count, &r, c.format), c.result)
        << "\"" << c.text << "\" count " << c.count << " format " << c.format;
    EXPECT_TRUE(r.left == c.after.left && r.top == c.after.top && r.right == c.after.right &&
                r.bottom == c.after.bottom)
        << "\"" << c.text << "\" count " << c.count << " format " << c.format << ": " << r.left
        << "," << r.top << "," << r.right << "," << r.bottom;
    EXPECT_EQ(Picture(10, 1), "          ");
  }
}

// GetDC(NULL) is the screen's context, which measures as a window's does; a context is released
// once, and a second release fails.
TEST_F(GdiTest, TheScreenHasAContextAndAContextIsReleasedOnce) {
  HDC screen = GetDC(nullptr);
  ASSERT_NE(screen, nullptr);
  TEXTMETRIC tm{};
  EXPECT_TRUE(GetTextMetrics(screen, &tm));
  EXPECT_EQ(tm.tmHeight, 1);
  EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
  EXPECT_EQ(ReleaseDC(nullptr, screen), 0);
  HDC other = GetDC(window_);
  EXPECT_EQ(ReleaseDC(window_, other), 1);
  EXPECT_EQ(ReleaseDC(window_, other), 0);
}

TEST_F(GdiTest, CellsSetReadFramedAndInverted) {
  EXPECT_EQ(SetPixel(dc_, 2, 1, RGB(10, 20, 30)), RGB(10, 20, 30));
  EXPECT_EQ(GetPixel(dc_, 2, 1), RGB(10, 20, 30));
  EXPECT_EQ(GetPixel(dc_, kWidth, 0), CLR_INVALID);  // outside the client area
  EXPECT_EQ(SetPixel(dc_, -1, 0, 0), CLR_INVALID);
  const RECT box{4, 0, 8, 3};
  EXPECT_EQ(FrameRect(dc_, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 1);
  EXPECT_EQ(GetPixel(dc_, 4, 0), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc_, 5, 1), RGB(255, 255, 255));
  EXPECT_TRUE(InvertRect(dc_, &box));
  EXPECT_EQ(GetPixel(dc_, 4, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc_, 5, 1), RGB(0, 0, 0));
  // A system colour's index + 1 is a brush of that colour.
  FillRect(dc_, &box, reinterpret_cast<HBRUSH>(COLOR_HIGHLIGHT + 1));
  EXPECT_EQ(GetPixel(dc_, 5, 1), GetSysColor(COLOR_HIGHLIGHT));
}

// One face for every font: a cell a character, of the set's printable range, digitized square.
TEST_F(GdiTest, TheTextMetricsDescribeACellACharacter) {
  TEXTMETRIC tm{};
  ASSERT_TRUE(GetTextMetrics(dc_, &tm));
  const struct {
    const char* field;
    long value, expected;
  } fields[] = {
      {"height", tm.tmHeight, 1},
      {"ascent", tm.tmAscent, 1},
      {"average width", tm.tmAveCharWidth, 1},
      {"widest", tm.tmMaxCharWidth, 1},
      {"aspect across", tm.tmDigitizedAspectX, tm.tmDigitizedAspectY},
      {"first", tm.tmFirstChar, 0x20},
      {"last", tm.tmLastChar, 0xFF},
      {"break", tm.tmBreakChar, ' '},
  };
  for (const auto& f : fields) EXPECT_EQ(f.value, f.expected) << f.field;
  EXPECT_GT(tm.tmDigitizedAspectY, 0);
}

// The stock objects' colours, and the classic scheme of the system colours until changed.
TEST_F(GdiTest, StockObjectsAndSystemColoursHaveTheirColours) {
  const struct {
    int stock;
    COLORREF colour;
  } brushes[] = {{WHITE_BRUSH, RGB(255, 255, 255)}, {LTGRAY_BRUSH, RGB(192, 192, 192)},
                 {GRAY_BRUSH, RGB(128, 128, 128)},  {DKGRAY_BRUSH, RGB(64, 64, 64)},
                 {BLACK_BRUSH, RGB(0, 0, 0)},       {WHITE_PEN, RGB(255, 255, 255)},
                 {BLACK_PEN, RGB(0, 0, 0)}};
  for (const auto& b : brushes) {
    HGDIOBJ object = GetStockObject(b.stock);
    LOGBRUSH brush{};
    LOGPEN pen{};
    if (b.stock < WHITE_PEN) {
      ASSERT_EQ(GetObject(object, sizeof brush, &brush), static_cast<int>(sizeof brush));
      EXPECT_EQ(brush.lbColor, b.colour) << b.stock;
    } else {
      ASSERT_EQ(GetObject(object, sizeof pen, &pen), static_cast<int>(sizeof pen));
      EXPECT_EQ(pen.lopnColor, b.colour) << b.stock;
    }
  }
  const COLORREF grey = RGB(192, 192, 192), white = RGB(255, 255, 255), black = RGB(0, 0, 0),
                 navy = RGB(0, 0, 128), shadow = RGB(128, 128, 128);
  const COLORREF scheme[] = {grey,   RGB(0, 128, 128),
                             navy,   white,
                             white,  white,
                             black,  black,
                             black,  white,
                             grey,   grey,
                             white,  navy,
                             white,  grey,
                             shadow, shadow,
                             black};
  for (int i = 0; i <= COLOR_BTNTEXT; ++i) EXPECT_EQ(GetSysColor(i), scheme[i]) << i;
}

TEST_F(GdiTest, BadHandlesGetTheFailureValues) {
  HDC bad = nullptr;
  RECT r{0, 0, 1, 1};
  POINT p{};
  TEXTMETRIC tm{};
  SIZE size{};
  EXPECT_FALSE(TextOut(bad, 0, 0, "x", 1));
  EXPECT_FALSE(LineTo(bad, 1, 1));
  EXPECT_FALSE(MoveToEx(bad, 1, 1, &p));
  EXPECT_FALSE(Rectangle(bad, 0, 0, 1, 1));
  EXPECT_FALSE(Ellipse(bad, 0, 0, 1, 1));
  EXPECT_EQ(DrawText(bad, "x", 1, &r, 0), 0);
  EXPECT_FALSE(GetTextMetrics(bad, &tm));
  EXPECT_FALSE(GetTextExtentPoint(bad, "x", 1, &size));
  EXPECT_FALSE(GetTextExtentPoint(dc_, nullptr, 1, &size));
  EXPECT_TRUE(GetTextExtentPoint(dc_, nullptr, 0, &size));
  EXPECT_EQ(GetStockObject(SYSTEM_FIXED_FONT + 1), nullptr);
  EXPECT_EQ(SetTextColor(bad, 0), CLR_INVALID);
  EXPECT_EQ(SetBkMode(bad, OPAQUE), 0);
  EXPECT_EQ(SetBkMode(dc_, 7), 0);
  EXPECT_EQ(SaveDC(bad), 0);
  EXPECT_EQ(SetPixel(bad, 0, 0, 0), CLR_INVALID);
  EXPECT_EQ(FillRect(dc_, &r, nullptr), 0);
  EXPECT_EQ(SelectObject(dc_, nullptr), nullptr);
  EXPECT_FALSE(DeleteObject(nullptr));
  // A context whose window is gone draws nowhere and fails nothing.
  HDC stale = GetDC(window_);
  DestroyWindow(window_);
  EXPECT_TRUE(TextOut(stale, 0, 0, "x", 1));
  EXPECT_TRUE(LineTo(stale, 3, 0));
  ReleaseDC(nullptr, stale);
  dc_ = nullptr;
}

}  // namespace
}  // namespace user_test

namespace user_test {
namespace {

TEST(SystemMetrics, CellsOfTheScreenAndItsParts) {
  platform::testing::Session session(70, 21);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 70);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 21);
  EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 1);
  EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 1);
  EXPECT_EQ(GetSystemMetrics(9999), 0);
}

TEST(WindowDc, CountsFromTheWindowsCornerAndDrawsOnlyInTheClientArea) {
  platform::testing::Session session;
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = "Framed";
  ASSERT_NE(RegisterClass(&wc), 0);
  HWND window = CreateWindow("Framed", "", WS_POPUP | WS_BORDER | WS_VISIBLE, 2, 3, 10, 5, nullptr,
                             nullptr, nullptr, nullptr);
  HDC dc = GetWindowDC(window);
  ASSERT_NE(dc, nullptr);
  TextOut(dc, 0, 1, "xyz", 3);  // its first cell falls on the border
  ReleaseDC(window, dc);
  EXPECT_EQ(session.Region(3, 4, 3, 1), "yz ");
  EXPECT_EQ(GetWindowDC(nullptr), nullptr);
}

}  // namespace
}  // namespace user_test
