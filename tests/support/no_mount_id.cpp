// statx() as a kernel before 5.8 answers it: with no mount id, whatever is
// asked. Loaded with LD_PRELOAD into a test program or the program itself,
// so that the way a mount point is found without one is what runs.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>

extern "C" int statx(int dirfd, const char* path, int flags, unsigned int mask,
                     struct statx* buffer) {
    using Statx = int (*)(int, const char*, int, unsigned int, struct statx*);
    static const Statx real = [] {
        Statx found = nullptr;
        void* symbol = ::dlsym(RTLD_NEXT, "statx");
        std::memcpy(&found, &symbol, sizeof found);
        return found;
    }();
    const int result = real(dirfd, path, flags, mask & ~STATX_MNT_ID, buffer);
    if (result == 0)
        buffer->stx_mask &= ~STATX_MNT_ID;
    return result;
}
