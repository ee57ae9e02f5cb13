// Mapping modes over cells and the 16-bit calls that pack a point or a size in a DWORD: origins
// move the drawing, extents scale it, isotropic extents keep a unit square on cells twice as tall
// as wide, and the failure values for bad handles and extents.
#include <gtest/gtest.h>

#include <string>

#include "testing/session.h"

namespace user_test {
namespace {

using platform::testing::Session;

class GdiMappingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "Mapped";
    ASSERT_NE(RegisterClass(&wc), 0);
    window_ = CreateWindow("Mapped", "", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr,
                           nullptr, nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
    UpdateWindow(window_);
    dc_ = GetDC(window_);
    ASSERT_NE(dc_, nullptr);
  }
  void TearDown() override { ReleaseDC(window_, dc_); }
  std::string Picture(int width, int height) { return session_.Region(0, 0, width, height); }

  static constexpr int kWidth = 16, kHeight = 6;
  Session session_;
  HWND window_ = nullptr;
  HDC dc_ = nullptr;
};

int X(DWORD packed) {
  return static_cast<short>(LOWORD(packed));
}
int Y(DWORD packed) {
  return static_cast<short>(HIWORD(packed));
}

TEST_F(GdiMappingTest, PackedResultsGiveWhatWasThereBefore) {
  EXPECT_EQ(MoveTo(dc_, 3, 2), 0u);  // from the origin
  EXPECT_EQ(MoveTo(dc_, -1, 4), static_cast<DWORD>(MAKELONG(3, 2)));
  EXPECT_EQ(X(GetCurrentPosition(dc_)), -1);
  EXPECT_EQ(Y(GetCurrentPosition(dc_)), 4);
  EXPECT_EQ(GetTextExtent(dc_, "Hello", 5), static_cast<DWORD>(MAKELONG(5, 1)));
  EXPECT_EQ(GetMapMode(dc_), MM_TEXT);
  EXPECT_EQ(SetViewportOrg(dc_, 4, 1), 0u);
  EXPECT_EQ(OffsetViewportOrg(dc_, 1, 1), static_cast<DWORD>(MAKELONG(4, 1)));
  EXPECT_EQ(GetViewportOrg(dc_), static_cast<DWORD>(MAKELONG(5, 2)));
  EXPECT_EQ(SetWindowOrg(dc_, -2, 0), 0u);
  EXPECT_EQ(OffsetWindowOrg(dc_, 0, -3), static_cast<DWORD>(MAKELONG(-2, 0)));
  EXPECT_EQ(X(GetWindowOrg(dc_)), -2);
  EXPECT_EQ(Y(GetWindowOrg(dc_)), -3);
  // MM_TEXT keeps its extents at one by one, whatever is asked.
  EXPECT_EQ(SetWindowExt(dc_, 100, 100), static_cast<DWORD>(MAKELONG(1, 1)));
  EXPECT_EQ(GetWindowExt(dc_), static_cast<DWORD>(MAKELONG(1, 1)));
  EXPECT_EQ(SetViewportExt(dc_, 7, 7), static_cast<DWORD>(MAKELONG(1, 1)));
  EXPECT_EQ(GetViewportExt(dc_), static_cast<DWORD>(MAKELONG(1, 1)));
}

TEST_F(GdiMappingTest, OriginsMoveTheDrawingAndThePositionStaysLogical) {
  SetWindowOrg(dc_, 10, 10);
  SetViewportOrg(dc_, 2, 1);
  MoveTo(dc_, 10, 10);  // the cell at the viewport's origin
  LineTo(dc_, 14, 10);
  TextOut(dc_, 10, 12, "ab", 2);
  EXPECT_EQ(X(GetCurrentPosition(dc_)), 14);
  POINT p{14, 10};
  LPtoDP(dc_, &p, 1);
  EXPECT_EQ(p.x, 6);
  EXPECT_EQ(p.y, 1);
  EXPECT_EQ(Picture(7, 4),
            "       \n"
            "  ──── \n"
            "       \n"
            "  ab   ");
}

TEST_F(GdiMappingTest, AnisotropicExtentsScaleEachAxis) {
  EXPECT_EQ(SetMapMode(dc_, MM_ANISOTROPIC), MM_TEXT);
  SetWindowExt(dc_, 100, 100);
  SetViewportExt(dc_, 8, -4);  // y grows upwards from the bottom row
  SetViewportOrg(dc_, 0, 4);
  EXPECT_EQ(GetViewportExt(dc_), static_cast<DWORD>(MAKELONG(8, -4)));
  struct Case {
    POINT logical, cells;
  };
  const Case cases[] = {
      {{0, 0}, {0, 4}},  {{100, 100}, {8, 0}}, {{50, 25}, {4, 3}},
      {{6, 12}, {0, 4}}, {{7, 13}, {1, 3}},  // rounded half up, as the real mapping rounds
  };
  for (const Case& c : cases) {
    POINT p = c.logical;
    ASSERT_TRUE(LPtoDP(dc_, &p, 1));
    EXPECT_EQ(p.x, c.cells.x) << c.logical.x << "," << c.logical.y;
    EXPECT_EQ(p.y, c.cells.y) << c.logical.x << "," << c.logical.y;
  }
  POINT back[] = {{8, 0}, {4, 2}};
  ASSERT_TRUE(DPtoLP(dc_, back, 2));
  EXPECT_EQ(back[0].x, 100);
  EXPECT_EQ(back[0].y, 100);
  EXPECT_EQ(back[1].x, 50);
  EXPECT_EQ(back[1].y, 50);
  // A rectangle given upside down in logical units still covers its cells.
  Rectangle(dc_, 0, 100, 75, 25);
  // A text is measured in logical units.
  EXPECT_EQ(GetTextExtent(dc_, "ab", 2), static_cast<DWORD>(MAKELONG(25, 25)));
  EXPECT_EQ(Picture(8, 4),
            "┌────┐  \n"
            "│    │  \n"
            "└────┘  \n"
            "        ");
}

TEST_F(GdiMappingTest, IsotropicExtentsKeepAUnitAsLongAcrossAsDown) {
  SetMapMode(dc_, MM_ISOTROPIC);
  SetWindowExt(dc_, 100, 100);
  SetViewportExt(dc_, 20, 20);
  // A cell is twice as tall as wide: the same length down takes half the cells.
  EXPECT_EQ(GetViewportExt(dc_), static_cast<DWORD>(MAKELONG(20, 10)));
  SetViewportExt(dc_, 4, 40);
  EXPECT_EQ(GetViewportExt(dc_), static_cast<DWORD>(MAKELONG(4, 2)));
  // Back to MM_TEXT: the extents are one by one again.
  EXPECT_EQ(SetMapMode(dc_, MM_TEXT), MM_ISOTROPIC);
  EXPECT_EQ(GetWindowExt(dc_), static_cast<DWORD>(MAKELONG(1, 1)));
}

TEST_F(GdiMappingTest, SavedStatesKeepTheMappingAndBadInputFails) {
  const int saved = SaveDC(dc_);
  SetMapMode(dc_, MM_ANISOTROPIC);
  SetViewportOrg(dc_, 3, 3);
  // A zero extent is refused and changes nothing.
  EXPECT_EQ(SetWindowExt(dc_, 0, 5), 0u);
  EXPECT_EQ(GetWindowExt(dc_), static_cast<DWORD>(MAKELONG(1, 1)));
  EXPECT_FALSE(SetViewportExtEx(dc_, 5, 0, nullptr));
  EXPECT_TRUE(RestoreDC(dc_, saved));
  EXPECT_EQ(GetMapMode(dc_), MM_TEXT);
  EXPECT_EQ(GetViewportOrg(dc_), 0u);

  EXPECT_EQ(SetMapMode(dc_, 2), 0);  // a metric mode: not over cells
  EXPECT_EQ(SetMapMode(dc_, 0), 0);
  HDC bad = nullptr;
  POINT p{};
  EXPECT_EQ(SetMapMode(bad, MM_TEXT), 0);
  EXPECT_EQ(GetMapMode(bad), 0);
  EXPECT_EQ(MoveTo(bad, 1, 1), 0u);
  EXPECT_EQ(GetCurrentPosition(bad), 0u);
  EXPECT_EQ(GetTextExtent(bad, "x", 1), 0u);
  EXPECT_EQ(SetViewportOrg(bad, 1, 1), 0u);
  EXPECT_EQ(GetWindowExt(bad), 0u);
  EXPECT_FALSE(LPtoDP(bad, &p, 1));
  EXPECT_FALSE(DPtoLP(dc_, nullptr, 1));
  EXPECT_TRUE(DPtoLP(dc_, nullptr, 0));  // no points: nothing to convert, and no failure
  EXPECT_TRUE(LPtoDP(dc_, nullptr, 0));
  EXPECT_FALSE(GetViewportOrgEx(dc_, nullptr));
}

}  // namespace
}  // namespace user_test
