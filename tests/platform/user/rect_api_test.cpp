// Rectangle arithmetic: intersections and unions by a table of cases, what an empty rectangle
// counts for, and the calls given no rectangle.
#include <windows.h>

#include <gtest/gtest.h>

namespace user_test {
namespace {

bool Same(const RECT& a, const RECT& b) {
  return EqualRect(&a, &b);
}

TEST(RectApi, IntersectionsAndUnions) {
  struct Case {
    RECT a, b;
    BOOL meets;
    RECT intersection;
    BOOL unites;
    RECT united;
  };
  const Case cases[] = {
      {{0, 0, 4, 4}, {2, 2, 6, 6}, TRUE, {2, 2, 4, 4}, TRUE, {0, 0, 6, 6}},
      {{0, 0, 4, 4}, {1, 1, 2, 2}, TRUE, {1, 1, 2, 2}, TRUE, {0, 0, 4, 4}},
      // Sides that only touch share no cell.
      {{0, 0, 4, 4}, {4, 0, 8, 4}, FALSE, {0, 0, 0, 0}, TRUE, {0, 0, 8, 4}},
      {{0, 0, 4, 4}, {0, 4, 4, 8}, FALSE, {0, 0, 0, 0}, TRUE, {0, 0, 4, 8}},
      // An empty one meets nothing and adds nothing, wherever it lies.
      {{0, 0, 4, 4}, {9, 9, 9, 20}, FALSE, {0, 0, 0, 0}, TRUE, {0, 0, 4, 4}},
      {{5, 5, 3, 8}, {1, 1, 2, 2}, FALSE, {0, 0, 0, 0}, TRUE, {1, 1, 2, 2}},
      {{5, 5, 3, 8}, {1, 1, 1, 2}, FALSE, {0, 0, 0, 0}, FALSE, {0, 0, 0, 0}},
      {{-3, -3, 1, 1}, {-1, -5, 0, 9}, TRUE, {-1, -3, 0, 1}, TRUE, {-3, -5, 1, 9}},
  };
  for (const Case& c : cases) {
    RECT out{7, 7, 7, 7};
    EXPECT_EQ(IntersectRect(&out, &c.a, &c.b), c.meets) << c.a.left << "," << c.b.left;
    EXPECT_TRUE(Same(out, c.intersection)) << c.a.left << "," << c.b.left;
    out = RECT{7, 7, 7, 7};
    EXPECT_EQ(UnionRect(&out, &c.a, &c.b), c.unites) << c.a.left << "," << c.b.left;
    EXPECT_TRUE(Same(out, c.united)) << c.a.left << "," << c.b.left;
  }
}

TEST(RectApi, SettingMovingAndTesting) {
  RECT r;
  SetRect(&r, 2, 3, 10, 7);
  EXPECT_FALSE(IsRectEmpty(&r));
  // The right and bottom sides lie outside.
  EXPECT_TRUE(PtInRect(&r, POINT{2, 3}));
  EXPECT_TRUE(PtInRect(&r, POINT{9, 6}));
  EXPECT_FALSE(PtInRect(&r, POINT{10, 6}));
  EXPECT_FALSE(PtInRect(&r, POINT{9, 7}));
  OffsetRect(&r, -2, 1);
  EXPECT_TRUE(Same(r, RECT{0, 4, 8, 8}));
  InflateRect(&r, 1, -2);
  EXPECT_TRUE(Same(r, RECT{-1, 6, 9, 6}));
  EXPECT_TRUE(IsRectEmpty(&r));  // no height left
  RECT copy{};
  EXPECT_TRUE(CopyRect(&copy, &r));
  EXPECT_TRUE(EqualRect(&copy, &r));
  SetRectEmpty(&copy);
  EXPECT_TRUE(Same(copy, RECT{0, 0, 0, 0}));

  // No rectangle: empty, equal to none, holding no point, and nothing written.
  EXPECT_TRUE(IsRectEmpty(nullptr));
  EXPECT_FALSE(EqualRect(&r, nullptr));
  EXPECT_FALSE(PtInRect(nullptr, POINT{0, 0}));
  EXPECT_FALSE(CopyRect(nullptr, &r));
  EXPECT_FALSE(IntersectRect(nullptr, &r, &r));
  EXPECT_FALSE(UnionRect(&copy, nullptr, &r));
  SetRect(nullptr, 1, 2, 3, 4);
  OffsetRect(nullptr, 1, 1);
  InflateRect(nullptr, 1, 1);
}

}  // namespace
}  // namespace user_test
