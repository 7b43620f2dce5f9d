// The place table reader: any file is refused or read, never a crash or a read past its end.
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "FuzzSupport.h"
#include "nws/PlaceTable.h"

namespace {

// The input as a file that lives in memory only, so no run leaves one behind.
int InputFile() {
    static const int fd = memfd_create("fuzz_place_table", MFD_CLOEXEC);
    return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int fd = InputFile();
    if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        return 0;
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (const auto table = nws::PlaceTable::Open(path)) {
        for (const char* zip : {"75201", "10001", "00000", "99999"})
            if (const auto place = table->FindZip(zip)) FUZZ_CHECK(place->zip == zip);
        for (const char* text : {"Springfield", "dallas tx", "S", "New York NY"})
            FUZZ_CHECK(table->Search(text).size() <= 50);
    }
    return 0;
}
