// Polygons and their fill rules, chords, flood fills, the focus frame, the dotted and dashed pens,
// the nearest colour, and fonts as the cells' attributes, on a window's cells.
#include <gtest/gtest.h>

#include <string>

#include "testing/session.h"

namespace user_test {
namespace {

using platform::testing::Session;

// Draws through a window's device context and checks the outcome in two ways: GetPixel and the
// return values on the GDI side, the characters and attributes of the cells on the session's side.
// The fixture opens a white borderless window at the screen's corner, so a drawing coordinate and
// a session cell have the same numbers. The tests share dc_, which Picture replaces, so a pen,
// brush or font chosen before that call has to be selected again for later drawing.
constexpr COLORREF kWhite = RGB(255, 255, 255), kGrey = RGB(128, 128, 128);

class FiguresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "Canvas";
    ASSERT_NE(RegisterClass(&wc), 0);
    window_ = CreateWindow("Canvas", "", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr,
                           nullptr, nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
    // Paints the white background now, so that no pending erase can later wipe out what a test has
    // drawn.
    UpdateWindow(window_);
    dc_ = GetDC(window_);
    ASSERT_NE(dc_, nullptr);
  }
  void TearDown() override { ReleaseDC(window_, dc_); }
  // Takes a fresh context before reading, so dc_ is back at its default objects and modes
  // afterwards.
  std::string Picture(int width = kWidth, int height = kHeight) {
    ReleaseDC(window_, dc_);
    dc_ = GetDC(window_);
    return session_.Region(0, 0, width, height);
  }

  static constexpr int kWidth = 14, kHeight = 6;
  // As a member, the session exists before SetUp makes its first window call and outlives
  // TearDown.
  Session session_;
  HWND window_ = nullptr;
  HDC dc_ = nullptr;
};

TEST_F(FiguresTest, PolygonsCloseTheirOutlineAndFillByTheirRule) {
  SelectObject(dc_, GetStockObject(NULL_BRUSH));
  // The corners themselves are drawn: x from 1 to 5 makes five columns, y from 0 to 3 four rows.
  // The left side is not listed, since Polygon closes the figure.
  const POINT box[] = {{1, 0}, {5, 0}, {5, 3}, {1, 3}};
  EXPECT_TRUE(Polygon(dc_, box, 4));
  EXPECT_EQ(Picture(7, 4),
            " ┌───┐ \n"
            " │   │ \n"
            " │   │ \n"
            " └───┘ ");
  // The count decides, not the array: a single point makes no figure.
  EXPECT_FALSE(Polygon(dc_, box, 1));
  // Two rectangles that overlap, wound the same way: the overlap is inside by the winding rule
  // only.
  const POINT both[] = {{0, 0}, {6, 0}, {6, 4}, {0, 4}, {2, 1}, {10, 1}, {10, 5}, {2, 5}};
  // Splits the eight points of both into two figures of four.
  const INT counts[] = {4, 4};
  SelectObject(dc_, GetStockObject(GRAY_BRUSH));
  struct Case {
    int mode;
    COLORREF overlap;
  };
  for (const Case& c : {Case{ALTERNATE, kWhite}, Case{WINDING, kGrey}}) {
    SCOPED_TRACE(c.mode);
    const RECT all{0, 0, kWidth, kHeight};
    // Without this, the grey left by the ALTERNATE round would satisfy the single-rectangle checks
    // of the WINDING round even if nothing were drawn.
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EXPECT_NE(SetPolyFillMode(dc_, c.mode), 0);
    EXPECT_EQ(GetPolyFillMode(dc_), c.mode);
    EXPECT_TRUE(PolyPolygon(dc_, both, counts, 2));
    // A ray to the right from (4, 2) crosses the sides at x = 6 and x = 10. Two crossings are
    // even, so ALTERNATE leaves the cell out; both sides run the same way, so the winding number
    // is 2 and WINDING fills it.
    EXPECT_EQ(GetPixel(dc_, 4, 2), c.overlap);
    EXPECT_EQ(GetPixel(dc_, 1, 2), kGrey);  // the first alone
    EXPECT_EQ(GetPixel(dc_, 8, 3), kGrey);  // the second alone
    EXPECT_EQ(GetPixel(dc_, 12, 2), kWhite);
  }
  EXPECT_EQ(SetPolyFillMode(dc_, 3), 0);
}

TEST_F(FiguresTest, AChordFillsTheArcsSideOfItsLine) {
  SelectObject(dc_, GetStockObject(GRAY_BRUSH));
  // From the right end to the left one, counter-clockwise: the upper half.
  EXPECT_TRUE(Chord(dc_, 0, 0, 13, 6, 13, 3, 0, 3));
  // Both radial ends lie on row 3, so the chord runs level through the middle: row 1 is on the
  // arc's side, row 4 beyond the line.
  EXPECT_EQ(GetPixel(dc_, 6, 1), kGrey);
  EXPECT_EQ(GetPixel(dc_, 6, 4), kWhite);
  EXPECT_EQ(GetPixel(dc_, 6, 3), RGB(0, 0, 0));  // the chord's line
}

TEST_F(FiguresTest, FloodFillsStopAtTheBorderOrKeepToTheSurface) {
  SelectObject(dc_, GetStockObject(WHITE_BRUSH));
  // The right and bottom edges are exclusive: the border takes columns 0 and 7 and rows 0 and 4,
  // which leaves columns 1 to 6 and rows 1 to 3 inside.
  Rectangle(dc_, 0, 0, 8, 5);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  SelectObject(dc_, red);
  EXPECT_TRUE(FloodFill(dc_, 3, 2, RGB(0, 0, 0)));
  // This cell and the next are opposite inner corners, so the fill has spread from (3, 2) through
  // the whole inside.
  EXPECT_EQ(GetPixel(dc_, 1, 1), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc_, 6, 3), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc_, 0, 2), RGB(0, 0, 0));      // the border stays
  EXPECT_EQ(GetPixel(dc_, 10, 2), kWhite);           // outside it nothing
  EXPECT_FALSE(FloodFill(dc_, 0, 0, RGB(0, 0, 0)));  // a start on the border fills nothing
  SelectObject(dc_, blue);
  // Here the colour names what to fill over, not where to stop, so the red left by the first fill
  // is the surface.
  EXPECT_TRUE(ExtFloodFill(dc_, 2, 2, RGB(255, 0, 0), FLOODFILLSURFACE));
  EXPECT_EQ(GetPixel(dc_, 6, 1), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(dc_, 10, 2), kWhite);
  // The start cell is white, not the red asked for, so there is no surface to fill.
  EXPECT_FALSE(ExtFloodFill(dc_, 10, 2, RGB(255, 0, 0), FLOODFILLSURFACE));
  EXPECT_FALSE(ExtFloodFill(dc_, 2, 2, RGB(255, 0, 0), 7));
  EXPECT_FALSE(FloodFill(dc_, 40, 2, 0));
  // Lets go of the blue brush first, as a selected object is not freed until it is deselected.
  SelectObject(dc_, GetStockObject(WHITE_BRUSH));
  DeleteObject(red);
  DeleteObject(blue);
}

TEST_F(FiguresTest, TheFocusFrameInvertsItsCellsAndTwiceLeavesNothing) {
  TextOut(dc_, 0, 1, "focus here", 10);
  const std::string before = Picture();
  // Right and bottom are exclusive, so the frame runs along columns 1 to 6 and rows 0 to 2, and
  // (6, 2) is its last corner.
  const RECT frame{1, 0, 7, 3};
  DrawFocusRect(dc_, &frame);
  EXPECT_EQ(GetPixel(dc_, 1, 0), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc_, 6, 2), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc_, 3, 1), kWhite);  // the inside is left alone
  EXPECT_EQ(Picture(), before);            // the characters stay
  // The "o" of "focus" lies on the frame's left edge: its black text turns white along with the
  // inverted background.
  EXPECT_EQ(session_.CellAt(1, 1).fg, 0xFFFFFFu);
  DrawFocusRect(dc_, &frame);
  EXPECT_EQ(Picture(), before);
  EXPECT_EQ(session_.CellAt(1, 1).fg, 0u);
  EXPECT_EQ(session_.CellAt(1, 0).bg, 0xFFFFFFu);
}

TEST_F(FiguresTest, ThinFramesAreStraightAndDashesHaveTheirDots) {
  // A dotted frame one cell wide, as beside a grid of text: a straight column, top to bottom.
  HPEN dotted = CreatePen(PS_DOT, 1, RGB(0, 0, 128));
  SelectObject(dc_, dotted);
  SelectObject(dc_, GetStockObject(NULL_BRUSH));
  // One column wide, so the left and right sides fall on the same cells, column 12.
  Rectangle(dc_, 12, 0, 13, 6);
  Rectangle(dc_, 0, 5, 6, 6);
  HPEN dashDot = CreatePen(PS_DASHDOT, 1, 0), dashDotDot = CreatePen(PS_DASHDOTDOT, 1, 0);
  SelectObject(dc_, dashDot);
  MoveToEx(dc_, 0, 0, nullptr);
  // The end point is not drawn, so the line has six cells: three rounds of dash and dot here, two
  // of dash and two dots below.
  LineTo(dc_, 6, 0);
  SelectObject(dc_, dashDotDot);
  MoveToEx(dc_, 0, 1, nullptr);
  LineTo(dc_, 6, 1);
  EXPECT_EQ(Picture(),
            "╌·╌·╌·      · \n"
            "╌··╌··      · \n"
            "            · \n"
            "            · \n"
            "            · \n"
            "······      · ");
  SelectObject(dc_, GetStockObject(BLACK_PEN));
  for (HPEN pen : {dotted, dashDot, dashDotDot}) DeleteObject(pen);
}

TEST_F(FiguresTest, TheNearestColourIsTheOneTheContextHolds) {
  EXPECT_EQ(GetNearestColor(dc_, RGB(1, 2, 3)), RGB(1, 2, 3));
  HDC memory = CreateCompatibleDC(dc_);  // its one-pixel bitmap is monochrome
  // A monochrome context holds black and white only, so a colour goes to the nearer one: 200 in
  // each channel is close to white, while 90, 20, 200 averages about 103 and goes to black.
  EXPECT_EQ(GetNearestColor(memory, RGB(200, 200, 200)), kWhite);
  EXPECT_EQ(GetNearestColor(memory, RGB(90, 20, 200)), RGB(0, 0, 0));
  DeleteDC(memory);
  EXPECT_EQ(GetNearestColor(nullptr, 0), CLR_INVALID);
}

TEST_F(FiguresTest, AFontDrawsInTheAttributesItAsksFor) {
  using platform::display::kBold, platform::display::kItalic, platform::display::kStrikeOut,
      platform::display::kUnderline;
  struct Case {
    const char* what;
    int weight;
    BYTE italic, underline, strikeOut;
    uint8_t attributes;
  };
  const Case cases[] = {
      {"normal", FW_NORMAL, 0, 0, 0, 0},
      {"semi-bold is not bold yet", FW_SEMIBOLD, 0, 0, 0, 0},
      {"bold", FW_BOLD, 0, 0, 0, kBold},
      {"heavy, italic", FW_HEAVY, 1, 0, 0, kBold | kItalic},
      {"underlined and struck out", FW_LIGHT, 0, 1, 1, kUnderline | kStrikeOut},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HFONT font = CreateFont(1, 1, 0, 0, c.weight, c.italic, c.underline, c.strikeOut, ANSI_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                            FIXED_PITCH | FF_MODERN, "Caption");
    ASSERT_NE(font, nullptr);
    HGDIOBJ old = SelectObject(dc_, font);
    TextOut(dc_, 0, 0, "Ab", 2);
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(dc_, &tm));
    // The metrics tell the weight as drawn, in two steps: FW_SEMIBOLD and FW_LIGHT come back as
    // FW_NORMAL, FW_HEAVY as FW_BOLD.
    EXPECT_EQ(tm.tmWeight, c.weight >= FW_BOLD ? FW_BOLD : FW_NORMAL);
    EXPECT_EQ(tm.tmItalic, c.italic);
    EXPECT_EQ(tm.tmUnderlined, c.underline);
    EXPECT_EQ(tm.tmStruckOut, c.strikeOut);
    EXPECT_EQ(tm.tmHeight, 1);
    char face[LF_FACESIZE] = {};
    EXPECT_EQ(GetTextFace(dc_, sizeof face, face), 7);
    EXPECT_STREQ(face, "Caption");
    LOGFONT described{};
    EXPECT_EQ(GetObject(font, sizeof described, &described), static_cast<int>(sizeof described));
    // The font object, unlike the metrics, keeps the weight it was created with.
    EXPECT_EQ(described.lfWeight, c.weight);
    Picture();
    EXPECT_EQ(session_.CellAt(1, 0).attr, c.attributes);
    SelectObject(dc_, old);
    DeleteObject(font);
  }
  // The stock fonts answer with their own faces.
  SelectObject(dc_, GetStockObject(ANSI_FIXED_FONT));
  // Room for three characters and the terminating null, so the name is cut short.
  char face[4] = {};
  EXPECT_EQ(GetTextFace(dc_, sizeof face, face), 3);
  EXPECT_STREQ(face, "Cou");
  // Without a buffer the answer is the size needed, terminating null included; with one it is the
  // characters copied, without the null.
  EXPECT_EQ(GetTextFace(dc_, 0, nullptr), 8);
  EXPECT_EQ(CreateFontIndirect(nullptr), nullptr);
}

}  // namespace
}  // namespace user_test
