/*
 * Checks the writers and readers of the resource records against each other and against damage.
 * For the main record kinds a value is built in memory, written to bytes, read back and compared
 * field by field; then each shorter prefix and a set of single-byte changes must be refused. A few
 * tests also pin bytes at fixed offsets, since a writer and a reader that shared one mistake would
 * still agree. The sample builders feed both the round trips and the random damage test, so a
 * change to a sample moves both. The last test builds its bitmap bytes by hand and uses no writer.
 */
#include "res/resource_format.h"

#include "res/dib_format.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

namespace res = platform::res;

namespace {

// The items cover the cases a record can hold: a negative y, the id 0xFFFF, an empty text, extra
// bytes, and a class named by a string of its own. DS_SETFONT must stay in the style, as the font
// fields are stored only with it.
res::DialogTemplate SampleDialog() {
  res::DialogTemplate d;
  d.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT;
  d.x = 20;
  d.y = -3;
  d.cx = 267;
  d.cy = 120;
  d.menuName = "MENU";
  d.caption = "How to Compile and Link ";
  d.pointSize = 8;
  d.faceName = "Helv";
  d.items.push_back(
      {6, 41, 65, 9, 0xFFFF, WS_CHILD | WS_VISIBLE | SS_LEFT, "static", "from the directory:", {}});
  d.items.push_back({17, 32, 36, 12, 1024, WS_CHILD | WS_BORDER, "edit", "", {}});
  d.items.push_back({71, 67, 32, 14, 1028, BS_DEFPUSHBUTTON, "button", "Ok", {1, 2, 3}});
  d.items.push_back({1, 2, 3, 4, 5, 0, "MyOwnClass", "x", {}});
  return d;
}

// The bar holds a popup, and that popup ends in a second one, so the tests go through nested
// levels and also through plain items that follow a finished popup. Popups have the id 0 here.
std::vector<res::MenuItem> SampleMenu() {
  res::MenuItem file{MF_POPUP, 0, "&File", {{0, 768, "&Exit", {}}, {0, 256, "A&bout", {}}}};
  res::MenuItem nested{MF_POPUP, 0, "&More", {{MF_GRAYED, 7, "Deep", {}}}};
  file.items.push_back(nested);
  return {file, {0, 512, "&Make Program", {}}, {MF_CHECKED, 336, "&Author", {}}};
}

// Pixels and mask are laid out row by row from the top, so pixel (x, y) is at index y * width + x
// in both. The modulo keeps each index inside the palette of 1 << bitCount entries.
res::IconImage SampleIcon(int bitCount, int width, int height) {
  res::IconImage icon;
  icon.width = width;
  icon.height = height;
  icon.bitCount = bitCount;
  int colors = 1 << bitCount;
  // The mask keeps a colour to 24 bits. It matters only for the last entry at 8 bits a pixel: 255
  // * 0x010203 is 0x010100FD, which becomes 0x0100FD.
  for (int i = 0; i < colors; ++i)
    icon.palette.push_back((0x010203u * static_cast<uint32_t>(i)) & 0xFFFFFF);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      icon.pixels.push_back(static_cast<uint8_t>((x * 7 + y * 3) % colors));
      icon.transparent.push_back((x + 2 * y) % 3 == 0);
    }
  }
  return icon;
}

// Walks both trees in step, one call for each level. ASSERT_EQ leaves only the current call, so a
// level of unequal length is not indexed past its end while the levels above go on comparing.
void ExpectSameMenu(const std::vector<res::MenuItem>& a, const std::vector<res::MenuItem>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(a[i].text);
    EXPECT_EQ(a[i].flags, b[i].flags);
    EXPECT_EQ(a[i].id, b[i].id);
    EXPECT_EQ(a[i].text, b[i].text);
    ExpectSameMenu(a[i].items, b[i].items);
  }
}

// Every cut of a well-formed record must be refused without reading past the cut: ASan sees any
// read beyond, since each cut is copied into a buffer of exactly its size.
void ExpectEveryCutRefused(const std::vector<uint8_t>& bytes,
                           const std::function<bool(const uint8_t*, std::size_t)>& read,
                           std::size_t validCut = static_cast<std::size_t>(-1)) {
  // The loop stops one short of the whole record, which is valid. The default validCut is the
  // largest size_t, which n does not reach, so nothing is skipped unless the caller names a
  // length.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    if (n == validCut) continue;
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    // An empty vector may give a null data(). For n = 0 the reader gets a real address with the
    // size 0, so what is tested is the length alone.
    const uint8_t* p = n ? cut.data() : bytes.data();
    EXPECT_FALSE(read(p, n)) << "accepted the first " << n << " of " << bytes.size() << " bytes";
  }
}

}  // namespace

TEST(ResourceFormat, ImageRoundTripsAndRefusesDamage) {
  // The resources share a number under different types and a type under different numbers, since
  // only the pair identifies one. The empty one and the one of 300 bytes test a size of zero and a
  // size that needs more than one byte.
  std::vector<res::Resource> in = {
      {RT_DIALOG_ID, 1, res::kMoveable | res::kPure | res::kDiscardable, {1, 2, 3}},
      {RT_DIALOG_ID, 4, res::kPreload, {}},
      {RT_MENU_ID, 1, 0, std::vector<uint8_t>(300, 0xAB)}};
  std::vector<uint8_t> bytes = res::WriteImage(in);
  std::vector<res::Resource> out;
  std::string error;
  ASSERT_TRUE(res::ReadImage(bytes.data(), bytes.size(), out, error)) << error;
  ASSERT_EQ(out.size(), in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    EXPECT_EQ(out[i].type, in[i].type);
    EXPECT_EQ(out[i].number, in[i].number);
    EXPECT_EQ(out[i].flags, in[i].flags);
    EXPECT_EQ(out[i].data, in[i].data);
  }

  // Cuts that fall exactly between two resources are included, so whole resources without the end
  // mark do not make an image.
  ExpectEveryCutRefused(
      bytes, [&](const uint8_t* p, std::size_t n) { return res::ReadImage(p, n, out, error); });

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> trailing = bytes;
  trailing.push_back(0);
  std::vector<uint8_t> badMagic = bytes;
  badMagic[0] = 'X';
  std::vector<uint8_t> hugeSize = res::WriteImage({{RT_MENU_ID, 1, 0, {9}}});
  // Eight bytes come before the first resource and six before its size, so index 17 is the fourth
  // byte of the size. The stored size 1 becomes 0xFF000001; adding that to an offset in 32 bits
  // could wrap round and seem to fit.
  hugeSize[8 + 6 + 3] = 0xFF;  // the size's high byte
  const Case cases[] = {
      {"bytes after the end mark", trailing},
      {"wrong magic", badMagic},
      {"a resource stored twice", res::WriteImage({{5, 1, 0, {}}, {5, 1, 0, {}}})},
      {"a size beyond the image", hugeSize},
  };
  for (const Case& c : cases) {
    // Cleared each time so that a message left by the case before cannot pass for this one's. out
    // is not cleared here: leaving it empty after a refusal is the reader's duty.
    error.clear();
    EXPECT_FALSE(res::ReadImage(c.bytes.data(), c.bytes.size(), out, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_TRUE(out.empty()) << c.what;
  }
}

TEST(ResourceFormat, NameTableRoundTripsAndRefusesDamage) {
  std::vector<res::NameEntry> in = {{RT_GROUP_ICON_ID, 1, "SKELMINT"}, {RT_DIALOG_ID, 6, "X"}};
  std::vector<uint8_t> bytes = res::WriteNameTable(in);
  std::vector<res::NameEntry> out;
  ASSERT_TRUE(res::ReadNameTable(bytes.data(), bytes.size(), out));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].type, RT_GROUP_ICON_ID);
  EXPECT_EQ(out[0].number, 1);
  EXPECT_EQ(out[0].name, "SKELMINT");
  EXPECT_EQ(out[1].name, "X");
  // Layout of one entry: size word, type and number with their high bits set, empty type name.
  const std::vector<uint8_t> first = {16,  0,   14,  0x80, 1,   0x80, 0,   'S',
                                      'K', 'E', 'L', 'M',  'I', 'N',  'T', 0};
  // The size counts itself: 2 for the size, 2 for the type, 2 for the number, 1 for the empty type
  // name, 8 letters and the closing zero make 16. Type 14 with its high bit is 0x800E, stored low
  // byte first.
  EXPECT_TRUE(std::equal(first.begin(), first.end(), bytes.begin()));

  ExpectEveryCutRefused(
      bytes, [&](const uint8_t* p, std::size_t n) { return res::ReadNameTable(p, n, out); });

  struct Case {
    const char* what;
    std::size_t at;
    uint8_t value;
  };
  // Offsets are into the first entry. The smallest entry has 8 bytes, six for the words and a zero
  // for each of two empty strings, so 7 is one short. With a size of 10 the name starting at byte
  // 7 has three bytes and no closing zero.
  const Case cases[] = {
      {"entry size beyond the table", 0, 200},  {"entry size too small for its fields", 0, 7},
      {"name runs past its entry", 0, 10},      {"type without its high bit", 3, 0x00},
      {"number without its high bit", 5, 0x00}, {"a type given by name", 6, 'A'},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> damaged = bytes;
    damaged[c.at] = c.value;
    EXPECT_FALSE(res::ReadNameTable(damaged.data(), damaged.size(), out)) << c.what;
  }
}

TEST(ResourceFormat, DialogRoundTripsAndRefusesDamage) {
  for (bool withFont : {true, false}) {
    SCOPED_TRACE(withFont ? "with font" : "without font");
    res::DialogTemplate in = SampleDialog();
    // The point size and the face name stay set in the input, which shows that the style bit alone
    // decides whether they are written. Without it they read back as 0 and an empty name.
    if (!withFont) in.style &= ~static_cast<uint32_t>(DS_SETFONT);
    std::vector<uint8_t> bytes = res::WriteDialog(in);
    res::DialogTemplate out;
    ASSERT_TRUE(res::ReadDialog(bytes.data(), bytes.size(), out));
    EXPECT_EQ(out.style, in.style);
    EXPECT_EQ(out.x, in.x);
    EXPECT_EQ(out.y, in.y);
    EXPECT_EQ(out.cx, in.cx);
    EXPECT_EQ(out.cy, in.cy);
    EXPECT_EQ(out.menuName, in.menuName);
    EXPECT_EQ(out.caption, in.caption);
    EXPECT_EQ(out.pointSize, withFont ? 8 : 0);
    EXPECT_EQ(out.faceName, withFont ? "Helv" : "");
    ASSERT_EQ(out.items.size(), in.items.size());
    for (std::size_t i = 0; i < in.items.size(); ++i) {
      const res::DialogItem &a = in.items[i], &b = out.items[i];
      SCOPED_TRACE(a.className);
      EXPECT_EQ(b.x, a.x);
      EXPECT_EQ(b.y, a.y);
      EXPECT_EQ(b.cx, a.cx);
      EXPECT_EQ(b.cy, a.cy);
      EXPECT_EQ(b.id, a.id);
      EXPECT_EQ(b.style, a.style);
      EXPECT_EQ(b.className, a.className);
      EXPECT_EQ(b.text, a.text);
      EXPECT_EQ(b.extra, a.extra);
    }
    ExpectEveryCutRefused(
        bytes, [&](const uint8_t* p, std::size_t n) { return res::ReadDialog(p, n, out); });
  }

  // An item's extra bytes are counted in one byte: past 255 only the first 255 are kept.
  for (std::size_t extra : {255u, 256u, 300u}) {
    res::DialogTemplate d;
    std::vector<uint8_t> data(extra);
    // The pattern does not repeat within 256 bytes, so bytes kept from the wrong place would show
    // in the comparison.
    for (std::size_t i = 0; i < extra; ++i) data[i] = static_cast<uint8_t>(i * 7);
    d.items.push_back({0, 0, 1, 1, 1, 0, "button", "b", data});
    // This item shows that the surplus is left out of the record. If the 256th byte were written
    // after a count of 255, reading would go on from that byte and this item would come out wrong.
    d.items.push_back({0, 1, 1, 1, 2, 0, "static", "s", {}});
    std::vector<uint8_t> written = res::WriteDialog(d);
    res::DialogTemplate back;
    ASSERT_TRUE(res::ReadDialog(written.data(), written.size(), back)) << extra;
    ASSERT_EQ(back.items.size(), 2u) << extra;
    EXPECT_EQ(back.items[0].extra, std::vector<uint8_t>(data.begin(), data.begin() + 255)) << extra;
    EXPECT_EQ(back.items[1].text, "s") << extra;
  }

  // A predefined class is one byte; a byte above the known ones is no class at all.
  res::DialogTemplate one;
  // In upper case on purpose: the class must be recognised whatever its case and stored as its
  // one-byte code.
  one.items.push_back({0, 0, 1, 1, 1, 0, "STATIC", "t", {}});
  std::vector<uint8_t> bytes = res::WriteDialog(one);
  // The parts are the style, the item count, four words for position and size, three empty
  // strings, then the item's own four words, id and style: 30 in all. The sum holds only while the
  // dialog has no font and its names are empty.
  const std::size_t classAt = 4 + 1 + 8 + 3 + 8 + 2 + 4;
  EXPECT_EQ(bytes[classAt], 0x82);
  res::DialogTemplate out;
  bytes[classAt] = 0x86;
  EXPECT_FALSE(res::ReadDialog(bytes.data(), bytes.size(), out));
}

TEST(ResourceFormat, MenuRoundTripsAndRefusesDamage) {
  std::vector<res::MenuItem> in = SampleMenu();
  std::vector<uint8_t> bytes = res::WriteMenu(in);
  std::vector<res::MenuItem> out;
  ASSERT_TRUE(res::ReadMenu(bytes.data(), bytes.size(), out));
  // The flags must come back as given, so MF_END, which the format sets on the last item of a
  // level, must not remain in them.
  ExpectSameMenu(in, out);
  // The header alone is an empty bar.
  ExpectEveryCutRefused(
      bytes, [&](const uint8_t* p, std::size_t n) { return res::ReadMenu(p, n, out); }, 4);

  // Popups nested without end are refused, not followed until the stack runs out.
  std::vector<uint8_t> deep = {0, 0, 0, 0};
  // Each four bytes are one popup: a flags word, the text "p" and its closing zero, with no id.
  // None is marked as the last of its level, so each next popup lies inside the one before, 10000
  // levels down.
  for (int i = 0; i < 10000; ++i) deep.insert(deep.end(), {MF_POPUP, 0, 'p', 0});
  EXPECT_FALSE(res::ReadMenu(deep.data(), deep.size(), out));
  std::vector<uint8_t> badVersion = bytes;
  badVersion[0] = 1;
  EXPECT_FALSE(res::ReadMenu(badVersion.data(), badVersion.size(), out));
}

TEST(ResourceFormat, GroupIconRoundTrips) {
  // 256 is one more than a byte can hold. The second entry shows that such a side comes back as
  // 256 and not as 0.
  std::vector<res::GroupIconEntry> in = {{64, 64, 2, 1, 1, 1234, 1}, {256, 256, 0, 1, 8, 9, 2}};
  std::vector<uint8_t> bytes = res::WriteGroupIcon(in);
  std::vector<res::GroupIconEntry> out;
  ASSERT_TRUE(res::ReadGroupIcon(bytes.data(), bytes.size(), out));
  ASSERT_EQ(out.size(), 2u);
  for (std::size_t i = 0; i < in.size(); ++i) {
    EXPECT_EQ(out[i].width, in[i].width);
    EXPECT_EQ(out[i].height, in[i].height);
    EXPECT_EQ(out[i].colorCount, in[i].colorCount);
    EXPECT_EQ(out[i].planes, in[i].planes);
    EXPECT_EQ(out[i].bitCount, in[i].bitCount);
    EXPECT_EQ(out[i].bytesInRes, in[i].bytesInRes);
    EXPECT_EQ(out[i].number, in[i].number);
  }
  ExpectEveryCutRefused(
      bytes, [&](const uint8_t* p, std::size_t n) { return res::ReadGroupIcon(p, n, out); });
}

TEST(ResourceFormat, IconImageRoundTripsAndRefusesDamage) {
  struct Case {
    int bitCount, width, height;
  };
  // Widths that do and do not fill their 32-bit rows.
  for (const Case& c : {Case{1, 64, 64}, Case{1, 5, 3}, Case{4, 33, 2}, Case{8, 7, 9}}) {
    SCOPED_TRACE(testing::Message() << c.bitCount << " bpp " << c.width << "x" << c.height);
    res::IconImage in = SampleIcon(c.bitCount, c.width, c.height);
    std::vector<uint8_t> bytes = res::WriteIconImage(in);
    res::IconImage out;
    ASSERT_TRUE(res::ReadIconImage(bytes.data(), bytes.size(), out));
    EXPECT_EQ(out.width, in.width);
    EXPECT_EQ(out.height, in.height);
    EXPECT_EQ(out.bitCount, in.bitCount);
    EXPECT_EQ(out.palette, in.palette);
    EXPECT_EQ(out.pixels, in.pixels);
    EXPECT_EQ(out.transparent, in.transparent);
    ExpectEveryCutRefused(
        bytes, [&](const uint8_t* p, std::size_t n) { return res::ReadIconImage(p, n, out); });
  }

  // Rows are stored bottom-up and the most significant bit is the leftmost pixel.
  res::IconImage corner = SampleIcon(1, 8, 2);
  corner.pixels.assign(16, 0);
  corner.transparent.assign(16, false);
  corner.pixels[0] = 1;        // top left
  corner.transparent[15] = 1;  // bottom right
  std::vector<uint8_t> bytes = res::WriteIconImage(corner);
  // The colour rows start after the 40-byte header and two palette entries of four bytes. Each row
  // of 8 pixels takes 4 bytes, so the two colour rows are at 48 and 52 and the mask starts at 56.
  const std::size_t xorAt = 40 + 8;
  EXPECT_EQ(bytes[xorAt + 4], 0x80);  // second stored row is the top
  EXPECT_EQ(bytes[xorAt + 8], 0x01);  // first mask row is the bottom
  EXPECT_EQ(bytes[4 + 4], 4);         // the height counts both bit planes

  struct Damage {
    const char* what;
    std::size_t at;
    uint8_t value;
  };
  // Each case changes one byte of the little-endian header and leaves its neighbours alone. The
  // last one turns the header size 40 into 0x1028, or 4136, far more than the 64 bytes there are.
  const Damage damages[] = {
      {"two planes", 12, 2},
      {"24 bits a pixel", 14, 24},
      {"compressed", 16, 1},
      {"odd stored height", 8, 3},
      {"more colours than the depth allows", 32, 3},
      {"zero width", 4, 0},
      {"header size beyond the data", 1, 0x10},
  };
  for (const Damage& d : damages) {
    std::vector<uint8_t> damaged = bytes;
    damaged[d.at] = d.value;
    res::IconImage out;
    EXPECT_FALSE(res::ReadIconImage(damaged.data(), damaged.size(), out)) << d.what;
  }
  // A pixel naming a palette entry that the image does not have.
  res::IconImage fourBit = SampleIcon(4, 8, 1);
  // The eight pixels are 0, 7, 14, 5, 12, 3, 10 and 1, so most point past the two entries left.
  // The writer stores them as they are, and the reader has to compare each index with the palette.
  fourBit.palette.resize(2);
  std::vector<uint8_t> shortPalette = res::WriteIconImage(fourBit);
  res::IconImage out;
  EXPECT_FALSE(res::ReadIconImage(shortPalette.data(), shortPalette.size(), out));
}

// Damaged records, made by changing a few bytes of good ones: a reader either refuses them or
// gives a value that writes and reads back to itself. Under the sanitizers this also shows that
// no reader strays outside its buffer.
TEST(ResourceFormat, DamagedRecordsAreRefusedOrReadConsistently) {
  using Codec = std::function<bool(const std::vector<uint8_t>&, std::vector<uint8_t>&)>;
  // Joins a reader and a writer into one function from bytes to bytes, which lets records of
  // different types share one loop. The reader returns its success with the value; on a refusal
  // rewritten is left untouched. The inner lambda copies both, since it outlives this call.
  auto codec = [](auto read, auto write) -> Codec {
    return [=](const std::vector<uint8_t>& in, std::vector<uint8_t>& rewritten) {
      auto value = read(in);
      if (!value.first) return false;
      rewritten = write(value.second);
      return true;
    };
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> sample;
    Codec codec;
  };
  const Case cases[] = {
      {"dialog", res::WriteDialog(SampleDialog()),
       codec(
           [](const std::vector<uint8_t>& b) {
             res::DialogTemplate d;
             bool ok = res::ReadDialog(b.data(), b.size(), d);
             return std::make_pair(ok, d);
           },
           [](const res::DialogTemplate& d) { return res::WriteDialog(d); })},
      {"menu", res::WriteMenu(SampleMenu()),
       codec(
           [](const std::vector<uint8_t>& b) {
             std::vector<res::MenuItem> m;
             bool ok = res::ReadMenu(b.data(), b.size(), m);
             return std::make_pair(ok, m);
           },
           [](const std::vector<res::MenuItem>& m) { return res::WriteMenu(m); })},
      {"name table", res::WriteNameTable({{14, 1, "SKELMINT"}, {5, 2, "AUTHORBOX"}}),
       codec(
           [](const std::vector<uint8_t>& b) {
             std::vector<res::NameEntry> n;
             bool ok = res::ReadNameTable(b.data(), b.size(), n);
             return std::make_pair(ok, n);
           },
           [](const std::vector<res::NameEntry>& n) { return res::WriteNameTable(n); })},
      {"group icon", res::WriteGroupIcon({{64, 64, 2, 1, 1, 1094, 1}}),
       codec(
           [](const std::vector<uint8_t>& b) {
             std::vector<res::GroupIconEntry> g;
             bool ok = res::ReadGroupIcon(b.data(), b.size(), g);
             return std::make_pair(ok, g);
           },
           [](const std::vector<res::GroupIconEntry>& g) { return res::WriteGroupIcon(g); })},
      {"icon image", res::WriteIconImage(SampleIcon(4, 9, 5)),
       codec(
           [](const std::vector<uint8_t>& b) {
             res::IconImage i;
             bool ok = res::ReadIconImage(b.data(), b.size(), i);
             return std::make_pair(ok, i);
           },
           [](const res::IconImage& i) { return res::WriteIconImage(i); })},
      {"image", res::WriteImage({{5, 1, 0, {1, 2}}, {4, 1, 0x30, {}}}),
       codec(
           [](const std::vector<uint8_t>& b) {
             std::vector<res::Resource> r;
             std::string error;
             bool ok = res::ReadImage(b.data(), b.size(), r, error);
             return std::make_pair(ok, r);
           },
           [](const std::vector<res::Resource>& r) { return res::WriteImage(r); })},
  };
  // A fixed seed gives the same damage on each run, so a reported round can be found again. The
  // sequence runs on from one case to the next: adding, removing or reordering cases changes the
  // damage in those after it.
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t bound) {
    seed = seed * 1103515245u + 12345u;
    // The low bits of such a generator repeat after short cycles, so they are shifted out before
    // the remainder is taken. The bound must not be 0.
    return (seed >> 8) % bound;
  };
  for (const Case& c : cases) {
    for (int round = 0; round < 2000; ++round) {
      std::vector<uint8_t> damaged = c.sample;
      for (uint32_t n = 1 + next(3); n > 0; --n) {
        // From C++17 on the right side of an assignment is evaluated first, so the new value is
        // drawn before the position. Splitting this line in the other order would change the whole
        // sequence.
        damaged[next(static_cast<uint32_t>(damaged.size()))] = static_cast<uint8_t>(next(256));
      }
      // About one round in four also changes the length, to anything from 0 to 7 bytes more than
      // before; the added bytes are zero.
      if (next(4) == 0) damaged.resize(next(static_cast<uint32_t>(damaged.size()) + 8));
      std::vector<uint8_t> once, twice;
      if (!c.codec(damaged, once)) continue;
      // The damaged bytes are not compared with once, because a reader may accept bytes that a
      // writer would store differently. From the first rewriting on, though, reading and writing
      // must change nothing.
      ASSERT_TRUE(c.codec(once, twice)) << c.what << ": its own output refused, round " << round;
      ASSERT_EQ(once, twice) << c.what << ": reading is not stable, round " << round;
    }
  }
}

namespace {

// The palette after either header: three bytes an entry after the 12-byte core header, four
// after the 40-byte info header, blue first.
TEST(DibFormat, ThePaletteIsReadInTheEntriesOfItsHeader) {
  // Appends the low bytes of v, lowest first, as the headers store their numbers.
  auto word = [](std::vector<uint8_t>& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  std::vector<uint8_t> core;
  word(core, 12, 4);
  word(core, 2, 2);  // width
  word(core, 1, 2);  // height
  word(core, 1, 2);  // planes
  word(core, 1, 2);  // bits a pixel
  for (uint8_t b : {0x10, 0x20, 0x30, 0x41, 0x53, 0x65}) core.push_back(b);
  // 0x40 is 01 in its top two bits, so the left pixel has index 0 and the right one index 1. The
  // other three bytes pad the row to 32 bits.
  word(core, 0x40, 4);  // the row: black then the second colour

  std::vector<uint8_t> info;
  word(info, 40, 4);
  word(info, 2, 4);
  word(info, 1, 4);
  word(info, 1, 2);
  word(info, 1, 2);
  // These six fields bring the header to its 40 bytes. The colour count among them is 0, which
  // means as many as the depth allows, so the reader has to arrive at two entries from 1 bit a
  // pixel.
  for (int i = 0; i < 6; ++i) word(info, 0, 4);  // no compression, all colours
  for (uint8_t b : {0x10, 0x20, 0x30, 0, 0x41, 0x53, 0x65, 0}) info.push_back(b);
  word(info, 0x40, 4);

  for (const std::vector<uint8_t>* bytes : {&core, &info}) {
    res::DibHeader h;
    std::string why;
    ASSERT_TRUE(res::ReadDibHeader(bytes->data(), bytes->size(), true, h, why)) << why;
    // The palette size is in bytes, two entries of 3 or of 4. The pixels therefore start at 12 + 6
    // = 18 or at 40 + 8 = 48, and a wrong entry width would spoil both the second colour and the
    // row read below.
    EXPECT_EQ(h.paletteSize, bytes == &core ? 6u : 8u);
    EXPECT_EQ(h.palette, (std::vector<uint32_t>{0x302010, 0x655341})) << h.headerSize;
    EXPECT_EQ(res::DibPixel(h, bytes->data() + h.headerSize + h.paletteSize, 1, 0), 0x655341u);
  }
}

}  // namespace
