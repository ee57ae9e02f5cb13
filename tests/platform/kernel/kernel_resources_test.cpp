/*
 * Builds a resource image in memory, hands it to the kernel layer and checks what the Windows
 * resource calls and LoadIcon then give back. The image in use is state shared by the whole
 * process, so the fixture installs its own in SetUp, makes an instance to ask through, and puts
 * the default back in TearDown. Lookups go from a name or number to a resource handle, from there
 * to locked bytes, and from those to a parsed dialog or icon. Two tests stand outside the fixture:
 * one counts procedure instances, the other watches the generation number that tells whether the
 * image in use has changed.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "kernel/icon.h"
#include "kernel/module.h"
#include "kernel/proc_instance.h"
#include "res/resource_format.h"

namespace res = platform::res;
namespace kernel = platform::kernel;

namespace {

// Colour and mask follow different periods, 2 and 3, so one cannot pass for the other after a
// round trip. With a side of 16, pixel 16 begins the second row with colour 0, as pixel 0 does,
// but is opaque where pixel 0 is transparent.
res::IconImage Checkers(int side) {
  res::IconImage icon;
  icon.width = icon.height = side;
  icon.bitCount = 1;
  icon.palette = {0x000000, 0xFFFFFF};
  for (int i = 0; i < side * side; ++i) {
    icon.pixels.push_back(static_cast<uint8_t>(i % 2));
    icon.transparent.push_back(i % 3 == 0);
  }
  return icon;
}

// A small image of its own: two named dialogs, one named icon, a menu whose quoted name is no
// number, and a resource of a type the script named.
class KernelResources : public ::testing::Test {
 protected:
  // The parts are written before the image that holds them, and the icon's bits before its group,
  // because the group entry records their size.
  void SetUp() override {
    res::DialogTemplate dialog;
    dialog.caption = "First";
    std::vector<uint8_t> first = res::WriteDialog(dialog);
    dialog.caption = "Second";
    std::vector<uint8_t> second = res::WriteDialog(dialog);
    std::vector<uint8_t> bits = res::WriteIconImage(Checkers(16));
    // The closing 7 is the number under which the bits are stored as RT_ICON_ID below; the two
    // must agree for the group to lead to its picture.
    std::vector<uint8_t> group =
        res::WriteGroupIcon({{16, 16, 2, 1, 1, static_cast<uint32_t>(bits.size()), 7}});
    // Entries in the image carry numbers alone. This table ties names to them, so FIRSTBOX leads
    // to dialog 1 and TUNE to the type 0x7FFF.
    std::vector<uint8_t> names = res::WriteNameTable({{RT_DIALOG_ID, 1, "FIRSTBOX"},
                                                      {RT_DIALOG_ID, 2, "SECONDBOX"},
                                                      {RT_GROUP_ICON_ID, 3, "PIC"},
                                                      {RT_MENU_ID, 9, "#9TH"}},
                                                     {{0x7FFF, "TUNE"}});
    image_ = res::WriteImage({{RT_NAMETABLE_ID, 1, 0, names},
                              {RT_DIALOG_ID, 1, res::kMoveable, first},
                              {RT_DIALOG_ID, 2, res::kPreload, second},
                              {RT_MENU_ID, 9, 0, {1, 2, 3, 4}},
                              {RT_GROUP_ICON_ID, 3, 0, group},
                              {RT_ICON_ID, 7, 0, bits},
                              {0x7FFF, 5, 0, {5, 6}}});
    // If this fails, gtest skips the test body but still runs TearDown, with instance_ still null.
    ASSERT_TRUE(kernel::UseResourceImage(image_.data(), image_.size()));
    instance_ = kernel::CreateInstance();
  }
  void TearDown() override {
    kernel::DestroyInstance(instance_);
    kernel::UseResourceImage(nullptr, 0);
  }

  // Takes the whole path a program would: find, load, lock, measure, parse. The two bracketed
  // answers match no caption in the image, so a failed lookup can be told from bytes that do not
  // parse. Parsing comes before FreeResource because it reads the locked bytes.
  std::string CaptionOf(const char* name) {
    HRSRC found = FindResource(instance_, name, RT_DIALOG);
    if (found == nullptr) return "(not found)";
    HGLOBAL loaded = LoadResource(instance_, found);
    const auto* bytes = static_cast<const uint8_t*>(LockResource(loaded));
    res::DialogTemplate dialog;
    bool ok = bytes && res::ReadDialog(bytes, SizeofResource(instance_, found), dialog);
    FreeResource(loaded);
    return ok ? dialog.caption : "(unreadable)";
  }

  // Kept as a member so that the bytes given to the kernel by pointer last until TearDown has
  // withdrawn them.
  std::vector<uint8_t> image_;
  HINSTANCE instance_ = nullptr;
};

}  // namespace

TEST_F(KernelResources, FindsResourcesByNameIgnoringCaseOrByNumber) {
  struct Case {
    const char* name;
    const char* caption;
  };
  // FIRSTBOX2 and FIRSTBO show that the whole name must match, not a prefix. PIC and #3 do exist,
  // but as an icon group, so the type narrows the search too. 99999 is more than 16 bits can hold.
  const Case cases[] = {
      {"FIRSTBOX", "First"},
      {"firstbox", "First"},
      {"SecondBox", "Second"},
      {"#2", "Second"},
      {"#1", "First"},
      {"#3", "(not found)"},
      {"FIRSTBOX2", "(not found)"},
      {"FIRSTBO", "(not found)"},
      {"PIC", "(not found)"},
      {"#", "(not found)"},
      {"#99999", "(not found)"},
      {"#1x", "(not found)"},
      {"", "(not found)"},
  };
  for (const Case& c : cases) EXPECT_EQ(CaptionOf(c.name), c.caption) << "name \"" << c.name << '"';
  // The number travels in the pointer itself here, so this argument must not be read as text.
  EXPECT_EQ(CaptionOf(MAKEINTRESOURCE(2)), "Second");
  EXPECT_EQ(FindResource(instance_, nullptr, RT_DIALOG), nullptr);

  // The type may be given as # and its number as well: #4 is RT_MENU. The word MENU fails below
  // because the name table gives that type no name.
  HRSRC menu = FindResource(instance_, MAKEINTRESOURCE(9), "#4");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(SizeofResource(instance_, menu), 4u);
  EXPECT_EQ(static_cast<const uint8_t*>(LockResource(LoadResource(instance_, menu)))[3], 4);
  EXPECT_EQ(FindResource(instance_, MAKEINTRESOURCE(9), "MENU"), nullptr);
  EXPECT_EQ(FindResource(instance_, "#9th", RT_MENU), menu);  // not # and digits only: a name

  // A type the script named is found by its name, in any case, and by its number.
  for (const char* type : {"TUNE", "tune", "#32767"}) {
    // 32767 is 0x7FFF in decimal, so all three spellings reach the same two bytes.
    HRSRC tune = FindResource(instance_, MAKEINTRESOURCE(5), type);
    ASSERT_NE(tune, nullptr) << type;
    EXPECT_EQ(SizeofResource(instance_, tune), 2u) << type;
  }
  EXPECT_EQ(FindResource(instance_, MAKEINTRESOURCE(5), "TUNES"), nullptr);
}

TEST_F(KernelResources, HandlesNotFromTheImageGiveNothing) {
  int notAResource = 0;
  // A valid, non-null address that the kernel never gave out: a null check alone would not turn it
  // away.
  HRSRC bogus = reinterpret_cast<HRSRC>(&notAResource);
  EXPECT_EQ(LoadResource(instance_, bogus), nullptr);
  EXPECT_EQ(LockResource(reinterpret_cast<HGLOBAL>(&notAResource)), nullptr);
  EXPECT_EQ(SizeofResource(instance_, bogus), 0u);
  EXPECT_EQ(LockResource(nullptr), nullptr);

  // A handle found in an image that has since been replaced is no longer honoured.
  HRSRC old = FindResource(instance_, "FirstBox", RT_DIALOG);
  ASSERT_NE(old, nullptr);
  std::vector<uint8_t> other = res::WriteImage({{RT_MENU_ID, 1, 0, {}}});
  ASSERT_TRUE(kernel::UseResourceImage(other.data(), other.size()));
  EXPECT_EQ(LoadResource(instance_, old), nullptr);
  EXPECT_EQ(FindResource(instance_, "FirstBox", RT_DIALOG), nullptr);
}

TEST_F(KernelResources, DamagedImageIsRefusedAndTheOldOneKept) {
  std::vector<uint8_t> damaged = image_;
  damaged.resize(damaged.size() - 3);
  EXPECT_FALSE(kernel::UseResourceImage(damaged.data(), damaged.size()));
  // A name table that does not parse makes the whole image unusable.
  std::vector<uint8_t> badNames = res::WriteImage({{RT_NAMETABLE_ID, 1, 0, {50, 0}}});
  EXPECT_FALSE(kernel::UseResourceImage(badNames.data(), badNames.size()));
  // Both refusals must leave the earlier image in use, names included, which a lookup by name
  // shows.
  EXPECT_EQ(CaptionOf("firstbox"), "First");
}

TEST_F(KernelResources, LoadIconGivesTheGroupsImage) {
  HICON icon = LoadIcon(instance_, "pic");
  ASSERT_NE(icon, nullptr);
  // Asking again, in another case, gives the same handle and not a second icon.
  EXPECT_EQ(LoadIcon(instance_, "PIC"), icon);
  const res::IconImage* image = kernel::GetIconImage(icon);
  ASSERT_NE(image, nullptr);
  res::IconImage expected = Checkers(16);
  EXPECT_EQ(image->width, 16);
  EXPECT_EQ(image->pixels, expected.pixels);
  EXPECT_EQ(image->transparent, expected.transparent);

  EXPECT_EQ(LoadIcon(instance_, "FirstBox"), nullptr);  // a dialog, not an icon
  EXPECT_EQ(LoadIcon(instance_, "nothing"), nullptr);
  int notAnIcon = 0;
  EXPECT_EQ(kernel::GetIconImage(reinterpret_cast<HICON>(&notAnIcon)), nullptr);
  EXPECT_EQ(kernel::GetIconImage(nullptr), nullptr);

  HICON stock = LoadIcon(nullptr, IDI_APPLICATION);
  ASSERT_NE(stock, nullptr);
  ASSERT_NE(kernel::GetIconImage(stock), nullptr);
  // A window outline with its title bar, black on transparent.
  const res::IconImage& outline = *kernel::GetIconImage(stock);
  ASSERT_EQ(outline.width, 32);
  ASSERT_EQ(outline.height, 32);
  ASSERT_EQ(outline.transparent.size(), 32u * 32u);
  // Every pixel has colour 0, so the shape lies in the mask alone, and the drawing below is made
  // from that.
  ASSERT_EQ(outline.pixels, std::vector<uint8_t>(32 * 32, 0));
  std::string drawn;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) drawn += outline.transparent[y * 32 + x] ? '.' : '#';
    drawn += '\n';
  }
  // Each row is 32 wide: 2 + 28 + 2 for the edge, 3 + 26 + 3 for the sides.
  const std::string empty(32, '.'), edge = ".." + std::string(28, '#') + "..",
                                    side = "..#" + std::string(26, '.') + "#..";
  std::string outlined;
  for (int y = 0; y < 32; ++y) {
    // The first condition that holds decides: rows 0, 1, 30 and 31 are empty, 2 to 7 are the solid
    // title bar, 29 is the bottom edge, and 8 to 28 show only the two sides.
    outlined += (y < 2 || y > 29 ? empty : y <= 7 || y == 29 ? edge : side) + "\n";
  }
  EXPECT_EQ(drawn, outlined);

  // The image stays readable after its resource image is replaced.
  kernel::UseResourceImage(nullptr, 0);
  EXPECT_EQ(kernel::GetIconImage(icon)->width, 16);
}

namespace {
// Ignores its arguments, so the test can call it through the made instance with nulls and zeros.
INT_PTR CALLBACK SomeDialogProc(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}
}  // namespace

TEST(ProcInstances, AreCountedUntilFreed) {
  HINSTANCE instance = kernel::CreateInstance();
  // Counts are compared with this starting value, since other tests in the program may have left
  // some alive.
  const int before = kernel::LiveProcInstances();
  DLGPROC proc = SomeDialogProc;
  DLGPROC first = MakeProcInstance(proc, instance);
  DLGPROC second = MakeProcInstance(proc, instance);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first(nullptr, 0, 0, 0), FALSE);
  EXPECT_EQ(kernel::LiveProcInstances(), before + 2);
  FreeProcInstance(first);
  EXPECT_EQ(kernel::LiveProcInstances(), before + 1);
  FreeProcInstance(second);
  FreeProcInstance(second);  // one free too many changes nothing
  EXPECT_EQ(kernel::LiveProcInstances(), before);

  kernel::DestroyInstance(instance);
  // A destroyed instance and a null procedure are both refused, and neither refusal may raise the
  // count.
  EXPECT_EQ(MakeProcInstance(proc, instance), nullptr);
  EXPECT_EQ(MakeProcInstance(DLGPROC{}, kernel::CreateInstance()), nullptr);
  EXPECT_EQ(kernel::LiveProcInstances(), before);
}

// Every test session puts the embedded image back as it ends. When it is in place already that
// is no change: counted as one, every session made the program's icon again and kept it.
TEST(ResourceImages, PuttingBackTheImageInPlaceIsNoChange) {
  // Brings the default image into place whatever ran before, so the generation read next is a
  // known starting point.
  kernel::UseResourceImage(nullptr, 0);
  const unsigned before = kernel::ResourceImageGeneration();
  EXPECT_TRUE(kernel::UseResourceImage(nullptr, 0));
  EXPECT_EQ(kernel::ResourceImageGeneration(), before);

  std::vector<uint8_t> own = res::WriteImage({{RT_MENU_ID, 1, 0, {0, 0, 0, 0}}});
  ASSERT_TRUE(kernel::UseResourceImage(own.data(), own.size()));
  EXPECT_NE(kernel::ResourceImageGeneration(), before);
  const unsigned replaced = kernel::ResourceImageGeneration();
  EXPECT_TRUE(kernel::UseResourceImage(nullptr, 0));
  EXPECT_NE(kernel::ResourceImageGeneration(), replaced);
  // Menu 1 came with the replaced image and must be gone with it.
  EXPECT_EQ(kernel::FindModuleResource(RT_MENU_ID, "#1"), nullptr);
}
