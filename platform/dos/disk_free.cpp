// _getdiskfree over the host's file system: drive C: is the host's root, the one drive there is.
#include <sys/statvfs.h>

#include <climits>

// After the host headers: see the header's note on <sys/stat.h>.
#include <dos.h>

namespace {

constexpr unsigned kPathNotFound = 3;
constexpr unsigned kInvalidParameter = 87;
constexpr unsigned kDriveC = 3;
constexpr unsigned kLastDrive = 26;
// Clusters are told in sectors of this size, as the era's disks had them.
constexpr unsigned kSectorSize = 512;

unsigned Clamp(unsigned long long n) {
  return n > UINT_MAX ? UINT_MAX : static_cast<unsigned>(n);
}

}  // namespace

extern "C" unsigned _getdiskfree(unsigned drive, struct _diskfree_t* diskfree) {
  if (drive > kLastDrive) return kInvalidParameter;
  if (drive != 0 && drive != kDriveC) return kPathNotFound;
  struct statvfs host;
  if (!diskfree || statvfs("/", &host) != 0) return kPathNotFound;
  const unsigned long long cluster = host.f_frsize ? host.f_frsize : kSectorSize;
  diskfree->bytes_per_sector = kSectorSize;
  diskfree->sectors_per_cluster = Clamp(cluster < kSectorSize ? 1 : cluster / kSectorSize);
  diskfree->total_clusters = Clamp(host.f_blocks);
  diskfree->avail_clusters = Clamp(host.f_bavail);
  return 0;
}
